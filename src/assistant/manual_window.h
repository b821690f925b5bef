// The manual and tutorial window as the game drives it: the manual page or one of the four
// tutorials in a small tool window beside the main window, its sizes, captions, folding and
// closing, and the rule that keeps its links inside the Manual folder. The Qt window that
// shows this state is manual_form_window.h; tests drive the state alone.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace velmora {

inline constexpr const char* kManualPage = "\\Manual\\QVRManual.htm";
inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kManualWidthTwips = 6060;     // at a 1,024-pixel screen
inline constexpr int kManualHeightTwips = 8430;    // at a 768-pixel screen
inline constexpr int kTutorialHeightTwips = 3600;  // at a 768-pixel screen
inline constexpr int kFoldedHeightTwips = 400;     // the title bar and the menu
// The window's frame: its fixed single border and title bar, and the menu bar inside it.
inline constexpr int kManualBorderPx = 3;
inline constexpr int kManualTitlePx = 22;
inline constexpr int kManualMenuPx = 20;
inline constexpr int kManualButtonWidthPx = 72;
inline constexpr int kManualButtonHeightPx = 24;

// -1 once the manual window has been loaded in this game; StartGame clears it. While it is -1
// a person's turn start writes the studio name into the window's menu.
extern std::int16_t ManualLoaded;

// The manual window `Manual` as the game sees it. Sizes and places of the window are in twips,
// those of the controls inside it in pixels.
struct ManualFormState {
    bool Loaded = false;
    bool Visible = false;
    bool BrowserVisible = false;  // the page browser: hidden until a page is loaded
    int Left = 0;
    int Top = 0;
    int Width = 0;   // outer width, twips
    int Height = 0;  // outer height, twips
    std::string HideCaption;                      // the hide button's caption
    std::string CloseCaption;                     // the close button's caption
    std::string StudioName;                       // shown as plain text
    std::array<std::string, 4> TutorialCaptions;  // the four tutorial buttons
    // The browser and the three buttons, pixels inside the window.
    int BrowserWidth = 0;
    int BrowserHeight = 0;
    int ButtonTop = 0;
    int BackLeft = 0;
    int ForwardLeft = 0;
    int CloseLeft = 0;
    std::string Page;      // the game path of the page last navigated to; "" none yet
    int Navigations = 0;   // pages loaded by navigation (not by history)
    int Showings = 0;      // times the window was shown (opening while open counts again)
};
extern ManualFormState ManualForm;

// What the window on screen offers the rules (the Qt window fills it; tests leave it empty).
struct ManualViewHost {
    std::function<void()> Sync;                            // shows ManualForm
    std::function<void(const std::string& path)> Navigate;  // loads a native page path
    std::function<void()> Back;
    std::function<void()> Forward;
    std::function<void()> Unload;
    // The main window's client left, top, width and height in twips.
    std::function<std::array<int, 4>()> MainWindowTwips;
};
extern ManualViewHost ManualView;

// Opens (or re-opens) the window on the manual page; ManualUp becomes 0.
void ShowManual();
// Opens (or re-opens) the window on tutorial ScratchCyA (1-4) in the shorter window; ManualUp
// becomes -1. Another number keeps whatever page the browser showed.
void ShowTutorialPage();
// Every way the player closes the window (its Close button and menu entry, the window system's
// close) and the main menu's "Exit The Tutorial": the window is unloaded and, while a game runs,
// the manual's menu-bar entry comes back and the bar is redrawn. The tutorial mode (ManualUp)
// outlives the window: while a tutorial is in progress the bar's redraw keeps the entry off,
// until "Exit The Tutorial" or the manual itself ends it.
void CloseQVmanual();
// Unloads the window.
void UnloadManual();

// The window's menu and buttons.
void ManualBackClick();
void ManualForwardClick();
void ManualLoadManualClick();        // "Load Velmora Manual"
void ManualTutorialClick(int index);  // tutorial button 0-3
void ManualHideClick();              // folds the window to its title and back

// The studio label of the window's menu (a person's turn start, while ManualLoaded is -1).
void SetManualStudioName(const std::string& studio);
// The manual, which outlives a game, names no studio once the game is left.
void ClearManualStudioName();

// The page of a link clicked on `fromPage` (a native path of a page in the Manual folder):
// the native path of a file in the Manual folder, with `fragment` set to its anchor (without
// "#"), or "" when the link leads anywhere else: another scheme (http, mailto, file ...),
// an absolute path, or a relative one that climbs out of the folder. A same-page anchor
// ("#x") gives fromPage.
std::string ManualLinkTarget(const std::string& fromPage, const std::string& href,
                             std::string& fragment);
// The native Manual folder of the data folder.
std::string ManualFolder();
// True when a native path names a file inside the Manual folder (after following links).
bool InManualFolder(const std::string& nativePath);
// The page shown for a page that cannot be found.
std::string ManualPageNotFoundHtml(const std::string& name);

// The window's inner width and the height below its menu bar, pixels, for an outer size in
// twips (never below 0).
int ManualInnerWidth(int widthTwips);
int ManualInnerHeight(int heightTwips);

// Back to the start: no window, no flag.
void ResetManualWindow();

}  // namespace velmora
