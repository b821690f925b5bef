// The image manager's picture tools: resizing, dimming, the logo text and saving.
#include "images/image_tools.h"

#include <cstdlib>

#include "assistant/assistant_help.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/alpha_panels.h"
#include "gfx/main_window_values.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "images/image_preview.h"
#include "images/picture_header.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/image_manager_labels.h"
#include "ui/player_style_choosers.h"

namespace velmora {

namespace {

// Changes the working picture by scaling, dimming or printing text on it, and saves the part seen
// through the frame. The frame box doubles as a drawing surface: ResizeBy and SaveVisiblePicture
// size it, draw the picture into it and clear it again. SaveCommand and SaveLogoCommand set
// SaveNameMode and open the name box, ImgSaveKey edits the text, and Enter leads through SaveEnter
// to SaveVisiblePicture. Resizing relies on ImgResizeFraction and ImgEnlarge, which the preview
// sets when it finds a fit.
constexpr int kSaveNameLength = 50;

// Where the frame lies again after a resize: the category's own size.
void FrameBackToCategory() {
    const ImgCategoryInfo row = ImgCategoryRow(ImgCategory);
    // A category without a width of its own leaves the frame as it stands.
    if (row.width > 0) {
        ImgFrmBox().SetWidth(row.width);
        ImgFrmBox().SetHeight(row.height);
    }
}

// The scroll bars again for the picture's new size; the picture back at the frame's origin.
void ScrollBarsAgain() {
    ImgFormState& f = ImgForm;
    PictureBox& pic = ImgPicBox();
    // The set-up functions put each bar back to 0, so the picture must return to the origin for
    // bar and position to agree.
    pic.SetLeft(0);
    pic.SetTop(0);
    // Hidden first because the set-up functions can only show a bar; one no longer needed would
    // otherwise stay.
    f.ImgHS.Visible = false;
    if (pic.Width() > ImgTargetWidth) SetupHorizontalScroll();
    f.ImgVS.Visible = false;
    if (pic.Height() > ImgTargetHeight) SetupVerticalScroll();
}

// Scales the working picture by k through the frame as the scratch surface.
void ResizeBy(float k, bool smooth) {
    PictureBox& pic = ImgPicBox();
    PictureBox& frm = ImgFrmBox();
    const int w = pic.Width();
    const int h = pic.Height();
    // Enlarging repeats the rounding of ComputeEnlargeFit, so it arrives at the very size the fit
    // tested: 300 at 1.34 gives 402.
    const int newW = NearestWhole(static_cast<float>(w) * k);
    const int newH = NearestWhole(static_cast<float>(h) * k);
    // A small picture can also vanish before the 100 percent step: 4 pixels at 0.1 round to 0.
    if (pic.GetPicture().Empty() || newW <= 0 || newH <= 0) {
        // Nothing left to show (the 100 percent step): an empty preview; "Start Over" brings
        // the picture back.
        pic.ClearPicture();
        pic.SetAutoRedraw(true);
        pic.Cls();
        pic.SetAutoRedraw(false);
        ImgForm.ImgHS.Visible = false;
        ImgForm.ImgVS.Visible = false;
        FrameBackToCategory();
        return;
    }
    // AutoRedraw goes on before the stretch because the result is read back through frm.Image()
    // afterwards.
    frm.SetAutoRedraw(true);
    pic.SetAutoRedraw(true);
    frm.SetWidth(newW);
    frm.SetHeight(newH);
    if (smooth)
        HalftoneStretchBlt(&frm, 0, 0, newW, newH, &pic, 0, 0, w, h);
    else
        StretchBlt(&frm, 0, 0, newW, newH, &pic, 0, 0, w, h, SRCCOPY);
    frm.SetVisible(false);
    pic.SetAutoSize(false);
    // The picture box is the source of the stretch and now takes over its result; the frame may be
    // cleared only after this.
    pic.SetPicture(frm.Image());
    pic.SetWidth(newW);
    pic.SetHeight(newH);
    frm.SetAutoRedraw(false);
    pic.SetAutoRedraw(false);
    frm.ClearPicture();
    frm.Cls();
    frm.SetVisible(true);
    ScrollBarsAgain();
    FrameBackToCategory();
}

// Reloads the preview from PicturePath at the frame's origin; false (the preview as it was)
// when the file has gone or is no picture.
bool Reload() {
    int w = 0;
    int h = 0;
    // Whatever can fail, from the header to the decoding, is done before the picture box is
    // touched; that is how a false result leaves the preview intact.
    if (PicturePath.empty() || !ReadPictureFileSize(PicturePath, w, h) || w > kImgMaxWidth ||
        h > kImgMaxHeight)
        return false;
    PictureBox& pic = ImgPicBox();
    Picture loaded = Picture::Load(PicturePath);
    if (loaded.Empty()) return false;
    pic.SetLeft(0);
    pic.SetTop(0);
    pic.SetAutoRedraw(true);
    pic.Cls();
    pic.SetAutoRedraw(false);
    pic.SetAutoSize(true);
    pic.SetPicture(loaded);
    pic.SetAutoSize(false);
    pic.Refresh();
    return true;
}

std::string Format3(int n) {
    // Adds no padding: 7 gives "7".
    return std::to_string(n);
}

// Opens the name box under the file list with `text` and the focus.
void OpenNameBox(const std::string& text) {
    ImgFormState& f = ImgForm;
    f.SaveFileText = text.substr(0, kSaveNameLength);
    f.SaveFileTextVisible = true;
}

// The file list on a pattern, read again.
void ListPattern(const char* pattern) {
    ImgForm.File1.Pattern = pattern;
    ImgForm.File1.Refresh();
}

bool Allowed(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Both name checks come before the box is closed, so a rejected name stays there to be corrected.
void SaveEnter() {
    ImgFormState& f = ImgForm;
    const std::string name = TrimBlanks(f.SaveFileText);
    // The name must be one plain file-name component, whoever put it into the box.
    if (name.empty()) {
        MsgBox("Please type a name for the picture.", MbExclamation, AppTitle);
        return;
    }
    if (!IsSafeName(name) || name.front() == '.') {
        MsgBox("\"" + name + "\" cannot be a file name. Use letters, digits, _ and - only.",
               MbExclamation, AppTitle);
        return;
    }
    f.SaveFileTextVisible = false;
    SaveNameMode = 0;
    const std::string path = SafeJoin(TrimBlanks(f.Dir1.Path), name + ".bmp");
    bool write = true;
    if (FileExists(path)) {
        // Only an answer given to this question overwrites.
        UserChoice = -1;
        ShowAsstHelp(45);
        // 0 is the answer that overwrites; if the question changes nothing, UserChoice is still -1
        // and the file is kept.
        write = UserChoice == 0;
    }
    if (write) SaveVisiblePicture(path);
    // The list returns to both picture types whether the file was written, declined or failed.
    ListPattern("*.jpg;*.bmp");
}

}  // namespace

void ResizeThisFile() {
    // The fit holds for the size at load time. Applying it again would scale the already scaled
    // picture, so the label goes first.
    ImgForm.ResizeLabel.Visible = false;
    if (ImgEnlarge == -1)
        EnlargeImage();
    else
        ReduceImage();
}

void ReduceImage() {
    // The fraction is the share to remove: 0.37 keeps 0.63, which takes a width of 1000 to 630.
    ResizeBy(1.0f - ImgResizeFraction, true);
}

void EnlargeImage() {
    ResizeBy(ImgResizeFraction, false);
}

void ApplyResizeStep(int i) {
    if (i == 0) {
        std::string scratch = ImgTitle;
        // Starts from the row selected in File1, not from PicturePath, and drops the path reported
        // back.
        PreviewSelectedImage(0, scratch);
        return;
    }
    if (i < 1 || i > 10) return;
    const float kept = ImgResizeFraction;
    // Step 3 stands for 0.30, so 1000 becomes 700, and the same step again gives 490. ReduceImage
    // reads the global, hence the swap and the restoring afterwards.
    ImgResizeFraction = static_cast<float>(10 * i) / 100.0f;
    ReduceImage();
    ImgResizeFraction = kept;
}

void HideResizeSteps() {
    for (WindowLabel& l : ImgForm.ResizeDn) l.Visible = false;
}

void ImgDimLevelChange(int value) {
    ImgFormState& f = ImgForm;
    // The bar runs backwards: -170 means level 170. Its value is kept even when the tests below
    // leave the player's record alone.
    f.AsstBlendVS.Value = std::clamp(value, -255, 0);
    if (!f.AsstBlendIt.Visible || ImgCategory != 1) return;
    if (CurPlayer < 1 || CurPlayer > 10) return;
    const int level = std::abs(f.AsstBlendVS.Value);
    Players[CurPlayer].DimLevel = static_cast<std::int16_t>(level);
    f.Label3.Caption = Format3(level);
}

void DimImage() {
    // Blending starts from the file each time; without the reload a second dimming would darken
    // the already dimmed picture.
    if (!Reload()) return;
    DoEvents();
    BlendImagePreview();
}

void RefreshImage() {
    Reload();
}

void UseDefaultDimLevel() {
    if (!Reload()) return;
    DoEvents();
    // Assigning the bar's value does not run ImgDimLevelChange, so the player's level and the
    // caption are set here too.
    ImgForm.AsstBlendVS.Value = -kNewPlayerDimLevel;
    if (CurPlayer >= 1 && CurPlayer <= 10) Players[CurPlayer].DimLevel = kNewPlayerDimLevel;
    ImgForm.Label3.Caption = Format3(kNewPlayerDimLevel);
    BlendImagePreview();
}

void ImgLogoTextChange(const std::string& text) {
    // StampLogoText prints this text rather than the label's caption, so both are kept equal.
    ImgForm.LogoTextBox = text;
    SetLabelCaption(ImgForm.LogoLabel, text);
}

void ImgLogoSizeChange(int value) {
    ImgFormState& f = ImgForm;
    f.LogoVS.Value = std::clamp(value, -255, 0);
    if (!f.LogoBack.Visible) return;
    const int size = std::abs(f.LogoVS.Value);
    f.LogoFontSizeLabel.Caption = std::to_string(size);
    f.LogoLabel.Font.size = size;
    // The caption itself does not change; it goes through SetLabelCaption again because the font
    // has.
    SetLabelCaption(f.LogoLabel, f.LogoLabel.Caption);
}

void ImgFontCheckClick(int i, bool ticked) {
    ImgFormState& f = ImgForm;
    if (i < 0 || i > 2) return;
    f.FontCheck[static_cast<std::size_t>(i)] = ticked;
    FontSpec& font = f.LogoLabel.Font;
    if (i == 0) font.bold = ticked;
    if (i == 1) font.italic = ticked;
    if (i == 2) font.underline = ticked;
    SetLabelCaption(f.LogoLabel, f.LogoLabel.Caption);
}

void ImgPrintCheckClick(bool ticked) {
    ImgForm.PrintCheck = ticked;
    ImgForm.LogoLabel.Visible = !ticked;
    ImgLogoShowsName = ticked ? 0 : -1;
}

void ImgLogoColour() {
    // The colour travels through this global: filled from the label before the chooser runs and
    // copied back when it returns.
    LogoLabelForeColor = ImgForm.LogoLabel.ForeColor;
    UserChoice = 7;
    ChoosePlayerFontColour();
    ImgForm.LogoLabel.ForeColor = LogoLabelForeColor;
}

void NudgeLogoText(int i) {
    ImgFormState& f = ImgForm;
    for (int n = 0; n < 6; ++n) {
        WindowLabel& l = f.NudgeLabel[static_cast<std::size_t>(n)];
        l.Left = 10;
        // Every nudge also puts the six labels back in their column, at 277, 300 and so on down to
        // 392.
        l.Top = 277 + 23 * n;
    }
    WindowLabel& logo = f.LogoLabel;
    switch (i) {
        case 0:
            --logo.Top;
            break;
        case 1:
            ++logo.Top;
            break;
        case 2:
            --logo.Left;
            break;
        case 3:
            ++logo.Left;
            break;
        case 4:
            // Centres on the frame, not on the picture: a frame 220 wide and a label 100 wide give
            // 110 - 50 = 60.
            logo.Left = ImgFrmBox().Width() / 2 - logo.Width / 2;
            break;
        case 5:
            logo.Top = ImgFrmBox().Height() / 2 - logo.Height / 2;
            break;
        default:
            break;
    }
}

void ImgLogoGrab(int x, int y) {
    ImgForm.LogoGrabX = x;
    ImgForm.LogoGrabY = y;
}

void ImgLogoDropOnPicture(int x, int y) {
    // Keeps the grabbed point under the pointer: held 12 pixels in and dropped at 100, the label
    // starts at 88.
    ImgForm.LogoLabel.Left = x - ImgForm.LogoGrabX;
    ImgForm.LogoLabel.Top = y - ImgForm.LogoGrabY;
}

void StampLogoText() {
    ImgFormState& f = ImgForm;
    PictureBox& pic = ImgPicBox();
    pic.SetAutoRedraw(true);
    // Clears text printed earlier, so stamping twice does not leave two copies.
    pic.Cls();
    // A copy, so turning strikethrough off does not alter the label.
    FontSpec font = f.LogoLabel.Font;
    font.strikethru = false;
    // A size of 0 prints nothing.
    if (font.size > 0 && !f.LogoTextBox.empty()) {
        pic.SetFont(font);
        pic.SetForeColor(f.LogoLabel.ForeColor);
        // The label's position is used directly as picture coordinates, the same ones
        // ImgLogoDropOnPicture sets.
        pic.SetCurrentX(f.LogoLabel.Left);
        pic.SetCurrentY(f.LogoLabel.Top);
        pic.Print(f.LogoTextBox, true);
    }
    pic.SetAutoRedraw(false);
    pic.Refresh();
    f.SaveFileLabel.Visible = false;
    OpenNameBox({});
}

void SaveLogoCommand() {
    StampLogoText();
    // From here a click in the list fills the name box; with 0 it would load that file over the
    // stamped picture.
    SaveNameMode = 1;
    ShowCategoryFolder(SaveNameMode);
    ListPattern("*.bmp");
    DoEvents();
}

void SaveCommand() {
    HideResizeSteps();
    SaveNameMode = 1;
    ImgForm.SaveFileLabel.Visible = false;
    ShowCategoryFolder(SaveNameMode);
    ListPattern("*.bmp");
    DoEvents();
    // Proposes the name held in SaveName, such as the one left by a click on a portrait list; a
    // longer one is cut to 50 characters.
    OpenNameBox(TrimBlanks(SaveName));
}

void ImgSaveKey(int key, char character) {
    ImgFormState& f = ImgForm;
    if (!f.SaveFileTextVisible) return;
    switch (key) {
        case 27:
            SaveNameMode = 0;
            f.SaveFileText.clear();
            f.SaveFileTextVisible = false;
            // Category 4 is the exception that leaves the logo panel's visibility as it is.
            if (ImgCategory != 4) f.LogoBack.Visible = false;
            ShowCategoryFolder(SaveNameMode);
            ListPattern("*.jpg;*.bmp");
            return;
        case 8:
            if (!f.SaveFileText.empty()) f.SaveFileText.pop_back();
            return;
        // Shift arrives as a key of its own; without this case it would be judged as a character,
        // and possibly refused with a beep.
        case 16:
            return;
        case 13:
            SaveEnter();
            return;
        default:
            break;
    }
    const std::string trimmed = TrimBlanks(f.SaveFileText);
    // Looks at the text already in the box, so a leading digit goes in and the next key triggers
    // the restart: "7" followed by "a" leaves "a". A space skips this and is refused below.
    if (character != ' ' && !trimmed.empty() && trimmed[0] >= '0' && trimmed[0] <= '9') {
        // A name may not begin with a digit: the box starts again with this key.
        ShowAsstHelp(46);
        f.SaveFileText.clear();
        DoEvents();
        f.SaveFileText += character;
        return;
    }
    f.SaveFileText = trimmed;
    if (!Allowed(character)) {
        Beep();
        ShowAsstHelp(47);
        return;
    }
    // At 50 characters further keys are dropped without a message.
    if (static_cast<int>(f.SaveFileText.size()) < kSaveNameLength) f.SaveFileText += character;
}

bool SaveVisiblePicture(const std::string& path) {
    PictureBox& pic = ImgPicBox();
    PictureBox& frm = ImgFrmBox();
    const int w = ImgTargetWidth;
    const int h = ImgTargetHeight;
    frm.SetAutoRedraw(true);
    pic.SetAutoRedraw(true);
    frm.SetWidth(w);
    frm.SetHeight(h);
    // Black fills whatever part of the frame the picture does not cover.
    frm.SetBackColor(0);
    frm.Cls();
    // The picture's Left and Top are minus the scroll values, so their size is the source offset:
    // Left -400 copies from column 400.
    BitBlt(&frm, 0, 0, w, h, &pic, std::abs(pic.Left()), std::abs(pic.Top()), SRCCOPY);
    // Written beside the target first and then renamed over it, so an existing file is never
    // left half written.
    const std::size_t cut = path.find_last_of('\\');
    const std::string folder = cut == std::string::npos ? std::string() : path.substr(0, cut);
    const std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // For C:\Pic\Smith.bmp this is C:\Pic\.Smith.bmp.part, in the same folder so that the rename
    // needs no move between drives.
    const std::string temp = folder + "\\." + name + ".part";
    bool written = frm.SaveImageBmp(temp);
    if (written) {
        try {
            RenameFile(temp, path);
        } catch (const RuntimeError&) {
            // A failed rename joins the failed write below, which removes the temporary file.
            written = false;
        }
    }
    frm.SetAutoRedraw(false);
    pic.SetAutoRedraw(false);
    if (!written) {
        if (FileExists(temp)) {
            try {
                DeleteFile(temp);
            } catch (const RuntimeError&) {
            }
        }
        // Only the frame is cleared on failure; the working picture stays, so saving can be tried
        // again.
        frm.ClearPicture();
        frm.Cls();
        MsgBox("The picture could not be written to\r\n" + path, MbCritical, AppTitle);
        return false;
    }
    frm.ClearPicture();
    frm.Cls();
    pic.ClearPicture();
    pic.SetAutoRedraw(true);
    pic.Cls();
    pic.SetAutoRedraw(false);
    return true;
}

}  // namespace velmora
