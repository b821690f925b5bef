// The agent's opening demands of a contract and the studio's starting offer.
#pragma once

namespace velmora {

// The agent's demand factor for an agent rating: 0-40 0.7, 41-60 0.8, 61-80 0.9, above 80
// 1.0, held in single precision (money scaled by it is the double product of the float,
// rounded to four decimals).
float AgentDemandFactor(int agentRating);

// Fills the freshly reset NegotiationRec for CurTalent in role CurRole of CurProject (slot
// CurSlot of CurPlayer): the agent's demands in column 2, the studio's starting offer in
// column 1, by job, by the talent's salary for the job and by the agent's rating (an agent
// rating above 100 becomes 98 in CurTalent). A cast role opened from the project screen
// resumes the round count from the talent's audition entry (AuditionEntry; 0 when he holds
// none, and then the count starts at 0). Keeps a copy in SavedNegotiationRec and may hold
// the agent's first round at once (live action: from the project screen; animated and voice
// roles: for a person's studio), which can hire.
void InitAgentDemands();
// The same demands and starting offer without the agent's first round. A hire that works out
// its own terms uses it: a round there could accept and hire again, inside the hire.
void InitAgentDemandsWithoutRound();

// Makes the studio's offer (column 1) equal to the demands for salary, points, pay or play,
// per diem, nudity premium, points price, every perk level, the decorating budget, name above
// title, will direct and will produce; column 1's final cut becomes false and both approvals
// true.
void CopyDemandsToOffer();

}  // namespace velmora
