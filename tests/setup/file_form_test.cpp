// The chooser window's rules: each mode's folder, pattern and label; the tests of "Use This
// File" for talent and source databases; the label buttons' release rule; the unload's
// redraws; the background fallback; and the screen pictures chosen in picture mode.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/advanced_game_options.h"
#include "setup/default_records.h"
#include "setup/options_fixture.h"
#include "setup/file_form.h"
#include "setup/save_form.h"
#include "setup/screen_pictures.h"
#include "support/test_support.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {


// Drives the file chooser through its functions and leaves its window closed. A case opens it with
// Open, clicks a name with FileFormListClick and puts that name to FileFormUseThisTests or to the
// closing steps in Unload. What happened is read from shared globals: FileForm for the window,
// WorkText for the name held, CurGame for what was stored, and the list of messages shown. Since
// the redraw hooks are replaced, the options panels are not drawn here and the redraws list tells
// which were asked for, in order. Messages are announced with ExpectMessage before the call that
// shows them.
struct FileFormRules : test::MainWindowFixture {
    std::vector<std::string> redraws;

    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenOptionsWorld();
        OptPlayer = 1;
        CurScreen = 1;
        Hooks.DrawGameOptionsPanel = [this] { redraws.push_back("game options"); };
        Hooks.DrawAdvancedGameOptions = [this] { redraws.push_back("advanced game options"); };
        for (const char* folder : {"SourceMyOwnIdeaDB", "TalentDB", "SourceDB", "PicGameBG",
                                   "PicMenuIcons", "PicBG", "PicColors", "PicAsstBG", "PicOther"})
            std::filesystem::create_directories(test::DataDir() / folder);
    }

    // The chooser as PickCustomFile opens it for `mode` (window loaded, shown).
    static void Open(int mode, int actionCode = 0) {
        UserChoice = mode;
        ActionCode = actionCode;
        LoadFileForm();
        // Modes 6 to 9 read the talent folder, mode 20 the pictures, and every other mode gets the
        // source folder. Modes 5, 12 and 16 therefore open on a folder that is not theirs, which
        // does no harm because the cases that open them click no file.
        const char* folder = mode >= 6 && mode <= 9 ? "\\TalentDB" : "\\SourceDB";
        if (mode == 20) folder = "\\PicOther";
        SetFileFormPath(DataPath + folder);
        ChooserIndex = mode;
        // A name left over from an earlier opening in the same case would otherwise pass for a
        // choice made in this one.
        WorkText.clear();
    }
    // Closes it as the window does after "Use This File" or "Close".
    static void Unload(bool used) {
        // The order matters: the unload and the size check both run while UserChoice and
        // ChooserIndex still hold the mode, and the index is cleared last. The size check belongs
        // to picture mode and to a picture that is used, so a plain close skips it.
        FileFormUnload();
        if (used && UserChoice == 20) CheckScreenPictureSize();
        ChooserIndex = 0;
    }
    // A database file of `length` zero bytes whose first record holds `kind` at `kindOffset`.
    static void Database(const std::string& name, int kindOffset, int kind, long long length) {
        // The bytes are zero except the kind, which is written only if the file is long enough to
        // hold it. With length 4,413, offset 442 and kind 2, byte 442 becomes 2 and the rest stay
        // 0.
        std::string bytes(static_cast<std::size_t>(length), '\0');
        if (length > kindOffset)
            bytes[static_cast<std::size_t>(kindOffset)] = static_cast<char>(kind);
        test::WriteDataFile(name, bytes);
    }
    // The extension in the name decides the format that is saved. A failed save ends this helper
    // alone, and the calling case runs on.
    static void Picture(const std::string& name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        ASSERT_TRUE(image.save(
            QString::fromStdString((test::DataDir() / "PicOther" / name).string())));
    }
};

TEST_F(FileFormRules, EachModesFolderPatternAndLabel) {
    const struct {
        int mode;
        // Kept with its leading backslash, as the chooser's path has it. The label check skips
        // that first character and writes a slash in its place.
        const char* folder;
        const char* pattern;
        std::string label;
        bool close;
    } cases[] = {
        {5, "\\SourceMyOwnIdeaDB", "*.sDB", "T1496", true},
        {6, "\\TalentDB", "*.tDB", "T1497", true},
        {9, "\\TalentDB", "*.tDB", "T1500", true},
        {10, "\\SourceDB", "*.sDB", "T1514 T1506 T1515", true},
        {12, "\\PicGameBG", "*.bmp;*.jpg", "T1516", true},
        {14, "\\PicMenuIcons", "*.bmp", "T1518", true},
        {15, "\\PicBG", "*.bmp;*.jpg", "T1519", true},
        {16, "\\PicColors", "*.scm", "T1520", true},
        {17, "\\PicAsstBG", "*.bmp;*.jpg", "T1521", true},
        {20, "\\PicOther", "*.bmp;*.jpg", "You Must Select An Image", false},
    };
    // No database chosen before: nothing to make writable afterwards.
    CurGame.ActorDBFile = "";
    CurGame.DirectorDBFile = "";
    CurGame.SourceDBFiles[6] = "";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string path, pattern, label;
        bool close = false;
        // The hook stands in for the window: it copies the form's state at the moment it would be
        // shown and returns at once with nothing chosen, so PickCustomFile runs through to its end
        // for every mode.
        Hooks.ShowFileForm = [&] {
            path = FileForm.Path.substr(DataPath.size());
            pattern = FileForm.Pattern;
            label = FileForm.Label;
            close = FileForm.CloseVisible;
        };
        UserChoice = c.mode;
        // The same index as the source file name emptied above, so mode 10 also starts with no
        // database chosen before.
        ActionCode = 6;
        ScratchCyC = Money(3);
        PickCustomFile();
        EXPECT_EQ(path, c.folder);
        EXPECT_EQ(pattern, c.pattern);
        // The folder as the system names it, as the fanfare chooser writes its own: the image
        // chooser's label read "\PicOther" below the data folder.
        EXPECT_EQ(label, c.label + "\r\n\r\n" + DataPathText() + "\r\n/" + (c.folder + 1));
        EXPECT_EQ(close, c.close);
    }
}

// Mode 6 goes with kind 1 and mode 7 with kind 2. The one file of kind 2 is therefore refused in
// mode 6 and accepted in mode 7, which shows that the answer depends on the mode and not on the
// file alone.
TEST_F(FileFormRules, TalentDatabasesOfTheRightAndTheWrongKind) {
    const int kindOffset = 442;
    Database("TalentDB/Actresses.tdb", kindOffset, 2, 1471 * 3);
    Database("TalentDB/Short.tdb", kindOffset, 1, 1000);  // any length will do
    Open(6);
    FileFormListClick("Actresses.tdb");
    EXPECT_TRUE(FileForm.UseVisible);
    test::ExpectMessage();
    EXPECT_FALSE(FileFormUseThisTests());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "T1198 T1192 t1176.\r\n\r\nT1199");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    EXPECT_EQ(WorkText, "Actresses.tdb");  // the window stays open with the name

    Open(7);
    FileFormListClick("Actresses.tdb");
    EXPECT_TRUE(FileFormUseThisTests());
    Open(6);
    FileFormListClick("Short.tdb");
    EXPECT_TRUE(FileFormUseThisTests());

    Open(6);
    FileFormListClick("Gone.tdb");  // removed since the list was read
    test::ExpectMessage();
    EXPECT_FALSE(FileFormUseThisTests());
    EXPECT_EQ(test::ShownMessages().back().text, "An error occurred.");
    // Looking at a missing file must not create an empty one under its name, which would then turn
    // up in the list as a database.
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "TalentDB" / "Gone.tdb"));
}

// The kind wanted is the action code, compared with the byte at offset 10, and the length must fit
// that kind as well. 500 records of 1,000 bytes make 500,000, so 499,000 is one record short.
TEST_F(FileFormRules, SourceDatabasesByKindAndLength) {
    // Kind 6 holds 500 records of 1,000 bytes.
    Database("SourceDB/Six.sdb", 10, 6, 500000);
    Database("SourceDB/SixShort.sdb", 10, 6, 499000);
    Open(10, 6);
    FileFormListClick("Six.sdb");
    EXPECT_TRUE(FileFormUseThisTests());

    Open(10, 7);
    FileFormListClick("Six.sdb");
    test::ExpectMessage();
    EXPECT_FALSE(FileFormUseThisTests());
    // Twelve characters cover the first two texts and the space after each; the rest of the
    // message is not compared.
    EXPECT_EQ(test::ShownMessages().back().text.substr(0, 12), "T1198 T1197 ");

    // Fault mended: the wrong length is refused with both sizes; nothing is deleted, the
    // program goes on and the window stays open with no name.
    Open(10, 6);
    FileFormListClick("SixShort.sdb");
    test::ExpectMessage();
    EXPECT_FALSE(FileFormUseThisTests());
    const std::string text = test::ShownMessages().back().text;
    EXPECT_NE(text.find("499,000"), std::string::npos) << text;
    EXPECT_NE(text.find("500,000"), std::string::npos) << text;
    // A wrong length empties the name, whereas a talent file of the wrong kind leaves it in place.
    EXPECT_EQ(WorkText, "");
    EXPECT_TRUE(std::filesystem::exists(test::DataDir() / "SourceDB" / "SixShort.sdb"));
    EXPECT_EQ(std::filesystem::file_size(test::DataDir() / "SourceDB" / "SixShort.sdb"), 499000u);
}

// A release counts from x 100 to 150 and from y 200 to 221, both ends included. The width is
// passed in, but the 22 rows of height are the function's own, so a label of another height would
// need a change there.
TEST_F(FileFormRules, LabelButtonReleasesAtTheEdges) {
    const struct {
        int x, y;
        bool acts;
    } cases[] = {
        // press at (100, 200), label 50 wide
        {100, 200, true},  {150, 200, true},  {100, 221, true}, {150, 221, true},
        {99, 200, false},  {151, 200, false}, {100, 199, false}, {100, 222, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LabelReleaseActs(100, 200, 50, c.x, c.y), c.acts) << c.x << "," << c.y;
}

// Closing the colour scheme chooser, mode 16, redraws the game options, and closing mode 12
// redraws the advanced ones. Both hold on screen 1; on screen 8 the close asks for neither panel.
TEST_F(FileFormRules, TheUnloadRedrawsTheScreenItBelongsTo) {
    Open(16);
    Unload(false);
    Open(12);
    Unload(false);
    EXPECT_EQ(redraws, (std::vector<std::string>{"game options", "advanced game options"}));
    EXPECT_FALSE(FileForm.Loaded);
    // Fault mended: chosen from a game screen (the own-idea sheet), the screen is its opener's.
    redraws.clear();
    CurScreen = 8;
    Open(5, 1);
    Unload(false);
    EXPECT_TRUE(redraws.empty());
}

// A path comes back only for a picture that loads, and the caller gets an empty string otherwise.
// The single message counted at the end also shows that the first call, which succeeded, raised
// none.
TEST_F(FileFormRules, ABackgroundThatCannotBeLoadedLeavesNone) {
    CurGame.SkinBGFile = "DefaultGold.jpg";
    EXPECT_EQ(FileFormBackground(), DataPath + "\\PicBG\\DefaultGold.jpg");
    CurGame.SkinBGFile = "Lost.jpg";
    test::ExpectMessage();
    EXPECT_EQ(FileFormBackground(), "");
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

// Width and height are tested separately, width first, so 30 by 80 brings two messages and 26 by
// 70 one. The clicked name is stored only when both fit.
TEST_F(FileFormRules, TheStatueMustBe25By70) {
    const struct {
        int w, h;
        std::vector<std::string> messages;
    } cases[] = {
        {25, 70, {}},
        {26, 70, {"Illegal image width."}},
        {30, 80, {"Illegal image width.", "Illegal image height."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.w * 100 + c.h);
        const std::string name = "statue" + std::to_string(c.w) + ".bmp";
        Picture(name, c.w, c.h);
        CurGame.AwardPicFile = "award.bmp";
        ScreenPicKind = 2;
        // The name to go back to when a picture is refused; it has to be taken before the first
        // click overwrites the stored one.
        PrevScreenPicName = CurGame.AwardPicFile.str();
        Open(20);
        // The message list grows through the whole case, so each round compares only what was
        // added after this point.
        const std::size_t before = test::ShownMessages().size();
        for (std::size_t i = 0; i < c.messages.size(); ++i) test::ExpectMessage();
        FileFormListClick(name);
        EXPECT_FALSE(FileForm.CloseVisible);
        std::vector<std::string> shown;
        for (std::size_t i = before; i < test::ShownMessages().size(); ++i)
            shown.push_back(test::ShownMessages()[i].text);
        EXPECT_EQ(shown, c.messages);
        EXPECT_EQ(CurGame.AwardPicFile.trimmed(), c.messages.empty() ? name : "award.bmp");
        EXPECT_TRUE(BuzzBack.Visible());  // the preview stays while the chooser is open
        // The preview takes the picture's own width even when that picture is refused, 26 or 30
        // here.
        EXPECT_EQ(BuzzBack.Width(), c.w);
    }
}

TEST_F(FileFormRules, ThreeFilesThenUse) {
    for (const char* f : {"one.jpg", "two.jpg", "three.jpg"}) Picture(f, 40, 30);
    CurGame.BankPicFile = "bank.jpg";
    ScreenPicKind = 3;
    ChooserCaption = "Velmora Bank & Trust (bank.jpg)";
    Open(20);
    for (const char* f : {"one.jpg", "two.jpg", "three.jpg"}) {
        FileFormListClick(f);
        EXPECT_EQ(CurGame.BankPicFile.trimmed(), f);  // each click stores at once
    }
    EXPECT_TRUE(FileFormUseThisTests());
    Unload(true);
    EXPECT_EQ(CurGame.BankPicFile.trimmed(), "three.jpg");
    EXPECT_FALSE(BuzzBack.Visible());
    // The list has been growing since the case began, so these two redraws are all there were,
    // clicks included.
    EXPECT_EQ(redraws,
              (std::vector<std::string>{"advanced game options", "advanced game options"}));
    EXPECT_EQ(ChooserCaption, "");
    // Unload clears ChooserIndex only, so the zero here comes from the code under test.
    EXPECT_EQ(UserChoice, 0);
}

// The size is judged twice, at the click and again on use, and each time 30 by 70 brings one
// message for its width. What returns is the name from before the chooser opened, award.bmp, and
// not good.bmp, although that one had been stored in between.
TEST_F(FileFormRules, AStatueGoodThenBadThenUseKeepsTheNameFromBefore) {
    Picture("good.bmp", 25, 70);
    Picture("bad.bmp", 30, 70);
    CurGame.AwardPicFile = "award.bmp";
    ScreenPicKind = 2;
    PrevScreenPicName = CurGame.AwardPicFile.str();
    Open(20);
    FileFormListClick("good.bmp");
    EXPECT_EQ(CurGame.AwardPicFile.trimmed(), "good.bmp");
    test::ExpectMessage();
    FileFormListClick("bad.bmp");
    test::ExpectMessage();
    Unload(true);
    EXPECT_EQ(CurGame.AwardPicFile.trimmed(), "award.bmp");
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

// The name has 64 characters and the field keeps 50, so what is stored is fifty letters with the
// extension gone.
TEST_F(FileFormRules, LongNamesAreCutAndUnreadablePicturesRefused) {
    const std::string longName = std::string(60, 'p') + ".jpg";
    Picture(longName, 20, 20);
    ScreenPicKind = 4;
    CurGame.FameHallPicFile = "FameHall.jpg";
    Open(20);
    FileFormListClick(longName);
    EXPECT_EQ(CurGame.FameHallPicFile.str(), longName.substr(0, 50));

    // A file that is no picture: a message, and the kind keeps its name; the game goes on.
    test::WriteDataFile("PicOther/broken.jpg", "not a picture");
    CurGame.FameHallPicFile = "FameHall.jpg";
    test::ExpectMessage();
    FileFormListClick("broken.jpg");
    EXPECT_EQ(CurGame.FameHallPicFile.trimmed(), "FameHall.jpg");
    // The message has to name the file, since the stored name gives no hint of which click failed.
    EXPECT_NE(test::ShownMessages().back().text.find("broken.jpg"), std::string::npos);
}

}  // namespace
}  // namespace velmora
