// The project list's input: its scroll bar, picking a row (which loads that project, dims the
// office behind the sheets and opens the project's page) and the press on its right-hand end,
// which opens the project-list view chooser.
#pragma once

namespace velmora {

// The list's vertical scroll bar plVS.
struct ListScrollBar {
    bool Visible = false;
    bool Enabled = false;
    int Value = 1;
    int Min = 1;  // the range of Value
    int Max = 1;
    int SmallChange = 1;  // one step of the arrows
    int LargeChange = 1;  // one step of a press beside the thumb
    int Left = 0;         // ProjList pixels
    int Top = 0;
    int Width = 17;
    int Height = 0;
};
extern ListScrollBar plVS;

// The scroll bar's Change (scrolled false) and Scroll (scrolled true) events.
void ProjListScrollChanged(bool scrolled);
// A press on the list: only stops a running timed wait.
void ProjListMouseDown();
// A release on the list at (x, y), ProjList pixels.
void ProjListMouseUp(double x, double y);
// Picks the visible row under y and opens its project.
void ClickProjectList(int x, int y);

// Returns the scroll bar to its start state.
void ResetProjectListInput();

}  // namespace velmora
