// The agent's spoken reply after a negotiation round, beside its portrait on the agent's strip.
#pragma once

#include <string>

namespace velmora {

// The two characters that end each line of a reply: a line feed, then a carriage return.
inline constexpr const char* kReplyLineEnd = "\n\r";

// A reply as drawn: the left column, and the right column when the reply runs past twelve
// lines. `speaks` is false when the agent keeps silent (only the portrait and name show).
struct AgentReply {
    bool speaks = false;
    std::string left;
    std::string right;
};

// Builds the reply to the last round from NegotiationRec (column-2 met flags, OfferAccepted,
// AgentWalked, RoundCount), the agent bracket of CurTalent (rating held to 1-100), CurRole,
// CurProject and the talent's audition result for the role. Drops both approval demands of an
// animated project (met) and withdraws an acceptance in round 1.
AgentReply BuildAgentReply();

// The agent answers on mb(4): the strip cleared, the portrait, the agent's name and the reply
// (BuildAgentReply). Nothing without a production greenlight.
void AgentVoice();

}  // namespace velmora
