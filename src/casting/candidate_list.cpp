// The casting screen's sorted candidate list.
#include "casting/candidate_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "casting/auditions.h"
#include "casting/talent_entry.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "gfx/text_cut.h"
#include "projects/project_schedule.h"
#include "schedules/work_schedule.h"
#include "ui/screen_items.h"

namespace velmora {

// Turns the talent of one kind into the casting screen's sorted rows. FillSortedTalentList walks
// the kind's ids and loads each one into CurTalentId and CurTalent; the filters, schedule tests
// and row builders read those globals instead of taking arguments, so the record must be loaded
// before they run. A talent whose keep flag is still -1 after the kind's filter and the project
// checks becomes a Candidate, and once sorted its row and id go to TalList side by side. The
// filter settings live in the player's record, and the yes/no answers returned as numbers use -1
// for yes and 0 for no.
std::int16_t SortCount = 0;

namespace {

constexpr int kFilmVault = 17;
constexpr int kDeptHeads = 8;

// The list settings of the current player: the cast filter (elements 1-20) and the
// director's and producer's (elements 1-10).
auto& CastFilter() {
    // Returned by reference: FillSortedTalentList switches element 17 on through it, which changes
    // the player's stored settings and not a copy.
    return Players[CurPlayer].TalentLists[1].ListC;
}
auto& DirectorFilter() {
    return Players[CurPlayer].TalentLists[1].ListA;
}
auto& ProducerFilter() {
    return Players[CurPlayer].TalentLists[1].ListB;
}

// The bank month entry of CurTalentId: the working copy while it holds the talent's bank.
int BookedMonths(int m, int index) {
    // Both callers rule out bank 0 first, take index from BankIndexOf and keep m within 1 to
    // kWorkMonths.
    const int bank = WorkBankOf(CurTalentId);
    const WorkBankArrays& arrays = WorkBankLoaded == bank ? WorkCopy : WorkBanks[bank];
    return arrays.WorkMonths(index, m);
}

int BankIndexOf(int id) {
    // ToBankIndex changes its argument in place, so it is given a copy and the talent id itself
    // stays intact.
    std::int16_t k = static_cast<std::int16_t>(id);
    ToBankIndex(k);
    return k;
}

bool InAnyAuditionEntry() {
    for (int e = 1; e <= kAuditionEntries; ++e)
        if (IsTalentInAuditionEntry(e) == -1) return true;
    return false;
}

// Whether the current talent has an audition result for the current role.
bool HasResultForRole() {
    // The search runs first, and the role's result is read only when it answers -1.
    return FindTalentAuditionResult() == -1 &&
           AuditionResults[CurPlayer].CurrentResults[CurRole] != 0;
}

// The entry-interest test of the list filters: the talent stands in one of the role's
// entries, or is dropped.
void EntryInterestTest(std::int16_t& keep) {
    // Assigns keep both ways, -1 as well as 0, so it would undo an earlier rejection. Callers
    // therefore run it before the tests that merely clear keep.
    for (int e = 1; e <= kAuditionEntries; ++e) {
        if (IsTalentInAuditionEntry(e) == -1) {
            keep = -1;
            return;
        }
        keep = 0;
    }
}

// The bracket test of one attribute against its filter minimum.
bool BelowMinimum(int attribute, int minimum) {
    // A bracket equal to the minimum passes.
    return GetValueBracket(attribute) < minimum;
}

void FilterCrewCandidate(std::int16_t& keep, const Array1<Int16, 10>& filter,
                         const Array1<Byte, 9>& attrs) {
    // The switches for new talent (16) and expressed interest (18) are kept in the cast list's
    // block for crew roles too; the availability switch and the minimums come from the crew kind's
    // own block. Element 17, auditioned only, is not consulted for crew.
    const auto& cast = CastFilter();
    if (cast[18] == 1) EntryInterestTest(keep);
    if (cast[16] == 1 && CurTalent.NewTalent == 0) {
        keep = 0;
        return;
    }
    if (keep != -1) return;
    if (filter[1] == 1 && IsTalentFreeForProject() == 0) {
        keep = 0;
        return;
    }
    // Elements 2-10: action, comedy, drama, visionary, authority, on time, on budget, story
    // sense, with SFX; the record keeps authority before visionary.
    static constexpr int kAttr[11] = {0, 0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
    // Filter element 5 is compared with attrs[5] and element 6 with attrs[4]; from element 7 on
    // the attribute index is one less than the element, so 10 reads attrs[9].
    for (int el = 2; el <= 10; ++el) {
        if (BelowMinimum(attrs[kAttr[el]], filter[el])) {
            keep = 0;
            return;
        }
    }
}

// The display row and the sort key of the current talent.
struct Candidate {
    std::string key;
    std::string row;
    // Becomes the row's ItemData, which ties a row to its talent after sorting has moved it.
    int id = 0;
};

// The one-character marks of the last columns, read from the dictionary once a fill.
struct ColumnMarks {
    std::string entry = DictFirstChar(2065);
    std::string fresh = DictFirstChar(2005);
    std::string ownDeal = DictFirstChar(2003);
    std::string otherDeal = DictFirstChar(2004);
};

Candidate BuildCandidate(bool byName, const ColumnMarks& marks) {
    // Name and salary order put the columns in a different sequence, but both end in the same tail
    // of marks: audition bracket, schedule, entry, new talent, deal. The columns before it have
    // fixed widths, so rows line up.
    const std::string name = TalentRowName();
    // The terms the talent asks for the role, as the talent sheet and the negotiation read them.
    const TalentTerms terms = TermsForRole(CurTalent, CurRole);
    const std::string salary = TalentRowSalary(terms.salary);
    const std::string points = TalentRowPoints(terms.points);
    std::string audition = "  ";
    if (HasResultForRole())
        audition =
            std::to_string(GetValueBracket(AuditionResults[CurPlayer].CurrentResults[CurRole])) +
            "*";
    // "Y" marks a talent who is booked during the months the role needs; a free one gets a blank.
    const std::string schedule = IsTalentFreeForProject() == 0 ? "Y" : " ";
    const std::string entry = InAnyAuditionEntry() ? marks.entry : " ";
    const std::string fresh = CurTalent.NewTalent == Flag::True ? marks.fresh : " ";
    std::string deal = " ";
    // An amount above zero in element 3 is what counts as having a deal; DealStudio then decides
    // between the own and the other studio's mark.
    if (CurTalent.DealAnnualSubsidy[3] > Money())
        deal = CurTalent.DealStudio == CurPlayer ? marks.ownDeal : marks.otherDeal;
    const std::string tail =
        "|" + audition + "|" + schedule + "|" + entry + "|" + fresh + "|" + deal + "|";

    Candidate c;
    c.id = CurTalentId;
    if (byName) {
        c.row = name + " " + salary + points + " " + tail;
        c.key = TrimBlanks(ItemText(CurTalent.LastName)) + DictMark386 + " " +
                TrimBlanks(ItemText(CurTalent.FirstName));
    } else {
        c.row = salary + points + " " + name + " " + tail;
        // Starts with the right-aligned salary, so amounts of different length compare place by
        // place. Points, name and marks follow and settle equal salaries.
        c.key = salary + " " + points + " " + name + tail;
    }
    c.row = TrimBlanks(c.row);
    return c;
}

// The kind of talent role r takes: a cast role's own kind, directors, producers.
int KindOfRole(int r) {
    if (r == kDirectorRole) return 4;
    if (r == kProducerRole) return 3;
    return CurProject.RoleTalentKind[r];
}

bool HiredThroughAnEntry() {
    // Looks through the entries of this role and project slot for one that names the talent and
    // has its mark set to 1. FillSortedTalentList drops such a talent from the list.
    const AuditionResultsRec& table = AuditionResults[CurPlayer];
    for (int e = 1; e <= kAuditionEntries; ++e) {
        const int cell = AuditionResultsRec::Cell(e, CurRole, CurSlot);
        if (table.TalentIds[cell] == CurTalentId && table.Marks[cell] == 1) return true;
    }
    return false;
}

}  // namespace

namespace {

// Texts cut to a width, or blank-padded on the right to it.
std::string Fit(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}
std::string RightFit(const std::string& s, std::size_t width) {
    // Text that is too long is cut on the left, so its last characters stay; shorter text gets
    // blanks in front, as "7" in width 2 becomes " 7".
    if (s.size() >= width) return s.substr(s.size() - width);
    return std::string(width - s.size(), ' ') + s;
}

}  // namespace

std::string TalentRowSalary(Money salary) {
    // Rounded before grouping, so an amount that rounds to 0 shows as blanks. 1,500,000 takes 9
    // characters and gets 2 blanks in front.
    const long long whole = static_cast<long long>(RoundForDisplay(salary.toDouble()));
    return DictMark461 + RightFit(whole == 0 ? std::string() : GroupThousands(whole), 11);
}

std::string TalentRowPoints(int points) {
    // 7 points give "  7%": the separating blank, the number in two places and the sign, four
    // characters in all.
    return Fit(" " + RightFit(std::to_string(points), 2) + "%", 4);
}

std::string TalentRowName() {
    // A name longer than its column ends with the cut mark rather than losing letters unseen.
    return Fit(CutTextToLength(GetTalentFullName(), 22), 22);
}

std::string DictFirstChar(int textNo) {
    const std::string t = GetDictText(textNo);
    return t.empty() ? std::string(" ") : t.substr(0, 1);
}

void FilterActorCandidate(std::int16_t& keep) {
    auto& f = CastFilter();
    const ProjectRec& p = CurProject;
    // A role age of 0 turns the age range test below off. That happens for story types above 1 and
    // while the list is limited to auditioned talent.
    int roleAge = p.RoleAge[CurRole];
    if (p.StoryType > 1 || f[17] == 1) roleAge = 0;
    const int age = GetTalentByte();
    // Looks at the role's own flag and the talent's age, so it holds even when the age range test
    // is off.
    if (p.RoleDesc9[CurRole] != 0 && age < 18) {
        keep = 0;
        return;
    }
    // Has to come before the remaining tests because it can set keep back to -1; the age rejection
    // above has already returned.
    if (f[18] == 1) EntryInterestTest(keep);
    if (f[16] == 1 && CurTalent.NewTalent == 0) {
        keep = 0;
        return;
    }
    if (f[17] == 1 && !HasResultForRole()) {
        keep = 0;
        return;
    }
    if (keep != -1) return;
    if (f[1] == 1 && IsTalentFreeForProject() == 0) {
        keep = 0;
        return;
    }
    const TalentRec& t = CurTalent;
    // Pairs each rating with its filter element. Screen presence belongs to element 7 and sex
    // appeal to 6, matching the order of the rows AddCastFilterRows builds.
    const std::pair<int, int> minimums[] = {
        {t.ActionRating, f[2]},    {t.ComedyRating, f[3]},         {t.DramaRating, f[4]},
        {t.HumilityRating, f[5]},  {t.ScreenPresenceRating, f[7]}, {t.SexAppealRating, f[6]},
        {t.WorkEthicRating, f[8]}, {t.ComposureRating, f[9]},      {t.TakesDirectionRating, f[10]}};
    for (const auto& [attribute, minimum] : minimums) {
        if (BelowMinimum(attribute, minimum)) {
            keep = 0;
            return;
        }
    }
    // Both ends are inclusive: a role age of 30 with plus 5 and minus 3 accepts ages 27 to 35.
    if (roleAge > 0 && (age > roleAge + f[11] || age < roleAge - f[12])) {
        keep = 0;
        return;
    }
    // Reads the project's role age and not the local one, which may have been set to 0 above.
    if (p.RoleAge[CurRole] > 17 && f[13] == 1 && t.DoesNudity == 0) {
        keep = 0;
        return;
    }
    if (f[14] == 1 && t.TakesSmallRoles == 0) keep = 0;
}

void FilterDirectorCandidate(std::int16_t& keep) {
    FilterCrewCandidate(keep, DirectorFilter(), CurTalent.DirectorAttrs);
}

void FilterProducerCandidate(std::int16_t& keep) {
    FilterCrewCandidate(keep, ProducerFilter(), CurTalent.ProducerAttrs);
}

std::int16_t IsTalentFreeForProject() {
    // Talent without a work bank has no booked months to look up and counts as free.
    if (WorkBankOf(CurTalentId) == 0) return -1;
    const int index = BankIndexOf(CurTalentId);
    const ProjectRec& p = CurProject;
    const PhaseCalendar phases = PhaseCalendarOf(p);
    int month = 0;
    int year = 0;
    int length = 0;
    bool window = true;
    if (CurRole >= 1 && CurRole <= kCastRoles) {
        month = phases.first[2].month;
        year = phases.first[2].year;
        length = phases.Months(2);
    } else if (CurRole == kDirectorRole || CurRole == kProducerRole) {
        month = phases.first[1].month;
        year = phases.first[1].year;
        length = phases.Whole();
    } else {
        // A role outside cast, director and producer has no phase to cover; just the single month
        // at start is looked at.
        window = false;
    }
    const int start =
        GetMonthsOutIndex(static_cast<std::int16_t>(month), static_cast<std::int16_t>(year));
    const int last = window ? start + length - 1 : start;
    // The needed span is clipped to the months the bank covers. A start of -2 with a length of 6
    // ends at 3, so months 1 to 3 are checked.
    for (int m = std::max(1, start); m <= std::min(kWorkMonths, last); ++m)
        if (BookedMonths(m, index) > 0) return 0;
    return -1;
}

std::int16_t IsTalentScheduleEmpty() {
    if (WorkBankOf(CurTalentId) == 0) return -1;
    const int index = BankIndexOf(CurTalentId);
    for (int m = 1; m <= kWorkMonths; ++m)
        if (BookedMonths(m, index) > 0) return 0;
    return -1;
}

void FillSortedTalentList() {
    if (CurScreen == kFilmVault || CurScreen == kDeptHeads) return;
    if (CurRole == 0) CurRole = 1;
    TalList.Items.clear();
    TalList.ItemData.clear();
    TalList.ListIndex = -1;
    ProjectPanelUp = 0;
    const int kind = KindOfRole(CurRole);
    // Leaves the list empty, since it was cleared above. SortCount is reset after this point and
    // keeps its earlier value here.
    if (kind < 1 || kind > 4) return;
    const int first = CurGame.TalentKindFirstId[kind];
    // A kind owns a block of 600 consecutive ids.
    const int last = first + 599;
    SortCount = 0;

    ProjectRec& p = CurProject;
    // Switches the stored auditioned-only setting on, so it stays on after this fill. For a cast
    // role the actor filter then demands an audition result and ignores the age range.
    if (p.RoleAutoCast[CurRole] == Flag::True && p.AutoCastDone == Flag::True &&
        p.ShootingTwoSequels == 0)
        CastFilter()[17] = 1;

    // Names sort ascending. Otherwise the comparison's arguments are swapped, which runs the whole
    // salary key downwards, highest first; swapping them, and not reversing the finished list, is
    // what keeps equal keys in id order.
    const bool byName = Players[CurPlayer].ListPositions[3] == 1;
    const ColumnMarks marks;
    std::vector<Candidate> candidates;
    candidates.reserve(600);
    for (int id = first; id <= last; ++id) {
        CurTalentId = id;
        ReadTalentRec();
        std::int16_t keep = -1;
        if (CurRole <= kCastRoles)
            FilterActorCandidate(keep);
        else if (CurRole == kDirectorRole)
            FilterDirectorCandidate(keep);
        else
            FilterProducerCandidate(keep);
        // After automatic casting, a role without its mark lists just talent for whom an audition
        // result is found.
        if (p.AutoCastDone == Flag::True && p.RoleAutoCastMark[CurRole] == 0 &&
            FindTalentAuditionResult() == 0)
            keep = 0;
        if (HiredThroughAnEntry()) keep = 0;
        if (CurTalent.Active == 0 || CurTalent.Retired == Flag::True ||
            CurTalent.Dead == Flag::True)
            keep = 0;
        if (keep != -1) continue;
        ++SortCount;
        candidates.push_back(BuildCandidate(byName, marks));
    }

    // Ids were added in ascending order, so equal keys stay in ascending id either way.
    if (byName)
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return PopSortTextBefore(a.key, b.key); });
    else
        std::stable_sort(
            candidates.begin(), candidates.end(),
            [](const Candidate& a, const Candidate& b) { return PopSortTextBefore(b.key, a.key); });
    for (Candidate& c : candidates) {
        TalList.Items.push_back(std::move(c.row));
        TalList.ItemData.push_back(c.id);
    }

    const int rows = static_cast<int>(TalList.Items.size());
    // The selection is restored by row number, not by talent, so after a filter change the same
    // row can hold someone else. A remembered row past the end selects nothing.
    if (rows > 0 && SortLimit <= rows - 1) {
        if (SortLimit > -1) {
            TalList.ListIndex = SortLimit;
            Hooks.ClickTalentList(SortLimit, TalList.ItemData[static_cast<std::size_t>(SortLimit)]);
        } else {
            // No row was picked, so the id left over from the loop is cleared.
            CurTalentId = 0;
        }
    }
}

void ResetCandidateListState() {
    SortCount = 0;
}

}  // namespace velmora
