// The main window's chrome: tab marking, name bar, office picture, dimmed logo, panel hiders
// and the orderly end of the program.
#include "ui/window_chrome.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"

namespace velmora {

// Keeps the main window's frame in step with the screen shown: it marks the chosen tab and hands
// it to the installed router, draws the name bar and the office picture, dims the project list's
// backdrop and puts panels, lists and labels away. A tab choice runs from SelectSubMenuItem
// through MarkSubMenuTab to RouteSubMenuChoice, while CurPage and gPageBefore let KeepShownPage
// step back. The functions work on shared state rather than on objects of their own, so the order
// of assignments matters. The pictures and callbacks in Hooks may be unset and are tested before
// use.
bool DimOfficeLoaded = false;
std::function<void()> RouteSubMenuChoice;

// The two drawing calls take no arguments, so type and place reach them through the shared Sprite
// registers, which must all be set first and keep these values afterwards.
void DrawTabSprite(int type, int x) {
    SpriteMode = 4;
    SpriteType = static_cast<std::int16_t>(type);
    SpriteX = static_cast<std::int16_t>(x);
    SpriteY = 8;
    SetButtonSpriteRow();
    DrawButtonSprites();
}

namespace {

constexpr Colour kYellow = RGB(255, 255, 0);  // colour 14 of the 16-colour palette
constexpr int kNameBarWidth = 400;
constexpr int kNameBarHeight = 26;

// A missing panel is accepted, so the hiders can pass Panel(n) unchecked. Auto-sizing is not
// touched here; the hiders of panels 1 and 3 turn it off themselves.
void Release(PictureBox* box) {
    if (!box) return;
    box->SetVisible(false);
    box->ClearPicture();
    box->SetAutoRedraw(false);
    box->SetWidth(10);
    box->SetHeight(10);
}

// Items and ItemData are cleared together so that no row data outlives its row, and ListIndex -1
// leaves no row selected.
void EmptyList(WindowList& list) {
    list.Visible = false;
    list.Items.clear();
    list.ItemData.clear();
    list.ListIndex = -1;
    list.Width = 10;
    list.Height = 10;
}

// Loads an office picture into mb(0) and stretches it over the panel; false when the name is
// not a plain file name or the picture cannot be read.
bool ShowOfficePicture(const std::string& folder, const std::string& name) {
    PictureBox* mb0 = Panel(0);
    if (!IsSafeName(name)) return false;
    const std::string path = SafeJoin(folder, name);
    if (Picture::Load(path).Empty()) return false;
    if (mb0) mb0->LoadPicture(path);
    StretchPictureToPanel(path, 0);
    return true;
}

// The page chosen before the last tab was, which stays shown when that tab opens nothing.
int gPageBefore = 0;

}  // namespace

// CurPage is saved before it is overwritten, and the router runs last because it gets no argument.
// Choosing tab 6 on page 3 leaves gPageBefore 3 and CurPage 6; if the tab opens nothing,
// KeepShownPage marks 3 again and puts CurPage back to 3.
void SelectSubMenuItem(int tab) {
    MarkSubMenuTab(tab);
    gPageBefore = CurPage;
    CurPage = static_cast<std::int16_t>(tab);
    if (RouteSubMenuChoice) RouteSubMenuChoice();
}

void KeepShownPage() {
    // Zero, the start value, means there is no earlier page; for it, or for a number without a
    // label, the mark and CurPage stay as they are.
    if (gPageBefore < 1 || gPageBefore >= SubMenuTextCount()) return;
    MarkSubMenuTab(gPageBefore);
    CurPage = static_cast<std::int16_t>(gPageBefore);
}

void MarkSubMenuTab(int tab) {
    // Both limits count: with SubMenuMax 9 and 8 labels, numbered from 0, the loop ends at 7.
    // Label 0 is never reset.
    const int last = std::min<int>(CurGame.SubMenuMax, SubMenuTextCount() - 1);
    for (int k = 1; k <= last; ++k) {
        SubMenuText(k).Opaque = false;
        SubMenuText(k).ForeColor = CurGame.TextColor;
    }
    PictureBox* strip = Hooks.SubMenu;
    PictureBox* back = Hooks.GameBack;
    if (back) back->SetAutoRedraw(true);
    if (strip) {
        strip->SetAutoRedraw(true);
        strip->Cls();
    }
    // This must follow the loop, which has just given the labels the plain text colour.
    WindowLabel& chosen = SubMenuText(tab);
    chosen.ForeColor = CurGame.SubMenuColor;
    // The box reaches 5 pixels left of the label, 3 right of it and 3 above and below: a label at
    // 100, 60 wide, gets a box from 95 to 163.
    if (strip)
        strip->FilledBox(chosen.Left - 5, chosen.Top - 3, chosen.Left - 5 + chosen.Width + 8,
                         chosen.Top - 3 + chosen.Height + 6, CurGame.MenuTextColor);
    // These colours are set after the mark and win over it: when tab 5 is chosen here, its text
    // ends in SubMenuHiColor, not SubMenuColor.
    if (CurScreen == 1 || CurScreen == 0) {
        SubMenuText(5).ForeColor = CurGame.SubMenuHiColor;
        SubMenuText(6).Enabled = false;
        SubMenuText(7).ForeColor = CurGame.HiliteColor;
    }
    // Clearing the strip wiped its button sprites too, so the screens that have one draw it again
    // on every marking.
    if (CurScreen == 17) DrawTabSprite(102, ScrWidth - 24);
    if (CurScreen == 7) {
        DrawTabSprite(18, 10);
        if (strip) strip->Refresh();
        SrcTypeLabel.Visible = true;
    }
    if (back) back->SetAutoRedraw(false);
    if (strip) {
        strip->SetAutoRedraw(false);
        strip->Refresh();
    }
}

void PrintPanel4HelpLines() {
    PictureBox* p = Panel(4);
    if (!p) return;
    for (int i = 0; i < 4; ++i) {
        p->SetCurrentX(10);
        p->SetCurrentY(50 + 25 * i);
        p->Print(GetDictText(1491 + i));
    }
    // Persistent drawing is ended here but not begun, so the lines are printed in whatever mode
    // the caller left the panel.
    p->SetAutoRedraw(false);
    p->Refresh();
}

void DrawStudioNameBar() {
    PictureBox& bar = WindowBoxes().StudioBack;
    bar.Move(ScrWidth / 2 - kNameBarWidth / 2, 1, kNameBarWidth, kNameBarHeight);
    bar.SetVisible(true);
    bar.SetBackColor(RGB(0, 0, 0));
    bar.SetAutoRedraw(true);
    bar.Cls();
    FontSpec f;
    f.name = AmtFontName;
    f.size = 20;
    bar.SetFont(f);
    // A CurPlayer outside 1 to 10 gives an empty name, which leaves the bar plain black instead of
    // reading beyond the players.
    const std::string name =
        CurPlayer >= 1 && CurPlayer <= 10 ? Players[CurPlayer].StudioName.trimmed() : std::string();
    if (!name.empty()) {
        // Shrink in quarter points until the name fits (never below one point).
        while ((bar.TextWidth(name) >= kNameBarWidth || bar.TextHeight(name) >= kNameBarHeight) &&
               f.size > 1) {
            // The bar measures with its own font, so each smaller size must be set on it before
            // the loop tests the width again.
            f.size -= 0.25;
            bar.SetFont(f);
        }
        bar.SetForeColor(kYellow);
        // Measured in the final font: a name 300 pixels wide starts at 200 - 150 = 50.
        bar.SetCurrentX(kNameBarWidth / 2 - bar.TextWidth(name) / 2);
        bar.SetCurrentY(0);
        bar.Print(name);
    }
    bar.SetAutoRedraw(false);
    bar.Refresh();
}

// ErrCallLine marks the step reached, and ClearErrorContext runs only when every step has
// finished.
void DrawOfficePicture() try {
    ErrorGuard guard("Home Office");
    ErrCallLine = 1;
    if (PrevScreen == 5) {
        if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
        HideSourceList();
        HideSourceAmount();
    }
    ErrCallLine = 2;
    PlayerRec& player = Players[CurPlayer];
    const std::string folder = DataPath + GetDictText(492);
    if (!ShowOfficePicture(folder, player.OfficePicture.trimmed())) {
        ErrCallLine = 4;
        char name[16];
        std::snprintf(name, sizeof name, "office%02d.jpg", CurPlayer);
        // The default name, office03.jpg for player 3, replaces the one in the player's record, so
        // later drawings start from it.
        player.OfficePicture = name;
        ShowOfficePicture(folder, name);
    }
    ErrCallLine = 5;
    if (PictureBox* mb0 = Panel(0); mb0 && !mb0->Visible()) mb0->SetVisible(true);
    DimOfficeLoaded = false;
    // CurScreen changes only if panel 4 was open, so callers cannot count on it being the same
    // after this call.
    if (PictureBox* mb4 = Panel(4); mb4 && mb4->Visible()) {
        HidePanel4();
        CurScreen = -1;
    }
    ErrCallLine = 6;
    DrawStudioNameBar();
    ActivePanel = 0;
    ErrCallLine = 7;
    ClearErrorContext();
} catch (...) {
    // As the whole body is the try block, guard has already been destroyed when this handler runs.
    GuardedProcedureFailed();
}

void DrawDimmedLogo() {
    PictureBox* list = Hooks.ProjList;
    PictureBox* back = Hooks.GameBack;
    if (!list) return;
    const std::string skin = CurGame.SkinBGFile.trimmed();
    // The name is checked first, so an unsafe one is never joined to the folder; either failure
    // clears the list's former picture.
    if (!IsSafeName(skin) || !list->LoadPicture(SafeJoin(DataPath + "\\PicBG", skin)))
        list->ClearPicture();
    list->SetAutoRedraw(true);
    if (back) {
        back->SetAutoRedraw(true);
        // SRCCOPY replaces what the list shows with the part of the window background starting 65
        // pixels down, so this must come before the blend.
        BitBlt(list, 0, 0, list->Width(), list->Height(), back, 0, 65, SRCCOPY);
    }
    BlendDimmedLogo();
    list->PictureFromImage();
    list->SaveImageBmp(DataPath + "\\MstPics\\LogoDim.bmp");
    // Only the bare name is kept in the game record; the folder is not part of it.
    CurGame.LogoDimFile = "LogoDim.bmp";
    if (back) back->SetAutoRedraw(false);
    list->SetAutoRedraw(false);
}

namespace {

// One switch serves both directions, so the same controls go off and on. Nothing is counted: a
// single enable undoes any number of disables.
void SetSourceControlsEnabled(bool on) {
    SrcTypeLabel.Enabled = on;
    SrcGenreLabel.Enabled = on;
    SrcAmtLabel.Enabled = on;
    MainControlsEnabled.MenuBar = on;
    MainControlsEnabled.SrcList = on;
    MainControlsEnabled.SubMenu = on;
}

}  // namespace

void DisableSourceControls() {
    SetSourceControlsEnabled(false);
}

void EnableSourceControls() {
    SetSourceControlsEnabled(true);
}

void HideProjectList() {
    if (Hooks.ProjList) Hooks.ProjList->SetVisible(false);
}

void HidePopUpPanel1() {
    // A cheque hidden by Escape or another screen is closed: a panel shown later on mb(1) takes
    // its own presses.
    if (UserChoice == kChequeOpen) UserChoice = 0;
    Release(Panel(1));
    if (Panel(1)) Panel(1)->SetAutoSize(false);
}

void HidePanel2() {
    Release(Panel(2));
    Combo1.Visible = false;
}

void HidePanel3() {
    Release(Panel(3));
    if (Panel(3)) Panel(3)->SetAutoSize(false);
}

void HidePanel4() {
    Release(Panel(4));
    AmtLabel(4).Visible = false;
    AmtLabel(4).Caption.clear();
}

void HidePanel5() {
    Release(Panel(5));
}

void HideSourceList() {
    EmptyList(SrcList);
}

void HideTalentList() {
    EmptyList(TalList);
}

void HideChangeList() {
    EmptyList(qvChangeList);
}

void HideSourceAmount() {
    SrcAmtLabel.Visible = false;
    SrcAmtLabel.Caption.clear();
}

void ClearSubMenu() {
    PictureBox* strip = Hooks.SubMenu;
    if (!strip) return;
    strip->SetVisible(false);
    strip->SetAutoRedraw(true);
    strip->Cls();
    strip->SetAutoRedraw(false);
}

void ClearSpeechLabels() {
    aSpeechVisible = {false, false};
    aSpeechCaption = {};
    aTextVisible = false;
    aTextText.clear();
}

void HideScreenLists() {
    HideProjectList();
    HideSourceList();
    ClearSubMenu();
    SrcAmtLabel.Visible = false;
    SrcGenreLabel.Visible = false;
    SrcSortByLabel.Visible = false;
    SrcTypeLabel.Visible = false;
    if (CurScreen == 22) {
        int humans = 0;
        // A flag of -1 marks a person's studio. The office is drawn again only when exactly one is
        // found; with two or more it is left alone.
        for (int j = 1; j <= 10; ++j) humans += CurGame.HumanFlags[j] == -1 ? 1 : 0;
        if (humans == 1) DrawOfficePicture();
    }
    // Going through the hider, rather than just hiding the panel, also closes an open cheque in
    // UserChoice.
    if (PictureBox* mb1 = Panel(1); mb1 && mb1->Visible()) HidePopUpPanel1();
    ListTabByStatus = -1;
    SelectedProjectSlot = 0;
    CurGame.FreewayUp = 0;
}

void CloseAllAndExit(int status) {
    CloseAllFiles();
    // The sound device is closed before the windows go; a device that fails to close must
    // not keep the program from ending.
    try {
        Media.Command("Stop");
        Media.Command("Close");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Velmora: the sound device did not close: %s\n", e.what());
    }
    // The windows go only after files and sound, and EndProgram comes last because this function
    // must not return.
    if (Hooks.UnloadAssistantWindow) Hooks.UnloadAssistantWindow();
    if (Hooks.UnloadMainWindow) Hooks.UnloadMainWindow();
    EndProgram(status);
}

void ExitScreenTooSmall() {
    int code = 1;
    std::string text;
    ErrorOut(code, text);
    CloseAllFiles();
    CloseAllAndExit();
}

// Afterwards a tab choice marks without routing, KeepShownPage does nothing and CloseAllAndExit
// skips the windows. The picture boxes in Hooks stay set.
void ResetWindowChromeState() {
    DimOfficeLoaded = false;
    gPageBefore = 0;
    RouteSubMenuChoice = nullptr;
    Hooks.UnloadAssistantWindow = nullptr;
    Hooks.UnloadMainWindow = nullptr;
}

}  // namespace velmora
