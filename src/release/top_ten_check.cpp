// The top-ten check.
#include "release/top_ten_check.h"

#include <string>

#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/clock.h"

namespace velmora {

// Enters the premiering film into the top-ten lists. TopTenCheck takes the film's value for each
// list from TopTenListValue, walks the entries from the top, and at the first one it beats moves
// the rest down and writes the film in. The places reached go into TopTenPositions, 0 meaning no
// new entry, and TopTenEntered turns -1 once any list has taken the film. CurProject, CurPlayer
// and CurGame must already describe the premiere.
Array1<std::uint8_t, kTopTenLists> TopTenPositions;
int TopTenEntered = 0;

namespace {

constexpr int kDomesticList = 21;
constexpr int kForeignList = 22;
constexpr int kWorldwideList = 23;

// Entry `to` of a list becomes a copy of entry `from`, every field.
void CopyEntry(TopTenRec& list, int from, int to) {
    list.PremiereStamp[to] = list.PremiereStamp[from];
    for (int j = 1; j <= 10; ++j) {
        list.AwardText(to, j) = list.AwardText(from, j);
        list.AwardFlag(to, j) = list.AwardFlag(from, j);
    }
    list.ListGross[to] = list.ListGross[from];
    list.WorldwideGross[to] = list.WorldwideGross[from];
    list.ReleaseDate[to] = list.ReleaseDate[from];
    list.StudioName[to] = list.StudioName[from];
    for (int j = 1; j <= kRoles; ++j) list.TalentNames(to, j) = list.TalentNames(from, j);
    list.FilmTitle[to] = list.FilmTitle[from];
    list.ProjectId[to] = list.ProjectId[from];
    list.ReleaseNo[to] = list.ReleaseNo[from];
    list.WriterName[to] = list.WriterName[from];
}

// Entry e of a list made out of the premiering film.
void WriteEntry(TopTenRec& list, int e, Money value, const std::string& dateText) {
    const ProjectRec& p = CurProject;
    list.PremiereStamp[e] = dateText;
    // The slot still holds the awards of the film that stood here, so they are cleared for the new
    // one.
    for (int j = 1; j <= 10; ++j) {
        list.AwardText(e, j) = "";
        list.AwardFlag(e, j) = 0;
    }
    list.ListGross[e] = value;
    // Stored in every list, whatever figure the list itself ranks by.
    list.WorldwideGross[e] = TopTenListValue(p, kWorldwideList);
    std::string month;
    MonthText(p.ReleaseMonth, month);
    list.ReleaseDate[e] = month + " " + std::to_string(p.ReleaseYear.get());
    list.StudioName[e] = Players[CurPlayer].StudioName;
    for (int j = 1; j <= kRoles; ++j) list.TalentNames(e, j) = p.RoleTalentName[j].str();
    list.FilmTitle[e] = p.Title;
    list.ProjectId[e] = p.ProjectId;
    list.ReleaseNo[e] = CurGame.TotalReleases;
    list.WriterName[e] = p.WritingCredit;
}

}  // namespace

Money TopTenListValue(const ProjectRec& film, int list) {
    const Money domestic = film.RevenueA[1];
    const Money foreign = film.RevenueB[1];
    switch (list) {
        case kDomesticList:
            return domestic;
        case kForeignList:
            return foreign;
        case kWorldwideList:
            return domestic + foreign;
        default:
            // Any other list number is used directly as the index into MarketRevenue.
            return film.MarketRevenue[list];
    }
}

void TopTenCheck() {
    const ProjectRec& p = CurProject;
    const std::string today = LongDateText(Now());
    for (int n = 1; n <= kTopTenLists; ++n) {
        TopTenPositions[n] = 0;
        TopTenRec& list = TopTen[n];
        const Money value = TopTenListValue(p, n);
        for (int e = 1; e <= kTopTenEntries; ++e) {
            // The film already holds this place: the list is left alone.
            if (list.ProjectId[e] == p.ProjectId) break;
            // A tie does not count as beaten: a value of 80 against 90, 80, 80, 70 takes place 4,
            // below the older films.
            if (!(value > list.ListGross[e])) continue;
            // Runs from the bottom up so that each entry is copied before it is overwritten; the
            // last one drops off the list. At the last place nothing is moved.
            for (int k = kTopTenEntries; k > e; --k) CopyEntry(list, k - 1, k);
            WriteEntry(list, e, value, today);
            TopTenPositions[n] = static_cast<std::uint8_t>(e);
            TopTenEntered = -1;
            break;
        }
    }
}

// TopTenCheck renews the positions on every call but never sets TopTenEntered back to 0, so that
// flag stays -1 until this is called.
void ResetTopTenCheckState() {
    TopTenPositions = {};
    TopTenEntered = 0;
}

}  // namespace velmora
