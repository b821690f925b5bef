// A small game for the pop-up kinds: game text n is "G<n>", player text n "Player text <n>",
// three studios of which the first is played by a person, three years played from 1990, and
// a project on the development sheet. Build(kind) opens the kind without a window and returns
// its entries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora::test {

using Entries = std::vector<std::pair<std::string, int>>;

struct PopUpKindsFixture : ::testing::Test {
    std::vector<std::pair<OwnerStep, std::vector<long long>>> steps;  // owner steps run

    void SetUp() override {
        OpenConverterDicts();
        CurPlayer = 1;
        for (int s = 1; s <= 10; ++s) Players[s].StudioName = "Studio " + std::to_string(s);
        CurGame.NumStudios = 3;
        CurGame.HumanFlags[1] = -1;
        CurGame.YearsPlayed = 3;
        CurGame.FirstYears[0] = 1990;
        CurGame.GameMonth[1] = 6;
        CurScreen = 3;
        Hooks.RunOwnerStep = [this](OwnerStep step, int a, int b, Money amount) {
            steps.push_back({step, {a, b, amount.raw() / Money::kScale}});
        };
    }

    // The entries of kind `kind` as the panel holds them.
    static Entries Build(int kind) {
        PopUpKind = static_cast<std::int16_t>(kind);
        BuildPopUpPanel();
        Entries entries;
        for (int n = 1; n <= PopUpItems.Count(); ++n)
            entries.emplace_back(PopUpItems[n].EntryText.rtrimmed(), PopUpItems[n].EntryValue);
        return entries;
    }
    bool Ran(OwnerStep step) const {
        for (const auto& s : steps)
            if (s.first == step) return true;
        return false;
    }
};

}  // namespace velmora::test
