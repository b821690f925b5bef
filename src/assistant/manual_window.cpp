// The manual and tutorial window's rules: opening on a page, sizes, folding, closing, and the
// links that stay inside the Manual folder.
#include "assistant/manual_window.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/money.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "ui/main_window_layout.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace fs = std::filesystem;

std::int16_t ManualLoaded = 0;
ManualFormState ManualForm;
ManualViewHost ManualView;

namespace {

constexpr int kHideText = 1145;  // the manual's fold caption
constexpr int kShowText = 1146;  // the manual's unfold caption
constexpr int kManualMenuEntry = 19;

int Scaled(int twips, int screen, int reference) {
    return static_cast<int>(RoundHalfEven(static_cast<double>(twips) * screen / reference));
}

// The top of the main window's screen panel, below its top bar, menu bar and tab strip; 0 with
// no main window to ask.
int PanelTopTwips() {
    if (!ManualView.MainWindowTwips) return 0;
    const std::array<int, 4> main = ManualView.MainWindowTwips();
    const int panel =
        ComputeMainWindowLayout(main[2] / kTwipsPerPixel, main[3] / kTwipsPerPixel).mb0.top;
    return main[1] + panel * kTwipsPerPixel;
}

// The open window's height: the screen's share, but no taller than the main window leaves below
// the panel's top, where the window stands.
int FullHeight() {
    const int height =
        Scaled(ManualUp == 0 ? kManualHeightTwips : kTutorialHeightTwips, ScrHeight, 768);
    if (!ManualView.MainWindowTwips) return height;
    const std::array<int, 4> main = ManualView.MainWindowTwips();
    const int room = main[1] + main[3] - PanelTopTwips();
    return room >= kFoldedHeightTwips ? std::min(height, room) : height;
}

const char* const kTutorialPages[4] = {
    "\\Manual\\QVRtutorial01.htm", "\\Manual\\QVRtutorial02.htm",
    "\\Manual\\QVRtutorial03.htm", "\\Manual\\QVRtutorial04.htm"};

void SyncView() {
    if (ManualView.Sync) ManualView.Sync();
}

// The studio line of a manual opened with no game.
std::string NoStudioName() {
    return std::string(35, ' ');
}

void Navigate(const std::string& gamePath) {
    ManualForm.Page = gamePath;
    ++ManualForm.Navigations;
    if (ManualView.Navigate) ManualView.Navigate(ResolvePath(DataPath + gamePath).string());
}

// The window's load event: the flag, and the four tutorial entries of its menu.
void LoadManualForm() {
    if (ManualForm.Loaded) return;
    ManualForm = ManualFormState{};
    ManualForm.Loaded = true;
    ManualLoaded = -1;
    for (int i = 0; i < 4; ++i) ManualForm.TutorialCaptions[static_cast<std::size_t>(i)] =
        TutorialTopicText(i + 1);
}

// What ShowManual and ShowTutorialPage share; `page` is "" when nothing is to be loaded.
void OpenManualWindow(bool tutorial, const std::string& page) {
    ManualUp = tutorial ? -1 : 0;
    LoadManualForm();
    ManualFormState& f = ManualForm;
    f.Width = Scaled(kManualWidthTwips, ScrWidth, 1024);
    f.Height = FullHeight();
    f.HideCaption = tutorial ? "Hide Tutorial" : "Hide Manual";
    f.CloseCaption = "Close";
    f.StudioName = CurGame.GameRunning.isSet() && CurPlayer >= 1 && CurPlayer <= 10
                       ? Players[CurPlayer].StudioName.trimmed()
                       : NoStudioName();

    f.BrowserWidth = ManualInnerWidth(f.Width);
    f.BrowserHeight = std::max(0, ManualInnerHeight(f.Height) - 30);

    if (ManualView.MainWindowTwips) {
        // Centred on the main window, and below its tab strip: at its top the window covered
        // the studio's name, open or folded, and open it covered the tabs (Quit To Main Menu).
        const std::array<int, 4> main = ManualView.MainWindowTwips();
        f.Left = main[0] + main[2] / 2 - f.Width / 2;
        f.Top = PanelTopTwips();
    }
    if (!page.empty()) Navigate(page);
    f.BrowserVisible = true;
    if (f.Visible) {
        f.Visible = false;
        SyncView();
    }

    f.ButtonTop = f.BrowserHeight + 5;
    f.BackLeft = 10;
    f.ForwardLeft = f.BackLeft + kManualButtonWidthPx + 5;
    f.CloseLeft = f.BrowserWidth - 10 - kManualButtonWidthPx;

    MenuItems(kManualMenuEntry).Enabled = 0;  // the bar is redrawn by its owner
    f.Visible = true;
    ++f.Showings;
    SyncView();
}

}  // namespace

int ManualInnerWidth(int widthTwips) {
    return std::max(0, widthTwips / kTwipsPerPixel - 2 * kManualBorderPx);
}

int ManualInnerHeight(int heightTwips) {
    return std::max(0, heightTwips / kTwipsPerPixel - 2 * kManualBorderPx - kManualTitlePx -
                           kManualMenuPx);
}

void ShowManual() {
    OpenManualWindow(false, kManualPage);
}

void ShowTutorialPage() {
    std::string page;  // a number other than 1-4 loads nothing
    for (int n = 1; n <= 4; ++n) {
        if (ScratchCyA == Money(n)) page = kTutorialPages[n - 1];
    }
    OpenManualWindow(true, page);
}

void UnloadManual() {
    if (!ManualForm.Loaded) return;
    if (ManualView.Unload) ManualView.Unload();
    ManualForm = ManualFormState{};
}

void CloseQVmanual() {
    // The window goes first: the menu bar's redraw keeps the entry off while it is open (and
    // while a tutorial is in progress).
    UnloadManual();
    if (CurGame.GameRunning.isSet()) {
        MenuItems(kManualMenuEntry).Enabled = -1;
        BlitMenuBar();
    }
}

void ManualBackClick() {
    if (ManualView.Back) ManualView.Back();  // no earlier page: nothing happens
}

void ManualForwardClick() {
    if (ManualView.Forward) ManualView.Forward();
}

void ManualLoadManualClick() {
    SetMousePointer(PointerShape::Hourglass);
    ManualForm.BrowserVisible = false;
    SyncView();
    Navigate(kManualPage);
    ManualForm.BrowserVisible = true;
    SetMousePointer(PointerShape::Arrow);
    SyncView();
}

void ManualTutorialClick(int index) {
    ScratchCyA = Money(index + 1);
    ShowTutorialPage();
}

void ManualHideClick() {
    const bool tutorial = ManualUp != 0;
    const std::string hide = tutorial ? "Hide Tutorial" : GetDictText(kHideText);
    const std::string show = tutorial ? "Show Tutorial" : GetDictText(kShowText);
    ManualFormState& f = ManualForm;
    if (f.HideCaption == hide) {
        f.Height = kFoldedHeightTwips;
        f.HideCaption = show;
    } else {
        f.HideCaption = hide;
        f.Height = FullHeight();
    }
    SyncView();
}

void SetManualStudioName(const std::string& studio) {
    if (ManualLoaded != -1) return;
    ManualForm.StudioName = studio;
    if (ManualForm.Loaded) SyncView();
}

void ClearManualStudioName() {
    SetManualStudioName(NoStudioName());
}

std::string ManualFolder() {
    return ResolvePath(DataPath + "\\Manual").string();
}

namespace {

// The folder's file named `name` in any letter case (the exact spelling first); "" when none.
fs::path FindInFolder(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::is_regular_file(folder / name, ec)) return folder / name;
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return s;
    };
    const std::string wanted = lower(name);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (lower(it->path().filename().string()) == wanted && it->is_regular_file(ec))
            return it->path();
    }
    return {};
}

bool Inside(const fs::path& folder, const fs::path& file) {
    auto f = folder.begin();
    auto p = file.begin();
    for (; f != folder.end(); ++f, ++p) {
        if (p == file.end() || *f != *p) return false;
    }
    return p != file.end();
}

}  // namespace

std::string ManualLinkTarget(const std::string& fromPage, const std::string& href,
                             std::string& fragment) {
    fragment.clear();
    std::string target = href;
    const std::size_t hash = target.find('#');
    if (hash != std::string::npos) {
        fragment = target.substr(hash + 1);
        target.erase(hash);
    }
    // A query, a scheme (http:, mailto:, file:, a drive letter) or a rooted path leads away.
    if (target.find_first_of("?:\\") != std::string::npos || target.find('\0') != std::string::npos)
        return {};
    if (!target.empty() && target[0] == '/') return {};

    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(ManualFolder()), ec);
    if (ec) return {};
    const fs::path from = fs::weakly_canonical(fs::path(fromPage), ec);
    if (ec || !Inside(folder, from)) return {};
    if (target.empty()) return hash == std::string::npos ? std::string() : from.string();

    const fs::path joined = (from.parent_path() / fs::path(target)).lexically_normal();
    if (!Inside(folder, joined)) return {};
    // Symbolic links are followed before the last test, so none leads out of the folder.
    fs::path found = FindInFolder(joined.parent_path(), joined.filename().string());
    if (found.empty()) return joined.string();  // inside, but missing: "page not found"
    found = fs::weakly_canonical(found, ec);
    if (ec || !Inside(folder, found)) return {};
    return found.string();
}

bool InManualFolder(const std::string& nativePath) {
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(ManualFolder()), ec);
    if (ec) return false;
    const fs::path file = fs::weakly_canonical(fs::path(nativePath), ec);
    return !ec && Inside(folder, file);
}

std::string ManualPageNotFoundHtml(const std::string& name) {
    std::string shown;
    for (char c : name) {
        if (c == '<')
            shown += "&lt;";
        else if (c == '>')
            shown += "&gt;";
        else if (c == '&')
            shown += "&amp;";
        else
            shown += c;
    }
    return "<html><body><h3>Page not found</h3><p>The page <b>" + shown +
           "</b> is not in the Velmora manual folder. Use <b>Back</b> to return, or load the "
           "manual from the <b>File</b> menu.</p></body></html>";
}

void ResetManualWindow() {
    ManualLoaded = 0;
    ManualForm = ManualFormState{};
    ManualView = ManualViewHost{};
}

}  // namespace velmora
