// The database chooser: its list, the read of a clicked database and the hand-over.
#include "editors/database_chooser.h"

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "images/picture_folder_chooser.h"  // PickerFont
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "ui/label_buttons.h"
#include "ui/screen_items.h"

namespace velmora {

// Lets the player pick a database file, checks it and passes its details to the opener through
// shared screen state. LoadQvForm fixes the mode from CurScreen and lays out the window;
// QvFormFileClick then hides the old details, vets the name and hands the path to the reader of
// that mode. Each reader tests the length, and where the file stores one the kind, before
// FinishRead shows the details and stores them in SecondaryItems and SecondaryLayout. Those
// outlive the window, while QvForm is wiped by Unload when either label closes it.
QvFormState QvForm;
bool ChooserLeftThroughUse = false;
// Empty until ResetDatabaseChooser or the window assigns it, and calling an empty std::function
// throws, so one of them must run first. The same holds for ShowDatabaseSave.
std::function<void()> ShowQvForm;
std::function<std::optional<std::string>(const OpenFileRequest&)> ShowDatabaseSave;

namespace {

constexpr int kNameLength = 50;
// The file's kind is not kept in a separate header: it is read from the kind field of this one
// record, and for story sources from that of kSourceKindRecord.
constexpr int kTalentKindRecord = 97;
constexpr int kSourceKindRecord = 93;

const char* FolderOf(ChooserMode mode) {
    switch (mode) {
        case ChooserMode::Source:
            return "\\SourceDB";
        case ChooserMode::OwnIdea:
            return "\\SourceMyOwnIdeaDB";
        case ChooserMode::Talent:
            break;
    }
    return "\\TalentDB";
}

// Both source modes share one pattern, so only the folder tells a story-source database from an
// own-idea one.
const char* PatternOf(ChooserMode mode) {
    return mode == ChooserMode::Talent ? "*.tdb" : "*.sdb";
}

// Inserts from the right, so the positions still to come do not shift: 1234567 becomes 1234,567
// and then 1,234,567, while 600 has no position above 0 and stays as it is. Meant for counts and
// lengths, which are not negative.
std::string WithCommas(long long n) {
    std::string digits = std::to_string(n);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}

// Reads record `n` of the open chooser file into `rec`.
template <typename Rec>
void ReadChooserRecord(long long n, Rec& rec) {
    // Works only inside the function passed to WithChooserFile, while ChooserFileNo names an open
    // file.
    GetRecord(QvForm.ChooserFileNo, n, rec);
}

// Opens `path` under the chooser's file number, runs `read`, and closes the file on every path.
template <typename Rec, typename F>
void WithChooserFile(const std::string& path, F read) {
    // Rec sets the record length of the open file, so it must be the type that the callback reads.
    // The number is kept in QvForm because ReadChooserRecord takes it from there.
    QvForm.ChooserFileNo = FreeFile();
    OpenRandomFile(QvForm.ChooserFileNo, path, sizeof(Rec));
    try {
        read();
    } catch (...) {
        CloseFile(QvForm.ChooserFileNo);
        QvForm.ChooserFileNo = 0;
        // Passed on after the file is closed, so that QvFormFileClick can report the error.
        throw;
    }
    CloseFile(QvForm.ChooserFileNo);
    QvForm.ChooserFileNo = 0;
}

void Refuse(const std::string& text) {
    MsgBox(text, MbExclamation, AppTitle);
}

// The end of a read that reached its end: captions, labels shown, the hand-over stored.
void FinishRead(const DatabaseHeader& header, const std::string& typeCaption) {
    QvFormState& f = QvForm;
    // A blank author or description is replaced before it is stored, so the opener receives the
    // same substitute text that the labels show.
    std::string author = TrimBlanks(header.author);
    if (author.empty()) author = GetDictText(1170);
    std::string description = TrimBlanks(header.description);
    if (description.empty()) description = GetDictText(1171);
    SetLabelCaption(f.qvAuthLabel, author);
    f.qvDescLabel.Caption = description;
    if (!typeCaption.empty()) SetLabelCaption(f.qvTypeLabel, typeCaption);
    SecondaryItems[1].Caption1 = author;
    // The reader must set ChooserKind before calling FinishRead. The own-idea reader never sets
    // it, so there it is still the 0 from LoadQvForm.
    SecondaryItems[1].ScratchNo = static_cast<std::int16_t>(f.ChooserKind);
    SecondaryItems[1].ValueText = f.ChooserFileName;
    SecondaryLayout.BlockText = description;
    f.qvAuthLabel.Visible = f.qvDescLabel.Visible = f.qvTypeLabel.Visible = true;
    // Made visible last, once the hand-over is complete: a visible qvUse means the stored details
    // belong to the clicked file.
    f.qvUse.Visible = true;
}

void ReadTalentDatabase(const std::string& name, const std::string& path) {
    // Widened before multiplying, so the product is formed in long long.
    const long long whole = static_cast<long long>(kTalentPerCategory) * kTalentRecLen;
    const long long length = FileLen(path);
    // Any other length is refused, longer as well as shorter, before a record is read.
    if (length != whole) {
        Refuse("The talent database " + name + " cannot be used: it holds " + WithCommas(length) +
               " bytes, and a talent database of 600 talent holds " + WithCommas(whole) + ".");
        return;
    }
    int kind = 0;
    DatabaseHeader header;
    WithChooserFile<TalentRec>(path, [&] {
        TalentRec rec;
        ReadChooserRecord(kTalentKindRecord, rec);
        kind = rec.Category;
    });
    if (kind < 1 || kind > 4) {
        Refuse("The talent database " + name + " cannot be used: its talent type " +
               std::to_string(kind) +
               " is not one of 1 to 4 (actor, actress, producer, director).");
        return;
    }
    // The length was checked: the reader takes exactly the 600 records.
    header = ReadTalentDbHeader(path);
    QvForm.ChooserKind = kind;
    // Kind 1 gives text 1172 and kind 4 gives 1175; the range test above keeps the number within
    // these four.
    FinishRead(header, GetDictText(static_cast<std::int16_t>(1171 + kind)));
}

// The right length depends on the kind, and the kind is inside the file, so the checks go in
// steps: long enough to hold the kind record, then a kind in range, then the exact length for that
// kind.
void ReadSourceDatabase(const std::string& name, const std::string& path) {
    const long long length = FileLen(path);
    int kind = 0;
    if (length >= static_cast<long long>(kSourceKindRecord) * kSourceRecLen) {
        WithChooserFile<SourceRec>(path, [&] {
            SourceRec rec;
            ReadChooserRecord(kSourceKindRecord, rec);
            kind = rec.Kind;
        });
    } else {
        Refuse("The story-source database " + name + " cannot be read: it holds " +
               WithCommas(length) + " bytes, too short for any source kind.");
        WorkText.clear();
        return;
    }
    if (kind < 1 || kind > kSourceKinds) {
        Refuse("The story-source database " + name + " cannot be read: its source kind " +
               std::to_string(kind) + " is not one of the 13 kinds.");
        WorkText.clear();
        return;
    }
    // The kind must be range-checked before this line, as it indexes the table of record counts.
    const long long count = CurGame.SourceDBRecCount[kind];
    if (length != count * kSourceRecLen) {
        std::string kindName;
        SourceKindText(kind, kindName);
        Refuse("The story-source database " + name + " cannot be read: it holds " +
               WithCommas(length) + " bytes, and a " + TrimBlanks(kindName) + " database of " +
               WithCommas(count) + " sources holds " + WithCommas(count * kSourceRecLen) + ".");
        WorkText.clear();
        return;
    }
    // The length was checked: the reader takes exactly the kind's records (whole records only).
    const DatabaseHeader header = ReadSourceDbHeader(path);
    QvForm.ChooserKind = kind;
    std::string kindName;
    SourceKindText(kind, kindName);
    FinishRead(header, TrimBlanks(kindName) + " " + GetDictText(1176));
}

void ReadOwnIdeaDatabase(const std::string& path) {
    const long long length = FileLen(path);
    // Whole records only: a part record at the end holds no idea.
    const long long count = length / kSourceRecLen;
    if (count == 0) {
        MsgBox("Bad MyOwnIdea database.", MbCritical, AppTitle);
        return;
    }
    // The reader takes the whole records, as counted above.
    const DatabaseHeader header = ReadSourceDbHeader(path);
    std::string kindName;
    SourceKindText(kOwnIdeaKind, kindName);
    FinishRead(header, TrimBlanks(kindName) + " " + GetDictText(1176));
}

// Replacing QvForm drops the labels, the list and the Loaded flag together. The flag for the
// opener lies outside it and so survives.
void Unload(bool used) {
    ChooserLeftThroughUse = used;
    QvForm = QvFormState{};
}

// Leaves the same answer as qvClose, for use when no window is installed.
void LeaveAtOnce() {
    ChooserLeftThroughUse = false;
    SecondaryItems[1].ScratchNo = 0;
}

}  // namespace

ChooserMode ChooserModeOf(int screen) {
    if (screen == 104) return ChooserMode::Source;
    if (screen == 107) return ChooserMode::OwnIdea;
    return ChooserMode::Talent;
}

void LoadQvForm() {
    QvForm = QvFormState{};
    // Cleared at the start, so the flag of an earlier visit cannot be taken for this one.
    ChooserLeftThroughUse = false;
    QvFormState& f = QvForm;
    f.Loaded = true;
    f.Mode = ChooserModeOf(CurScreen);
    f.Form = {0, 0, 850, 400};
    f.SkinPicture = DataPath + "\\PicBG\\" + CurGame.SkinBGFile.trimmed();
    f.Font = PickerFont();
    f.ListBack = CurGame.EditorListBackColor;
    f.ListText = CurGame.TextColor;
    f.File1.Place = {10, 50, 400, 340};
    f.File1.Path = DataPath + FolderOf(f.Mode);
    f.File1.Pattern = PatternOf(f.Mode);
    // Font and AutoSize are set before the caption, because the layout below reads the Width and
    // Height that the label has once its caption is in.
    auto label = [&](WindowLabel& l, const std::string& caption, int alignment) {
        l.Font = f.Font;
        l.ForeColor = CurGame.TextColor;
        l.Alignment = alignment;
        l.AutoSize = true;
        SetLabelCaption(l, caption);
    };
    label(f.qvFilePathLabel, FolderOf(f.Mode), 2);
    // Switched off only after the caption has given the label its height; the width then becomes
    // that of the list, and the label sits 5 pixels above it.
    f.qvFilePathLabel.AutoSize = false;
    f.qvFilePathLabel.Left = f.File1.Place.left;
    f.qvFilePathLabel.Width = f.File1.Place.width;
    f.qvFilePathLabel.Top = f.File1.Place.top - 5 - f.qvFilePathLabel.Height;
    f.qvFilePathLabel.Visible = true;
    label(f.qvUse, GetDictText(1178), 1);
    f.qvUse.Top = 10;
    // Keeps 15 pixels to the window's right edge: a label 60 wide starts at 850 - 15 - 60 = 775.
    f.qvUse.Left = f.Form.width - 15 - f.qvUse.Width;
    label(f.qvClose, GetDictText(1179), 1);
    // Placed below qvUse even while that label is hidden, so it does not move when qvUse appears.
    f.qvClose.Top = f.qvUse.Top + f.qvUse.Height + 5;
    f.qvClose.Left = f.Form.width - 15 - f.qvClose.Width;
    f.qvClose.Visible = true;
    // With the list ending at 410, the details start at 420 and are 850 - 10 - 420 = 420 wide.
    const int infoLeft = f.File1.Place.right() + 10;
    const int infoWidth = f.Form.width - 10 - infoLeft;
    // The three labels get tops 50, 75 and 100, which leaves the description 390 - 100 = 290
    // pixels of height.
    int top = f.File1.Place.top;
    for (auto [l, text] : {std::pair{&f.qvTypeLabel, 1180}, std::pair{&f.qvAuthLabel, 1181},
                           std::pair{&f.qvDescLabel, 1182}}) {
        label(*l, GetDictText(static_cast<std::int16_t>(text)), 0);
        l->Left = infoLeft;
        l->Top = top;
        l->Width = std::min(l->Width, infoWidth);
        top += 25;
    }
    f.qvDescLabel.AutoSize = false;
    f.qvDescLabel.Width = infoWidth;
    f.qvDescLabel.Height = 390 - f.qvDescLabel.Top;
    if (!FolderExists(f.File1.Path)) {
        MsgBox("The database folder " + std::string(FolderOf(f.Mode)) +
                   " is missing from the data folder " + DataPathText() + ".",
               MbExclamation, AppTitle);
        // Returns before Refresh, with the window already laid out, so the player can still close
        // it.
        return;
    }
    f.File1.Refresh();
}

void QvFormFileClick(int index) {
    QvFormState& f = QvForm;
    if (index < 0 || index >= static_cast<int>(f.File1.Files.size())) return;
    f.File1.ListIndex = index;
    // Hidden before any check, so a refused file leaves no details of the previous one and no
    // qvUse. The hand-over may still hold the earlier file, but the player can then only pick
    // again or close, which sets its kind to 0.
    f.qvAuthLabel.Visible = f.qvDescLabel.Visible = f.qvTypeLabel.Visible = false;
    f.qvUse.Visible = false;
    const std::string name = f.File1.FileName();
    WorkText = name;
    // A name of 50 characters passes this length test and one of 51 does not.
    if (static_cast<int>(name.size()) > kNameLength || !IsSafeName(name)) {
        // The hand-over holds 50 characters: a cut name would open or create another file.
        Refuse("The database " + name +
               " cannot be used: a database's file name may hold at most " +
               std::to_string(kNameLength) + " characters. Rename the file and try again.");
        WorkText.clear();
        return;
    }
    // Set before the read because FinishRead copies it into the hand-over.
    f.ChooserFileName = name;
    const std::string path = SafeJoin(DataPath + FolderOf(f.Mode), name);
    if (!FileExists(path)) {
        Refuse("The database " + name + " is no longer in the folder " + FolderOf(f.Mode) + ".");
        WorkText.clear();
        // The list was read earlier and may be stale; reading it again drops the vanished name.
        f.File1.Refresh();
        return;
    }
    try {
        switch (f.Mode) {
            case ChooserMode::Talent:
                ReadTalentDatabase(name, path);
                break;
            case ChooserMode::Source:
                ReadSourceDatabase(name, path);
                break;
            case ChooserMode::OwnIdea:
                ReadOwnIdeaDatabase(path);
                break;
        }
    } catch (const RuntimeError& error) {
        Refuse("The database " + name + " cannot be read: " + error.text());
        WorkText.clear();
        f.qvAuthLabel.Visible = f.qvDescLabel.Visible = f.qvTypeLabel.Visible = false;
        f.qvUse.Visible = false;
    }
}

// Compares names exactly, letter case included, and stops at the first match.
void QvFormClickName(const std::string& name) {
    const auto& files = QvForm.File1.Files;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (files[i] == name) return QvFormFileClick(static_cast<int>(i));
}

void QvUseDown(int x, int y) {
    // A hidden label keeps its place, so without this test a press there would still act on it.
    if (QvForm.qvUse.Visible) LabelButtonDown(QvForm.qvUse, x, y);
}

void QvUseUp(int x, int y) {
    // QvUseAct wipes QvForm, this label included, so it must be the last thing done here.
    if (QvForm.qvUse.Visible && LabelButtonUp(QvForm.qvUse, x, y)) QvUseAct();
}

void QvCloseDown(int x, int y) {
    LabelButtonDown(QvForm.qvClose, x, y);
}

void QvCloseUp(int x, int y) {
    if (LabelButtonUp(QvForm.qvClose, x, y)) QvCloseAct();
}

void QvUseAct() {
    Unload(true);
}

void QvCloseAct() {
    // Only the kind is cleared; author, file name and description stay. An own-idea hand-over has
    // kind 0 in any case, so its opener has to go by ChooserLeftThroughUse.
    SecondaryItems[1].ScratchNo = 0;
    Unload(false);
}

void ResetDatabaseChooser() {
    QvForm = QvFormState{};
    ChooserLeftThroughUse = false;
    ShowQvForm = LeaveAtOnce;
    // The default answers as a cancelled dialog would, so the editors can call it before the
    // window is installed.
    ShowDatabaseSave = [](const OpenFileRequest&) -> std::optional<std::string> {
        return std::nullopt;
    };
}

}  // namespace velmora
