// Choosing, previewing and storing the replaceable screen pictures.
#include "setup/screen_pictures.h"

#include "base/money.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "setup/advanced_game_options.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"

namespace velmora {

// Lets the player try replacement pictures on BuzzBack and keep the chosen file name in the field
// that ScreenPictureField gives for the kind. PickScreenPicture notes the old name and opens the
// chooser; CheckScreenPictureSize then takes the name in WorkText, previews it and stores or
// refuses it. ScreenPicKind must be set before either runs, since both find their field by it. The
// check can run repeatedly while the chooser is open, and only a run with it closed clears the
// preview.
std::int16_t ScreenPicKind = 0;
std::string PrevScreenPicName;

namespace {

constexpr int kStatue = 2;
constexpr int kStatueWidth = 25;
constexpr int kStatueHeight = 70;
constexpr int kPictureMode = 20;

bool OnMainPanel(int kind) {
    return kind == 1 || (kind >= 3 && kind <= 5);
}

// The picture onto BuzzBack where the kind shows it; false when it cannot be read.
bool Preview(int kind, const std::string& path) {
    // A trial load comes first, so an unreadable file leaves BuzzBack as it was.
    if (Picture::Load(path).Empty()) return false;
    const PictureBox* mb0 = Panel(0);
    const int panelTop = mb0 ? mb0->Top() : 0;
    if (OnMainPanel(kind)) {
        BuzzBack.Move(0, panelTop, ScrWidth, mb0 ? mb0->Height() : ScrHeight);
        StretchPictureToBuzzBack(path);
    } else if (kind == kStatue) {
        // With auto-size on, BuzzBack takes the picture's own size, which CheckScreenPictureSize
        // then measures.
        BuzzBack.SetAutoSize(true);
        BuzzBack.SetAutoRedraw(true);
        if (!BuzzBack.LoadPicture(path)) return false;
        BuzzBack.SetLeft(0);
        BuzzBack.SetTop(panelTop);
    } else {
        BuzzBack.Move(0, 0, ScrWidth, ScrHeight);
        StretchPictureToBuzzBack2(path);
    }
    BuzzBack.ZOrder();
    BuzzBack.SetVisible(true);
    return true;
}

void EndPreview() {
    BuzzBack.SetVisible(false);
    BuzzBack.ClearPicture();
    BuzzBack.SetAutoSize(false);
    BuzzBack.Move(BuzzBack.Left(), BuzzBack.Top(), 1, 1);
    BuzzBack.SetAutoRedraw(false);
}

}  // namespace

void PickScreenPicture() {
    const char* caption = "";
    FixedText<50>* field = ScreenPictureField(ScreenPicKind, &caption);
    PrevScreenPicName = field ? field->str() : std::string();
    UserChoice = kPictureMode;
    ScratchCyC = Money(static_cast<long long>(ScreenPicKind));
    PickCustomFile();
}

void CheckScreenPictureSize() {
    const int kind = ScreenPicKind;
    const char* caption = "";
    FixedText<50>* field = ScreenPictureField(kind, &caption);
    if (!field) return;
    // The statue keeps the name noted by PickScreenPicture: if "A" was stored, "B" fits and then
    // "C" does not, the field returns to "A", not "B".
    if (kind != kStatue) {
        PrevScreenPicName = field->trimmed();
        if (TrimBlanks(WorkText).empty()) WorkText = PrevScreenPicName;
    }
    const std::string name = TrimBlanks(WorkText);
    // The name comes from the folder listing; anything but a plain file name is refused.
    const bool shown = IsSafeName(name) && Preview(kind, SafeJoin(DataPath + "\\PicOther", name));
    if (!shown) {
        MsgBox("The picture \"" + name + "\" cannot be shown, so it was not chosen.",
               MbExclamation, AppTitle);
    } else if (kind == kStatue) {
        const bool wide = BuzzBack.Width() == kStatueWidth;
        const bool high = BuzzBack.Height() == kStatueHeight;
        // Both sides are tested separately, so a 30 x 80 statue brings both messages.
        if (!wide) MsgBox("Illegal image width.", MbCritical, AppTitle);
        if (!high) MsgBox("Illegal image height.", MbCritical, AppTitle);
        *field = wide && high ? name : TrimBlanks(PrevScreenPicName);
    } else {
        *field = name;
    }
    // While the chooser is open the preview stays and the chooser goes on.
    if (FileForm.Loaded) return;
    // Auto-size must be off again here, because the other kinds size BuzzBack themselves with
    // Move.
    EndPreview();
    Run(Hooks.DrawAdvancedGameOptions);
    ChooserCaption.clear();
    UserChoice = 0;
}

void ResetScreenPicturesState() {
    ScreenPicKind = 0;
    PrevScreenPicName.clear();
}

}  // namespace velmora
