// Offscreen renders of the agent's strip: the portrait and name with a reply of two columns,
// and the walk-out (build/renders/agent_reply_*.png).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "negotiation/agent_replies.h"
#include "negotiation/contract_record.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

TEST(AgentReplyRender, TwoColumnsAndTheWalkOut) {
    ASSERT_TRUE(test::UseShippedData());
    PictureBox strip("mb4", 1024, 200);
    Hooks.mb[4] = &strip;
    strip.SetPicture(Picture::Solid(1024, 200, RGB(28, 36, 60)));
    strip.SetForeColor(RGB(234, 234, 0));
    strip.SetFont(FontSpec{"Arial", 9, true});
    CurScreen = 3;
    CurRole = 1;
    CurSlot = 4;
    CurProject = ProjectRec();
    CurProject.Greenlight = true;
    CurProject.StoryType = 1;
    Players[1].FirstName = "Ada";
    CurTalentId = 17;
    CurTalent = TalentRec();
    CurTalent.AgentIdx = 1;
    CurTalent.AgentRating = 70;
    AgentNames[1] = "Alick Lorberg";
    AuditionResults[1].CurrentResults[1] = 90;

    const char* names[] = {"agent_reply_columns.png", "agent_reply_walked.png"};
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ResetContractRec();
        NegotiationRec.RoundCount = 3;
        NegotiationRec.SequelContract[1] = true;
        NegotiationRec.AgentWalked = pass == 1;
        AgentVoice();
        const std::string path = RenderPath(names[pass]);
        ASSERT_TRUE(strip.SaveShownPng(path));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    Hooks.mb[4] = nullptr;
}

// Fault: the reply stood straight on the banner picture, whose frame lines crossed its text.
// The picture under the reply is shaded; beyond the reply's lines it is left as it was.
TEST(AgentReplyRender, TheReplyStandsOnAShadedBacking) {
    ASSERT_TRUE(test::UseShippedData());
    const Colour frame = RGB(220, 200, 120);  // a bright picture, like the banner's frame lines
    PictureBox strip("mb4", 1024, 200);
    Hooks.mb[4] = &strip;
    strip.SetPicture(Picture::Solid(1024, 200, frame));
    strip.SetForeColor(RGB(234, 234, 0));
    strip.SetFont(FontSpec{"Arial", 9, true});
    CurScreen = 3;
    CurRole = 1;
    CurProject = ProjectRec();
    CurProject.Greenlight = true;
    CurProject.StoryType = 1;
    CurTalentId = 17;
    CurTalent = TalentRec();
    CurTalent.AgentIdx = 1;
    AgentNames[1] = "Alick Lorberg";
    ResetContractRec();
    NegotiationRec.RoundCount = 3;
    NegotiationRec.AgentWalked = true;  // two empty lines and "We pass."
    AgentVoice();
    const auto brightness = [&](int x, int y) {
        const Colour c = strip.Point(x, y);
        return (c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF);
    };
    const int plain = brightness(1000, 190);
    EXPECT_LT(brightness(163, 2), plain / 2);  // left of the first line, inside the backing
    EXPECT_LT(brightness(163, 40), plain / 2);  // beside "We pass."
    EXPECT_EQ(brightness(400, 190), plain);     // below the reply
    EXPECT_EQ(brightness(700, 20), plain);      // the empty right column
    Hooks.mb[4] = nullptr;
}

}  // namespace
}  // namespace velmora
