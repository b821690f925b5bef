// The rows the option panels fill into the item list: a caption with its value and button, a
// help button, a heading and a blank row.
#pragma once

#include <cstdint>
#include <string>

#include "ui/screen_items.h"

namespace velmora {

inline ScreenItem& OptionRow(int k, const std::string& caption, const std::string& value = {},
                             int button = -1) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = caption;
    it.ValueText = value;
    it.Sprite1Type = static_cast<std::int16_t>(button);
    return it;
}

inline void OptionHelp(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

// A caption centred across the column in the heading colour, without a button.
inline void OptionHeading(int k, const std::string& caption, std::int32_t colour, int help = 0) {
    ScreenItem& it = OptionRow(k, caption);
    it.Heading = -1;
    it.Caption1Colour = colour;
    if (help != 0) OptionHelp(it, help);
}

// A row with no caption, value or button that no press reaches.
inline void OptionBlank(int k) {
    OptionRow(k, "").Inactive = -1;
}

}  // namespace velmora
