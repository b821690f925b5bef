// The story-setting picker's list and answers.
#include "projects/setting_picker.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"

namespace velmora {

namespace {

// Builds the sorted list of story settings and carries the answer through UserChoice. That one
// global first tells PlaceSettingPicker how to place the window, then holds 50 while it is open,
// and finally takes the number ChooseSetting is given.
constexpr int kFirstText = 501;
constexpr int kLastText = 1501;
constexpr int kPickerDrop = 300;

std::string TrailingBlanksRemoved(std::string text) {
    // A text of blanks only finds no last character and becomes empty, so the list loop drops it.
    const auto last = text.find_last_not_of(' ');
    text.resize(last == std::string::npos ? 0 : last + 1);
    return text;
}

}  // namespace

std::function<void()> ShowSettingPicker = [] { UserChoice = kPickerOpenChoice; };

std::vector<SettingPickerEntry> SettingPickerEntries() {
    std::vector<SettingPickerEntry> entries;
    entries.push_back({" " + TrailingBlanksRemoved(GetPlayerDictText(kFirstText)), kFirstText});
    // Texts past the end of a shorter dictionary are not listed.
    const int last = std::min<int>(kLastText, CurGame.PlayerDictCount);
    for (int n = kFirstText + 1; n <= last; ++n) {
        std::string text = TrailingBlanksRemoved(GetPlayerDictText(n));
        if (!text.empty()) entries.push_back({std::move(text), n});
    }
    // Comparing in upper case makes texts that differ only in case equal; the stable sort keeps
    // those in number order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SettingPickerEntry& a, const SettingPickerEntry& b) {
                         return UpperCaseText(a.text) < UpperCaseText(b.text);
                     });
    return entries;
}

bool PlaceSettingPicker(int width, int& left, int& top) {
    bool placed = false;
    if (UserChoice == 1 && Hooks.MainWindowPlace) {
        int mainLeft = 0, mainTop = 0, mainWidth = 0, mainHeight = 0;
        Hooks.MainWindowPlace(mainLeft, mainTop, mainWidth, mainHeight);
        // A main window at 0 and 1024 wide with a picker 409 wide gives 512 - 204 = 308.
        left = mainLeft + mainWidth / 2 - width / 2;
        top = mainTop + kPickerDrop;
        placed = true;
    }
    // Overwrites the request, so it has to come after the test for 1.
    UserChoice = kPickerOpenChoice;
    return placed;
}

void ChooseSetting(const SettingPickerEntry& entry) {
    UserChoice = entry.number;
}

void ResetSettingPicker() {
    ShowSettingPicker = [] { UserChoice = kPickerOpenChoice; };
}

}  // namespace velmora
