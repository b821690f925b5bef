// The refusal byte of a casting negotiation: one bit for each reason a talent turned the
// studio's offer down. The negotiation keeps the byte; RefusalReasonText names its reasons.
#pragma once

#include <cstdint>

namespace velmora {

enum RefusalBit : std::uint8_t {
    RefuseDirectorHired = 1,  // won't work with the director hired
    RefuseTalentHired = 2,    // won't work with talent already hired
    RefuseSalaryPoints = 4,   // not happy with the salary and points
    RefuseOffer = 8,          // not happy with the offer
    RefuseApprovals = 16,     // wants approvals
    RefuseLowBall = 32,       // the studio low-balled the salary offer
    RefuseSequelTerms = 64,   // not happy with the sequel terms
    RefuseNotInterested = 128,
};

}  // namespace velmora
