// The main window's date label.
#include "turn/date_label.h"

#include <string>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "gfx/window_labels.h"

namespace velmora {

void ShowDateLabel() {
    std::string month;
    MonthText(CurGame.GameMonth[1], month);
    // The year is written as a number is turned into text, with a blank before its digits.
    SetLabelCaption(DateLabel, UpperCaseText(month) + BlankLedNumber(CurGame.GameYear.get()));
}

}  // namespace velmora
