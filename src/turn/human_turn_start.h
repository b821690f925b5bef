// The start of a turn of a studio run by a person, once the studio order has reached it.
#pragma once

namespace velmora {

// Prepares CurPlayer's turn for the person, in this order: no projects started this month,
// the person's screen style on the panels, the studio's cash shown; menu-bar entry 3 enabled only
// with a project and the menu bar redrawn; the studio's assistant picture loaded; the manual's
// studio caption; the month's bid-request flags cleared and the office drawn; "it's your turn!"
// (agenda 11) unless one person plays; the writing and production checks; the loan interest while
// there is a loan; in January from the second year the award considerations (once a year), the
// art-value item (187) and, with films in consideration, agenda 5; in February from the second year
// after a year with premieres, the nominations once (by the first person's studio whose turn
// starts) and agenda 6 for every person's studio; the debt stages, bids, pitch meetings and agent
// packages; agenda 450 while the cash is below 0; with the sound off and items waiting, agenda
// 19; last, the turn's screen (OpenTurnScreen). The services of other parts of the game are
// slots of TurnPhases, each named to TurnPhaseRecorder as it runs.
void StartHumanTurn();
// The screen a person's turn stands on: the agenda screen while the agenda holds an item
// (AgendaHoldsItems), else the office. The start of the turn ends on it, and so does a game
// loaded on the person's turn, so the screens opened from there find the game as a turn leaves
// it (the menu bar's next choice keeps the agenda as the screen before it).
void OpenTurnScreen();

// Loads CurPlayer's assistant picture (a plain name in PicAsst) into the assistant window. A
// name that cannot be loaded, including one that is not a plain file name, makes Asst0000.jpg
// the studio's assistant picture from then on, and that is loaded.
void LoadTurnAssistantPicture();

}  // namespace velmora
