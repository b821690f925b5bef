// The "Hire A Writer" page over the development sheet: the project's story role by role in
// four columns, the changes a writer has to work in, the months and fee they come to, and the
// hire of a writer that starts the writing job.
#pragma once

#include <cstdint>

#include "base/money.h"

namespace velmora {

// The page's modes, held in ActionCode when it opens.
constexpr int kWriterHireMode = 0;
constexpr int kWriterViewMode = 343;
constexpr int kWriterWritingMode = 543;

extern std::int16_t WriterPageTab;     // 1-10 the cast roles, 11 the story, 12 the ratings
extern std::int16_t WriterPageMonths;  // the writing months of the last drawing
extern Money WriterPageCost;           // the fee of the last drawing

// The writing terms of CurProject: the changed story attributes (all, major and minor), the
// months and the fee.
struct WriterTerms {
    int total = 0;
    int major = 0;
    int minor = 0;
    int months = 0;
    Money cost;
};
WriterTerms ComputeWriterTerms();

// Opens the page for CurProject on panel mb(2) in the mode in ActionCode (0 hire, 343 view,
// 543 writing): the sheet's items are put aside, the input flags are off while it is open,
// and in hire mode the chooser holds the free writers in number order with a random one
// preselected (never the last of two or more). Opens on tab 11.
void OpenHireWriterPage();
// Builds and draws the page for WriterPageTab and computes the terms.
void DrawHireWriterPage();
// A click on item CurItem: 1 closes, 2-13 change the tab, 29 hires the previous writer and 31
// the chooser's writer (or the attached writer).
void HireWriterPageClick();
// WritingCredit of CurProject := the name of writer n (1-300).
void SetProjectWriterName(int n);
// The two set-up steps of the opening: the panel, and the chooser's look.
void PrepareWriterPanel();
void StyleWriterChooser();

// Fills the hook-table entries through which the development sheet opens the page.
void InstallWriterPageHooks();
// The page state back to its start values (test support).
void ResetWriterPageState();

}  // namespace velmora
