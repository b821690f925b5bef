// The assistant window's operations.
#include "assistant/assistant_window.h"

#include <cmath>

#include "agenda/agenda_screen.h"
#include "assistant/about_screen.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_form_window.h"
#include "assistant/assistant_help.h"
#include "assistant/franchise_report.h"
#include "assistant/help_editor.h"
#include "assistant/manual_window.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_close.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "ui/player_style.h"
#include "ui/player_wait.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

// Fills and drives AsstForm, the shared state of one window that shows either the assistant
// (AsstMode -1) or the companion (AsstMode 0). PrepareAsstWindow or PrepareLoveWindow sets the
// mode, captions, picture and width. The caller then sets the text, LayoutAsstLabels measures and
// places it, and ShowAsstModal or ShowAsstModeless puts the window up. Presses and keys come back
// through AsstLabelDown, AsstLabelUp and AsstFormKeyUp. A modal show ends when one of them makes
// AsstForm.Visible false, so hiding the window is also what lets the waiting caller go on.
int AsstMode = 0;
LabelPress AsstPress;
std::function<void(const AsstPage&)> AsstPageRecorder;

void NoteAsstPage(const std::string& text, const std::string& first, const std::string& second) {
    // The last field is false for a page of text; ShowAsstPictureList passes true for the picture
    // list. Without a recorder nothing is noted.
    if (AsstPageRecorder) AsstPageRecorder({text, first, second, false});
}

namespace {

constexpr const char* kLineBreak = "\r\n";
constexpr int kLoveLineLen = 500;  // one companion line in \MstFiles\qvr_love.dat
constexpr int kTextAreaHeight = 450;
constexpr int kKeyEscape = 27;
constexpr int kKeySpace = 32;
constexpr int kKeyEnter = 13;
constexpr int kKeyF1 = 112;
constexpr int kKeyF12 = 123;

bool PlayerValid() {
    return CurPlayer >= 1 && CurPlayer <= 10;
}

// The picture-shown flag of the assistant (AsstMode -1) or of the companion; -1: wide window.
Flag* ShownFlag(bool assistant) {
    // Without a valid player there is no flag to read or write: PictureShown then counts the
    // picture as shown, and ToggleAsstPicture does nothing.
    if (!PlayerValid()) return nullptr;
    return &Players[CurPlayer].AssistantSettings[assistant ? 1 : 2];
}

bool PictureShown(bool assistant) {
    const Flag* f = ShownFlag(assistant);
    return !f || f->get() == -1;
}

// Loads folder\name into box; a name refused by the folder join or a picture that cannot be
// read leaves the box empty.
void LoadFromFolder(PictureBox& box, const std::string& folder, const std::string& name) {
    try {
        // The empty name is tested first, so SafeJoin is not asked to join a folder with nothing.
        if (name.empty() || !box.LoadPicture(SafeJoin(DataPath + folder, name))) box.ClearPicture();
    } catch (const RuntimeError&) {
        box.ClearPicture();
    }
}

// A picture name field: a field never written (NUL first) counts as empty.
std::string PictureName(const FixedText<50>& field) {
    std::string name = field.str();
    if (!name.empty() && name[0] == '\0') return {};
    return TrimBlanks(name);
}

void SetExitCaption(int n, int text) {
    WindowLabel& l = AsstForm.AsstExit[static_cast<std::size_t>(n)];
    SetLabelCaption(l, GetDictText(text));
}

// Places the exit labels along the top: 5, then 20 pixels after each label's right edge.
void PlaceExitLabels() {
    // Reads the labels' present widths, so it has to run again after a caption changes. Widths of
    // 60 and 80 for the first two labels put the three at 5, 85 and 185.
    int left = 5;
    for (WindowLabel& l : AsstForm.AsstExit) {
        l.Left = left;
        l.Top = 7;
        left += l.Width + 20;
    }
}

std::string HireText(int first, int folderText) {
    return GetDictText(first) + kLineBreak + "The Velmora Game Folder" + DictMark315 + kLineBreak +
           GetDictText(folderText) + kLineBreak + kLineBreak + GetDictText(387) + " " +
           GetDictText(388) + " ";
}

// The text's height when wrapped to its width.
int WrappedHeight(const WindowLabel& label) {
    // A 1 x 1 box kept only for measuring. DT_CALCRECT makes the draw call compute the rectangle's
    // bottom without painting, and DT_NOPREFIX keeps an ampersand in the text an ordinary
    // character. An empty caption counts as one line high.
    static PictureBox measure("AsstMeasure", 1, 1);
    measure.SetFont(label.Font);
    if (label.Caption.empty()) return measure.TextHeight("A");
    TextRect r{0, 0, label.Width, 0};
    measure.DrawText(label.Caption, r, DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX);
    return r.Height();
}

// The picker's selection, or an empty text.
std::string ChosenFile() {
    const AssistantFileList& list = AsstForm.File1;
    // Selected is -1 from the opening of the list until a file is clicked, and HirePicture takes
    // the empty text returned here as nothing to do.
    if (list.Selected < 0 || list.Selected >= static_cast<int>(list.Files.size())) return {};
    return list.Files[static_cast<std::size_t>(list.Selected)];
}

void HirePicture() {
    const std::string name = TrimBlanks(ChosenFile());
    if (name.empty() || !PlayerValid()) return;
    PlayerRec& p = Players[CurPlayer];
    if (AsstMode == -1) {
        // The name is stored before the help page is shown, because that page reloads the picture
        // from the player's record through LoadAsstPicture.
        p.AssistantPicture = name;
        ShowAsstHelp(1);
        BlendAssistantPicture();
        // The dimmed copy goes through a temporary file, so a failed write leaves the old one.
        const std::string number =
            std::string(CurPlayer < 10 ? "0" : "") + std::to_string(CurPlayer);
        const std::string path = DataPath + "\\PicDim\\AsstDim" + number + ".bmp";
        const std::string temp = path + ".tmp";
        if (AsstPicBox().SaveImageBmp(temp)) RenameFile(temp, path);
        // The box held the blended picture for saving, so the chosen one is loaded again. Player
        // 3's saved copy is AsstDim03.bmp, player 10's AsstDim10.bmp.
        LoadFromFolder(AsstPicBox(), "\\PicAsst", name);
    } else {
        p.LovePicture = name;
        AsstForm.AsstLabel.Caption = GetDictText(1213);
        LayoutAsstLabels();
    }
}

void CancelPicture() {
    if (!PlayerValid()) return;
    PlayerRec& p = Players[CurPlayer];
    if (AsstMode == -1) {
        // A stored picture that is missing empties the picture.
        LoadFromFolder(AsstPicBox(), "\\PicAsst", PictureName(p.AssistantPicture));
        ShowAsstHelp(2);
    } else {
        // A stored companion that is missing leaves the picture shown.
        const std::string name = PictureName(p.LovePicture);
        // An empty name gives an empty Picture and a refused one throws; neither gets as far as
        // SetPicture.
        try {
            const Picture pic =
                name.empty() ? Picture() : Picture::Load(SafeJoin(DataPath + "\\PicLove", name));
            if (!pic.Empty()) LovePicBox().SetPicture(pic);
        } catch (const RuntimeError&) {
        }
        AsstForm.AsstLabel.Caption = GetDictText(1214);
        LayoutAsstLabels();
    }
}

// Ends the page the window shows as its own Close does, the screen beneath left as it is: the
// window hidden, its text and picture list gone, so its next use starts from its own page.
void EndAssistantPage() {
    // Ends the wait in ShowAsstModal if one is running. AsstModal is left alone here, since that
    // method resets it once its wait returns.
    AsstForm.Visible = false;
    AsstForm.Modal = false;
    AsstForm.AsstLabel.Caption.clear();
    AsstForm.Picture1Visible = false;
}

// The refresh of the screen beneath a closed window.
void RefreshScreenBeneath() {
    // These cases are tried in turn and more than one can apply. The project summary is the
    // exception: it returns at once, so the main menu panel further down is not reached.
    if (CurScreen == kAgendaScreen) ShowAgendaItem();
    if (CurScreen == 105 && Hooks.ProjectPanelUp && Hooks.ProjectPanelUp()) {
        PictureBox* main = Hooks.mb[0];
        const int h = main ? main->Height() : 0;
        // LoadAgentPicture takes no arguments, so the sprite size and place are set before the
        // call. The size is a square as high as the main box, or 0 without one.
        SpriteW = h;
        SpriteH = h;
        SpriteX = 5;
        SpriteY = 115;
        if (Hooks.LoadAgentPicture) Hooks.LoadAgentPicture();
        if (ActivePanel >= 0 && ActivePanel < 6 && Hooks.mb[static_cast<std::size_t>(ActivePanel)])
            Hooks.mb[static_cast<std::size_t>(ActivePanel)]->Refresh();
    }
    if ((CurScreen == 3 || CurScreen == 121 || CurScreen == 123) && CurPage == 2) {
        if (Hooks.DrawProjectSummary) Hooks.DrawProjectSummary();
        return;
    }
    if (CurScreen == 100)
        for (int k = 1; k <= 30; ++k) ScreenItems[k].Inactive = 0;
    if (CurScreen == 12) Run(Hooks.DrawStudioBungalows);
    if (CurScreen == 113 && Hooks.DrawReleaseSummary) Hooks.DrawReleaseSummary();
    // The range test comes first because CurItem indexes ScreenItems, which is counted from 1.
    if (CurItem >= 1 && CurItem <= ScreenItems.high() && ScreenItems[CurItem].HelpNo == 1002) {
        DoEvents();
        Run(Hooks.ShowMainMenuPanel);
    }
}

}  // namespace

void HideAssistantWindow() {
    // Another window takes over: a page left unanswered (the picture list above all) ends, or
    // the window's next use (a help, a question, another person's turn) showed it.
    if (AsstForm.Visible) EndAssistantPage();
}

void EndAssistantWithGame() {
    EndAssistantPage();
    AsstMode = 0;
    // Drops a press still held, so a release arriving later finds nothing pending in AsstLabelUp.
    AsstPress = {};
    SyncAssistantFormWindow();
}

void PrepareAsstWindow() {
    // Each use of the window shows its own page: a picture list left open goes.
    AsstForm.Picture1Visible = false;
    const bool shown = PictureShown(true);
    SetExitCaption(0, shown ? 319 : 323);
    SetExitCaption(1, 320);
    SetExitCaption(2, 321);
    PlaceExitLabels();
    StyleAssistantHireLabel();
    AsstForm.AsstHireLabel.Caption = HireText(326, 498);
    WindowLabel& hire = AsstForm.Label1[0];
    hire.Caption = GetDictText(324);
    // The two picker labels hang below the file list. A list at top 40 with height 300 puts the
    // first at 350 and the second at 370.
    hire.Top = AsstForm.File1.Place.top + AsstForm.File1.Place.height + 10;
    AsstForm.Label1[1].Top = hire.Top + 20;
    // From here on the picture toggle, the file list, the preview and the hiring work on the
    // assistant, not the companion.
    AsstMode = -1;
    SetAsstWindowWidth(shown ? 0 : 1);
    LoadAsstPicture();
}

void PrepareLoveWindow() {
    AsstPicBox().SetVisible(false);
    // Hiding the window here also decides how PickLoveLine ends: it shows a hidden window modally,
    // while one still up only takes the new line.
    if (AsstForm.Visible && CurItem == 5) {
        AsstForm.Visible = false;
        DrawScreenItems();
    }
    AsstMode = 0;
    AsstForm.Picture1Visible = false;
    const bool shown = PictureShown(false);
    SetExitCaption(0, shown ? 319 : 323);
    SetExitCaption(1, 328);
    SetExitCaption(2, 321);
    PlaceExitLabels();
    const std::string name =
        PlayerValid() ? PictureName(Players[CurPlayer].LovePicture) : std::string();
    LoadFromFolder(LovePicBox(), "\\PicLove", name);
    LovePicBox().SetVisible(true);
    WindowLabel& hire = AsstForm.Label1[0];
    hire.Caption = GetDictText(330);
    // Stays hidden until AsstFileClicked shows it, so the companion's label appears once there is
    // a file to take.
    hire.Visible = false;
    WindowLabel& cancel = AsstForm.Label1[1];
    cancel.Caption = GetDictText(325);
    cancel.Font = AsstLabelFont();
    cancel.ForeColor = CurGame.TextColor;
    cancel.BackColor = StyleBackColor();
    cancel.Opaque = false;
    cancel.Visible = true;
    StyleAssistantHireLabel();
    AsstForm.AsstHireLabel.Caption = HireText(329, 499);
    SetAsstWindowWidth(shown ? 0 : 1);
}

void SetAsstWindowWidth(int mode) {
    // Mode 1 is the narrow window without the picture; other values give the wide one. The wide
    // case also turns the picture-choice label on, so a caller that wants it hidden must hide it
    // after PrepareAsstWindow, as ShowAsstMessage does. The first exit caption changes in both
    // cases, hence the new placing at the end.
    if (mode == 1) {
        AsstForm.Form.width = 372;
        SetExitCaption(0, 323);
    } else {
        AsstForm.Form.width = 724;
        AsstForm.AsstFrm.left = 2;
        AsstForm.AsstExit[1].Visible = true;
        SetExitCaption(0, 319);
    }
    PlaceExitLabels();
}

void ToggleAsstPicture() {
    // The flag lives in the player's record, so the next page prepared for that player opens at
    // the width chosen here.
    Flag* f = ShownFlag(AsstMode == -1);
    if (!f) return;
    if (f->get() == -1) {
        *f = Flag::False;
        SetAsstWindowWidth(1);
    } else {
        *f = Flag::True;
        SetAsstWindowWidth(0);
    }
}

void PlaceAsstActionLabels() {
    // Stacks the labels under the text, 10 pixels apart and centred on x 175. A text at top 5 with
    // height 200 puts a first label 16 high at 215 and the second at 241; a width of 100 gives
    // left 125. ShowAsstHelp calls this before the text is measured, and LayoutAsstLabels places
    // the labels again afterwards.
    int above = AsstForm.AsstLabel.Top + AsstForm.AsstLabel.Height;
    for (WindowLabel& a : AsstForm.AsstAction) {
        AutoSizeLabel(a);
        a.Top = above + 10;
        a.Left = 175 - a.Width / 2;
        above = a.Top + a.Height;
    }
}

void SetAsstScrollBar(int contentBottom) {
    AssistantWindowState& w = AsstForm;
    // Every layout starts at the top of the text. When the content fits, the step sizes and
    // maximum keep their old values, as the bar is hidden.
    w.Scroll.Value = 0;
    w.Scroll.Visible = contentBottom > kTextAreaHeight;
    if (!w.Scroll.Visible) return;
    // The bar ends at 354 + 16 = 370, so it still fits the narrow window of 372 pixels.
    w.AsstVS = {354, 32, 16, kTextAreaHeight};
    static PictureBox measure("AsstMeasure", 1, 1);
    measure.SetFont(w.AsstLabel.Font);
    w.Scroll.SmallChange = measure.TextHeight("1");
    w.Scroll.LargeChange = w.AsstFrm.height;
    // The furthest scroll brings the content's end to the frame's lower edge: content 700 high in
    // a frame of 450 gives 250.
    w.Scroll.Max = contentBottom - w.AsstFrm.height;
}

void LayoutAsstLabels() {
    AssistantWindowState& w = AsstForm;
    WindowLabel& text = w.AsstLabel;
    // The caption must already be set, since the height, the places of the actions and the scroll
    // range all follow from it. A caption changed later needs another call.
    text.Font = AsstLabelFont();
    text.Width = 330;
    text.Left = 5;
    text.Top = 5;
    text.Height = WrappedHeight(text);
    // The text's height without its top margin of 5, because AsstScrolled puts the text at minus
    // the scroll value with no margin.
    int bottom = text.Height;
    int above = text.Top + text.Height;
    for (WindowLabel& a : w.AsstAction) {
        // An action without a caption takes no room, so a page with no question scrolls over its
        // text alone.
        if (TrimBlanks(a.Caption).empty()) continue;
        AutoSizeLabel(a);
        a.Top = above + 10;
        a.Left = 175 - a.Width / 2;
        a.Opaque = false;
        above = a.Top + a.Height;
        bottom = above;
    }
    SetAsstScrollBar(bottom);
    w.AsstFrmVisible = true;
    text.Opaque = false;
}

void AsstScrolled(int value) {
    AssistantWindowState& w = AsstForm;
    w.Scroll.Value = value;
    // The actions follow from the text's new place. Scrolled by 120, a text 600 high puts the
    // first action at -120 + 600 + 10 = 490.
    w.AsstLabel.Top = -value;
    WindowLabel& a0 = w.AsstAction[0];
    WindowLabel& a1 = w.AsstAction[1];
    if (a0.Visible) a0.Top = w.AsstLabel.Top + w.AsstLabel.Height + 10;
    if (a1.Visible) a1.Top = a0.Top + a0.Height + 10;
}

void LoadAsstPicture() {
    PictureBox& box = AsstPicBox();
    try {
        // With this choice the picture comes from the lowest numbered human player, whoever
        // CurPlayer is: humans at 3 and 7 give player 3's. With no human player the ordinary
        // choice below applies.
        if (UserChoice == 5423) {
            for (int j = 1; j <= 10; ++j) {
                if (CurGame.HumanFlags[j].get() != -1) continue;
                LoadFromFolder(box, "\\PicAsst", PictureName(Players[j].AssistantPicture));
                box.ZOrder();
                box.SetVisible(true);
                return;
            }
        }
        if (CurGame.GameRunning.get() == -1 && PlayerValid()) {
            LoadFromFolder(box, "\\PicAsst", PictureName(Players[CurPlayer].AssistantPicture));
            box.ZOrder();
            box.SetVisible(true);
            return;
        }
        // Only loads the picture; unlike the two cases above it leaves the box's visibility and
        // stacking order unchanged.
        LoadFromFolder(box, "\\MstPics", "Asst0000.jpg");
    } catch (const RuntimeError&) {
        box.ClearPicture();
    }
}

void LoadLovePicture() {
    if (CurGame.GameRunning.get() == -1 && PlayerValid())
        LoadFromFolder(AsstPicBox(), "\\PicLove", PictureName(Players[CurPlayer].LovePicture));
    else
        LoadFromFolder(AsstPicBox(), "\\MstPics", "Love0000.jpg");
}

void ShowAsstPictureList() {
    if (AsstPageRecorder) AsstPageRecorder({{}, {}, {}, true});
    AssistantFileList& list = AsstForm.File1;
    list.Folder = DataPath + (AsstMode == -1 ? "\\PicAsst" : "\\PicLove");
    // The folder is read anew at each opening. AsstFileClicked takes its index from this list, so
    // the selection is cleared together with it.
    list.Files = ListFiles(list.Folder, "*.jpg;*.bmp");
    list.Selected = -1;
    AsstForm.Picture1.height = AsstForm.Form.height - 4;
    AsstForm.Picture1Visible = true;
}

void AsstFileClicked(int index) {
    AssistantFileList& list = AsstForm.File1;
    if (index < 0 || index >= static_cast<int>(list.Files.size())) return;
    list.Selected = index;
    const std::string& name = list.Files[static_cast<std::size_t>(index)];
    if (AsstMode == -1) {
        // The preview takes the picture's own size, cut at 350 x 450.
        PictureBox& box = AsstPicBox();
        // Loaded before the box is touched, so an error thrown here leaves the earlier preview and
        // its size in place.
        const Picture pic = Picture::Load(SafeJoin(DataPath + "\\PicAsst", name));
        box.ClearPicture();
        // A picture of 800 x 600 gives a box of 350 x 450, one of 200 x 300 keeps its size, and an
        // empty one gives the full 350 x 450.
        box.SetWidth(std::min(350, pic.Empty() ? 350 : pic.Width()));
        box.SetHeight(std::min(450, pic.Empty() ? 450 : pic.Height()));
        if (!pic.Empty()) box.SetPicture(pic);
    } else {
        LoadFromFolder(LovePicBox(), "\\PicLove", name);
    }
    AsstForm.Label1[0].Visible = true;
    AsstForm.Label1[1].Visible = true;
}

void PickLoveLine() {
    std::string path = DataPath + "\\MstFiles\\qvr_love.dat";
    path = GetShortPath(path);
    // Counted from the file at each pick: the companion editor may have added or deleted lines.
    const long long length = FileLen(path);
    // Whole records only: 1250 bytes count as 2 lines and the rest is ignored. A negative length
    // counts as no lines, which leaves the text empty.
    const long long count = length < 0 ? 0 : length / kLoveLineLen;
    std::string line;
    if (count > 0) {
        // Record numbers start at 1. With 4 lines a draw of 0.6 gives floor(2.4) + 1 = 3.
        const long long rec =
            static_cast<long long>(std::floor(static_cast<double>(NextRandom()) * count)) + 1;
        const int no = FreeFile();
        OpenRandomFile(no, path, kLoveLineLen);
        FixedText<kLoveLineLen> text;
        try {
            GetRecord(no, rec, text);
        } catch (...) {
            // The file number is released before the error goes on to the caller; otherwise the
            // file would stay open.
            CloseFile(no);
            throw;
        }
        CloseFile(no);
        line = text.trimmed();
    }
    // Set before the test for a loaded window, so the line can be read from here even when nothing
    // is shown.
    AsstMessageShown = line;
    if (!AsstForm.Loaded) return;
    PrepareLoveWindow();
    LoadLovePicture();
    NoteAsstPage(line);
    AsstForm.AsstLabel.Caption = line;
    LayoutAsstLabels();
    for (WindowLabel& a : AsstForm.AsstAction) a.Visible = false;
    AsstForm.AsstExit[2].Visible = true;
    AsstForm.AsstLabel.Visible = true;
    AsstMode = 0;
    if (!AsstForm.Visible) ShowAsstModal();
}

void CloseAssistantWindow() {
    // The page ends before the refresh, so the window is already closed if the refresh fails.
    EndAssistantPage();
    try {
        RefreshScreenBeneath();
    } catch (const RuntimeError&) {
        DoEvents();  // the refresh ends at its first error
    }
}

void ShowAsstModal(const char* waitName) {
    // While this is -1, AsstFormKeyUp refuses to close an assistant page by key, unless UserChoice
    // is 1322. It is put back to 0 after the wait, whether the player closed the window or no
    // answer could come.
    AsstModal = -1;
    AsstForm.Visible = true;
    AsstForm.Modal = true;
    AsstForm.Topmost = false;
    const bool closed = WaitForPlayer({waitName, [] { return !AsstForm.Visible; }, {}});
    // Nothing can answer (no window system, no script): the show ends as if closed.
    if (!closed) AsstForm.Visible = false;
    AsstForm.Modal = false;
    AsstModal = 0;
}

void ShowAsstModeless() {
    AsstForm.Visible = true;
    AsstForm.Modal = false;
    AsstForm.Topmost = true;
}

bool ReleaseInside(const LabelPress& press, int x, int y) {
    // The area starts at the point stored by AsstLabelDown and has a fixed height of 22. A press
    // stored at 100, 50 with width 60 accepts x from 100 to 160 and y from 50 to 71.
    return press.x <= x && x <= press.x + press.width && press.y <= y && y < press.y + 22;
}

namespace {

WindowLabel* LabelOf(AsstLabelKind kind, int index) {
    if (index < 0) return nullptr;
    const auto i = static_cast<std::size_t>(index);
    switch (kind) {
        case AsstLabelKind::Exit:
            return index < 3 ? &AsstForm.AsstExit[i] : nullptr;
        case AsstLabelKind::Action:
            return index < 2 ? &AsstForm.AsstAction[i] : nullptr;
        case AsstLabelKind::Picker:
            return index < 2 ? &AsstForm.Label1[i] : nullptr;
    }
    return nullptr;
}

}  // namespace

void AsstLabelDown(AsstLabelKind kind, int index, int screenX, int screenY) {
    WindowLabel* l = LabelOf(kind, index);
    if (!l) return;
    // Kept until the release, which AsstLabelUp measures against this point and width. The shift
    // of 3 pixels shows the label pressed and is undone there.
    AsstPress = {screenX, screenY, l->Width, true};
    l->Left += 3;
    l->Top += 3;
    if (kind == AsstLabelKind::Exit) {
        // Pressing an exit label closes an open picture list; releasing the second one opens it
        // again.
        AsstForm.Picture1Visible = false;
        l->ForeColor = CurGame.HiliteColor;
    }
}

void AsstLabelUp(AsstLabelKind kind, int index, int screenX, int screenY) {
    WindowLabel* l = LabelOf(kind, index);
    if (!l || !AsstPress.pressed) return;
    // The press is used up and the label moved back before the release point is tested, so letting
    // go outside cancels the action without leaving the label shifted.
    AsstPress.pressed = false;
    l->Left -= 3;
    l->Top -= 3;
    if (!ReleaseInside(AsstPress, screenX, screenY)) return;
    switch (kind) {
        case AsstLabelKind::Exit:
            if (index == 0) ToggleAsstPicture();
            if (index == 1) ShowAsstPictureList();
            if (index == 2) CloseAssistantWindow();
            l->ForeColor = CurGame.TextColor;
            break;
        case AsstLabelKind::Action:
            // AwaitAsstAnswer waits for 0 or 1 here. The answer is set before the window is
            // hidden, because that wait also checks whether the window is still visible.
            UserChoice = index;
            AsstForm.Visible = false;
            for (WindowLabel& a : AsstForm.AsstAction) a.Caption.clear();
            break;
        case AsstLabelKind::Picker:
            if (index == 0)
                HirePicture();
            else
                CancelPicture();
            AsstForm.Picture1Visible = false;
            break;
    }
}

std::string AsstHowToLeave() {
    const AssistantWindowState& w = AsstForm;
    const WindowLabel* ways[2] = {};
    int n = 0;
    // Visible actions come first, as a question hides the Close label. Close is named only when no
    // action is offered, and with neither the result is empty, which AsstFormKeyUp takes as
    // nothing to say.
    for (const WindowLabel& a : w.AsstAction)
        if (a.Visible && !TrimBlanks(a.Caption).empty() && n < 2) ways[n++] = &a;
    if (n == 0 && w.AsstExit[2].Visible) ways[n++] = &w.AsstExit[2];
    if (n == 2) return HowToLeave(EitherCaption(ways[0]->Caption, ways[1]->Caption));
    if (n == 1) return HowToLeave(NamedCaption(ways[0]->Caption));
    return {};
}

int AsstFormKeyUp(int keyCode) {
    const bool closeKey = keyCode == kKeyEscape || keyCode == kKeySpace;
    // Tested before the modal case, so Escape and Space close a companion page even while it is
    // shown modally. A result of 0 means the key was used up.
    if (AsstMode == 0 && closeKey) {
        CloseAssistantWindow();
        return 0;
    }
    // A modal assistant page beeps and stays up: Escape returns 27 here, not 0. With UserChoice
    // 1322 the test is passed over and the closing keys below work.
    if (AsstModal == -1 && UserChoice != 1322) {
        Beep();
        // A close refused (Escape, Space, the window system's close), Enter or a function key
        // says how the window is left: by one of the actions it offers, or by its Close.
        if (closeKey || keyCode == kKeyEnter || (keyCode >= kKeyF1 && keyCode <= kKeyF12)) {
            if (const std::string how = AsstHowToLeave(); !how.empty()) SayHowToGoOn(how);
        }
        return keyCode;
    }
    if (closeKey) {
        CloseAssistantWindow();
        return 0;
    }
    return keyCode;
}

void FillAssistantSlots(HookTable& h) {
    h.PickLoveLine = PickLoveLine;
    h.ShowFranchiseEarnings = ShowFranchiseEarnings;
    h.UnloadAssistantWindow = UnloadAssistantForm;
    h.DrawAssistantBackground = DrawAssistantBackground;
    // The table keeps the box's address, so the box has to live as long as the table is used. The
    // small functions below read the window's state at each call instead.
    h.AsstPic = &AsstPicBox();
    h.AssistantFileChoice = [] { return ChosenFile(); };
    h.OpenAboutScreen = OpenAboutScreen;
    h.ManualWindowOpen = [] { return ManualForm.Loaded && ManualForm.Visible; };
    h.TutorialInProgress = [] { return ManualUp == -1; };
    h.ShowManualStudioName = SetManualStudioName;
}

void ResetAssistantWindow() {
    AsstMode = 0;
    // Dropped so that pages shown after the reset do not reach a recorder set before it.
    AsstPageRecorder = nullptr;
    AsstPress = {};
    ResetManualWindow();
    ResetHelpEditor();
}

}  // namespace velmora
