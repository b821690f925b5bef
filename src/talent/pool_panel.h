// The talent pool's detail panel: the shown talent's facts, name, attributes, records, agent,
// production deal and note on items 1-31 of the pool screen, in layout columns 1 to 4.
#pragma once

#include <cstdint>

namespace velmora {

// Fills the items after `item` (0 from the pool screen) from CurTalent for the kind ListMode
// and lays out columns 1-4 (8, 1, 17 and 5 rows); leaves `item` at the last item filled (31).
void DrawPoolTalentPanel(std::int16_t& item);

// Lays out columns 1-4 of the talent panel (also while no talent is shown).
void LayOutPoolTalentColumns();

}  // namespace velmora
