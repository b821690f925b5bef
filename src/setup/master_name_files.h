// The name and title master files the database generators draw from: \MstFiles\mfName.dat
// (last names 1-2400, male first names 2401-2900, female first names 2901-3400) and
// \MstFiles\zt_Title.dat (one title per record).
#pragma once

#include <string_view>

#include "base/fields.h"

namespace velmora {

inline constexpr const char* kNameMasterFile = "\\MstFiles\\mfName.dat";
inline constexpr const char* kTitleMasterFile = "\\MstFiles\\zt_Title.dat";

struct NameMasterRec {
    FixedText<15> Name;
    Int16 Value;  // not used by the generators
};
static_assert(sizeof(NameMasterRec) == 17);

struct TitleMasterRec {
    FixedText<50> Title;
};
static_assert(sizeof(TitleMasterRec) == 50);

// The ranges of the name master file.
constexpr int kLastNameFirst = 1;
constexpr int kLastNameCount = 2400;
constexpr int kMaleNameFirst = 2401;
constexpr int kFemaleNameFirst = 2901;
constexpr int kFirstNameCount = 500;
constexpr int kNameMasterRecords = 3400;

// Opens the master file DataPath + relative for random access on a new file number and
// returns the number. A missing file raises "File not found": opening it would make it
// empty, and every name or title drawn from it would be blank. A file of fewer than
// minRecords records is refused the same way, naming the file and its count.
int OpenMasterFile(std::string_view relative, int recordLength, int minRecords);

}  // namespace velmora
