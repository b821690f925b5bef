// Playing, stopping and waiting for sounds through the media control.
#include "gfx/sound.h"

#include "core/game_records.h"
#include "core/project_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "platform/audio.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

std::string SoundFile;
int SoundOn = -1;
int SoundStopped = -1;  // nothing plays at start, so the first theme-music press plays
int MusicFlag = 0;
int TargetPlayer = 0;

namespace {

std::set<std::string> gChosenFolders;

// The record fields that are kept here until the records are wired in.
// The player whose settings the options screens show, until the options own it.
int gOptionsPlayer = 0;

constexpr const char* kHelpAddress = "https://wiki.libsdl.org/SDL2_mixer/FrontPage";

std::string LowerAscii(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) {
        return c < 128 ? static_cast<char>(std::tolower(c)) : c;
    });
    return s;
}

// Runs one media command; a failure shows the playback error message and is then let go,
// so the caller's next step runs.
void Send(std::string_view word, bool forStop) {
    try {
        Media.Command(word);
    } catch (const RuntimeError& e) {
        MsgBox(PlaybackErrorMessage(e.text(), forStop), MbOkOnly + MbCritical);
    }
}

// Removes a trailing separator, so "a/b/" and "a\b" name the same folder.
std::string FolderKey(std::string_view folder) {
    std::string f(folder);
    for (char& c : f)
        if (c == '\\') c = '/';
    while (f.size() > 1 && f.back() == '/') f.pop_back();
    return f;
}

bool HasParentStep(const std::string& slashed) {
    std::size_t start = 0;
    while (start <= slashed.size()) {
        const std::size_t end = std::min(slashed.find('/', start), slashed.size());
        if (slashed.compare(start, end - start, "..") == 0 && end - start == 2) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string PlaybackErrorMessage(std::string_view errorText, bool forStop) {
    return TrimBlanks(errorText) +
           (forStop ? " has occurred. This error is due to an issue with the sound libraries "
                      "SDL2 and SDL2_mixer, and is outline here: "
                    : " has occurred. This error is due to an issue with the sound libraries "
                      "SDL2 and SDL2_mixer, and is outlined here: ") +
           kHelpAddress + ".\n\n" +
           "This error MAY be corrected by making sure your user may use the sound device "
           "(for example as a member of the audio group) when starting Velmora.";
}

void PlaySoundFile() {
    if (SoundOn == 0) {
        MusicFlag = -1;
        SoundStopped = -1;
        return;
    }
    // There is no short form of a path here: the path is only trimmed, and its letter case is
    // kept, because file names are case-sensitive.
    SoundFile = TrimBlanks(SoundFile);
    const std::string ext =
        LowerAscii(SoundFile.size() >= 3 ? SoundFile.substr(SoundFile.size() - 3) : SoundFile);
    Send("Stop", false);
    Send("Close", false);
    SoundStopped = 0;
    // Each extension has its device; any other keeps the settings of the previous file.
    if (ext == "cda") {
        Media.DeviceType = "CDaudio";
        Media.Notify = false;
    } else if (ext == "wav") {
        Media.DeviceType = "WaveAudio";
        Media.Notify = false;
    } else if (ext == "mid") {
        Media.DeviceType = "Sequencer";
        Media.Notify = false;
    } else if (ext == "mp3") {
        Media.DeviceType = "MPEGVideo";
        Media.Notify = true;
    }
    if (!Media.Done) Media.Done = MediaDone;  // the completion event comes to this game's handler
    Media.Wait = true;
    Media.Shareable = false;
    Media.FileName = SoundFile;
    Send("Open", false);
    Send("Play", false);
}

void StopSound() {
    Send("Stop", true);
    Send("Close", true);
    SoundStopped = -1;
}

void StopSoundAndWait() {
    Media.WaitWhilePlaying();
    StopSound();
}

void MediaDone() {
    if (!Media.IsPlaying()) MusicFlag = -1;
}

void RememberChosenSoundFolder(std::string_view folder) {
    gChosenFolders.insert(FolderKey(folder));
}

bool IsTrustedSoundFolder(std::string_view folder) {
    const std::string f = FolderKey(folder);
    if (f.empty() || HasParentStep(f)) return false;
    if (gChosenFolders.count(f)) return true;
    const std::string data = FolderKey(DataPath);
    return !data.empty() && f.compare(0, data.size(), data) == 0 &&
           (f.size() == data.size() || f[data.size()] == '/');
}

std::string RecordSoundPath(std::string_view folder, std::string_view name) {
    const std::string f = TrimBlanks(folder);
    if (IsTrustedSoundFolder(f)) return SafeJoin(f, TrimBlanks(name));
    return SafeJoin(DataPath + "\\Music", TrimBlanks(name));
}

std::string ProjectThemeMusicFile() { return CurProject.MusicFile.trimmed(); }
std::string ProjectThemeMusicFolder() { return CurProject.MusicFolder.trimmed(); }
void StoreProjectThemeMusic(std::string_view file, std::string_view folder) {
    CurProject.MusicFile = file;
    CurProject.MusicFolder = folder;
}
std::string ProjectSecondSoundFile() { return CurProject.SecondSoundFile.trimmed(); }
std::string ProjectSecondSoundFolder() { return CurProject.SecondSoundFolder.trimmed(); }
void StoreProjectSecondSound(std::string_view file, std::string_view folder) {
    CurProject.SecondSoundFile = file;
    CurProject.SecondSoundFolder = folder;
}
std::string PlayerFanfareFile(int player) { return Players[player].FanfareFile.trimmed(); }
void StorePlayerFanfare(int player, std::string_view file) { Players[player].FanfareFile = file; }
int CurrentPlayerNumber() { return CurPlayer; }
int OptionsPlayerNumber() { return gOptionsPlayer; }
void SetPlayerNumbers(int current, int options) {
    CurPlayer = current;
    gOptionsPlayer = options;
}

void ResetSoundState() {
    gOptionsPlayer = 0;
    TargetPlayer = 0;
    ResetMediaControl();
    Media.Done = MediaDone;
    SoundFile.clear();
    SoundOn = -1;
    SoundStopped = -1;
    MusicFlag = 0;
    gChosenFolders.clear();
}

}  // namespace velmora
