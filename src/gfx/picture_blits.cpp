// Picture blits through the load buffer BlitBack. A picture that is missing or cannot be read is
// not drawn, and the game goes on.
#include "gfx/picture_blits.h"

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

namespace {

// A picture name stored in a record, trimmed; a name never written (zero bytes) is none.
template <std::size_t N>
std::string StoredName(const FixedText<N>& field) {
    const std::string stored = field.str();
    return TrimBlanks(stored.substr(0, stored.find('\0')));
}

// Joins a name from a record onto a data folder; a blank name gives nothing, and a name that
// is not a plain file name is refused with a message.
bool JoinRecordName(const std::string& folder, const std::string& name, std::string& out) {
    if (name.empty()) return false;
    try {
        out = SafeJoin(folder, name);
        return true;
    } catch (const RuntimeError& error) {
        MsgBox(error.text(), MbExclamation);
        return false;
    }
}

// Loads a picture into BlitBack at its own size; false when it cannot be read.
bool LoadIntoBlitBack(const std::string& path) {
    BlitBack.SetAutoRedraw(true);
    BlitBack.SetAutoSize(true);
    return BlitBack.LoadPicture(path);
}

// Cuts BlitBack at the right and bottom to SpriteW x SpriteH; a smaller picture keeps its size.
void CropBlitBack() {
    if (BlitBack.Width() > SpriteW) {
        BlitBack.SetAutoSize(false);
        BlitBack.SetWidth(SpriteW);
    }
    if (BlitBack.Height() > SpriteH) {
        BlitBack.SetAutoSize(false);
        BlitBack.SetHeight(SpriteH);
    }
}

// The two-pixel bevel over the picture in BlitBack: light top and left, dark bottom and right.
void FrameBlitBack() {
    const int c = BlitBack.Width() - 1;
    const int e = BlitBack.Height() - 1;
    const Colour light = FrameLightColor;
    const Colour dark = FrameDarkColor;
    BlitBack.Line(0, 0, c + 1, 0, light);
    BlitBack.Line(0, 0, 0, e, light);
    BlitBack.Line(0, e, c, e, dark);
    BlitBack.Line(c, e, c, 0, dark);
    BlitBack.Line(1, 1, c - 1, 1, light);
    BlitBack.Line(1, 1, 1, e - 1, light);
    BlitBack.Line(1, e - 1, c - 1, e - 1, dark);
    BlitBack.Line(c - 1, e - 1, c - 1, 1, dark);
}

void CopyBlitBackTo(PictureBox* target, int x, int y) {
    BitBlt(target, x, y, BlitBack.Width(), BlitBack.Height(), &BlitBack, 0, 0, SRCCOPY);
}

}  // namespace

void BlitFramedPicture() {
    const std::string path = TrimBlanks(WorkText);
    if (path.empty()) return;
    try {
        if (!LoadIntoBlitBack(path)) return;
        CropBlitBack();
        FrameBlitBack();
        CopyBlitBackTo(Panel(ActivePanel), SpriteX, SpriteY);
        BlitBack.ClearPicture();
    } catch (const RuntimeError&) {
        // Ends quietly, leaving what is drawn so far.
    }
}

void BlitAgentPortrait() {
    const std::string path = TrimBlanks(Hooks.PicFile());
    if (path.empty()) return;
    if (!LoadIntoBlitBack(path)) return;
    const int screen = CurScreen;
    CropBlitBack();
    if (screen != 120) FrameBlitBack();  // the premiere screen shows the portrait unframed
    if (screen == 18 || screen == 105)
        CopyBlitBackTo(Panel(0), SpriteX, SpriteY);
    else if (screen == 123)
        CopyBlitBackTo(Hooks.ProjList, 8, 8);
    else
        CopyBlitBackTo(Panel(4), SpriteX, SpriteY);
    BlitBack.ClearPicture();
}

void BlitOtherPicture() {
    std::string path;
    if (!JoinRecordName(DataPath + "\\PicOther", StoredName(CurGame.AwardPicFile), path)) return;
    // The award picture stays in BlitBack until the next load.
    const Picture picture = Picture::Load(path);
    if (picture.Empty()) return;
    BlitBack.SetPicture(picture);
    BlitBack.SetAutoRedraw(true);
    BlitBack.SetAutoSize(true);
    MaskedBlit(Panel(0), SpriteX, SpriteY, BlitBack.Width(), BlitBack.Height(), &BlitBack, 0, 0,
               BlitBack.Width(), BlitBack.Height(), KeyMagenta);
}

void BlitInfoScreenPicture() {
    const std::string path = TrimBlanks(WorkText);
    if (path.empty()) return;
    if (!LoadIntoBlitBack(path)) return;
    CopyBlitBackTo(Panel(0), SpriteX, SpriteY);
    BlitBack.ClearPicture();
}

void BlitAssistantPicture() {
    SpriteW = 350;
    SpriteH = 450;
    SpriteX = 10;
    SpriteY = 25;
    PictureBox* target = Panel(0);
    if (target && !target->AutoRedraw()) target->SetAutoRedraw(true);
    if (CurPlayer < 1 || CurPlayer > 10) return;
    const std::string name = StoredName(Players[CurPlayer].AssistantPicture);
    if (name.empty()) return;
    std::string path;
    if (!JoinRecordName(DataPath + "\\PicAsst", name, path)) return;
    if (!FileExists(path)) return;  // a picture missing from the folder is skipped
    try {
        if (!LoadIntoBlitBack(path)) return;
        CropBlitBack();
        FrameBlitBack();
        CopyBlitBackTo(target, 10, 25);
        BlitBack.ClearPicture();
    } catch (const RuntimeError&) {
        // Ends quietly, leaving what is drawn so far.
    }
}

void ComposeOfficePicture() {
    const int width = ScrWidth;
    BlitBack.SetAutoRedraw(true);
    BlitBack.SetAutoSize(false);
    BlitBack.SetWidth(width);
    BlitBack.SetHeight(500);
    PictureBox* target = Hooks.ImgPic;
    if (target) {
        target->SetAutoRedraw(true);
        target->SetLeft(0);
        target->SetTop(0);
    }
    static const char* const kFolders[] = {"Office_BG", "Office_Floor", "Office_Walls",
                                           "Office_Other", "Office_Furniture"};
    const std::array<std::string, 5> layers = Hooks.OfficeLayers();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string name = TrimBlanks(layers[i]);
        if (name.empty()) continue;
        std::string path;
        if (!JoinRecordName(DataPath + "\\PicOffice\\" + kFolders[i], name, path)) continue;
        // The layer lies at the buffer's top-left; the rest of the buffer keeps its back colour.
        if (!BlitBack.LoadPicture(path)) continue;
        BlitBack.SetWidth(width);
        MaskedBlit(target, 0, 0, width, 500, &BlitBack, 0, 0, width, 500, KeyMagenta);
    }
    BlitBack.ClearPicture();
    if (target) {
        target->SetAutoRedraw(false);
        target->Refresh();
    }
}

std::string SetMainPanelPicture(std::string name, std::string folder) {
    FileExistsInFolder(name, folder);
    if (PictureBox* mb0 = Panel(0)) {
        if (folder.empty())
            mb0->ClearPicture();
        else
            mb0->LoadPicture(folder);
        mb0->SetAutoRedraw(true);
    }
    return folder;
}

}  // namespace velmora
