// The casting status of a talent on the talent sheet: whether the talent is interested in the
// role or turns the project down and why, the audition line, the action line and the
// greenlight and sequel notices (items 28-31 of the casting screen).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The text of an audition entry's decision byte on the interest line, and whether it refuses.
// The byte is also the negotiation mark: 0 none and 1 (hired through the entry) say nothing;
// 2-127 (rounds held with the agent) read "Not Happy With Offer" without refusing; 128 (the
// agent walked out, or not interested) refuses; other values name their lowest refusal bit.
struct DecisionReading {
    std::string text;
    bool refuses = false;
};
DecisionReading ReadDecisionByte(std::uint8_t decision);

// -1 when the talent turns the current project down: StatusTalentId (CurTalentId when it is 0
// or less, which is then stored) ranked below 100 on a budget under $12,000,000, or any talent
// while a production-budget amount the project needs is missing. 0 while talent always says
// yes and for a named talent ranked above 100.
std::int16_t IsTalentNotInterested();

// Fills items 28-31 of the talent sheet and separator lines 5-10 for CurTalent in role
// CurRole of CurProject (slot CurSlot of studio CurPlayer). Draws two numbers each time
// (the random refusal mark of a talent ranked below 100, and the refusal wording). Does
// nothing on the film vault (screen 17).
void DrawCastingStatus();

}  // namespace velmora
