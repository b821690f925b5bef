// The start-up test of the master files whose length the game knows, and the offer to restore
// a damaged one from the shipped data folder image (the damaged file kept beside it).
#pragma once

#include <string>
#include <vector>

namespace velmora {

// A master file whose length the game knows: exactly exactLength bytes, or (exactLength 0) a
// whole number of recordLength-byte records, at least minRecords of them, and at least as many
// as the shipped copy holds when atLeastShipped is set.
struct MasterFileLength {
    const char* folder;  // below the data folder, e.g. "MstFiles"
    const char* name;
    int recordLength;
    long long exactLength;
    int minRecords;
    bool atLeastShipped;
    // Not shipped: start-up writes the default when the file is missing (game.mst, player.mst),
    // so restoring it means setting the damaged file aside.
    bool madeWhenMissing;
};
const std::vector<MasterFileLength>& MasterFileLengths();

// Why a present master file cannot be used, in words for the player; "" when it can be used
// or is missing (the presence check and the defaults deal with that).
std::string MasterFileFault(const MasterFileLength& file);

// Tests every file of the table. A damaged one is named with its fault and the player is
// offered to restore it: Yes renames it to "<name>.damaged" and copies the shipped file in its
// place (a file made when missing is only set aside, so start-up writes its default); No, or a
// damaged file with no shipped copy, ends the program without changing anything.
void CheckMasterFileLengths();

}  // namespace velmora
