// Every tab of a project, from its writing to its release, drawn offscreen at 1024 x 768 and
// 1280 x 1024 with the shipped data folder and the game's default studio names: each text shows
// whole (or, where even the smallest font leaves no room, with the cut mark at its end) and
// stands clear of every other text and picture
// (build/renders/project_tab_<status>_<tab>_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/form1.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "projects/project_status.h"
#include "projects/sheet_game.h"
#include "projects/test_screen_page.h"
#include "release/release_display.h"
#include "setup/default_records.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/test_support.h"
#include "ui/screen_items.h"
#include "ui/tab_router.h"
#include "ui/tab_sets.h"
#include "ui/text_fit.h"

namespace velmora {
namespace {

constexpr const char* kLongDirector = "Maximilian Ashgrove";
constexpr const char* kLongLead = "Josephine Larkin";
constexpr int kPartnerStudio = 7;  // "Bluebird Motion Pictures", the longest default name

// The sheets' game in May 2004 with ten studios under their default names, and a talent file
// that holds the project's people.
void TabsGame() {
    ASSERT_NO_FATAL_FAILURE(test::SheetGame());
    CurGame.GameYear = 2004;
    CurGame.GameMonth[1] = 5;
    CurGame.NumStudios = 10;
    ResetGameVariables();
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    const struct {
        int id;
        const char* first;
        const char* last;
    } people[] = {{7, "Josephine", "Larkin"}, {8, "Max", "Dune"}, {40, "Maximilian", "Ashgrove"}};
    for (const auto& person : people) {
        TalentRec t;
        t.GameDbIndex = person.id;
        t.Category = person.id <= 600 ? 1 : 2;
        t.Active = true;
        t.FirstName = person.first;
        t.LastName = person.last;
        t.SalaryAsTalent = t.SalaryAsDirector = Money(2000000);
        CurTalentId = person.id;
        CurTalent = t;
        WriteTalentRec();
    }
    CurPlayer = 1;
}

// A project at `status`, with what a project of that stage has: a script, a greenlight, its
// cast, a cut with its test screening, a marketing plan with a partner and a release date.
void TabsProject(ProjectRec& p, int status) {
    p.Title = "Harbour Lights";
    p.WritingCredit = "Ines Marlow";
    p.Status = static_cast<std::int16_t>(status);
    p.ScriptDone = status >= ProjectStatus::NoGreenlight;
    p.Greenlight = status >= ProjectStatus::CastingIncomplete;
    p.PreProductionStarted = status >= ProjectStatus::InPreProduction;
    p.ReadyForRelease = status >= ProjectStatus::NoReleaseDate;
    p.StoryType = 1;
    p.Genre = 3;
    p.SubGenre = 2;
    p.Era = 4;
    p.TargetAudience = 4;
    p.TargetAudience2 = 14;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = static_cast<std::uint8_t>(k - 2);
    p.SourceCost = Money(1000000);
    p.WritingCost = Money(650000);
    p.ProductionBudget = Money(42000000);
    p.TalentCostTotal = Money(11500000);
    p.HireTableTotal = Money(400000);
    p.CostToDate = Money(4150000);
    p.Screens = 12;
    for (int r : {1, 2, 3, 4, 7}) p.RoleActive[r] = true;
    for (int r = 1; r <= 4; ++r) p.RoleKind[r] = static_cast<std::uint8_t>(r);
    p.RoleTalentId[1] = 7;
    p.RoleTalentName[1] = kLongLead;
    p.RoleTalentId[2] = 8;
    p.RoleTalentName[2] = "Max Dune";
    p.RoleTalentId[11] = 40;
    p.RoleTalentName[11] = kLongDirector;
    for (int phase = 1; phase <= 3; ++phase)
        p.PhaseMonths[phase] = static_cast<std::int16_t>(phase + 1);
    if (status >= ProjectStatus::InPostProduction) {
        p.EditByte3 = 1;
        p.EditRunningTime[1] = 118;
        p.EditFilmRating[1] = 3;
        const int scores[7] = {64, 71, 58, 66, 49, 60, 55};
        for (int n = 0; n <= 6; ++n) p.EditTable1(n, 1) = static_cast<std::uint8_t>(scores[n]);
    }
    if (status >= ProjectStatus::NoAdvertisingBudget) {
        const long long ads[5] = {24000000, 6000000, 5000000, 3000000, 2000000};
        for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(ads[k - 1]);
        p.DomesticPartner = kPartnerStudio;
        p.DomesticPartnerAmount = Money(18000000);
        p.RegionalPartners[8] = 1;
        p.MarketBudget[8] = Money(3720000);
        p.SoundtrackOn = true;
        p.SoundtrackFactorB = 1;
        p.SoundtrackFactorA = 3;
        const int styles[4] = {6, 3, 12, 1};
        for (int t = 1; t <= 4; ++t)
            p.SoundtrackItems[t] = static_cast<std::int16_t>(styles[t - 1]);
        p.MarketingFocus = 2;
        p.SecondaryFocus = 5;
    }
    if (status >= ProjectStatus::AwaitingRelease) {
        p.ReleaseWeek = 3;
        p.ReleaseMonth = 9;
        p.ReleaseYear = 2004;
    }
}

// The tabs of the project sheet: cost to date, overview, development, production, casting,
// marketing, release and the offer tab (the turnaround before the greenlight).
constexpr int kTabs[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int kStages[] = {ProjectStatus::Writing,           ProjectStatus::NoGreenlight,
                           ProjectStatus::CastingIncomplete, ProjectStatus::InProduction,
                           ProjectStatus::InPostProduction,  ProjectStatus::NoAdvertisingBudget,
                           ProjectStatus::AwaitingRelease};

// Whether `drawn` shows `text` whole, or its start with the cut mark.
bool ShownFromItsStart(const test::DrawnBoxes& drawn, const std::string& text) {
    for (const test::DrawnBox& b : drawn.Boxes()) {
        if (!b.text) continue;
        if (b.what == text) return true;
        const std::string mark(kCutMark);
        if (b.what.size() > mark.size() + 3 && b.what.ends_with(mark) &&
            text.starts_with(b.what.substr(0, b.what.size() - mark.size())))
            return true;
    }
    return false;
}

// Walked through its life, the project's tabs cut or overlapped: the marketing tab's
// "Needs A Greenlight" ran left over "France" and lost its start, and the partner's name
// ("Bluebird Motion Pictures") ran under its help mark and out of the panel; the overview cut the
// partner's name at its end; the casting tab ran "Maximilian Ashgrove" under his points; the
// release tab's "Director: Maximilian Ashgrove" ran under the help mark above it; the
// turnaround's price stood under its amount buttons.
TEST(ProjectTabsFitRender, EveryTabAtEveryStageShowsItsTextsWholeAndApart) {
    ASSERT_NO_FATAL_FAILURE(TabsGame());
    const std::string partner = Players[kPartnerStudio].StudioName.trimmed();
    ASSERT_EQ(partner, "Bluebird Motion Pictures");
    test::AtBothSizes([&](int width, Form1& form) {
        for (const bool bold : {false, true}) {
            SCOPED_TRACE(bold ? "bold" : "plain");
            Players[1].StyleBold = bold;
            for (const int status : kStages) {
                SCOPED_TRACE(status);
                for (const int tab : kTabs) {
                    SCOPED_TRACE(tab);
                    const bool greenlit = status >= ProjectStatus::CastingIncomplete;
                    if (tab == 8 && greenlit) continue;  // a greenlit project has no offer tab
                    test::NewSheetProject([&](ProjectRec& p) { TabsProject(p, status); });
                    CurPage = tab;
                    SetFinanceSubMenu();
                    FontSpec font = Panel(0)->Font();
                    font.bold = bold;
                    Panel(0)->SetFont(font);
                    test::DrawnBoxes drawn(Panel(0));
                    RouteSubMenuChoiceTable();
                    EXPECT_FALSE(drawn.Boxes().empty());
                    EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
                    EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
                    // Whole in the plain font; in the bold one, whole or cut at its end.
                    const bool partnered = status >= ProjectStatus::NoAdvertisingBudget;
                    std::vector<std::string> names;
                    if (tab == 2 && partnered) names = {partner};
                    if (tab == 3) names = {"Harbour Lights"};
                    if (tab == 5) names = {kLongDirector, kLongLead};
                    if (tab == 6 && !greenlit) names = {GetDictText(706), GetDictText(707)};
                    if (tab == 6 && partnered) names = {partner};
                    if (tab == 7) names = {GetDictText(1014) + " " + kLongDirector};
                    for (const std::string& name : names) {
                        // The marketing tab's partner name is cut at 1024 in any font: its
                        // caption's place lies between a help mark and the bid's state.
                        const bool mayBeCut = bold || (tab == 6 && name == partner);
                        EXPECT_TRUE(mayBeCut ? ShownFromItsStart(drawn, name)
                                             : drawn.NotDrawn({name}).empty())
                            << name;
                    }
                    if (tab == 2 || tab >= 5)
                        test::SaveRender(form, ("project_tab_" + std::to_string(status) + "_" +
                                                std::to_string(tab) + "_" + std::to_string(width) +
                                                (bold ? "_bold" : "") + ".png")
                                                   .c_str());
                }
            }
        }
    });
}

// A cut's film rating "All Audiences" was wider than its edit column at 1024 x 768 and ran left
// under the column before it.
TEST(ProjectTabsFitRender, TheTestScreenPageShowsEveryRatingWhole) {
    ASSERT_NO_FATAL_FAILURE(TabsGame());
    test::AtBothSizes([&](int width, Form1& form) {
        test::NewSheetProject([&](ProjectRec& p) {
            TabsProject(p, ProjectStatus::NoReleaseDate);
            p.EditVersion = 3;
            p.EditByte3 = 4;
            for (int c = 0; c <= 4; ++c) {
                p.EditRunningTime[c] = static_cast<std::int16_t>(110 + c);
                p.EditFilmRating[c] = static_cast<std::uint8_t>(c % 4 + 1);
                p.EditStoryEnding[c] = static_cast<std::uint8_t>(c % 3 + 1);
                for (int g = 0; g <= 6; ++g)
                    p.EditTable1(g, c) = static_cast<std::uint8_t>(40 + 5 * c + g);
            }
        });
        CurPage = 7;
        DrawReleaseDisplay();
        test::DrawnBoxes drawn(Panel(1));  // the page's own panel over the release tab
        CurItem = 13;                      // Test Screen
        ReleaseDisplayClick();
        ASSERT_EQ(CurScreen, 118);
        const std::string every = GetPlayerDictText(76);
        ASSERT_EQ(every, "All Audiences");
        EXPECT_EQ(drawn.NotDrawn({every, "Family", "Teen", "Mature"}), std::vector<std::string>());
        EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        test::SaveRender(form,
                         ("project_tab_test_screen_" + std::to_string(width) + ".png").c_str());
    });
}

}  // namespace
}  // namespace velmora
