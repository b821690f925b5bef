// The reports screen drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: a bankrupt studio's financial statement and another studio's personal assets page
// (build/renders/reports_statement.png and reports_assets.png, to look at).
#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "records/film_vault_file.h"
#include "records/reports_screen.h"
#include "setup/dimmed_office.h"
#include "setup/master_files.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/mouse_clicks.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/panel_styles.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::SaveRender;

// Two studios with a few years of books: studio 1 bankrupt, studio 2 with a house, a yacht,
// two aircraft and art.
void Books() {
    CurGame.NumStudios = 2;
    for (int s = 1; s <= 2; ++s) {  // the style a new player starts with
        Players[s].StyleFontName = MainFontName;
        Players[s].StyleFontSize = 10.0f;
        Players[s].StyleBold = false;
    }
    CurGame.YearsPlayed = 2;
    CurGame.FirstYears[0] = 2024;
    for (int s = 1; s <= 2; ++s) {
        StudioRec& st = Studios[s];
        PlayerRec& p = Players[s];
        for (int y = 1; y <= 3; ++y) {
            const Money scale = Money(1000000LL * (s + y));
            st.ExpenseLedger[ExpenseAccount::Source].Years[y] = scale / 4.0;
            st.ExpenseLedger[ExpenseAccount::Production].Years[y] = scale * 3.0;
            st.ExpenseLedger[ExpenseAccount::Talent].Years[y] = scale * 2.0;
            st.ExpenseLedger[ExpenseAccount::Total].Years[y] = scale * 5.25;
            p.RevenueLedger[RevenueAccount::Rental].Years[y] = scale * 2.5;
            p.RevenueLedger[RevenueAccount::TotalDomestic].Years[y] = scale * 2.5;
            p.RevenueLedger[RevenueAccount::ForeignRental].Years[y] = scale;
            p.RevenueLedger[RevenueAccount::TotalForeign].Years[y] = scale;
            p.RevenueLedger[RevenueAccount::Total].Years[y] = scale * 3.5;
            st.NetResult.Years[y] = scale * -1.75;
            st.ProjectCounts[ProjectCount::Released].Years[y] = static_cast<std::int16_t>(y);
        }
        st.ExpenseLedger[ExpenseAccount::Total].Total = Money(31500000LL + 5250000LL * s);
        p.RevenueLedger[RevenueAccount::Total].Total = Money(21000000LL + 3500000LL * s);
        st.NetResult.Total = Money(-10500000LL - 1750000LL * s);
        st.ProjectCounts[ProjectCount::Released].Total = 6;
    }
    Players[1].InDebtFlag = Flag::True;
    Players[1].OutstandingLoan = Money(4000000);
    PlayerRec& p = Players[2];
    p.FirstName = "Mira";
    p.MiddleName = "";
    p.LastName = "Castell";
    p.Home.HomeLocation = 5;
    p.Home.HomeAcres = 40;
    p.Home.HomeSquareFeet = 22000;
    p.Home.HomeIndoorServants = 6;
    p.Home.HomeBedrooms = 9;
    p.Home.HomeClosets = 14;
    p.Home.HomeMarketValue = Money(8500000);
    p.YachtsOwned[2] = 1;
    p.YachtValue[2] = Money(4200000);
    p.AircraftOwned[1] = 2;
    p.AircraftValue[1] = Money(6000000);
    WealthTable.Owner[12] = 2;
    WealthTable.PurchasePaid[12] = Money(750000);
    WealthTable.Price[12] = Money(910000);
    p.StartingPersonalCash = Money(5000000);
    Studios[2].ExpenseLedger[ExpenseAccount::Salary].Total = Money(1500000);
    p.HousePurchase = Money(8000000);
    p.YachtPurchase = Money(4000000);
    p.AircraftPurchase = Money(5800000);
    p.ArtPurchase = Money(750000);
    p.PropertyTax = Money(80000);
}

TEST(ReportsRender, ABankruptStatementAndAnotherStudiosFortune) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    Players[1].OfficePicture = "office01.jpg";
    MakeDimmedOffice(1);
    Books();
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();  // the viewer's style, as the turn leaves the panel
    CurScreen = kReportsScreen;
    OpenReports();
    EXPECT_EQ(CurPage, 2);
    EXPECT_EQ(ItemText(ScreenItems[62].Caption1), "Studio Net Loss");
    SaveRender(form, "reports_statement.png");

    // The studio chooser: studio 2, then its personal fortune.
    PopUpKind = 68;
    PopUpValue = 2;
    ApplyPopUpChoice();
    EXPECT_EQ(SelStudio, 2);
    SelectSubMenuItem(5);
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Mira Castell");
    SaveRender(form, "reports_assets.png");
}

// The reports on studio 1's books, opened in the viewer's style as the turn leaves the panel.
void OpenTheBooks() {
    CurPlayer = 1;
    Books();
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    CurScreen = kReportsScreen;
    OpenReports();
}

// At 1024 x 768 the fortune's longest ship cut to "sioned Aircraft Carrier" and the top ten
// editor's "Return To Velmora Change" ran off the screen's right edge: every text of either
// screen fits its place at both sizes (build/renders/reports_assets_<width>.png and
// top_ten_edit_<width>.png).
TEST(ReportsRender, TheFortuneAndTheTopTenEditorFitAtBothSizes) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenTheBooks();
        for (int k = 1; k <= 5; ++k) {  // one of every ship and aircraft
            Players[2].YachtsOwned[k] = 1;
            Players[2].YachtValue[k] = Money(2500000LL * k);
            Players[2].AircraftOwned[k] = 1;
            Players[2].AircraftValue[k] = Money(1500000LL * k);
        }
        PopUpKind = 68;
        PopUpValue = 2;
        ApplyPopUpChoice();
        {
            test::DrawnBoxes drawn(Panel(0));
            SelectSubMenuItem(5);
            EXPECT_GT(drawn.TextBox("De-Commissioned Aircraft Carrier").Width(), 0);
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        }
        SaveRender(form, ("reports_assets_" + std::to_string(width) + ".png").c_str());

        CreateEmptyTopTenFile();
        TopTen[21].FilmTitle[1] = "Blockbuster";
        TopTen[21].StudioName[1] = "Velmora";
        TopTen[21].TalentNames(1, 11) = "Dana Director";
        WriteTopTenFile();
        CurScreen = 106;
        {
            test::DrawnBoxes drawn(Panel(0));
            Hooks.OpenTopTen();
            EXPECT_GT(drawn.TextBox("Return To Velmora Change").Width(), 0);
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        }
        SaveRender(form, ("top_ten_edit_" + std::to_string(width) + ".png").c_str());
    }
}

// An owner's two names of 25 letters and the blank between them, 51 letters, lost its last
// letter in the Personal Fortune's heading with no mark: the heading ends with the cut mark, at
// both sizes (build/renders/reports_assets_long_owner_<width>.png).
TEST(ReportsRender, AFortunesHeadingCutsALongOwnerNameWithTheMark) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenTheBooks();
        const std::string first = "Maximiliana-Theodora Rosa", last = "Castellanos-Montgomery Jr";
        ASSERT_EQ(first.size() + 1 + last.size(), 51u);
        Players[2].FirstName = first;
        Players[2].MiddleName = "";
        Players[2].LastName = last;
        PopUpKind = 68;
        PopUpValue = 2;
        ApplyPopUpChoice();
        test::DrawnBoxes drawn(Panel(0));
        SelectSubMenuItem(5);
        const std::string heading = ItemText(ScreenItems[33].Caption1);
        EXPECT_EQ(heading, "Maximiliana-Theodora Rosa Castellanos-Montgomery\x85");
        EXPECT_EQ(drawn.NotDrawn({heading}), std::vector<std::string>());
        SaveRender(form, ("reports_assets_long_owner_" + std::to_string(width) + ".png").c_str());
    }
}

// Sends a press and a release of the left button to whatever control of the window stands at
// `at`, as the player's click there.
void ClickWindowAt(Form1& form, QPoint at) {
    QWidget* target = form.childAt(at);
    ASSERT_NE(target, nullptr);
    test::ClickWidget(target, target->mapFrom(&form, QPointF(at)));
}

// The studio chooser's label (its button and the studio's name) ends where "Finances" begins:
// as wide as the source labels (302 pixels with the shipped names) it lay over the tab's first
// 12 pixels, and a click there opened the studio chooser instead of the statement.
TEST(ReportsRender, AClickOnEachTabsLeftEdgeOpensItsPage) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenTheBooks();
        ASSERT_GT(CurGame.SrcLabelWidth, SubMenuText(2).Left);
        CurGame.MenuBarReady = -1;  // during play, when the tabs take presses
        const QPoint strip(WindowBoxes().SubMenu.Left(), WindowBoxes().SubMenu.Top());
        for (const int tab : {2, 3, 4, 5, 6, 2}) {
            SCOPED_TRACE(tab);
            form.SyncLabels();
            ClickWindowAt(form, strip + QPoint(SubMenuText(tab).Left + 2, 14));
            EXPECT_EQ(CurPage, tab);
            EXPECT_FALSE(PopBackVisible());
        }
        // The chooser's button still opens the studio chooser.
        ClickWindowAt(form, strip + QPoint(kKindChooserX + 5, 14));
        EXPECT_TRUE(PopBackVisible());
        EXPECT_EQ(PopUpKind, 68);
        HidePopUpBox();
    }
}

// A released film of studio 1 with its revenue and costs.
void Release(int month, int genre, long long millions) {
    ProjectRec p;
    p.OwnerStudio = 1;
    p.ReleaseMonth = static_cast<std::uint8_t>(month);
    p.Genre = static_cast<std::uint8_t>(genre);
    p.sqAnchor = -1;
    const Money m = Money(millions * 1000000);
    p.RevenueA[1] = m * 2.0;
    p.RevenueB[1] = m * 3.0;
    p.RevenueA[2] = m;
    p.RevenueB[2] = m * 1.5;
    p.FranchiseValue1 = m / 4.0;
    p.FranchiseValue2 = m / 2.0;
    p.TalentCostTotal = m;
    p.ProductionBudget = m * 1.25;
    p.BudgetItem7 = m / 5.0;
    p.DomesticPA = m / 2.0;
    p.ForeignPA = m / 3.0;
    p.OtherCost = m / 10.0;
    CurProject = p;
    AddFilmToVault();
    ++Players[1].PremiereCount;
    ++Players[1].PremiereTableA[genre];
}

TEST(ReportsRender, BoxOfficeWithBothFiltersComparisonOfTenAndStandings) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    Players[1].OfficePicture = "office01.jpg";
    MakeDimmedOffice(1);
    Books();
    Release(3, 5, 4);
    Release(3, 12, 7);
    Release(6, 5, 2);
    Release(11, 30, 9);
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    CurScreen = kReportsScreen;
    OpenReports();

    // The box-office report: March and June chosen, then genre 5 within them.
    SelectSubMenuItem(4);
    CurItem = 127;
    Hooks.BoxOfficeReportClick();
    CurItem = 130;
    Hooks.BoxOfficeReportClick();
    for (int k = 3; k <= 86; ++k)
        if (ScreenItems[k].ActionNo == 5 && ScreenItems[k].Sprite1Type >= 0)
            CurItem = static_cast<std::int16_t>(k);
    Hooks.BoxOfficeReportClick();
    EXPECT_EQ(MonthFilterOn, -1);
    EXPECT_EQ(GenreFilterOn, -1);
    EXPECT_EQ(ItemText(ScreenItems[101].Caption2), "2 Movies");
    SaveRender(form, "reports_box_office.png");

    // The studio comparison of ten studios, the first studio bankrupt.
    CurGame.NumStudios = 10;
    for (int s = 3; s <= 10; ++s) {
        Players[s] = Players[2];
        Players[s].StudioName = "Studio Number " + std::to_string(s);
        Players[s].RevenueLedger[RevenueAccount::Total].Total = Money(1000000LL * (s * 7 % 11));
    }
    Studios[4].NetResult.Total = Money(-2500000);
    SelectSubMenuItem(6);
    EXPECT_EQ(ItemText(ScreenItems[85].Caption1), "10");
    SaveRender(form, "reports_comparison.png");

    // The standings panel over the viewer's office.
    for (int s = 1; s <= 10; ++s)
        Players[s].StandingsValue = static_cast<std::int16_t>(s * 110 - 100);
    Players[3].StandingsValue = 0;
    CurScreen = 13;
    Hooks.DrawStandingsPanel();
    EXPECT_EQ(CurPlayer, 1);
    SaveRender(form, "standings.png");
}

TEST(ReportsRender, HallOfFameAwardHistoryAndTopTen) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    Books();
    Players[1].FirstName = "Eleanor";
    Players[1].LastName = "Vance";
    Players[1].StudioCash = Money(48000000);
    CurGame.GameId = Money(99);
    CurGame.GameMonth[1] = 6;
    CurGame.GameYear = static_cast<std::int16_t>(CurGame.FirstYears[0] + CurGame.YearsPlayed);
    CurGame.HumanFlags[1] = Flag::True;
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();

    // The hall of fame with three places taken.
    CreateEmptyFameHallFile();
    const char* names[3] = {"Ruth Calder", "Omar Reyes", "Ines Holt"};
    for (int i = 1; i <= 3; ++i) {
        FameHall[i].PlayerName = names[i - 1];
        FameHall[i].StudioName = "Studio " + std::to_string(i);
        FameHall[i].GameId = Money(i);
        FameHall[i].FameTotal = Money(900000000LL / i);
    }
    {
        RecordFileScope file("\\MstFiles\\famehall.dat", kFameHallRecLen);
        for (int i = 1; i <= 10; ++i) PutRecord(file.number(), i, FameHall[i]);
    }
    CurScreen = 14;
    Hooks.OpenHallOfFame();
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Eleanor Vance");
    SaveRender(form, "hall_of_fame.png");

    // The award history of the second year, judged in March.
    ClearAwardRec();
    CurAward.NomTitle(1, 1) = "Harbour Lights";
    CurAward.NomStudioName(1, 1) = "Velmora";
    CurAward.Winner[1] = 1;
    for (int k = 2; k <= 8; ++k) {
        CurAward.NomCredit(k, 1) = "Winner Number " + std::to_string(k);
        CurAward.NomTitle(k, 1) = "Film " + std::to_string(k);
        CurAward.NomStudioName(k, 1) = "Silverlake Pictures";
        CurAward.Winner[k] = 1;
    }
    CurAward.AcceptanceSpeech =
        "I would like to thank everyone who believed in a film about a lighthouse.";
    WriteAwardDB(2);
    Studios[1].Nominations(2, 1) = 3;
    Studios[1].AwardsWon(2, 1) = 1;
    Studios[1].TotalNominations = 3;
    Studios[1].TotalAwards = 1;
    CurScreen = 16;
    Hooks.OpenAwardHistory();
    SaveRender(form, "award_history.png");

    // The top ten, edit screen, one list filled.
    CreateEmptyTopTenFile();
    for (int e = 1; e <= 10; ++e) {
        TopTen[21].FilmTitle[e] = "Blockbuster " + std::to_string(e);
        TopTen[21].ListGross[e] = Money(300000000LL - 20000000LL * e);
    }
    TopTen[21].StudioName[1] = "Velmora";
    TopTen[21].TalentNames(1, 11) = "Dana Director";
    TopTen[21].TalentNames(1, 1) = "Sam Star";
    WriteTopTenFile();
    CurScreen = 106;
    Hooks.OpenTopTen();
    SaveRender(form, "top_ten_edit.png");
}

}  // namespace
}  // namespace velmora
