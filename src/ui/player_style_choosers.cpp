// The font and colour choosers, one-line name entry, the file-name character test, colour
// schemes and the game-length target.
#include "ui/player_style_choosers.h"

#include <cstddef>
#include <string_view>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/image_manager_labels.h"
#include "ui/screen_items.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora {

// Lets the player change stored names, fonts and colours, and saves or loads the skin as a
// one-record file. Requests travel through shared registers: the caller puts a mode in UserChoice
// and, where the mode needs one, an index in OptPlayer, ItemAction or CreditsColourSlot. Typed
// text comes back in WorkText. Text entry takes its limit, prompts and first text from the mode,
// shows the window, then stores the result in the record of that mode. Saving a scheme runs the
// same entry in mode 16 to get its name.
static_assert(offsetof(ColourSchemeRec, Reserved) == 200);
// The single reserved byte pushes the later fields to unaligned offsets: 201 + 50 = 251 for the
// first colour, 251 + 4 = 255 for the next name. Padding inside the struct would shift them and
// make saved schemes unreadable.
static_assert(offsetof(ColourSchemeRec, MenuBarPicFile) == 201);
static_assert(offsetof(ColourSchemeRec, MidMenuPicFile) == 255);
static_assert(offsetof(ColourSchemeRec, TextColor) == 317);

int CreditsColourSlot = 1;

namespace {

// Serves both as the record length of the random file and as the smallest file size
// LoadColourScheme accepts, so it must stay equal to the size of ColourSchemeRec.
constexpr int kSchemeRecLength = 321;
constexpr std::string_view kCrLf = "\r\n";

// Drops each CR and LF without putting a blank in its place: "Ann\r\nLee" becomes "AnnLee".
std::string WithoutLineBreaks(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

// The field a colour mode changes (null for a mode without one).
Int32* ColourTarget(int mode) {
    // Bound before the mode is looked at, so OptPlayer must be a valid index even for the modes
    // that change a project or skin colour.
    PlayerRec& p = Players[OptPlayer];
    switch (mode) {
        case 1:
            return &p.StyleColors[3];
        case 2:
            return &p.StyleColors[4];
        case 3:
            return &p.StyleColors[1];
        case 4:
            return &p.StyleColors[5];
        case 5:
            return &p.StyleColors[2];
        case 6:
            return &p.StyleColors[6];
        // Modes 9 and 10 run against the element order: 9 changes element 2 and 10 changes element
        // 1.
        case 9:
            return &CurProject.CreditsColour[2];
        case 10:
            return &CurProject.CreditsColour[1];
        case 11:
            return &p.StyleColors[8];
        case 12:
            return &p.StyleColors[7];
        case 13:
            switch (ItemAction) {
                case 1:
                    return &CurGame.TextColor;
                case 2:
                    return &CurGame.SubMenuHiColor;
                case 3:
                    return &CurGame.HiliteColor;
                case 4:
                    return &CurGame.MenuTextColor;
                case 5:
                    return &CurGame.SubMenuColor;
                default:
                    return nullptr;
            }
        case 14:
            return &CurProject.CreditsDimColour;
        case 15:
            // The slot is used as it stands, so it must be set to 1 or 2 before mode 15 or 16 is
            // started.
            return &CurProject.CreditsEffectColourB[CreditsColourSlot];
        case 16:
            return &CurProject.CreditsEffectColourA[CreditsColourSlot];
        default:
            return nullptr;
    }
}

// The limit and prompts of one entry mode. Prompts are dictionary numbers, and since 0 marks a
// missing one, entry 0 cannot serve as a prompt.
struct EntryMode {
    int maxLength;
    int prompt1;  // 0: the default prompt
    int prompt2;  // 0: none
};

// Mode 13, for example, allows 8 characters under a two-line prompt made of entries 1532 and 1533.
// An unknown mode gets 50 characters and the default prompt.
EntryMode EntryModeOf(int mode) {
    switch (mode) {
        case 1:
        case 2:
            return {25, 0, 0};
        case 3:
        case 4:
            return {50, 0, 0};
        case 5:
            return {13, 1524, 371};
        case 6:
            return {13, 1525, 371};
        case 7:
            return {15, 1526, 371};
        case 8:
            return {50, 1527, 0};
        case 9:
            return {50, 1528, 0};
        case 10:
            return {50, 1529, 0};
        case 11:
            return {50, 1530, 0};
        case 12:
            return {50, 1531, 0};
        case 13:
            return {8, 1532, 1533};
        case 14:
            return {50, 1534, 1535};
        case 15:
            return {35, 1537, 1538};
        case 16:
            return {35, 1540, 1538};
        default:
            return {50, 0, 0};
    }
}

// Gives the text the entry window starts with. Modes 10-14 continue from whatever the caller left
// in WorkText, modes 15 and 16 propose a name from the dictionary, and mode 8 starts empty
// although it has a field to store into.
std::string EntryInitialText(int mode) {
    const PlayerRec& p = Players[OptPlayer];
    switch (mode) {
        case 1:
            return p.FirstName.trimmed();
        case 2:
            return p.LastName.trimmed();
        case 3:
            return p.StudioName.trimmed();
        case 4:
            return p.PlayerText.trimmed();
        case 5:
            return CurTalent.FirstName.trimmed();
        case 6:
            return CurTalent.MiddleName.trimmed();
        case 7:
            return CurTalent.LastName.trimmed();
        case 9:
            return CurSource.Author.trimmed();
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
            return TrimBlanks(WorkText);
        case 15:
            return GetDictText(1536);
        case 16:
            return GetDictText(1539);
        default:
            return {};
    }
}

// Changes the records in memory only; writing them to a file is left to the caller.
void StoreEntry(int mode) {
    PlayerRec& p = Players[OptPlayer];
    switch (mode) {
        case 1:
            p.FirstName = WorkText;
            break;
        case 2:
            p.LastName = WorkText;
            break;
        case 3:
            p.StudioName = WorkText;
            break;
        case 4:
            p.PlayerText = WorkText;
            break;
        case 5:
            CurTalent.FirstName = WorkText;
            break;
        case 6:
            CurTalent.MiddleName = WorkText;
            break;
        case 7:
            CurTalent.LastName = WorkText;
            break;
        case 8:
            SecondaryItems[1].Caption1 = WorkText;
            break;
        case 9:
            CurSource.Author = WorkText;
            // After mode 9 the caller finds WorkText empty even though an author was stored, so it
            // cannot be used there to tell whether something was entered.
            WorkText.clear();
            break;
        default:
            break;  // modes 10-16 leave the result in WorkText
    }
}

// Both callers catch RuntimeError around this call and show its text, so a name that cannot be
// joined to the folder ends in a message.
std::string SchemePath(const std::string& fileName) {
    return SafeJoin(DataPath + "\\PicColors", fileName);
}

}  // namespace

// Copies the four style fields first, then opens the font window. A cancel is raised as an error
// so that it shares the handler with real failures, which puts the copies back.
void ChooseStyleViaDialog() {
    // Declared outside the try block so the handler can see it; while it is still null no player
    // was reached and there is nothing to restore.
    PlayerRec* p = nullptr;
    std::string keptName;
    float keptSize = 0;
    std::int16_t keptBold = 0, keptItalic = 0;
    try {
        p = &Players[OptPlayer];
        keptName = p->StyleFontName.trimmed();
        keptSize = p->StyleFontSize;
        keptBold = p->StyleBold;
        keptItalic = p->StyleItalic;
        // Stored flags use -1 for true, so they are compared with -1 here and converted back
        // below. The last two arguments start underline and strikethrough as off.
        FontChoice initial{keptName, keptSize, keptBold == -1, keptItalic == -1, false, false};
        const auto chosen = Hooks.ShowFont(initial);
        if (!chosen) RaiseError(32755, "Cancel was selected.");
        // Underline and strikethrough are never kept.
        p->StyleFontName = chosen->Name;
        p->StyleFontSize = chosen->Size;
        p->StyleBold = ToInt16(chosen->Bold ? -1 : 0);
        p->StyleItalic = ToInt16(chosen->Italic ? -1 : 0);
    } catch (...) {
        if (p) {
            p->StyleFontName = keptName;
            p->StyleFontSize = keptSize;
            p->StyleBold = keptBold;
            p->StyleItalic = keptItalic;
        }
    }
    UserChoice = 0;
}

void ChoosePlayerFontColour() {
    const int mode = UserChoice;
    Int32* target = nullptr;
    Colour kept = 0;
    try {
        // Mode 7 needs no restoring: if the colour window throws, the assignment has not happened
        // yet and target is still null. A mode without a field opens no window at all.
        if (mode == 7) {
            kept = LogoLabelForeColor;
            LogoLabelForeColor = Hooks.ShowColor(kept);
        } else if ((target = ColourTarget(mode)) != nullptr) {
            kept = *target;
            const Colour chosen = Hooks.ShowColor(kept);
            *target = chosen;
        }
    } catch (...) {
        if (target) *target = kept;
    }
    UserChoice = 0;
}

// Prepares the window, shows it, cleans the result and stores it. The mode is read once at the
// start, and unlike the two choosers this function does not set UserChoice back to 0 itself.
void EditRecordText() {
    const int mode = UserChoice;
    OpenTextEntryDialog();
    LoadTextEntryWindow();
    SetLabelCaption(TxtForm.TxtLabel[0], GetDictText(568) + std::string(kCrLf) + GetDictText(371));
    const EntryMode m = EntryModeOf(mode);
    // Must run before WorkText is overwritten below, because modes 10-14 take their first text
    // from it.
    TxtEntry.Text = EntryInitialText(mode);
    // A stored text longer than the limit is cut before it is shown: in mode 5 a 20-character name
    // starts with its first 13.
    if (static_cast<int>(TxtEntry.Text.size()) > m.maxLength) TxtEntry.Text.resize(m.maxLength);
    TxtForm.MaxLength = m.maxLength;
    if (m.prompt1 != 0) {
        std::string prompt = GetDictText(m.prompt1);
        if (m.prompt2 != 0) prompt += std::string(kCrLf) + GetDictText(m.prompt2);
        SetLabelCaption(TxtForm.TxtLabel[0], prompt);
    }
    // Seeds the result with the text on show, so that text is what remains if the window changes
    // nothing.
    WorkText = TxtEntry.Text;
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(1541) + BlankLedNumber(m.maxLength));
    TxtEntry.TextHeight = 20;
    SetLabelCaption(TxtForm.TxtLabel[2], "");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;

    Hooks.ShowTextEntry();

    // Modes 15 and 16 enter file names; their test removes line breaks itself and may empty
    // WorkText.
    if (mode == 15 || mode == 16) {
        CheckNameCharacters();
    } else {
        // Every mode enters one line: a line break pasted or typed into a name is dropped, so
        // it never reaches a record.
        WorkText = WithoutLineBreaks(WorkText);
    }
    // An empty result leaves the record as it was, so a name can be replaced here but not blanked.
    if (WorkText.empty()) return;
    StoreEntry(mode);
}

// Stops at the first refused character, reports it and empties WorkText, which EditRecordText and
// SaveColourScheme then take as no name given.
void CheckNameCharacters() {
    const std::string text = StripLineBreaks();
    // The dot and both slashes are refused, so neither an extension nor a folder can be typed.
    // "My.Skin" fails at the dot, while blanks, hyphens and apostrophes pass.
    static constexpr std::string_view kRefused = "~!@#$%^&*()_+=[]\\{}|;:\",./<>?";
    // The test casts to unsigned char because a plain char may be signed: an accented letter would
    // then be negative and pass for a control character.
    for (char c : text) {
        // A control character (a tab, an escape) is no part of a file name either.
        const bool control = static_cast<unsigned char>(c) < 32 || c == 127;
        if (!control && kRefused.find(c) == std::string_view::npos) continue;
        WorkText.clear();
        // A control character has nothing to show, so its number is given instead: a tab appears
        // as "character code 9".
        const std::string shown =
            control ? "character code " + std::to_string(static_cast<unsigned char>(c))
                    : std::string(1, c);
        MsgBox("Illegal Character:" + std::string(kCrLf) + std::string(kCrLf) + shown +
                   std::string(kCrLf) + std::string(kCrLf) + text,
               MbCritical, AppTitle);
        return;
    }
    WorkText = text;
}

// Takes the skin into a local record, asks for the name, and touches the disk only once the name
// and path have been accepted.
void SaveColourScheme() {
    ColourSchemeRec rec{};
    rec.AsstBGFile = CurGame.AsstBGFile;
    rec.SkinBGFile = CurGame.SkinBGFile;
    rec.GameBGFile = CurGame.GameBGFile;
    rec.Reserved = 0;
    rec.MenuBarPicFile = CurGame.MenuBarPicFile;
    rec.MenuTextColor = CurGame.MenuTextColor;
    rec.MidMenuPicFile = CurGame.MidMenuPicFile;
    rec.SubMenuColor = CurGame.SubMenuColor;
    rec.SubMenuHiColor = CurGame.SubMenuHiColor;
    rec.HiliteColor = CurGame.HiliteColor;
    rec.TextColor = CurGame.TextColor;

    // Mode 16 brings the 35-character limit and the file-name test with it.
    UserChoice = 16;
    EditRecordText();
    // Trimming makes a name of blanks alone count as empty, so it ends in the message too.
    const std::string name = TrimBlanks(WorkText);
    if (name.empty()) {
        MsgBox(GetDictText(1548), MbInformation, AppTitle);
        return;
    }
    rec.SchemeName = name;
    WorkText.clear();
    std::string path;
    try {
        path = SchemePath(name + ".scm");
    } catch (const RuntimeError& e) {
        MsgBox(e.text(), MbCritical, AppTitle);
        return;
    }
    if (!FolderExists(DataPath + "\\PicColors")) MakeDir(DataPath + "\\PicColors");
    const int f = FreeFile();
    OpenRandomFile(f, path, kSchemeRecLength);
    // A scheme already saved under this name has its record 1 overwritten without a question.
    PutRecord(f, 1, rec);
    CloseFile(f);
    Hooks.DrawGameOptionsPanel();
}

void LoadColourScheme() {
    UserChoice = 16;
    PickCustomFile();
    const std::string fileName = TrimBlanks(WorkText);
    if (fileName.empty()) {
        MsgBox(GetDictText(1545), MbInformation, AppTitle);
        return;
    }
    WorkText.clear();
    std::string path;
    try {
        // No extension is added here, unlike when saving, so the picker must return the complete
        // file name.
        path = SchemePath(fileName);
    } catch (const RuntimeError& e) {
        MsgBox(e.text(), MbCritical, AppTitle);
        return;
    }
    // A file too short to hold a scheme would load blank names and black colours: refuse it
    // and keep the skin.
    if (FileLen(path) < kSchemeRecLength) {
        MsgBox("This colour scheme file is damaged and was not loaded:" + std::string(kCrLf) +
                   std::string(kCrLf) + fileName,
               MbCritical, AppTitle);
        return;
    }
    ColourSchemeRec rec{};
    const int f = FreeFile();
    OpenRandomFile(f, path, kSchemeRecLength);
    GetRecord(f, 1, rec);
    CloseFile(f);

    // The skin takes the name held in the record, not the file's name, so a renamed file still
    // loads under its old title.
    CurGame.SkinName = rec.SchemeName;
    CurGame.AsstBGFile = rec.AsstBGFile;
    CurGame.SkinBGFile = rec.SkinBGFile;
    CurGame.GameBGFile = rec.GameBGFile;
    CurGame.MenuBarPicFile = rec.MenuBarPicFile;
    CurGame.MenuTextColor = rec.MenuTextColor;
    CurGame.MidMenuPicFile = rec.MidMenuPicFile;
    CurGame.SubMenuColor = rec.SubMenuColor;
    CurGame.SubMenuHiColor = rec.SubMenuHiColor;
    CurGame.HiliteColor = rec.HiliteColor;
    CurGame.TextColor = rec.TextColor;
    Hooks.LoadSavedGamePictures(100);
    Hooks.DrawGameOptionsPanel();
}

// Turns the length code into a target and sets GoalWinOn on the way. Code 6 gives 300 with the
// goal on, code 11 gives 30 with it off, and a code outside 1-16 gives 0 with it off.
std::int16_t GameLengthTarget() {
    static constexpr std::int16_t kTargets[17] = {0,  25, 50, 75, 100, 200, 300, 400, 500,
                                                  10, 20, 30, 40, 50,  75,  100, 150};
    const int code = CurGame.GameLength;
    // The note appears on every call with such a code, so this is not a function to call merely to
    // read the target.
    if (code >= 1 && code <= 8) {
        CurGame.GoalWinOn = Flag::True;
        MsgBox("Please Note:" + std::string(kCrLf) + std::string(kCrLf) +
                   "A game of Velmora cannot last more than 100 years," + std::string(kCrLf) +
                   "regardless of the number of movies you want to release.",
               MbInformation, AppTitle);
    } else {
        CurGame.GoalWinOn = Flag::False;
    }
    return (code >= 1 && code <= 16) ? kTargets[code] : std::int16_t{0};
}

// Restores the one variable this code keeps between calls.
void ResetPlayerStyleChoosers() {
    CreditsColourSlot = 1;
}

}  // namespace velmora
