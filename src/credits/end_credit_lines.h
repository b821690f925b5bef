// A film's end credits: the entries the roll shows one after another, built from the project,
// its studio and its talent.
#pragma once

#include <cstdint>
#include <vector>

#include "base/fields.h"
#include "platform/picture_box.h"

namespace velmora {

// One credit entry (memory only). Row 1 shows Text(1), row 2 Text(5), row 3 Text(4).
struct CreditLineRec {
    // 1: the row above the name; 2, 3: the two parts of the name (the title alone in 2 of the
    // title entry); 4: the row below; 5: the name row as the layout composes it.
    Array1<FixedText<50>, 5> Text;
    Array1<std::int16_t, 4> X;  // left end of rows 1-3, pixels; 4 unused
    Array1<std::int16_t, 4> Y;  // top of rows 1-3, pixels; 4 unused
    float FontSize = 20;
    FixedText<50> FontName;
    std::int16_t Bold = 0;
    std::int16_t Italic = 0;
    Colour ForeColor = RGB(255, 255, 255);
    std::int16_t Underline = 0;   // the name row is underlined
    std::uint8_t NameFormat = 0;  // 1-7, set by the layout
    std::int16_t Used = 0;        // -1: laid out and shown
};

constexpr int kCreditLineCount = 50;

// An empty entry: blank texts, not used, at 20 points in MainFontName, white.
CreditLineRec EmptyCreditLine();

// The entries 1-50 of the current film (element 0 belongs to none). Cut back to one empty
// entry when the designer is left or another tab is chosen.
extern std::vector<CreditLineRec> CreditLines;
// Entry i of CreditLines; an entry the list does not hold raises "Subscript out of range".
CreditLineRec& CreditLine(int i);
// The highest entry number CreditLines holds (1 after a cut).
int CreditLineTop();

// Entry numbers the builder records for the designer's preview pages.
extern std::int16_t PresenterCreditLine;  // always 1
extern std::int16_t TitleCreditLine;
extern std::int16_t CrewCreditLine;     // the first crew entry
extern std::int16_t ClosingCreditLine;  // the owner's entry, the first closing one

// Builds CreditLines for CurProject and CurPlayer: presenter, producer and director, the cast
// named above the title, the title, the other cast, six crew entries, the source and four
// closing entries. With randomCrew -1 crew names are drawn from the shared generator in the
// fixed order; otherwise every crew entry gets the fixed crew name. Records the entry
// numbers above and CurProject.CreditsByte (the title entry). Reads hired talent through
// ReadTalentRec. Writes no file.
void BuildEndCreditLines(std::int16_t randomCrew);

// CreditLines back to a single empty entry.
void CutEndCreditLines();

// Returns the entries and entry numbers to their start state (test support).
void ResetEndCreditLinesState();

}  // namespace velmora
