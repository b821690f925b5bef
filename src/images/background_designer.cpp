// The background designer's window state and its events.
#include "images/background_designer.h"

#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "images/background_designer_services.h"
#include "images/image_categories.h"
#include "images/picture_header.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "ui/window_chrome.h"

namespace velmora {

// Keeps the designer's state in BgForm and changes it in handlers that the window on screen calls
// and then shows. OpenBackgroundDesigner loads the frame pictures and BgFormLoad fills the state;
// BgFileClick then puts a photograph on the canvas, BgScroll shifts it, and BgCreateClick records
// the crop and draws the frame over it. The canvas is panel 5 of the main window, so BgUnload must
// hide it and bring the main menu back. While a game runs, Inert turns the handlers into no-ops,
// apart from closing.
BgFormState BgForm;
std::int16_t CropX = 0;
std::int16_t CropY = 0;
std::int16_t HiddenHeight = 600;
std::int16_t UseAsstImage = 0;
BgFormHostEntries BgFormHost;

namespace {

constexpr Colour kYellow = RGB(255, 255, 0);
constexpr const char* kMainFramePicture = "\\MstPics\\bgMainBack.bmp";
constexpr const char* kAsstFramePicture = "\\MstPics\\bgAsstBack.bmp";

void Sync() {
    if (BgFormHost.Sync) BgFormHost.Sync();
}

// Callers never get a null canvas: without a panel 5 they draw into a box of their own that
// belongs to no window.
PictureBox& Canvas() {
    static PictureBox fallback("mb5 (none)");
    PictureBox* box = Panel(5);
    return box ? *box : fallback;
}

// True when a folder can be listed: it exists and is not reached through a link below the
// data folder.
bool Listable(const std::string& path) {
    return !path.empty() && FolderExists(path) && !ReachedThroughLink(path);
}

void PointLists(const std::string& path) {
    BgForm.Dir1.Path = path;
    // A folder that cannot be listed shows no subfolders instead of being passed to ListFolders.
    BgForm.Dir1.SubFolders = Listable(path) ? ListFolders(path) : std::vector<std::string>{};
    BgForm.File1.Path = path;
    // The old row number would point into another folder's files, so the choice is dropped before
    // the list is read again.
    BgForm.File1.ListIndex = -1;
    BgForm.File1.Refresh();
}

void MoveToCorner() {
    BgForm.Centred = false;
    BgForm.Left = 0;
    BgForm.Top = 0;
    // Showing the move at once matters to the callers that open a message box next: the window is
    // already in the corner while the box waits.
    Sync();
}

// The canvas back to a black screen-sized panel without a picture.
void EmptyCanvas() {
    PictureBox& c = Canvas();
    c.ClearPicture();
    // Automatic sizing goes off before the move, so that the canvas can take the screen's size and
    // not a picture's.
    c.SetAutoSize(false);
    c.Move(0, 0, ScrWidth, ScrHeight);
    c.SetBackColor(0);
    c.Cls();
}

void HideCropControls() {
    BgForm.Label1Visible = false;
    BgForm.Label2Visible = false;
    BgForm.bgHS.Visible = false;
    BgForm.bgVS.Visible = false;
    BgForm.bgTestVisible = false;
}

// A refused photograph: the designer moves to the corner, the message, the canvas emptied.
void RefusePhoto(const std::string& message) {
    MoveToCorner();
    MsgBox(message, MbCritical, AppTitle);
    EmptyCanvas();
    HideCropControls();
}

void SetScrollRange(BgScrollBar& bar, int size, int screen) {
    // A photograph 1600 wide on a screen 1024 wide gives Max 576, the last offset at which the
    // photograph still fills the screen. When it fits, the bar is just hidden and keeps its old
    // Max and Value, which is why BgFileClick zeroes the values first and BgCreateClick counts a
    // hidden bar as 0.
    if (size > screen) {
        bar.Max = size - screen;
        bar.SmallChange = 1;
        bar.LargeChange = 1;
        bar.Value = 0;
        bar.Visible = true;
    } else {
        bar.Visible = false;
    }
}

std::string SizeDigits(int n) {
    return std::to_string(n);  // "######": the digits, no padding
}

void ShowToFront(PictureBox* box) {
    if (!box) return;
    box->ZOrder();
    box->SetVisible(true);
}

}  // namespace

PictureBox& BgMainBackBox() {
    static PictureBox box("bgMainBack", 1, 1);
    return box;
}

PictureBox& BgAsstBackBox() {
    static PictureBox box("bgAsstBack", 1, 1);
    return box;
}

PictureBox& BgBackBox() {
    static PictureBox box("bgBack", 1, 1);
    return box;
}

int BgFormOuterHeight() {
    return BgForm.HeightTwips / kBgTwipsPerPixel;
}

void OpenBackgroundDesigner() {
    // A designer that is already open keeps its photograph and crop; it is just repainted.
    if (BgForm.Loaded) {
        Sync();
        return;
    }
    // Both frames are loaded before any designer state changes, so a failure returns with BgForm
    // untouched and the assistant window not yet hidden.
    const std::pair<PictureBox*, const char*> frames[] = {{&BgMainBackBox(), kMainFramePicture},
                                                          {&BgAsstBackBox(), kAsstFramePicture}};
    for (const auto& [box, file] : frames) {
        // Automatic sizing is on before loading so that the box takes the picture's size, which
        // BlendQVBG later reads as the frame's width and height.
        box->SetAutoSize(true);
        if (!box->LoadPicture(DataPath + file)) {
            MsgBox("The background designer cannot open: its frame picture " + DataPath + file +
                       " is missing or unreadable.",
                   MbCritical, AppTitle);
            return;
        }
    }
    Run(Hooks.HideAssistantWindow);
    BgFormLoad();
    BgForm.Visible = true;
    if (BgFormHost.Show) BgFormHost.Show();
}

void BgFormLoad() {
    // Starting from a fresh state also clears Inert, without which the BgFolderChange call below
    // would refuse to work.
    BgForm = BgFormState{};
    BgForm.Loaded = true;
    BgForm.bgOffice.Caption = "bgOffice";
    BgForm.bgSubMenu.Caption = "bgSubMenu";
    HiddenHeight = 600;
    // GameRunning is -1 while a game runs. The return comes before CurScreen and the canvas are
    // touched, so the running game keeps both, and the window shows its design state.
    if (CurGame.GameRunning.get() == -1) {
        BgForm.Inert = true;
        return;
    }
    CurScreen = 110;
    BgForm.SkinPicture = DataPath + "\\PicBG\\DefaultGold.jpg";
    BgForm.Label2Visible = false;
    BgMainBackBox().SetAutoSize(true);
    BgMainBackBox().SetAutoRedraw(true);
    BgForm.Drive1.Roots = ImgStartingPlaces();
    BgForm.Drive1.ListIndex = 0;
    // The pattern is set before the folder, because BgFolderChange refreshes the file list.
    BgForm.File1.Pattern = "*.jpg;*.bmp";
    // If the picture folder is refused, the path stays empty and the lists stay without entries,
    // while loading goes on.
    BgForm.Dir1.Path.clear();
    BgFolderChange(DataPath + "\\PicBG");
    BgForm.bgOffice.Caption = GetDictText(1210);
    BgForm.bgOffice.Visible = false;
    BgForm.bgSubMenu.Caption = GetDictText(1211);
    BgForm.bgSubMenu.Visible = false;
    BgForm.HideCaption = GetDictText(1206);
    HiddenHeight = 600;
    HideCropControls();
    BgForm.bgSaveVisible = false;
    BgForm.bgClearVisible = false;
    PictureBox& c = Canvas();
    c.Move(0, 0, ScrWidth, ScrHeight);
    c.SetBackColor(0);
    c.SetAutoRedraw(true);
    c.ZOrder();
    BgForm.bgUseAsstVisible = false;
    UseAsstImage = 0;
}

void BgDriveChange(int index) {
    if (BgForm.Inert) return;
    const auto& roots = BgForm.Drive1.Roots;
    // The combo box reports -1 for no choice, and a row past the end has no root to open.
    if (index < 0 || index >= static_cast<int>(roots.size())) return;
    const std::string root = roots[static_cast<std::size_t>(index)];
    // A refused drive leaves ListIndex as it was, so the next repaint puts the combo box back on
    // the drive still listed.
    if (!Listable(root)) {
        MoveToCorner();
        MsgBox("Drive is unavailable.", MbInformation, AppTitle);
        return;
    }
    BgForm.Drive1.ListIndex = index;
    PointLists(root);
    BgForm.bgCreateAsstVisible = false;
}

bool BgFolderChange(const std::string& path) {
    if (BgForm.Inert) return false;
    if (!Listable(path)) {
        MoveToCorner();
        MsgBox("Folder is unavailable:\r\n\r\n" + path, MbInformation, AppTitle);
        return false;
    }
    PointLists(path);
    // Changing the folder drops the chosen file, so the assistant button waits for the next file
    // click.
    BgForm.bgCreateAsstVisible = false;
    return true;
}

bool BgOpenSubFolder(const std::string& name) {
    const std::string& here = BgForm.Dir1.Path;
    if (!IsSafeName(name)) return false;
    bool listed = false;
    // The name must be one of the folders shown, so a stale or made-up name cannot lead anywhere
    // else.
    for (const std::string& s : BgForm.Dir1.SubFolders) listed = listed || s == name;
    if (!listed) return false;
    // A root already ends in a separator: "/" and "home" give "/home", while "\Pics" and "Old"
    // need one added and give "\Pics\Old".
    const std::string sep =
        !here.empty() && (here.back() == '/' || here.back() == '\\') ? "" : "\\";
    return BgFolderChange(here + sep + name);
}

void BgFolderUp() {
    const std::string& here = BgForm.Dir1.Path;
    const std::size_t cut = here.find_last_of("\\/");
    if (cut == std::string::npos || here.size() <= 1) return;
    // "/home/pics" goes up to "/home", and "/home" has its separator at 0 and goes to "/". A path
    // of one character, or one without a separator, stays where it is.
    BgFolderChange(cut == 0 ? std::string("/") : here.substr(0, cut));
}

void BgFileClick(int row) {
    if (BgForm.Inert) return;
    BgFormState& f = BgForm;
    if (row < 0 || row >= static_cast<int>(f.File1.Files.size())) return;
    f.File1.ListIndex = row;
    // A new photograph undoes an earlier choice to save an assistant picture.
    UseAsstImage = 0;
    f.bgCreateAsstVisible = true;
    f.bgUseAsstVisible = false;
    f.bgClearVisible = false;
    // SetScrollRange leaves the value of a hidden bar alone, so both start at 0 here; an old
    // offset would otherwise shift a photograph that fits the screen.
    f.bgHS.Value = 0;
    f.bgVS.Value = 0;
    f.Busy = true;
    SetMousePointer(PointerShape::Hourglass);
    // Loading runs to its end without returning to the event loop, so the busy state has to be
    // shown now.
    Sync();
    f.bgSaveVisible = false;
    f.bgOffice.Visible = false;
    f.bgSubMenu.Visible = false;

    const std::string path = f.File1.Path + "\\" + f.File1.FileName();
    // The size comes from the file's header, so a photograph refused for its size is never
    // decoded.
    int width = 0;
    int height = 0;
    const bool readable = ReadPictureFileSize(path, width, height);
    // Each refusal calls this before RefusePhoto, so the arrow is back before the message box
    // waits for an answer.
    auto done = [&] {
        f.Busy = false;
        SetMousePointer(PointerShape::Arrow);
    };
    if (!readable) {
        done();
        RefusePhoto("This file can't be read as a picture:\r\n\r\n" + f.File1.FileName());
        return;
    }
    // Both sides must cover the screen: on 1024 x 768 a photograph of 2000 x 700 is refused, as it
    // would leave a strip uncovered.
    if (width < ScrWidth || height < ScrHeight) {
        done();
        RefusePhoto(GetHelpText(156));
        return;
    }
    if (height > kBgMaxPhotoHeight) {
        done();
        RefusePhoto(GetHelpText(157));
        return;
    }
    // This keeps the range within 16 bits, as BgCreateClick stores the offset in CropX through
    // ToInt16. On a screen 1024 wide the limit is 33791 pixels.
    if (width > ScrWidth + kBgMaxScrollRange) {
        done();
        RefusePhoto("This photo is too wide: it can be at most " +
                    std::to_string(ScrWidth + kBgMaxScrollRange) + " pixels wide.");
        return;
    }
    // A file cut short would be decoded in part, the rest grey, without a word.
    if (!PictureFileWhole(path)) {
        done();
        RefusePhoto("This picture file is cut short, so it can't be shown whole:\r\n\r\n" +
                    f.File1.FileName());
        return;
    }
    PictureBox& c = Canvas();
    c.Move(0, 0, ScrWidth, ScrHeight);
    c.SetAutoRedraw(true);
    c.SetAutoSize(true);
    if (!c.LoadPicture(path)) {
        done();
        RefusePhoto("This file can't be read as a picture:\r\n\r\n" + f.File1.FileName());
        return;
    }
    // From here on the size is that of the decoded picture, which is what the canvas shows and the
    // scroll bars must cover.
    width = c.GetPicture().Width();
    height = c.GetPicture().Height();
    c.Move(0, 0, width, height);
    c.Cls();
    c.ZOrder();
    c.SetVisible(true);
    done();

    SetScrollRange(f.bgHS, width, ScrWidth);
    SetScrollRange(f.bgVS, height, ScrHeight);
    f.bgOffice.Visible = true;
    f.bgSubMenu.Visible = true;
    // The canvas has just been raised above everything, so the main panel and the tab strip are
    // raised after it, unless their boxes are ticked to keep them hidden.
    if (!f.bgOffice.Checked) ShowToFront(Panel(0));
    if (!f.bgSubMenu.Checked) ShowToFront(Hooks.SubMenu);
    if (f.bgHS.Visible || f.bgVS.Visible) {
        f.Label1Caption = GetDictText(1208);
        f.Label1Visible = true;
    } else {
        f.Label1Visible = false;
    }
    f.bgTestVisible = true;
    f.Label2Caption =
        GetDictText(1957) + " " + SizeDigits(width) + " x " + SizeDigits(height);
    f.Label2Visible = true;
    // The crop and the copies the main window reads are cleared together; a photograph starts at
    // its top left corner.
    CropX = CropY = 0;
    BgPicOffsetX = BgPicOffsetY = 0;
    c.Move(0, 0, width, height);
}

void BgScroll(bool horizontal, int value, bool live) {
    if (BgForm.Inert) return;
    (horizontal ? BgForm.bgHS : BgForm.bgVS).Value = value;
    PictureBox& c = Canvas();
    // The canvas moves against the bar: a value of 100 puts its left edge at -100, so the
    // photograph's column 100 meets the screen's left edge.
    c.SetLeft(-BgForm.bgHS.Value);
    c.SetTop(-BgForm.bgVS.Value);
    if (live) return;
    c.SetAutoRedraw(true);
    // A settled new value wipes the frame drawn for the old crop and hides Save until Create is
    // pressed again. While the thumb is dragged the return above skips this.
    c.Cls();
    BgForm.bgSaveVisible = false;
}

void BgCreateClick() {
    if (BgForm.Inert) return;
    // The crop is taken first because BlendQVBG draws at CropX and CropY. A hidden bar may hold a
    // leftover value, so it counts as 0.
    CropX = ToInt16(BgForm.bgHS.Visible ? BgForm.bgHS.Value : 0);
    CropY = ToInt16(BgForm.bgVS.Visible ? BgForm.bgVS.Value : 0);
    BgPicOffsetX = CropX;
    BgPicOffsetY = CropY;
    PictureBox& c = Canvas();
    c.SetAutoRedraw(true);
    // An earlier frame is wiped first, or pressing Create twice at different crops would leave two
    // frames on the photograph.
    c.Cls();
    BlendBack.SetAutoSize(false);
    BlendBack.Move(0, 0, ScrWidth, ScrHeight);
    BlendBack.SetAutoRedraw(true);
    BlendBack.SetPicture(c.GetPicture());
    BlendQVBG();
    c.Refresh();
    BgForm.bgSaveVisible = true;
    BgForm.bgClearVisible = true;
}

void BlendQVBG() {
    PictureBox& frame = BgMainBackBox();
    frame.SetAutoRedraw(true);
    frame.SetVisible(false);
    // On a screen larger than the frame the frame lies at its own size; the photograph shows
    // beyond it.
    const int w = std::min<int>(ScrWidth, frame.Width());
    const int h = std::min<int>(ScrHeight, frame.Height());
    // The canvas itself is shifted by the crop, so the frame is drawn at that offset within it:
    // with CropX 100 the canvas starts at -100, and a frame drawn at 100 appears at the screen's
    // left edge.
    KeyedBlit(&Canvas(), CropX, CropY, w, h, &frame, 0, 0, w, h, KeyMagenta);
}

void BgClearClick() {
    if (BgForm.Inert) return;
    PictureBox& c = Canvas();
    c.SetAutoRedraw(true);
    c.Cls();
    BgForm.bgClearVisible = false;
}

void BgOfficeClick(bool checked) {
    if (BgForm.Inert) return;
    // A tick means hidden. The tick is kept even when there is no panel, and BgFileClick obeys it
    // for the next photograph.
    BgForm.bgOffice.Checked = checked;
    if (PictureBox* mb0 = Panel(0)) {
        if (checked)
            mb0->SetVisible(false);
        else
            ShowToFront(mb0);
    }
}

void BgSubMenuClick(bool checked) {
    if (BgForm.Inert) return;
    BgForm.bgSubMenu.Checked = checked;
    if (PictureBox* strip = Hooks.SubMenu) {
        if (checked)
            strip->SetVisible(false);
        else
            ShowToFront(strip);
    }
}

void BgCreateAsstClick() {
    if (BgForm.Inert) return;
    PictureBox* panel = Panel(4);
    if (panel) {
        // Sizing is turned off first so that the panel holds exactly the assistant picture's 724 x
        // 484 pixels.
        panel->SetAutoSize(false);
        panel->Move(0, 0, kAsstPicWidth, kAsstPicHeight);
        panel->SetAutoRedraw(true);
        panel->SetBackColor(0);
        panel->SetForeColor(kYellow);
        FontSpec font;
        font.name = TrimBlanks(MainFontName);
        font.size = 10;
        panel->SetFont(font);
        PrintPanel4HelpLines();
        ShowToFront(panel);
    }
    // Create and Save are hidden while the assistant picture is being chosen. BgUseAsstClick
    // brings Create back, and pressing that shows Save again.
    BgForm.bgTestVisible = false;
    BgForm.bgSaveVisible = false;
}

void BgUseAsstClick() {
    if (BgForm.Inert) return;
    if (PictureBox* panel = Panel(4)) panel->SetVisible(false);
    BgForm.bgTestVisible = true;
    BgForm.bgUseAsstVisible = false;
    UseAsstImage = -1;
}

void BgHelpClick() {
    if (BgForm.Inert) return;
    BgFormState& f = BgForm;
    if (!f.HelpShown) {
        // The help page covers the drive and folder lists, so they are hidden with it and come
        // back when it closes; the file list is left as it is.
        f.Drive1.Visible = false;
        f.Dir1.Visible = false;
        f.HelpCaption = "Hide Help";
        f.HelpPage = DataPath + "\\Manual\\bgManual.htm";
        f.HelpShown = true;
    } else {
        f.HelpShown = false;
        f.HelpCaption = "Help";
        f.Drive1.Visible = true;
        f.Dir1.Visible = true;
    }
}

void BgHideClick() {
    if (BgForm.Inert) return;
    // The height itself tells which way to switch: 5600 twips collapses to HiddenHeight, and 600
    // opens to 5600 again.
    if (BgForm.HeightTwips > 1000) {
        BgForm.HeightTwips = HiddenHeight;
        BgForm.HideCaption = GetDictText(1205);
    } else {
        BgForm.HeightTwips = kBgFullHeight;
        BgForm.HideCaption = GetDictText(1206);
    }
}

bool BgQueryUnload() {
    // A window at its full 5600 twips, or an inert one, closes without a question. Below 5000 the
    // person is asked, and Yes keeps the designer open.
    if (BgForm.Inert || BgForm.HeightTwips >= kBgWholeHeight) return true;
    if (MsgBox(GetDictText(1212), MbYesNo + MbQuestion, AppTitle) == AnsYes) {
        HiddenHeight = ToInt16(HiddenHeight + 100);
        BgHideClick();
        return false;
    }
    return true;
}

void BgUnload() {
    // Read before the state is replaced, since the fresh state has Inert off.
    const bool inert = BgForm.Inert;
    BgForm = BgFormState{};
    for (PictureBox* box : {&BgMainBackBox(), &BgAsstBackBox()}) {
        box->ClearPicture();
        box->SetAutoRedraw(false);
    }
    if (BgFormHost.Closed) BgFormHost.Closed();
    // An inert designer never took over the canvas or CurScreen, so the running game's panels must
    // not be touched.
    if (inert) return;
    HidePanel5();
    HidePanel4();
    ShowToFront(Hooks.SubMenu);
    ShowToFront(Panel(0));
    CurScreen = -1;
    Run(Hooks.ShowMainMenuPanel);
}

void BgCloseClick() {
    if (!BgQueryUnload()) return;
    // BgUnload resets BgForm, so the flag has to be saved before the call.
    const bool inert = BgForm.Inert;
    BgUnload();
    if (inert) return;
    // These run after the main menu step and in the opposite order to BgUnload, so the tab strip
    // is the last one raised.
    ShowToFront(Panel(0));
    ShowToFront(Hooks.SubMenu);
}

void ResetBackgroundDesigner() {
    BgForm = BgFormState{};
    CropX = CropY = 0;
    HiddenHeight = 600;
    UseAsstImage = 0;
    // The host entries go too, so the window on screen must be installed again before the designer
    // can be shown.
    BgFormHost = BgFormHostEntries{};
    for (PictureBox* box : {&BgMainBackBox(), &BgAsstBackBox(), &BgBackBox()}) {
        box->ClearPicture();
        box->SetAutoRedraw(false);
        box->SetAutoSize(false);
        box->Move(0, 0, 1, 1);
    }
}

}  // namespace velmora
