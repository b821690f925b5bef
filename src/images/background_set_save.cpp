// Saving a background set: the framed screen, the plain photograph and, on request, the office
// strip, the tab strip and the framed assistant picture, as 24-bit bitmaps under a typed name.
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/registers.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "images/background_designer.h"
#include "images/bmp_writer.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/player_style_choosers.h"

namespace velmora {

namespace {

constexpr int kNameEntryMode = 15;
constexpr int kOfficeStripTop = 267;  // the main panel's top row
constexpr int kOfficeStripHeight = 500;
constexpr int kTabStripTop = 237;  // the tab strip's top row
constexpr int kTabStripHeight = 29;

PictureBox& Canvas() {
    static PictureBox fallback("mb5 (none)");
    PictureBox* box = Panel(5);
    return box ? *box : fallback;
}

// One file of the set: where it goes and the part of a picture it holds.
struct SetFile {
    std::string path;
    Picture picture;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

void ShowDesigner() {
    BgForm.Visible = true;
    if (BgFormHost.Sync) BgFormHost.Sync();
}

}  // namespace

void BgSaveClick() {
    if (BgForm.Inert) return;
    BgForm.Visible = false;
    if (BgFormHost.Sync) BgFormHost.Sync();

    UserChoice = kNameEntryMode;
    EditRecordText();
    const std::string name = TrimBlanks(WorkText);
    if (name.empty()) {
        MsgBox(GetDictText(1207), MbCritical, AppTitle);
        ShowDesigner();
        return;
    }

    const int w = ScrWidth;
    const int h = ScrHeight;
    std::vector<SetFile> files;
    try {
        // The framed screen: exactly what the screen shows of the preview.
        PictureBox& canvas = Canvas();
        PictureBox& framed = BgBackBox();
        framed.SetAutoSize(false);
        framed.Move(0, 0, w, h);
        framed.SetAutoRedraw(true);
        framed.SetBackColor(0);
        framed.ClearPicture();
        framed.Cls();
        canvas.SetAutoRedraw(true);
        BitBlt(&framed, 0, 0, w, h, &canvas, CropX, CropY, SRCCOPY);
        framed.PictureFromImage();
        const Picture screen = framed.GetPicture();
        // The strips start at column 1, so their last column lies beyond the framed screen:
        // it is written black.
        if (BgForm.bgOffice.Checked)
            files.push_back({SafeJoin(DataPath + "\\PicOffice", "Office_" + name + ".bmp"), screen,
                             1, kOfficeStripTop, w, kOfficeStripHeight});
        if (BgForm.bgSubMenu.Checked)
            files.push_back({SafeJoin(DataPath + "\\PicMidStrip", "MidMenu_" + name + ".bmp"),
                             screen, 1, kTabStripTop, w, kTabStripHeight});
        if (UseAsstImage == -1) {
            const Picture asst = Panel(4) ? Panel(4)->GetPicture() : Picture();
            files.push_back({SafeJoin(DataPath + "\\PicAsstBG", "AsstBG_" + name + ".bmp"), asst,
                             0, 0, kAsstPicWidth, kAsstPicHeight});
        }
        files.push_back(
            {SafeJoin(DataPath + "\\PicGameBG", "GameBG_" + name + ".bmp"), screen, 0, 0, w, h});
        // The plain background is always the photograph's own top-left part, whatever the crop
        // and however often the set is saved.
        files.push_back({SafeJoin(DataPath + "\\PicBG", name + ".bmp"), canvas.GetPicture(), 0, 0,
                         w, h});
    } catch (const RuntimeError& e) {
        MsgBox(e.text(), MbCritical, AppTitle);
        ShowDesigner();
        return;
    }

    // Each file replaces its namesake only once it is whole; a file that can't be written is
    // named, the ones before it stay and the rest are not written.
    bool allWritten = true;
    for (const SetFile& f : files) {
        try {
            ReplaceFileContents(f.path, EncodeBmp24(f.picture, f.left, f.top, f.width, f.height));
        } catch (const RuntimeError& e) {
            MsgBox("This picture of the set could not be written:\r\n\r\n" + f.path + "\r\n\r\n" +
                       e.text(),
                   MbCritical, AppTitle);
            allWritten = false;
            break;
        }
    }

    BlendBack.ClearPicture();
    BlitBack.SetVisible(false);
    BlitBack.ClearPicture();
    BlitBack.SetAutoRedraw(false);
    BlitBack.SetAutoSize(false);
    BlitBack.Move(0, 0, 10, 10);

    ShowDesigner();
    if (!allWritten) return;  // the preview stays as it was, to be saved again
    PictureBox& canvas = Canvas();
    canvas.SetAutoRedraw(true);
    canvas.Cls();
    canvas.Refresh();
    BgForm.bgClearVisible = false;
}

}  // namespace velmora
