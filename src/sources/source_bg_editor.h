// The source background editor as plain state: the browsed, master and export databases of
// screenplay pages, the page being edited with its change detection, the position display and
// the commands of the editor window (which only shows this state).
#pragma once

#include <array>
#include <string>

namespace velmora {

struct SourceBGEditorState {
    // The browsed database (file number 0 while none is open), its whole pages and the
    // position from 1.
    int BrowsedFile = 0;
    long long BrowsedCount = 0;
    long long Position = 1;
    // The master database.
    std::string MasterPath;
    int MasterFile = 0;
    long long MasterCount = 0;
    // The last imported database and the export database.
    std::string ImportPath;
    std::string ExportPath;
    int ExportFile = 0;
    long long ExportCount = 0;
    bool MasterMode = false;  // the master database itself is browsed
    bool Changed = false;     // the page differs from the page as it was read
    std::string BaseText;     // the page as it was read (the base of change detection)
    std::string Text;         // the page in the text box (Windows-1252)

    // What the window shows.
    bool TextShown = false;     // the text box (hidden while the preview shows)
    bool PreviewShown = false;  // the preview of the page as the game draws it
    bool EditButtonShown = false;
    bool PreviewButtonShown = false;
    bool PositionFrameShown = false;
    bool AddShown = false;
    bool ReplaceShown = false;
    bool ExportShown = false;
    bool GuidesShown = false;  // the three guide lines and their labels
    bool ExportMenuEnabled = false;
    bool HelpShown = false;
    std::string HelpCaption = "Show Help";
    std::string PositionText;               // "Displaying Record", a line break, " p of n"
    std::array<bool, 4> PositionButtons{};  // "<<", "<", ">", ">>"
    int PreviewRevision = 0;                // raised whenever the preview must be redrawn
};

extern SourceBGEditorState SourceBGEditor;

// The window's fixed texts.
extern const char* const kSourceBGTabMessage;
extern const char* const kSourceBGUnsavedQuestion;
extern const char* const kSourceBGUnsavedTitle;

// Opening the window: every command but the menu, Help and Close hidden, no database open.
void OpenSourceBGEditor();
// "Import A Source Background Database": closes every database, asks for an existing .sbg file
// (picker kind 18) and browses it; pages can then be added to the master database.
void ImportSourceBGDatabase();
// "Import My Source Background Database": closes every database and browses the master.
void BrowseMasterSourceBG();
// "Open/Create A Database File For Export": asks for a file (picker kind 19); a file other than
// the master and the imported database becomes the export database.
void ChooseSourceBGExport();
// The text box changed to `text` (at most 1,260 characters are kept).
void SourceBGTextChanged(const std::string& text);
// "Edit Text" and "See How It Will Look In The Game".
void ShowSourceBGEditText();
void ShowSourceBGPreview();
// "Add This To My Master Source Background Database", "Replace The Current Record With
// This" and "Export This Record".
void AddSourceBGPage();
void ReplaceSourceBGPage();
void ExportSourceBGPage();
// The position buttons 0-3 ("<<", "<", ">", ">>"); unsaved changes are asked about first.
void MoveSourceBGPosition(int button);
// The Tab key in the text box: refused with its message.
void SourceBGTabPressed();
// "Show Help" / "Hide Help".
void ToggleSourceBGHelp();
// "Close" and unloading the window: every database closed.
void CloseSourceBGEditor();

// Returns the editor's state to its start values (the files are the file layer's to reset).
void ResetSourceBGEditor();

}  // namespace velmora
