// The main window's smaller inputs: dragging the window and panel mb(2), the corner labels,
// the source filter labels as push buttons, clicks in the change, source
// and talent lists, and the main window's own share of a press on a panel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "credits/end_credits_player.h"  // CreditsPreviewOn, CreditsStopRequest
#include "core/project_record.h"
#include "core/registers.h"
#include "ui/label_buttons.h"  // CursorPt ... HoverWidth, the label-button rule

namespace velmora {


// Values the lists hand to the screens (CurSourceId, the current story source, is a register).

// What the window inputs reach of screens built elsewhere; each owner installs its entry.
struct WindowInputServices {
    // The window system's move of the main window (returns when the button is released).
    std::function<void()> StartWindowMove;
    // Hand-tracked drag of panel mb(2) or mb(4) from the press point. True when the drag goes
    // on after the call (the window then calls PanelDragEnded at the release); false when it
    // is already over.
    std::function<bool(int panel)> StartPanelDrag;
    std::function<bool()> WindowMaximised;
    std::function<void(int left, int top)> MoveWindow;
    std::function<void()> MinimiseWindow;
    std::function<void()> RepaintSubMenu;
    std::function<void()> StartProjectFromSource;
    std::function<void()> LoadSourceIntoProject;
    std::function<void()> OpenVaultFilmBreakdown;
    std::function<void()> ReloadSourceDBRecord;
    std::function<void()> SetProjectPanelUp;  // ProjectPanelUp := -1
    std::function<void()> ComputeScheduleWindow;
    std::function<void()> DrawCastingScreen;
    std::function<std::string(int n)> ScreenFontName;
    std::function<void()> BuildCreditsDesigner;
    std::function<void()> LoadCreditsDesignPicture;
    std::function<void()> BuildTalentPoolList;
    std::function<void()> ShowAgendaItem;
};
extern WindowInputServices WindowHost;

// GameBack or StudioBack pressed (button 1 left) at y pixels of the box: moves the window
// when it is narrower than the screen and the press lies in the top 40 pixels.
void DragMainWindow(int button, int y);
// mbTitleBar pressed: the left button drags mb(2).
void DragPanel2(int button);
// ResetLabel(index) clicked: 0 to the screen's top-left corner, 1 minimise.
void ResetLabelClick(int index);

// The source filter labels (0 SrcTypeLabel, 1 SrcAmtLabel, 2 SrcGenreLabel, 3 SrcSortByLabel)
// pressed and released with the pointer at (x, y) screen pixels.
void SourceLabelDown(int label, int x, int y);
void SourceLabelUp(int label, int x, int y);

// A click on a row of a list (row -1: no row selected), with the row's text and item data.
void ClickChangeList(int row, const std::string& text, long long itemData);
void ClickSourceList(int row, long long itemData);
void ClickTalentList(int row, long long itemData);

// Bursts of clicks on the menu bar. A press continues a burst when the player's press before it,
// seen or thrown away, fell on the same menu-bar entry within the double-click time: the second
// click of a double click, a third, a fourth. Only a burst's first press is a press, so however
// many clicks End Turn takes in one burst it ends one turn, and a click after a pause acts.
// Notes the player's press in the main window at `stamp` (the window system's time in ms) on
// menu-bar entry `entry` (-1: elsewhere, which ends any burst); true when it continues a burst.
bool PressContinuesMenuBarBurst(int entry, std::uint64_t stamp, int doubleClickMs);

// The main window's own share of a press on panel mb(index): the waits and special panels
// that take any press. True when it took the press.
bool HandlePanelPress(int index, int button, int x, int y);
// The window's hand-tracked drag of panel mb(panel) ended at the release.
void PanelDragEnded(int panel);
// Installs HandlePanelPress as the screen engine's first step of a panel press.
void InstallPanelPressHandler();

void ResetWindowInput();

}  // namespace velmora
