// The help-file editor's rules: all 1,500 help records in memory, the three-line record list
// and its filters, editing one record, the two previews, and writing the help file, its copy
// and the text dump. The game never opens it; velmora-helpedit shows it (help_editor_window.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assistant/help_text.h"

namespace velmora {

// The files the editor works on, native paths.
struct HelpEditorFiles {
    std::string HelpFile;  // the help file edited (the window's caption)
    std::string CopyFile;  // the data folder's help file, written too when it is another file
    std::string DumpFile;  // the text dump beside the help file
};

// The editing panel's fields as shown, and the preview.
struct HelpEditorPanel {
    bool Visible = false;
    std::string RecordNo = "0000";  // the record's number, four digits (read-only box)
    std::string Title, SubTitle, Body;
    std::string Questions[4];
    bool Parse = false;  // "Parse Record": Yes
    bool Modal = false;  // "Open Modal": Yes
    std::string Extension, ExtensionOf;
    bool PreviewVisible = false;
    std::string PreviewText;
};

extern std::vector<HelpRec> HelpEditRecs;  // records 1-1,500 at their numbers (element 0 unused)
extern HelpRec HelpEditRec;                // the record being edited
extern std::int16_t HelpEditRecNo;         // its number, 1-1,500; 0 none
extern std::int16_t HelpListRow;           // list index of its first list line
extern std::uint8_t HelpListFilter;        // 0 all, 1 modal, 2 non-modal, 3 to parse
extern std::vector<std::string> HelpList;  // the record list's lines (item data: the line's index)
extern int HelpListTopRow;                 // the list line scrolled to the top
extern HelpEditorPanel HelpPanel;
extern HelpEditorFiles HelpFiles;
extern bool HelpHideEnabled;  // the "Hide   " menu entry

// The files for a help file given on the command line ("" = the data folder's).
HelpEditorFiles HelpEditorFilesFor(const std::string& helpFile, const std::string& dataFolder);

// The window's load: the hide question, the records read, the whole list built.
void LoadHelpEditor();
// Reads records 1-1,500 of the help file. A file that does not exist (a mistyped name, often)
// is named and becomes a new help file of free records only when the person says Yes; on No,
// or when it is the game's own help file, it is refused. Anything but a plain file of exactly
// 1,500 records that are all help records (a folder, a device, a pipe, a file of another
// length, random bytes) is refused with a message naming the file and why. A refused file
// leaves all records free, and WriteHelpFile writes neither it nor the game's help. False when
// it was refused. A link to no file is refused too, named with where it points. The records
// read stand for what the file holds until the next write.
bool ReadHelpFile();
void BuildHelpList();
// The three list lines of record n.
std::string HelpListLine1(int n);
std::string HelpListLine2(int n);
// A double click on list line `index` (0-based).
void HelpListDoubleClick(int index);
void ShowHelpRecord();

// The panel's change events: each writes the shown text into HelpEditRec at once.
void HelpTitleChanged(const std::string& text);
void HelpSubTitleChanged(const std::string& text);
void HelpBodyChanged(const std::string& text);
void HelpQuestionChanged(int q, const std::string& text);  // q 1-4
void HelpParseChosen(bool yes);
void HelpModalChosen(bool yes);
void HelpExtensionChanged(const std::string& text);
void HelpExtensionOfChanged(const std::string& text);

void HelpAddToArray();
// The previews: the text shown (ending in CR LF) is also in HelpPanel.PreviewText.
std::string HelpDisplayCurrent();
std::string HelpDisplayArray();
void HelpPreviewClicked();
// Writes the help file, its copy and the dump. Edits on the editing panel not yet added are
// added first when the person says so (Yes), left out and named (No), or nothing is written
// (Cancel); a write that stops leaves them on the panel. Every file is looked at first: one
// that is read-only, a folder or a link to no file stops the write, named, before anything
// changes. Each is then written whole to a new file of its own beside it, and only when all
// are there are they renamed over the old ones; a rename that fails is reported with exactly
// which files were written and which were not. A link is written through to the file it
// names. The copy, the game's own help, is written only when the help file was read whole,
// never from a new help file. True when all the files due were written.
bool WriteHelpFile();
// Whether the window may close. Records added with "Add To Array" and not yet written are
// asked about: Yes writes the files (asking about the panel's edits as Write To Disk does) and
// closes once they are written, No closes and drops them, Cancel keeps the window open; when
// the help file could not be read, so nothing can be written, Yes drops them and No keeps the
// window open. With none, edits on the editing panel not yet added are dropped only when the
// person says so (Yes); No keeps the window open with them.
bool HelpEditorMayClose();
// The five dump lines of record n, CR LF ended.
std::string HelpDumpLines(int n);
// The list filters of the menu.
void SetHelpListFilter(std::uint8_t filter);

void ResetHelpEditor();

}  // namespace velmora
