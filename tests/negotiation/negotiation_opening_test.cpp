// Opening a negotiation whose opening round already accepts: the talent is hired once and the
// casting screen comes back without the negotiation screen being built again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/registers.h"
#include "negotiation/negotiation_fixture.h"
#include "negotiation/negotiation_screen.h"
#include "ui/screen_input.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using NegotiationOpening = test::NegotiationWorld;

TEST_F(NegotiationOpening, AnAcceptingOpeningRoundHiresOnce) {
    Talent(test::kNegTalent, 500);
    CurTalent.AgentRating = 10;
    CurPlayer = test::kNegStudio;
    Entry(1, test::kNegTalent, 2);  // one round held before: the opening round is the second
    SaveScreenItems();
    ResetScreenItems();
    OpenAgentNegotiation();
    EXPECT_TRUE(NegotiationRec.OfferAccepted.isSet());
    EXPECT_EQ(CurProject.RoleTalentId[1], test::kNegTalent);
    EXPECT_EQ(Mark(1), 1);  // hired through the entry
    // One redraw inside the hire, then the casting screen; the opening builds nothing more,
    // so the negotiation flag stays down and the casting screen stays up.
    EXPECT_EQ(steps, (std::vector<std::string>{"negotiation", "list", "casting"}));
    EXPECT_EQ(InNegotiation[1], 0);
    EXPECT_EQ(ActivePanel, 0);
}

}  // namespace
}  // namespace velmora
