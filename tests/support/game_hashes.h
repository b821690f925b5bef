// A ten-studio game played by the computer from the test main's seed and clock, and the
// hashes of the files it leaves, compared with hashes recorded in tests/fixtures/game_hashes.
// Work that must not change a result (speed, tidying) proves it here: the same months give the
// same bytes in every file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velmora::test {

// A new game of ten studios on generated databases, at difficulty 5 with the computer
// studios' second mode and the longest game; a person starts it (the start opens the game
// files for the first turn) and the month driver hands that studio to the computer. Studios 1
// to `people` are run by persons taking turns at this computer. `beforeStart`, where given, runs
// once the studios and their databases are set up, just before the game starts.
void StartTenStudioComputerGame(int people = 1, const std::function<void()>& beforeStart = {});

// FNV-1a, 64 bits, over the bytes.
std::uint64_t HashBytes(const std::string& bytes);

// Saves the game in play into slot SG001 with the live files copied, then hashes every file of
// the working folder ("SG000/<name>") and of the slot ("SG001/<name>"), by name.
std::map<std::string, std::uint64_t> SaveAndHashGame();

// Compares hashes with those recorded in tests/fixtures/game_hashes/<fixture>.txt: empty when
// every file matches, otherwise one line per file that differs, is missing or is new. With
// VELMORA_RECORD_GAME_HASHES=1 in the environment the file is written from `hashes` instead
// (for a change that is meant to move results) and the answer is empty.
std::string CompareWithRecordedHashes(const std::map<std::string, std::uint64_t>& hashes,
                                      const std::string& fixture);

}  // namespace velmora::test
