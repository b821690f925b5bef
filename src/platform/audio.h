// The media control: plays one sound or music file at a time (wav, mid, mp3) on the sound
// device, driven by command words, and raises a completion event on the window thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One file at a time: set the settings, then send command words. The settings apply to the
// next "Open". A failing command raises a RuntimeError whose text is the control's error
// text (also kept in ErrorText). Stop and Close with nothing open do nothing.
//
// Only files ending in .wav, .mid or .mp3 are opened; "CDaudio" (.cda tracks) cannot be
// played here and fails at Open. When no sound device can be opened, the game plays
// silently: a message says so once, and the commands then succeed without a sound.
class MediaControl {
  public:
    std::string DeviceType;  // "CDaudio", "WaveAudio", "Sequencer" or "MPEGVideo"
    bool Notify = false;     // raise the completion event when the file opened next ends
    bool Wait = false;       // kept for the game's settings; commands always return at once
    bool Shareable = false;  // kept for the game's settings; the device is never shared
    std::string FileName;    // game path (Windows-1252) of the file to open

    // Runs "Open", "Play", "Stop" or "Close".
    void Command(std::string_view word);

    // The text of the last failing command; empty after a command that succeeded.
    std::string ErrorText() const { return errorText_; }
    // True while a file is open (from Open to Close).
    bool IsOpen() const;
    // True while something is playing: "finished" means this turned false.
    bool IsPlaying() const;

    // Holds the thread until nothing plays any more, letting the window handle its events
    // meanwhile; gives up after the file's remaining length plus a margin (or 30 minutes
    // for files whose length the decoder cannot tell).
    void WaitWhilePlaying();

    // The completion event: called on the window thread once a file that was opened with
    // Notify set has played to its end by itself (never after Stop or Close).
    std::function<void()> Done;

  private:
    std::string errorText_;
};

// The game's one media control.
extern MediaControl Media;

// Delivers a completion that the sound device reported (it reports on its own thread; the
// window's event loop calls this, and so does WaitWhilePlaying).
void DeliverMediaEvents();

// Closes the sound device and returns the control to its start state, so that the next
// Open tries the device afresh and may say once more that there is none (test support).
void ResetMediaControl();

// The commands the control received since the last reset (the latest 500 to 1,000), for tests:
// "Stop", "Close", "Play", and "Open <DeviceType> notify=<0|1> <FileName>".
const std::vector<std::string>& MediaCommandLog();

}  // namespace velmora
