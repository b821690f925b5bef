// The sequel page's items: role blocks with no talent, dead and retired talent, raised terms,
// a clause of 0 with a reached minimum and a minimum of 0; the totals; 30 projects; a sequel,
// an original with and without sequels; and the two buttons.
#include <gtest/gtest.h>

#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/money_text.h"
#include "projects/project_page_colours.h"
#include "projects/sequel_creation.h"
#include "projects/sequel_fixture.h"
#include "projects/sequel_page.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using namespace test;

// Fixture with short readers for the page's items. Dictionary texts read here as T and their
// number, so "T1974" stands for text 1974 and a wrong text shows up by its number.
class SequelPage : public SequelWorld {
  protected:
    static std::string C(int k) { return ItemText(ScreenItems[k].Caption1); }
    static std::string V(int k) { return ItemText(ScreenItems[k].ValueText); }
    // Both halves matter: an item that lost its caption but is still shown does not count as
    // blank.
    static bool Blank(int k) { return C(k).empty() && ScreenItems[k].IsShown == 0; }
    // Stores the film, chooses it and builds its page. SeqCount and SeqNewSlot are given leftover
    // values first, so the two checks prove that building the page resets them.
    void Build(const ProjectRec& f) {
        Choose(Store(f));
        SeqCount = 1;
        SeqNewSlot = 4;
        BuildSequelPageItems();
        EXPECT_EQ(SeqCount, 0);
        EXPECT_EQ(SeqNewSlot, 0);
    }
};

TEST_F(SequelPage, AFilmWithoutTalentShowsOnlyBlankRolesAndZeroTotals) {
    ProjectRec f = Film("Iron Meadow");
    Earn(f, 4000000);
    Build(f);
    EXPECT_EQ(C(1), "T1974");
    EXPECT_EQ(V(1), "$4,000,000");
    EXPECT_EQ(ScreenItems[1].Caption1Colour, ColorActive());
    // These items span the role blocks of both columns and the spacers between them; with nobody
    // hired, not even a role's label may appear.
    for (int k = 2; k <= 64; ++k) EXPECT_TRUE(Blank(k)) << k;
    EXPECT_EQ(C(71), "T1982");
    EXPECT_EQ(C(kSequelSalaryItem), "$0");
    EXPECT_EQ(ScreenItems[kSequelSalaryItem].HelpNo, 444);
    EXPECT_EQ(C(kSequelPointsItem), "T1445 0 T1900");
    // The lines of the notice about thirty projects stay blank as long as the button at item 85 is
    // offered.
    for (int k : {65, 66, 68}) EXPECT_TRUE(Blank(k));
    EXPECT_EQ(C(78), "T1985");
    EXPECT_EQ(C(79), "T1986");
    EXPECT_TRUE(Blank(kFranchiseReportItem));  // an original without sequels
    EXPECT_EQ(C(85), "T1827");
    EXPECT_EQ(ScreenItems[85].Sprite1Type, 23);
    for (int k = 86; k <= 90; ++k) EXPECT_TRUE(Blank(k));
    EXPECT_EQ(ScreenLayout.ColumnCount, 3);
    EXPECT_EQ(ScreenLayout.ColRows[2], kSequelPageRows);
}

// One role per case, in role 2 (block at item 8) or the director (role 11, block at item 54).
TEST_F(SequelPage, RoleBlocks) {
    struct Case {
        const char* name;
        int role;
        bool clause;
        // The page prints minimum, from the film's own record, while vaultMinimum goes into
        // OtherProject and decides the totals. In "raised points only" the page prints $9,000,000,
        // above the revenue, yet the vault minimum of 0 lets the salary count.
        long long minimum, vaultMinimum, salary;
        int points;
        bool dead, retired;
        long long askSalary;
        int askPoints;
        // expected
        std::string contract, least, terms;
        Colour leastColour, termsColour;
        bool centred, help;
        // The totals add the contract's salary and points, not the raised ones: "raised terms"
        // shows $2,000,000 but counts 1,500,000.
        long long totalSalary;
        int totalPoints;
    };
    // Lies between the minimums used below, so 2,000,000 and 3,000,000 are reached and 9,000,000
    // is not.
    const long long kRevenue = 5000000;
    // Salary and points are raised separately, each to the larger of contract and asking terms. A
    // contract of 1,500,000 and 5 points against an ask of 2,000,000 and 4 gives "$2,000,000 /
    // 5%"; an ask of 1,500,000 and 8 gives "$1,500,000 / 8%".
    const Case cases[] = {
        {"alive, reached", 2, true, 3000000, 3000000, 1500000, 5, false, false, 0, 0, "T1",
         "$3,000,000", "$1,500,000 / 5%", ColorActive(), ColorActive(), false, false, 1500000,
         5},
        {"dead", 2, true, 3000000, 3000000, 1500000, 5, true, false, 0, 0, "T860", "T1989",
         "T1977", ColorHeading(), ColorHeading(), true, false, 1500000, 5},
        {"dead and retired", 2, true, 3000000, 9000000, 1500000, 5, true, true, 0, 0, "T860",
         "T1989", "T1978", ColorHeading(), ColorHeading(), true, false, 0, 0},
        {"raised terms", 11, true, 0, 0, 1500000, 5, false, false, 2000000, 4, "T1",
         "$0", "$2,000,000 / 5%", ColorNormal(), ColorHighlight(), false, true, 1500000, 5},
        {"raised points only", 2, true, 9000000, 0, 1500000, 5, false, false, 1500000, 8, "T1",
         "$9,000,000", "$1,500,000 / 8%", ColorNormal(), ColorHighlight(), false, true,
         1500000, 5},
        {"no clause, minimum reached", 2, false, 2000000, 0, 1000000, 3, false, false, 0, 0,
         "T2", "$2,000,000", "$1,000,000 / 3%", ColorActive(), ColorActive(), false, false, 0,
         0},
        {"no clause, not reached", 2, false, 9000000, 0, 1000000, 3, false, false, 0, 0, "T2",
         "$9,000,000", "$1,000,000 / 3%", ColorDim(), ColorDim(), false, false, 0, 0},
        {"minimum of 0 counts but is never reached", 2, true, 0, 0, 700000, 2, false, false, 0,
         0, "T1", "$0", "$700,000 / 2%", ColorNormal(), ColorNormal(), false, false, 700000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TalentRec t;
        t.Dead = c.dead;
        t.Retired = c.retired;
        // The ask goes into the fields of the role's own trade and the other trade's stay 0, so a
        // page reading the wrong pair would show no raise.
        t.SalaryAsTalent = Money(c.role <= 10 ? c.askSalary : 0);
        t.PointsAsTalent = c.role <= 10 ? c.askPoints : 0;
        t.SalaryAsDirector = Money(c.role == 11 ? c.askSalary : 0);
        t.PointsAsDirector = c.role == 11 ? c.askPoints : 0;
        PutTalent(40, t);
        ProjectRec f = Film("Iron Meadow");
        Earn(f, kRevenue);
        Hire(f, c.role, 40, c.clause, c.minimum, c.salary, c.points);
        Choose(Store(f));
        // Changed after the film is chosen and before the page is built, to make the two minimums
        // differ. Build() leaves no room for this step, so the page is built directly.
        OtherProject.RoleSequelAmount1[c.role] = Money(c.vaultMinimum);
        BuildSequelPageItems();

        const int k = SequelRoleBlock(c.role);
        EXPECT_EQ(V(k), "Talent 40");
        EXPECT_EQ(ScreenItems[k].Caption1Colour, ColorHeading());
        EXPECT_EQ(ScreenItems[k].ValueColour, c.dead || c.retired ? ColorDim() : ColorNormal());
        // A cast role's label comes from its kind and option, which are not set here; a separate
        // test covers it.
        if (c.role == 11) {
            EXPECT_EQ(C(k), "T862");
        }
        EXPECT_EQ(C(k + 1), "T1975");
        // In the table "T1" and "T2" are markers for yes and no, turned into the game's words
        // here; "T860" is compared as it stands.
        EXPECT_EQ(V(k + 1), c.contract == "T1" ? YesNoText(-1) : c.contract == "T2"
                                                                   ? YesNoText(0)
                                                                   : c.contract);
        EXPECT_EQ(C(k + 2), "T1964");
        EXPECT_EQ(V(k + 2), c.least);
        EXPECT_EQ(ScreenItems[k + 2].ValueColour, c.leastColour);
        EXPECT_EQ(C(k + 3), "T1976");
        EXPECT_EQ(V(k + 3), c.terms);
        EXPECT_EQ(ScreenItems[k + 3].ValueColour, c.termsColour);
        // Dead or retired talent has words in place of the amounts, and those are centred in both
        // value lines.
        EXPECT_EQ(ScreenItems[k + 3].ValueAlign, c.centred ? 2 : 0);
        EXPECT_EQ(ScreenItems[k + 3].HasHelp, c.help ? -1 : 0);
        EXPECT_EQ(ScreenItems[k + 3].HelpNo, c.help ? 500 : 0);
        EXPECT_EQ(ScreenItems[k + 2].ValueAlign, c.centred ? 2 : 0);
        EXPECT_TRUE(Blank(k + 4));
        EXPECT_EQ(C(kSequelSalaryItem), FormatMoney(Money(c.totalSalary)));
        EXPECT_EQ(C(kSequelPointsItem), "T1445 " + std::to_string(c.totalPoints) + " T1900");
    }
}

TEST_F(SequelPage, ACastRoleIsLabelledByItsKindAndOption) {
    PutTalent(41, TalentRec());
    ProjectRec f = Film("Iron Meadow");
    f.RoleKind[7] = 2;
    f.RoleDesc12[7] = 3;
    Hire(f, 7, 41, true, 0, 100, 0);
    Hire(f, 12, 41, true, 0, 100, 0);
    Choose(Store(f));
    BuildSequelPageItems();
    std::string kind, option;
    RoleKindText(2, kind);
    CodeText265(3, option);
    EXPECT_EQ(C(SequelRoleBlock(7)), kind + " (" + option + ")");
    // Blocks are five items long: role 7 starts at 34, so role 12, five roles on, starts at 34 +
    // 25 = 59.
    EXPECT_EQ(SequelRoleBlock(7), 34);
    EXPECT_EQ(C(SequelRoleBlock(12)), "T861");
    EXPECT_EQ(SequelRoleBlock(12), 59);
    // The same talent holds both roles at 100 each, so the total goes by role and not by person.
    EXPECT_EQ(C(kSequelSalaryItem), "$200");
}

TEST_F(SequelPage, ThirtyProjectsReplaceTheButtonByTheNotice) {
    Players[kStudio].SlotsInUse = 30;
    Build(Film("Iron Meadow"));
    EXPECT_EQ(C(65), "T1979");
    EXPECT_EQ(C(66), "T1980");
    EXPECT_EQ(C(68), "T1981");
    EXPECT_EQ(ScreenItems[66].Heading, -1);
    EXPECT_TRUE(Blank(85));

    // The page is rebuilt over the notice, which must be cleared when the button comes back.
    Players[kStudio].SlotsInUse = 29;
    BuildSequelPageItems();
    EXPECT_TRUE(Blank(65));
    EXPECT_EQ(C(85), "T1827");
}

TEST_F(SequelPage, TheFranchiseItems) {
    ProjectRec original = Film("Iron Meadow");
    const int first = Store(original);
    ProjectRec sequel = Film("Iron Meadow 1 SQ");
    sequel.sqAnchor = 0;
    sequel.sqIsSequel = true;
    sequel.sqOrigVDX = first;
    sequel.sqOrigTitle = "Iron Meadow";
    Store(sequel);
    // Copied from the first sequel, so it names the same original; both sequels hang on one film.
    ProjectRec second = sequel;
    second.Title = "Iron Meadow 2 SQ";
    const int last = Store(second);

    Choose(last);
    BuildSequelPageItems();
    EXPECT_EQ(C(78), "T1983");
    EXPECT_EQ(C(79), "Iron Meadow");
    EXPECT_EQ(ScreenItems[79].Caption1Colour, ColorHeading());
    EXPECT_EQ(C(kFranchiseReportItem), "T1984");
    // Counts the sequels without the original: three films are stored and the answer is 2,
    // whichever of them is chosen.
    EXPECT_EQ(V(kFranchiseReportItem), "2");
    EXPECT_EQ(ScreenItems[kFranchiseReportItem].Sprite1Type, 18);
    EXPECT_EQ(ScreenItems[kFranchiseReportItem].HelpNo, 355);

    Choose(first);
    BuildSequelPageItems();
    EXPECT_EQ(C(78), "T1985");
    EXPECT_EQ(C(kFranchiseReportItem), "T1987");
    EXPECT_EQ(V(kFranchiseReportItem), "2");
    // The original's page is built over the sequel's, so the help set there must be gone.
    EXPECT_EQ(ScreenItems[kFranchiseReportItem].HasHelp, 0);
}

TEST_F(SequelPage, TheReportRedrawsThePageAndASequelTakesItDown) {
    Choose(Store(Film("Iron Meadow")));
    int reports = 0;
    Hooks.ShowFranchiseEarnings = [&reports] { ++reports; };
    CurItem = kFranchiseReportItem;
    // A leftover value that only a rebuild of the page sets back to 0, which shows that the page
    // was redrawn after the report.
    SeqCount = 1;
    SequelPageClick();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(SeqCount, 0);
    EXPECT_EQ(C(1), "T1974");

    CurItem = 84;  // a blank item
    SequelPageClick();
    EXPECT_EQ(C(1), "T1974");

    // The name the player gives when asked; the new sequel takes it as its title.
    typed = "Iron Meadow Returns";
    CurItem = kOneSequelItem;
    SequelPageClick();
    EXPECT_EQ(Slot(1).Title.trimmed(), "Iron Meadow Returns");
    // The page's items are taken down after a sequel is made, though screen and page number stay
    // as they were.
    EXPECT_EQ(C(1), "");
    EXPECT_EQ(CurScreen, 17);
    EXPECT_EQ(CurPage, 10);
}

}  // namespace
}  // namespace velmora
