// A computer studio's owner buys a house, an aircraft or a yacht.
#pragma once

namespace velmora {

// Each is one purchase for the owner of CurPlayer, run by the studio's monthly turn once its
// gate has opened. They do nothing yet: the computer studios' owners buy nothing.
void AIBuyHouse();
void AIBuyPlane();
void AIBuyYacht();

}  // namespace velmora
