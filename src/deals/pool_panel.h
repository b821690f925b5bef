// The talent detail panel of the talent pool (screen 18) and of the production deal screen
// (105): the shown talent's facts, name, attributes, records, agent, production deal and note
// on items 1-31, in layout columns 1 to 4.
#pragma once

#include <cstdint>

namespace velmora {

// Draws the screen's items with the texts of the talent panel fitted (FitItemTexts): a value of
// the facts' and attributes' columns starts further left where its caption leaves room, the
// page's font steps down, and only then does a text (a studio's name under "Production Deal")
// give up its end with the cut mark.
void DrawScreenWithTalentPanel();

// Fills the items after `item` (0 from the pool screen) from CurTalent for the kind ListMode
// and lays out columns 1-4 (8, 1, 17 and 5 rows); leaves `item` at the last item filled (31).
void DrawPoolTalentPanel(std::int16_t& item);

// Lays out columns 1-4 of the talent panel (also while no talent is shown).
void LayOutPoolTalentColumns();

// The deal screen's twin of the pool's panel: its captions as they stand, "Movies" also for
// one film, help spots on the grosses (298) and the notes (116), the production deal of every
// kind shown only while it is in force, and the name's column with a button column at
// 875/1024 of the width.
void DrawDealTalentPanel(std::int16_t& item);
void LayOutDealTalentColumns();

}  // namespace velmora
