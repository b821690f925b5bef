// The reports screen: the studio film tally built from the vault, the opening of the screen
// with its start values and office picture, the year row's chooser and the studio chooser.
#include <gtest/gtest.h>

#include <string>

#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/window_labels.h"
#include "platform/message_box.h"
#include "records/financial_statement.h"
#include "records/reports_fixture.h"
#include "support/test_support.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

using Reports = test::ReportsFixture;

TEST_F(Reports, TheTallyFillsTheShownStudiosFilmsOnly) {
    ProjectRec costly = Film(2, 3, 5);
    costly.TalentCostTotal = Money(2000000);
    costly.ProductionBudget = Money(10000000);
    costly.BudgetItem7 = Money(1500000);  // the special effects
    costly.RevenueA[1] = Money(30000000);
    costly.RevenueB[1] = Money(12000000);
    costly.RevenueA[2] = Money(15000000);
    costly.RevenueTotal3 = Money(100000);
    costly.DomesticPA = Money(3000000);
    costly.ForeignPA = Money(1000000);
    costly.OtherCost = Money(400000);
    Store(Film(1, 3, 5));
    Store(costly);
    Store(Film(3, 7, 2));
    Store(Film(2, 3, 7));
    // Kept films with a month or genre the counts have no room for (a damaged saved game).
    Store(Film(2, 13, 4));
    Store(Film(2, 6, 90));

    SelStudio = 2;
    MonthSelected[4] = -1;
    LoadStudioReportFilms();

    EXPECT_EQ(ReportFilmCount, 6);
    EXPECT_EQ(StudioFilmCount, 4);
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(ReportFilms[n].Genre, 0);
        EXPECT_EQ(ReportFilms[n].TotalCost, Money());
        EXPECT_EQ(ReportFilms[n].ReleaseMonth, 0);
    }
    const ReportFilm& f = ReportFilms[2];
    EXPECT_EQ(f.ProductionCost, Money(10500000));
    EXPECT_EQ(f.SfxCost, Money(1500000));
    EXPECT_EQ(f.WorldwideGross, Money(42000000));
    EXPECT_EQ(f.StudioDomestic, Money(15000000));
    EXPECT_EQ(f.TotalCost, Money(100000 + 10500000 + 3000000 + 1000000 + 400000));
    EXPECT_EQ(ReportFilms[4].Genre, 7);
    EXPECT_EQ(ReportFilms[5].ReleaseMonth, 13);  // its entry is filled all the same

    EXPECT_EQ(MonthFilmCount[3], 2);
    EXPECT_EQ(GenreMonthFilms(3, 5), 1);
    EXPECT_EQ(GenreMonthFilms(3, 7), 1);
    EXPECT_EQ(MonthFilmCount[6], 0);
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        EXPECT_EQ(MonthHasFilms[m], m == 3 ? -1 : 0);
        EXPECT_EQ(MonthSelected[m], 0);
        int sum = 0;
        for (int g = 1; g <= 82; ++g) sum += GenreMonthFilms(m, g);
        EXPECT_EQ(sum, MonthFilmCount[m]);
    }
    EXPECT_EQ(VaultFileNo, 0);  // the vault is closed again
}

TEST_F(Reports, AnEmptyVaultGivesOneEmptyEntry) {
    SelStudio = 1;
    LoadStudioReportFilms();
    EXPECT_EQ(ReportFilmCount, 1);
    EXPECT_EQ(StudioFilmCount, 0);
    EXPECT_EQ(ReportFilms[1].TotalCost, Money());
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthHasFilms[m] + MonthFilmCount[m], 0);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(Reports, OpeningStartsAfreshForTheViewer) {
    LoadLabelArrays();
    Store(Film(3, 2, 4));
    CurPlayer = 3;
    CurGame.YearsPlayed = 4;
    Players[3].StudioName = "Lantern Works";
    // What a visit to another studio's box-office report left behind.
    SelStudio = 2;
    GenreFilterOn = -1;
    MonthFilterOn = -1;
    ShowSfx = 0;
    ShowForeign = 0;
    GenreSelected[0] = -1;
    GenreSelected[12] = -1;
    ActionCode = 2;

    OpenReports();

    EXPECT_EQ(SelStudio, 3);
    EXPECT_EQ(CurPage, 2);
    EXPECT_EQ(ActionCode, 5);  // the current year
    EXPECT_EQ(ReportYear, 5);
    EXPECT_EQ(StudioFilmCount, 1);
    EXPECT_EQ(GenreFilterOn + MonthFilterOn, 0);
    EXPECT_EQ(ShowSfx, -1);
    EXPECT_EQ(ShowForeign, -1);
    EXPECT_EQ(GenreSelected[0] + GenreSelected[12], 0);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(SubMenuText(1).Caption, "Lantern Works");
    EXPECT_TRUE(SrcTypeLabel.Visible);
    EXPECT_EQ(SrcTypeLabel.Left, 0);
    EXPECT_EQ(SrcTypeLabel.Top, 7);
    EXPECT_EQ(C1(1), "EXPENSES");
    EXPECT_EQ(C1(2), "1994");
    // No offcD03.bmp: the page lies on an empty panel and nothing is said.
    EXPECT_TRUE(mb0->GetPicture().Empty());
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(Reports, AnUnreadableOfficePictureIsReported) {
    LoadLabelArrays();
    CurPlayer = 3;
    test::WriteDataFile("PicDim/offcD03.bmp", "not a picture");
    test::ExpectMessage();
    OpenReports();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const std::string& text = test::ShownMessages()[0].text;
    EXPECT_NE(text.find("offcD03.bmp"), std::string::npos) << text;
    EXPECT_NE(text.find("re-started"), std::string::npos) << text;
    EXPECT_TRUE(mb0->GetPicture().Empty());
    EXPECT_EQ(C1(1), "EXPENSES");
}

TEST_F(Reports, TheYearRowOpensTheStatementsYearChooser) {
    int built = 0;
    Hooks.BuildPopUpPanel = [&] { ++built; };
    CurItem = 5;
    ActionCode = 3;
    ReportsMenuClick();
    EXPECT_EQ(built, 0);
    EXPECT_EQ(ActionCode, 3);

    CurItem = 2;
    ReportsMenuClick();
    EXPECT_EQ(ActionCode, 1);
    EXPECT_EQ(PopUpKind, 75);
    EXPECT_EQ(built, 1);
}

TEST_F(Reports, AnotherStudioComesUpForTheCurrentYear) {
    LoadLabelArrays();
    CurGame.YearsPlayed = 3;
    OpenReports();
    // A past year chosen in the year chooser, then studio 2 in the studio chooser.
    PopUpKind = 75;
    PopUpValue = 2;
    ActionCode = 1;
    ApplyPopUpChoice();
    EXPECT_EQ(C1(2), "1991");
    PopUpKind = 68;
    PopUpValue = 2;
    ApplyPopUpChoice();
    EXPECT_EQ(SelStudio, 2);
    EXPECT_EQ(CurPage, 2);
    EXPECT_EQ(C1(2), "1993");
    EXPECT_EQ(SubMenuText(1).Caption, "Harbour Films");
    EXPECT_EQ(UserChoice, 0);
}

}  // namespace
}  // namespace velmora
