// The main window's layout for its size, and the start-up steps that set up its furniture.
#include "ui/main_window_layout.h"

#include <cmath>

#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "ui/screen_items.h"

namespace velmora {

std::string MenuFontName = "Courier New";

namespace {

// The window's back colour behind the skin pictures.
constexpr Colour kWindowBackColor = RGB(124, 127, 19);
// The top of the main screen panel: below the project list (66-235) and the tab strip
// (237-265).
constexpr int kMainPanelTop = 267;
// The design font of the amount labels.
constexpr const char* kAmountLabelDesignFont = "Times New Roman";

// Places the design leaves to us, chosen for the 1,024 x 768 layout: the hidden menu-icon
// image in the top-left corner, and the story-source list down the left side of the main
// panel.
constexpr PixelRect kImage1Place{0, 0, 35, 35};
constexpr int kSrcListLeft = 1;
constexpr int kSrcListWidth = 330;

// Loads a picture named by a record into a box; a name that is not one plain file name, or a
// picture that is missing, leaves the box without a picture.
void LoadNamedPicture(PictureBox& box, const std::string& folder, const std::string& name) {
    if (!IsSafeName(name) || !box.LoadPicture(SafeJoin(folder, name))) box.ClearPicture();
}

void Place(PictureBox& box, const PixelRect& r) {
    box.Move(r.left, r.top, r.width, r.height);
}

void Place(WindowLabel& label, const PixelRect& r) {
    label.Left = r.left;
    label.Top = r.top;
    label.Width = r.width;
    label.Height = r.height;
}

}  // namespace

int ToolkitRound(double value) {
    return static_cast<int>(std::nearbyint(value));
}

double MenuBarLeftExact(int scrWidth) {
    return (scrWidth - 5) / 2.0 + 5 - 1020 / 2.0;
}

MainWindowLayout ComputeMainWindowLayout(int w, int h) {
    MainWindowLayout l;
    l.form = {0, 0, w, h};
    l.gameBack = {0, 0, w, h};
    l.mb4 = {0, 0, w, h};
    l.mb0 = {0, kMainPanelTop, w, h - kMainPanelTop};
    l.menuBar = {ToolkitRound(MenuBarLeftExact(w)), 28, w - 7, 34};
    l.image1 = kImage1Place;
    l.projList = {1, 66, w - 2, 170};
    l.srcList = {kSrcListLeft, kMainPanelTop, kSrcListWidth, h - kMainPanelTop - 2};
    l.subMenu = {1, 237, w - 2, 29};
    l.spriteBackPlace = {10, 10, 0, 0};
    l.dateLabel = {ToolkitRound(w * 0.029296875), 7, 278, 20};
    l.moneyLabel = {ToolkitRound(w * 0.69921875), 6, 278, 20};
    l.resetLabel0 = {5, 11, 20, 20};
    l.resetLabel1 = {w - 40, 11, 40, 20};
    l.lineHeight = ToolkitRound((h - l.mb0.top) / 31.0);
    return l;
}

void LayoutMainWindow() {
    const MainWindowLayout l = ComputeMainWindowLayout(ScrWidth, ScrHeight);
    MainWindowBoxes& b = WindowBoxes();

    Place(b.Form1Face, l.form);
    b.Form1Face.SetBackColor(kWindowBackColor);
    LoadNamedPicture(b.Form1Face, DataPath + "\\PicBG", CurGame.SkinBGFile.trimmed());
    b.Form1Face.SetVisible(true);

    Place(b.GameBack, l.gameBack);
    b.GameBack.SetBackColor(kWindowBackColor);
    LoadNamedPicture(b.GameBack, DataPath + "\\PicGameBG", CurGame.GameBGFile.trimmed());
    // The game background spans the window's width, as after a saved game's pictures load.
    if (!b.GameBack.GetPicture().Empty())
        StretchPictureToGameBack(
            b.GameBack, SafeJoin(DataPath + "\\PicGameBG", CurGame.GameBGFile.trimmed()));
    b.GameBack.SetVisible(true);

    PictureBox& mb4 = b.mb[4];
    Place(mb4, l.mb4);
    mb4.SetBackColor(kWindowBackColor);
    mb4.SetPicture(b.GameBack.GetPicture());
    mb4.SetVisible(true);

    PictureBox& mb0 = b.mb[0];
    Place(mb0, l.mb0);
    mb0.SetBackColor(RGB(0, 0, 0));
    if (!mb0.LoadPicture(DataPath + "\\MstPics\\defaultD.jpg")) mb0.ClearPicture();
    mb0.ZOrder();
    mb0.SetVisible(true);

    // The panels over the screen start hidden and small; their screens place them.
    for (int n : {1, 2, 3, 5}) {
        PictureBox& p = b.mb[static_cast<std::size_t>(n)];
        p.Move(0, kMainPanelTop, 10, 10);
        p.SetVisible(false);
    }

    Place(b.MenuBar, l.menuBar);
    b.MenuBar.SetVisible(false);
    Place(b.ProjList, l.projList);
    b.ProjList.SetBackColor(RGB(0, 0, 0));
    b.ProjList.SetVisible(false);
    Place(b.SubMenu, l.subMenu);
    b.SubMenu.SetBackColor(kWindowBackColor);
    b.SubMenu.SetVisible(false);
    SrcList.Left = l.srcList.left;
    SrcList.Top = l.srcList.top;
    SrcList.Width = l.srcList.width;
    SrcList.Height = l.srcList.height;
    SrcList.Visible = false;

    if (PictureBox* active = Panel(ActivePanel)) {
        BlitBack.SetWidth(active->Width());
        BlitBack.SetHeight(active->Height());
    }
    LineHeight = static_cast<std::int16_t>(l.lineHeight);
}

void ReadMainFonts() {
    MenuFontName = MenuBarText(0).Font.name;
    MainFontName = SrcAmtLabel.Font.name;
    AmtFontName = kAmountLabelDesignFont;
    MoneyFontName = MoneyLabel.Font.name;
}

void SetPanelColours() {
    FrameLightColor = RgbValue(203, 207, 66);
    FrameDarkColor = RgbValue(136, 138, 38);
}

void LoadButtonSprites() {
    SpriteBack.SetAutoSize(true);
    if (!SpriteBack.LoadPicture(DataPath + "\\MstPics\\Buttons.bmp")) SpriteBack.ClearPicture();
    const PixelRect at = ComputeMainWindowLayout(ScrWidth, ScrHeight).spriteBackPlace;
    SpriteBack.SetLeft(at.left);
    SpriteBack.SetTop(at.top);
}

void LayoutDateMoneyLabels() {
    const MainWindowLayout l = ComputeMainWindowLayout(ScrWidth, ScrHeight);
    for (WindowLabel* label : {&DateLabel, &MoneyLabel}) {
        Place(*label, label == &DateLabel ? l.dateLabel : l.moneyLabel);
        label->Alignment = 2;
        label->ForeColor = RGB(255, 255, 255);
        label->Opaque = false;
        label->Font = FontSpec{};
        label->Font.name = MainFontName;
        label->Font.size = 12;
        label->Font.bold = true;
        label->Caption.clear();
        label->Visible = true;
    }
}

void LayoutWindowButtons() {
    const MainWindowLayout l = ComputeMainWindowLayout(ScrWidth, ScrHeight);
    const char* tips[2] = {"Move To Upper Left Corner Of The Screen", "Minimize"};
    for (int n = 0; n < 2; ++n) {
        WindowLabel& label = ResetLabel(n);
        Place(label, n == 0 ? l.resetLabel0 : l.resetLabel1);
        label.Caption.clear();
        label.Font.size = 15;
        label.Font.bold = true;
        label.Opaque = false;
        label.Visible = true;
        label.ToolTip = tips[n];
    }
}

void ResetMainWindowLayoutState() {
    MenuFontName = "Courier New";
}

}  // namespace velmora
