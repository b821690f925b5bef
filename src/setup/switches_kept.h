// Turning a set of the game's generation switches all on for one run, and giving the player's
// own settings back when the run ends, however it ends.
#pragma once

namespace velmora {

// While alive, every switch of the array is on; the destructor restores what was there. The
// generators need all switches on, but they are the player's options, and the next drawing of
// the options writes them to game.mst.
template <typename Switches>
class AllSwitchesOnWhile {
  public:
    explicit AllSwitchesOnWhile(Switches& switches) : switches_(switches), saved_(switches) {
        for (auto& f : switches_) f = true;
    }
    ~AllSwitchesOnWhile() { switches_ = saved_; }
    AllSwitchesOnWhile(const AllSwitchesOnWhile&) = delete;
    AllSwitchesOnWhile& operator=(const AllSwitchesOnWhile&) = delete;

  private:
    Switches& switches_;
    Switches saved_;
};

}  // namespace velmora
