// The ancillary and foreign revenue of a film, made from its domestic gross and luck bracket.
#pragma once

#include <cstdint>

#include "base/money.h"

namespace velmora {

// Fills elements 0-8 of the project's domestic and foreign gross blocks from the domestic
// gross and the luck bracket. The bracket is limited to 1-5 in place; for a computer-run studio
// the gross becomes the film's costs plus $150,000,000 and the foreign DVD revenue is floored.
void ComputeAncillaries(std::uint8_t& bracket, Money& gross);

}  // namespace velmora
