// The error trace, the fatal-error report and the error dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/state.h"
#include "base/runtime_error.h"
#include "core/error_trace.h"
#include "core/project_file.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "dictionary_fixture.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// These tests fill the shared error registers, provoke an error or call a dialog, and compare the
// resulting message with the expected text. The fatal report is checked by line position, which is
// why this helper splits it at each CR LF and keeps empty lines. A guarded procedure sets
// registers as it runs; when it fails, its handler turns them into the report and ends the program
// with ProgramEnded, or gives the operation up and returns to the entry. The later tests cover the
// dialogs for missing images, wrong file sizes and coded game errors. Expected answers must be
// queued before the call that shows the box.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        // The piece after the last CR LF is kept even when empty, so a text ending in CR LF yields
        // a final "". Without that, a stray line end would go unnoticed.
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// The first line of a report that has not been saved to a file. BuildErrorReport called on its own
// starts with it, and so does a fatal report whose file could not be written.
const std::string kRequest =
    "Please take a Screen Shot of this screen and keep it for whoever gave you this copy of "
    "Velmora.";

TEST(ErrorTrace, ReportWithEveryRegisterAtZeroPrintsEveryLine) {
    ErrProcName = "Rank The Talent";
    // Numbers printed with a sign column show a blank before a zero, hence the two blanks in "Int:
    // 0". "Error 0 " ends in a blank because the description after it is empty. There are 18
    // lines, since an empty ErrString adds none.
    const std::vector<std::string> expected = {
        kRequest,
        "",
        "PLAYER: 0  | err Player 0 | Is it? | False",
        "Error 0 ",
        "",
        "Calling Sub: ",
        "Going To: ",
        "Error in Routine: Rank The Talent",
        "Call Line: 0",
        "Loop 1, 2, 3, 4 = 0 | 0 | 0 | 0 |",
        "Int:  0 | Sng:  0",
        "Err at position 0.",
        "ErrddIDX 0.",
        "",
        "Value 1, 2, 3 = 0 | 0 | 0",
        "Years Played: 0",
        "",
        "Fatal Error ... Exiting Velmora.",
    };
    EXPECT_EQ(Lines(BuildErrorReport()), expected);
}

TEST(ErrorTrace, ReportShowsTheRegistersTheErrorAndTheErrorString) {
    CurPlayer = 3;
    CurGame.YearsPlayed = 12;
    // The report asks this hook for the True or False at the end of its PLAYER line.
    ReportProductionDealFlag = [] { return true; };
    ErrProcName = "Box Office Start";
    ErrPlayer = 3;
    // The blanks around the name are there to be trimmed; the report prints "Calling Sub: Release
    // Check".
    ErrCallingSub = "  Release Check  ";
    ErrGoingTo = "Rate Film";
    ErrCallLine = 97;
    ErrLoop1 = 2;
    // The minus takes the sign column, so the loop line reads "2 |-4 | 0" with no blank before the
    // 4.
    ErrLoop2 = -4;
    ErrInt = -7;
    ErrSng = 1.5f;
    ErrAtPosition = Money::FromDouble(12.25);
    ErrValue3 = 1000000;
    // A non-empty error string adds its own line before the closing one, making 19 lines instead
    // of 18.
    ErrString = "title=Night Train";
    ErrNumber = 9;
    ErrDescription = "Subscript out of range ";
    const auto lines = Lines(BuildErrorReport());
    // The hook is taken out before the checks, because a failing ASSERT leaves the test at once
    // and would leave the hook in place.
    ReportProductionDealFlag = nullptr;
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[2], "PLAYER: 3  | err Player 3 | Is it? | True");
    EXPECT_EQ(lines[3], "Error 9 Subscript out of range");
    EXPECT_EQ(lines[5], "Calling Sub: Release Check");
    EXPECT_EQ(lines[6], "Going To: Rate Film");
    EXPECT_EQ(lines[8], "Call Line: 97");
    EXPECT_EQ(lines[9], "Loop 1, 2, 3, 4 = 2 |-4 | 0 | 0 |");
    EXPECT_EQ(lines[10], "Int: -7 | Sng:  1.5");
    EXPECT_EQ(lines[11], "Err at position 12.25.");
    EXPECT_EQ(lines[14], "Value 1, 2, 3 = 0 | 0 | 1000000");
    EXPECT_EQ(lines[15], "Years Played: 12");
    EXPECT_EQ(lines[16], "");
    EXPECT_EQ(lines[17], "Error String: title=Night Train");
    EXPECT_EQ(lines[18], "Fatal Error ... Exiting Velmora.");
}

// Regression: a test that cleared the report's production-deal hook left it cleared for every
// later test of the same process, since only a start-up initialiser installed it.
TEST(ErrorTrace, TheResetHooksTheReportToTheCurrentProjectAgain) {
    ReportProductionDealFlag = nullptr;
    ShowAssistantHelp = [](int) {};
    // The path is kept over the reset because ResetAllState resets the global that points at this
    // test's data folder.
    const std::string dataPath = DataPath;
    ResetAllState();
    DataPath = dataPath;
    EXPECT_EQ(ShowAssistantHelp, nullptr);
    // Both values are tried so that a hook with a constant answer cannot pass: the report must
    // read CurProject at the moment it is built.
    CurProject.ProductionDeal = true;
    EXPECT_NE(BuildErrorReport().find("| Is it? | True"), std::string::npos);
    CurProject.ProductionDeal = false;
    EXPECT_NE(BuildErrorReport().find("| Is it? | False"), std::string::npos);
}

// A guarded procedure as the game writes them.
int gStepsDone = 0;
void FailingProcedure(bool fail) try {
    ErrorGuard guard("Set AI Source Buy");
    ErrCallLine = 4;
    ErrLoop1 = 6;
    // Shows that the body ran, for the test in which nothing fails.
    ++gStepsDone;
    if (fail) RaiseError(ErrDivisionByZero);
} catch (...) {
    GuardedProcedureFailed();
}

TEST(ErrorTrace, ARunTimeErrorInAGuardedProcedureShowsTheReportAndEndsTheProgram) {
    CurPlayer = 2;
    test::ExpectMessage(AnsOk);
    // This file is open when the error strikes, so the last check can tell whether the fatal path
    // closes files it did not open.
    OpenRandomFile(5, "open.dat", 10);
    EXPECT_THROW(FailingProcedure(true), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const auto& shown = test::ShownMessages()[0];
    EXPECT_EQ(shown.icon(), MbCritical);
    EXPECT_EQ(shown.title, "Velmora");
    const auto lines = Lines(shown.text);
    // The test sets CurPlayer alone, yet "err Player" also shows 2, so the guarded path has copied
    // the current player into the error registers.
    EXPECT_EQ(lines[2], "PLAYER: 2  | err Player 2 | Is it? | False");
    EXPECT_EQ(lines[3], "Error 11 Division by zero");
    EXPECT_EQ(lines[7], "Error in Routine: Set AI Source Buy");
    EXPECT_EQ(lines[8], "Call Line: 4");
    EXPECT_EQ(lines[9], "Loop 1, 2, 3, 4 = 6 | 0 | 0 | 0 |");
    EXPECT_EQ(ErrReportText, shown.text);
    EXPECT_FALSE(IsFileOpen(5)) << "every file is closed";
}

// The report is kept in a file of the data folder, which its first line names; where that file
// cannot be written the report asks for a screen shot instead.
TEST(ErrorTrace, TheReportIsWrittenToAFileItsFirstLineNames) {
    const std::string dataPath = DataPath;
    const fs::path folder = test::DataDir();
    struct Case {
        std::string dataPath;
        bool written;
    };
    for (const Case& c :
         {Case{folder.string(), true}, Case{(folder / "missing").string(), false}}) {
        DataPath = c.dataPath;
        test::ExpectMessage(AnsOk);
        EXPECT_THROW(FailingProcedure(true), ProgramEnded);
        const std::string shown = test::ShownMessages().back().text;
        const std::string file = DataPath + "/ErrorReport.txt";
        if (c.written) {
            EXPECT_EQ(Lines(shown)[0], "Please keep the report file " + file +
                                           " for whoever gave you this copy of Velmora.");
            // Read in binary mode so that the CR LF pairs are compared as they stand on disk.
            std::ifstream in(file, std::ios::binary);
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), shown);
        } else {
            EXPECT_EQ(Lines(shown)[0], kRequest);
            EXPECT_FALSE(fs::exists(file));
        }
    }
    // Put back because the last round leaves the path pointing at the folder that does not exist.
    DataPath = dataPath;
}

// A full disk (or a damaged file of fixed length) inside a guarded procedure showed the fatal
// report and ended the program.
TEST(ErrorTrace, AWriteGivenUpEndsTheEntryWithoutTheReport) {
    std::vector<std::string> abandoned;
    Hooks.OperationAbandoned = [&](const std::string& reason) { abandoned.push_back(reason); };
    // the error raised, whether the entry is given up rather than reported
    const struct {
        // A full disk and a damaged file give up the operation and keep the program running; a
        // device error takes the fatal path.
        int error;
        bool givenUp;
    } cases[] = {{ErrDiskFull, true}, {ErrDamagedFile, true}, {ErrDeviceIO, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        abandoned.clear();
        // An answer is queued only for the error that shows the report; the other two must show no
        // box.
        if (!c.givenUp) test::ExpectMessage();  // the report
        // The status is -1 when the entry returns normally; otherwise it is the one carried by
        // ProgramEnded.
        const int status = [&] {
            try {
                RunGuardedEntry("Main Window Input", [&] {
                    try {
                        ErrorGuard guard("End Game Turn");
                        RaiseError(c.error, "what went wrong (award.dat)");
                    } catch (...) {
                        // The inner handler sees the error first. For a write given up it must let
                        // the error travel on to RunGuardedEntry, which ends the entry and hands
                        // the reason to the hook.
                        GuardedProcedureFailed();
                    }
                });
            } catch (const ProgramEnded& e) {
                return e.status;
            }
            return -1;
        }();
        EXPECT_EQ(status, c.givenUp ? -1 : int(kExitFatal));
        // The hook receives the text passed to RaiseError, unchanged; for a reported error it is
        // not called.
        EXPECT_EQ(abandoned, c.givenUp ? std::vector<std::string>{"what went wrong (award.dat)"}
                                       : std::vector<std::string>{});
    }

    // Given up inside a local event loop of an entry under way: the inner entry returns, the
    // outer operation stops at its loop's next turn, and entries meanwhile do nothing.
    abandoned.clear();
    bool outerWentOn = false;
    bool laterEntryRan = false;
    RunGuardedEntry("Main Window Input", [&] {
        // The inner entry swallows its error and returns, but leaves a request to abandon the
        // outer operation.
        RunGuardedEntry("Label Click", [] { RaiseError(ErrDiskFull, "Disk full (ag.dat)"); });
        // While that request is pending, an entry returns without running its body.
        RunGuardedEntry("Any Timer", [&] { laterEntryRan = true; });
        // Here the request takes effect: DoEvents does not return to this code, so the next line
        // is not reached and the outer entry ends.
        DoEvents();
        outerWentOn = true;
    });
    EXPECT_FALSE(outerWentOn);
    EXPECT_FALSE(laterEntryRan);
    // Two entries end, but the reason is passed on once.
    EXPECT_EQ(abandoned, std::vector<std::string>{"Disk full (ag.dat)"});
    // The request must be gone once the outermost entry has returned, or each later entry would be
    // skipped as the timer was.
    EXPECT_FALSE(AbandonRequested());
    RunGuardedEntry("Any Timer", [&] { laterEntryRan = true; });
    EXPECT_TRUE(laterEntryRan) << "the next entry runs as ever";
}

TEST(ErrorTrace, NormalCompletionClearsTheTraceButKeepsTheTitle) {
    ErrString = "left over";
    FailingProcedure(false);
    // The counter is shared with the failing tests and is not reset here, so its exact value
    // depends on which tests ran before.
    EXPECT_GT(gStepsDone, 0);
    EXPECT_EQ(ErrCallLine, Money());
    EXPECT_EQ(ErrLoop1, Money());
    EXPECT_EQ(ErrString, "");
    // The procedure name outlives a normal end, so a name in ErrProcName does not by itself mean
    // that the procedure is still running.
    EXPECT_EQ(ErrProcName, "Set AI Source Buy");
}

TEST(ErrorTrace, ProjectRecordZeroShowsTheReportAndPlayGoesOn) {
    // A procedure name that is not blank marks a guarded operation under way, which is what makes
    // the report appear before the plain message.
    ErrProcName = "End Game Turn";
    ErrCallLine = 12;
    test::ExpectMessage(AnsOk);
    test::ExpectMessage(AnsOk);
    ReportProjectRecordZero("Write Project", "RecNum = ZERO in WriteProject");
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    const auto lines = Lines(test::ShownMessages()[0].text);
    EXPECT_EQ(lines[7], "Error in Routine: Write Project");
    EXPECT_EQ(lines[8], "Call Line: 12");
    EXPECT_EQ(lines[12], "ErrddIDX 3030.");
    // The closing line differs from the fatal one, and no ProgramEnded is thrown, so the caller
    // carries on.
    EXPECT_EQ(lines.back(), "Record 0 In Read/Write Project Velmora.");
    EXPECT_EQ(test::ShownMessages()[1].text, "RecNum = ZERO in WriteProject");
    EXPECT_EQ(ErrddIDX, Money(3030)) << "the registers are left as they are";

    // Outside a guarded operation only the message is shown.
    ClearErrorContext();
    // The name is overwritten by hand to stand for no operation; a name made of blanks counts as
    // none.
    ErrProcName = "   ";
    test::ExpectMessage(AnsOk);
    ReportProjectRecordZero("Read Project", "RecNum = ZERO in ReadProject");
    ASSERT_EQ(test::ShownMessages().size(), 3u);
    EXPECT_EQ(test::ShownMessages()[2].text, "RecNum = ZERO in ReadProject");
}

TEST(ErrorTrace, MissingImageMessageByKind) {
    // kind, start of the remedy text ("" = none)
    const struct {
        int kind;
        // Compared as the start of the remedy, since the full text may run on after it.
        const char* remedy;
    } cases[] = {
        {1,
         "Select the Game Options icon from the Menu Bar. Then select Game Options -> Advanced "
         "Options. In the Image Options section select Award Ceremony"},
        {2, "Select the Game Options icon from the Menu Bar. Then select Set Up Options"},
        // 3 and 5 sent the player to an address and a web page that do not exist.
        {3,
         "Velmora must be exited and re-started to re-create this image. Don't forget to save "
         "your game before exiting. If this problem persists, please tell whoever gave you this "
         "copy of Velmora."},
        {5,
         "This is a master file image. Velmora puts back a missing master file when it starts, "
         "so exit Velmora and start it again. If the image is still missing, re-install "
         "Velmora."},
        {7,
         "Select the Game Options icon from the Menu Bar. Then select Game Options -> Advanced "
         "Options. In the Image Options section select Hall Of Fame"},
        {0, ""},
        {8, ""},
    };
    for (const auto& c : cases) {
        // Set anew in each round because the call empties the caller's name, so that the missing
        // image is no longer selected.
        std::string name = "theater02.jpg";
        test::ExpectMessage(AnsOk);
        ShowMissingImageMsg(name, c.kind);
        EXPECT_EQ(name, "") << "kind " << c.kind;
        const auto& shown = test::ShownMessages().back();
        const std::string head =
            "An image file previously selected:\r\n\r\ntheater02.jpg\r\n\r\ncannot be "
            "found.\r\n\r\n";
        ASSERT_EQ(shown.text.compare(0, head.size(), head), 0) << "kind " << c.kind;
        EXPECT_EQ(shown.text.substr(head.size()).rfind(c.remedy, 0), 0u) << "kind " << c.kind;
        // Every text starts with "", so for kinds without a remedy the length is checked as well,
        // to show that nothing follows the head.
        if (*c.remedy == '\0') {
            EXPECT_EQ(shown.text.size(), head.size()) << "kind " << c.kind;
        }
        EXPECT_EQ(shown.icon(), MbCritical);
    }
}

// Sets up a size mismatch: ScratchCyB holds the size the file should have and ScratchCyC the size
// found. The check takes both from these globals, so each test changes them before the call. The
// game dictionary is opened because the question and the confirmation use its texts.
class DataFileSize : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenStandardGameDict();
        test::WriteDataFile("TalentDB/Stars.tdb", std::string(100, 'x'));
        // A neighbour in the same folder, there to show that a deletion touches one file.
        test::WriteDataFile("TalentDB/Keep.tdb", "y");
        ScratchCyB = 1471;
        ScratchCyC = 100;
    }
    fs::path Stars() const { return test::DataDir() / "TalentDB" / "Stars.tdb"; }
};

TEST_F(DataFileSize, EqualSizesAskNothing) {
    // The file on disk still has 100 bytes; the check passes because it compares the two globals
    // and does not measure the file itself.
    ScratchCyC = 1471;
    EXPECT_EQ(CheckDataFileSize("Stars.tdb", "\\TalentDB\\"), 0);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(DataFileSize, TheQuestionNamesBothSizes) {
    // A seven-digit size makes the thousands separators visible: 1234567 is shown as 1,234,567.
    ScratchCyB = 1234567;
    test::ExpectMessage(AnsNo);
    EXPECT_EQ(CheckDataFileSize("Stars.tdb", "\\TalentDB\\"), AnsNo);
    const auto& shown = test::ShownMessages()[0];
    EXPECT_EQ(
        shown.text,
        "In the Velmora Game Folder:\r\n\r\n\\TalentDB\\\r\n\r\nThis file should be 1,234,567 "
        "bytes ...\r\n\r\nStars.tdb\r\n\r\n... it is an Illegal File Size of 100 bytes.\r\n\r\n"
        "You cannot use it in Velmora.\r\n\r\nSelect Cancel to exit Velmora\r\nSelect Yes to "
        "delete it.\r\n\r\nSelect No to go on without it.");
    EXPECT_EQ(shown.buttons(), MbYesNoCancel);
    EXPECT_EQ(shown.icon(), MbQuestion);
    // The second button is No, so pressing Enter without reading does not delete the file.
    EXPECT_EQ(shown.defaultButton(), MbDefaultButton2);
    EXPECT_TRUE(fs::exists(Stars())) << "No keeps the file";
}

TEST_F(DataFileSize, YesDeletesThatFileOnlyAndConfirms) {
    test::ExpectMessage(AnsYes);
    test::ExpectMessage(AnsOk);
    // The folder is passed without its closing backslash; the confirmation shows it with one, so
    // both spellings are accepted.
    CheckDataFileSize("Stars.tdb", "\\TalentDB");
    EXPECT_FALSE(fs::exists(Stars()));
    EXPECT_TRUE(fs::exists(test::DataDir() / "TalentDB" / "Keep.tdb"));
    EXPECT_EQ(test::ShownMessages()[1].text, "Stars.tdb was deleted from \\TalentDB\\");
}

// Regression: Yes deleted data folder + folder + a name from a record, whatever it held.
TEST_F(DataFileSize, YesNeverDeletesOutsideTheFolder) {
    test::WriteDataFile("MstFiles/game.mst", "keep");
    // Joined to the folder, these names would mean a file beside it, its parent, or the folder
    // itself. The answer is Yes each time, so the refusal must come after the question and not
    // depend on the player.
    for (const char* name : {"..\\MstFiles\\game.mst", "../MstFiles/game.mst", "..", ""}) {
        test::ExpectMessage(AnsYes);
        test::ExpectMessage(AnsOk);
        CheckDataFileSize(name, "\\TalentDB\\");
        EXPECT_NE(test::ShownMessages().back().text.find("is not a plain file name"),
                  std::string::npos)
            << name;
    }
    test::ExpectMessage(AnsYes);
    test::ExpectMessage(AnsOk);
    // Here the name is plain and the folder part climbs out instead, so checking the name alone
    // would not be enough.
    CheckDataFileSize("game.mst", "\\TalentDB\\..\\MstFiles\\");
    EXPECT_TRUE(fs::exists(test::DataDir() / "MstFiles" / "game.mst"));
}

TEST_F(DataFileSize, CancelEndsTheProgram) {
    test::ExpectMessage(AnsCancel);
    EXPECT_THROW(CheckDataFileSize("Stars.tdb", "\\TalentDB\\"), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("Stars.tdb\r\n\r\n... it is an Illegal File Size"),
              std::string::npos)
        << test::ShownMessages()[0].text;
    EXPECT_EQ(test::ShownMessages()[0].buttons(), MbYesNoCancel);
    // Cancel ends the program without touching the file, so the same question can come up at the
    // next start.
    EXPECT_TRUE(fs::exists(Stars()));
}

TEST(ErrorTrace, CodedGameErrors) {
    test::OpenStandardGameDict();
    int helpShown = 0;
    // The hook's lambda captures nothing, so it reaches the local variable through this static
    // pointer.
    static int* shownPtr = nullptr;
    shownPtr = &helpShown;
    ShowAssistantHelp = [](int n) { *shownPtr = n; };
    std::string text = "the vault";
    int code = 1;
    // Code 1 opens assistant help 111 in place of a message box.
    ShowGameError(code, text);
    EXPECT_EQ(helpShown, 111);
    EXPECT_TRUE(test::ShownMessages().empty());
    // Cleared before the test ends, because the hook writes to a local variable through the
    // pointer.
    ShowAssistantHelp = nullptr;

    // code, message, title
    const struct {
        int code;
        // Code 2 shows text 274 alone, code 3 puts text 475 before the caller's text, and code 5
        // puts text 11 above it. An unknown code still shows a box, with an empty message.
        const char* message;
        const char* title;
    } cases[] = {
        {2, "That cannot be done now.", "Velmora"},
        {3, "Game error: the vault", "Velmora"},
        {5, "A game error occurred:\r\nthe vault\r\n\r\nExiting Velmora...", "Velmora Error"},
        {99, "", "Velmora"},
    };
    for (const auto& c : cases) {
        test::ExpectMessage(AnsOk);
        // Passed through a variable because ShowGameError can change the code: code 4 comes back
        // as 2 in the test below.
        code = c.code;
        ShowGameError(code, text);
        EXPECT_EQ(test::ShownMessages().back().text, c.message) << "code " << c.code;
        EXPECT_EQ(test::ShownMessages().back().title, c.title) << "code " << c.code;
        EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
    }
}

TEST(ErrorTrace, ErrorOutReadsTheErrorTextFile) {
    test::OpenStandardGameDict();
    // Each line is a four-digit code, a blank and the text. In the text, ^ becomes a line break
    // and a name in angle brackets is replaced: <1> by "the studio" and <AP_MF> by the MstFiles
    // folder under DataPath.
    test::WriteDataFile("MstFiles/qvr_error.txt",
                        "0001 First^for <1>\r\n0042 Cannot read the file.^Look in <AP_MF>\r\n"
                        "0007 Try again?\r\n0009 Last line <Other>\r\n");
    const std::string request = std::string(
                                    "In ErrorOut SubRoutine, PLEASE NOTE what you were doing when "
                                    "this appeared and tell whoever gave you this copy of "
                                    "Velmora. Thank you.");
    std::string result;
    int code = 42;
    // Each ErrorOut call first shows the request to note what was being done, so one answer is
    // needed even when the code shows no box of its own.
    test::ExpectMessage(AnsOk);
    ErrorOut(code, result);
    EXPECT_EQ(result, "Cannot read the file.\r\nLook in " + DataPath + "/MstFiles");
    ASSERT_EQ(test::ShownMessages().size(), 1u) << "code 42 only returns its text";
    EXPECT_EQ(test::ShownMessages()[0].text, request);

    // Code 1 shows its text in a second box after the request, so two answers are queued.
    code = 1;
    test::ExpectMessage(AnsOk);
    test::ExpectMessage(AnsOk);
    ErrorOut(code, result);
    EXPECT_EQ(result, "First\r\nfor the studio");
    EXPECT_EQ(test::ShownMessages().back().text, result);

    code = 7;
    test::ExpectMessage(AnsOk);
    test::ExpectMessage(AnsYes);
    ErrorOut(code, result);
    // For a question the answer replaces the code in the caller's variable, so the code must be
    // set again before the next call.
    EXPECT_EQ(code, AnsYes);
    EXPECT_EQ(test::ShownMessages().back().defaultButton(), MbDefaultButton2);

    code = 555;  // no line matches: the last line is used, an unknown name stays as written
    test::ExpectMessage(AnsOk);
    ErrorOut(code, result);
    EXPECT_EQ(result, "Last line <Other>");

    code = 4;  // code 4 of the game errors reads code 2 and ends the program
    std::string text;
    test::ExpectMessage(AnsOk);
    EXPECT_THROW(ShowGameError(code, text), ProgramEnded);
    EXPECT_EQ(code, 2);
}

}  // namespace
}  // namespace velmora
