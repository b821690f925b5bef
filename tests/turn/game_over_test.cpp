// The end of the game: the game is marked over and the trade paper opens on its headlines.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "turn/game_over.h"

namespace velmora {
namespace {

TEST(GameOver, TheGameEndsAndThePaperOpensOnTheHeadlines) {
    std::vector<int> openedWithFlag;
    Hooks.OpenDailyFlixPaper = [&] { openedWithFlag.push_back(EventFlag); };
    EventFlag = -1;  // left by a talent death earlier in the month
    DeclareGameOver();
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(CurGame.MenuBarReady, Flag::True);
    EXPECT_EQ(openedWithFlag, std::vector<int>{0});
}

}  // namespace
}  // namespace velmora
