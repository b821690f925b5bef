// The standings panel (menu-bar entry 13): one text block for each of the ten player records,
// with the rank its standing points earn, over the viewer's dimmed office picture.
#pragma once

#include <string>

namespace velmora {

// The help record (71-85) of the rank that `points` standing points earn.
int StandingRankRecord(int points);
// The text of player i's block: the rank title in capitals, the points, the owner and the
// studio, then the rank's description.
std::string StandingBlockText(int player, const std::string& title, const std::string& body);
// Draws the ten blocks on mb(0); nothing on the panel can be clicked. CurPlayer is the viewer
// again afterwards.
void DrawStandingsPanel();

}  // namespace velmora
