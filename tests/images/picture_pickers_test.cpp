// The talent picture picker and the picture folder picker: what they list, the folder rule,
// what their labels hand back, and how they look.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "images/picture_folder_chooser.h"
#include "images/picture_folder_window.h"
#include "images/talent_picture_picker.h"
#include "images/talent_picture_picker_window.h"
#include "picture_pickers_fixture.h"
#include "platform/message_box.h"
#include "ui/label_buttons.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::PicturePickersTest;

// Both windows are held to this one text, the picture picker in its own tests and the folder
// picker in its talent cases, so a change of wording in either window fails here.
const std::string kRefusedTalent =
    "Talent Image Folder must be \\PicTalent or one of the folders below it.";

// Finds a list row by name, so the tests do not depend on the order of the rows. A missing name is
// recorded as a failure but does not stop the test, and the caller goes on with row -1.
int Index(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << name << " not listed";
    return -1;
}

// A press and a release on the middle of a label, as the window gives them.
template <typename Down, typename Up>
void PressLabel(const WindowLabel& l, Down down, Up up) {
    // The 300 and 200 stand for a window position and have no other meaning. The point is worked
    // out once, before the press, because the press shifts the label by 3 pixels. Both calls then
    // get the same point, a distance of 0,0, which the label rule accepts.
    const int x = 300 + l.Left + l.Width / 2;
    const int y = 200 + l.Top + 5;
    down(x, y);
    up(x, y);
}

// The file has to be clicked first, since the take label works on the selected row and is hidden
// until a picture has been clicked. The handlers are wrapped in lambdas only to bind the label's
// index, 0 for take.
void TakeFile(const std::string& file) {
    NewImageFileClick(Index(NewImage.File1.Files, file));
    PressLabel(
        NewImage.newImageAction[0], [](int x, int y) { NewImageActionDown(0, x, y); },
        [](int x, int y) { NewImageActionUp(0, x, y); });
}

using PicturePicker = PicturePickersTest;

TEST_F(PicturePicker, OpensOnPicTalentWithOnlyTheCancelLabel) {
    // Loading reads this register to choose the first folder, and 0 selects \PicTalent itself.
    ScratchCyC = Money(0);
    LoadNewImage();
    const NewImageState& f = NewImage;
    EXPECT_TRUE(f.Loaded);
    EXPECT_EQ(f.Dir1.Path, DataPath + "\\PicTalent");
    EXPECT_EQ(f.File1.Path, DataPath + "\\PicTalent");
    // Pictures only; the hidden folder, the link and plain files are not offered.
    EXPECT_EQ(f.File1.Files, std::vector<std::string>{"base.jpg"});
    EXPECT_EQ(f.Dir1.SubFolders, std::vector<std::string>{"Old"});
    EXPECT_FALSE(f.Image1.Visible);
    EXPECT_FALSE(f.newImageAction[0].Visible);
    EXPECT_TRUE(f.newImageAction[1].Visible);
    EXPECT_EQ(f.newImageAction[0].Caption, "Use This File");
    EXPECT_EQ(f.newImageAction[1].Caption, "Close");
    // Places as laid out: the labels under the preview, the window fitted around them.
    EXPECT_EQ(f.File1.Place, (PixelRect{10, 98, 200, 262}));
    EXPECT_EQ(f.Image1.Left, 60);
    EXPECT_EQ(f.Image1.Top, 370);
    EXPECT_EQ(f.newImageAction[0].Top, 510);
    EXPECT_EQ(f.newImageAction[0].Width, 200);
    EXPECT_GT(f.newImageAction[0].Height, 0);
    // The second label follows the measured height of the first with a gap of 10, so the test does
    // not fix a height that depends on the font.
    EXPECT_EQ(f.newImageAction[1].Top, 510 + f.newImageAction[0].Height + 10);
    EXPECT_EQ(f.Form.width, 220);
    // The 530 is the first label's top, 510, plus the gap of 10 between the labels and a margin of
    // 10 below the second. The width is built alike: 10 + 200 + 10 = 220.
    EXPECT_EQ(f.Form.height, 530 + f.newImageAction[0].Height + f.newImageAction[1].Height);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(PicturePicker, TheTakeLabelHandsBackThePathBelowPicTalent) {
    // This gives 35 letters. The backslash before and after PicTalent makes 11 characters and the
    // extension 4, so the first file lands exactly on the limit of 50 and the one with the extra g
    // passes it by one.
    const std::string fits(50 - 11 - 4, 'f');  // "\PicTalent\" + name + ".jpg" = 50
    Picture("PicTalent/" + fits + ".jpg", 10, 10);
    Picture("PicTalent/" + fits + "g.jpg", 10, 10);
    // the folders opened in turn, the file taken, what WorkText holds afterwards
    const struct {
        std::vector<std::string> folders;
        std::string file;
        // A file in the base folder is handed back with the folder's name in front, one further
        // down with only the path below it. An empty text marks the refused case.
        std::string handed;
    } cases[] = {
        {{}, "base.jpg", "\\PicTalent\\base.jpg"},
        {{"Old"}, "old.bmp", "\\Old\\old.bmp"},
        // Two levels down the whole path below \PicTalent, which the loader resolves.
        {{"Old", "Set2"}, "deep.jpg", "\\Old\\Set2\\deep.jpg"},
        {{}, fits + ".jpg", "\\PicTalent\\" + fits + ".jpg"},
        {{}, fits + "g.jpg", ""},  // 51 characters: refused
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A stale value shows that the register is really written in each case, including the
        // refused one, where it must end up empty.
        WorkText = "left over";
        LoadNewImage();
        for (const std::string& folder : c.folders) ASSERT_TRUE(NewImageOpenSubFolder(folder));
        if (c.handed.empty()) test::ExpectMessage(AnsOk);
        TakeFile(c.file);
        EXPECT_EQ(WorkText, c.handed);
        // The window closes after a refusal for length too, unlike a take with nothing selected,
        // which leaves it open.
        EXPECT_FALSE(NewImage.Loaded);
    }
    // One message over all five cases also proves that the name of exactly 50 characters went
    // through silently.
    const auto& shown = test::ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Illegal file name length. Total length, including folder name cannot be more "
              "than 50 characters.");
    EXPECT_EQ(shown[0].icon(), 0);
    EXPECT_EQ(shown[0].title, "Velmora");
}

TEST_F(PicturePicker, TheCancelLabelHandsBackNothing) {
    LoadNewImage();
    NewImageFileClick(0);
    EXPECT_TRUE(NewImage.Image1.Visible);
    EXPECT_EQ(NewImage.Image1.Path, DataPath + "\\PicTalent\\base.jpg");
    // Set after the click, so the empty result below can only come from the cancel label, which
    // drops the picture already chosen.
    WorkText = "left over";
    PressLabel(
        NewImage.newImageAction[1], [](int x, int y) { NewImageActionDown(1, x, y); },
        [](int x, int y) { NewImageActionUp(1, x, y); });
    EXPECT_EQ(WorkText, "");
    EXPECT_FALSE(NewImage.Loaded);
}

// Kinds 1 to 4 read the matching folder setting of the game record. A setting of \PicTalent means
// the base folder, so it gives an empty Folder, as do kind 0, kind 7 and a setting whose folder is
// gone.
TEST_F(PicturePicker, TheOpenersKindChoosesTheFirstFolder) {
    CurGame.TalentPicFolder[1] = "\\PicTalent";
    CurGame.TalentPicFolder[2] = "\\Old";
    CurGame.TalentPicFolder[3] = "\\Old\\Set2";
    CurGame.TalentPicFolder[4] = "\\Missing";  // gone: the base folder
    // ScratchCyC, the folder both lists open on (below \PicTalent)
    const struct {
        int kind;
        const char* folder;
    } cases[] = {{0, ""}, {1, ""}, {2, "\\Old"}, {3, "\\Old\\Set2"}, {4, ""}, {7, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        ScratchCyC = Money(c.kind);
        LoadNewImage();
        // Loading uses the kind up and resets it to 0, so it has to be set again before each
        // opening that wants a certain folder.
        EXPECT_EQ(ScratchCyC, Money(0));
        EXPECT_EQ(NewImage.Folder, c.folder);
        EXPECT_EQ(NewImage.Dir1.Path, DataPath + "\\PicTalent" + c.folder);
        EXPECT_EQ(NewImage.File1.Path, NewImage.Dir1.Path);
    }
    // A setting leading out of \PicTalent, or to its sibling, is not followed either.
    for (const char* setting : {"\\..\\MstFiles", "\\Outside", "Old"}) {
        SCOPED_TRACE(setting);
        // The setting without a leading backslash is the sibling case: put straight after the base
        // path it would read \PicTalentOld, a folder the fixture does create.
        CurGame.TalentPicFolder[2] = setting;
        ScratchCyC = Money(2);
        LoadNewImage();
        EXPECT_EQ(NewImage.Folder, "");
    }
    // A bad setting falls back to the base folder without a word, while a refused folder change by
    // the user shows a message.
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(PicturePicker, FoldersOutsidePicTalentAreRefused) {
    const std::string talent = DataPath + "\\PicTalent";
    const std::string refused[] = {
        DataPath,                  // the data folder
        talent + "Old",            // a sibling whose name begins with PicTalent
        talent + "\\Outside",      // a link leading out
        talent + "\\.hidden",      // a hidden folder
        talent + "\\Old\\..\\..",  // a parent step
        DataPath + "\\MstFiles",
    };
    for (const std::string& path : refused) {
        SCOPED_TRACE(path);
        LoadNewImage();
        // Moving down first makes the checks below meaningful: Folder is then not empty, so
        // finding it empty proves that the refusal went back to the base.
        NewImageOpenSubFolder("Old");
        test::ExpectMessage(AnsOk);
        EXPECT_FALSE(NewImageChangeFolder(path));
        const MessageRequest& m = test::ShownMessages().back();
        EXPECT_EQ(m.text, kRefusedTalent);
        EXPECT_EQ(m.icon(), MbCritical);
        EXPECT_EQ(m.title, "Velmora");
        // Both lists back on \PicTalent.
        EXPECT_EQ(NewImage.Folder, "");
        EXPECT_EQ(NewImage.Dir1.Path, talent);
        EXPECT_EQ(NewImage.File1.Files, std::vector<std::string>{"base.jpg"});
    }
}

TEST_F(PicturePicker, AFolderChangeKeepsThePreviewButNotTheSelection) {
    LoadNewImage();
    NewImageFileClick(0);
    ASSERT_TRUE(NewImageOpenSubFolder("Old"));
    EXPECT_TRUE(NewImage.Image1.Visible);
    // The preview and the take label still stem from base.jpg, although no row is selected in the
    // new list. Taking must therefore check the selection itself and not rely on the label being
    // hidden.
    EXPECT_TRUE(NewImage.newImageAction[0].Visible);
    // Nothing selected in the folder now shown: said, and the window stays.
    test::ExpectMessage(AnsOk);
    EXPECT_FALSE(NewImageTake());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Click a picture file in the list first.");
    EXPECT_TRUE(NewImage.Loaded);
    // A picture that went away after listing is said, not previewed.
    fs::remove(test::DataDir() / "PicTalent/Old/old.bmp");
    // The preview of base.jpg is still showing, so it is switched off by hand. Otherwise the check
    // below could not tell it from a preview of the missing file.
    NewImage.Image1.Visible = false;
    test::ExpectMessage(AnsOk);
    // Row 0 still names old.bmp, because the list was filled before the file was removed.
    NewImageFileClick(0);
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[1].text, "The picture old.bmp is no longer in this folder.");
    EXPECT_FALSE(NewImage.Image1.Visible);
    // The failed click also reads the folder again, so the stale name leaves the list.
    EXPECT_TRUE(NewImage.File1.Files.empty());
}

TEST_F(PicturePicker, AMissingPicTalentIsSaidAndOnlyCancelWorks) {
    fs::remove_all(test::DataDir() / "PicTalent");
    test::ExpectMessage(AnsOk);
    LoadNewImage();
    EXPECT_NE(test::ShownMessages().back().text.find("\\PicTalent is missing"), std::string::npos);
    EXPECT_TRUE(NewImage.File1.Files.empty());
    NewImageCancel();
    EXPECT_EQ(WorkText, "");
}

// The label-button rule at its edges: from the press point, x up to the label's width
// (included), y less than 22 below; the label always goes back to its place.
TEST_F(PicturePicker, TheLabelRuleAtItsEdges) {
    // The distances run from the press point to the release point. The 999 is a marker for one
    // pixel more than the label's width, which is known only after loading.
    const struct {
        int dx, dy;
        bool acts;
    } cases[] = {{0, 0, true},   {-1, 0, false}, {0, -1, false},
                 {0, 21, true},  {0, 22, false}, {999, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dx << "," << c.dy);
        LoadNewImage();
        WindowLabel& l = NewImage.newImageAction[1];
        const int left = l.Left, top = l.Top, width = l.Width;
        const int dx = c.dx == 999 ? width + 1 : c.dx;
        // The press point need not lie on the label, since the rule compares only press and
        // release. The press also shifts the label by 3 pixels each way and stores its width in
        // HoverWidth.
        NewImageActionDown(1, 500, 400);
        EXPECT_EQ(l.Left, left + 3);
        EXPECT_EQ(l.Top, top + 3);
        EXPECT_EQ(HoverWidth, width);
        NewImageActionUp(1, 500 + dx, 400 + c.dy);
        // Label 1 is the cancel label, so a closed window is the sign that the release counted.
        EXPECT_EQ(NewImage.Loaded, !c.acts);
        if (!c.acts) {
            EXPECT_EQ(l.Left, left);
            EXPECT_EQ(l.Top, top);
        }
    }
    // The far edge, the label's whole width, still counts.
    LoadNewImage();
    const int width = NewImage.newImageAction[1].Width;
    NewImageActionDown(1, 500, 400);
    NewImageActionUp(1, 500 + width, 400);
    EXPECT_FALSE(NewImage.Loaded);
}

TEST_F(PicturePicker, RenderedAfterAClick) {
    LoadNewImage();
    NewImageFileClick(0);
    const QImage shot = RenderNewImage();
    EXPECT_EQ(shot.width(), 220);
    EXPECT_EQ(shot.height(), NewImage.Form.height);
    // Only the size of the picture is checked; the saved file is there to be looked at.
    Save(shot, "talent_picture_picker.png");
}

using FolderPicker = PicturePickersTest;

TEST_F(FolderPicker, CaptionsByMode) {
    // CurItem, the heading, the use label, the exit label, the base folder
    const struct {
        int item;
        const char* heading;
        const char* exit;
        const char* base;
    } cases[] = {{90, "Select an Agent image folder.", "Use \\PicAgent", "\\PicAgent"},
                 {15, "Select a Talent image folder.", "Use \\PicTalent", "\\PicTalent"},
                 {68, "Select a Talent image folder.", "Use \\PicTalent", "\\PicTalent"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // The mode comes from CurItem during loading, so it has to be set before LoadDirForm. Item
        // 90 gives the agent folders, 15 and 68 the talent folders.
        CurItem = static_cast<std::int16_t>(c.item);
        LoadDirForm();
        EXPECT_EQ(DirForm.DirCaption.Caption, c.heading);
        EXPECT_EQ(DirForm.dirUseThis.Caption, "Use This Folder");
        EXPECT_EQ(DirForm.dirExit.Caption, c.exit);
        EXPECT_EQ(DirForm.Dir1.Path, DataPath + c.base);
        EXPECT_EQ(DirForm.File1.Files, std::vector<std::string>{"base.jpg"});
        EXPECT_EQ(DirForm.Form, (PixelRect{0, 0, 825, 325}));
        // The sums spell out the layout: the picture list starts at 5 + 297 + 10 = 312, the use
        // label at 25 + 186 + 10 = 221 and the exit label at 221 + 24 + 10 = 255.
        EXPECT_EQ(DirForm.File1.Place.left, 5 + 297 + 10);
        EXPECT_EQ(DirForm.dirUseThis.Top, 25 + 186 + 10);
        EXPECT_EQ(DirForm.dirExit.Top, DirForm.dirUseThis.Top + 24 + 10);
    }
}

TEST_F(FolderPicker, ResultsInBothModes) {
    // the mode's item, the folders opened, the label, what WorkText holds
    const struct {
        int item;
        std::vector<std::string> folders;
        bool use;
        // The use label hands back the path below the base folder, or the base folder's own name
        // when nothing was opened. The exit label gives the base folder's name however deep the
        // user had gone.
        const char* handed;
    } cases[] = {
        {90, {}, true, "\\PicAgent"},
        {90, {"Old"}, true, "\\Old"},
        {90, {"Old", "Set2"}, true, "\\Old\\Set2"},
        {90, {"Old", "Set2"}, false, "\\PicAgent"},
        {15, {}, true, "\\PicTalent"},
        {15, {"Old"}, true, "\\Old"},
        {15, {"Old", "Set2"}, true, "\\Old\\Set2"},
        {15, {"Old"}, false, "\\PicTalent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.item << " " << c.folders.size() << " " << c.use);
        CurItem = static_cast<std::int16_t>(c.item);
        WorkText = "left over";
        LoadDirForm();
        for (const std::string& folder : c.folders) ASSERT_TRUE(DirFormOpenSubFolder(folder));
        if (c.use)
            PressLabel(DirForm.dirUseThis, DirFormUseDown, DirFormUseUp);
        else
            PressLabel(DirForm.dirExit, DirFormExitDown, DirFormExitUp);
        EXPECT_EQ(WorkText, c.handed);
        EXPECT_FALSE(DirForm.Loaded);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(FolderPicker, RefusalsByMode) {
    // the mode's item, the folder tried, the message
    const struct {
        int item;
        std::string path;
        std::string message;
    } cases[] = {
        {90, DataPath, "Agent Image Folder must be \\PicAgent or one of the folders below it."},
        // The sibling passes no more: its result "Old" would name a wrong folder.
        {90, DataPath + "\\PicAgentOld",
         "Agent Image Folder must be \\PicAgent or one of the folders below it."},
        {90, DataPath + "\\PicAgent\\Outside",
         "Agent Image Folder must be \\PicAgent or one of the folders below it."},
        {15, DataPath + "\\PicTalentOld", kRefusedTalent},
        {15, DataPath + "\\PicAgent", kRefusedTalent},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CurItem = static_cast<std::int16_t>(c.item);
        LoadDirForm();
        DirFormOpenSubFolder("Old");
        test::ExpectMessage(AnsOk);
        EXPECT_FALSE(DirFormChangeFolder(c.path));
        EXPECT_EQ(test::ShownMessages().back().text, c.message);
        EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
        EXPECT_EQ(DirForm.Folder, "");
        // BaseName carries its leading backslash and follows the mode, so one check serves both. A
        // folder that is the base of the other mode is refused as well, as the last case shows.
        EXPECT_EQ(DirForm.Dir1.Path, DataPath + DirForm.BaseName);
    }
}

TEST_F(FolderPicker, AReleaseAwayFromTheExitLabelLeavesTheWindowOpen) {
    CurItem = 15;
    LoadDirForm();
    // A copy, not a reference, because the press moves the live label and the whole label is
    // compared with this state after the release.
    const WindowLabel before = DirForm.dirExit;
    DirFormExitDown(400, 300);
    // This is 22 below the press, the first distance that no longer counts. The second try ends 21
    // below and a full label width to the right, the furthest corner that still does.
    DirFormExitUp(400, 322);
    EXPECT_TRUE(DirForm.Loaded);
    EXPECT_EQ(DirForm.dirExit, before);
    DirFormExitDown(400, 300);
    DirFormExitUp(400 + before.Width, 321);
    EXPECT_FALSE(DirForm.Loaded);
    EXPECT_EQ(WorkText, "\\PicTalent");
}

TEST_F(FolderPicker, APictureClickPreviewsItBesideTheListOnly) {
    CurItem = 15;
    LoadDirForm();
    ASSERT_TRUE(DirFormOpenSubFolder("Old"));
    DirFormFileClick(0);
    EXPECT_TRUE(DirForm.dirImg.Visible);
    EXPECT_EQ(DirForm.dirImg.Path, DataPath + "\\PicTalent\\Old\\old.bmp");
    // The preview stands 10 to the right of the picture list, which starts at 312 and takes 284:
    // 606 in all.
    EXPECT_EQ(DirForm.dirImg.Left, 312 + 284 + 10);
    EXPECT_EQ(DirForm.dirImg.Top, 25);
    Save(RenderDirForm(), "picture_folder_picker.png");
    PressLabel(DirForm.dirUseThis, DirFormUseDown, DirFormUseUp);
    // The clicked picture has no part in the result, which names the folder alone.
    EXPECT_EQ(WorkText, "\\Old");
}

}  // namespace
}  // namespace velmora
