// The image manager window: opening in both modes, the categories, the label buttons, the
// lists, new folders, Delete, Help and Done.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_record.h"
#include "editors/database_chooser.h"
#include "gfx/main_window_values.h"
#include "image_manager_fixture.h"
#include "images/image_portraits.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ImageManagerTest;

// The checks sit in the callback that Browse runs while the window is open. A callback that never
// ran would let the test pass without checking anything, so shown is set inside it and tested once
// Browse has returned.
TEST_F(ImageManagerTest, BrowseModeOpensWithNoCategoryAndTheListsDisabled) {
    OptPlayer = 0;
    // A category left over from elsewhere. Opening in browse mode must put it back to 0, which the
    // callback checks.
    ImgCategory = 3;
    bool shown = false;
    Browse([&] {
        shown = true;
        EXPECT_EQ(OptPlayer, 1);  // 0 is raised to 1
        EXPECT_EQ(ImgCategory, 0);
        EXPECT_EQ(ImgForm.CategoryLabel[0].Caption, GetDictText(1640));
        EXPECT_FALSE(ImgForm.File1.Enabled);
        EXPECT_FALSE(ImgForm.Dir1.Enabled);
        EXPECT_FALSE(ImgForm.ImgFrmVisible);
        EXPECT_FALSE(ImgForm.CategoryLabel[8].Enabled);
        EXPECT_EQ(ImgForm.CategoryLabel[8].Top, 240);
        EXPECT_EQ(ImgForm.CategoryLabel[7].Caption, "Opening Credits BG");
        EXPECT_EQ(ImgForm.CategoryLabel[7].Top, 206);
        EXPECT_EQ(ImgForm.HelpLabel.Caption, GetDictText(13));
        EXPECT_EQ(ImgForm.ResizeDn[0].Caption, "Start Over");
        EXPECT_EQ(ImgForm.ResizeDn[1].Caption, "Reduce By 10%");
        EXPECT_EQ(ImgForm.ResizeDn[10].Caption, "Reduce By 100%");
        EXPECT_EQ(ImgForm.ResizeDn[10].Top, 550);
        EXPECT_FALSE(ImgForm.ResizeDn[10].Visible);
        // Label 8 does not react before a category is chosen.
        EXPECT_FALSE(Press(ImgLabel::Category, 8));
        // Done takes effect inside the callback: the screen number and the window's visibility
        // have already changed when Press returns, before Browse does.
        EXPECT_TRUE(Press(ImgLabel::Done));
        EXPECT_EQ(CurScreen, 1);
        EXPECT_FALSE(ImgForm.Visible);
    });
    EXPECT_TRUE(shown);
}

// The window opened again on the folder the last visit chose, its lists listing it and taking
// nothing until a category was chosen.
TEST_F(ImageManagerTest, BrowseModeOpensAgainWithItsListsEmptyNotOnTheLastFolder) {
    Picture("PicAsst/a.bmp", 350, 450);
    Browse([&] {
        // The first visit must really fill the file list. With an empty list here, the empty list
        // expected on the second visit would prove nothing.
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        ASSERT_FALSE(ImgForm.File1.Files.empty());
        Press(ImgLabel::Done);
    });
    bool shown = false;
    Browse([&] {
        shown = true;
        EXPECT_FALSE(ImgForm.File1.Enabled);
        EXPECT_TRUE(ImgForm.File1.Files.empty()) << "the last visit's folder is listed";
        EXPECT_TRUE(ImgForm.Dir1.SubFolders.empty());
        EXPECT_EQ(ImgForm.Dir1.Path, "");
        // A category lists its folder as on the first visit.
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        EXPECT_EQ(ImgForm.File1.Files, std::vector<std::string>{"a.bmp"});
        Press(ImgLabel::Done);
    });
    EXPECT_TRUE(shown);
}

// Goes through the seven categories in one visit. Each round chooses a category, checks what it
// set, and leaves by label 8, because the other category labels stay disabled until then.
TEST_F(ImageManagerTest, EachCategorySetsItsFrameFolderAndLabels) {
    // Categories 1 to 3 start from player 1's current pictures, so these names must come back in
    // ImgFileName. Categories 4 to 7 start with an empty name.
    Players[1].OfficePicture = "off.jpg";
    Players[1].AssistantPicture = "asst.jpg";
    Players[1].LovePicture = "love.jpg";
    // category, frame left, width, height, folder, ImgFileName
    struct Case {
        int n;
        // The left edges centre the frame in a window 1024 wide: width 350 gives (1024 - 350) / 2
        // = 337, and width 560 gives 232. Width 125 gives 449.5, expected as 450.
        int left, width, height;
        const char* folder;
        const char* file;
    } cases[] = {
        {1, 1, 1022, 500, "\\PicOffice", "off.jpg"}, {2, 337, 350, 450, "\\PicAsst", "asst.jpg"},
        {3, 337, 350, 450, "\\PicLove", "love.jpg"}, {4, 450, 125, 150, "\\PicTalent", ""},
        {5, 435, 154, 154, "\\PicAgent", ""},        {6, 232, 560, 315, "\\PicLogo", ""},
        {7, 232, 560, 315, "\\PicCreditsBG", ""},
    };
    Browse([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.n);
            ASSERT_TRUE(Press(ImgLabel::Category, c.n));
            EXPECT_EQ(ImgCategory, c.n);
            EXPECT_EQ(ImgFrmBox().Left(), c.left);
            EXPECT_EQ(ImgFrmBox().Top(), 267);
            EXPECT_EQ(ImgTargetWidth, c.width);
            EXPECT_EQ(ImgTargetHeight, c.height);
            EXPECT_EQ(ImgFolder, DataPath + c.folder);
            EXPECT_EQ(ImgForm.File1.Path, DataPath + c.folder);
            EXPECT_EQ(ImgFileName, c.file);
            EXPECT_TRUE(ImgForm.File1.Enabled);
            EXPECT_TRUE(ImgForm.DefaultDirLabel.Visible);
            EXPECT_EQ(ImgForm.CategoryLabel[c.n].ForeColor, RGB(255, 255, 0));
            EXPECT_TRUE(ImgForm.CategoryLabel[c.n].Opaque);
            // While a category is chosen the other six cannot be pressed; only label 8, enabled
            // just now, leads back to them. The chosen category's own label is left out of this
            // check.
            for (int i = 1; i <= 7; ++i)
                if (i != c.n) {
                    EXPECT_FALSE(ImgForm.CategoryLabel[i].Enabled) << i;
                }
            EXPECT_TRUE(ImgForm.CategoryLabel[8].Enabled);
            // Categories 4 and 5 are the ones with a list of people, and they alone show the two
            // side panels.
            const bool people = c.n == 4 || c.n == 5;
            EXPECT_EQ(ImgForm.LogoBack.Visible, people);
            EXPECT_EQ(ImgForm.driveBack.Visible, people);
            // Back to no category: the lists stay on the folder just left, disabled.
            ASSERT_TRUE(Press(ImgLabel::Category, 8));
            EXPECT_EQ(ImgCategory, 0);
            EXPECT_EQ(ImgForm.File1.Path, DataPath + c.folder);
            EXPECT_FALSE(ImgForm.File1.Enabled);
            EXPECT_FALSE(ImgForm.ImgFrmVisible);
            EXPECT_FALSE(ImgForm.CategoryLabel[8].Enabled);
            EXPECT_FALSE(ImgForm.LogoBack.Visible);
            for (int i = 1; i <= 7; ++i) EXPECT_TRUE(ImgForm.CategoryLabel[i].Enabled) << i;
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TheSameCategoryBeepsAndTheTitleOnlyForgetsTheCategory) {
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        ASSERT_FALSE(ImgForm.FaceLines.empty());  // the talent help lines
        // Marks left by earlier work in the window. Pressing the current category again must clear
        // the office layers and the remembered folder, although the category itself does not
        // change.
        OfficeBGFile = "bg.jpg";
        OfficeLayerPicked = true;
        PicFile = DataPath + "\\PicTalent\\x";
        SaveName = "kept";
        // BeepCount keeps counting, so the checks compare with the value taken here and not with a
        // fixed number.
        const int beeps = BeepCount;
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        EXPECT_EQ(BeepCount, beeps + 1);
        EXPECT_EQ(ImgCategory, 4);
        EXPECT_TRUE(OfficeBGFile.empty());
        EXPECT_FALSE(OfficeLayerPicked);
        EXPECT_TRUE(PicFile.empty());
        EXPECT_EQ(SaveName, "kept");  // leaving talent keeps the proposed name
        // The title: no category, the help lines erased, the controls as they were.
        ASSERT_TRUE(Press(ImgLabel::Category, 0));
        EXPECT_EQ(ImgCategory, 0);
        EXPECT_TRUE(ImgForm.FaceLines.empty());
        EXPECT_TRUE(ImgForm.LogoBack.Visible);
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        // No further beep: the title set the category to 0, so pressing 4 is a fresh choice and
        // not a repeat. The count is still the one from the first repeat.
        EXPECT_EQ(BeepCount, beeps + 1);
        EXPECT_EQ(ImgCategory, 4);
        ExitImgForm();
    });
}

// In pick mode the caller fills in the category, frame size, folder and current file name, sets
// ImagePickMode to -1 and opens the window. The pick comes back in ImgFileName, which keeps the
// name passed in unless a picture was accepted.
TEST_F(ImageManagerTest, PickModeShowsOnlyItsCategoryAndKeepsTheNameWithoutAClick) {
    Picture("PicAsst/b.jpg", 350, 450);
    // 1700 is over the greatest width accepted, 1600, so a click on this file is refused and
    // reported.
    Picture("PicAsst/huge.jpg", 1700, 100);
    // entry's category, frame width, whether a file is clicked, the name handed back, the
    // frame's left edge
    struct Case {
        int category;
        int width;
        const char* click;
        const char* result;
        // Centring holds only while the frame fits: 350 gives 337, but 1280 would give (1024 -
        // 1280) / 2 = -128, so the edge is held at 0.
        int left;
    } cases[] = {
        {2, 350, "", "a.jpg", 337},
        {2, 350, "b.jpg", "b.jpg", 337},
        {2, 350, "huge.jpg", "a.jpg", 337},  // a refused picture never becomes the pick
        {1, 1280, "", "a.jpg", 0},           // wider than the window: its start in sight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.click);
        // Everything the caller passes in is set again in each round, since the round before has
        // left its own pick in ImgFileName.
        ImgCategory = c.category;
        ImgTargetWidth = c.width;
        ImgTargetHeight = 450;
        ImgFolder = DataPath + "\\PicAsst";
        ImgFileName = "a.jpg";
        // This title must not show up: the caption checked below is dictionary text 1635.
        ImgTitle = "ignored";
        ImagePickMode = -1;
        // The hook takes the place of the modal display, so these checks run inside
        // OpenImageManager, after the window is set up and before the pick is handed back.
        ShowImgFormModal = [&] {
            EXPECT_EQ(ImgForm.CategoryLabel[0].Caption, GetDictText(1635));
            for (int i = 1; i <= 8; ++i)
                EXPECT_EQ(ImgForm.CategoryLabel[i].Visible, i == c.category) << i;
            EXPECT_EQ(ImgForm.CategoryLabel[c.category].ForeColor, RGB(255, 255, 0));
            EXPECT_FALSE(ImgForm.Dir1.Visible);
            EXPECT_FALSE(ImgForm.Drive1.Visible);
            EXPECT_FALSE(ImgForm.DefaultDirLabel.Visible);
            EXPECT_TRUE(ImgForm.File1.Enabled);
            EXPECT_TRUE(ImgForm.ImgFrmVisible);
            EXPECT_EQ(ImgFrmBox().Left(), c.left);
            if (*c.click) {
                const bool refused = std::string(c.click) == "huge.jpg";
                // The message has to be announced before the click that raises it. One row of the
                // table is refused, so the list of shown messages then holds exactly one entry.
                if (refused) test::ExpectMessage();
                ASSERT_TRUE(Click(c.click));
                if (refused) {
                    ASSERT_EQ(test::ShownMessages().size(), 1u);
                    EXPECT_EQ(test::ShownMessages()[0].text, "Image file too large.");
                }
                // Even with a picture in view, pick mode offers none of the size, resize or save
                // controls.
                EXPECT_FALSE(ImgForm.SizeBack.Visible);
                EXPECT_FALSE(ImgForm.ResizeLabel.Visible);
                EXPECT_FALSE(ImgForm.SaveFileLabel.Visible);
            }
            // The one label shown only beeps.
            const int beeps = BeepCount;
            Press(ImgLabel::Category, c.category);
            EXPECT_EQ(BeepCount, beeps + 1);
            Press(ImgLabel::Done);
        };
        // Returns once the callback has pressed Done; the globals then hold the result the caller
        // would read.
        OpenImageManager();
        EXPECT_EQ(ImgFileName, c.result);
        EXPECT_EQ(ImgCategory, c.category);
    }
}

// The menu bar under the closed window was never shown afresh.
TEST_F(ImageManagerTest, TheMenuBarIsShownAfreshWhenTheWindowCloses) {
    PictureBox menuBar("MenuBar", 100, 20);
    Hooks.MenuBar = &menuBar;
    int refreshed = 0;
    Browse([&] {
        // The listener is attached only after the window has opened, so changes made while opening
        // are not counted and the single refresh expected at the end belongs to closing.
        menuBar.SetChangeListener([&] { ++refreshed; });
        EXPECT_EQ(refreshed, 0);
        ExitImgForm();
    });
    EXPECT_EQ(refreshed, 1);
    // The hook points at a local picture box, so it must be cleared before that box goes out of
    // scope, or later tests would reach a destroyed object.
    Hooks.MenuBar = nullptr;
}

// A label acts on release, and only if the release lies within a box that starts at the press
// point and reaches right and down. Help is used because its effect is easy to see: each accepted
// release flips HelpVisible.
TEST_F(ImageManagerTest, LabelButtonsActOnlyInTheBoxBelowAndRightOfThePress) {
    Browse([&] {
        // A copy and not a reference: the press moves the real label, and the original place is
        // needed for comparison.
        const WindowLabel before = ImgForm.HelpLabel;
        const int w = before.Width;
        // release point relative to the press, acts
        struct Case {
            // Both far edges count as inside: with label width w, a release at (w, 21) acts, while
            // one step further, at w + 1 across or 22 down, does not. One step left or up of the
            // press is outside too.
            int dx, dy;
            bool acts;
        } cases[] = {
            {-1, 0, false}, {0, 22, false}, {w, 21, true}, {0, -1, false}, {w + 1, 0, false}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.dx * 100 + c.dy);
            ImgLabelDown(ImgLabel::Help, 0, 500, 300);
            // The press shifts the label by 3 both ways. The release must put it back whether or
            // not it acts, or refused releases would make the label wander.
            EXPECT_EQ(ImgForm.HelpLabel.Left, before.Left + 3);
            EXPECT_EQ(ImgForm.HelpLabel.Top, before.Top + 3);
            // Comparing with the state before the release keeps the check independent of the order
            // of the rows.
            const bool wasShown = ImgForm.HelpVisible;
            EXPECT_EQ(ImgLabelUp(ImgLabel::Help, 0, 500 + c.dx, 300 + c.dy), c.acts);
            EXPECT_EQ(ImgForm.HelpVisible, c.acts ? !wasShown : wasShown);
            EXPECT_EQ(ImgForm.HelpLabel.Left, before.Left);
            EXPECT_EQ(ImgForm.HelpLabel.Top, before.Top);
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, HelpShowsThePageBesideTheLabelAndHidesItAgain) {
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Help));
        EXPECT_TRUE(ImgForm.HelpVisible);
        EXPECT_EQ(ImgForm.HelpLabel.Caption, GetDictText(1169));
        const PixelRect want{859 - 61, 122 + 18, 225, 600};
        EXPECT_EQ(ImgForm.HelpPlace, want);
        // The page has to exist on disk and not merely be named; ResolvePath turns the program's
        // path into one the file system can look up.
        EXPECT_TRUE(fs::exists(ResolvePath(ImgForm.HelpPage)));
        // The same label closes the page again, and its caption follows the state: text 1169 while
        // the page is shown, 1168 while it is hidden.
        ASSERT_TRUE(Press(ImgLabel::Help));
        EXPECT_FALSE(ImgForm.HelpVisible);
        EXPECT_EQ(ImgForm.HelpLabel.Caption, GetDictText(1168));
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, FolderChangesKeepOrEmptyThePreview) {
    // Magenta counts as see-through in a layer. A wall picture made only of magenta must therefore
    // leave the background's colour at the sampled point, which shows that the two layers are
    // combined and not replaced.
    Picture("PicOffice/Office_Walls/w.bmp", 1024, 500, QColor(255, 0, 255));
    Picture("PicOffice/Office_BG/bg.bmp", 1024, 500, QColor(10, 20, 30));
    Picture("PicAsst/a.bmp", 350, 450);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 1));
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicOffice\\Office_BG"));
        ASSERT_TRUE(Click("bg.bmp"));
        EXPECT_TRUE(OfficeLayerPicked);
        EXPECT_EQ(OfficeBGFile, "bg.bmp");
        EXPECT_EQ(ImgPicBox().Point(5, 5), RGB(10, 20, 30));
        // The next layer folder keeps the composition in view.
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicOffice\\Office_Walls"));
        EXPECT_EQ(ImgPicBox().Point(5, 5), RGB(10, 20, 30));
        ASSERT_TRUE(Click("w.bmp"));  // all magenta: the background shows through
        EXPECT_EQ(OfficeWallsFile, "w.bmp");
        EXPECT_EQ(ImgPicBox().Point(5, 5), RGB(10, 20, 30));
        EXPECT_TRUE(ImgForm.SaveFileLabel.Visible);
        // A layered office can be saved but does not offer the blend control.
        EXPECT_FALSE(ImgForm.AsstBlendIt.Visible);
        // Leaving the category: a plain folder change empties the preview.
        Press(ImgLabel::Category, 8);
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        ASSERT_TRUE(Click("a.bmp"));
        EXPECT_FALSE(ImgPicBox().GetPicture().Empty());
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicLove"));
        EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
        EXPECT_FALSE(ImgForm.DeleteFileLabel.Visible);
        // A folder that cannot be listed is reported and the lists stay.
        test::ExpectMessage();
        EXPECT_FALSE(ImgFolderChange(DataPath + "\\Nowhere"));
        EXPECT_EQ(test::ShownMessages().back().text, "Folder is unavailable.");
        // The failed change must leave the list on the last good folder, so the user is not
        // stranded in one that cannot be read.
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath + "\\PicLove");
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, StartingPlacesReplaceTheDrives) {
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        ASSERT_EQ(ImgForm.Drive1.Roots.size(), 3u);
        EXPECT_EQ(ImgForm.Drive1.Roots[0], DataPath);
        EXPECT_EQ(ImgForm.Drive1.Roots[2], "/");
        // The argument is an index into Roots, so 2 leads to the file system's root and 0 to the
        // data folder.
        ImgDriveChange(2);
        EXPECT_EQ(ImgForm.Dir1.Path, "/");
        EXPECT_EQ(ImgForm.Drive1.ListIndex, 2);
        ImgDriveChange(0);
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath);
        ASSERT_TRUE(ImgOpenSubFolder("PicAsst"));
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath + "\\PicAsst");
        // The parent entry is refused as a sub folder name; going up is the job of ImgFolderUp,
        // called next.
        EXPECT_FALSE(ImgOpenSubFolder(".."));
        ImgFolderUp();
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath);
        // The default folder brings the category's own folder back.
        ImgDefaultDirClick();
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath + "\\PicAsst");
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TalentAndAgentFoldersAreRememberedByPrefix) {
    fs::create_directories(test::DataDir() / "PicTalent" / "Set_2");
    // A sibling of PicTalent, not a folder inside it. Its path still begins with the same
    // characters, and that is all the remembering compares.
    fs::create_directories(test::DataDir() / "PicTalentOld");
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicTalent\\Set_2"));
        EXPECT_EQ(PicFile, DataPath + "\\PicTalent\\Set_2");
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicTalentOld"));
        EXPECT_EQ(PicFile, DataPath + "\\PicTalentOld");  // a plain prefix of characters
        // PicAsst does not begin with the category's path, so the change is made but the
        // remembered folder stays as it was.
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicAsst"));
        EXPECT_EQ(PicFile, DataPath + "\\PicTalentOld");
        // Goes back to the remembered folder, not to PicTalent itself, although the list stood on
        // PicAsst just before.
        ShowCategoryFolder(0);
        EXPECT_EQ(ImgForm.Dir1.Path, DataPath + "\\PicTalentOld");
        EXPECT_TRUE(ImgForm.LogoBack.Visible);  // the side panel stays for talent
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, NewPortraitFoldersTakeOnlyPlainNames) {
    // A plain file and not a folder: a name already used by either must be refused with text 1628.
    test::WriteDataFile("PicAgent/taken", "x");
    // typed name, message text number (0 none), folder made
    struct Case {
        // Letters, digits, underscore and hyphen pass; a blank inside the name or a dot gives text
        // 1627. A name of blanks alone does nothing and says nothing. Set_2 comes twice, so the
        // second try meets the folder made by the first.
        const char* typed;
        int message;
        bool made;
    } cases[] = {
        {"Set_2", 0, true},  {"old-set", 0, true}, {"my set", 1627, false}, {"a.b", 1627, false},
        {"..", 1627, false}, {"   ", 0, false},    {"taken", 1628, false},  {"Set_2", 1628, false},
    };
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 5));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            // The hook plays the user: whatever it leaves in WorkText is taken as the typed name.
            Hooks.ShowTextEntry = [&] { WorkText = c.typed; };
            const std::size_t shown = test::ShownMessages().size();
            if (c.message) test::ExpectMessage();
            const bool existed = fs::exists(test::DataDir() / "PicAgent" / c.typed);
            // An arbitrary marker. Making a folder must not disturb the answer of some other
            // question.
            UserChoice = 77;
            ASSERT_TRUE(Press(ImgLabel::CreateDir));
            EXPECT_EQ(UserChoice, 77);  // left alone
            if (c.message) {
                ASSERT_EQ(test::ShownMessages().size(), shown + 1);
                EXPECT_EQ(test::ShownMessages().back().text, GetDictText(c.message));
            } else {
                EXPECT_EQ(test::ShownMessages().size(), shown);
            }
            // Only the accepted names are checked on disk, because the path for \"..\" names a
            // folder that exists anyway.
            if (c.made) {
                EXPECT_FALSE(existed);
                EXPECT_TRUE(fs::is_directory(test::DataDir() / "PicAgent" / c.typed));
            }
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, DeleteActsOnlyOnTheFirstAnswerForAPictureOfTheCategory) {
    // how the question is answered (-1 none), whether the file goes
    struct Case {
        const char* name;
        int answer;
        bool deleted;
    } cases[] = {{"yes", 0, true}, {"no", 1, false}, {"unanswered", -1, false}};
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Picture("PicAsst/doomed.bmp", 350, 450);
            // The file is made read-only, so a \"yes\" must remove write-protected pictures as
            // well.
            fs::permissions(test::DataDir() / "PicAsst" / "doomed.bmp", fs::perms::owner_read);
            // The file was written after the folder had been listed, so without a refresh the
            // click would not find it.
            ImgForm.File1.Refresh();
            ASSERT_TRUE(Click("doomed.bmp"));
            UserChoice = 0;  // a stale "yes" of an earlier question
            // The script answers while the question waits. For -1 it leaves UserChoice alone, so
            // the old 0 would delete the file unless the window clears it before asking.
            SetPlayerWaitScript([&](std::string_view) {
                if (c.answer >= 0) UserChoice = c.answer;
            });
            ASSERT_TRUE(Press(ImgLabel::DeleteFile));
            SetPlayerWaitScript(nullptr);
            EXPECT_EQ(fs::exists(test::DataDir() / "PicAsst" / "doomed.bmp"), !c.deleted);
            // The full path is in WorkText whatever the answer was.
            EXPECT_EQ(WorkText, DataPath + "\\PicAsst\\doomed.bmp");
            if (c.deleted) {
                EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
                EXPECT_TRUE(ImgForm.File1.Files.empty());
            }
            // Removes the file if the answer spared it. When it is already gone this does nothing,
            // so each round starts from an empty folder.
            fs::remove(test::DataDir() / "PicAsst" / "doomed.bmp");
        }
        // Nothing selected, or a folder outside the category's tree: refused, nothing asked.
        Picture("PicLove/other.bmp", 350, 450);
        ImgForm.File1.ListIndex = -1;
        test::ExpectMessage();
        ASSERT_TRUE(Press(ImgLabel::DeleteFile));
        ASSERT_EQ(test::ShownMessages().size(), 1u);
        EXPECT_EQ(test::ShownMessages()[0].text,
                  "Select a picture in this category's folders first.");
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicLove"));
        ImgForm.File1.ListIndex = 0;
        // The folder change hid the label. It is shown by hand so that the refusal is put down to
        // the folder and not to a hidden button.
        ImgForm.DeleteFileLabel.Visible = true;
        test::ExpectMessage();
        ASSERT_TRUE(Press(ImgLabel::DeleteFile));
        EXPECT_EQ(test::ShownMessages().size(), 2u);
        EXPECT_TRUE(fs::exists(test::DataDir() / "PicLove" / "other.bmp"));
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, AgentRowsAndPortraitLookUp) {
    // Agent 7 gets a name with a dot, so its stem differs from the name.
    std::string names(100 * 50, ' ');
    for (int k = 1; k <= 100; ++k) {
        const std::string n = k == 7 ? "Ab C. Dee" : "Agent " + std::to_string(k);
        // Names stand in blank-padded slots of 50 characters, agent k at (k - 1) * 50, so agent 7
        // begins at 300.
        names.replace(static_cast<std::size_t>((k - 1) * 50), n.size(), n);
    }
    test::WriteDataFile("PicAgent/QVRagents.dat", names);
    Picture("PicAgent/ab_c_dee.jpg", 154, 154);
    Picture("PicAgent/Agent_1.JPG", 154, 154);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 5));
        const auto& rows = ImgForm.List1.Rows;
        ASSERT_EQ(rows.size(), 100u);
        EXPECT_EQ(rows[0].Text, "001 Agent 1");
        EXPECT_EQ(rows[6].Text, "007 Ab C. Dee");
        // ItemData carries the agent's number, counted from 1, while rows count from 0: row 6 is
        // agent 7.
        EXPECT_EQ(rows[6].ItemData, 7);
        EXPECT_EQ(rows[99].Text, "100 Agent 100");
        EXPECT_FALSE(ImgForm.openDB.Enabled);
        ImgListClick(6);
        // The stem is the name in small letters with blanks turned into underscores and the dot
        // dropped: \"Ab C. Dee\" becomes ab_c_dee.
        EXPECT_EQ(SaveName, "ab_c_dee");
        EXPECT_EQ(ImgForm.File1.FileName(), "ab_c_dee.jpg");
        EXPECT_EQ(ImgPicBox().Width(), 154);
        // Letter case counts: Agent_1.JPG is not agent_1.jpg.
        ImgListClick(0);
        // The proposed name is set even though no portrait matches; the file selection and the
        // preview of the agent before are emptied.
        EXPECT_EQ(SaveName, "agent_1");
        EXPECT_EQ(ImgForm.File1.ListIndex, -1);
        EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, ABitmapPortraitComesBeforeAJpeg) {
    // The two files share a stem but differ in colour, so the pixel read below tells which of them
    // was loaded.
    Picture("PicTalent/ab_cd.jpg", 125, 150, QColor(0, 0, 255));
    Picture("PicTalent/ab_cd.bmp", 125, 150, QColor(255, 0, 0));
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        // The trailing blank must be dropped before the extension is added, or neither file would
        // be found.
        ShowPortraitFile("ab_cd ");
        EXPECT_EQ(ImgForm.File1.FileName(), "ab_cd.bmp");
        EXPECT_EQ(ImgPicBox().Point(3, 3), RGB(255, 0, 0));
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TalentListReadsWhatTheDatabaseHolds) {
    // Three records: a full name, one without a middle name, and an empty one.
    std::string db(3 * sizeof(TalentRec), ' ');
    auto put = [&](int n, const char* first, const char* middle, const char* last) {
        TalentRec t{};
        // The record is copied out, changed and copied back, so the fields not set here keep the
        // blanks the buffer was filled with.
        std::memcpy(&t, db.data() + (n - 1) * sizeof(TalentRec), sizeof(TalentRec));
        t.FirstName = first;
        t.MiddleName = middle;
        t.LastName = last;
        std::memcpy(db.data() + (n - 1) * sizeof(TalentRec), &t, sizeof(TalentRec));
    };
    put(1, "Zoe", "Q", "Park");
    put(2, "Al", "", "Fenn");
    put(3, "", "", "");
    test::WriteDataFile("TalentDB/few.tdb", db);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 4));
        EXPECT_TRUE(ImgForm.List1.Rows.empty());  // empty until a database is opened
        // Stands in for the database chooser, which hands its choice back through the second
        // secondary item.
        ShowQvForm = [] { SecondaryItems[1].ValueText = "few.tdb"; };
        ASSERT_TRUE(Press(ImgLabel::OpenDB));
        EXPECT_EQ(CurScreen, 108);
        // A reference to the live list, so the later size checks see any change made by the next
        // two attempts.
        const auto& rows = ImgForm.List1.Rows;
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].Text, " ");  // all three names blank
        EXPECT_EQ(rows[1].Text, "Al Fenn");
        // Rows are sorted by name and not by record: the file holds Zoe, Al and the blank one, the
        // list shows blank, Al, Zoe. ItemData keeps the link, so row 1 still points to record 2.
        EXPECT_EQ(rows[1].ItemData, 2);
        EXPECT_EQ(rows[2].Text, "Zoe Q Park");
        // Closed without a choice: the list stays.
        ShowQvForm = [] {};
        ASSERT_TRUE(Press(ImgLabel::OpenDB));
        EXPECT_EQ(rows.size(), 3u);
        // A name from outside is joined only as one plain file name.
        ShowQvForm = [] { SecondaryItems[1].ValueText = "../few.tdb"; };
        test::ExpectMessage();
        ASSERT_TRUE(Press(ImgLabel::OpenDB));
        ASSERT_EQ(test::ShownMessages().size(), 1u);
        EXPECT_EQ(test::ShownMessages()[0].text,
                  "\"../few.tdb\" is not a plain file name, so it was not used.");
        EXPECT_EQ(rows.size(), 3u);
        ImgListClick(2);
        EXPECT_EQ(SaveName, "zoe_q_park");
        ExitImgForm();
        EXPECT_EQ(CurScreen, 1);
    });
}

}  // namespace
}  // namespace velmora
