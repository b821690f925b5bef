// The agenda screen (screen 101): the agenda as pages of ten items over the player's dimmed
// office, the full text of the picked item beside them, and the kinds that lead on elsewhere.
#pragma once

#include <cstdint>

namespace velmora {

struct HookTable;

constexpr int kAgendaScreen = 101;

extern std::int16_t AgendaPage;      // the page shown, 1-30
extern std::int16_t AgendaSelected;  // the item whose text is shown and whose row is lit

// Opens the screen on page 1 with item 1 picked, over the player's dimmed office picture (the
// screen opens without a backdrop when that picture cannot be loaded).
void OpenAgendaScreen();

// Builds and draws the whole screen from AgendaPage, AgendaSelected and the agenda.
void ShowAgendaItem();

// A click on item CurItem: a page button, the assistant button or a list row; then the picked
// item's kind may lead on (2 the bonus cheque, 5 and 6 the award screens, 19 sound on).
void AgendaScreenClick();

// Puts the screen's opener and click handler into the routers' slots.
void FillAgendaSlots(HookTable& h);

// Returns the page and the pick to their start values.
void ResetAgendaScreenState();

}  // namespace velmora
