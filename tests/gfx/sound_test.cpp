// Playing, stopping and waiting through the media control on the dummy sound device.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <SDL.h>

#include <cstdlib>
#include <thread>

#include "base/runtime_error.h"
#include "gfx/sound.h"
#include "platform/audio.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/silent_wav.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// An mp3 of silent frames (MPEG-1 layer III, 128 kbit/s, 44.1 kHz, mono): about 26 ms each.
std::string SilentMp3(int frames) {
    std::string frame("\xFF\xFB\x90\xC4", 4);
    // A frame at this rate is 144 x 128000 / 44100 = 417 bytes, rounded down, with the 4 header
    // bytes included. A different length would put the next header where the decoder does not look
    // for it.
    frame.append(417 - 4, '\0');
    std::string out;
    for (int i = 0; i < frames; ++i) out += frame;
    return out;
}

// Lets the window thread take queued events until nothing plays and the queue is empty.
void PumpUntilSilent() {
    // Gives up after 2000 rounds of 5 ms, roughly ten seconds, so playback that never ends fails a
    // check instead of hanging the run.
    for (int i = 0; i < 2000 && Media.IsPlaying(); ++i) {
        QCoreApplication::processEvents();
        SDL_Delay(5);
    }
    // Playback may end just after the last pass in the loop; this one delivers a completion queued
    // in that gap.
    QCoreApplication::processEvents();
}

std::string Game(const std::string& relative) {
    return DataPath + "\\" + relative;
}

TEST(Sound, SoundOffSendsNothingAndLeavesBothFlagsSet) {
    // Both flags start at 0, so the -1 in each can only come from the call. No file is written
    // either, because with sound off none is opened.
    SoundOn = 0;
    SoundStopped = 0;
    MusicFlag = 0;
    SoundFile = Game("SoundFiles\\beep.wav");
    PlaySoundFile();
    EXPECT_EQ(MusicFlag, -1);
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_TRUE(MediaCommandLog().empty());
}

TEST(Sound, PlayStopsAndClosesFirstThenOpensAndPlaysKeepingTheLetterCase) {
    test::WriteDataFile("SoundFiles/Beep.WAV", test::SilentWav(400));
    SoundFile = "  " + Game("SoundFiles\\Beep.WAV") + " ";
    PlaySoundFile();
    // The blanks are trimmed from the shared SoundFile itself, not just from the name sent to the
    // device.
    EXPECT_EQ(SoundFile, Game("SoundFiles\\Beep.WAV"));
    // Stop and Close are sent even though nothing is open yet, and neither raises a message.
    const std::vector<std::string> expected{"Stop", "Close", "Open WaveAudio notify=0 " + SoundFile,
                                            "Play"};
    EXPECT_EQ(MediaCommandLog(), expected);
    EXPECT_EQ(SoundStopped, 0);
    EXPECT_TRUE(Media.IsOpen());
    EXPECT_TRUE(Media.Wait);
    EXPECT_FALSE(Media.Shareable);

    StopSound();
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_FALSE(Media.IsPlaying());
    EXPECT_FALSE(Media.IsOpen());
    const auto& log = MediaCommandLog();
    // Four commands from the start plus two from the stop.
    ASSERT_EQ(log.size(), 6u);
    EXPECT_EQ(log[4], "Stop");
    EXPECT_EQ(log[5], "Close");
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST(Sound, StartingANewFileCutsTheFirstOff) {
    test::WriteDataFile("SoundFiles/a.wav", test::SilentWav(2000));
    test::WriteDataFile("SoundFiles/b.wav", test::SilentWav(2000));
    SoundFile = Game("SoundFiles\\a.wav");
    PlaySoundFile();
    // Makes sure the first file is still running, so that the second start really interrupts it.
    ASSERT_TRUE(Media.IsPlaying());
    SoundFile = Game("SoundFiles\\b.wav");
    PlaySoundFile();
    EXPECT_TRUE(Media.IsPlaying());
    const auto& log = MediaCommandLog();
    // Each start logs four commands, so entries 4 to 7 belong to the second file.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[4], "Stop");
    EXPECT_EQ(log[5], "Close");
    EXPECT_EQ(log[6], "Open WaveAudio notify=0 " + SoundFile);
    StopSound();
}

TEST(Sound, DeviceTypeFollowsTheExtensionAndCarriesOverForAnyOther) {
    struct Case {
        const char* file;
        const char* deviceType;
        bool notify;
    };
    // file (missing, so Open and Play each fail once) | device type | notify
    const Case cases[] = {
        {"a.mp3", "MPEGVideo", true},  {"b.ogg", "MPEGVideo", true},  {"c.wav", "WaveAudio", false},
        {"d.xyz", "WaveAudio", false}, {"e.MID", "Sequencer", false}, {"f.cda", "CDaudio", false},
        {"g", "CDaudio", false},
    };
    // The order of the table matters: d.xyz keeps WaveAudio from c.wav before it, and g keeps
    // CDaudio from f.cda. The capitals in e.MID show that the extension is matched in either case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        test::ExpectMessage();
        test::ExpectMessage();
        SoundFile = Game(std::string("Music\\") + c.file);
        PlaySoundFile();
        EXPECT_EQ(Media.DeviceType, c.deviceType);
        EXPECT_EQ(Media.Notify, c.notify);
        // Play is sent even though Open has just failed, which is why two messages are announced
        // for each file.
        EXPECT_EQ(MediaCommandLog().back(), "Play");
        // Both announced messages were used up, so neither failure passed silently.
        EXPECT_EQ(test::PendingAnswers(), 0u);
    }
}

TEST(Sound, EachFailingCommandShowsOneMessageAndTheNextStepStillRuns) {
    struct Case {
        const char* file;
        bool exists;
        const char* openText;
    };
    // file | made on disk | the Open failure's text starts with (the first file has no device
    // type to carry over, so its extension is what fails)
    const Case cases[] = {
        {"tune.ogg", true, "Only .wav, .mid and .mp3 sound files can be played"},
        {"gone.wav", false, "The sound file \""},
        {"track01.cda", true, "CD audio tracks (.cda) cannot be played on this system"},
        {"broken.mp3", true, "The sound file \""},
    };
    AppTitle = "Velmora test";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The files hold plain text, so broken.mp3 is found but cannot be decoded, and it gets the
        // same opening words as the missing gone.wav.
        if (c.exists) test::WriteDataFile(std::string("Music/") + c.file, "not a sound at all");
        // Messages pile up across the cases, so each case counts from where the last one ended.
        const std::size_t before = test::ShownMessages().size();
        test::ExpectMessage();
        test::ExpectMessage();
        SoundFile = Game(std::string("Music\\") + c.file);
        PlaySoundFile();
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size(), before + 2);
        // Searching backwards from position 0 can match only at the start, which makes this a
        // starts-with check.
        EXPECT_EQ(shown[before].text.rfind(c.openText, 0), 0u) << shown[before].text;
        EXPECT_EQ(shown[before + 1].text.rfind("The sound device is not open has occurred.", 0), 0u)
            << shown[before + 1].text;
        for (std::size_t i = before; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i].icon(), MbCritical);
            EXPECT_EQ(shown[i].buttons(), MbOkOnly);
            EXPECT_EQ(shown[i].title, "Velmora test");
        }
        // The flag records that a start was asked for, not that anything is heard.
        EXPECT_EQ(SoundStopped, 0);
        EXPECT_EQ(MediaCommandLog().back(), "Play");
    }
}

TEST(Sound, PlaybackMessageSpeaksOfTheSoundLibraries) {
    // The blanks around the text are trimmed before the sentence is built on it.
    const std::string play = PlaybackErrorMessage("  Trouble  ");
    EXPECT_EQ(play.rfind("Trouble has occurred. ", 0), 0u);
    EXPECT_NE(play.find("SDL2_mixer, and is outlined here: https://"), std::string::npos);
    EXPECT_NE(play.find(".\n\nThis error MAY be corrected by"), std::string::npos);
    EXPECT_EQ(play.find("dll"), std::string::npos);
    // The second argument selects a variant with slightly different wording, down to "outline" for
    // "outlined".
    EXPECT_NE(PlaybackErrorMessage("x", true).find("and is outline here: "), std::string::npos);
}

TEST(Sound, CompletionOfAnMp3ReachesTheWindowThreadAndSetsMusicFlag) {
    // Eight frames last about 0.2 seconds, long enough to start and short enough to wait for.
    test::WriteDataFile("Music/theme.mp3", SilentMp3(8));
    const auto windowThread = std::this_thread::get_id();
    bool onWindowThread = false;
    int calls = 0;
    SoundFile = Game("Music\\theme.mp3");
    PlaySoundFile();
    ASSERT_TRUE(test::ShownMessages().empty());
    // Entry 2 follows Stop and Close. Only with notify=1 does the end of the file raise a
    // completion.
    EXPECT_EQ(MediaCommandLog()[2], "Open MPEGVideo notify=1 " + SoundFile);
    // Setting the handler after the start misses nothing, because completions arrive as queued
    // events and none are processed until the pump below. The handler calls MediaDone itself,
    // since that is what sets MusicFlag.
    Media.Done = [&] {
        ++calls;
        onWindowThread = std::this_thread::get_id() == windowThread;
        MediaDone();
    };
    // Cleared after the start, so that the -1 checked below can come only from the completion.
    MusicFlag = 0;
    PumpUntilSilent();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(onWindowThread);
    EXPECT_EQ(MusicFlag, -1);
}

TEST(Sound, NoCompletionForAWavOrForAStoppedMp3) {
    test::WriteDataFile("SoundFiles/beep.wav", test::SilentWav(60));
    // Forty frames run for about a second, so the file is still playing when it is stopped below.
    test::WriteDataFile("Music/theme.mp3", SilentMp3(40));
    SoundFile = Game("SoundFiles\\beep.wav");
    PlaySoundFile();
    MusicFlag = 0;
    PumpUntilSilent();
    // A wav is opened with notify=0, so it ends without touching the flag.
    EXPECT_EQ(MusicFlag, 0);

    SoundFile = Game("Music\\theme.mp3");
    PlaySoundFile();
    ASSERT_TRUE(Media.IsPlaying());
    StopSound();
    // Gives a completion already queued at the stop the chance to arrive; it must not count as the
    // music having ended.
    PumpUntilSilent();
    EXPECT_EQ(MusicFlag, 0);
}

TEST(Sound, StopSoundAndWaitReturnsOnceNothingPlays) {
    // With nothing open, the wait has to return at once and still set the flag.
    StopSoundAndWait();  // nothing was ever opened
    EXPECT_EQ(SoundStopped, -1);

    test::WriteDataFile("SoundFiles/beep.wav", test::SilentWav(150));
    SoundFile = Game("SoundFiles\\beep.wav");
    PlaySoundFile();
    ASSERT_TRUE(Media.IsPlaying());
    StopSoundAndWait();
    // No events are pumped between the call and this check, so playback has already ended when the
    // call returns.
    EXPECT_FALSE(Media.IsPlaying());
    EXPECT_FALSE(Media.IsOpen());
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_EQ(MediaCommandLog().back(), "Close");
}

TEST(Sound, WithoutASoundDeviceTheGamePlaysSilentlyAndSaysSoOnce) {
    // The destructor puts the dummy driver back and resets the control even when an ASSERT leaves
    // the test early, so later tests do not inherit the missing device.
    struct DriverGuard {
        DriverGuard() { setenv("SDL_AUDIODRIVER", "no-such-driver", 1); }
        ~DriverGuard() {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            ResetMediaControl();
        }
    } guard;
    // The reset comes after the driver name has changed, so the next start opens the device anew
    // and runs into the bad name.
    ResetMediaControl();
    test::WriteDataFile("SoundFiles/beep.wav", test::SilentWav(100));
    // One message is announced for three starts: the second and third must stay quiet.
    test::ExpectMessage();
    for (int i = 0; i < 3; ++i) {
        SoundFile = Game("SoundFiles\\beep.wav");
        PlaySoundFile();
        // The game's own state goes on as if the sound had started, though nothing plays.
        EXPECT_EQ(SoundStopped, 0);
        EXPECT_FALSE(Media.IsPlaying());
    }
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("plays without sound"), std::string::npos);
    StopSoundAndWait();
    EXPECT_EQ(SoundStopped, -1);
}

TEST(Sound, RecordNamesJoinOnlyTrustedFoldersAsPlainNames) {
    // A folder inside the data folder is trusted; one elsewhere only once the player chose it.
    EXPECT_EQ(RecordSoundPath(DataPath + "\\Music", "song.mp3"), DataPath + "\\Music\\song.mp3");
    // A folder the player has not chosen is replaced by the data folder's Music, and no error is
    // raised.
    EXPECT_EQ(RecordSoundPath("/srv/tunes", "song.mp3"), DataPath + "\\Music\\song.mp3");
    // The path begins with the data folder but climbs out of it, so comparing the beginning alone
    // would let it through.
    EXPECT_EQ(RecordSoundPath(DataPath + "/../../etc", "song.mp3"), DataPath + "\\Music\\song.mp3");
    // Remembered with a slash at the end, yet matched below without one.
    RememberChosenSoundFolder("/srv/tunes/");
    EXPECT_EQ(RecordSoundPath("/srv/tunes", "song.mp3 "), "/srv/tunes\\song.mp3");
    // A name that carries a folder part throws, even when the folder itself is accepted; only the
    // folder has a fallback.
    EXPECT_THROW(RecordSoundPath(DataPath + "\\Music", "../secret.mp3"), RuntimeError);
    EXPECT_THROW(RecordSoundPath(DataPath + "\\Music", "/etc/x.wav"), RuntimeError);
}

}  // namespace
}  // namespace velmora
