// The film vault file of the running game (\SavedGames\SG000\FilmVault.dat): one project
// record per premiered film, vault number = record number, read and written through the
// vault buffer OtherProject, and the series links tying a follow-up to its first film.
#pragma once

#include "core/project_record.h"

namespace velmora {

constexpr int kVaultRecLen = kProjectRecLen;  // a vault film is a project record byte for byte
constexpr int kSeriesSlots = 200;             // follow-ups a first film lists

extern int VaultFileNo;  // file number of the open vault file; 0 = closed
extern int VaultCount;   // films counted when the vault was last opened; closing keeps it

// Empties OtherProject, opens the vault file (created empty when missing) and counts its whole
// records into VaultCount; a partial record at the end is not counted. An open vault is
// closed first.
void OpenFilmVaultFile();
// Closes the vault file when it is open; VaultCount keeps its value.
void CloseFilmVaultFile();
// Reads vault film n into OtherProject, opening the vault when it is closed. A number outside
// 1-VaultCount, or a failing read, shows text 946, loads nothing and returns false.
bool ReadVaultFilm(int n);
// Writes OtherProject as vault film n, opening the vault when it is closed (OtherProject is
// kept). A number outside 1-VaultCount shows text 946, writes nothing and returns false.
bool WriteVaultFilm(int n);
// Appends CurProject as the next vault film and, for a follow-up, lists it in its series'
// first film. Afterwards CurProject and OtherProject hold the stored record with its vault
// number (and slot index), the vault is closed and VaultCount is the new count.
void AddFilmToVault();
// Copies the vault buffer into CurProject, so the project sheets can show a vault film.
void CopyVaultFilmToProject();

// Returns the vault file state to its start values.
void ResetFilmVaultFileState();

}  // namespace velmora
