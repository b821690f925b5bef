// The music file chooser "Select A Music File": the player previews and picks the theme music
// or the second sound of the current project, or a studio fanfare.
#pragma once

#include <QDialog>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "gfx/row_list_widget.h"
#include "gfx/sound.h"  // kFanfareMarker

class QComboBox;
class QLabel;

namespace velmora {

// What the chooser picks: UserChoice as the opener left it.
enum MusicChooserMode : int { MusicForTheme = 1, MusicForFanfare = 2, MusicForSecondSound = 3 };
// What a label button does when its release counts.
enum class MusicButtonAct { DefaultFolder, Confirm, Cancel };
// The files the chooser lists.
inline constexpr const char* kMusicPattern = "*.mp3;*.mid;*.wav;*.cda";
// The longest full path whose folder the project's music fields can keep.
inline constexpr std::size_t kMaxMusicPath = 350;
// The longest file name the music and fanfare fields can keep.
inline constexpr std::size_t kMaxMusicName = 50;
// Help record shown when a clicked file's path or name is too long to keep.
inline constexpr int kHelpMusicPathTooLong = 57;

// The window. Building it runs its Load handler; an opener then prepares it and shows it
// modally with exec(). A confirmed choice is stored when the window closes with Accepted.
class MusicForm : public QDialog {
    Q_OBJECT
  public:
    explicit MusicForm(QWidget* owner = nullptr);

    // What the release display's opener does to the window for mode 1, 2 or 3: the folder
    // by mode (any other mode keeps the folder), the pattern, all three lists, the three
    // button captions, confirm hidden.
    void PrepareForRelease(int mode);
    // What the options' fanfare opener does: the fanfare folder, no drive or folder list,
    // only the close button until a file is clicked, then "Use This File" above it too; both
    // keep the clicked file and close (called after ScratchCyC holds the fanfare marker).
    void PrepareForFanfare();

    // Sets the folder list's path, then the file list's path to it; false (and nothing
    // changed) when the folder cannot be read.
    bool SetFolder(const std::string& folder);
    void SetPattern(const std::string& pattern);
    // The folder list's path (a native path, Windows-1252).
    const std::string& FolderPath() const { return folder_; }
    // The names the file list shows.
    std::vector<std::string> FileNames() const;
    // The places the drive list offers: home, the data folder and "/".
    const std::vector<std::string>& Roots() const { return roots_; }

    // Event handlers (each catches its own errors).
    void Drive1_Change(int index);
    void Dir1_Change();
    void File1_Click(const std::string& fileName);
    // Press and release of a label button; the pointer in screen coordinates.
    void MusicAction_MouseDown(int index, int x, int y);
    void MusicAction_MouseUp(int index, int x, int y);

    QComboBox* Drive1 = nullptr;
    RowListWidget* Dir1 = nullptr;
    RowListWidget* File1 = nullptr;
    std::array<QLabel*, 3> MusicAction{};
    QLabel* MusicLabel = nullptr;

    // Closing without a choice (Cancel, or Escape) empties WorkText.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FillFolderList();
    void FillFileList();
    void OpenFolderRow(int row);
    void Act(int index);
    bool FanfareMarkerSet() const;

    std::string folder_;
    std::string pattern_ = kMusicPattern;
    // What each label button does: default folder, confirm and cancel as the window is built.
    std::array<MusicButtonAct, 3> acts_{MusicButtonAct::DefaultFolder, MusicButtonAct::Confirm,
                                        MusicButtonAct::Cancel};
    std::vector<std::string> roots_;
    int driveIndex_ = 0;
    // The clicked file that passed its checks, stored only when the player confirms it.
    std::string chosenFile_;
    std::string chosenFolder_;
    // The label-button press: the label's left, top and width, and the pointer at the press.
    int pressed_ = -1;
    int hoverLeft_ = 0, hoverTop_ = 0, hoverWidth_ = 0;
    int pressX_ = 0, pressY_ = 0;
};

// The fanfare's player: TargetPlayer when set, else the current player, else the options'
// player, else player 1; TargetPlayer takes the result.
int ChooseFanfarePlayer();

}  // namespace velmora
