// A random attribute value in the band of a level.
#pragma once

namespace velmora {

// A whole number in the band of level 1-5: 1-20 for level 1, 21-40 for 2, 41-60 for 3, 61-80
// for 4 and 81-100 for 5 or any other level (0 included). Takes one draw of the shared
// generator.
int TieredRandomValue(int level);

}  // namespace velmora
