// The image manager's working state, its opening, pick mode, Done, Help and label buttons.
#include "images/image_manager.h"

#include <algorithm>

#include "assistant/assistant_window.h"
#include "assistant/help_text.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "editors/database_chooser.h"
#include "gfx/main_window_values.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_portraits.h"
#include "images/image_tools.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "ui/image_manager_labels.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_modes.h"

namespace velmora {

// Runs the image manager window from opening to closing on the shared ImgForm state.
// OpenImageManager resets and fills that state, hands control to ShowImgFormModal and finishes
// once it returns. In between, a press comes to ImgLabelDown and its release to ImgLabelUp, which
// runs the label's command through RunLabel. ImagePickMode 0 starts with no category, while -1
// picks a picture for a category chosen beforehand. In pick mode ImgCategory, ImgFolder, ImgTitle
// and the target size are used as found, so they must be set before opening.
int ImgCategory = 0;
int ImgRequestedCategory = 0;
int ImgCategoryCount = 8;
int ImgTargetWidth = 0;
int ImgTargetHeight = 0;
std::string ImgFolder;
std::string ImgFileName;
std::string ImgTitle;
bool OfficeLayerPicked = false;
std::string OfficeBGFile;
std::string OfficeWallsFile;
std::string OfficeFloorFile;
std::string OfficeOtherFile;
std::string OfficeFurnitureFile;
float ImgResizeFraction = 0.0f;
int ImgEnlarge = 0;
// -1 until the window is left from category 6 with PrintCheck ticked, which makes it 0.
int ImgLogoShowsName = -1;
// Its return is taken as the closing of the window, so it has to block until then. When it is
// unset, the window closes as soon as it is laid out.
std::function<void()> ShowImgFormModal;
std::function<std::vector<std::string>()> ScreenFontNames;

namespace {

constexpr Colour kWhite = RGB(255, 255, 255);
constexpr Colour kYellow = RGB(255, 255, 0);

// The pressed label and the pointer at the press.
struct Press {
    // Null when no press is pending. It points into the global ImgForm, which is reset by
    // assignment, so the address stays valid across a reset.
    WindowLabel* label = nullptr;
    int x = 0;
    int y = 0;
    // The label's place before the press shifted it, put back on release.
    int left = 0;
    int top = 0;
    int width = 0;
};
Press gPress;

// "##" of a whole number.
std::string Format2(int n) {
    // Zero gives an empty text, not "0". The resize steps pass 10 to 100, since step 0 has its own
    // caption.
    return n == 0 ? std::string() : std::to_string(n);
}

}  // namespace

// Each row holds the category's folder, its picture width and height in pixels, and the dictionary
// number of its label. A number of 0 in row 7 makes OpenImageManager use a fixed caption.
// Categories 0 and 8 and unknown numbers get an empty row.
ImgCategoryInfo ImgCategoryRow(int category) {
    switch (category) {
        case 1:
            return {"\\PicOffice", 1022, 500, 1641};
        case 2:
            return {"\\PicAsst", 350, 450, 1642};
        case 3:
            return {"\\PicLove", 350, 450, 1643};
        case 4:
            return {"\\PicTalent", 125, 150, 1644};
        case 5:
            return {"\\PicAgent", 154, 154, 1645};
        case 6:
            return {"\\PicLogo", 560, 315, 1646};
        case 7:
            return {"\\PicCreditsBG", 560, 315, 0};
        default:
            return {"", 0, 0, 0};
    }
}

int ImgFrameLeft(int category, int width) {
    if (category == 1 && ImagePickMode != -1) return 1;
    // Centred on the window's middle at 1024; a frame as wide as a wider screen (the office
    // picked at 1280) is kept inside the window rather than cut at its left.
    return std::clamp(512 - width / 2, 0, std::max(0, ScrWidth - width));
}

FontSpec ImgLabelFont() {
    FontSpec f;
    f.name = TrimBlanks(MainFontName);
    f.size = 10;
    f.bold = true;
    return f;
}

// Sets the label to the game's text colour, see-through and enabled, so a caller wanting another
// colour, an opaque face or a disabled label must set it after this call. Alignment and BackColor
// are left as they were. A label's own Caption may be passed in, as assigning a string to itself
// keeps it.
void StyleImgLabel(WindowLabel& l, int left, int top, int width, int height,
                   const std::string& caption, const std::string& tip, bool visible) {
    l.Font = ImgLabelFont();
    l.ForeColor = CurGame.TextColor.get();
    l.Opaque = false;
    l.Left = left;
    l.Top = top;
    l.Width = width;
    l.Height = height;
    l.Caption = caption;
    l.ToolTip = tip;
    l.Visible = visible;
    l.Enabled = true;
}

namespace {

// The window's load: the office layer names blank, save mode off, the captions of the tools.
void LoadImgForm() {
    // This comes first because it replaces the whole of ImgForm and would wipe the captions set
    // below.
    ResetImgForm();
    ImgForm.Loaded = true;
    // The layer names are separate from ImgForm, so the reset above does not touch them. They are
    // blanked at each opening, and a caller that needs an earlier pick must copy it before
    // reopening.
    OfficeBGFile.clear();
    OfficeWallsFile.clear();
    OfficeFloorFile.clear();
    OfficeOtherFile.clear();
    OfficeFurnitureFile.clear();
    SaveNameMode = 0;
    // The last two numbers are out of sequence: label 4 takes 1157 and label 5 takes 1156.
    // NudgeLogoText receives the same index, so captions and actions must stay in step.
    static const int kNudgeTexts[6] = {1152, 1153, 1154, 1155, 1157, 1156};
    for (int i = 0; i < 6; ++i)
        ImgForm.NudgeLabel[static_cast<std::size_t>(i)].Caption = GetDictText(kNudgeTexts[i]);
    ImgForm.PrintCheckCaption = GetDictText(1158);
    for (int i = 0; i < 3; ++i)
        ImgForm.FontCheckCaption[static_cast<std::size_t>(i)] = GetDictText(1159 + i);
    // SetUpDimPanel and SetUpLogoTools pass several of these captions back to StyleImgLabel, so
    // they must be filled before either runs.
    ImgForm.Label2.Caption = GetDictText(1162);
    ImgForm.UseDefaultLabel.Caption = GetDictText(1163);
    ImgForm.DimImageLabel.Caption = GetDictText(1164);
    ImgForm.RefreshLabel.Caption = GetDictText(1165);
    ImgForm.Label4.Caption = GetDictText(1166);
    ImgForm.UseThisFileLabel.Caption = GetDictText(986);
    ImgForm.ResizeLabel.Caption = GetDictText(1167);
    ImgForm.HelpLabel.Caption = GetDictText(1168);
    ImgForm.DoneLabel.Caption = GetDictText(1133);
}

// The skin background as a game path, or "" when its name is not one plain file name.
std::string SkinBackground() {
    const std::string name = CurGame.SkinBGFile.trimmed();
    if (!IsSafeName(name)) return {};
    return SafeJoin(DataPath + "\\PicBG", name);
}

void SetUpDimPanel() {
    ImgFormState& f = ImgForm;
    const int level = CurrentDimLevel();
    f.AsstBlendIt.Visible = false;
    f.AsstBlendIt.BackColor = 0;
    f.AsstBlendVS.Min = -255;
    f.AsstBlendVS.Max = 0;
    f.AsstBlendVS.SmallChange = 1;
    f.AsstBlendVS.LargeChange = 1;
    // The bar holds the level negated: level 170 sits at -170, and the range -255 to 0 covers
    // levels 255 to 0.
    f.AsstBlendVS.Value = -level;
    f.AsstBlendVS.Visible = true;
    f.AsstBlendVS.Place = {5, 30, kImgScrollThickness, 150};
    // Places from here count from the panel's own corner, not the window's. OpenImageManager gives
    // the panel itself its place later.
    StyleImgLabel(f.Label4, 25, 5, 170, 18, GetDictText(1648), {}, true);
    StyleImgLabel(f.Label3, 30, 40, 60, 18, std::to_string(level), {}, true);
    // The commands run from the heading's left edge to the panel's right edge (200 pixels
    // wide): "Use Default Value (170)" needs nearly all of it.
    StyleImgLabel(f.DimImageLabel, 25, 100, 175, 18, f.DimImageLabel.Caption, GetDictText(1660),
                  true);
    StyleImgLabel(f.RefreshLabel, 25, 130, 175, 18, f.RefreshLabel.Caption, GetDictText(1659),
                  true);
    StyleImgLabel(f.UseDefaultLabel, 25, 160, 175, 18, f.UseDefaultLabel.Caption, GetDictText(1661),
                  false);
    // The panel is black: its texts in yellow, as the lists'.
    for (WindowLabel* l : {&f.Label3, &f.Label4, &f.DimImageLabel, &f.RefreshLabel,
                           &f.UseDefaultLabel})
        l->ForeColor = kYellow;
}

void SetUpLogoTools() {
    ImgFormState& f = ImgForm;
    f.LogoBack.Visible = false;
    f.LogoBack.Place.height = 315;
    f.LogoBack.BackColor = 0;
    f.LogoLabel.Font = ImgLabelFont();
    f.LogoLabel.Font.size = 35;
    f.LogoLabel.Font.bold = false;
    f.LogoLabel.AutoSize = true;
    f.LogoLabel.ForeColor = LogoLabelForeColor;
    f.LogoLabel.Visible = false;
    f.LogoTextBox.clear();
    f.LogoVS.Min = -255;
    f.LogoVS.Max = 0;
    // The font size is held negated, so -35 matches the size of 35 given to LogoLabel and the "35"
    // shown beside the bar. The three must agree at the start.
    f.LogoVS.Value = -35;
    StyleImgLabel(f.LogoFontSizeLabel, 170, 28, 45, 18, "35", {}, true);
    for (int i = 0; i < 6; ++i) {
        WindowLabel& l = f.NudgeLabel[static_cast<std::size_t>(i)];
        // The tops run from 277 to 392 in steps of 23, which ends just above SaveLogo at 417.
        StyleImgLabel(l, 10, 277 + 23 * i, 200, 18, l.Caption, {}, true);
    }
    StyleImgLabel(f.Label2, 10, 440, 200, 18, f.Label2.Caption, {}, true);
    StyleImgLabel(f.SaveLogo, 10, 417, 200, 18, "Save To Disk", {}, true);
    // Yellow has to follow StyleImgLabel, which gives each label the game's text colour.
    for (WindowLabel* l : {&f.LogoFontSizeLabel, &f.Label2, &f.SaveLogo, &f.NudgeLabel[0],
                           &f.NudgeLabel[1], &f.NudgeLabel[2], &f.NudgeLabel[3], &f.NudgeLabel[4],
                           &f.NudgeLabel[5]})
        l->ForeColor = kYellow;
    f.List1.Clear();
    // AddItem sorts, so the names may arrive in any order. Without the hook the list stays empty.
    if (ScreenFontNames)
        for (const std::string& name : ScreenFontNames()) f.List1.AddItem(name);
}

}  // namespace

void OpenImageManager() {
    ImgCategoryCount = 8;
    // Players[OptPlayer] is read further down for the studio name, so 0 is turned into the first
    // player here.
    if (OptPlayer == 0) OptPlayer = 1;
    if (ImagePickMode == 0) {
        ImgTitle = GetDictText(1640);
        ImgCategory = 0;
        // No category yet: the lists, which take nothing until one is chosen, show no folder
        // rather than the one the last visit left.
        ImgFolder.clear();
    }
    EventFlag = 0;
    // All settings of ImgForm must come after this call, which starts it afresh. ImgTitle,
    // ImgCategory and ImgFolder are variables of their own and survive it.
    LoadImgForm();
    ImgFormState& f = ImgForm;
    const Colour text = CurGame.TextColor.get();
    f.Font = ImgLabelFont();
    f.Font.size = 8;
    f.Font.bold = false;
    f.ForeColor = text;
    WindowLabel& title = f.CategoryLabel[0];
    StyleImgLabel(title, 1, 10, 200, 18, TrimBlanks(ImgTitle), {}, true);
    title.ForeColor = kWhite;
    title.BackColor = 0;
    title.Opaque = true;
    title.Alignment = 2;
    for (int i = 1; i <= ImgCategoryCount; ++i) {
        WindowLabel& l = f.CategoryLabel[static_cast<std::size_t>(i)];
        const ImgCategoryInfo row = ImgCategoryRow(i);
        // Label 8 is tested first because its row is empty: its captionText of 0 would otherwise
        // give it the credits caption.
        const std::string caption = i == 8                 ? GetDictText(1647)
                                    : row.captionText == 0 ? std::string("Opening Credits BG")
                                                           : GetDictText(row.captionText);
        StyleImgLabel(l, 1, 10 + 28 * i, 200, 18, caption, {}, true);
        l.Alignment = 2;
    }
    // ImgLabelDown ignores a disabled label, so this one does nothing until it is enabled.
    f.CategoryLabel[8].Enabled = false;
    f.Form = {0, 0, ScrWidth, ScrHeight};
    f.SkinPicture = SkinBackground();
    f.ImgBack = {true, {1, 1, 1024, 265}, 0};
    PictureBox& frm = ImgFrmBox();
    frm.SetBackColor(0);
    // The target size can still be 0 when no category was chosen, so the frame is kept at 1 by 1
    // or more.
    frm.Move(ImgFrameLeft(ImgCategory, ImgTargetWidth), 267, std::max(1, ImgTargetWidth),
             std::max(1, ImgTargetHeight));
    frm.SetVisible(true);
    f.ImgFrmVisible = true;
    StyleImgLabel(f.Label1, 5, 5, 195, 178, {}, {}, true);
    f.Label1.Font.bold = false;
    f.Label1.ForeColor = kWhite;
    SetUpDimPanel();
    // The lists: drive, folder and file.
    f.Drive1.Place = {203, 10, 225, 21};
    f.Drive1.Roots = ImgStartingPlaces();
    f.Drive1.ListIndex = 0;
    f.Dir1.Place = {203, 31, 225, 204};
    f.File1.Place = {430, 10, 225, 225};
    f.File1.Pattern = "*.jpg;*.bmp";
    // Opening a folder can reset the command labels, so this runs before they are styled below and
    // start from the state given there.
    ImgOpenFolder(TrimBlanks(ImgFolder));
    StyleImgLabel(f.DefaultDirLabel, 203, 240, 225, 18, GetDictText(1649), GetDictText(1650), true);
    f.SizeBack = {false, {657, 10, 200, 225}, 0};
    // With a thickness of 17 the bar is 183 wide and lies at top 207, along the bottom of the 200
    // by 225 box.
    f.ImgHS.Place = {1, 225 - kImgScrollThickness - 1, 200 - kImgScrollThickness,
                     kImgScrollThickness};
    f.ImgVS.Place = {200 - kImgScrollThickness - 1, 1, kImgScrollThickness,
                     225 - kImgScrollThickness - 1};
    // This is the same rectangle as SizeBack, so the two panels would cover each other if both
    // were shown.
    f.AsstBlendIt.Place = {657, 10, 200, 225};
    StyleImgLabel(f.DeleteFileLabel, 430, 240, 225, 18, GetDictText(1651), GetDictText(1652),
                  false);
    StyleImgLabel(f.SaveFileLabel, 657, 240, 200, 18, GetDictText(1653), GetDictText(1654), false);
    StyleImgLabel(f.DoneLabel, 859, 66, 164, 18, GetDictText(1133), GetDictText(1655), true);
    StyleImgLabel(f.HelpLabel, 859, 122, 164, 18, GetDictText(13), GetDictText(1656), true);
    StyleImgLabel(f.ResizeLabel, 859, 240, 165, 18, GetDictText(1657), GetDictText(1658), false);
    // It shares its place with ResizeLabel. Both start hidden, and only one can be readable at a
    // time.
    StyleImgLabel(f.DragDropLabel, 859, 240, 165, 18, GetHelpText(186), {}, false);
    f.UseThisFileLabel.Visible = false;
    SetUpLogoTools();
    for (int i = 0; i <= 10; ++i) {
        WindowLabel& l = f.ResizeDn[static_cast<std::size_t>(i)];
        // Step 3, for example, reads "Reduce By 30%" and lies at top 375. The index is also what
        // ApplyResizeStep receives.
        StyleImgLabel(l, 860, 300 + 25 * i, 150, 18,
                      i == 0 ? std::string("Start Over") : "Reduce By " + Format2(10 * i) + "%", {},
                      false);
        l.Alignment = 2;
    }
    // The frame is hidden before PickModeLayout runs, because that call shows it again for pick
    // mode.
    frm.SetVisible(false);
    f.ImgFrmVisible = false;
    if (ImgCategory == 0) {
        f.Drive1.Enabled = f.Dir1.Enabled = f.File1.Enabled = false;
    }
    // This must follow the styling above, which makes every category label visible and would undo
    // the hiding done here.
    if (ImagePickMode == -1) PickModeLayout();
    // SetUpLogoTools clears the text box, so the studio name can only be filled in after it.
    if (ImgCategory == 6) f.LogoTextBox = Players[OptPlayer].StudioName.trimmed();
    // Moves the label from the 234 its row number gave it to 240, level with the default-folder
    // label.
    f.CategoryLabel[8].Top = f.DefaultDirLabel.Top;
    HideAssistantWindow();
    f.Visible = true;
    if (ShowImgFormModal) ShowImgFormModal();
    // Whatever closed the window, it is closed now; the menu bar it lay over is shown afresh.
    f.Visible = false;
    f.Loaded = false;
    if (Hooks.MenuBar) Hooks.MenuBar->Refresh();
    DoEvents();
}

void PickModeLayout() {
    ImgFormState& f = ImgForm;
    const int category = ImgCategory;
    for (int i = 1; i <= ImgCategoryCount; ++i) {
        WindowLabel& l = f.CategoryLabel[static_cast<std::size_t>(i)];
        // Only the category being picked for keeps its label, highlighted in yellow on black. With
        // ImgCategory 0 no label would match and all would be hidden.
        if (i == category) {
            l.Visible = true;
            l.Opaque = true;
            l.BackColor = 0;
            l.ForeColor = kYellow;
        } else {
            l.Visible = false;
        }
    }
    f.driveBack.Visible = false;
    ImgFrmBox().SetVisible(true);
    f.ImgFrmVisible = true;
    f.DefaultDirLabel.Visible = false;
    f.Dir1.Visible = false;
    f.Drive1.Visible = false;
    // The file list is the one list left on screen, so it is enabled even if the opening disabled
    // it for want of a category.
    f.File1.Enabled = true;
    f.File1.Pattern = "*.jpg;*.bmp";
    // Refresh lists File1.Path again, so the folder must have been opened before this layout runs.
    f.File1.Refresh();
    f.CategoryLabel[0].Caption = GetDictText(1635);
}

void ExitImgForm() {
    // The tick has a meaning only among the logo tools. Leaving from another category keeps the
    // value stored earlier.
    if (ImgCategory == 6) ImgLogoShowsName = ImgForm.PrintCheck ? 0 : -1;
    CurScreen = 1;
    ImgForm.HelpVisible = false;
    // Only flags change here, and the rest of ImgForm stays readable until the next load.
    // OpenImageManager goes on when ShowImgFormModal returns.
    ImgForm.Visible = false;
    ImgForm.Loaded = false;
}

void ToggleImgHelp() {
    ImgFormState& f = ImgForm;
    if (!f.HelpVisible) {
        f.HelpLabel.Caption = GetDictText(1169);
        // With the Help label at left 859, top 122 and height 18, the page lies at left 798 and
        // top 140. Its right edge is then 1023, inside a window 1024 wide.
        f.HelpPlace = {f.HelpLabel.Left - 61, f.HelpLabel.Top + f.HelpLabel.Height, 225, 600};
        f.HelpPage = DataPath + "\\Manual\\ImgHelp.htm";
        f.HelpVisible = true;
    } else {
        f.HelpVisible = false;
        f.HelpLabel.Caption = GetDictText(1168);
    }
}

namespace {

// Finds the label a press or release refers to. The index counts only for the category, resize
// step and nudge groups, where one out of range gives null. Both callers take null as no label and
// do nothing.
WindowLabel* LabelOf(ImgLabel label, int index) {
    ImgFormState& f = ImgForm;
    switch (label) {
        case ImgLabel::Category:
            return index >= 0 && index <= 8 ? &f.CategoryLabel[static_cast<std::size_t>(index)]
                                            : nullptr;
        case ImgLabel::DefaultDir:
            return &f.DefaultDirLabel;
        case ImgLabel::CreateDir:
            return &f.CreateDirLabel;
        case ImgLabel::DeleteFile:
            return &f.DeleteFileLabel;
        case ImgLabel::OpenDB:
            return &f.openDB;
        case ImgLabel::Help:
            return &f.HelpLabel;
        case ImgLabel::Done:
            return &f.DoneLabel;
        case ImgLabel::Save:
            return &f.SaveFileLabel;
        case ImgLabel::Resize:
            return &f.ResizeLabel;
        case ImgLabel::ResizeStep:
            return index >= 0 && index <= 10 ? &f.ResizeDn[static_cast<std::size_t>(index)]
                                             : nullptr;
        case ImgLabel::UseThisFile:
            return &f.UseThisFileLabel;
        case ImgLabel::DimImage:
            return &f.DimImageLabel;
        case ImgLabel::Refresh:
            return &f.RefreshLabel;
        case ImgLabel::UseDefault:
            return &f.UseDefaultLabel;
        case ImgLabel::FontColour:
            return &f.Label2;
        case ImgLabel::Nudge:
            return index >= 0 && index <= 5 ? &f.NudgeLabel[static_cast<std::size_t>(index)]
                                            : nullptr;
        case ImgLabel::SaveLogo:
            return &f.SaveLogo;
    }
    return nullptr;
}

void RunLabel(ImgLabel label, int index) {
    switch (label) {
        case ImgLabel::Category:
            // The test looks at the category being left, so it comes before the switch. A proposed
            // name is kept only when leaving category 4.
            if (ImgCategory != 4) SaveName.clear();
            SwitchImageCategory(index);
            break;
        case ImgLabel::CreateDir:
            CreatePortraitFolder();
            break;
        case ImgLabel::DeleteFile:
            ImgDeleteFile();
            break;
        case ImgLabel::OpenDB:
            ImgOpenTalentDatabase();
            break;
        case ImgLabel::Help:
            ToggleImgHelp();
            break;
        case ImgLabel::Done:
            ExitImgForm();
            break;
        case ImgLabel::Save:
            SaveCommand();
            break;
        case ImgLabel::Resize:
            ResizeThisFile();
            break;
        case ImgLabel::ResizeStep:
            ApplyResizeStep(index);
            break;
        case ImgLabel::DimImage:
            DimImage();
            break;
        case ImgLabel::Refresh:
            RefreshImage();
            break;
        case ImgLabel::UseDefault:
            UseDefaultDimLevel();
            break;
        case ImgLabel::FontColour:
            ImgLogoColour();
            break;
        case ImgLabel::Nudge:
            NudgeLogoText(index);
            break;
        case ImgLabel::SaveLogo:
            SaveLogoCommand();
            break;
        // The default-folder label acts on the toolkit's click; Use This File never shows.
        case ImgLabel::DefaultDir:
        case ImgLabel::UseThisFile:
            break;
    }
}

}  // namespace

void ImgLabelDown(ImgLabel label, int index, int screenX, int screenY) {
    WindowLabel* l = LabelOf(label, index);
    if (!l || !l->Visible || !l->Enabled) return;
    // The place is stored before the shift below, so that the release can restore it exactly.
    gPress = {l, screenX, screenY, l->Left, l->Top, l->Width};
    l->Left += 3;
    l->Top += 3;
}

bool ImgLabelUp(ImgLabel label, int index, int screenX, int screenY) {
    WindowLabel* l = LabelOf(label, index);
    // Addresses are compared, so a release on category label 3 does not answer a press on label 2.
    // The press then stays pending.
    if (!l || l != gPress.label) return false;
    // Cleared before the command runs, so one press cannot run it twice.
    gPress.label = nullptr;
    // The label goes back before RunLabel because ToggleImgHelp places the help page from
    // HelpLabel's Left and Top, which would still be 3 pixels off.
    l->Left = gPress.left;
    l->Top = gPress.top;
    // The area is measured from the point pressed, not from the label's corner. After a press at
    // 900, 125 on a label 164 wide, x from 900 to 1064 and y from 125 to 146 count, and a release
    // outside only restores the label.
    const bool inside = gPress.x <= screenX && screenX <= gPress.x + gPress.width &&
                        gPress.y <= screenY && screenY < gPress.y + 22;
    if (!inside) return false;
    RunLabel(label, index);
    return true;
}

void ImgDefaultDirClick() {
    if (!ImgForm.DefaultDirLabel.Visible || !ImgForm.DefaultDirLabel.Enabled) return;
    // While a save name is being chosen the mode is 1 and the preview is kept; with 0 it is
    // emptied too.
    ShowCategoryFolder(SaveNameMode);
}

void ResetImageManagerState() {
    ImgCategory = ImgRequestedCategory = 0;
    ImgCategoryCount = 8;
    ImgTargetWidth = ImgTargetHeight = 0;
    ImgFolder.clear();
    ImgFileName.clear();
    ImgTitle.clear();
    OfficeLayerPicked = false;
    OfficeBGFile.clear();
    OfficeWallsFile.clear();
    OfficeFloorFile.clear();
    OfficeOtherFile.clear();
    OfficeFurnitureFile.clear();
    ImgResizeFraction = 0.0f;
    ImgEnlarge = 0;
    ImgLogoShowsName = -1;
    // Both window hooks are dropped, so they must be set after this call, not before.
    ShowImgFormModal = nullptr;
    ScreenFontNames = nullptr;
    gPress = {};
    ResetImgForm();
    ResetDatabaseChooser();
    // The box is a static object, so this pointer stays valid for the rest of the run.
    Hooks.ImgPic = &ImgPicBox();
    // This hook and the next read the variables when called, so they report later changes without
    // being set again.
    Hooks.ImageCategory = [] { return ImgCategory; };
    Hooks.OfficeLayers = [] {
        // Floor comes before walls here, unlike in the declarations above. Users of the array go
        // by position, so the order must hold.
        return std::array<std::string, 5>{OfficeBGFile, OfficeFloorFile, OfficeWallsFile,
                                          OfficeOtherFile, OfficeFurnitureFile};
    };
}

}  // namespace velmora
