// The assistant window's state, and laying it out at start-up.
#include "assistant/assistant_form.h"

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "ui/player_style.h"
#include "ui/tab_sets.h"

namespace velmora {

AssistantWindowState AsstForm;
std::int16_t AsstModal = 0;

PictureBox& AsstPicBox() {
    static PictureBox box("AsstPic", 350, 450);
    return box;
}

PictureBox& LovePicBox() {
    static PictureBox box("LovePic", 350, 450);
    return box;
}

namespace {

constexpr const char* kLineBreak = "\r\n";
// The hire label's place in the picture-choice panel, above the file list (ours to choose).
constexpr PixelRect kHireLabelPlace{5, 5, 340, 105};

void Place(WindowLabel& l, const PixelRect& r) {
    l.Left = r.left;
    l.Top = r.top;
    l.Width = r.width;
    l.Height = r.height;
}

}  // namespace

FontSpec AsstLabelFont() {
    FontSpec f;
    f.name = MainFontName;
    f.size = 10;
    f.bold = true;
    return f;
}

void StyleAssistantHireLabel() {
    WindowLabel& hire = AsstForm.AsstHireLabel;
    ApplyInterfaceStyle(hire);
    hire.BackColor = StyleBackColor();
    hire.Opaque = false;
    AssistantFileList& list = AsstForm.File1;
    list.Font = FontSpec{};
    list.Font.name = MainFontName;
    list.Font.size = 10;
    list.Font.bold = true;
    list.ForeColor = MainTextColor();
    list.BackColor = StyleBackColor();
}

void LoadAssistantWindow() {
    AssistantWindowState& w = AsstForm;
    w.Loaded = true;
    w.Visible = false;
    if (Hooks.DrawAssistantBackground) Hooks.DrawAssistantBackground();

    w.Form = {w.Form.left, w.Form.top, 724, 484};
    w.AsstFrm = {2, 32, 350, 450};
    w.AsstFrmBackColor = RGB(0, 128, 0);
    w.AsstPic = {372, 32, 350, 450};
    w.LovePic = {372, 32, 350, 450};
    w.Picture1 = {2, 2, 350, 450};
    w.AsstVS = {w.AsstFrm.right(), 32, 20, 450};
    for (PictureBox* box : {&AsstPicBox(), &LovePicBox()}) {
        box->Move(372, 32, 350, 450);
        box->SetVisible(false);
    }
    WindowLabel& text = w.AsstLabel;
    text.Font = AsstLabelFont();
    text.ForeColor = CurGame.TextColor;
    text.Left = 5;
    text.Top = 5;
    text.Width = 330;
    text.Height = 10;
    for (WindowLabel& a : w.AsstAction) {
        a.Font = text.Font;
        a.ForeColor = CurGame.TextColor;
        a.Width = 2;
        a.Visible = false;
    }

    const bool showsPicture =
        CurPlayer < 1 || CurPlayer > 10 || Players[CurPlayer].AssistantSettings[1].get() == -1;
    const int captions[3] = {showsPicture ? 319 : 323, 320, 321};
    int left = 5;
    for (int n = 0; n < 3; ++n) {
        WindowLabel& b = w.AsstExit[static_cast<std::size_t>(n)];
        b.Font = AsstLabelFont();
        b.ForeColor = CurGame.TextColor;
        b.Opaque = false;
        b.Caption = GetDictText(captions[n]);
        SetLabelAutoSize(b, true);
        b.Left = left;
        b.Top = 7;
        b.Visible = true;
        left += b.Width + 20;
    }

    const int listBottom = w.File1.Place.top + w.File1.Place.height;
    for (int n = 0; n < 2; ++n) {
        WindowLabel& l = w.Label1[static_cast<std::size_t>(n)];
        l.Font = AsstLabelFont();
        l.ForeColor = CurGame.TextColor;
        l.BackColor = StyleBackColor();
        l.Opaque = false;
        Place(l, {5, listBottom + 5 + 50 * n, 340, 20});
        l.Caption = GetDictText(324 + n);
        l.Visible = n == 1;
    }

    StyleAssistantHireLabel();
    WindowLabel& hire = w.AsstHireLabel;
    Place(hire, kHireLabelPlace);
    hire.Caption = GetDictText(326) + kLineBreak + "The Velmora Game Folder" + DictMark315 +
                   kLineBreak + GetDictText(498) + kLineBreak + kLineBreak + GetDictText(387) +
                   " " + GetDictText(388) + " " + GetDictText(389);
    hire.Visible = true;
}

void UnloadAssistantForm() {
    AsstForm.Visible = false;
    AsstForm.Loaded = false;
}

void ResetAssistantWindowLayout() {
    AsstForm = AssistantWindowState{};
    AsstModal = 0;
    for (PictureBox* box : {&AsstPicBox(), &LovePicBox()}) {
        box->ClearPicture();
        box->Move(372, 32, 350, 450);
        box->SetVisible(false);
    }
    Hooks.DrawAssistantBackground = nullptr;
}

}  // namespace velmora
