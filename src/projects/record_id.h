// Random record identifiers: the twelve-digit numbers a game and each project carry.
#pragma once

#include "base/money.h"

namespace velmora {

// A random twelve-digit identifier held as Money: a first group 100-999 (drawn again until
// it lies there), then three groups 001-999 (100,001,001,001 to 999,999,999,999).
Money MakeRandomRecordId();

}  // namespace velmora
