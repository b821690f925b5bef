// The talent inspector's state and rules, without the window: the talent list by kind in one
// of four sorted row layouts with its filters, the star panel's cells, the record listing and
// the check for talent standing in two role slots. It reads the running game's files into
// buffers of its own and writes nothing.
#pragma once

#include <string>
#include <vector>

#include "core/popup_lists.h"
#include "core/project_record.h"
#include "core/talent_record.h"
#include "devtools/talent_listing.h"

namespace velmora {

constexpr int kStarRows = 9;  // attribute rows of the star panel
constexpr int kStarsInRow = 5;

// The stars of a rating bracket 1-5, two blanks apart ("*  *  *"); empty for any other value.
std::string DebugStars(int value);
// The label of attribute row r (1-9).
std::string StarRowLabel(int row);
// Pixel cell of star s (1-5) of row r (1-9) in the star panel; right and bottom included.
struct StarBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
StarBox StarCell(int row, int star);
// The label's place of row r: x 5, y 5 + 18 (r - 1).
int StarRowTop(int row);

// The row text of talent t in layout sortBy (1 first, 2 middle, 3 last name, 4 age), with
// the age shown.
std::string TalentListRow(const TalentRec& t, int age, int sortBy);
// The column header of layout sortBy.
std::string TalentListHeader(int sortBy);
// The help text of the window.
std::string TalentInspectorHelp();

class TalentInspector {
  public:
    TalentInspector();

    // Rebuilds the talent list from the current state.
    void LoadList();
    // The kind buttons: empties the listing, then reloads.
    void ChooseKind(int kind);
    void ChooseSortBy(int sortBy);
    void SetActiveOnly(bool on);
    // "No Limits" (false) or "Limit List By Values Below" (true).
    void SetLimited(bool on);
    // A release on the star panel at (x, y): on a star cell lights the row up to it, sets the
    // row's minimum and reloads; true when a cell was hit.
    bool StarPanelRelease(int x, int y);
    // A talent row: lists that talent (ReadTalentDebugRec).
    void ChooseTalent(int talentId);
    // Lists talent DebugTalentId into Listing and places the list.
    void ReadTalentDebugRec();
    // A click on listing line `line`.
    void ClickListingLine(int line) { DebugFieldLine = line; }
    // The duplicate role check: a message for every talent id met again among the role slots
    // of the studios' project records, then the closing message.
    void CheckWorking();

    // True when star s of row r is lit.
    bool StarLit(int row, int star) const { return star <= StarMin[row - 1]; }
    // The window caption: the count and "Available Talent".
    std::string Caption() const;

    int DebugKind = 1;
    int DebugSortBy = 2;
    bool DebugActiveOnly = false;
    bool Limited = false;  // the list is limited (the second limit option)
    int DebugTalentId = 0;
    int DebugFieldLine = -1;
    int DebugStartAge = 30;
    int DebugAgePlus = 0;
    int DebugAgeMinus = 0;
    int StarMin[kStarRows] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
    TalentRec DebugTalent;
    ProjectRec DebugJobProject;

    PopUpListBox List1{true};          // rows in text order, item data the talent id
    int Count = 0;                     // talent listed by the last load
    std::vector<std::string> Listing;  // the chosen talent's record, one field a line
    ListingPlace ListingAt;            // where the listing landed
    bool BiographyVisible = false;     // the "Biography" button shows

  private:
    bool Passes(const TalentRec& t) const;
};

}  // namespace velmora
