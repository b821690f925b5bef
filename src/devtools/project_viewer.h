// The project record inspector's rows and state, without the window: the studio captions, a
// studio's slot list and the field listing of one project record, read from the running
// game's project file into the inspector's own buffer.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/project_record.h"
#include "platform/picture_box.h"

namespace velmora {

// Width of the label column of every listing row.
constexpr int kListingLabelWidth = 30;

// A number in at least `digits` digits, zero-filled after a minus sign (formats "00", "0000").
std::string ZeroFilled(long long n, int digits);

// The label cut or padded with blanks to the label column, followed by the value.
std::string ListingRow(const std::string& label, const std::string& value);

// The caption of studio button n (1-10): the trimmed studio name, " (", n, ")".
std::string StudioButtonCaption(int studio);
// One row of the slot list: the slot and ProjectIdx as "00", the record as "000", then the
// title as stored, or "Empty" for a blank title.
std::string ProjectSlotRow(int slot, const ProjectRec& project, int recNo);

// The listing of a project record read as record recNo: only the six head rows when its
// ProjectIdx is 0.
std::vector<std::string> ProjectListingRows(const ProjectRec& project, int recNo);

// Reads studio project record recNo (1-300) of the open project file into buffer. Nothing is
// read (false, buffer as it was) when the file is closed or the number is outside 1-300.
bool ReadInspectorProject(int recNo, ProjectRec& buffer);

// One slot-list row and the record number it stands for (its item data).
struct SlotRow {
    std::string text;
    int recNo = 0;
};

// What the project record inspector shows: the chosen studio, its slot list, the listing and
// the three labels. Every step reads into DebugProject alone and writes nothing.
class ProjectInspector {
  public:
    // The studio buttons: studio n chosen.
    void ChooseStudio(int studio);
    // A slot row: reads record recNo and lists it (ReadProjectFile).
    void ReadProjectFile(int recNo);
    // Exit empties the slot list.
    void ClearSlots() { SlotRows.clear(); }

    int DebugPlayer = 0;
    int DebugRecNo = 0;
    ProjectRec DebugProject;
    std::vector<SlotRow> SlotRows;         // the chosen studio's slot list
    std::vector<std::string> Listing;      // the record read, one field a line
    std::array<std::string, 3> InfoTexts;  // studio number, name, human flag
    Colour HumanFlagColour = 0;            // colour of the human-flag label
    bool StorylineVisible = false;         // the "Storyline" button shows
};

// The height, in pixels, the Hide/Show entry gives a window now heightPx high (folded below
// 2000 twips, that is 133 pixels), and the entry's next caption.
struct FoldStep {
    int heightPx = 0;
    const char* caption = "";
};
FoldStep NextFoldStep(int heightPx, int unfoldedPx);

}  // namespace velmora
