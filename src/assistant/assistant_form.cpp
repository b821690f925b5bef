// The assistant window's state, and laying it out at start-up.
#include "assistant/assistant_form.h"

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "platform/paths.h"
#include "ui/player_style.h"
#include "ui/tab_sets.h"

namespace velmora {

// Keeps the assistant window as one global record plus five picture boxes, and fills both with
// their start-up layout. LoadAssistantWindow paints the background, then places panels, pictures
// and labels, measuring each exit label to place the next. The text panel's picture is cut out of
// the window's face, so the face must be loaded before the cut. ResetAssistantWindowLayout puts
// the record back to its defaults and empties the boxes, while UnloadAssistantForm only lowers two
// flags.
AssistantWindowState AsstForm;
std::int16_t AsstModal = 0;

// The box is built on the first call and lives until the program ends, so later calls give the
// same object and a reference to it may be kept.
PictureBox& AsstPicBox() {
    static PictureBox box("AsstPic", 350, 450);
    return box;
}

PictureBox& LovePicBox() {
    static PictureBox box("LovePic", 350, 450);
    return box;
}

PictureBox& AsstFaceBox() {
    static PictureBox box("AsstForm", 724, 484);
    return box;
}

PictureBox& AsstFrmBox() {
    static PictureBox box("AsstFrm", 350, 450);
    return box;
}

PictureBox& Picture1Box() {
    static PictureBox box("Picture1", 350, 450);
    return box;
}

namespace {

constexpr const char* kLineBreak = "\r\n";
// The hire label's place in the picture-choice panel, above the file list (ours to choose).
constexpr PixelRect kHireLabelPlace{5, 5, 340, 105};

// The text panel's size and its place on the window, whose picture block it shows.
constexpr int kFrameWidth = 350;
constexpr int kFrameHeight = 450;
// The layout and the background blit both use this offset; the panel's picture lines up with the
// window's only while they agree.
constexpr int kFrameLeft = 2;
constexpr int kFrameTop = 32;

// Loads folder + the trimmed name into the box; a name that is not a plain file name or a file
// that cannot be read leaves the box without a picture.
template <std::size_t N>
void LoadSkinPicture(PictureBox& box, const char* folder, const FixedText<N>& field) {
    const std::string name = field.trimmed();
    // The name is checked before it becomes part of a path, and a refused name never reaches
    // LoadPicture. Clearing on failure keeps the previous skin from staying in the box.
    if (!IsSafeName(name) || !box.LoadPicture(DataPath + folder + name)) box.ClearPicture();
}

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
    // Set after ApplyInterfaceStyle, so these two values hold whatever the style put there.
    hire.BackColor = StyleBackColor();
    hire.Opaque = false;
    AssistantFileList& list = AsstForm.File1;
    // Starts from a fresh font so that no attribute of an earlier one is carried over.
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
    DrawAssistantBackground();

    // Only the size is set; the window keeps the position it had.
    w.Form = {w.Form.left, w.Form.top, 724, 484};
    w.AsstFrm = {kFrameLeft, kFrameTop, kFrameWidth, kFrameHeight};
    w.AsstFrmBackColor = RGB(0, 128, 0);
    // The columns meet edge to edge: the text panel ends at 2 + 350 = 352, the scroll bar takes
    // the next 20, and both pictures share the place from 372 to 722.
    w.AsstPic = {372, 32, 350, 450};
    w.LovePic = {372, 32, 350, 450};
    w.Picture1 = {2, 2, 350, 450};
    w.AsstVS = {w.AsstFrm.right(), 32, 20, 450};
    // The boxes hold a position of their own besides the one in the record, so both are set to the
    // same numbers.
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
    // Just a starting height: the window on screen makes the wrapped text as high as its lines
    // need.
    text.Height = 10;
    for (WindowLabel& a : w.AsstAction) {
        a.Font = text.Font;
        a.ForeColor = CurGame.TextColor;
        a.Width = 2;
        a.Visible = false;
    }

    // The range test comes first so that Players is not indexed outside 1 to 10; such a player
    // number counts as showing the picture.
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
        // Needs the font and caption already set, because the width it yields places the next
        // label: a first label 60 wide puts the second at 5 + 60 + 20 = 85.
        SetLabelAutoSize(b, true);
        b.Left = left;
        b.Top = 7;
        b.Visible = true;
        left += b.Width + 20;
    }

    // With the list's design place this is 117 + 162 = 279, which puts the two labels at 284 and
    // 334.
    const int listBottom = w.File1.Place.top + w.File1.Place.height;
    for (int n = 0; n < 2; ++n) {
        WindowLabel& l = w.Label1[static_cast<std::size_t>(n)];
        l.Font = AsstLabelFont();
        l.ForeColor = CurGame.TextColor;
        l.BackColor = StyleBackColor();
        l.Opaque = false;
        Place(l, {5, listBottom + 5 + 50 * n, 340, 20});
        l.Caption = GetDictText(324 + n);
        // Only the second label shows at first.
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

void DrawAssistantBackground() {
    PictureBox& face = AsstFaceBox();
    PictureBox& frm = AsstFrmBox();
    if (ActionCode != kAsstPicturesLoaded) {
        LoadSkinPicture(face, "\\PicAsstBG\\", CurGame.AsstBGFile);
        LoadSkinPicture(Picture1Box(), "\\PicBG\\", CurGame.SkinBGFile);
    }
    frm.SetWidth(kFrameWidth);
    frm.SetHeight(kFrameHeight);
    // With no face there is nothing to cut from, and the panel's old block is dropped too.
    if (face.GetPicture().Empty()) {
        frm.ClearPicture();
        return;
    }
    face.SetAutoRedraw(true);
    frm.SetAutoRedraw(true);
    // The block ends at 352 across and 482 down, inside the face's 724 x 484.
    BitBlt(&frm, 0, 0, kFrameWidth, kFrameHeight, &face, kFrameLeft, kFrameTop, SRCCOPY);
    frm.PictureFromImage();
    face.SetAutoRedraw(false);
    frm.SetAutoRedraw(false);
}

void UnloadAssistantForm() {
    AsstForm.Visible = false;
    AsstForm.Loaded = false;
}

void ResetAssistantWindowLayout() {
    // Assigns into the same object, so references to AsstForm stay valid, but captions, file list
    // and scroll position are lost.
    AsstForm = AssistantWindowState{};
    AsstModal = 0;
    // The boxes are not part of the record, so clearing it does not touch them; they are emptied,
    // placed and hidden separately.
    for (PictureBox* box : {&AsstPicBox(), &LovePicBox()}) {
        box->ClearPicture();
        box->Move(372, 32, 350, 450);
        box->SetVisible(false);
    }
    for (PictureBox* box : {&AsstFaceBox(), &AsstFrmBox(), &Picture1Box()}) {
        box->ClearPicture();
        box->Cls();
    }
}

}  // namespace velmora
