// The portrait of the current talent's agent.
#pragma once

#include <string>

namespace velmora {

// The agent portrait's file name made from the agent's name: trimmed, in small letters, each
// "." and each blank made "_" one for one ("J. Doe" gives "j__doe").
std::string AgentPortraitName(const std::string& agentName);

// Chooses the portrait of CurTalent's agent and draws it into the sprite box the caller set:
// the agent's name as a .jpg, else a .bmp, then the image manager's portrait stem of the name
// (MakePortraitFileName) as a .jpg, else a .bmp, in the game's agent picture folder inside
// \PicAgent, else \MstPics\Agent000.jpg (also for a folder or name that is not plain). An
// agent number outside 1-100 is first repaired to 25 and the talent record written. Leaves
// PicFile empty and the negotiation flag (InNegotiation(1)) set.
void LoadAgentPicture();

}  // namespace velmora
