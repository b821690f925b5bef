// The production-deal screen's sorted talent list.
#include "deals/deal_list.h"

#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "casting/candidate_list.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_terms.h"
#include "deals/deal_terms.h"
#include "gfx/main_window_boxes.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Builds the deal screen's talent list in two passes. The first loads each id of the chosen
// category into CurTalent, applies the limits and stores a sort key with the id; the second walks
// the sorted keys and copies the matching display rows into the visible list. The limits are read
// straight from the current player's record, so CurPlayer, ListMode and EventFlag must be set
// before a fill. Selecting a row at the end also raises the list's click.
constexpr int kInForce = 3;

const Array1<Int16, 20>& ActorMinimums() {
    return DealActorFilter();
}
const Array1<Int16, 10>& DirectorMinimums() {
    return DealDirectorFilter();
}
const Array1<Int16, 10>& ProducerMinimums() {
    return DealProducerFilter();
}

// The minimum is compared with the rating's bracket, not the raw rating, and a bracket equal to
// the minimum passes.
bool Below(int rating, int minimum) {
    return GetValueBracket(rating) < minimum;
}

// The new-talent switch sits in the performers' settings but applies to directors and producers as
// well, whose own arrays have just ten elements.
bool NewTalentOnlyFails() {
    return ActorMinimums()[16] == 1 && CurTalent.NewTalent == 0;
}

// Directors and producers: elements 2-10 against Action, Comedy, Drama, Visionary,
// Authority, On Time, On Budget, Story Sense, With SFX (the ratings keep Authority first).
void PassesCrewLimits(std::int16_t& ok, const Array1<Int16, 10>& minimums,
                      const Array1<Byte, 9>& ratings) {
    if (NewTalentOnlyFails()) {
        ok = 0;
        return;
    }
    // Most elements read the rating one below their own number; 5 and 6 are swapped, so element 5
    // tests rating 5 and element 6 tests rating 4.
    static constexpr int kRating[11] = {0, 0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
    for (int el = 2; el <= 10 && ok != 0; ++el)
        if (Below(ratings[kRating[el]], minimums[el])) ok = 0;
}

// The one-character marks of the row's last columns, read once a fill.
struct RowMarks {
    std::string fresh = DictFirstChar(2005);
    std::string ownDeal = DictFirstChar(2003);
    std::string otherDeal = DictFirstChar(2004);
};

// The sort key and the display row of CurTalent.
std::pair<std::string, std::string> DealRow(bool byName, const RowMarks& marks) {
    const TalentTerms terms = TermsAs(CurTalent, ListMode);
    const std::string salary = TalentRowSalary(terms.salary);
    const std::string points = TalentRowPoints(terms.points);
    const std::string name = TalentRowName();
    const std::string working = IsTalentScheduleEmpty() == 0 ? "Y" : " ";
    const std::string fresh = CurTalent.NewTalent == Flag::True ? marks.fresh : " ";
    std::string deal = " ";
    // A deal counts as in force when its subsidy in column 3 is above zero; the mark then tells
    // the current player's own deals from those of others.
    if (CurTalent.DealAnnualSubsidy[kInForce] > Money())
        deal = CurTalent.DealStudio == CurPlayer ? marks.ownDeal : marks.otherDeal;
    const std::string tail = "| |" + working + "| |" + fresh + "|" + deal + "|";
    if (byName)
        return {TrimBlanks(ItemText(CurTalent.LastName)) + DictMark386 + " " +
                    TrimBlanks(ItemText(CurTalent.FirstName)),
                name + " " + salary + points + " " + tail};
    // The salary leads the key, so equal salaries are ordered by points and then by name. The
    // order is one of text, which is why the columns need their fixed width.
    return {salary + " " + points + " " + name + tail, salary + points + " " + name + " " + tail};
}

// Raises the click by hand along with the selection. The row must exist, since its item data is
// read without a check.
void SelectRow(int row) {
    TalList.ListIndex = row;
    Hooks.ClickTalentList(row, TalList.ItemData[static_cast<std::size_t>(row)]);
}

}  // namespace

// These accessors return references into the current player's record, so what a caller writes
// through them is the stored setting itself, and a change of CurPlayer switches to another set.
Array1<Int16, 20>& DealActorFilter() {
    return Players[CurPlayer].TalentLists[3].ListC;
}
Array1<Int16, 10>& DealDirectorFilter() {
    return Players[CurPlayer].TalentLists[3].ListA;
}
Array1<Int16, 10>& DealProducerFilter() {
    return Players[CurPlayer].TalentLists[3].ListB;
}
Int16& DealListByName() {
    return Players[CurPlayer].ListPositions[5];
}

void PassesActorLimits(std::int16_t& ok) {
    const auto& f = ActorMinimums();
    const TalentRec& t = CurTalent;
    if (NewTalentOnlyFails() || (f[1] == 1 && IsTalentFreeForProject() == 0)) {
        ok = 0;
        return;
    }
    const std::pair<int, int> levels[] = {
        {t.ActionRating, f[2]},         {t.ComedyRating, f[3]},    {t.DramaRating, f[4]},
        {t.HumilityRating, f[5] > 1 ? int(f[5]) : 0},  // tested from level 2 up
        {t.ScreenPresenceRating, f[7]}, {t.SexAppealRating, f[6]}, {t.WorkEthicRating, f[8]},
        {t.ComposureRating, f[9]},      {t.TakesDirectionRating, f[10]}};
    for (const auto& [rating, minimum] : levels) {
        if (Below(rating, minimum)) {
            ok = 0;
            return;
        }
    }
    const int target = TalentSearchAge;
    if (target > 0) {
        const int age = GetTalentByte();
        // Both ends are included: with a target of 40, plus 5 and minus 10, ages 30 to 45 pass. A
        // target of 0 skips the test.
        if (age > target + f[11] || age < target - f[12]) {
            ok = 0;
            return;
        }
    }
    if ((f[13] == 1 && t.DoesNudity == 0) || (f[14] == 1 && t.TakesSmallRoles == 0)) ok = 0;
}

void PassesProducerLimits(std::int16_t& ok) {
    PassesCrewLimits(ok, ProducerMinimums(), CurTalent.ProducerAttrs);
}

void PassesDirectorLimits(std::int16_t& ok) {
    PassesCrewLimits(ok, DirectorMinimums(), CurTalent.DirectorAttrs);
}

void BuildDealTalentList() {
    if (ListMode == 0) ListMode = 1;
    // Emptied before the ListMode check below, so a mode outside 1-4 leaves an empty list and no
    // stale rows.
    TalList.Items.clear();
    TalList.ItemData.clear();
    TalList.ListIndex = -1;
    PopSort.Clear();
    SortCount = 0;
    ProjectPanelUp = 0;
    if (ListMode < 1 || ListMode > 4) return;

    const bool byName = DealListByName() != 0;
    const RowMarks marks;
    // The display row of each listed id, kept for the copy into the visible list.
    std::vector<std::string> rows(kTalentCount + 1);
    const int first = CurGame.TalentKindFirstId[ListMode];
    for (int id = first; id <= first + kTalentPerCategory - 1; ++id) {
        // Skips ids outside the talent file, which also keeps the index into rows within bounds.
        if (id < 1 || id > kTalentCount) continue;
        CurTalentId = id;
        ReadTalentRec();
        std::int16_t ok = -1;
        if (ListMode == CatProducer)
            PassesProducerLimits(ok);
        else if (ListMode == CatDirector)
            PassesDirectorLimits(ok);
        else
            PassesActorLimits(ok);
        // Comes on top of the search limits: in a deals-only fill a talent must pass both.
        if (EventFlag != 0 && CurTalent.DealAnnualSubsidy[kInForce] == Money()) ok = 0;
        if (CurTalent.Active == 0 || CurTalent.Dead != 0 || CurTalent.Retired != 0) ok = 0;
        if (ok == 0) continue;
        ++SortCount;
        auto [key, row] = DealRow(byName, marks);
        // The sorter holds just the key and the id; the display row waits in rows under that id.
        PopSort.AddItem(key, id);
        rows[static_cast<std::size_t>(id)] = std::move(row);
    }

    // The name view walks the sorted keys up, the salary view down (highest salary first).
    const int count = PopSort.ListCount();
    for (int i = 0; i < count; ++i) {
        // With five rows the salary view reads positions 4, 3, 2, 1, 0.
        const int at = byName ? i : count - 1 - i;
        const int id = PopSort.ItemData(at);
        TalList.Items.push_back(TrimBlanks(rows[static_cast<std::size_t>(id)]));
        TalList.ItemData.push_back(id);
    }

    const int last = static_cast<int>(TalList.Items.size()) - 1;
    // A remembered row beyond the end of a now shorter list is skipped. A negative one clears
    // CurTalentId, which the scan left at the last id it read.
    if (last >= 0 && SortLimit <= last) {
        if (SortLimit >= 0)
            SelectRow(SortLimit);
        else
            CurTalentId = 0;
    }
    if (last >= 0) {
        // Row 0 is selected in every non-empty list, so it is the final selection even after the
        // remembered row was clicked.
        SelectRow(0);
        ProjectPanelUp = -1;
    } else {
        ProjectPanelUp = 0;
    }
}

}  // namespace velmora
