// The main window's drags, corner labels, source filter labels, list clicks and the first
// step of a panel press.
#include "app/window_input.h"

#include <string>
#include <vector>

#include "agenda/agenda_screen.h"
#include "agenda/bonus_cheque.h"
#include "base/runtime_error.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "credits/end_credits_designer.h"
#include "credits/end_credits_layout.h"
#include "editors/source_db_files.h"
#include "events/award_screens.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sound.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "images/background_designer_services.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/system.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "schedules/schedule_window.h"
#include "schedules/work_schedule.h"
#include "sources/source_purchase.h"
#include "sources/source_sheet.h"
#include "ui/file_chooser.h"
#include "ui/popup_panel.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

WindowInputServices WindowHost;

namespace {

constexpr int kChangeListCreditsBackgrounds = 20201;
constexpr int kChangeListCreditsDesigns = 20801;
constexpr const char* kCreditsBackgrounds = "\\PicCreditsBG";
constexpr const char* kCreditsDesigns = "\\PicCreditsBG\\Fyrandel";

WindowInputServices Defaults() {
    WindowInputServices s;
    for (auto* f : {&s.StartWindowMove, &s.MinimiseWindow, &s.RepaintSubMenu}) *f = [] {};
    // The entries that reach the game's own screens are set here, where every reset of the
    // window's services starts from, so a reset never leaves them doing nothing.
    s.OpenVaultFilmBreakdown = [] { OpenVaultFilmBreakdown(ChooserIndex); };
    s.BuildCreditsDesigner = BuildCreditsDesigner;
    s.LoadCreditsDesignPicture = LoadCreditsDesignPicture;
    s.ScreenFontName = [](int n) {
        const std::vector<std::string> fonts = ScreenFontFamilies();
        return n >= 0 && n < static_cast<int>(fonts.size()) ? fonts[static_cast<std::size_t>(n)]
                                                            : std::string();
    };
    s.SetProjectPanelUp = [] { ProjectPanelUp = -1; };
    s.ReloadSourceDBRecord = ReloadSourceDBRecord;
    s.ComputeScheduleWindow = ComputeScheduleWindow;
    s.DrawCastingScreen = [] { RunOwnerStep(OwnerStep::DrawCastingScreen); };
    s.BuildTalentPoolList = [] { RunOwnerStep(OwnerStep::BuildTalentPoolList); };
    s.ShowAgendaItem = ShowAgendaItem;
    s.LoadSourceIntoProject = [] { LoadSourceIntoProject(CurSourceId); };
    // The price label buys only the source its sheet shows (nothing when the sheet is empty).
    s.StartProjectFromSource = BuyShownSource;
    s.StartPanelDrag = [](int) { return false; };
    s.WindowMaximised = [] { return false; };
    s.MoveWindow = [](int, int) {};
    return s;
}

const bool gInstalled = [] {
    WindowHost = Defaults();
    return true;
}();

// The player's last press in the main window: the menu-bar entry under it (-1 none) and when.
struct LastPress {
    bool held = false;
    int entry = -1;
    std::uint64_t stamp = 0;
} gLastPress;

// Opens the pop-up of a kind; a placement of 0 leaves the placement to the kind.
void BuildPopUp(int kind, int placement) {
    PopUpKind = ToInt16(kind);
    if (placement != 0) PopUpState.PopPlace = ToInt16(placement);
    BuildPopUpPanel();
}

PictureBox& Mb(int n) {
    return WindowBoxes().mb[static_cast<std::size_t>(n)];
}

WindowLabel& SourceLabel(int label) {
    switch (label) {
        case 0:
            return SrcTypeLabel;
        case 1:
            return SrcAmtLabel;
        case 2:
            return SrcGenreLabel;
        default:
            return SrcSortByLabel;
    }
}

// A pressed frame on the tab strip.
void PressedFrame(int left, int top, int right, int bottom) {
    PictureBox& s = WindowBoxes().SubMenu;
    s.Line(left, bottom, left, top, FrameDarkColor);
    s.Line(left, top, right, top, FrameDarkColor);
    s.Line(right, top, right, bottom, FrameLightColor);
    s.Line(right, bottom, left, bottom, FrameLightColor);
}

bool BlankName(const FixedText<100>& name) {
    return name.trimmed().empty() || name.chars[0] == '\0';
}

// Loads a credits picture into BlitBack; false when it cannot be read.
bool LoadIntoBlitBack(const char* folder, const std::string& name) {
    BlitBack.SetAutoSize(true);
    try {
        return BlitBack.LoadPicture(SafeJoin(DataPath + folder, name));
    } catch (...) {
        return false;
    }
}

void ChosenCreditsBackground(const std::string& name) {
    const bool loaded = LoadIntoBlitBack(kCreditsBackgrounds, name);
    PictureBox& mb5 = Mb(5);
    if (loaded && (BlitBack.Width() == 560 || BlitBack.Height() == 315)) {
        CurProject.CreditsBgImage = name;
        mb5.LoadPicture(SafeJoin(DataPath + kCreditsBackgrounds, name));
        BlitBack.ClearPicture();
        EventFlag = -1;
        if (!BlankName(CurProject.CreditsBgDesign)) {
            WindowHost.LoadCreditsDesignPicture();
            mb5.PictureFromImage();
            BlitBack.ClearPicture();
            EventFlag = -1;
        }
    } else {
        MsgBox("Illegal Image Size.", MbCritical, AppTitle);
        EventFlag = 0;
        mb5.ClearPicture();
        CurProject.CreditsBgImage = "";
    }
    WindowHost.BuildCreditsDesigner();
}

void ChosenCreditsDesign(const std::string& name) {
    const bool loaded = LoadIntoBlitBack(kCreditsDesigns, name);
    PictureBox& mb5 = Mb(5);
    if (loaded && BlitBack.Width() <= 560 && BlitBack.Height() <= 315) {
        mb5.ClearPicture();
        if (!BlankName(CurProject.CreditsBgImage)) {
            try {
                mb5.LoadPicture(
                    SafeJoin(DataPath + kCreditsBackgrounds, CurProject.CreditsBgImage.trimmed()));
            } catch (const RuntimeError&) {
                // A background that is gone or not a plain file name leaves the design on the
                // plain panel; any other failure goes on to the guarded handler's report.
                mb5.ClearPicture();
            }
        }
        CurProject.CreditsBgDesign = name;
        mb5.SetAutoRedraw(true);
        WindowHost.LoadCreditsDesignPicture();
        mb5.PictureFromImage();
        BlitBack.ClearPicture();
        EventFlag = -1;
    } else {
        MsgBox("Illegal Image Size.", MbCritical, AppTitle);
        EventFlag = 0;
        CurProject.CreditsBgDesign = "";
    }
    WindowHost.BuildCreditsDesigner();
}

// Talent row chosen on the pool (18) or the deal screen (105): it becomes the current talent.
bool PickTalentRow(int row, long long itemData) {
    CurTalentId = static_cast<int>(itemData);
    SortLimit = ToInt16(row);
    if (CurTalentId <= 0) return false;
    ReadTalentRec();
    return true;
}

// The background designer's cut-out frame mb(4) was dropped: compose the assistant image
// from the photograph under it, unless it lies partly outside the window.
bool ComposeAssistantImage() {
    PictureBox& frame = Mb(4);
    if (frame.Left() < 0 || frame.Top() < 0 || frame.Left() + frame.Width() > ScrWidth ||
        frame.Top() + frame.Height() > ScrHeight) {
        BgDesignerHost.MoveForm(0, 0);
        MsgBox(GetDictText(1183), MbCritical, AppTitle);
        return true;
    }
    PictureBox& photo = Mb(5);
    frame.SetAutoRedraw(true);
    photo.SetAutoRedraw(true);
    frame.Cls();
    BitBlt(&frame, 0, 0, frame.Width(), frame.Height(), &photo, frame.Left() + BgPicOffsetX,
           frame.Top() + BgPicOffsetY, SRCCOPY);
    if (PictureBox* asst = BgDesignerHost.AssistantPicture()) {
        asst->SetAutoSize(true);
        MaskedBlit(&frame, 0, 0, frame.Width(), frame.Height(), asst, 0, 0, frame.Width(),
                   frame.Height(), KeyMagenta);
    }
    frame.PictureFromImage();
    PrintPanel4HelpLines();
    BgDesignerHost.ShowUseAssistantButton();
    return true;
}

}  // namespace

void DragMainWindow(int button, int y) {
    if (ScrWidth >= MonitorSize().width) return;
    if (button != 1 || y >= 40) return;
    WindowHost.StartWindowMove();
}

void DragPanel2(int button) {
    if (button == 1) WindowHost.StartPanelDrag(2);
}

void ResetLabelClick(int index) {
    if (index == 0) {
        if (!WindowHost.WindowMaximised()) WindowHost.MoveWindow(0, 0);
    } else if (index == 1) {
        WindowHost.MinimiseWindow();
    }
}

void SourceLabelDown(int label, int x, int y) {
    if (label == 3) {
        // The sort label acts on the press and does not move.
        if (PopBackVisible()) {
            Beep();
            return;
        }
        if (CurScreen != 5 && CurScreen != 17) return;
        const int b = SrcSortByLabel.Left + 3;
        PressedFrame(b, 6, b + 20, 26);
        BuildPopUp(CurScreen == 5 ? 23 : 66, 0);
        return;
    }
    if ((label == 1 || label == 2) && PopBackVisible()) return;
    WindowLabel& l = SourceLabel(label);
    LabelButtonDown(l, x, y);
    if (label == 0) PressedFrame(10, 8, 28, 26);
}

void SourceLabelUp(int label, int x, int y) {
    if (label == 3) return;
    if ((label == 1 || label == 2) && PopBackVisible()) {
        Beep();
        return;
    }
    if (!LabelButtonUp(SourceLabel(label), x, y)) return;
    if (label == 0) {
        if (PopBackVisible()) {
            Beep();
            return;
        }
        if (CurScreen == 5 || CurScreen == 7) {
            BuildPopUp(CurScreen == 5 ? 20 : 68, 3);
            WindowHost.RepaintSubMenu();
        }
    } else if (label == 2) {
        const int d = SrcGenreLabel.Left;
        PressedFrame(d, 6, d + 18, 24);
        BuildPopUp(21, 4);
        WindowHost.RepaintSubMenu();
    } else if (label == 1) {
        if (CurScreen == 17) {
            BuildPopUp(75, 3);
        } else if (CurScreen == 5) {
            SrcAmtLabel.ForeColor = CurGame.HiliteColor;
            WindowHost.StartProjectFromSource();
        }
    }
}

void ClickChangeList(int row, const std::string& text, long long itemData) {
    if (row < 0) return;
    if (CurScreen == 100) {
        ChooseConsideredFilm(row, itemData);
        return;
    }
    std::string name = text;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    while (!name.empty() && name.front() == ' ') name.erase(name.begin());
    if (ScratchCyC == Money(kChangeListCreditsBackgrounds))
        ChosenCreditsBackground(name);
    else if (ScratchCyC == Money(kChangeListCreditsDesigns))
        ChosenCreditsDesign(name);
}

void ClickSourceList(int row, long long itemData) {
    ScreenLayout.ClicksBlocked = 0;
    if (row < 0) return;
    if (CurScreen == 5) {
        CurSourceId = ToInt16(itemData);
        WindowHost.LoadSourceIntoProject();
    }
    if (CurScreen == 17) {
        ScratchCyE = Money(itemData);
        ChooserIndex = static_cast<int>(itemData);
        WindowHost.OpenVaultFilmBreakdown();
    }
    if (CurScreen == 103 || CurScreen == 104 || CurScreen == 107) {
        Hooks.SetListCode(static_cast<int>(itemData));
        ActionCode = row;
        if (CurScreen == 103)
            Hooks.ReloadTalentDBRecord();
        else
            WindowHost.ReloadSourceDBRecord();
    }
}

void ClickTalentList(int row, long long itemData) {
    if (row < 0) return;
    if (CurPage == 5 && CurScreen != 100) {
        CurTalentId = static_cast<int>(itemData);
        SortLimit = ToInt16(row);
        if (CurTalentId > 0) {
            ReadTalentRec();
            WindowHost.SetProjectPanelUp();
            if (CurScreen == 3) WindowHost.ComputeScheduleWindow();
            WindowHost.DrawCastingScreen();
        } else {
            Hooks.ClearProjectPanelUp();
        }
    }
    if (CurPage == 7 && CurScreen != 100) {
        UserChoice = static_cast<int>(itemData);
        WorkText = WindowHost.ScreenFontName(UserChoice);
        WindowHost.BuildCreditsDesigner();
    }
    if (CurScreen == 18 && PickTalentRow(row, itemData)) {
        EnsureWorkBankLoaded();  // the list's schedule column reads the talent's bank
        WindowHost.BuildTalentPoolList();
    }
    if (CurScreen == 105) {
        PickTalentRow(row, itemData);
        ScratchCyC = Money(6543219);
        Hooks.DrawProductionDealScreen();
    }
}

bool PressContinuesMenuBarBurst(int entry, std::uint64_t stamp, int doubleClickMs) {
    const LastPress before = gLastPress;
    gLastPress = {true, entry, stamp};
    // A stamp earlier than the last one (the window system's clock wrapped) starts afresh.
    return entry >= 0 && before.held && before.entry == entry && stamp >= before.stamp &&
           stamp - before.stamp < static_cast<std::uint64_t>(doubleClickMs);
}

bool HandlePanelPress(int index, int button, int /*x*/, int /*y*/) {
    if (ActionCode == 98493) {
        ActionCode = 98491;  // the premiere's wait for a click ends
        return true;
    }
    if (ActionCode == 393929 && CreditsPreviewOn == -1) {
        CreditsStopRequest = -1;
        CreditsPreviewOn = 0;
        ActionCode = 0;
        StopSound();
        return true;
    }
    if (index == 1 && UserChoice == kChequeOpen) {
        // The cheque closes: the code that said it was open goes, so a panel shown later on
        // mb(1) takes its own presses.
        UserChoice = 0;
        WindowHost.ShowAgendaItem();
        HidePopUpPanel1();
        return true;
    }
    if (CurScreen == 110 && Mb(4).Visible()) {
        // The left button drags the cut-out frame; where it is dropped is composed.
        if (button == 1 && WindowHost.StartPanelDrag(4)) return true;
        if (BgDesignerHost.FormVisible()) return ComposeAssistantImage();
    }
    return false;
}

void PanelDragEnded(int panel) {
    if (panel == 4 && CurScreen == 110 && Mb(4).Visible() && BgDesignerHost.FormVisible())
        ComposeAssistantImage();
}

void InstallPanelPressHandler() {
    Hooks.PanelPressTaken = [](int index, int button, int x, int y) {
        return HandlePanelPress(index, button, x, y);
    };
}

void ResetWindowInput() {
    ResetLabelButtons();
    CurSourceId = SortLimit = 0;
    CreditsPreviewOn = CreditsStopRequest = 0;
    gLastPress = {};
    WindowHost = Defaults();
}

}  // namespace velmora
