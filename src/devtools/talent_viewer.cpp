// The talent inspector's list, star panel, listing and duplicate role check.
#include "devtools/talent_viewer.h"

#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "devtools/project_viewer.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

// Reads talent id into buffer from the open game talent file; false when the file is closed
// or the id is outside 1-2400.
bool ReadInspectorTalent(int id, TalentRec& buffer) {
    // Both tests come before the read, so on false the buffer still holds whatever it held before,
    // and the caller must not take it for talent id.
    if (id < 1 || id > kTalentCount) return false;
    if (!CurGame.TalentFileOpen.isSet() || !IsFileOpen(CurGame.TalentFileNo)) return false;
    GetRecord(CurGame.TalentFileNo, id, buffer);
    return true;
}

// The nine attributes the star rows limit, in row order.
int StarRowValue(const TalentRec& t, int row) {
    switch (row) {
        case 1:
            return t.ActionRating;
        case 2:
            return t.ComedyRating;
        case 3:
            return t.DramaRating;
        case 4:
            return t.HumilityRating;
        case 5:
            return t.SexAppealRating;
        case 6:
            return t.ScreenPresenceRating;
        case 7:
            return t.WorkEthicRating;
        case 8:
            return t.ComposureRating;
        // Row 9 lands here, and so would any number outside 1-9; Passes calls with rows 1 to
        // kStarRows only.
        default:
            return t.TakesDirectionRating;
    }
}

}  // namespace

std::string DebugStars(int value) {
    if (value < 1 || value > kStarsInRow) return {};
    std::string stars = "*";
    // Each further star adds two blanks and a star, so 3 gives "*  *  *". A shorter string is the
    // beginning of a longer one, which lets the window print both from the same left edge.
    for (int k = 2; k <= value; ++k) stars += "  *";
    return stars;
}

std::string StarRowLabel(int row) {
    // The order must match the cases of StarRowValue: a click beside a label sets the minimum for
    // the attribute with the same row number.
    static const char* const kLabels[kStarRows] = {"Action",     "Comedy",     "Drama",
                                                   "Humility",   "Sex Appeal", "Screen Presence",
                                                   "Work Ethic", "Composure",  "Takes Direction"};
    return row >= 1 && row <= kStarRows ? kLabels[row - 1] : "";
}

int StarRowTop(int row) {
    // Row 1 starts at 5, row 2 at 23 and row 9 at 149.
    return 5 + 18 * (row - 1);
}

StarBox StarCell(int row, int star) {
    StarBox b;
    // Cells are 17 pixels apart, and both edges count as inside. In row 1, star 1 covers x 150-165
    // and y 7-22, star 2 begins at x 167 and row 2 at y 25, so x 166 and y 23-24 belong to no
    // cell.
    b.left = 150 + 17 * (star - 1);
    b.top = StarRowTop(row) + 2;
    b.right = b.left + 15;
    b.bottom = b.top + 15;
    return b;
}

std::string TalentListRow(const TalentRec& t, int age, int sortBy) {
    const std::string ageText = ZeroFilled(age, 2) + " ";
    const std::string first = t.FirstName.str();
    const std::string middle = t.MiddleName.str();
    const std::string last = t.LastName.str();
    switch (sortBy) {
        case 1:
            // The names are joined without a separator, so the columns line up only as far as
            // str() gives every name its full width.
            return first + middle + last + "|" + ageText;
        case 2:
            return middle + first + last + "|" + ageText;
        case 3:
            return last + first + middle + "|" + ageText;
        // The age leads in this layout because the list keeps its rows in text order; two digits
        // put 09 before 10.
        default:
            return ageText + std::string("|") + first + middle + last;
    }
}

std::string TalentListHeader(int sortBy) {
    switch (sortBy) {
        case 1:
            return "First Name   Middle Name  Last Name      Age";
        case 2:
            return "Middle Name  First Name   Last Name      Age";
        case 3:
            return "Last Name      First Name   Middle Name  Age";
        default:
            return "Age First Name   Middle Name  Last Name";
    }
}

std::string TalentInspectorHelp() {
    const char* const kParagraphs[] = {
        "Select a Database (Actors, Actresses, Producers, Directors).",
        "Select a Sort By designation.",
        "Select a name from the left hand column.",
        "The full Talent Record displays in the right-hand listbox. ",
        "Select a field in the right-hand box if you want the information to open to that field "
        "with every record selection you make. EXAMPLE: Select -Talent Attributes- in the "
        "right-hand column and then select another talent name. Select the TOP-MOST line in "
        "the right-hand list to cancel this out.",
        "Select -Active Only- to see only the Talent available to the game right now."};
    std::string text;
    for (const char* p : kParagraphs) {
        if (!text.empty()) text += "\r\n\r\n";
        text += p;
    }
    return text;
}

TalentInspector::TalentInspector() {
    // The member initialisers have already set kind, sort and filters, so the list is filled for
    // those defaults as soon as the object exists.
    LoadList();
}

bool TalentInspector::Passes(const TalentRec& t) const {
    if (DebugActiveOnly &&
        (t.Active != Flag::True || t.Dead == Flag::True || t.Retired == Flag::True))
        return false;
    // With the limits off, the star minimums and ages are ignored but not reset, so switching the
    // limits on again brings the same ones back.
    if (!Limited) return true;
    for (int r = 1; r <= kStarRows; ++r)
        if (GetValueBracket(StarRowValue(t, r)) < StarMin[r - 1]) return false;
    const int age = t.Age;
    // Both ends are included: start 30, plus 5 and minus 2 keep ages 28 to 35. With plus and minus
    // at 0, only the start age itself passes.
    return age <= DebugStartAge + DebugAgePlus && age >= DebugStartAge - DebugAgeMinus;
}

void TalentInspector::LoadList() {
    List1.Clear();
    Count = 0;
    // Each kind owns one block of kTalentPerCategory ids in a row: kind 1 starts at id 1, kind 2
    // right after the first block.
    const int first = (DebugKind - 1) * kTalentPerCategory + 1;
    TalentRec working;
    for (int id = first; id < first + kTalentPerCategory; ++id) {
        // A failed read ends the load instead of skipping one id, so with the talent file closed
        // the list stays empty and Count stays 0.
        if (!ReadInspectorTalent(id, working)) break;
        if (!Passes(working)) continue;
        ++Count;
        List1.AddItem(TalentListRow(working, TalentMarks.Mark[id], DebugSortBy), id);
    }
}

void TalentInspector::ChooseKind(int kind) {
    if (kind < 1 || kind > 4) return;
    // DebugFieldLine is left alone, so the field last clicked also applies to the first talent
    // chosen from the new kind.
    Listing.clear();
    DebugKind = kind;
    LoadList();
}

void TalentInspector::ChooseSortBy(int sortBy) {
    if (sortBy < 1 || sortBy > 4) return;
    DebugSortBy = sortBy;
    LoadList();
}

void TalentInspector::SetActiveOnly(bool on) {
    DebugActiveOnly = on;
    LoadList();
}

void TalentInspector::SetLimited(bool on) {
    Limited = on;
    LoadList();
}

bool TalentInspector::StarPanelRelease(int x, int y) {
    for (int r = 1; r <= kStarRows; ++r)
        for (int s = 1; s <= kStarsInRow; ++s) {
            const StarBox b = StarCell(r, s);
            if (x < b.left || x > b.right || y < b.top || y > b.bottom) continue;
            // A click on the third star keeps brackets 3 and up. The lowest minimum a click can
            // set is 1.
            StarMin[r - 1] = s;
            LoadList();
            return true;
        }
    return false;
}

void TalentInspector::ChooseTalent(int talentId) {
    DebugTalentId = talentId;
    ReadTalentDebugRec();
}

void TalentInspector::ReadTalentDebugRec() {
    // The old lines go before the read, so a failed read leaves an empty listing and not the
    // previous talent's.
    Listing.clear();
    ListingAt = {};
    if (!ReadInspectorTalent(DebugTalentId, DebugTalent)) return;
    Listing = TalentListingLines(DebugTalent, DebugJobProject);
    ListingAt = ListingPlaceFor(DebugFieldLine, static_cast<int>(Listing.size()));
    BiographyVisible = true;
}

void TalentInspector::CheckWorking() {
    // One extra counter lets the id be the index directly; entry 0 is not used.
    std::vector<int> counters(kTalentCount + 1, 0);
    ProjectRec project;
    for (int n = 1; n <= kProjectSlotRecords; ++n) {
        if (!ReadInspectorProject(n, project)) break;
        for (int r = 1; r <= kRoles; ++r) {
            const int id = project.RoleTalentId[r];
            // Ids outside the table are skipped before they can index the counters.
            if (id < 1 || id > kTalentCount) continue;
            // The message comes from the second meeting on, so an id found in three slots gives
            // two messages.
            if (++counters[static_cast<std::size_t>(id)] > 1)
                MsgBox("Duplicate work schedule for " + project.RoleTalentName[r].trimmed() + ".",
                       MbOkOnly, AppTitle);
        }
    }
    MsgBox("No duplicate work schedules.", MbOkOnly, AppTitle);
}

std::string TalentInspector::Caption() const {
    return std::to_string(Count) + " Available Talent";
}

}  // namespace velmora
