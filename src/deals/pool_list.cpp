// The talent pool's list fill and its kind tests.
#include "deals/pool_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/popup_lists.h"
#include "ui/screen_items.h"

#include "casting/candidate_list.h"
#include "casting/talent_picture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_terms.h"
#include "gfx/main_window_boxes.h"
#include "schedules/work_schedule.h"

namespace velmora {

std::int16_t PoolDealsOnlyFilter = 0;

namespace {

constexpr int kPoolGroup = 2;
constexpr int kPoolSortPosition = 4;

bool BelowMinimum(int attribute, int minimum) {
    return GetValueBracket(attribute) < minimum;
}

// The producer or director test: new talent only, then the nine minimums (elements 2-10:
// action, comedy, drama, visionary, authority, on time, on budget, story sense, with SFX; the
// record keeps authority before visionary).
void FilterPoolCrew(std::int16_t& keep, const Array1<Int16, 10>& minimums,
                    const Array1<Byte, 9>& attrs) {
    if (PoolActorFilter()[16] == 1 && CurTalent.NewTalent == 0) {
        keep = 0;
        return;
    }
    static constexpr int kAttr[11] = {0, 0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
    for (int el = 2; el <= 10 && keep == -1; ++el)
        if (BelowMinimum(attrs[kAttr[el]], minimums[el])) keep = 0;
}

// One row of the list: the text shown, its sort key and its talent id.
struct PoolRow {
    std::string key;
    std::string row;
    int id = 0;
};

std::string Fit(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}
std::string RightFit(const std::string& s, std::size_t width) {
    if (s.size() >= width) return s.substr(s.size() - width);
    return std::string(width - s.size(), ' ') + s;
}
std::string FirstChar(int textNo) {
    const std::string t = GetDictText(textNo);
    return t.empty() ? std::string(" ") : t.substr(0, 1);
}

// The columns of the casting list's rows: name, salary, points, then the audition, schedule,
// entry, new and deal marks between bars; keyed by salary or by last and first name. The
// salary and points are those the talent asks in the career listed, as the pool's panel and
// the deal list show them.
PoolRow MakeRow(bool byName, const std::string& freshMark) {
    const std::string name = Fit(GetTalentFullName(), 22);
    const TalentTerms terms = TermsAs(CurTalent, ListMode);
    const long long whole = static_cast<long long>(RoundForDisplay(terms.salary.toDouble()));
    const std::string salary =
        DictMark461 + RightFit(whole == 0 ? std::string() : GroupThousands(whole), 11);
    const std::string points = Fit(" " + RightFit(std::to_string(terms.points), 2) + "%", 4);
    const std::string schedule = IsTalentScheduleEmpty() == 0 ? "Y" : " ";
    const std::string fresh = CurTalent.NewTalent == Flag::True ? freshMark : " ";
    std::string deal = " ";
    if (CurTalent.DealAnnualSubsidy[3] > Money())
        deal = FirstChar(CurTalent.DealStudio == CurPlayer ? 2003 : 2004);
    const std::string tail = "|  |" + schedule + "| |" + fresh + "|" + deal + "|";
    PoolRow r;
    r.id = CurTalentId;
    if (byName) {
        r.row = name + " " + salary + points + " " + tail;
        r.key = TrimBlanks(ItemText(CurTalent.LastName)) + DictMark386 + " " +
                TrimBlanks(ItemText(CurTalent.FirstName));
    } else {
        r.row = salary + points + " " + name + " " + tail;
        r.key = salary + " " + points + " " + name + tail;
    }
    r.row = TrimBlanks(r.row);
    return r;
}

}  // namespace

Array1<Int16, 20>& PoolActorFilter() {
    return Players[CurPlayer].TalentLists[kPoolGroup].ListC;
}
Array1<Int16, 10>& PoolDirectorFilter() {
    return Players[CurPlayer].TalentLists[kPoolGroup].ListA;
}
Array1<Int16, 10>& PoolProducerFilter() {
    return Players[CurPlayer].TalentLists[kPoolGroup].ListB;
}
Int16& PoolSortByName() {
    return Players[CurPlayer].ListPositions[kPoolSortPosition];
}

void FilterPoolActor(std::int16_t& keep) {
    const auto& f = PoolActorFilter();
    const TalentRec& t = CurTalent;
    if (f[16] == 1 && t.NewTalent == 0) {
        keep = 0;
        return;
    }
    const std::pair<int, int> minimums[] = {
        {t.ActionRating, f[2]},    {t.ComedyRating, f[3]},         {t.DramaRating, f[4]},
        {t.HumilityRating, f[5]},  {t.ScreenPresenceRating, f[7]}, {t.SexAppealRating, f[6]},
        {t.WorkEthicRating, f[8]}, {t.ComposureRating, f[9]},      {t.TakesDirectionRating, f[10]}};
    for (const auto& [attribute, minimum] : minimums)
        if (keep == -1 && BelowMinimum(attribute, minimum)) keep = 0;
    if (keep == -1 && TalentSearchAge > 0) {
        const int age = GetTalentByte();
        if (age > TalentSearchAge + f[11]) keep = 0;
        if (age < TalentSearchAge - f[12]) keep = 0;
    }
    if (keep == -1 && f[13] == 1 && t.DoesNudity == 0) keep = 0;
    if (keep == -1 && f[14] == 1 && t.TakesSmallRoles == 0) keep = 0;
}

void FilterPoolProducer(std::int16_t& keep) {
    FilterPoolCrew(keep, PoolProducerFilter(), CurTalent.ProducerAttrs);
}

void FilterPoolDirector(std::int16_t& keep) {
    FilterPoolCrew(keep, PoolDirectorFilter(), CurTalent.DirectorAttrs);
}

void FillTalentPoolList() {
    if (ListMode == 0) ListMode = 1;
    TalList.Items.clear();
    TalList.ItemData.clear();
    TalList.ListIndex = -1;
    ProjectPanelUp = 0;
    SortCount = 0;
    if (ListMode < 1 || ListMode > 4) return;
    const int first = CurGame.TalentKindFirstId[ListMode];
    const int last = ListMode * 600;

    const int sortMode = PoolSortByName();
    const std::string fresh = FirstChar(2005);
    std::vector<PoolRow> rows;
    rows.reserve(600);
    for (int id = first; id <= last; ++id) {
        CurTalentId = id;
        ReadTalentRec();
        std::int16_t keep = -1;
        if (ListMode <= 2)
            FilterPoolActor(keep);
        else if (ListMode == 3)
            FilterPoolProducer(keep);
        else
            FilterPoolDirector(keep);
        if (PoolDealsOnlyFilter == -1 && CurTalent.DealAnnualSubsidy[3] == Money()) keep = 0;
        if (CurTalent.Retired == Flag::True || CurTalent.Dead == Flag::True ||
            CurTalent.Active == 0)
            keep = 0;
        if (keep != -1) continue;
        ++SortCount;
        rows.push_back(MakeRow(sortMode != 0, fresh));
    }
    // The sorted list box is read from its first row (A to Z) in name order 1, else from its
    // last; ids went in ascending, so equal keys keep ascending ids.
    if (sortMode == 1)
        std::stable_sort(rows.begin(), rows.end(), [](const PoolRow& a, const PoolRow& b) {
            return PopSortTextBefore(a.key, b.key);
        });
    else
        std::stable_sort(rows.begin(), rows.end(), [](const PoolRow& a, const PoolRow& b) {
            return PopSortTextBefore(b.key, a.key);
        });
    for (PoolRow& r : rows) {
        TalList.Items.push_back(std::move(r.row));
        TalList.ItemData.push_back(r.id);
    }

    // The first row becomes the shown talent, as selecting it in the list would make him.
    if (TalList.Items.empty()) return;
    TalList.ListIndex = 0;
    SortLimit = 0;
    CurTalentId = static_cast<int>(TalList.ItemData[0]);
    ReadTalentRec();
    EnsureWorkBankLoaded();
    ProjectPanelUp = -1;
}

void ResetPoolListState() {
    PoolDealsOnlyFilter = 0;
}

}  // namespace velmora
