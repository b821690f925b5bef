// The start-up sequence: the data-folder tree, the copy from the shipped image, the master-file
// check, the master settings and histories, the screen checks, the start styles, the single
// copy, and a whole start against a temporary data folder.
#include <gtest/gtest.h>

#include <QLockFile>

#include <fstream>
#include <functional>

#include <sys/stat.h>

#include "app/master_checks.h"
#include "app/master_file_lengths.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "base/runtime_error.h"
#include "core/error_trace.h"
#include "credits/credit_layout.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "platform/system.h"
#include "setup/working_folder.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_items.h"

namespace velmora::test {
namespace {

namespace fs = std::filesystem;

TEST(StartUpFolders, TheTwentySixFoldersAreMadeUnderAFreshDataFolder) {
    DataPath = (DataDir() / "Velmora").string();
    CreateDataFolders();
    ASSERT_EQ(kDataFolders.size(), 26u);
    for (const std::string& folder : kDataFolders) {
        std::string rel = folder;
        for (char& c : rel)
            if (c == '\\') c = '/';
        EXPECT_TRUE(fs::is_directory(DataDir() / ("Velmora" + rel))) << folder;
    }
    EXPECT_TRUE(fs::is_directory(DataDir() / "Velmora/PicCreditsBG/Fyrandel"));
    // A second start changes nothing and keeps what the folders hold.
    WriteDataFile("Velmora/SavedGames/SG000/keep.txt", "x");
    CreateDataFolders();
    EXPECT_TRUE(fs::exists(DataDir() / "Velmora/SavedGames/SG000/keep.txt"));
}

TEST(StartUpFolders, ALinkInPlaceOfAFolderIsNotFollowed) {
    fs::create_directories(DataDir() / "elsewhere");
    fs::create_directory_symlink(DataDir() / "elsewhere", DataDir() / "PicOffice");
    CreateDataFolders();
    EXPECT_TRUE(fs::is_empty(DataDir() / "elsewhere")) << "no part folder made through the link";
}

TEST(StartUpFolders, MasterFilesBecomeWritableButHiddenFilesAndLinkTargetsDoNot) {
    CreateDataFolders();
    WriteDataFile("MstFiles/locked.dat", "x");
    WriteDataFile("MstFiles/.hidden.dat", "x");
    WriteDataFile("outside.dat", "x");
    fs::create_symlink(DataDir() / "outside.dat", DataDir() / "MstFiles/link.dat");
    for (const char* f : {"MstFiles/locked.dat", "MstFiles/.hidden.dat", "outside.dat"})
        fs::permissions(DataDir() / f, fs::perms::owner_read);
    ClearMasterReadOnly();
    auto writable = [](const char* f) {
        return (fs::status(DataDir() / f).permissions() & fs::perms::owner_write) !=
               fs::perms::none;
    };
    EXPECT_TRUE(writable("MstFiles/locked.dat"));
    EXPECT_FALSE(writable("MstFiles/.hidden.dat"));
    EXPECT_FALSE(writable("outside.dat"));
}

TEST(StartUpVersion, TheVersionTextIsElevenCharacters) {
    EXPECT_EQ(BuildVersionText(3, 2016, 1105), "3.2016.1105");
    EXPECT_EQ(BuildVersionText(1, 5, 20), "1.0005.20  ");
    EXPECT_EQ(BuildVersionText(12, 12345, 123456), "12.12345.12");
}

// Writes the 88 master files (one byte each), leaving out `skip`.
// One-byte stand-ins of the master files; those whose length the game knows get one of it.
void WriteMasterFiles(const std::string& skip = {}) {
    for (const MasterFolder& group : MasterFileTable())
        for (const std::string& f : group.files)
            if (f != skip) WriteDataFile(group.folder + "/" + f, "x");
    for (const MasterFileLength& f : MasterFileLengths())
        if (!f.madeWhenMissing && f.name != skip)
            WriteDataFile(std::string(f.folder) + "/" + f.name,
                          std::string(static_cast<std::size_t>(f.exactLength > 0 ? f.exactLength
                                                                                 : f.recordLength),
                                      ' '));
}

TEST(MasterFiles, TheTableHoldsEightyEightFiles) {
    std::size_t count = 0;
    for (const MasterFolder& group : MasterFileTable()) count += group.files.size();
    EXPECT_EQ(count, 88u);
}

TEST(MasterFiles, AllPresentPassesAndNameCaseDoesNotMatter) {
    WriteMasterFiles("theater02.jpg");
    WriteDataFile("PicOther/THEATER02.JPG", "x");
    CheckMasterFiles();
    EXPECT_TRUE(ShownMessages().empty());
}

TEST(MasterFiles, TheFirstMissingFileIsNamedAndTheProgramEnds) {
    WriteMasterFiles("office07.jpg");
    fs::remove(DataDir() / "PicLogo/QVRlogo03.jpg");  // later: never reached
    ExpectMessage(AnsOk);
    EXPECT_THROW(CheckMasterFiles(), ProgramEnded);
    ASSERT_EQ(ShownMessages().size(), 1u);
    const MessageRequest& m = ShownMessages()[0];
    EXPECT_EQ(m.text, "Cannot find file:\r\noffice07.jpg\r\n\r\nin game folder:\r\n" + DataPath +
                          "/PicOffice/\r\n\r\nPlease open the Velmora Manual in any browser for "
                          "information on replacing missing files.\r\n\r\nExiting Velmora.");
    EXPECT_EQ(m.style, MbOkOnly + MbCritical);
}

TEST(MasterFiles, MissingFilesAreCopiedFromTheShippedImageBeforeTheCheck) {
    DataImageFolder = ImageDir();
    CreateDataFolders();
    WriteDataFile("MstFiles/qvr_error.txt", "mine");  // an existing file is never replaced
    const int copied = CopyMissingFromDataImage();
    EXPECT_GT(copied, 88);
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles/qvr_error.txt"), "mine");
    CheckMasterFiles();
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(CopyMissingFromDataImage(), 0) << "a second start copies nothing";
}

TEST(MasterFiles, AnEarlierVersionsManualPagesAreReplacedAndNothingElse) {
    // Regression: a data folder made by an earlier version kept its old manual pages.
    DataImageFolder = ImageDir();
    CreateDataFolders();
    CopyMissingFromDataImage();
    WriteDataFile("Manual/QVRmanual.htm", "<p>an earlier manual</p>");
    WriteDataFile("Manual/my notes.htm", "mine");
    WriteDataFile("MstFiles/mine.dat", "mine");
    fs::remove(DataDir() / "Manual/imgHelp.htm");
    fs::create_symlink(DataDir() / "MstFiles/mine.dat", DataDir() / "Manual/imgHelp.htm");

    EXPECT_EQ(RefreshShippedManualPages(), 1);
    EXPECT_EQ(ReadNativeFile(DataDir() / "Manual/QVRmanual.htm"),
              ReadNativeFile(ImageDir() / "Manual/QVRmanual.htm"));
    EXPECT_EQ(ReadNativeFile(DataDir() / "Manual/my notes.htm"), "mine");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(DataDir() / "Manual/imgHelp.htm")));
    EXPECT_EQ(ReadNativeFile(DataDir() / "MstFiles/mine.dat"), "mine") << "a link is not followed";
    EXPECT_FALSE(fs::exists(DataDir() / "Manual/QVRmanual.htm.new"));
    EXPECT_EQ(RefreshShippedManualPages(), 0) << "the same pages are left as they are";
}

class StartUpGameTest : public ::testing::Test {
  protected:
    void SetUp() override { DataImageFolder = ImageDir(); }
    // Runs the whole preparation and start.
    void Start() { PrepareDataFolders(); }
};

TEST_F(StartUpGameTest, AFirstStartCreatesTheSettingsHistoriesAndDatabasesAndEndsOnTheMainMenu) {
    ExpectMessage(AnsYes);  // no story databases: generate
    ExpectMessage(AnsYes);  // no talent databases: generate
    Start();
    for (const char* f : {"MstFiles/game.mst", "MstFiles/player.mst", "MstFiles/studio.mst",
                          "MstFiles/QVRpg.dat", "MstFiles/QVRg.dat", "MstFiles/famehall.dat",
                          "MstFiles/TopTen.dat", "SourceMyOwnIdeaDB/MyDB10.sdb"})
        EXPECT_TRUE(fs::exists(DataDir() / f)) << f;
    EXPECT_EQ(fs::file_size(DataDir() / "SourceDB/QVRsourceOS.sdb"), 5000000u);
    EXPECT_EQ(fs::file_size(DataDir() / "TalentDB/QVR_Director.tdb"), 882600u);
    EXPECT_EQ(CurGame.SkinName.trimmed(), "DefaultGold");
    EXPECT_EQ(CurScreen, 1);
    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(ScrWidth, 1024);
    EXPECT_EQ(ScrHeight, 768);
    EXPECT_EQ(LineHeight, 16);
    // Fault: the credits picture stayed 0 x 0 until the release display had been clicked.
    EXPECT_EQ(CreditsPreviewWidth, 560);
    EXPECT_EQ(CreditsPreviewHeight, 315);
    EXPECT_EQ(CurGame.GameDictFileNo, 1);
    EXPECT_TRUE(CurGame.GameDictOpen.isSet());
    EXPECT_GT(CurGame.LoveLineCount, 0);
    EXPECT_EQ(WealthScreenPicture, DataPath + "\\MstPics\\freewayD.jpg");

    // A second start finds everything and asks nothing.
    CloseAllFiles();
    const auto stamp = fs::last_write_time(DataDir() / "MstFiles/game.mst");
    PrepareDataFolders();
    EXPECT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(fs::last_write_time(DataDir() / "MstFiles/game.mst"), stamp);
}

TEST_F(StartUpGameTest, AFailureIsReportedAgainstTheStartUpStepItHappenedIn) {
    // The report named the last guarded procedure that had ended ("Close Files To Copy") and
    // step 0, not the start-up step that failed.
    WriteFullSizeDatabases();
    StartUp().ShowMainMenuItems = [] { RunGuardedEntry("An Earlier Procedure", [] {}); };
    StartUp().ShowMainWindow = [] { RaiseError(5, "Invalid procedure call"); };
    ExpectMessage(AnsOk);
    const int status = EndStatus([this] {
        try {
            ErrorGuard guard("Start Up");
            Start();
        } catch (...) {
            GuardedProcedureFailed();
        }
    });
    EXPECT_EQ(status, kExitFatal);
    const std::string& report = ShownMessages().back().text;
    EXPECT_NE(report.find("Error in Routine: Start Up Game\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find("Call Line: 25\r\n"), std::string::npos) << report;
}

TEST_F(StartUpGameTest, WithTheImageWithheldAMissingMasterFileEndsTheStart) {
    DataImageFolder.clear();
    ExpectMessage(AnsOk);
    // A missing master file ended the program with status 0, like a normal quit.
    EXPECT_EQ(EndStatus([this] { Start(); }), kExitMasterFile);
    EXPECT_EQ(ShownMessages()[0].text.rfind("Cannot find file:\r\nbgManual.htm", 0), 0u);
}

TEST_F(StartUpGameTest, AScreenBelow1024By768EndsTheStart) {
    // width, height, starts
    const int cases[][3] = {{1024, 768, 1}, {1024, 767, 0}, {1023, 800, 0}};
    for (const auto& c : cases) {
        CloseAllFiles();
        SetMonitorSizeOverride(ScreenSize{c[0], c[1]});
        if (c[2] != 0) {
            WriteFullSizeDatabases();
            Start();
        } else {
            ExpectMessage(AnsOk);  // the error-text routine's own notice
            ExpectMessage(AnsOk);  // the screen-size report
            EXPECT_THROW(Start(), ProgramEnded) << c[0] << " x " << c[1];
            EXPECT_NE(ShownMessages().back().text.find("1024 x 768"), std::string::npos);
        }
    }
}

TEST_F(StartUpGameTest, AForcedSizeSmallerThanTheMonitorIsUsed) {
    SetMonitorSizeOverride(ScreenSize{1280, 1024});
    WriteFullSizeDatabases();
    Start();
    // forced width, forced height, width, height, credits picture width, height
    const int cases[][6] = {{1100, 900, 1100, 900, 602, 369},
                            {1400, 1100, 1280, 1024, 700, 420},
                            {0, 0, 1280, 1024, 700, 420}};
    for (const auto& c : cases) {
        CurGame.ForcedWidth = c[0];
        CurGame.ForcedHeight = static_cast<float>(c[1]);
        WriteGameMaster();
        CloseAllFiles();
        PrepareDataFolders();
        EXPECT_EQ(ScrWidth, c[2]);
        EXPECT_EQ(ScrHeight, c[3]);
        EXPECT_EQ(CreditsPreviewWidth, c[4]);
        EXPECT_EQ(CreditsPreviewHeight, c[5]);
    }
}

// Fault: every start reset each player's font, size, bold, italic, shadow and outline,
// discarding the style the player had chosen.
TEST(StartStyles, AChosenStyleIsKeptAndOnlyARecordWithoutOneGetsTheStartStyle) {
    Players[1].StyleFontName = "Arial";
    Players[1].StyleFontSize = 12.0f;
    Players[1].StyleBold = true;
    Players[1].StyleShadow = false;
    Players[1].StyleOutline = true;
    Players[2].StyleFontName = "";
    Players[2].StyleFontSize = 0.0f;
    ApplyStartStyles();
    EXPECT_EQ(Players[1].StyleFontName.trimmed(), "Arial");
    EXPECT_EQ(static_cast<float>(Players[1].StyleFontSize), 12.0f);
    EXPECT_TRUE(Players[1].StyleBold.isSet());
    EXPECT_FALSE(Players[1].StyleShadow.isSet());
    EXPECT_TRUE(Players[1].StyleOutline.isSet());
    EXPECT_EQ(Players[2].StyleFontName.trimmed(), "Verdana");
    EXPECT_EQ(static_cast<float>(Players[2].StyleFontSize), 8.0f);
    EXPECT_FALSE(Players[2].StyleBold.isSet());
    EXPECT_FALSE(Players[2].StyleItalic.isSet());
    EXPECT_TRUE(Players[2].StyleShadow.isSet());
    EXPECT_FALSE(Players[2].StyleOutline.isSet());
}

TEST(StartUpLoad, TheDataFolderIsTheDocumentsFolderPlusVelmora) {
    // A documents folder named outside Windows-1252 became a new folder named with "?".
    const std::vector<std::string> names = {"Documents", "Документы",
                                            "書類 フォルダ"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const fs::path docs = DocumentsDir().parent_path() / fs::path(name);
        fs::create_directories(docs);
        SetDocumentsFolderOverride(docs.string());
        ReleaseSingleInstanceLock();
        ExpectMessage(AnsOk);  // the image is withheld: the master-file check ends the start
        EXPECT_THROW(Form1Load(), ProgramEnded);
        ASSERT_FALSE(test::ShownMessages().empty());
        EXPECT_NE(test::ShownMessages().back().text.find(
                      "Cannot find file:\r\nbgManual.htm\r\n\r\nin game folder:\r\n" +
                      (docs / "Velmora/Manual/").string()),
                  std::string::npos)
            << test::ShownMessages().back().text;
        EXPECT_EQ(DataPath, (docs / "Velmora").string());
        EXPECT_TRUE(fs::is_directory(docs / "Velmora/TextFiles"));
        EXPECT_TRUE(fs::exists(docs / "Velmora/.velmora.lock"));
        // A file the game writes under its data folder lands inside it.
        WriteTextLines(DataPath + "\\TextFiles\\Probe.txt", {"x"});
        EXPECT_TRUE(fs::exists(docs / "Velmora/TextFiles/Probe.txt"));
        for (const auto& entry : fs::directory_iterator(DocumentsDir().parent_path()))
            EXPECT_EQ(entry.path().filename().string().find('?'), std::string::npos);
    }
    EXPECT_EQ(AppTitle,
              "Velmora " + BuildVersionText(kVersionMajor, kVersionMinor, kVersionRevision));
}

TEST(StartUpLoad, NoDocumentsFolderIsReportedAndNothingIsMade) {
    SetDocumentsFolderOverride(std::string());
    ExpectMessage(AnsOk);
    EXPECT_EQ(EndStatus(&Form1Load), kExitFolderUnusable);
    EXPECT_NE(ShownMessages()[0].text.find("cannot find your documents folder"), std::string::npos);
    EXPECT_FALSE(fs::exists("Velmora"));
}

TEST(StartUpLoad, ASecondCopyEndsSilentlyBeforeTouchingAnything) {
    fs::create_directories(DocumentsDir() / "Velmora");
    QLockFile other(QString::fromStdString((DocumentsDir() / "Velmora/.velmora.lock").string()));
    ASSERT_TRUE(other.tryLock(0));
    EXPECT_EQ(EndStatus(&Form1Load), kExitNormal);
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_FALSE(fs::exists(DocumentsDir() / "Velmora/MstFiles"));
}

TEST(StartUpLoad, ADataFolderThatCannotBeWrittenIsNamedAndEndsNonZero) {
    // A lock that could not be made ended silently with status 0, as if another copy ran.
    fs::create_directories(DocumentsDir());
    WriteDataFile("Documents/Velmora", "not a folder");
    ExpectMessage(AnsOk);
    EXPECT_EQ(EndStatus(&Form1Load), kExitFolderUnusable);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("cannot write in its data folder"), std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find(DataPath), std::string::npos);
    EXPECT_EQ(ReadNativeFile(DocumentsDir() / "Velmora"), "not a folder");
}

TEST(StartUpLoad, ARunTimeErrorReportEndsNonZero) {
    // A fatal report ended the program with status 0, like a normal quit.
    ExpectMessage(AnsOk);
    const int status = EndStatus([] {
        try {
            ErrorGuard guard("Test Step");
            throw RuntimeError(5, "Invalid procedure call");
        } catch (...) {
            GuardedProcedureFailed();
        }
    });
    EXPECT_EQ(status, kExitFatal);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const std::string& report = test::ShownMessages()[0].text;
    EXPECT_NE(report.find("Error 5 Invalid procedure call"), std::string::npos) << report;
    EXPECT_NE(report.find("Error in Routine: Test Step"), std::string::npos) << report;
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

TEST(StartUpFolders, TheWorkingFolderIsEmptiedButLinksAndOtherPicturesStay) {
    CreateDataFolders();
    WriteDataFile("SavedGames/SG000/game.dat", "x");
    WriteDataFile("PicDim/office01.bmp", "x");
    WriteDataFile("PicDim/keep.jpg", "x");
    WriteDataFile("mine.dat", "x");
    std::filesystem::create_symlink(DataDir() / "mine.dat",
                                    DataDir() / "SavedGames/SG000/link.dat");
    EmptyWorkingFolder();
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SavedGames/SG000/game.dat"));
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "PicDim/office01.bmp"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "PicDim/keep.jpg"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "mine.dat"));
}

TEST(StartUpFolders, LinkedWorkingFoldersAndNativeNamesNeverLoseOutsideFiles) {
    // A linked SG000 or PicDim had the files of the folder it points to deleted at every start;
    // a file name outside Windows-1252 was listed as "??" and its delete ended every start.
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        const char* linked;  // the working folder made a link to an outside folder, or ""
        const char* file;    // a file put in the working folder (or the outside folder)
    };
    const Case cases[] = {
        {"linked SG000", "SavedGames/SG000", "game.dat"},
        {"linked PicDim", "PicDim", "office01.bmp"},
        {"native name in SG000", "", "SavedGames/SG000/日本.dat"},
        {"native name in PicDim", "", "PicDim/Офис.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetWorkingFolderState();
        const std::size_t shownBefore = ShownMessages().size();
        DataPath = (DataDir() / c.name / "Velmora").string();
        const fs::path data = DataPath;
        const fs::path outside = DataDir() / c.name / "Outside";
        fs::create_directories(outside);
        CreateDataFolders();
        if (*c.linked) {
            fs::remove(data / c.linked);
            fs::create_directory_symlink(outside, data / c.linked);
            std::ofstream(outside / c.file) << "precious";
            ExpectMessage(AnsOk);  // said once, for the first linked folder
        } else {
            std::ofstream(data / fs::path(c.file)) << "x";
        }
        EXPECT_NO_THROW(EmptyWorkingFolder());
        EXPECT_NO_THROW(EmptyWorkingFolder());  // a second emptying says nothing again
        if (*c.linked) {
            EXPECT_EQ(ReadNativeFile(outside / c.file), "precious");
            ASSERT_EQ(ShownMessages().size(), shownBefore + 1);
            EXPECT_NE(ShownMessages().back().text.find("is a link"), std::string::npos);
        } else {
            EXPECT_FALSE(fs::exists(data / fs::path(c.file)));
            EXPECT_EQ(ShownMessages().size(), shownBefore);
        }
        // Listings the game shows leave out names it cannot spell.
        for (const std::string& n : ListFiles(DataPath + "\\PicDim", "*"))
            EXPECT_EQ(n.find('?'), std::string::npos);
    }
}

TEST(StartUpFolders, ListingsLeaveOutNamesTheGameCannotSpell) {
    // Names outside Windows-1252 came back as "??", which no file operation could reach.
    WriteDataFile("Pics/日本.bmp", "x");
    WriteDataFile("Pics/café.bmp", "x");
    WriteDataFile("Pics/Фото/a.bmp", "x");
    WriteDataFile("Pics/Plain/a.bmp", "x");
    EXPECT_EQ(ListFiles("\\Pics", "*.bmp"), std::vector<std::string>{"caf\xe9.bmp"});
    EXPECT_EQ(ListFolders("\\Pics"), std::vector<std::string>{"Plain"});
    EXPECT_EQ(ListNativeFiles("\\Pics", "*.bmp").size(), 2u);
}

}  // namespace
}  // namespace velmora::test
