// Sound and music: every effect and every tune is one file at a time through the media
// control; the shared flags tell the rest of the game what is playing.
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Game path of the file to play next (the data folder plus a fixed name, or a folder and a
// file name from a record joined by RecordSoundPath).
extern std::string SoundFile;
// Flag: -1 while sound is on; at 0 PlaySoundFile plays nothing.
extern int SoundOn;
// Flag: 0 from the moment PlaySoundFile starts a file, -1 after StopSound or a call with
// sound off.
extern int SoundStopped;
// Flag: -1 once nothing is playing any more (set with sound off and by MediaDone).
extern int MusicFlag;

// Plays SoundFile, first stopping and closing whatever played. Every failing command shows
// the playback error message, and the next step runs all the same.
void PlaySoundFile();
// Stops and closes what plays; SoundStopped becomes -1.
void StopSound();
// Lets the current file play to its end, then calls StopSound.
void StopSoundAndWait();
// The handler of the media control's completion event: sets MusicFlag to -1 when nothing
// plays any more.
void MediaDone();

// The playback error message for the control's error text, as PlaySoundFile shows it, or
// as StopSound shows it when forStop is set.
std::string PlaybackErrorMessage(std::string_view errorText, bool forStop = false);

// Notes a folder the player chose in the music chooser during this session.
void RememberChosenSoundFolder(std::string_view folder);
// True when a folder named by a record may be used: a folder inside the data folder (no ".."
// step) or one the player chose during this session.
bool IsTrustedSoundFolder(std::string_view folder);
// The game path of a sound that a record names by folder and file name: the name joins the
// folder through SafeJoin (a name that is not one plain component raises ErrUnsafeName); a
// folder that is not trusted is replaced by the data folder's "\Music".
std::string RecordSoundPath(std::string_view folder, std::string_view name);

// The record fields and shared values that sound and the music chooser use: the current
// project's theme music and second sound, a player's fanfare, and the player numbers.
std::string ProjectThemeMusicFile();    // the current project's theme music file name
std::string ProjectThemeMusicFolder();  // the current project's theme music folder
void StoreProjectThemeMusic(std::string_view file, std::string_view folder);
std::string ProjectSecondSoundFile();    // the current project's second sound file name
std::string ProjectSecondSoundFolder();  // the current project's second sound folder
void StoreProjectSecondSound(std::string_view file, std::string_view folder);
std::string PlayerFanfareFile(int player);  // a player's studio fanfare file name (1-10)
void StorePlayerFanfare(int player, std::string_view file);
int CurrentPlayerNumber();  // the player whose turn it is (0 none)
int OptionsPlayerNumber();  // the player whose settings the options show (0 none)
void SetPlayerNumbers(int current, int options);  // sets the two above while they are kept here
// ScratchCyC holds this amount while a fanfare is chosen from the options.
inline constexpr long long kFanfareMarker = 4685858;
// The player whose fanfare the music chooser sets (0: the chooser picks one).
extern int TargetPlayer;

// Returns the flags, the remembered folders, the record stand-ins and the media control to
// their start state.
void ResetSoundState();

}  // namespace velmora
