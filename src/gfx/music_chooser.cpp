// The music file chooser window, built in code.
#include "gfx/music_chooser.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPalette>

#include <filesystem>
#include <system_error>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/sound.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

QString Q(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}
std::string Cp(const QString& s) {
    return Utf8ToCp1252(s.toStdString());
}

// The window's design in pixels (its twips divided by 15).
constexpr int kFormWidth = 322, kFormHeight = 565;
constexpr QRect kDriveRect(6, 9, 309, 24);
constexpr QRect kDirRect(6, 34, 309, 132);
constexpr QRect kFileRect(6, 166, 309, 278);
constexpr std::array<QRect, 3> kActionRects{QRect(133, 480, 137, 21), QRect(139, 500, 137, 21),
                                            QRect(149, 521, 137, 21)};
constexpr QRect kLabelRect(17, 515, 33, 41);
// A release counts when it is below the press point by less than this.
constexpr int kReleaseDepth = 22;

constexpr int kFolderPathRole = Qt::UserRole + 1;

// The font of the drive and folder lists: the file list's (Verdana 9.75 points), the folder the
// list stands in bold. Their texts are cut to their rows in it.
FontSpec FolderFont(bool bold) {
    FontSpec f;
    f.name = "Verdana";
    f.size = 9.75;
    f.bold = bold;
    return f;
}

// Runs a handler body; an error shows its text instead of leaving the handler.
template <typename F>
void Guarded(F&& body) {
    try {
        body();
    } catch (const RuntimeError& e) {
        MsgBox(e.text(), MbOkOnly + MbExclamation);
    }
}

// The chooser keeps native folders; the root goes to the file helpers as "/." because a bare
// "/" would be taken as the data folder.
std::string ListPath(const std::string& folder) {
    return folder == "/" ? "/." : folder;
}

// The native form of a folder as a game path, when it is a folder that can be listed.
bool ReadableFolder(const std::string& folder, std::string& native) {
    const std::filesystem::path p = ResolvePath(ListPath(folder));
    std::error_code ec;
    if (!std::filesystem::is_directory(p, ec)) return false;
    std::filesystem::directory_iterator it(p, ec);
    if (ec) return false;
    native = Utf8ToCp1252(p.lexically_normal().string());
    while (native.size() > 1 && native.back() == '/') native.pop_back();
    return true;
}

// Names the folder in its native form, as the folder list shows it.
void ShowFolderUnreadable(const std::string& folder) {
    const std::string shown = ShownPath(ListPath(folder));
    MsgBox("The folder \"" + shown + "\" cannot be read.", MbOkOnly + MbInformation);
}

// A caption from the game dictionary: 985 default folder, 986 confirm, 325 close.
QString Caption(int number) {
    return Q(TrimBlanks(GetDictText(number)));
}

// The labels' style sheet in the interface text colour.
QString TextColourStyle() {
    return QString("color: %1;").arg(QtColour(CurGame.TextColor).name());
}

}  // namespace

int ChooseFanfarePlayer() {
    int player = TargetPlayer;
    if (player == 0) player = CurrentPlayerNumber();
    if (player == 0) player = OptionsPlayerNumber();
    if (player == 0) player = 1;
    TargetPlayer = player;
    return player;
}

MusicForm::MusicForm(QWidget* owner) : QDialog(owner) {
    setWindowTitle("Select A Music File");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kFormWidth, kFormHeight);
    setModal(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    roots_ = {Cp(QDir::homePath()), DataPath, "/"};
    for (std::string& root : roots_) {
        std::string native;
        if (ReadableFolder(root, native)) root = native;
    }
    Drive1 = new QComboBox(this);
    Drive1->setGeometry(kDriveRect);
    Drive1->setFont(MakeFont(FolderFont(false)));
    // A place whose path is wider than the box shows its start with the cut mark, and the whole
    // path as its tip.
    for (const std::string& place :
         {"Home (" + roots_[0] + ")", "Data folder (" + roots_[1] + ")", std::string("/")})
        AddFittedComboItem(*Drive1, FolderFont(false), place);
    connect(Drive1, &QComboBox::activated, this,
            [this](int i) { RunGuardedEntry("Music Drive", [&] { Drive1_Change(i); }); });

    // A folder opens on a double-click or Enter; a file is chosen as soon as it is highlighted.
    Dir1 = new RowListWidget(this);
    Dir1->setGeometry(kDirRect);
    Dir1->setFont(MakeFont(FolderFont(false)));
    Dir1->OnOpen([this](int row) { RunGuardedEntry("Music Folder", [&] { OpenFolderRow(row); }); });

    File1 = new RowListWidget(this);
    File1->setGeometry(kFileRect);
    QFont fileFont("DejaVu Sans");
    fileFont.setPixelSize(13);  // Verdana 9.75 points at 96 dpi
    fileFont.setBold(true);
    File1->setFont(fileFont);
    File1->OnChoose([this](int row) {
        RunGuardedEntry("Music File", [&] { File1_Click(Cp(File1->item(row)->text())); });
    });

    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setGeometry(kActionRects[static_cast<std::size_t>(i)]);
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->installEventFilter(this);
        MusicAction[static_cast<std::size_t>(i)] = label;
    }
    MusicLabel = new QLabel(this);
    MusicLabel->setGeometry(kLabelRect);
    MusicLabel->setWordWrap(true);
    MusicLabel->setAttribute(Qt::WA_TranslucentBackground);

    // Load: the confirm button waits for a click, except when a fanfare is chosen.
    MusicAction[1]->setText(Caption(986));
    MusicAction[1]->hide();
    const QString colour = TextColourStyle();
    for (QLabel* label : MusicAction) label->setStyleSheet(colour);
    MusicLabel->setStyleSheet(colour);
    if (FanfareMarkerSet()) MusicAction[1]->show();
}

bool MusicForm::FanfareMarkerSet() const {
    return ScratchCyC == Money(kFanfareMarker);
}

void MusicForm::PrepareForRelease(int mode) {
    // A mode outside the three leaves the folder list where it was.
    const char* sub = mode == MusicForTheme         ? "\\Music"
                      : mode == MusicForFanfare     ? "\\StudioFanfare"
                      : mode == MusicForSecondSound ? "\\SoundFiles"
                                                    : nullptr;
    SetPattern(kMusicPattern);
    if (sub && !SetFolder(DataPath + sub)) ShowFolderUnreadable(DataPath + sub);
    Drive1->setEnabled(true);
    Dir1->setEnabled(true);
    MusicLabel->hide();
    MusicAction[0]->setText(Caption(985));
    MusicAction[1]->setText(Caption(986));
    MusicAction[2]->setText(Caption(325));
    MusicAction[1]->hide();
}

void MusicForm::PrepareForFanfare() {
    SetPattern(kMusicPattern);
    if (!SetFolder(DataPath + "\\StudioFanfare"))
        ShowFolderUnreadable(DataPath + "\\StudioFanfare");
    Drive1->hide();
    Dir1->hide();
    MusicAction[0]->setText(Caption(986));
    MusicAction[1]->setText(Caption(325));
    MusicAction[0]->hide();
    MusicAction[2]->hide();
    // The first button reads "Use This File": it keeps the clicked file and closes, as Close
    // does. With the folder list hidden the window never leaves the fanfare folder, so there
    // is no folder for it to go back to.
    acts_[0] = MusicButtonAct::Confirm;
}

bool MusicForm::SetFolder(const std::string& folder) {
    std::string native;
    if (!ReadableFolder(folder, native)) return false;
    folder_ = native;
    // The drive list shows the place the folder lies in: the longest root that holds it.
    auto holds = [&](const std::string& r) {
        return r == "/" || folder_ == r || folder_.rfind(r + "/", 0) == 0;
    };
    int best = -1;
    for (std::size_t i = 0; i < roots_.size(); ++i)
        if (holds(roots_[i]) &&
            (best < 0 || roots_[i].size() > roots_[static_cast<std::size_t>(best)].size()))
            best = static_cast<int>(i);
    if (best >= 0) {
        driveIndex_ = best;
        const QSignalBlocker block(Drive1);
        Drive1->setCurrentIndex(best);
    }
    FillFolderList();
    Dir1_Change();
    return true;
}

void MusicForm::SetPattern(const std::string& pattern) {
    pattern_ = pattern;
    FillFileList();
}

std::vector<std::string> MusicForm::FileNames() const {
    std::vector<std::string> names;
    for (int i = 0; i < File1->count(); ++i) names.push_back(Cp(File1->item(i)->text()));
    return names;
}

// The folder list: the folder itself in bold, its parent ("..") and its sub-folders. A row
// wider than the list shows the folder's path by its end, a sub-folder's name by its start,
// with the cut mark, and the whole folder as its tip.
void MusicForm::FillFolderList() {
    Dir1->clear();
    auto add = [this](const std::string& text, const std::string& path, bool bold) {
        const QString shown = bold ? FitListRowPath(*Dir1, FolderFont(true), "", text)
                                   : FitListRowText(*Dir1, FolderFont(false), text);
        auto* item = new QListWidgetItem(shown, Dir1);
        item->setData(kFolderPathRole, Q(path));
        item->setToolTip(Q(path));
        if (bold) item->setFont(MakeFont(FolderFont(true)));
    };
    add(folder_, folder_, true);
    const std::filesystem::path here(Cp1252ToUtf8(folder_));
    if (here.has_parent_path() && here.parent_path() != here)
        add("..", Utf8ToCp1252(here.parent_path().string()), false);
    for (const std::string& name : ListFolders(ListPath(folder_)))
        add(name, folder_ == "/" ? "/" + name : folder_ + "/" + name, false);
}

void MusicForm::FillFileList() {
    File1->clear();
    if (folder_.empty()) return;
    for (const std::string& name : ListFiles(ListPath(folder_), pattern_)) File1->addItem(Q(name));
}

void MusicForm::OpenFolderRow(int row) {
    Guarded([&] {
        if (row <= 0 || row >= Dir1->count()) return;
        const std::string target = Cp(Dir1->item(row)->data(kFolderPathRole).toString());
        if (!SetFolder(target)) ShowFolderUnreadable(target);
    });
}

void MusicForm::Drive1_Change(int index) {
    Guarded([&] {
        if (index < 0 || index >= static_cast<int>(roots_.size())) return;
        if (!SetFolder(roots_[static_cast<std::size_t>(index)])) {
            MsgBox("Drive is unavailable.", MbOkOnly + MbInformation);
            const QSignalBlocker block(Drive1);
            Drive1->setCurrentIndex(driveIndex_);
        }
    });
}

void MusicForm::Dir1_Change() {
    Guarded([&] { FillFileList(); });
}

void MusicForm::File1_Click(const std::string& fileName) {
    Guarded([&] {
        MusicAction[1]->show();
        chosenFile_.clear();  // a refused click leaves nothing to confirm
        chosenFolder_.clear();
        const std::string full = SafeJoin(folder_, fileName);
        // Only a choice the project and player fields can keep is recorded and previewed.
        if (full.size() > kMaxMusicPath || fileName.size() > kMaxMusicName) {
            Hooks.ShowAsstHelp(kHelpMusicPathTooLong);
            return;
        }
        if (!FileExists(full)) {
            MsgBox("The file \"" + fileName +
                       "\" cannot be used: its name or folder has characters the game cannot "
                       "keep. Please rename it.",
                   MbOkOnly + MbInformation);
            return;
        }
        chosenFile_ = fileName;
        chosenFolder_ = folder_;
        // A fanfare is the player's at once, however the window is left afterwards (its
        // buttons, Escape or a close by the window system).
        if (UserChoice == MusicForFanfare) StorePlayerFanfare(ChooseFanfarePlayer(), fileName);
        File1->setToolTip(Q(full));
        SoundFile = full;
        PlaySoundFile();
        MusicAction[0]->show();
    });
}

void MusicForm::MusicAction_MouseDown(int index, int x, int y) {
    if (index < 0 || index > 2) return;
    QLabel* label = MusicAction[static_cast<std::size_t>(index)];
    pressed_ = index;
    pressX_ = x;
    pressY_ = y;
    hoverWidth_ = label->width();
    hoverLeft_ = label->x();
    hoverTop_ = label->y();
    label->move(hoverLeft_ + 3, hoverTop_ + 3);
}

void MusicForm::MusicAction_MouseUp(int index, int x, int y) {
    if (index < 0 || index > 2 || pressed_ != index) return;
    pressed_ = -1;
    MusicAction[static_cast<std::size_t>(index)]->move(hoverLeft_, hoverTop_);
    const bool counts =
        x >= pressX_ && x <= pressX_ + hoverWidth_ && y >= pressY_ && y < pressY_ + kReleaseDepth;
    if (counts) Guarded([&] { Act(index); });
}

void MusicForm::Act(int index) {
    StopSound();
    switch (acts_[static_cast<std::size_t>(index)]) {
        case MusicButtonAct::DefaultFolder: {
            // The fanfare marker sends the folder list back to the fanfare folder.
            const std::string folder =
                DataPath + (FanfareMarkerSet() ? "\\StudioFanfare" : "\\Music");
            if (!SetFolder(folder)) ShowFolderUnreadable(folder);
            break;
        }
        case MusicButtonAct::Confirm:
            // Only a clicked file that passed its checks is stored; a fanfare leaves the
            // project's music as it is.
            if (!chosenFile_.empty()) {
                switch (UserChoice) {
                    case MusicForTheme:
                        StoreProjectThemeMusic(chosenFile_, chosenFolder_);
                        RememberChosenSoundFolder(chosenFolder_);
                        break;
                    case MusicForFanfare:
                        StorePlayerFanfare(ChooseFanfarePlayer(), chosenFile_);
                        break;
                    case MusicForSecondSound:
                        StoreProjectSecondSound(chosenFile_, chosenFolder_);
                        RememberChosenSoundFolder(chosenFolder_);
                        break;
                    default:
                        break;
                }
            }
            accept();
            break;
        case MusicButtonAct::Cancel:
            reject();
            break;
    }
}

void MusicForm::reject() {
    WorkText.clear();
    QDialog::reject();
}

bool MusicForm::eventFilter(QObject* watched, QEvent* event) {
    for (int i = 0; i < 3; ++i) {
        if (watched != MusicAction[static_cast<std::size_t>(i)]) continue;
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;
            const QPoint p = mouse->globalPosition().toPoint();
            if (event->type() == QEvent::MouseButtonPress)
                RunGuardedEntry("Music Label Down",
                                [&] { MusicAction_MouseDown(i, p.x(), p.y()); });
            else
                RunGuardedEntry("Music Label Click", [&] { MusicAction_MouseUp(i, p.x(), p.y()); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
