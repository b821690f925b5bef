// The help file (\MstFiles\qvr_help.dat): its record and the reading of one help text.
#pragma once

#include <cstddef>
#include <string>

#include "core/fields.h"

namespace velmora {

inline constexpr const char* kHelpFile = "\\MstFiles\\qvr_help.dat";

// One help record: the assistant's title lines, the body and its display words, and the
// four answers of a question record.
struct HelpRec {
    FixedText<35> Title;
    FixedText<35> SubTitle;
    FixedText<1000> Body;
    Flag Parse;         // -1: the body holds placeholder codes
    Int16 Extension;    // the record that continues this one
    Int16 ExtensionOf;  // the record this one continues
    Flag Modal;
    Array1<FixedText<25>, 4> Questions;
};
constexpr int kHelpRecLen = 1178;
static_assert(sizeof(HelpRec) == kHelpRecLen && alignof(HelpRec) == 1);
static_assert(offsetof(HelpRec, Body) == 70 && offsetof(HelpRec, Parse) == 1070 &&
              offsetof(HelpRec, Questions) == 1078);

// The trimmed body of help record n. A missing help file, a record outside the file or a
// failing read gives game dictionary text 1269 instead.
std::string GetHelpText(int n);

}  // namespace velmora
