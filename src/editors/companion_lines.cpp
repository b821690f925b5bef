// The companion lines editor's state and actions.
#include "editors/companion_lines.h"

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "editors/name_files.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

LoveFormState LoveForm;
std::function<void()> ShowLoveFormModal;

namespace {

constexpr int kListLeft = 10;
constexpr int kListTop = 25;
constexpr int kListWidth = 625;
constexpr int kTextTop = 185;
constexpr int kTextHeight = 254;

WindowLabel& LabelOf(LoveLabel label) {
    switch (label) {
        case LoveLabel::Delete: return LoveForm.LoveDelete;
        case LoveLabel::AddInfo: return LoveForm.LoveAddInfo;
        case LoveLabel::Save: return LoveForm.LoveSave;
        default: return LoveForm.LoveExit;
    }
}

// Gives an editor label the main font (10-point bold), the colour, a see-through back and game
// text `text` as its caption, and shows it; an auto-sized label takes its caption's size.
void SetUpEditorLabel(WindowLabel& l, int text, Colour colour, bool autoSize) {
    l.Font = FontSpec{TrimBlanks(MainFontName), 10, true};
    l.ForeColor = colour;
    l.Opaque = false;
    l.Visible = true;
    l.AutoSize = autoSize;
    SetLabelCaption(l, GetDictText(text));
}

// The first character of a line that can't be stored in the companion file, named, or "".
std::string RefusedCharacter(const std::string& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\r' || c == '\n') continue;  // the lines keep their line breaks
        if (c < 32 || c == 127) return "the control character with code " + std::to_string(c);
    }
    return {};
}

// True when the box holds a line that Save has not put into the list: typed there, or a chosen
// line changed. Blanks alone are nothing to keep.
bool TypedLineNotSaved() {
    const std::string& text = LoveForm.Text;
    if (TrimBlanks(text).empty()) return false;
    const int row = LoveForm.ListIndex;
    return row < 0 || row >= static_cast<int>(LoveForm.Lines.size()) ||
           LoveForm.Lines[static_cast<std::size_t>(row)] != text;
}

}  // namespace

void ShowCompanionLinesEditor() {
    LoveFormLoad();
    if (ShowLoveFormModal) ShowLoveFormModal();
}

void LoveFormLoad() {
    LoveForm = LoveFormState{};
    LoveForm.Loaded = true;
    LoveForm.SkinPicture = DataPath + "\\PicBG\\" + TrimBlanks(CurGame.SkinBGFile.str());
    WindowLabel& info = LoveForm.LoveTalkInfo;
    SetUpEditorLabel(info, 1147, CurGame.HiliteColor, true);
    info.Left = kListLeft;
    info.Top = kListTop - 2 - info.Height;
    WindowLabel& del = LoveForm.LoveDelete;
    SetUpEditorLabel(del, 1148, CurGame.TextColor, true);
    del.Left = kListLeft + kListWidth - del.Width;
    del.Top = info.Top;
    del.Visible = false;
    WindowLabel& add = LoveForm.LoveAddInfo;
    SetUpEditorLabel(add, 1149, CurGame.TextColor, false);
    add.Width = 632;
    add.Height = 20;
    add.Left = kListLeft;
    add.Top = kTextTop - 2 - 20;
    WindowLabel& save = LoveForm.LoveSave;
    SetUpEditorLabel(save, 1150, CurGame.TextColor, true);
    save.Left = kListLeft;
    save.Top = kTextTop + kTextHeight + 2;
    WindowLabel& exit = LoveForm.LoveExit;
    SetUpEditorLabel(exit, 321, CurGame.TextColor, true);
    exit.Left = kListLeft + kListWidth - exit.Width;
    exit.Top = save.Top;
    LoveForm.Caption = GetDictText(1151);

    const std::string path = DataPath + kCompanionFile;
    std::string bytes;
    if (!ReadFileBytes(path, bytes)) {
        try {
            ReplaceFileContents(path, "");  // a missing file is made empty
        } catch (const RuntimeError&) {
        }
    }
    // Whole records only: a trailing piece shorter than a line is no line.
    const std::size_t count =
        std::min<std::size_t>(bytes.size() / kLoveLineLength, kMaxLoveLines);
    for (std::size_t n = 0; n < count; ++n)
        LoveForm.Lines.push_back(TrimBlanks(std::string_view(bytes).substr(n * kLoveLineLength,
                                                                            kLoveLineLength)));
}

void LoveListClick(int row) {
    if (row < 0 || row >= static_cast<int>(LoveForm.Lines.size())) return;
    LoveForm.LoveDelete.Visible = true;
    LoveForm.ListIndex = row;
    LoveForm.Text = LoveForm.Lines[static_cast<std::size_t>(row)];
}

void LoveTextChange(const std::string& text) {
    LoveForm.Text = text;
}

void LoveLabelDown(LoveLabel label, int screenX, int screenY) {
    WindowLabel& l = LabelOf(label);
    if (!l.Visible) return;
    LabelButtonDown(l, screenX, screenY);
}

bool LoveLabelUp(LoveLabel label, int screenX, int screenY) {
    WindowLabel& l = LabelOf(label);
    if (!LabelButtonUp(l, screenX, screenY)) return false;
    switch (label) {
        case LoveLabel::AddInfo: LoveAddInfoAction(); break;
        case LoveLabel::Delete: LoveDeleteAction(); break;
        case LoveLabel::Save: LoveSaveAction(); break;
        case LoveLabel::Exit: LoveExitAction(); break;
    }
    return true;
}

void LoveAddInfoAction() {
    LoveForm.Text.clear();
    LoveForm.FocusText = true;
    LoveForm.LoveDelete.Visible = false;
}

void LoveDeleteAction() {
    const int row = LoveForm.ListIndex;
    if (row < 0 || row >= static_cast<int>(LoveForm.Lines.size())) return;
    LoveForm.Lines.erase(LoveForm.Lines.begin() + row);
    LoveForm.Text.clear();
    LoveForm.LoveDelete.Visible = false;
    LoveForm.ListIndex = -1;
}

void LoveSaveAction() {
    const std::string& text = LoveForm.Text;
    if (TrimBlanks(text).empty()) return;
    // A longer line would be cut when the file is written: it stays in the box instead.
    if (text.size() > static_cast<std::size_t>(kLoveLineLength)) {
        MsgBox("A line can hold at most " + std::to_string(kLoveLineLength) +
                   " characters; this one has " + std::to_string(text.size()) +
                   ". Please shorten it.",
               MbExclamation, AppTitle);
        return;
    }
    const std::string refused = RefusedCharacter(text);
    if (!refused.empty()) {
        MsgBox("This line can't be saved: it holds " + refused + ".", MbExclamation, AppTitle);
        return;
    }
    if (LoveForm.Lines.size() >= static_cast<std::size_t>(kMaxLoveLines)) return;
    LoveForm.Lines.push_back(text);
    LoveForm.Text.clear();
}

bool LoveExitAction() {
    // The write takes the list alone: a line left in the box is kept or dropped as the person
    // says, never dropped unasked.
    if (TypedLineNotSaved()) {
        const std::string save = TrimBlanks(LoveForm.LoveSave.Caption);
        const int answer =
            MsgBox("The line in the box has not been added to the list with \"" + save +
                       "\".\r\n\r\nAdd it before leaving?\r\n" +
                       "No leaves without it; Cancel goes back to the editor.",
                   MbYesNoCancel | MbQuestion, AppTitle);
        if (answer == AnsCancel) return false;
        if (answer == AnsYes) {
            const std::size_t before = LoveForm.Lines.size();
            LoveSaveAction();
            if (LoveForm.Lines.size() == before) return false;  // refused: the box says why
        }
    }
    std::string bytes;
    bytes.reserve(LoveForm.Lines.size() * kLoveLineLength);
    for (const std::string& line : LoveForm.Lines) {
        std::string record = line.substr(0, kLoveLineLength);
        record.resize(kLoveLineLength, ' ');
        bytes += record;
    }
    const std::string path = DataPath + kCompanionFile;
    try {
        ReplaceFileContents(path, bytes);
    } catch (const RuntimeError& e) {
        ShowWriteFailed(path, e.text());
        return false;  // the editor stays open with its lines
    }
    // The companion's picker reads the new count at once.
    CurGame.LoveLineCount = ToInt16(static_cast<long long>(LoveForm.Lines.size()));
    LoveForm = LoveFormState{};
    return true;
}

void ResetCompanionLines() {
    LoveForm = LoveFormState{};
}

}  // namespace velmora
