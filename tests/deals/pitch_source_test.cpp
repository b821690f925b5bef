// The source a pitching talent brings: the studio's cash and projects, the market's
// screenplays searched from the last position down, the talent's strongest genre and the
// lead's gender; any screenplay on offer may be taken, animated or not.
#include <gtest/gtest.h>

#include <string>

#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "deals/deal_source_buy.h"
#include "events/news_fixture.h"

namespace velmora {
namespace {

constexpr int kStudio = 3;  // the news world's studio

class PitchSource : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenNewsWorld();
        test::MakeWorkingFolder();
        OpenGameSourceFile();
        CurScreen = 121;
        Players[kStudio].StudioCash = Money(kDealSourceCash);
        Players[kStudio].SlotsInUse = 28;
        CurTalent = TalentRec();
        CurTalent.Category = 1;
        CurTalent.ActionRating = 70;
        CurTalent.ComedyRating = 70;  // a tie stays with Action
        UserChoice = 1;               // an actor
    }

    // A screenplay on the market at position pos: genre, lead gender and story type.
    void Offer(int pos, int genre, int leadGender, int storyType = 1) {
        CurSource = SourceRec();
        CurSource.Title = "Pos " + std::to_string(pos);
        CurSource.Kind = 1;
        CurSource.KindDbIndex = pos;
        CurSource.Genre = genre;
        CurSource.StoryType = storyType;
        CurSource.RoleTalentKind[1] = leadGender;
        for (int k = 3; k <= 7; ++k) CurSource.StoryLevels[k] = 3;
        WriteGameSourceRec(pos);
        AgentSystem.PoolSlotTaken(1, pos) = true;
    }

    int Taken() {
        std::int16_t none = 0;
        DealSourceBuy(none);
        if (EventFlag != -1) return 0;
        EXPECT_EQ(ModeCode, 1);
        EXPECT_EQ(AgentSystem.PoolSlotTaken(1, CurSource.KindDbIndex), Flag::False);
        EXPECT_EQ(WorkText, CurSource.Title.str());
        return CurSource.KindDbIndex;
    }
};

TEST_F(PitchSource, TheLastFittingScreenplayOnOfferIsTaken) {
    Offer(20, 1, 1);
    Offer(140, 2, 1, 2);  // animated: a pitch takes it all the same
    Offer(150, 7, 1);     // comedy: not the talent's genre
    Offer(145, 1, 2);     // a woman's lead
    EXPECT_EQ(Taken(), 140);
    EXPECT_EQ(Taken(), 20);
    EXPECT_EQ(Taken(), 0);
    EXPECT_TRUE(DealSourceBuyCalls.empty());

    CurTalent.ComedyRating = 71;  // now strictly stronger in comedy
    EXPECT_EQ(Taken(), 150);
}

TEST_F(PitchSource, TooLittleCashOrTooManyProjectsFindNothing) {
    Offer(20, 1, 1);
    Players[kStudio].StudioCash = Money(kDealSourceCash - 1);
    EXPECT_EQ(Taken(), 0);
    Players[kStudio].StudioCash = Money(kDealSourceCash);
    Players[kStudio].SlotsInUse = 29;
    EXPECT_EQ(Taken(), 0);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(1, 20), Flag::True);
}

}  // namespace
}  // namespace velmora
