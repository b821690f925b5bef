// The pop-up panel over a main panel: PopBack and PopBox handed in, a fixed-width font so text
// widths are exact multiples of one character, a small game dictionary, and a kind step that
// adds the entries a test lists.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"
#include "screen_fixture.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora::test {

// The entries the test kind adds: (text, value), in the order given.
inline std::vector<std::pair<std::string, int>>& TestEntries() {
    static std::vector<std::pair<std::string, int>> entries;
    return entries;
}
inline std::vector<int>& TestUnavailable() {
    static std::vector<int> positions;
    return positions;
}
inline std::string& TestTitle() {
    static std::string title;
    return title;
}

// Kind 1 adds the test entries to PopList, kind 2 to PopSort.
inline void AddTestEntries(bool sorted) {
    for (const auto& [text, value] : TestEntries()) {
        PopWork.EntryText = text;
        PopWork.EntryValue = value;
        sorted ? AddSortedEntry() : AddListEntry();
    }
    for (int p : TestUnavailable()) PopWork.EntryUnavailable[p] = -1;
    if (!TestTitle().empty()) PopUpState.PopTitle = TestTitle();
}
inline void ListKindStep() {
    AddTestEntries(false);
}
inline void SortedKindStep() {
    AddTestEntries(true);
}

// Entries "Itm001", "Itm002", ... with values 1, 2, ...: six characters each.
inline void SetNumberedEntries(int count) {
    TestEntries().clear();
    for (int n = 1; n <= count; ++n) {
        std::string digits = std::to_string(n);
        TestEntries().emplace_back("Itm" + std::string(3 - digits.size(), '0') + digits, n);
    }
}

struct PopUpFixture : ScreenFixture {
    std::unique_ptr<PictureBox> mb2 = std::make_unique<PictureBox>("mb2", 200, 300);
    std::unique_ptr<PictureBox> popBack = std::make_unique<PictureBox>("PopBack", 10, 10);
    std::unique_ptr<PictureBox> popBox = std::make_unique<PictureBox>("PopBox", 10, 10);
    std::string savedFont;
    int applied = 0;         // calls of ApplyPopUpChoice
    int appliedValue = -99;  // PopUpValue at the last call
    std::unique_ptr<PictureBox> probe = std::make_unique<PictureBox>("probe");

    void SetUp() override {
        ScreenFixture::SetUp();
        savedFont = MainFontName;
        MainFontName = "Courier New ";
        std::map<int, std::string> texts = StandardGameTexts();
        texts[229] = "Choose One";
        texts[230] = "Click Here To Close";
        texts[462] = "X";
        texts[964] = "For Your Information";
        texts[983] = "No Choices";
        texts[767] = "Large Trailer";
        texts[782] = "Wardrobe Level 6";
        WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, kStandardGameDictCount));
        OpenGameDict();
        LoadDictMarks();

        popBack->SetVisible(false);
        Hooks.mb[2] = mb2.get();
        Hooks.PopBack = popBack.get();
        Hooks.PopBox = popBox.get();
        Hooks.ApplyPopUpChoice = [this] {
            ++applied;
            appliedValue = PopUpValue;
        };
        CurGame.TextColor = RGB(255, 255, 255);
        CurGame.MenuBarReady = true;
        CurGame.ListReady = true;
        CurGame.ScreenReady = true;
        SetPopUpKindStep(1, ListKindStep);
        SetPopUpKindStep(2, SortedKindStep);
        TestEntries().clear();
        TestUnavailable().clear();
        TestTitle().clear();

        FontSpec f;
        f.name = "Courier New";
        f.size = 10;
        f.bold = true;
        probe->SetFont(f);
    }
    void TearDown() override {
        MainFontName = savedFont;
        Hooks.mb[2] = nullptr;
        Hooks.PopBack = nullptr;
        Hooks.PopBox = nullptr;
        ScreenFixture::TearDown();
    }

    // The width of a text in the pop-up font.
    int Width(const std::string& text) const { return probe->TextWidth(text); }
    // Opens kind 1 (or 2, sorted) with the test entries.
    void Open(int kind = 1) {
        PopUpKind = static_cast<std::int16_t>(kind);
        BuildPopUpPanel();
    }
};

}  // namespace velmora::test
