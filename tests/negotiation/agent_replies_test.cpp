// The agent's reply: the greeting and one line per unmet demand by bracket, the audition
// remark, the pass, the acceptance and its withdrawal in round 1, and the split into two
// columns after twelve lines.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "negotiation/agent_replies.h"
#include "negotiation/negotiation_fixture.h"

namespace velmora {
namespace {

using test::kNegSlot;
using test::kNegStudio;

// Checks the agent's reply at two levels: BuildAgentReply as plain strings, and AgentVoice as text
// drawn in a picture box. Both read shared globals, namely CurProject, CurRole, CurTalent,
// AuditionResults and NegotiationRec, so a test puts those in place before the call. The helpers
// build the two halves of a case: SetAllMet gives the record a known state in column 2, and Lines
// and Column spell out the expected text with the reply's own separator.
struct Replies : test::NegotiationWorld {};

// Every met flag of the 23 terms in column 2.
void SetAllMet(bool met) {
    ContractRec& n = NegotiationRec;
    // The order matches kAll below. A term left out would keep the zero of a fresh record, count
    // as unmet and add its line to cases that don't expect it.
    for (TermColumns<Flag>* f : {&n.PayOrPlayMet,    &n.SalaryMet,           &n.PointsMet,
                                 &n.PerDiemMet,      &n.NudeScenesMet,       &n.StuntsMet,
                                 &n.TrailerMet,      &n.DecoratingBudgetMet, &n.HairStylistMet,
                                 &n.MakeUpMet,       &n.WardrobeBudgetMet,   &n.FoodMet,
                                 &n.FitnessMet,      &n.TransportationMet,   &n.NameAboveTitleMet,
                                 &n.FinalCutMet,     &n.CastingApprovalMet,  &n.DirectorApprovalMet,
                                 &n.WillProduceMet,  &n.WillDirectMet,       &n.SequelMinimumMet,
                                 &n.SequelSalaryMet, &n.SequelPointsMet})
        (*f)[2] = met;
}

// Lines joined, each ended by the reply's separator.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string s;
    // The separator is line feed then carriage return, the reverse of the usual pair, and the
    // comparisons are exact.
    for (const char* l : lines) s += std::string(l) + "\n\r";
    return s;
}

// The same without the last separator.
std::string Column(std::initializer_list<const char*> lines) {
    std::string s = Lines(lines);
    // Two characters make one separator: "Ada,\n\r" has six characters and comes back as the four
    // of "Ada,".
    return s.substr(0, s.size() - 2);
}

// The wording for a rating of 50, in the order the reply gives its lines. The indexes matter: the
// greeting and entries 0-10 fill the twelve lines of the left column, and entry 11 is the first on
// the right.
constexpr const char* kAll[] = {"We'd like a Pay Or Play contract.",
                                "We'd like to get a bit more salary.",
                                "Some more points would be nice.",
                                "We're not on par with Per Diem.",
                                "We disagree on the nude scene(s).",
                                "We disagree on the stunts scene(s).",
                                "Not much of a trailer.",
                                "How about a little cash to decorate the trailer.",
                                "How about a better Hair Stylist?",
                                "How about a better Make-Up Artist?",
                                "Not much of a wardrobe budget.",
                                "Not much to eat, I see.",
                                "We'd like to see a better fitness package.",
                                "Do you expect my client to rent a car?",
                                "I want to see their name above the title.",
                                "Ummm...final cut, please.",
                                "We want casting approval.",
                                "We want director approval.",
                                "My client wants to produce.",
                                "My client wants to direct.",
                                "The sequel minimum is insufficient.",
                                "The sequel salary is insufficient.",
                                "The sequel points is insufficient."};

TEST_F(Replies, GoldenReplies) {
    const std::string remark = "Look at that audition rating!";
    std::string allLeft = "Ada,\n\r";
    for (int i = 0; i < 11; ++i) allLeft += std::string(kAll[i]) + "\n\r";
    // The left column loses its last separator when the reply splits after a demand line.
    allLeft.resize(allLeft.size() - 2);
    std::string allRight;
    // Each line on the right keeps its separator, so the remark can be appended directly.
    for (int i = 11; i < 23; ++i) allRight += std::string(kAll[i]) + "\n\r";
    // The same twelve lines as allLeft, but with the last separator kept: one case below cuts it
    // off, the other puts the remark after it.
    std::string twelveLeft = "Ada,\n\r";
    for (int i = 0; i < 11; ++i) twelveLeft += std::string(kAll[i]) + "\n\r";

    struct Case {
        const char* name;
        int rating, storyType, role, rounds, audition;
        bool walked, accepted, sequel;
        // Pointers to members, so that a row can name the terms it leaves unmet; the loop applies
        // them to NegotiationRec.
        std::vector<TermColumns<Flag> ContractTerms::*> unmet;
        // Leaves all 23 terms unmet; the rows that set it have an empty unmet list.
        bool everyTerm;
        bool speaks;
        std::string left, right;
    };
    using T = ContractTerms;
    // Ratings of 50, 90 and 10 draw different wording for the same term. Marks of 80 and 81 sit on
    // either side of the limit for the audition remark. The walk-out row has every term unmet and
    // a mark of 90, yet expects only the pass, without greeting, demands or remark.
    const Case cases[] = {
        {"bracket 3: salary and final cut",
         50,
         1,
         1,
         2,
         0,
         false,
         false,
         false,
         {&T::SalaryMet, &T::FinalCutMet},
         false,
         true,
         Column({"Ada,", "We'd like to get a bit more salary.", "Ummm...final cut, please."}),
         ""},
        {"bracket 5 lines",
         90,
         1,
         1,
         2,
         0,
         false,
         false,
         false,
         {&T::SalaryMet, &T::PerDiemMet, &T::DecoratingBudgetMet, &T::HairStylistMet,
          &T::FinalCutMet},
         false,
         true,
         Column({"Ada,", "We're bumping our salary up.", "Per Diem Per Diem Per Diem!.",
                 "My client expects to decorate their trailer.",
                 "It's all about hair, you know it and I know it.", "Final cut, please."}),
         ""},
        {"bracket 1 lines",
         10,
         1,
         1,
         2,
         0,
         false,
         false,
         false,
         {&T::SalaryMet, &T::PerDiemMet, &T::MakeUpMet, &T::FinalCutMet},
         false,
         true,
         Column({"Ada,", "A small salary increase sounds good.", "How about a little Per Diem.",
                 "Can we get a better Make-Up Artist?", "We want final cut."}),
         ""},
        {"an animated project: salary, points, billing and sequel lines only",
         50,
         2,
         1,
         2,
         0,
         false,
         false,
         true,
         {},
         true,
         true,
         Column({"Ada,", "We'd like to get a bit more salary.", "Some more points would be nice.",
                 "I want to see their name above the title.", "The sequel minimum is insufficient.",
                 "The sequel salary is insufficient.", "The sequel points is insufficient."}),
         ""},
        {"no sequel offered, a director: no billing line",
         50,
         2,
         11,
         2,
         0,
         false,
         false,
         false,
         {},
         true,
         true,
         Column({"Ada,", "We'd like to get a bit more salary.", "Some more points would be nice."}),
         ""},
        {"the walk-out passes",
         50,
         1,
         1,
         5,
         90,
         true,
         false,
         true,
         {},
         true,
         true,
         "\n\r\n\rWe pass.",
         ""},
        {"round 1 withdraws the acceptance in silence",
         50,
         1,
         1,
         1,
         0,
         false,
         true,
         false,
         {},
         false,
         false,
         "",
         ""},
        {"round 2 accepts",
         50,
         1,
         1,
         2,
         0,
         false,
         true,
         false,
         {},
         false,
         true,
         "\n\r\n\rWe accept your offer.",
         ""},
        {"an excellent audition",
         50,
         1,
         1,
         2,
         81,
         false,
         false,
         false,
         {&T::SalaryMet},
         false,
         true,
         "Ada,\n\rWe'd like to get a bit more salary.\n\r" + remark,
         ""},
        {"an audition of 80 is not remarked on",
         50,
         1,
         1,
         2,
         80,
         false,
         false,
         false,
         {&T::SalaryMet},
         false,
         true,
         Column({"Ada,", "We'd like to get a bit more salary."}),
         ""},
        {"thirteen lines: the thirteenth alone on the right",
         50,
         1,
         1,
         2,
         0,
         false,
         false,
         false,
         {&T::PayOrPlayMet, &T::SalaryMet, &T::PointsMet, &T::PerDiemMet, &T::NudeScenesMet,
          &T::StuntsMet, &T::TrailerMet, &T::DecoratingBudgetMet, &T::HairStylistMet, &T::MakeUpMet,
          &T::WardrobeBudgetMet, &T::FoodMet},
         false,
         true,
         twelveLeft.substr(0, twelveLeft.size() - 2),
         Lines({kAll[11]})},
        {"the remark as the thirteenth stays on the left",
         50,
         1,
         1,
         2,
         95,
         false,
         false,
         false,
         {&T::PayOrPlayMet, &T::SalaryMet, &T::PointsMet, &T::PerDiemMet, &T::NudeScenesMet,
          &T::StuntsMet, &T::TrailerMet, &T::DecoratingBudgetMet, &T::HairStylistMet, &T::MakeUpMet,
          &T::WardrobeBudgetMet},
         false,
         true,
         twelveLeft + remark,
         ""},
        {"all 23 lines and the remark",
         50,
         1,
         1,
         2,
         100,
         false,
         false,
         true,
         {},
         true,
         true,
         allLeft,
         allRight + remark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Project and Talent reset the story type, the role and the rating of 50, so the row's own
        // values have to come after them.
        Project();
        CurProject.StoryType = c.storyType;
        CurRole = c.role;
        Talent(test::kNegTalent, 20);
        CurTalent.AgentRating = c.rating;
        // The results outlive a row, so each row writes the mark for its own role, even a 0;
        // otherwise the walk-out's 90 would bring a remark into the next replies for role 1.
        AuditionResults[kNegStudio].CurrentResults[c.role] = c.audition;
        ResetContractRec();
        SetAllMet(!c.everyTerm);
        // Has to follow SetAllMet, which would set these flags again.
        for (auto met : c.unmet) (NegotiationRec.*met)[2] = false;
        NegotiationRec.RoundCount = c.rounds;
        NegotiationRec.AgentWalked = c.walked;
        NegotiationRec.OfferAccepted = c.accepted;
        NegotiationRec.SequelContract[1] = c.sequel;
        // The call also changes NegotiationRec, which is why the record is checked after the text.
        const AgentReply reply = BuildAgentReply();
        EXPECT_EQ(reply.speaks, c.speaks);
        EXPECT_EQ(reply.left, c.left);
        EXPECT_EQ(reply.right, c.right);
        // The round 1 row starts with the acceptance set, so a clear flag here shows that the call
        // withdrew it.
        if (c.rounds == 1) {
            EXPECT_FALSE(NegotiationRec.OfferAccepted.isSet());
        }
        // The rows with story type 2 start with both approvals unmet, so the call itself must have
        // marked them as met. That also keeps their lines out of the text.
        if (c.storyType > 1) {
            EXPECT_TRUE(NegotiationRec.CastingApprovalMet[2].isSet());
            EXPECT_TRUE(NegotiationRec.DirectorApprovalMet[2].isSet());
        }
    }
    (void)kNegSlot;
}

TEST_F(Replies, TheStripShowsTheNameAndBothColumns) {
    PictureBox strip("mb4", 1024, 210);
    // AgentVoice draws into the box registered here, so this comes before the call.
    Hooks.mb[4] = &strip;
    std::vector<TextDrawCall> drawn;
    // The recorder holds a reference to drawn, so it is removed as soon as AgentVoice returns.
    SetTextRecorder([&](const TextDrawCall& call) { drawn.push_back(call); });
    CurTalent.AgentIdx = 0;  // an agent number outside 1-100 names the placeholder
    ResetContractRec();
    // With every term unmet and a sequel offered on a live-action project, the reply is long
    // enough to need both columns.
    SetAllMet(false);
    NegotiationRec.RoundCount = 2;
    NegotiationRec.SequelContract[1] = true;
    AgentVoice();
    SetTextRecorder({});
    // One call for the name, then one for each column, in that order.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].rect, (TextRect{2, 160, 150, 200}));
    // DT_NOPREFIX has an ampersand in a name drawn as it stands instead of underlining the next
    // letter.
    EXPECT_EQ(drawn[0].flags, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    // The columns end at 209, one less than the box's height of 210, with a gap of 10 between 585
    // and 595.
    EXPECT_EQ(drawn[1].rect, (TextRect{165, 0, 585, 209}));
    EXPECT_EQ(drawn[2].rect, (TextRect{595, 0, 1020, 209}));
    EXPECT_EQ(drawn[2].flags, DT_WORDBREAK);
    // Searching backwards from position 0 can match only at the start, so this tests how the right
    // column begins: with kAll[11], the thirteenth line.
    EXPECT_EQ(drawn[2].text.rfind("Not much to eat, I see.", 0), 0u);
}

}  // namespace
}  // namespace velmora
