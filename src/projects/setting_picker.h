// The story-setting picker: a small window listing the player's own story settings,
// player-dictionary texts 501-1501, that hands the chosen text's number back in UserChoice.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

constexpr int kPickerOpenChoice = 50;  // UserChoice while the picker is open

struct SettingPickerEntry {
    std::string text;  // as listed (Windows-1252)
    int number = 0;    // the player-dictionary text number, the entry's item data
};

// The picker's list, sorted by text: text 501 first with one blank in front of it (so it leads
// even when it is empty), then every text 502-1501 that is not empty, trailing blanks removed.
std::vector<SettingPickerEntry> SettingPickerEntries();
// Where the picker stands: with UserChoice 1 centred on the main window, 300 pixels below its
// top (true and left, top set); otherwise where the window puts it (false). Then UserChoice 50.
bool PlaceSettingPicker(int width, int& left, int& top);
// A click on an entry: UserChoice takes its number.
void ChooseSetting(const SettingPickerEntry& entry);

// Shows the picker modally over the main window and returns when it has closed, UserChoice
// holding the number chosen (50 when it closed without a choice). The main window installs it;
// the start value closes at once as if nothing was chosen.
extern std::function<void()> ShowSettingPicker;
void ResetSettingPicker();

}  // namespace velmora
