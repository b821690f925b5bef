// The bodies of the help records in "\MstFiles\qvr_help.dat", by record number.
#pragma once

#include <string>

namespace velmora {

constexpr int kHelpRecLen = 1178;    // one help record on disk
constexpr int kHelpBodyOffset = 70;  // the body follows the title and subtitle
constexpr int kHelpBodyLength = 1000;

// The trimmed body of help record n; game text 1269 when the file cannot be read.
std::string GetHelpText(int n);

}  // namespace velmora
