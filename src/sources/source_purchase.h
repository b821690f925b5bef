// Buying a story source: the project it becomes takes a slot of the studio, is charged, gets
// its opening status and trade-paper item, and the source leaves the market.
#pragma once

namespace velmora {

// A caller that has reserved a slot itself puts this value in ScratchCyC and the slot in
// ScratchCyB before StartProjectFromSource (and sets both to 0 afterwards).
inline constexpr int kSlotHandOverMark = 391102;

// Marks the first free project slot (1-30) of CurPlayer in use and stores it in `slot`; leaves
// `slot` as it is when every slot is taken (callers set it to 0 first).
void FindFreeProjectSlot(int& slot);

// Places CurProject into the first free project slot of CurPlayer (marked in use, the record
// written under the studio, its auditions cleared, a new project id). False when every slot is
// taken: nothing changes.
bool TakeFreeProjectSlot();

// Counts a person's new project of the month; in One-For-One mode every studio may buy one
// more source while the month's count stays below 31.
void CountPlayersNewProject();
// Takes that count back for a project given up in the step that counted it, with the source
// purchase it gave every studio. Never below 0.
void UncountPlayersNewProject();

// Places the project in CurProject (loaded from CurSource) into a slot of CurPlayer: the
// handed-over slot or the first free one (none: nothing happens; the own-idea template takes
// its slot only when its sheet is finished), with its auditions cleared
// and a new project id; counts a person's project of the month (in One-For-One mode every
// studio may buy one more source while the month's count stays below 31; the own-idea
// template counts when its sheet is finished); then by ModeCode:
// the own-idea template (record 1) opens the own-idea sheet, another own idea is used up in
// the studio's copy, a turnaround source is cleared of its seller, any other source is bought.
// The 30th project of a person's studio closes the sources screen.
void StartProjectFromSource();

// The price label's buy on the sources screen: starts a project from the source the sheet shows
// when its price label shows the price, the list's highlighted row is that source, its record is
// still on offer at that price. After the screen was left and opened again, after a load or a
// purchase, the sheet shows nothing and a release over the label does nothing.
void BuyShownSource();

// Finishes the purchase of CurProject (ProjectIdx set): counts the project, posts ledger 35,
// charges the price (nothing for an own idea; a turnaround source's resale price paid to its
// seller unless the buyer sold it; nothing on the production-deal screen), sets the opening
// status, writes the trade-paper item and the project; on the sources screen of a person's
// studio it also takes the source off the list and the market. A project without a slot shows
// text 1972 and nothing else happens.
void CompleteSourcePurchase();

}  // namespace velmora
