// News writers for the events of a film.
#include "events/news_project_writers.h"

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "events/news_file.h"
#include "events/news_lines.h"
#include "events/news_types.h"
#include "gfx/text_cut.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// Starts an item about CurProject: its title, then its genre line.
void StartFilmItem(std::string title, std::string genreLine) {
    // Clearing comes first because the writers fill in only the fields they need; whatever a
    // branch leaves unset must not carry over from the previous item.
    ClearNewsRec();
    CurNews.Headline = title;
    CurNews.Line2 = genreLine;
}
void StartFilmItem() {
    StartFilmItem(CurProject.Title.str(), FilmGenreText());
}

void FinishItem(int type) {
    // The type must be set before the record is written, since SetNewsType also puts the
    // prominence and finance flag into CurNews. Every other field has to be filled in by then as
    // well.
    SetNewsType(type);
    WriteNewsRec();
}

// The sum of the five budget lines, and the first (pre-production) and last
// (post-production) of them.
Money TotalBudget() {
    return CurProject.BudgetSubtotal;
}
Money BudgetPartA() {
    return CurProject.BudgetItem4;
}
Money BudgetPartE() {
    return CurProject.BudgetItem7;
}
// The total budget with the talent payments booked so far.
Money TotalCost() {
    return CurProject.ProductionBudget;
}

// The points of a role as "##0%".
std::string PointsText(int role) {
    return std::to_string(static_cast<int>(CurProject.RolePoints[role])) + "%";
}

// The words of a hire in one role: cast roles 1-10 by the lead they play and, for roles 4-10,
// by a cameo (kind 7) or not; a role with a requirement code of 10 or more is a voice part.
int RoleTextNo(int role) {
    // Roles 11 and 12, the director and the producer, have one text each and return before the
    // voice and cameo tests.
    if (role == 11) return 1436;
    if (role == 12) return 1437;
    const bool voice = CurProject.RoleDesc5[role] >= 10;
    // Rows 1-3 are the role's own number, 4 is a cameo and 5 any other part. Role 2 on screen
    // gives 1430 + 2 = 1432; a voice cameo in role 7 gives 1425 + 4 = 1429.
    const int row = role <= 3 ? role : (CurProject.RoleKind[role] == 7 ? 4 : 5);
    return (voice ? 1425 : 1430) + row;
}

// The words before the salary: a draw 1-80 picks one of eight in tens, 0 and 81-99 the plain
// "for" of text 1310.
int DealTextNo(int draw) {
    // tens 1-10, 11-20, ..., 71-80
    constexpr int kByTen[] = {1438, 1310, 1439, 1440, 1441, 1442, 1443, 1444};
    if (draw < 1 || draw > 80) return 1310;
    // Taking 1 off first keeps each full ten in its own group: draw 10 gives index 0, draw 11
    // index 1 and draw 80 index 7, the last entry.
    return kByTen[(draw - 1) / 10];
}

// A deal that brings the studio a project: the source's kind, the amount and the story.
void WriteDealItem(int type, Money amount, const std::string& story) {
    StartFilmItem(CurProject.Title.str(), ProjectGenreLine());
    CurNews.Line3 = SourceKindLine(GetDictText(1454));
    CurNews.Line4 = WithAmount(GetDictText(1310), amount);
    CurNews.Story = story;
    FinishItem(type);
}

}  // namespace

void WriteNewsBuysTurnaroundProject(Money price) {
    StartFilmItem(CurProject.Title.str(), ProjectGenreLine());
    // A ModeCode that matches none of the three cases still writes the item, with only its title
    // and genre line.
    if (ModeCode < 20) {
        CurNews.Line3 = SourceKindLine(GetDictText(1454));
        CurNews.Line4 = WithAmount(GetDictText(1310), price);
    } else if (ModeCode == 20) {
        const int seller = CurSource.MarketState;
        // The market state serves as the seller's studio number only from 1 to 10; the test keeps
        // any other value from indexing Players.
        if (seller >= 1 && seller <= 10) {
            CurNews.Line3 =
                CutTextToLength(Players[seller].StudioName.trimmed() + " " + GetDictText(1455), 50);
            // The price paid comes first, then the seller's market amount between the two marks.
            CurNews.Line4 = WithAmount(GetDictText(1310), price) + " " + DictMark441 +
                            WithAmount(GetDictText(1456), CurSource.MarketAmount) + DictMark442;
        } else {
            CurNews.Line3 = "Buys Turnaround Project";
        }
    } else if (ModeCode == 40) {
        CurNews.Line3 = GetPlayerFullName();
        CurNews.Line4 = GetDictText(1457);
    }
    FinishItem(50);
}

void WriteNewsProductionDealWith(Money amount) {
    // The name comes from the talent record in memory, so CurTalent must hold the deal's talent
    // before the call.
    WriteDealItem(50, amount, "Production Deal With " + GetTalentFullName());
}

void WriteNewsTurnaroundBought() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(952);
    CurNews.Line4 = WithAmount(GetDictText(1476), CurProject.TurnaroundPrice);
    FinishItem(52);
}

void WriteNewsSequelsShooting() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1424);
    CurNews.Line4 = GetPlayerFullName() + " " + GetDictText(1425);
    if (CurProject.ShootingTwoSequels == Flag::True) CurNews.Story = "Shooting 2 Sequels";
    // Tested second, so a film with both flags set is reported as a trilogy.
    if (CurProject.ShootingTrilogy == Flag::True) CurNews.Story = "Shooting A Trilogy";
    FinishItem(53);
}

void WriteNewsCastInPlace() {
    StartFilmItem(CurProject.Title.trimmed(), FilmGenreText());
    CurNews.Line3 = "Cast In Place For";
    // The slot number is the role number: PrintFlixCast reads slots 1-12 back in that order and
    // adds its director and producer marks at 11 and 12. Unfilled roles keep their cleared slot.
    for (int r = 1; r <= kRoles; ++r)
        if (CurProject.RoleTalentId[r] > 0) CurNews.Slots[r] = CurProject.RoleTalentId[r];
    FinishItem(86);

    // Starting afresh clears the cast slots, so the budget item does not carry the talent ids of
    // the item just written.
    StartFilmItem();
    CurNews.Line3 = GetDictText(1466);
    CurNews.Line4 = WithAmount(GetDictText(1451), BudgetPartA());
    FinishItem(54);
}

void WriteNewsReleaseDateSet() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1468);
    CurNews.Line4 = CurProject.ReadyForRelease == Flag::True
                        ? GetDictText(1470)
                        : WithAmount(GetDictText(1469), TotalCost());
    CurNews.Story = "Release Date Set!";
    const int month = CurProject.ReleaseMonth;
    std::string monthName;
    MonthText(month, monthName);
    const std::string year = BlankLedNumber(CurProject.ReleaseYear);
    // A non-zero ReleaseByte puts the calendar text before the month and leaves out the week; zero
    // gives month, year and week number. Line6 matters here because ThirdLineText shows it in
    // place of Line3 for type 55.
    if (CurProject.ReleaseByte != 0) {
        std::string calendarName;
        CalendarMonthText(month, calendarName);
        CurNews.Line6 = calendarName + " " + monthName + year;
    } else {
        CurNews.Line6 =
            monthName + year + " " + GetDictText(561) + BlankLedNumber(CurProject.ReleaseWeek);
    }
    FinishItem(55);
}

void WriteNewsReleaseDateCleared() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1467);
    FinishItem(56);
}

void WriteNewsWriterReplaced(const std::string& writerName) {
    // The name is trimmed before words follow it: a name padded to its field would push the
    // words past the end of the line.
    const std::string name = TrimBlanks(writerName);
    const std::string previous = CurProject.PrevWriterName.trimmed();
    StartFilmItem();
    if (!(CurProject.PrevWriterName == CurProject.WriterName)) {
        if (name != previous) {
            CurNews.Line3 = name + " " + GetDictText(1447);
            // A project's first writer has no predecessor, and without this test the story would
            // name a blank one.
            if (!previous.empty())
                CurNews.Story = "Previous Writer " + previous + " brushed aside!";
        }
    } else {
        CurNews.Line3 = name + " " + GetDictText(1446);
    }
    CurNews.Line4 =
        CurProject.WritingToBeDone == 1
            ? GetDictText(1448)
            : GetDictText(1310) + BlankLedNumber(CurProject.WritingMonths) + GetDictText(1449);
    FinishItem(57);
}

void WriteNewsTalentDeal() {
    const int role = CurRole;
    bool marked[kRoles + 1] = {};
    int held = 0;
    for (int r = 1; r <= kRoles; ++r) {
        // Matching on the talent's id finds every role he holds in the film, not just CurRole; the
        // count then decides how the deal is worded.
        marked[r] = CurProject.RoleTalentId[r] == CurTalent.GameDbIndex;
        if (marked[r]) ++held;
    }
    StartFilmItem();
    CurNews.Line3 = GetTalentFullName();
    const std::string pointsWord = LowerCase(GetDictText(1445));
    const bool rivalDeal =
        CurGame.HumanFlags[CurPlayer] != Flag::True && CurProject.ProductionDeal == Flag::True;
    // A computer-run studio's production deal is worded for CurRole alone, however many roles the
    // talent holds.
    if (rivalDeal || held == 1) {
        CurNews.Line4 = GetDictText(RoleTextNo(role));
        // The shift to 0-99 matters to DealTextNo: draws 0, 11-20 and 81-99 all lead to text 1310,
        // 30 of the 100.
        const int draw = Roll1To100() - 1;  // 0-99
        CurNews.Story = WithAmount(GetDictText(DealTextNo(draw)), CurProject.RoleSalary[role]) +
                        " " + pointsWord + " " + PointsText(role);
    } else {
        bool acts = false;
        Money salaries;
        for (int r = 1; r <= kRoles; ++r) {
            if (!marked[r]) continue;
            if (r <= kCastRoles) acts = true;
            // The story gives one sum for all the roles he holds: salaries of 200 and 50 are
            // reported as 250.
            salaries += CurProject.RoleSalary[r];
        }
        std::string jobs = "To";
        if (acts) jobs += " Act";
        jobs += held == 2 ? std::string(" and") : DictMark386;
        if (marked[12]) jobs += " Produce" + DictMark386;
        if (marked[11]) jobs += " Direct";
        // The producing job adds its mark before it is known whether directing follows. A talent
        // who acts and produces would otherwise end with the mark; cutting it leaves "To Act and
        // Produce".
        if (!DictMark386.empty() && jobs.ends_with(DictMark386))
            jobs.erase(jobs.size() - DictMark386.size());
        CurNews.Line4 = jobs;
        CurNews.Story = FormatMoney(salaries) + " " + pointsWord + " " + PointsText(role);
    }
    CurNews.Line6 = CurProject.RoleTalentName[role].str();
    FinishItem(58);
}

void WriteNewsProductionStarted() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1450);
    // Taking the first and last budget lines off the total leaves the three middle ones. With a
    // total of 100, 10 before and 15 after shooting, the item reports 75; types 54 and 60 report
    // the other two.
    CurNews.Line4 = WithAmount(GetDictText(1451), TotalBudget() - (BudgetPartE() + BudgetPartA()));
    FinishItem(59);
}

void WriteNewsFilmingWrapped() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1464);
    // With no post-production money budgeted, text 1465 stands alone instead of announcing a zero
    // amount.
    CurNews.Line4 =
        BudgetPartE() > Money(0) ? WithAmount(GetDictText(1451), BudgetPartE()) : GetDictText(1465);
    FinishItem(60);
}

void WriteNewsPostProductionDone() {
    StartFilmItem();
    CurNews.Line3 = GetDictText(1463);
    const Money cost = TotalCost() + CurProject.TalentCostTotal + CurProject.SourceCost;
    CurNews.Line4 = FormatMoney(cost) + " " + GetDictText(1087);
    FinishItem(61);
}

void WriteNewsScriptFinished() {
    StartFilmItem();
    // The number opens the line, so it is written without a leading blank; nothing is put between
    // it and text 1449 either, so any blank there must come from the text.
    CurNews.Line3 =
        CurProject.WritingToBeDone == 1
            ? GetDictText(1477)
            : std::to_string(static_cast<int>(CurProject.WritingMonths)) + GetDictText(1449);
    CurNews.Line4 = GetDictText(1475);
    CurNews.Story = CurProject.WriterName.trimmed() + " hands in finished script.";
    FinishItem(62);
}

void WriteNewsMarketBid(int buyerKind, int buyer, Money amount) {
    // StartFilmItem is not used because the second line carries the bid here, not the genre.
    ClearNewsRec();
    CurNews.Headline = CurProject.Title.str();
    CurNews.Line2 = FormatMoney(amount) + " " + GetDictText(1458);
    // For these two kinds buyer indexes Players directly, so the caller must pass a valid studio
    // number. A kind other than 1, 2 or 3 leaves the third and fourth lines blank.
    if (buyerKind == 1 || buyerKind == 2) {
        CurNews.Line3 = Players[buyer].StudioName.str();
        CurNews.Line4 = GetDictText(buyerKind == 1 ? 1459 : 1460);
    } else if (buyerKind == 3) {
        std::string territory;
        TerritoryText(buyer, territory);
        CurNews.Line3 = territory + " " + GetDictText(1461);
        CurNews.Line4 = GetDictText(1462);
    }
    FinishItem(80);
}

void WriteNewsPitchDeal(Money amount) {
    // WorkText is shared text, so the caller must put the talent's name there just before the
    // call.
    WriteDealItem(88, amount, "Pitch Deal With " + WorkText);
}

void WriteNewsPackageDeal(Money amount) {
    // No talent is named, so unlike the pitch deal this needs only CurProject to be loaded.
    WriteDealItem(90, amount, "Package Deal Complete");
}

}  // namespace velmora
