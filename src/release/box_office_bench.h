// The rules of the box-office test bench: the 60 lists of inputs drawn from the current
// project and the game's difficulty, the choices that store into them, and the batch of 30
// box-office runs with its revenue breakdown. The window (box_office_bench_window.h) shows them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

constexpr int kBenchBoxes = 60;  // boxes 0-59; 26-29 and 52-59 hold no items
constexpr int kBenchRuns = 30;

// One item of a list: the value it stores and the text it shows.
struct BenchItem {
    long long value;  // whole dollars for the money lists
    std::string text;
};

// The items of box n in ascending order of their values; empty for an unused box.
std::vector<BenchItem> BenchBoxItems(int box);
// The item of box n that stands for its field's current value, or -1 when none does (the
// field then keeps its value). The effects spending picks the nearest $10,000,000 item (a half
// to the even one) and an advertising budget the whole millions below it.
int BenchCurrentItem(int box);
// A choice: stores item `index` of box n into its field (every element of the crew, head and
// effects quality levels; Difficulty for box 2). An index outside the list stores nothing.
void BenchChoose(int box, int index);
// Fills the lists: for each used box in order, the item of its current value is selected and
// stored as a choice; after box 24, the film's nudity and that of roles 2 to 12 become 0.
// Returns the selected item of each box (-1 none).
std::array<int, kBenchBoxes> BenchSelectAll();
// The three lines above the results: the trimmed title, the release month and the screens.
std::string BenchLabelText();

// The money column: "$" and the amount in whole dollars with thousands separators, ending in
// the 16th character; an amount too wide for it widens the column.
std::string BenchMoneyColumn(Money amount);

struct BenchResults {
    std::vector<std::string> grosses;    // the 30 domestic grosses, ascending
    std::vector<std::string> breakdown;  // the last run's 30-line revenue breakdown
};
// Runs the box-office computation 30 times on CurProject under the current Difficulty, with
// no yielding in between.
BenchResults RunBench();

// What the bench puts back when it closes: the whole project record and the difficulty as they
// were when it opened.
struct BenchBackup {
    ProjectRec project;
    std::int16_t difficulty;
};
BenchBackup TakeBenchBackup();

}  // namespace velmora
