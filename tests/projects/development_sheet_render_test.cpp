// The development sheet at 1024 x 768, drawn offscreen with the shipped data folder's pictures
// and texts (a live-action and an animated story), and the story-setting picker
// (build/renders/development_sheet_*.png and setting_picker.png, to look at).
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "base/text_utils.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "platform/picture_box.h"
#include "projects/development_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "projects/setting_picker_window.h"
#include "projects/sheet_game.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/popup_input.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

TEST(DevelopmentSheetRender, LiveActionAnimatedAndThePicker) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 4;

    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);

    const struct {
        const char* file;
        std::function<void(ProjectRec&)> change;
    } sheets[] = {
        {"development_sheet_live_action.png",
         [](ProjectRec& p) {
             p.RoleDesc9[2] = 2;
             p.StudioShare1 = 6;
             p.StudioShare2 = 12;
             p.StoryCode9 = 1;
             p.StoryCode7 = 5;  // the widest story detail, "Based On True Events"
         }},
        {"development_sheet_animated.png",
         [](ProjectRec& p) {
             p.StoryType = 2;
             for (int r = 1; r <= kCastRoles; ++r) p.RoleDesc5[r] = 12;
         }},
    };
    for (const auto& s : sheets) {
        SCOPED_TRACE(s.file);
        CurProject = ProjectRec();
        InitNewProjectRecord();
        ProjectRec& p = CurProject;
        p.ProjectIdx = 7;
        p.OwnerStudio = 1;
        p.Title = "Night Shift";
        p.Storyline =
            "A night nurse discovers that the hospital she works in keeps a secret older than "
            "the town around it, and that the patients of ward nine never leave.";
        p.SourceAuthor = "Imogen Hart";
        p.SourceKind = 3;
        p.SourceCost = Money(750000);
        p.WritingCredit = "Lee Marsh";
        p.WritingCost = Money(250000);
        p.WriterValue = 1;
        p.StoryType = 1;
        p.Genre = 5;
        p.SubGenre = 3;
        p.Era = 6;
        p.StoryCode4 = 4;
        p.TargetAudience = 14;
        p.TargetAudience2 = 4;
        p.Setting = 3;
        p.StoryCode3 = 5;
        p.Locale = 2;
        p.StoryCode7 = 3;
        p.EditStoryEnding[0] = 2;
        p.ScriptDone = true;
        p.Status = ProjectStatus::NoGreenlight;
        for (int k = 1; k <= 7; ++k) p.StoryLevels[k] = static_cast<std::uint8_t>(1 + k % 5);
        for (int k = 1; k <= 3; ++k) {
            p.StoryLevelsB[k] = static_cast<std::uint8_t>(k);
            p.StoryLevelsC[k] = static_cast<std::uint8_t>(4 - k);
        }
        const char* names[3] = {"Nora Vale", "Dr. Aldous Crane", "Sam"};
        for (int r = 1; r <= kCastRoles; ++r) {
            p.RoleActive[r] = r <= 3;
            p.RoleKind[r] = r == 1 ? 1 : (r == 2 ? 2 : (r == 3 ? 5 : 8));
            p.RoleDesc2[r] = 2;
            p.RoleTalentKind[r] = r == 1 ? 2 : 1;
            p.RoleAge[r] = static_cast<std::uint8_t>(25 + 5 * r);
            p.RoleDesc5[r] = 3;
            p.RoleDesc6[r] = 40;
            p.RoleDesc7[r] = 2;
            p.RoleDesc8[r] = 2;
            p.RoleDesc12[r] = 1;
            p.RoleDesc13[r] = 1;
            if (r <= 3) p.CharacterName[r] = names[r - 1];
        }
        p.StoryNumbers[1] = 503;
        p.StoryNumbers[2] = 507;
        s.change(p);
        CurProjectCopy = p;
        CurSlot = 7;
        CurScreen = 3;
        CurPage = 3;
        OpenDevelopmentSheet();
        EXPECT_EQ(ItemText(ScreenItems[kDevTitleItem].ValueText), "Night Shift");

        form.SyncLabels();
        const QImage shot = form.Render();
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / s.file).string())));
        EXPECT_EQ(shot.width(), 1024);
    }

    std::unique_ptr<QWidget> picker(BuildSettingPickerWindow(nullptr));
    const QPixmap pickerShot = picker->grab();
    EXPECT_EQ(pickerShot.width(), 409);
    EXPECT_TRUE(pickerShot.save(QString::fromStdString((dir / "setting_picker.png").string())));
}

using test::AtBothSizes;
using test::NewSheetProject;
using test::SheetGame;

// The story's two setting details were cut at the sheet's column edge ("A story waiting f"):
// every setting the shipped dictionary offers fits its place on the sheet at either size.
TEST(DevelopmentSheetRender, EveryShippedSettingDetailFitsItsPlace) {
    ASSERT_NO_FATAL_FAILURE(SheetGame());
    std::vector<int> settings;
    for (int n = kFirstSettingText; n <= kFirstSettingText + 1000; ++n)
        if (!GetPlayerDictText(n).empty() && GetPlayerDictText(n) != GetPlayerDictText(0))
            settings.push_back(n);
    ASSERT_FALSE(settings.empty());
    AtBothSizes([&](int, Form1&) {
        std::vector<std::string> cut;
        for (std::size_t k = 0; k < settings.size(); k += 2) {
            NewSheetProject([&](ProjectRec& p) {
                p.StoryNumbers[1] = static_cast<std::int16_t>(settings[k]);
                if (k + 1 < settings.size())
                    p.StoryNumbers[2] = static_cast<std::int16_t>(settings[k + 1]);
            });
            const PictureBox* box = Panel(0);
            const std::string shown[2] = {GetPlayerDictText(CurProject.StoryNumbers[1]),
                                          GetPlayerDictText(CurProject.StoryNumbers[2])};
            SetTextRecorder([&](const TextDrawCall& call) {
                if (call.box != box || (call.text != shown[0] && call.text != shown[1])) return;
                const TextRect at = test::DrawnTextRect(call);
                if (at.left < call.rect.left || at.right > call.rect.right)
                    cut.push_back(call.text);
            });
            OpenDevelopmentSheet();
            SetTextRecorder({});
            ASSERT_EQ(ItemText(ScreenItems[60].ValueText), GetPlayerDictText(settings[k]));
        }
        EXPECT_EQ(cut, std::vector<std::string>());
    });
}

// The story detail "Told In Flashbacks" was cut to "Told In Flashbac" at 1024, on the sheet of
// a source and of a project alike: every story detail fits its place at either size.
TEST(DevelopmentSheetRender, EveryStoryDetailFitsItsPlace) {
    ASSERT_NO_FATAL_FAILURE(SheetGame());
    AtBothSizes([&](int width, Form1& form) {
        // code of the story detail; the sheet's font, plain or bold (a player's style)
        for (int code = 0; code <= 14; ++code)
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(testing::Message() << code << (bold ? " bold" : " plain"));
                NewSheetProject(
                    [code](ProjectRec& p) { p.StoryCode7 = static_cast<std::uint8_t>(code); });
                FontSpec font = Panel(0)->Font();
                font.bold = bold;
                Panel(0)->SetFont(font);
                test::DrawnBoxes drawn(Panel(0));
                OpenDevelopmentSheet();
                std::string detail;
                SourceDetailText(code, detail);
                EXPECT_EQ(ItemText(ScreenItems[58].ValueText), TrimBlanks(detail));
                EXPECT_EQ(drawn.NotDrawn({TrimBlanks(detail)}), std::vector<std::string>());
                EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
                if (code == 12 && bold)  // to look at (development_sheet_flashbacks_<width>.png)
                    test::SaveRender(
                        form,
                        ("development_sheet_flashbacks_" + std::to_string(width) + ".png").c_str());
            }
    });
}

// A new project's sheet at 1024 cut "Unnamed Character" and "No Writer Attached" by a few
// pixels, and the writing column's values ran under its help marks: every text fits its place
// and stands clear of every other text and mark, at either size.
TEST(DevelopmentSheetRender, ANewProjectsTextsFitAndStandApart) {
    ASSERT_NO_FATAL_FAILURE(SheetGame());
    AtBothSizes([&](int, Form1&) {
        NewSheetProject([](ProjectRec& p) { p.Title = "Night Shift"; });
        test::DrawnBoxes drawn(Panel(0));
        OpenDevelopmentSheet();
        EXPECT_EQ(ItemText(ScreenItems[79].ValueText), GetDictText(396));
        EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        EXPECT_EQ(drawn.NotDrawn({"Unnamed Character", "No Writer Attached"}),
                  std::vector<std::string>());
    });
}

// The role's Age picker: every pixel of a number as drawn takes the press and the release that
// choose it, in each of its four columns, at both sizes, with the sheet in the plain and the bold
// font, in the interface font and another. The leftmost pixel of "100", as wide as its column,
// and the line where two rows meet took no click.
TEST(DevelopmentSheetRender, EveryPixelOfAnAgeInThePickerTakesTheClick) {
    ASSERT_NO_FATAL_FAILURE(SheetGame());
    AtBothSizes([&](int, Form1& form) {
        const std::string interfaceFont = MainFontName;
        for (const std::string& font : {interfaceFont, std::string("Courier New")}) {
            for (const bool bold : {false, true}) {
                SCOPED_TRACE(font + (bold ? " bold" : " plain"));
                MainFontName = font;
                Players[1].StyleBold = bold ? -1 : 0;
                NewSheetProject([](ProjectRec& p) { p.Title = "Night Shift"; });
                OpenDevelopmentSheet();
                test::DrawnBoxes drawn(Hooks.PopBox);
                CurItem = 70;  // the age of role 1
                DevelopmentSheetClick();
                ASSERT_EQ(PopUpKind, 12);
                ASSERT_EQ(PopUpState.PopColumns, 4);
                form.SyncLabels();
                QWidget* back = form.findChild<QWidget*>("PopBack");
                ASSERT_NE(back, nullptr);
                QWidget* box = back->findChild<QWidget*>();
                int missed = 0;
                for (int n = 1; n <= 100; ++n) {
                    const TextRect at = drawn.TextBox(std::to_string(n));
                    ASSERT_GT(at.right, at.left) << n;
                    const PopUpItem& entry = PopUpItems[n];
                    for (const int y : {int(entry.EntryTop), (at.top + at.bottom) / 2}) {
                        for (int x = at.left; x < at.right; ++x) {
                            PopUpState.PopPressed = 0;
                            if (form.childAt(box->mapTo(&form, QPoint(x, y))) == box)
                                PopBoxMouseDown(1, x, y);
                            if (PopUpState.PopPressed != n && ++missed <= 5)
                                ADD_FAILURE() << n << " not pressed at " << x << "," << y;
                        }
                    }
                    // The release on its leftmost pixel chooses it.
                    PopBoxMouseUp(1, at.left, entry.EntryTop);
                    EXPECT_EQ(int(CurProject.RoleAge[1]), n);
                    CurItem = 70;
                    DevelopmentSheetClick();
                }
                HidePopUpBox();
            }
        }
        MainFontName = interfaceFont;
    });
}

}  // namespace
}  // namespace velmora
