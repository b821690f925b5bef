// The start-up sequence: from the loading of the main window to the main menu, as three
// ordered tables of steps (the main window's load, the data folder's preparation and the game
// start-up), each step a named call so the order can be read and every step tested alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gfx/main_window_values.h"

namespace velmora {

// The program's version numbers and the fixed 11-character version text built from them.
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 1;
// VersionText itself is with the window values (gfx/main_window_values.h): the about screen
// shows it.
// The background picture of the personal-wealth screens (a game path).
extern std::string WealthScreenPicture;

// The data-folder tree made at start-up, in the order it is made ("" = the data folder).
extern const std::vector<std::string> kDataFolders;
// The folders whose files are made writable at start-up, in order.
extern const std::vector<std::string> kMasterFolders;
// The credits-design sub-folder of "\PicCreditsBG".
inline constexpr const char* kCreditsDesignFolder = "Fyrandel";

// One step of a sequence: what it does, and the call that does it.
struct StartUpStep {
    const char* name;
    void (*run)();
};
const std::vector<StartUpStep>& Form1LoadSteps();
const std::vector<StartUpStep>& PrepareDataFolderSteps();
const std::vector<StartUpStep>& StartUpGameSteps();

// The main window's load: one copy only, the title, the data folder, then the sequence below;
// ends with the main menu on screen.
void Form1Load();
// Seeds the generator, sizes the buffers, makes the folder tree, restores missing installed
// files from the shipped image, makes the master files writable, returns to the state with
// no game, and runs StartUpGame.
void PrepareDataFolders();
// The numbered steps from the master-file check to the main menu.
void StartUpGame();

// "1.0000.1" and so on: major "0", ".", minor "0000", ".", revision "####", held in 11
// characters (cut or blank-padded).
std::string BuildVersionText(int major, int minor, int revision);
// The user's documents folder (CSIDL 5) with a trailing separator; "" for any other folder
// or when there is none.
std::string GetSpecialFolder(int csidl);

// Makes each folder of kDataFolders that does not exist yet, one level at a time. A folder
// that cannot be made is reported and the program ends.
void CreateDataFolders();
// Gives the owner write permission on every plain file of the master folders (hidden files
// and links are left alone).
void ClearMasterReadOnly();
// LoveLineCount := length of "\MstFiles\qvr_love.dat" / 500.
void CountLoveRecords();
// The start style (MainFontName, 8 points, plain, shadow on, outline off) for each player
// record that has no style of its own yet; a player's chosen style is kept.
void ApplyStartStyles();

// Returns the start-up's shared values and hooks to their start values (test support).
void ResetStartUpState();

}  // namespace velmora
