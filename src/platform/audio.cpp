// The media control on SDL2_mixer: one Mix_Music at a time serves wav, mid and mp3.
#include "platform/audio.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/runtime_error.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

MediaControl Media;

namespace {

enum class DeviceState { Closed, Open, Missing };

DeviceState gDevice = DeviceState::Closed;
bool gToldNoDevice = false;  // the "no sound device" message has been shown this session

Mix_Music* gMusic = nullptr;   // the open file, or null
bool gOpenSilently = false;    // a file is "open" on a missing device
bool gNotifyAtOpen = false;    // Notify as it stood when the open file was opened
unsigned gPlayGeneration = 0;  // counts Play commands (window thread only)

// Shared with the sound device's thread: the generation that is playing (0 none) and the
// generation whose end was reported and not yet delivered (0 none).
std::atomic<unsigned> gPlaying{0};
std::atomic<unsigned> gFinished{0};

std::vector<std::string> gLog;

// SDL's last error (UTF-8) as a game text.
std::string SdlError() {
    return Utf8ToCp1252(SDL_GetError());
}

// Called by SDL_mixer on its own thread when the music ends by itself, and on the calling
// thread from inside Mix_HaltMusic. A halt clears gPlaying first, so only a natural end gets
// through; it is handed to the window thread.
void OnMusicFinished() {
    const unsigned g = gPlaying.exchange(0);
    if (g == 0) return;
    gFinished.store(g);
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { DeliverMediaEvents(); }, Qt::QueuedConnection);
}

// Opens the sound device the first time a file is opened. When there is none, the game
// plays silently and says so once.
void EnsureDevice() {
    if (gDevice != DeviceState::Closed) return;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SdlError();
    } else {
        Mix_Init(MIX_INIT_MP3 | MIX_INIT_MID);  // wav needs no decoder library
        if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            why = SdlError();
            Mix_Quit();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (!why.empty()) {
        gDevice = DeviceState::Missing;
        if (!gToldNoDevice) {
            gToldNoDevice = true;
            MsgBox(
                "No sound device could be opened, so the game plays without sound (" + why + ").",
                MbOkOnly + MbExclamation);
        }
        return;
    }
    Mix_HookMusicFinished(OnMusicFinished);
    gDevice = DeviceState::Open;
}

void HaltAndFree() {
    gPlaying.store(0);
    gFinished.store(0);
    if (gMusic) {
        Mix_HaltMusic();
        Mix_FreeMusic(gMusic);
        gMusic = nullptr;
    }
    gOpenSilently = false;
}

std::string LowerExtension(const std::filesystem::path& p) {
    std::string ext = p.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

[[noreturn]] void Fail(std::string& errorText, int number, const std::string& text) {
    errorText = text;
    RaiseError(number, text);
}

}  // namespace

bool MediaControl::IsOpen() const {
    return gMusic != nullptr || gOpenSilently;
}

bool MediaControl::IsPlaying() const {
    return gMusic != nullptr && gDevice == DeviceState::Open && Mix_PlayingMusic() != 0;
}

void MediaControl::Command(std::string_view word) {
    errorText_.clear();
    if (gLog.size() >= 1000) gLog.erase(gLog.begin(), gLog.begin() + 500);  // keep it small
    if (word == "Open") {
        gLog.push_back("Open " + DeviceType + " notify=" + (Notify ? "1" : "0") + " " + FileName);
        HaltAndFree();  // opening replaces whatever was open
        if (DeviceType == "CDaudio")
            Fail(errorText_, ErrDeviceIO, "CD audio tracks (.cda) cannot be played on this system");
        const std::filesystem::path native = ResolvePath(FileName);
        const std::string ext = LowerExtension(native);
        if (ext != ".wav" && ext != ".mid" && ext != ".mp3")
            Fail(errorText_, ErrDeviceIO,
                 "Only .wav, .mid and .mp3 sound files can be played, and \"" + FileName +
                     "\" is none of them");
        std::error_code ec;
        if (!std::filesystem::is_regular_file(native, ec))
            Fail(errorText_, ErrFileNotFound, "The sound file \"" + FileName + "\" was not found");
        EnsureDevice();
        gNotifyAtOpen = Notify;
        if (gDevice == DeviceState::Missing) {
            gOpenSilently = true;
            return;
        }
        gMusic = Mix_LoadMUS(native.string().c_str());
        if (!gMusic)
            Fail(errorText_, ErrDeviceIO,
                 "The sound file \"" + FileName + "\" could not be opened: " + SdlError());
        return;
    }
    if (word == "Play") {
        gLog.emplace_back("Play");
        if (gOpenSilently) return;
        if (!gMusic) Fail(errorText_, ErrDeviceIO, "The sound device is not open");
        gPlaying.store(0);
        Mix_HaltMusic();  // play from the start, as a fresh Play does
        const unsigned g = ++gPlayGeneration;
        gPlaying.store(g);
        if (Mix_PlayMusic(gMusic, 1) != 0) {
            gPlaying.store(0);
            Fail(errorText_, ErrDeviceIO, "The sound could not be played: " + SdlError());
        }
        return;
    }
    if (word == "Stop") {
        gLog.emplace_back("Stop");
        gPlaying.store(0);
        gFinished.store(0);
        if (gMusic) Mix_HaltMusic();
        return;
    }
    if (word == "Close") {
        gLog.emplace_back("Close");
        HaltAndFree();
        return;
    }
    Fail(errorText_, ErrDeviceIO, "The command \"" + std::string(word) + "\" is not known");
}

void MediaControl::WaitWhilePlaying() {
    if (!IsPlaying()) return;
    // Bound: what is left of the file when the decoder knows its length, else 30 minutes.
    double leftSeconds = 30 * 60;
    const double length = Mix_MusicDuration(gMusic);
    const double position = Mix_GetMusicPosition(gMusic);
    if (length > 0 && position >= 0) leftSeconds = std::max(0.0, length - position);
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>((leftSeconds + 5) * 1000);
    while (IsPlaying() && SDL_GetTicks64() < deadline) {
        DoEvents();
        SDL_Delay(5);
    }
    DeliverMediaEvents();
}

void DeliverMediaEvents() {
    const unsigned g = gFinished.exchange(0);
    // A completion counts only for the file still open and played last, opened with Notify.
    if (g == 0 || g != gPlayGeneration || !gMusic || !gNotifyAtOpen) return;
    if (Media.Done) Media.Done();
}

void ResetMediaControl() {
    HaltAndFree();
    if (gDevice == DeviceState::Open) {
        Mix_HookMusicFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    gDevice = DeviceState::Closed;
    gToldNoDevice = false;
    gNotifyAtOpen = false;
    Media.DeviceType.clear();
    Media.Notify = false;
    Media.Wait = false;
    Media.Shareable = false;
    Media.FileName.clear();
    gLog.clear();
}

const std::vector<std::string>& MediaCommandLog() {
    return gLog;
}

}  // namespace velmora
