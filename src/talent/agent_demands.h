// The agent's opening demands of a contract.
#pragma once

namespace velmora {

// Fills the freshly reset NegotiationRec for CurTalent, role CurRole and CurProject: an agent
// rating above 100 becomes 98 in CurTalent; the studio's per diem is the talent's monthly
// per diem; both columns ask the talent's salary and points for the role's job (cast roles
// as talent, role 11 as director, role 12 as producer).
void InitAgentDemands();

}  // namespace velmora
