// The source background editor's state and commands.
#include "sources/source_bg_editor.h"

#include <filesystem>
#include <system_error>

#include "base/text_utils.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "sources/source_background.h"
#include "ui/custom_file_picker.h"

namespace velmora {

// Holds the editor's whole state in one shared record and changes it through commands; the flags
// in it say which buttons, text and frames are shown. Up to three page files are open at once: the
// browsed one, the master that receives added pages, and an export target. ReadCurrentPage loads a
// page into Text and BaseText, typing sets Changed when the two differ, and add, replace or export
// writes Text out. In master mode the browsed and master files share one file number, so closing
// and counting must treat them as one. An import or a switch to the master closes whatever was
// open before.
SourceBGEditorState SourceBGEditor;

const char* const kSourceBGTabMessage = "Use the SPACE BAR, BACKSPACE, and ENTER to position text.";
const char* const kSourceBGUnsavedQuestion =
    "You have made a change but have not saved this record. Would you like to do that?";
const char* const kSourceBGUnsavedTitle = "?????????";

namespace {

constexpr int kPickImport = 18;
constexpr int kPickExport = 19;

SourceBGEditorState& E() {
    return SourceBGEditor;
}

std::string TrimEnd(std::string text) {
    const auto end = text.find_last_not_of(' ');
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

// Takes the number by reference and sets it to 0, the value by which the commands recognise that
// no file is open.
void CloseIfOpen(int& fileNo) {
    if (fileNo > 0 && IsFileOpen(fileNo)) CloseFile(fileNo);
    fileNo = 0;
}

void CloseAllDatabases() {
    SourceBGEditorState& e = E();
    // The browsed database may be the master itself (the same file number).
    if (e.BrowsedFile == e.MasterFile) e.BrowsedFile = 0;
    CloseIfOpen(e.BrowsedFile);
    CloseIfOpen(e.MasterFile);
    CloseIfOpen(e.ExportFile);
    e.BrowsedCount = e.MasterCount = e.ExportCount = 0;
}

// True when two paths name the same file (after trimming blanks).
bool SameFile(const std::string& a, const std::string& b) {
    const std::string x = TrimBlanks(a);
    const std::string y = TrimBlanks(b);
    if (x.empty() || y.empty()) return false;
    if (x == y) return true;
    std::error_code ec;
    // With an error code given, a path that cannot be compared, such as an export file not yet
    // created, yields false and counts as a different file.
    return std::filesystem::equivalent(ResolvePath(x), ResolvePath(y), ec);
}

// Asks the file dialog of picker kind `kind`; the chosen path, or empty when the player
// cancelled (an earlier text in WorkText never counts as a choice).
std::string PickSbgFile(int kind) {
    // The picker gets its kind through UserChoice and answers in WorkText, so both are set before
    // the call.
    UserChoice = kind;
    WorkText.clear();
    PickCustomFile();
    return TrimBlanks(WorkText);
}

void UpdatePositionDisplay() {
    SourceBGEditorState& e = E();
    const long long p = e.Position;
    const long long n = e.BrowsedCount;
    e.PositionText = "Displaying Record\r\n " + std::to_string(p) + " of " + std::to_string(n);
    if (p == 1 && n == 0) return;  // the buttons stay as they are
    const bool back = p > 1;
    const bool on = p < n;
    // The order matches the buttons of MoveSourceBGPosition: first, previous, next, last. At 1 of
    // 3 the first two are off and the last two on; at 2 of 3 all four are on.
    e.PositionButtons = {back, back, on, on};
}

void ReadCurrentPage() {
    SourceBGEditorState& e = E();
    if (e.BrowsedFile == 0) return;  // no database is open (after a cancelled import)
    e.Text = ReadSourceBGPage(e.BrowsedFile, e.Position);
    // BaseText is the page as last loaded or stored, against which SourceBGTextChanged compares
    // later typing.
    e.BaseText = e.Text;
    e.Changed = false;
    UpdatePositionDisplay();
}

void OpenMaster() {
    SourceBGEditorState& e = E();
    e.MasterPath = DataPath + std::string(kSourceBGMasterPath);
    e.MasterFile = FreeFile();
    OpenRandomFile(e.MasterFile, e.MasterPath, kSourceBGRecLen);
    e.BaseText = e.Text;
    e.MasterCount = SourceBGPageCount(e.MasterFile);
    // MasterMode must be set before the call. When it is false, the imported file stays the
    // browsed one and the master is opened beside it to receive added pages.
    if (e.MasterMode) {
        e.BrowsedFile = e.MasterFile;
        e.BrowsedCount = e.MasterCount;
        e.Position = 1;
    }
    e.ExportMenuEnabled = true;
}

void ShowBrowsingCommands(bool replace) {
    SourceBGEditorState& e = E();
    e.PreviewButtonShown = e.EditButtonShown = true;
    e.TextShown = true;
    e.PreviewShown = false;
    e.PositionFrameShown = true;
    e.AddShown = true;
    e.ReplaceShown = replace;
    e.ExportShown = false;
    e.GuidesShown = true;
}

}  // namespace

void OpenSourceBGEditor() {
    CloseAllDatabases();
    SourceBGEditor = SourceBGEditorState{};
}

void ImportSourceBGDatabase() {
    SourceBGEditorState& e = E();
    CloseAllDatabases();
    const std::string path = PickSbgFile(kPickImport);
    // The databases are already closed here, so after a cancel add, replace, export and move find
    // file number 0 and do nothing.
    if (path.empty()) return;
    // The chosen file is opened as a database of pages and used for nothing else.
    e.BrowsedFile = FreeFile();
    OpenRandomFile(e.BrowsedFile, path, kSourceBGRecLen);
    e.BrowsedCount = SourceBGPageCount(e.BrowsedFile);
    e.ImportPath = path;
    e.Position = 1;
    e.MasterMode = false;
    ReadCurrentPage();
    OpenMaster();
    e.BaseText = e.Text;
    e.Changed = false;
    UpdatePositionDisplay();
    ShowBrowsingCommands(false);
    // Must follow OpenMaster, which switches the export menu on; an imported database is browsed
    // with it off.
    e.ExportMenuEnabled = false;
}

void BrowseMasterSourceBG() {
    CloseAllDatabases();
    E().MasterMode = true;
    OpenMaster();
    ReadCurrentPage();
    ShowBrowsingCommands(true);
}

void ChooseSourceBGExport() {
    SourceBGEditorState& e = E();
    const std::string path = PickSbgFile(kPickExport);
    if (path.empty()) return;
    // Choosing the master or the imported file is ignored, and an export path chosen earlier stays
    // in force and is opened again below.
    if (!SameFile(path, e.MasterPath) && !SameFile(path, e.ImportPath)) e.ExportPath = path;
    // A choice of the master or the imported database with no export database chosen
    // before leaves nothing to open.
    if (e.ExportPath.empty()) return;
    CloseIfOpen(e.ExportFile);
    e.ExportFile = FreeFile();
    OpenRandomFile(e.ExportFile, e.ExportPath, kSourceBGRecLen);
    e.ExportCount = SourceBGPageCount(e.ExportFile);
    e.ExportShown = true;
    e.ReplaceShown = false;
}

void SourceBGTextChanged(const std::string& text) {
    SourceBGEditorState& e = E();
    e.Text = text.substr(0, kSourceBGTypedMax);
    // Trailing blanks alone are no change. The mark is not taken back here, so typing the old text
    // again leaves Changed set.
    if (TrimEnd(e.Text) != TrimEnd(e.BaseText)) e.Changed = true;
}

void ShowSourceBGEditText() {
    SourceBGEditorState& e = E();
    e.PreviewShown = false;
    e.TextShown = true;
    e.GuidesShown = true;
}

void ShowSourceBGPreview() {
    SourceBGEditorState& e = E();
    e.GuidesShown = false;
    e.TextShown = false;
    e.PreviewShown = true;
    // The counter moves on even if the preview is already up, so a repeated request still leaves a
    // new number.
    ++e.PreviewRevision;
}

void AddSourceBGPage() {
    SourceBGEditorState& e = E();
    if (e.MasterFile == 0) return;
    const std::string page = TrimEnd(e.Text);
    // The page goes after the last whole one: with 12 pages in the master it becomes page 13.
    ++e.MasterCount;
    WriteSourceBGPage(e.MasterFile, e.MasterCount, page);
    // In master mode the new page becomes the current one. While an import is browsed, its
    // position and change mark stay as they were.
    if (e.MasterMode) {
        e.BrowsedCount = e.MasterCount;
        e.Position = e.MasterCount;
        e.BaseText = e.Text;
        e.Changed = false;
        UpdatePositionDisplay();
    }
}

void ReplaceSourceBGPage() {
    SourceBGEditorState& e = E();
    if (e.BrowsedFile == 0) return;
    e.Changed = false;
    e.BaseText = e.Text;
    // Text needs no trimming, since WriteSourceBGPage fills the record with blanks. The page keeps
    // its number and the count stays the same.
    WriteSourceBGPage(e.BrowsedFile, e.Position, e.Text);
    UpdatePositionDisplay();
}

void ExportSourceBGPage() {
    SourceBGEditorState& e = E();
    if (e.ExportFile == 0) return;
    // Exporting does not clear Changed, so leaving an edited page afterwards still asks the
    // question.
    ++e.ExportCount;
    WriteSourceBGPage(e.ExportFile, e.ExportCount, TrimEnd(e.Text));
}

void MoveSourceBGPosition(int button) {
    SourceBGEditorState& e = E();
    if (e.BrowsedFile == 0) return;
    // Yes stays on the page without writing anything; another answer goes on, and ReadCurrentPage
    // then overwrites the edited text.
    if (e.Changed &&
        MsgBox(kSourceBGUnsavedQuestion, MbYesNo | MbCritical, kSourceBGUnsavedTitle) == AnsYes)
        return;  // the player saves first
    switch (button) {
        case 0:
            e.Position = 1;
            break;
        case 1:
            if (e.Position > 1) --e.Position;
            break;
        case 2:
            if (e.Position < e.BrowsedCount) ++e.Position;
            break;
        case 3:
            // An empty database keeps position 1, because page numbers start there.
            e.Position = e.BrowsedCount > 0 ? e.BrowsedCount : 1;
            break;
        default:
            // An unknown button returns before the page is read again, so the text being edited
            // survives.
            return;
    }
    ReadCurrentPage();
    if (!e.TextShown) ++e.PreviewRevision;
}

void SourceBGTabPressed() {
    MsgBox(kSourceBGTabMessage, MbOkOnly);
}

void ToggleSourceBGHelp() {
    SourceBGEditorState& e = E();
    // The caption itself holds the state: "Show Help" means help is hidden now. Another caption is
    // taken as help being shown.
    if (TrimBlanks(e.HelpCaption) == "Show Help") {
        e.HelpShown = true;
        e.HelpCaption = "Hide Help";
    } else {
        e.HelpShown = false;
        e.HelpCaption = "Show Help";
    }
}

void CloseSourceBGEditor() {
    CloseAllDatabases();
}

void ResetSourceBGEditor() {
    // Drops the file numbers without closing the files, so CloseSourceBGEditor has to run first;
    // OpenSourceBGEditor does both in that order.
    SourceBGEditor = SourceBGEditorState{};
}

}  // namespace velmora
