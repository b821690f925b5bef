// The image manager's categories, folders and file commands.
#include "images/image_categories.h"

#include <cstdlib>

#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/main_window_values.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/main_menu_flags.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {

namespace {

constexpr Colour kYellow = RGB(255, 255, 0);
constexpr const char* kFolderUnavailable = "Folder is unavailable.";

// Hides the action labels at once; SizeBack is not among them, so a caller that needs it gone must
// hide it itself, as ImgFolderChange does.
void HideFolderLabels() {
    ImgFormState& f = ImgForm;
    f.UseDefaultLabel.Visible = false;
    f.UseThisFileLabel.Visible = false;
    f.SaveFileLabel.Visible = false;
    f.AsstBlendIt.Visible = false;
    f.DeleteFileLabel.Visible = false;
    f.ResizeLabel.Visible = false;
}

// True when a folder can be listed: it exists and is not reached through a link below the
// data folder.
bool Listable(const std::string& path) {
    return !path.empty() && FolderExists(path) && !ReachedThroughLink(path);
}

// Points the folder list (and so the file list) at `path` without the change handler's
// resets; used where the category itself sets the lists.
void PointLists(const std::string& path) {
    // The path is set even when the folder can't be listed; the subfolder list is then empty
    // instead of keeping the rows of the previous folder.
    ImgForm.Dir1.Path = path;
    ImgForm.Dir1.SubFolders = Listable(path) ? ListFolders(path) : std::vector<std::string>{};
    ImgForm.File1.Path = path;
    ImgForm.File1.ListIndex = -1;
    ImgForm.File1.Refresh();
}

// Falls back to the root when HOME is unset or empty, so the result is never an empty path.
std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    return home && *home ? std::string(home) : std::string("/");
}

// The category's folder under the data folder ("" for none).
std::string CategoryFolder(int category) {
    const ImgCategoryInfo row = ImgCategoryRow(category);
    // An empty folder text gives "" instead of the bare data folder. InsideTree refuses an empty
    // base, so ImgDeleteFile then deletes nothing.
    return *row.folder ? DataPath + row.folder : std::string();
}

// True when `path` is `base` or a folder below it reached through plain names.
bool InsideTree(const std::string& path, const std::string& base) {
    if (base.empty() || path.compare(0, base.size(), base) != 0) return false;
    if (path.size() == base.size()) return true;
    // A matching prefix is not enough: with the base "D\Pic", the path "D\Pic2" passes the
    // comparison above but has '2' where the separator must be, so it is refused.
    if (path[base.size()] != '\\') return false;
    std::size_t start = base.size() + 1;
    // Each part after the base goes through IsSafeName. With the base "D\Pic", the path
    // "D\Pic\a\b" is checked as "a" and then "b". The <= lets a path that ends in a separator
    // reach the check with an empty last part.
    while (start <= path.size()) {
        const std::size_t end = path.find('\\', start);
        const std::string part =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!IsSafeName(part)) return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

void PrintHelpLines(std::initializer_list<int> records, int firstTop) {
    // This box is never shown; it only lends its TextWidth, with the form's font, to centre the
    // lines.
    PictureBox measure("ImgFormFace", 1, 1);
    measure.SetFont(ImgForm.Font);
    int top = firstTop;
    for (const int n : records) {
        const std::string text = GetHelpText(n);
        // Centres the line on column 512: a text 200 wide starts at 412. Lines are appended, so
        // the caller has to empty FaceLines first, as SwitchImageCategory does.
        ImgForm.FaceLines.push_back({text, 512 - measure.TextWidth(text) / 2, top});
        top += 25;
    }
}

}  // namespace

// Removes both the loaded picture and whatever was drawn over it. With frameSize the preview also
// takes the frame's present size again; otherwise it keeps its own.
void EmptyImgPreview(bool frameSize) {
    PictureBox& pic = ImgPicBox();
    pic.ClearPicture();
    pic.Cls();
    if (frameSize) {
        pic.SetWidth(ImgFrmBox().Width());
        pic.SetHeight(ImgFrmBox().Height());
    }
}

// The data folder has to stay first: the category functions set Drive1.ListIndex to 0 when they
// open a folder below DataPath.
std::vector<std::string> ImgStartingPlaces() {
    return {DataPath, HomeFolder(), "/"};
}

void ImgDriveChange(int index) {
    ImgFormState& f = ImgForm;
    if (index < 0 || index >= static_cast<int>(f.Drive1.Roots.size())) return;
    const std::string root = f.Drive1.Roots[static_cast<std::size_t>(index)];
    // Checked before ListIndex changes, so a place that can't be opened leaves the selection and
    // the lists as they were.
    if (!Listable(root)) {
        MsgBox(kFolderUnavailable, MbInformation, AppTitle);
        return;
    }
    f.Drive1.ListIndex = index;
    // When the root is already shown the folder change is skipped, and with it its resets; the
    // lines below then do the hiding and clearing themselves.
    if (root != f.Dir1.Path && !ImgFolderChange(root)) return;
    HideFolderLabels();
    if (SaveNameMode == 0) EmptyImgPreview(true);
    // In categories 4 and 5 LogoBack belongs to the panel laid out by SetUpPortraitPanel, so it
    // must stay visible.
    if (ImgCategory == 4 || ImgCategory == 5) return;
    f.LogoBack.Visible = false;
    f.DragDropLabel.Visible = false;
    f.LogoLabel.Visible = false;
}

// The full folder change: it refuses an unlistable folder with a message and changes nothing,
// otherwise it hides the labels that belong to the old selection, refills the lists and clears the
// preview. Returns whether the folder was opened.
bool ImgFolderChange(const std::string& path) {
    ImgFormState& f = ImgForm;
    if (!Listable(path)) {
        MsgBox(kFolderUnavailable, MbInformation, AppTitle);
        return false;
    }
    f.UseDefaultLabel.Visible = false;
    f.UseThisFileLabel.Visible = false;
    f.SizeBack.Visible = false;
    f.SaveFileLabel.Visible = false;
    f.AsstBlendIt.Visible = false;
    f.DeleteFileLabel.Visible = false;
    f.ResizeLabel.Visible = false;
    PointLists(path);
    // Must follow PointLists, because it reads the new folder from Dir1.Path.
    RememberPortraitFolder();
    // The preview survives a folder change while SaveNameMode is set or an office layer has been
    // picked.
    if (SaveNameMode == 0 && !OfficeLayerPicked) EmptyImgPreview(true);
    if (ImgCategory != 4 && ImgCategory != 5) f.LogoBack.Visible = false;
    f.DragDropLabel.Visible = false;
    f.LogoLabel.Visible = false;
    return true;
}

// Like ImgFolderChange but without the message: an unlistable folder is still shown as the path,
// with no subfolders and none of the resets.
void ImgOpenFolder(const std::string& path) {
    if (Listable(path))
        ImgFolderChange(path);
    else
        PointLists(path);
}

bool ImgOpenSubFolder(const std::string& name) {
    const std::string& here = ImgForm.Dir1.Path;
    if (!IsSafeName(name)) return false;
    // Only a name that the list shows at present is followed, so a stale or made-up name does
    // nothing.
    const bool listed = [&] {
        for (const std::string& s : ImgForm.Dir1.SubFolders)
            if (s == name) return true;
        return false;
    }();
    if (!listed) return false;
    // Adds a separator only where one is lacking: "/" and "home" give "/home", while "D\Pic" and
    // "a" give "D\Pic\a". The joined path is a new string, so it outlives the list that PointLists
    // replaces, even if name came from it.
    const std::string sep =
        !here.empty() && (here.back() == '/' || here.back() == '\\') ? "" : "\\";
    return ImgFolderChange(here + sep + name);
}

void ImgFolderUp() {
    const std::string& here = ImgForm.Dir1.Path;
    // Either kind of separator counts. "/home" cuts at 0 and goes to "/", "D\Pic\a" goes to
    // "D\Pic", and "/" itself stays where it is.
    const std::size_t cut = here.find_last_of("\\/");
    if (cut == std::string::npos || here.size() <= 1) return;
    ImgFolderChange(cut == 0 ? std::string("/") : here.substr(0, cut));
}

// Values 1 to 7 open a category and lock the other category labels; 8 closes it and unlocks them.
// Other values only set the category to 0. The picked office files and PicFile are forgotten in
// every case, even when the category is already open.
void SwitchImageCategory(int n) {
    ImgFormState& f = ImgForm;
    // Set before anything else because SetUpPortraitPanel runs while ImgCategory still holds the
    // old value and needs to know the new one.
    ImgRequestedCategory = n;
    OfficeBGFile.clear();
    OfficeWallsFile.clear();
    OfficeFloorFile.clear();
    OfficeOtherFile.clear();
    OfficeFurnitureFile.clear();
    OfficeLayerPicked = false;
    PicFile.clear();
    if (n == ImgCategory) {
        Beep();
        return;
    }
    f.FaceLines.clear();
    if (n >= 1 && n <= 7) {
        const ImgCategoryInfo row = ImgCategoryRow(n);
        ImgTargetWidth = row.width;
        ImgTargetHeight = row.height;
        PictureBox& frm = ImgFrmBox();
        frm.Move(ImgFrameLeft(n, row.width), 267, row.width, row.height);
        frm.SetVisible(true);
        f.ImgFrmVisible = true;
        const PlayerRec& p = Players[OptPlayer];
        ImgFileName = n == 1   ? p.OfficePicture.trimmed()
                      : n == 2 ? p.AssistantPicture.trimmed()
                      : n == 3 ? p.LovePicture.trimmed()
                               : std::string();
        ImgFolder = DataPath + row.folder;
        f.Drive1.ListIndex = 0;
        f.File1.Pattern = "*.jpg;*.bmp";
        // Runs under the old category, so it may hide LogoBack; categories 4 and 5 show it again
        // below. The result is not used: if the folder can't be opened, the user gets the message
        // and the category still changes.
        ImgFolderChange(TrimBlanks(ImgFolder));
        f.Drive1.Enabled = f.Dir1.Enabled = f.File1.Enabled = true;
        if (n == 4) {
            SetUpPortraitPanel();
            f.driveBack.Visible = true;
            f.LogoBack.Visible = true;
            PrintTalentHelpLines();
        } else if (n == 5) {
            PrintAgentHelpLines();
            SetUpPortraitPanel();
            f.driveBack.Visible = true;
            f.LogoBack.Visible = true;
        } else if (n == 6 || n == 7) {
            f.List1.Place = {2, 28, 140, 199};
            f.driveBack.Visible = false;
            f.List1.Clear();
            // Without a font source the list stays empty. A name that the source gives more than
            // once is added once.
            if (ScreenFontNames) {
                for (const std::string& name : ScreenFontNames()) {
                    bool listed = false;
                    for (const ImgListRow& r : f.List1.Rows) listed = listed || r.Text == name;
                    if (!listed) f.List1.AddItem(name);
                }
            }
        }
        f.DefaultDirLabel.Visible = true;
        // From here on the folder functions act for the new category.
        ImgCategory = n;
        for (int i = 1; i <= 7; ++i) {
            WindowLabel& l = f.CategoryLabel[static_cast<std::size_t>(i)];
            if (i == n) continue;
            l.ForeColor = CurGame.SubMenuColor.get();
            l.Enabled = false;
        }
        WindowLabel& chosen = f.CategoryLabel[static_cast<std::size_t>(n)];
        chosen.ForeColor = kYellow;
        chosen.BackColor = 0;
        chosen.Opaque = true;
        f.CategoryLabel[8].Enabled = true;
        return;
    }
    ImgCategory = 0;
    if (n != 8) return;
    for (int i = 1; i <= 7; ++i) {
        WindowLabel& l = f.CategoryLabel[static_cast<std::size_t>(i)];
        l.Opaque = false;
        l.ForeColor = CurGame.TextColor.get();
        l.Enabled = true;
    }
    f.DefaultDirLabel.Visible = false;
    f.ResizeLabel.Visible = false;
    f.CategoryLabel[8].Enabled = false;
    f.Drive1.ListIndex = 0;
    // Goes back to the closed category's top folder through PointLists, so a folder that has
    // vanished brings up no message while closing.
    PointLists(TrimBlanks(ImgFolder));
    f.Drive1.Enabled = f.Dir1.Enabled = f.File1.Enabled = false;
    ImgFrmBox().SetVisible(false);
    f.ImgFrmVisible = false;
    ImgPicBox().SetVisible(false);
    EmptyImgPreview(false);
    f.SizeBack.Visible = false;
    f.SaveFileLabel.Visible = false;
    f.LogoLabel.Visible = false;
    f.LogoLabel.Caption.clear();
    f.LogoBack.Visible = false;
    f.LogoTextBox.clear();
    f.List1.Clear();
    f.DragDropLabel.Visible = false;
}

// Returns the lists to the category's folder and drops the file selection. With no category open
// the target stays empty and the folder is left alone. The preview is emptied only when saveMode
// is 0.
void ShowCategoryFolder(int saveMode) {
    ImgFormState& f = ImgForm;
    std::string target;
    switch (ImgCategory) {
        case 1:
        case 2:
        case 3:
        case 6:
        case 7:
            f.Drive1.ListIndex = 0;
            target = CategoryFolder(ImgCategory);
            break;
        case 4:
        case 5:
            if (ImgCategory == 4) f.Drive1.ListIndex = 0;
            // PicFile holds a folder here, the one kept by RememberPortraitFolder, so categories 4
            // and 5 reopen where the user last was.
            target =
                TrimBlanks(PicFile).empty() ? CategoryFolder(ImgCategory) : TrimBlanks(PicFile);
            break;
        default:
            break;
    }
    if (!target.empty() && target != f.Dir1.Path) ImgFolderChange(target);
    f.File1.ListIndex = -1;
    f.File1.Refresh();
    if (saveMode == 0) EmptyImgPreview(false);
    f.SizeBack.Visible = false;
    f.UseThisFileLabel.Visible = false;
    f.SaveFileLabel.Visible = false;
    f.DeleteFileLabel.Visible = false;
}

void RememberPortraitFolder() {
    if (ImgCategory != 4 && ImgCategory != 5) return;
    const std::string base = CategoryFolder(ImgCategory);
    const std::string path = TrimBlanks(ImgForm.Dir1.Path);
    // A folder elsewhere, such as the home folder, does not overwrite the last one remembered.
    if (path.compare(0, base.size(), base) == 0) PicFile = path;
}

void CreatePortraitFolder() {
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    TxtEntry.Text.clear();
    TxtEntry.TextHeight = 25;
    // Emptied first, so that text left from earlier use can't be taken for the new folder's name.
    WorkText.clear();
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(1625) + "\r\n" + GetDictText(1538));
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(1626));
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor.get();
    HideAssistantWindow();
    // The name is read from WorkText as soon as this returns, so the hook must not return before
    // the entry has ended.
    Hooks.ShowTextEntry();
    const std::string name = TrimBlanks(WorkText);
    if (name.empty()) return;
    WorkText.clear();
    for (const char c : name) {
        const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        // Only ASCII letters, digits, '_' and '-' pass, so a name can hold no separator, dot or
        // inner blank: "team-2" is accepted, "team 2" is refused. The capitals are lowered for the
        // test only; the folder keeps the typed case.
        const bool allowed = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') ||
                             lower == '_' || lower == '-';
        if (!allowed) {
            MsgBox(GetDictText(1627), MbCritical, AppTitle);
            return;
        }
    }
    const std::string base = ImgCategory == 4   ? DataPath + "\\PicTalent"
                             : ImgCategory == 5 ? DataPath + "\\PicAgent"
                                                : std::string();
    if (base.empty()) return;
    const std::string folder = SafeJoin(base, name);
    // A plain file of the same name blocks the folder too.
    if (FileExists(folder) || FolderExists(folder)) {
        MsgBox(GetDictText(1628), MbCritical, AppTitle);
        return;
    }
    try {
        MakeDir(folder);
    } catch (const RuntimeError& error) {
        MsgBox(error.text(), MbCritical, AppTitle);
        return;
    }
    // Reads the shown folder again, while the new one is made directly below the category's base;
    // it appears in the list when that base is what is shown.
    ImgForm.Dir1.SubFolders = ListFolders(ImgForm.Dir1.Path);
}

void SetUpPortraitPanel() {
    ImgFormState& f = ImgForm;
    f.LogoBack.Place = {10, 300, 250, 350};
    f.driveBack.Place = {0, 0, 250, 350};
    f.driveBack.BackColor = 0;
    StyleImgLabel(f.openDB, 0, 5, 250, 25, GetDictText(1636), GetDictText(1637), true);
    f.openDB.ForeColor = kYellow;
    f.openDB.Alignment = 2;
    StyleImgLabel(f.CreateDirLabel, 0, 320, 250, 25, GetDictText(1638), GetDictText(1639), true);
    f.CreateDirLabel.ForeColor = kYellow;
    f.CreateDirLabel.Alignment = 2;
    f.List1.Clear();
    f.List1.Place = {5, 50, 240, 260};
    // Tests the requested category, since ImgCategory is not yet updated when SwitchImageCategory
    // calls this. Other categories leave with the list empty.
    if (ImgRequestedCategory != 5) return;
    ReadAgentNames();
    f.openDB.ToolTip.clear();
    f.openDB.Caption = "Velmora Agent List";
    f.openDB.Enabled = false;
    f.List1.Clear();
    for (int k = 1; k <= kAgentCount; ++k) {
        char number[8];
        // Agents count from 1 and are padded to three digits, so agent 7 is listed as "007" and
        // the name.
        std::snprintf(number, sizeof number, "%03d", k);
        f.List1.AddItem(std::string(number) + " " + AgentNames[k].trimmed(), k);
    }
}

void PrintTalentHelpLines() {
    // Five lines from row 650 at steps of 25 end at row 750, the same last row as the three agent
    // lines that start at 700.
    PrintHelpLines({181, 182, 183, 184, 185}, 650);
}

void PrintAgentHelpLines() {
    PrintHelpLines({158, 179, 180}, 700);
}

void ImgDeleteFile() {
    PictureFileList& list = ImgForm.File1;
    const std::string name = list.FileName();
    // Only a selected picture of the category's own folder tree is ever deleted.
    const std::string base = CategoryFolder(ImgCategory);
    // With no category open the base is empty and InsideTree fails, so this also covers that case.
    // The link test is made again because the folder may have changed since it was listed.
    if (name.empty() || !IsSafeName(name) || !InsideTree(list.Path, base) ||
        ReachedThroughLink(list.Path)) {
        MsgBox("Select a picture in this category's folders first.", MbInformation, AppTitle);
        return;
    }
    const std::string path = SafeJoin(list.Path, name);
    WorkText = TrimBlanks(path);
    // Only an answer given to this question counts: the first answer deletes.
    UserChoice = -1;
    // The answer comes back in UserChoice; if none is given, the -1 set above remains and the file
    // is kept.
    ShowAsstHelp(43);
    if (UserChoice != 0) return;
    ImgPicBox().SetBackColor(0);
    ImgFrmBox().SetBackColor(0);
    EmptyImgPreview(false);
    try {
        // Both steps share the try: if the read-only mark can't be cleared, the deletion is not
        // attempted. The list is refreshed either way.
        ClearReadOnly(path);
        DeleteFile(path);
    } catch (const RuntimeError& error) {
        MsgBox(error.text(), MbCritical, AppTitle);
    }
    list.Refresh();
}

}  // namespace velmora
