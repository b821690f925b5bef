// A computer studio's film start is one transaction: what the start changed is noted before
// it begins, and a start that fails is taken back whole.
#pragma once

#include <memory>

namespace velmora {

// Everything a rival film start may change, taken when the start begins for CurPlayer: the
// game record, every player and studio record, the source market's flags, the release
// calendar, the work schedules, the per-talent working and engaged marks, the studio's
// audition blocks, the length of the opening-credits files, and the talent records the
// caller names.
//
// Undo() empties the project slot the start took and puts all of it back, except what the
// trade paper already holds: its items stay, and so do the month's index into the paper, the
// paper-written flag and the studios' counts of items written. The source record keeps its
// offered flag 0.
class RivalStartSnapshot {
  public:
    RivalStartSnapshot();
    ~RivalStartSnapshot();
    RivalStartSnapshot(const RivalStartSnapshot&) = delete;
    RivalStartSnapshot& operator=(const RivalStartSnapshot&) = delete;

    // Notes the talent record of `id` (1-2400) as it is on file now; Undo() writes it back.
    void KeepTalentRecord(int id);
    // Takes the start back; `slot` (1-30) is the project slot it filled, 0 for none.
    void Undo(int slot);

  private:
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

// Empties project slot `slot` (1-30) of CurPlayer on file: CurProject becomes the empty
// project, with no slot, release date, status or title, written under that slot.
void EmptyRivalProjectSlot(int slot);

}  // namespace velmora
