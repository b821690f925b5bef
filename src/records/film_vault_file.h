// The saved game's film vault file while the vault screen keeps it open.
#pragma once

namespace velmora {

extern int VaultFileNo;  // file number of the open vault file; 0 = closed
extern int VaultCount;   // films in the vault file

// Closes the film vault file when it is open.
void CloseFilmVaultFile();

// Returns the vault file state to its start values.
void ResetFilmVaultFileState();

}  // namespace velmora
