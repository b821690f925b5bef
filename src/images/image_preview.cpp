// The image manager's preview, fit computations and scroll bars.
#include "images/image_preview.h"

#include <cmath>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "gfx/picture_blits.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "images/picture_header.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Loads the file selected in File1, or composes the office from its layers, and then compares the
// picture with ImgTargetWidth and ImgTargetHeight to decide which labels, bars and fit apply.
// ImgFileClick selects the row and enters PreviewSelectedImage, which calls the scroll and fit
// functions. The fits leave ImgResizeFraction and ImgEnlarge behind for a later resize. Later
// blocks of the preview override the visibility set by earlier ones, so their order is part of the
// result.
constexpr const char* kTooLarge = "Image file too large.";
constexpr const char* kUnreadable = "This file cannot be read as a picture.";

// The name member points at the global holding that layer's chosen file, so a click can store its
// file name straight through the table.
struct Layer {
    const char* folder;
    std::string* name;
};

// The layer folders in the order the preview tests them.
const Layer* Layers() {
    // The caller gets a bare pointer and counts to 5 itself; adding a layer means changing the
    // loop in PreviewSelectedImage as well.
    static const Layer layers[] = {
        {"\\PicOffice\\Office_BG", &OfficeBGFile},
        {"\\PicOffice\\Office_Walls", &OfficeWallsFile},
        {"\\PicOffice\\Office_Floor", &OfficeFloorFile},
        {"\\PicOffice\\Office_Other", &OfficeOtherFile},
        {"\\PicOffice\\Office_Furniture", &OfficeFurnitureFile},
    };
    return layers;
}

std::string OversizeNotice() {
    return GetDictText(1632) + "\r\n\r\n" + GetDictText(1633) + "\r\n\r\n" + GetDictText(1634);
}

std::string TooSmallNotice() {
    return GetDictText(1629) + "\r\n\r\n" + GetDictText(1630) + " " + GetDictText(1631);
}

void ShowOversizeNotice() {
    ImgFormState& f = ImgForm;
    f.Label1.Left = 4;
    f.Label1.Top = 4;
    // Leaves 4 pixels at either side and room for the vertical bar: a box 300 wide with a bar of
    // 20 gives 272.
    f.Label1.Width = f.SizeBack.Place.width - f.ImgVS.Place.width - 8;
    f.Label1.Height = f.SizeBack.Place.height - f.ImgHS.Place.height - 8;
    f.Label1.Caption = OversizeNotice();
    f.Label1.Visible = true;
}

// The refusal of step 20: the preview emptied and the message shown.
void Refuse(const char* message) {
    EmptyImgPreview(false);
    MsgBox(message, MbCritical, AppTitle);
}

bool SameFolderIgnoringCase(const std::string& a, const std::string& b) {
    return LowerCaseText(TrimBlanks(a)) == LowerCaseText(TrimBlanks(b));
}

}  // namespace

// nearbyint follows the current rounding mode; under the default one 2.5 gives 2 and 3.5 gives 4.
int NearestWhole(float value) {
    return static_cast<int>(std::nearbyint(value));
}

// Tries removing 1, 2, 3 percent and so on until a side reaches or passes the target. A 1000 x 800
// picture for a 600 x 500 target still leaves 630 x 504 at 37 percent, but 38 percent leaves a
// height of 496, so the result steps back to 0.37.
void ComputeReduceFit() {
    const PictureBox& pic = ImgPicBox();
    const int w = pic.Width();
    const int h = pic.Height();
    float fraction = 0.0f;
    for (int k = 1; k <= 100; ++k) {
        fraction = static_cast<float>(k) / 100.0f;
        const int w2 = NearestWhole(static_cast<float>(w) * fraction);
        const int h2 = NearestWhole(static_cast<float>(h) * fraction);
        bool stop = false;
        // An exact hit ends the search without a step back of its own; only falling below the
        // target takes a percent off again.
        if (w - w2 == ImgTargetWidth) stop = true;
        if (h - h2 == ImgTargetHeight) stop = true;
        if (w - w2 < ImgTargetWidth) {
            fraction -= 0.01f;
            stop = true;
        }
        if (h - h2 < ImgTargetHeight) {
            fraction -= 0.01f;
            stop = true;
        }
        if (stop) break;
    }
    ImgResizeFraction = fraction;
    // 0 sends ResizeThisFile to ReduceImage, where the fraction is the share removed; -1 sends it
    // to EnlargeImage, where it is the factor itself.
    ImgEnlarge = 0;
    ImgForm.ResizeLabel.Caption = GetDictText(1623);
}

// Raises the factor from 1.01 until both sides cover the target. A 400 x 300 picture for 500 x 400
// is wide enough at 1.25, but its height is 399 at 1.33 and 402 at 1.34, so 1.34 is kept.
void ComputeEnlargeFit() {
    const PictureBox& pic = ImgPicBox();
    const int w = pic.Width();
    const int h = pic.Height();
    float step = 0.0f;
    float factor = 1.0f;
    // An empty picture covers nothing at any factor: it keeps 1.
    if (w > 0 && h > 0) {
        for (int guard = 0; guard < 1000000; ++guard) {
            // The step is summed in single precision, so rounding accumulates; computing it as k /
            // 100 could end on a slightly different factor.
            step += 0.01f;
            factor = step + 1.0f;
            const int w2 = NearestWhole(static_cast<float>(w) * factor);
            const int h2 = NearestWhole(static_cast<float>(h) * factor);
            if (w2 >= ImgTargetWidth && h2 >= ImgTargetHeight) break;
        }
    }
    ImgResizeFraction = factor;
    ImgEnlarge = -1;
    ImgForm.DeleteFileLabel.Visible = false;
    ImgForm.ResizeLabel.Caption = GetDictText(1624);
}

void SetupHorizontalScroll() {
    ImgFormState& f = ImgForm;
    ImgScrollBar& hs = f.ImgHS;
    hs.Value = 0;
    hs.SmallChange = 1;
    hs.LargeChange = ImgFrmBox().Width();
    hs.Place.left = 1;
    hs.Place.height = kImgScrollThickness;
    // Leaves room for the vertical bar from its present Place, whether or not that bar is showing.
    hs.Place.width = f.SizeBack.Place.width - f.ImgVS.Place.width;
    hs.Place.top = f.SizeBack.Place.height - hs.Place.height - 1;
    hs.Min = 0;
    // The range is the hidden part of the picture: 1000 wide for a target of 600 gives 400, and at
    // that value the picture's left edge lies at -400.
    hs.Max = ImgPicBox().Width() - ImgTargetWidth;
    hs.Visible = true;
    f.SizeBack.Visible = true;
    f.SaveFileLabel.Visible = true;
}

void SetupVerticalScroll() {
    ImgFormState& f = ImgForm;
    ImgScrollBar& vs = f.ImgVS;
    vs.Value = 0;
    vs.SmallChange = 1;
    vs.LargeChange = ImgFrmBox().Height();
    vs.Place.width = kImgScrollThickness;
    vs.Place.height = f.SizeBack.Place.height - f.ImgHS.Place.height - 1;
    vs.Place.top = 1;
    vs.Place.left = f.SizeBack.Place.width - vs.Place.width - 1;
    vs.Min = 0;
    // As with the width, this is the height that does not fit, so the last value brings the bottom
    // edge into view.
    vs.Max = ImgPicBox().Height() - ImgTargetHeight;
    vs.Visible = true;
    f.SizeBack.Visible = true;
    f.SaveFileLabel.Visible = true;
}

void ImgScrollChange(bool horizontal, int value) {
    ImgFormState& f = ImgForm;
    ImgScrollBar& bar = horizontal ? f.ImgHS : f.ImgVS;
    // The inner max keeps the upper bound from falling below the lower one, for which std::clamp
    // is undefined; a Max of -50 pins the value to Min.
    bar.Value = std::clamp(value, bar.Min, std::max(bar.Min, bar.Max));
    // The value is kept even while the size box is hidden; only the picture's move is skipped.
    if (!f.SizeBack.Visible) return;
    if (horizontal)
        ImgPicBox().SetLeft(-bar.Value);
    else
        ImgPicBox().SetTop(-bar.Value);
}

// Works in stages: load or compose, hide the size-dependent controls, then show those that the
// size, category and pick mode allow. With nothing selected it returns before touching any state.
void PreviewSelectedImage(int saveFlag, std::string& previewPath) {
    ImgFormState& f = ImgForm;
    PictureFileList& list = f.File1;
    const std::string name = list.FileName();
    if (name.empty()) return;
    OfficeLayerPicked = false;
    for (int i = 0; i < 5; ++i) {
        const Layer& layer = Layers()[i];
        // The layer's file name is stored here even when saveFlag is 1, because this loop runs
        // before the save-name return. The path comparison is exact in case, unlike the logo
        // folder test below.
        if (f.Dir1.Path == DataPath + layer.folder) {
            OfficeLayerPicked = true;
            *layer.name = name;
        }
    }
    if (saveFlag == 1) {
        // Assumes an ending of four characters: "Smith.bmp" gives "Smith", and a name of four
        // characters or fewer gives an empty box.
        f.SaveFileText = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
        return;
    }
    f.AsstBlendIt.Visible = false;
    PictureBox& pic = ImgPicBox();
    PictureBox& frm = ImgFrmBox();
    if (OfficeLayerPicked) {
        ComposeOfficePicture();
        pic.SetVisible(true);
        frm.SetVisible(true);
        f.ImgFrmVisible = true;
        f.SaveFileLabel.Visible = true;
    } else {
        if (!IsSafeName(name)) return;
        const std::string path = SafeJoin(list.Path, name);
        // The size comes from the header: a picture refused for its size is never decoded.
        int headerWidth = 0;
        int headerHeight = 0;
        if (!ReadPictureFileSize(path, headerWidth, headerHeight)) {
            Refuse(kUnreadable);
            return;
        }
        if (headerWidth > kImgMaxWidth || headerHeight > kImgMaxHeight) {
            Refuse(kTooLarge);
            return;
        }
        pic.SetLeft(0);
        pic.SetTop(0);
        pic.SetBackColor(0);
        // AutoSize must be on during the load so that the box takes the picture's size; every
        // comparison below reads that size from the box.
        pic.SetAutoSize(true);
        if (!pic.LoadPicture(path)) {
            Refuse(kUnreadable);
            return;
        }
        pic.SetAutoSize(false);
        // Set only once the load has succeeded, so a refused file does not replace the earlier
        // name and path.
        ImgFileName = name;
        previewPath = path;
        pic.SetVisible(true);
    }
    const int w = pic.Width();
    const int h = pic.Height();
    const int tw = ImgTargetWidth;
    const int th = ImgTargetHeight;
    // Tests the box itself, which also covers a composed office, for which no header was read.
    if (w > kImgMaxWidth || h > kImgMaxHeight) {
        Refuse(kTooLarge);
        return;
    }
    f.SaveFileLabel.Visible = false;
    f.SizeBack.Visible = false;
    f.ImgVS.Visible = false;
    f.ImgHS.Visible = false;
    f.Label1.Visible = false;
    f.Label1.Caption.clear();
    f.DeleteFileLabel.Visible = false;
    // Only too much width brings up the "Reduce By" steps; a picture that is merely too high gets
    // its scroll bar and the notice.
    if (w > tw) {
        SetupHorizontalScroll();
        ShowOversizeNotice();
        if (ImgCategory == 2 || ImgCategory == 3 || ImgCategory == 4 || ImgCategory == 5 ||
            ImgCategory == 7)
            for (WindowLabel& l : f.ResizeDn) l.Visible = true;
    }
    if (h > th) {
        SetupVerticalScroll();
        ShowOversizeNotice();
    }
    f.ResizeLabel.Visible = false;
    // Both sides must exceed the target, since shrinking a side that already just fits would
    // uncover the frame. 1000 x 500 for 600 x 500 therefore only scrolls.
    if (w > tw && h > th) {
        ComputeReduceFit();
        f.ResizeLabel.Visible = true;
    }
    // One short side is enough and overrides the oversize result: 1000 x 400 for 600 x 500 loses
    // its bar and gets the enlarging text instead.
    if (w < tw || h < th) {
        ComputeEnlargeFit();
        f.ResizeLabel.Visible = true;
        f.Label1.Caption = TooSmallNotice();
        // Must follow ComputeEnlargeFit, which hides this label.
        f.DeleteFileLabel.Visible = true;
        f.Label1.Visible = true;
        f.SizeBack.Visible = true;
        f.SaveFileLabel.Visible = false;
        f.ImgHS.Visible = false;
        f.ImgVS.Visible = false;
    }
    f.UseDefaultLabel.Visible = false;
    f.UseThisFileLabel.Visible = false;
    if (w == tw && h == th) {
        f.DeleteFileLabel.Visible = true;
        f.UseDefaultLabel.Visible = true;
        f.SaveFileLabel.Visible = true;
    }
    f.AsstBlendIt.Visible = ImgCategory == 1;
    // Comes after the size tests so that it can take back what they have shown.
    if (ImagePickMode == -1) {
        f.SizeBack.Visible = false;
        f.ResizeLabel.Visible = false;
        f.SaveFileLabel.Visible = false;
    }
    if (ImgCategory == 6) {
        if (SameFolderIgnoringCase(f.Dir1.Path, ImgFolder)) {
            SetLabelAutoSize(f.LogoLabel, true);
            SetLabelCaption(f.LogoLabel, f.LogoTextBox);
            f.LogoLabel.Visible = true;
            f.LogoBack.Place = {5, frm.Top(), 220, 460};
            f.LogoBack.Visible = true;
            // Unticked to agree with the logo label just made visible; ImgPrintCheckClick keeps
            // the two opposite.
            f.PrintCheck = false;
        }
        f.DragDropLabel.Left = frm.Left();
        f.DragDropLabel.Width = 1024 - frm.Left();
        f.DragDropLabel.Top = frm.Top() + frm.Height() + 10;
        f.DragDropLabel.Visible = true;
    } else {
        f.DragDropLabel.Visible = false;
    }
    // A layer pick overrides ImagePickMode: the save label comes back although the block above hid
    // it.
    if (OfficeLayerPicked) {
        f.SaveFileLabel.Visible = true;
        f.SizeBack.Visible = false;
        f.AsstBlendIt.Visible = false;
    }
    // Measured against the frame box rather than the target, and placed last so that it also wins
    // over the too-small and pick-mode results.
    if (ImgCategory == 4 && w >= frm.Width() && h >= frm.Height()) f.SaveFileLabel.Visible = true;
}

void ImgFileClick(int index) {
    PictureFileList& list = ImgForm.File1;
    if (index < 0 || index >= static_cast<int>(list.Files.size())) return;
    list.ListIndex = index;
    // SaveNameMode decides what a click means: 1 copies the name into the save box, 0 previews the
    // file and updates PicturePath.
    PreviewSelectedImage(SaveNameMode, PicturePath);
}

}  // namespace velmora
