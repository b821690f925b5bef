// The source database editor drawn offscreen at 1024 x 768 with the shipped data folder: no
// database open, a generated master database in both views, and an own-idea record
// (build/renders/source_db_*.png, to look at).
#include <filesystem>

#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "core/dictionary.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "editors/database_chooser.h"
#include "editors/source_db_commands.h"
#include "editors/source_db_files.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "platform/random.h"
#include "setup/source_db_generator.h"
#include "source_db_fixture.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/panel_styles.h"

namespace velmora {
namespace {

using test::SaveRender;

TEST(SourceDBRender, NoDatabaseThenBothViewsOfAMasterRecordAndAnOwnIdea) {
    ASSERT_TRUE(test::UseShippedData());
    SeedRandom(5);
    std::filesystem::create_directories(test::DataDir() / "SourceDB");
    std::filesystem::create_directories(test::DataDir() / "SourceMyOwnIdeaDB");
    CreateSourceDatabase(2);
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    std::string name = test::KindFileName(2);
    int kind = 2;
    ShowQvForm = [&] {
        SecondaryItems[1].Caption1 = "Velmora Story Desk";
        SecondaryItems[1].ScratchNo = static_cast<std::int16_t>(kind);
        SecondaryItems[1].ValueText = name;
        ChooserLeftThroughUse = true;
    };
    Hooks.BuildPopUpPanel = [] {};

    // Item 23 of the main menu opens the master databases' editor.
    CurItem = 23;
    MainMenuPanelClick();
    EXPECT_EQ(CurScreen, kSourceDBScreen);
    for (int k = 2; k <= 30; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(ItemText(ScreenItems[31].Caption1), GetDictText(1133));
    SaveRender(form, "source_db_none.png");

    CurItem = 1;
    SourceDBEditorClick();
    ASSERT_EQ(SourceDBOpenFailed, 0);
    EXPECT_EQ(ScreenLayout.ColumnCount, 3);
    SaveRender(form, "source_db_attributes.png");
    ASSERT_LT(ScreenItems[35].SplitOffset, 0);  // the long title starts further left

    CurItem = 14;
    SourceDBEditorClick();
    // Item 35 is role 1's category there: it kept the title's split and stood out of line.
    EXPECT_EQ(ScreenItems[35].SplitOffset, 0);
    EXPECT_EQ(ScreenLayout.ColRight[11], 1021);
    EXPECT_EQ(ScreenLayout.ColLeft[2], 226);
    EXPECT_EQ(ScreenLayout.ColRight[2], 481);
    EXPECT_EQ(ScreenLayout.ColTop[7], 16 * LineHeight);
    SaveRender(form, "source_db_roles.png");

    // An own idea with a custom setting, an animated story and a four-digit record number.
    SourceRec t = test::OwnIdea(1, "Template");
    std::vector<SourceRec> ideas(1, t);
    for (int n = 2; n <= 1234; ++n) ideas.push_back(test::OwnIdea(n, "Idea " + std::to_string(n)));
    SourceRec& last = ideas.back();
    last.Setting = 99;
    last.CustomSetting = "A lighthouse";
    last.StoryType = 3;
    last.SourceStoryCode = 2;
    last.SourceRef = -1;
    last.Storyline =
        "A keeper finds a message in a bottle that names him, and a storm that has not come yet.";
    test::WriteDataFile("SourceMyOwnIdeaDB/Ideas.sdb", test::Bytes(ideas));
    CurItem = 31;
    SourceDBEditorClick();
    CurItem = 25;  // the main menu's own-idea databases
    MainMenuPanelClick();
    EXPECT_EQ(CurScreen, kOwnIdeaDBScreen);
    name = "Ideas.sdb";
    kind = 0;
    CurItem = 1;
    SourceDBEditorClick();
    SourceDBSelectRec = 1234;
    LoadSourceDBList();
    EXPECT_EQ(ItemText(ScreenItems[34].ValueText), "1,234");
    EXPECT_EQ(ItemText(ScreenItems[47].ValueText), "A lighthouse");
    EXPECT_EQ(ItemText(ScreenItems[78].ValueText), "Animation");
    SaveRender(form, "source_db_own_idea.png");
}

// The source database editor opened from the main menu on the folklore database (kind 13),
// showing its first record's roles.
constexpr int kFolklore = 13;
void OpenFolkloreRoles() {
    ShowQvForm = [] {
        SecondaryItems[1].Caption1 = "Velmora Story Desk";
        SecondaryItems[1].ScratchNo = kFolklore;
        SecondaryItems[1].ValueText = test::KindFileName(kFolklore);
        ChooserLeftThroughUse = true;
    };
    Hooks.BuildPopUpPanel = [] {};
    CurItem = 23;
    MainMenuPanelClick();
    CurItem = 1;
    SourceDBEditorClick();
    CurItem = 14;
    SourceDBEditorClick();
}

// The roles view of a folklore record whose lead is a minor and whose third role is an adult, at
// both sizes: the third role's nudity row has its caption in the first column
// (build/renders/source_db_roles_minor_lead_<width>.png).
TEST(SourceDBRender, ARowOfRolesWithAMinorLeadCaptionsTheNudityOfAnAdult) {
    ASSERT_TRUE(test::UseShippedData());
    SeedRandom(5);
    std::filesystem::create_directories(test::DataDir() / "SourceDB");
    CreateSourceDatabase(kFolklore);
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        CurPlayer = 1;
        OpenFolkloreRoles();
        CurSource.RoleAge[1] = 12;
        CurSource.RoleKind[3] = 1;
        CurSource.RoleAge[3] = 30;
        test::DrawnBoxes drawn(Panel(0));
        ShowSourceDBRecord();
        // The caption stands in the first column of roles 1-5.
        bool captioned = false;
        for (const test::DrawnBox& b : drawn.Boxes())
            captioned = captioned || (b.text && b.what == GetDictText(85) &&
                                      b.rect.right <= ScreenLayout.ColRight[2] &&
                                      b.rect.bottom <= ScreenLayout.ColBottom[2]);
        EXPECT_TRUE(captioned);
        test::SaveRender(form,
                         ("source_db_roles_minor_lead_" + std::to_string(width) + ".png").c_str());
        CurItem = 31;  // back to the main menu
        SourceDBEditorClick();
    }
}

// At 1,024 pixels in the bold font "V.O. - Action & Drama" was cut to "V.O. - Action &" and the
// mark: it keeps both genres, giving up its lead; at 1,280 it stands whole.
TEST(SourceDBRender, AVoiceOverGenreOfTwoGenresKeepsBothInTheBoldFont) {
    ASSERT_TRUE(test::UseShippedData());
    SeedRandom(5);
    std::filesystem::create_directories(test::DataDir() / "SourceDB");
    constexpr int kActionAndDrama = 15;
    CreateSourceDatabase(kFolklore);
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        CurPlayer = 1;
        Players[1].StyleBold = Flag::True;
        OpenFolkloreRoles();
        for (int r = 2; r <= 10; ++r) {
            CurSource.RoleKind[r] = 1;
            CurSource.RoleDesc5[r] = kActionAndDrama;
        }
        test::DrawnBoxes drawn(Panel(0));
        ShowSourceDBRecord();
        std::string want = "V.O. - Action & Drama";
        if (width == 1024) want = "Action & Drama";
        EXPECT_EQ(drawn.NotDrawn({want}), std::vector<std::string>());
        for (const std::string& cut : drawn.CutTexts())
            EXPECT_EQ(cut.find("V.O."), std::string::npos) << cut;
        EXPECT_EQ(ItemText(ScreenItems[17 + 15 * 5 + 2].ValueText), want);
        test::SaveRender(
            form, ("source_db_roles_voice_over_bold_" + std::to_string(width) + ".png").c_str());
        CurItem = 31;  // back to the main menu
        SourceDBEditorClick();
    }
}

}  // namespace
}  // namespace velmora
