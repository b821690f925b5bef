// The agent negotiation screen: the rows, buttons and greying drawn from the record, the
// clicks, Reset, leaving with its negotiation marks, the opening, and renders to look at
// (build/renders/negotiation_*.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "gfx/graphics_host.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "negotiation/negotiation_screen.h"
#include "support/drawn_boxes.h"
#include "support/shipped_data.h"
#include "ui/player_style.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Puts the negotiation screen on top of the casting fixture's project, talents and hooks. mb1 is
// the picture the screen is drawn on and the renders are saved from.
struct NegotiationScreen : test::CastingScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 1024, 768);
    std::unique_ptr<PictureBox> mb4 = std::make_unique<PictureBox>("mb4", 200, 100);
    std::vector<int> popUps;

    void SetUp() override {
        CastingScreenFixture::SetUp();
        mb1->SetBackColor(RGB(0, 0, 0));
        mb1->SetAutoRedraw(true);
        Hooks.mb[1] = mb1.get();
        Hooks.mb[4] = mb4.get();
        // The panel is not built; its kind is noted, so a test can compare the order in which
        // clicks asked for pop-ups.
        Hooks.BuildPopUpPanel = [this] { popUps.push_back(PopUpKind); };
        InstallNegotiationScreenHooks();
        // With ScratchInt at 0 a build also draws. The auto-cast test changes this value and
        // WaitActive together.
        ScratchInt = 0;
        WaitActive = 0;
        ActivePanel = 1;
        CurGame.TalentAlwaysYes = -1;  // no talent loses interest while the casting screen redraws
        CurRole = 1;
        CurTalentId = 2;
        // CurTalent is loaded from CurTalentId, so the id has to be set first; the tests repeat
        // this pair whenever they change the talent.
        ReadTalentRec();
        Record();
    }
    void TearDown() override {
        // The hooks hold plain pointers to boxes owned by this fixture, which would dangle once
        // the fixture is destroyed.
        Hooks.mb[1] = nullptr;
        Hooks.mb[4] = nullptr;
        CastingScreenFixture::TearDown();
    }

    // A record with unmet salary, trailer and final cut demands and the rest agreed.
    static void Record() {
        ResetContractRec();
        ContractRec& n = NegotiationRec;
        // Index 1 is the studio's column, index 2 the agent's. Salary and trailer differ, while
        // points and per diem are equal so that some rows are drawn as agreed, with an empty agent
        // column.
        n.Salary[1] = Money(2000000);
        n.Salary[2] = Money(3000000);
        n.Points[1] = 2;
        n.Points[2] = 2;
        n.PerDiem[1] = Money(5000);
        n.PerDiem[2] = Money(5000);
        n.Trailer[1] = 1;
        n.Trailer[2] = 3;
        n.FinalCut[2] = true;
        n.PayOrPlay[2] = true;
        // Reset goes back to this copy, so it has to be taken after all the terms are filled in.
        SavedNegotiationRec = n;
    }
    // The opener's fresh item list and layout, then a build.
    static void Build() {
        ResetScreenItems();
        LayoutAgentNegotiation();
        BuildAgentNegotiationText();
    }
    static std::string Cap3(int n) { return ItemText(ScreenItems[n].Caption3); }
    static std::string Cap4(int n) { return ItemText(ScreenItems[n].Caption4); }
    // A row counts as greyed when its first caption has the dim colour; its buttons are a separate
    // matter and may stay.
    static bool Grey(int n) { return ScreenItems[n].Caption1Colour == DimTextColor(); }
    // Writes to the cell of the current player, role and slot, so CurRole has to be right before
    // the call.
    static void Entry(int e, int id, int mark) {
        AuditionResultsRec& a = AuditionResults[CurPlayer];
        a.TalentIds[AuditionResultsRec::Cell(e, CurRole, CurSlot)] = id;
        a.Marks[AuditionResultsRec::Cell(e, CurRole, CurSlot)] = mark;
    }
    static int Mark(int e) {
        return AuditionResults[CurPlayer].Marks[AuditionResultsRec::Cell(e, CurRole, CurSlot)];
    }
};

TEST_F(NegotiationScreen, RowsAgentColumnAndTakeDemandButtons) {
    Build();
    EXPECT_EQ(InNegotiation[1], -1);
    const struct {
        int item;
        const char* caption;
        const char* offer;
        const char* agent;
        int button;      // the row's own button
        int takeDemand;  // the button of item + 31
    } rows[] = {
        {32, "Reset", "Studio Offer", "Agent Includes", 23, -1},
        {33, "Pay Or Play", "No", "Yes", 20, -1},  // shown, yet never a take-demand button
        {34, "Salary", "$2,000,000", "$3,000,000", 22, 105},
        {35, "Points", "2%", "", 22, -1},
        {36, "Per Diem", "$5,000 x 3 Months", "", 22, -1},
        {39, "Trailer", "", "", 18, 105},
        {49, "Final Cut", "No", "Yes", 20, 105},
        {48, "Name Above Title", "No", "", 20, -1},
        {60, "Offer This Contract", "", "", 23, -1},
        {62, "End This Negotiation", "", "", 23, -1},
        {63, "Accept Agent Offer", "", "", 23, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(Cap(r.item), r.caption);
        // Offers are compared only as far as the expected text goes, and an empty expectation
        // means the column is not checked at all.
        if (*r.offer) {
            EXPECT_EQ(Cap2(r.item).substr(0, std::string(r.offer).size()), r.offer);
        }
        if (r.item != 39) {
            EXPECT_EQ(Cap4(r.item), r.agent);
        }
        EXPECT_EQ(Button(r.item), r.button);
        // Every row from 33 to 59 has its take-demand partner 31 items further on: salary 34 with
        // 65, trailer 39 with 70, final cut 49 with 80.
        if (r.item >= 33 && r.item <= 59) {
            EXPECT_EQ(Button(r.item + 31), r.takeDemand);
        }
    }
    // The total of the per diem: $5,000 x 3 months.
    EXPECT_EQ(Cap3(36), "$15,000");
    EXPECT_EQ(Cap3(38), "");  // stunts show no cost
    // These are the partners of rows 47, 55 and 56, which have no demand to take.
    for (int k : {78, 86, 87}) EXPECT_EQ(ScreenItems[k].IsShown, 0);
    EXPECT_EQ(ScreenItems[54].IsShown, 0);
    EXPECT_EQ(ScreenItems[30].IsShown, 0);
    EXPECT_EQ(Button(85), -1);
    // The studio's total less the agent's, negative when the agent asks for more.
    EXPECT_EQ(Cap2(55).front(), '-');
}

TEST_F(NegotiationScreen, GreyingByRoleHiresAndHolders) {
    const struct {
        const char* name;
        int role;
        // Runs after the record is filled and before the build. The lambdas that attach somebody
        // set CurTalentId back to 2, so that the screen is built for the talent of the
        // negotiation.
        std::function<void()> arrange;
        std::vector<int> grey;
        std::vector<int> clear;
        int named;  // an item whose offer column names a holder; 0 none
        const char* holder;
    } cases[] = {
        {"cast role", 1, [] {}, {37, 38}, {48, 49, 50, 51, 52, 53}, 0, ""},
        {"director", 11, [] {}, {37, 38, 41, 42, 43, 48, 51, 53}, {52}, 0, ""},
        {"director, producer hired", 11,
         [] { Attach(12, 1201, 1500000); CurTalentId = 2; ReadTalentRec(); },
         {52}, {}, 52, "Pia Prod"},
        {"producer, director hired", 12,
         [] { Attach(11, 1801, 2000000); CurTalentId = 2; ReadTalentRec(); },
         {37, 38, 41, 42, 43, 48, 51, 52, 53}, {}, 51, "Dia One"},
        {"casting approval held", 1,
         [] { Attach(2, 1, 100); CurProject.RoleCastingApproval[2] = true; CurTalentId = 2; },
         {50}, {}, 50, "Ann Lee"},
        {"final cut held", 1,
         [] { Attach(3, 601, 100); CurProject.RoleFinalCut[3] = true; CurTalentId = 2; },
         {49}, {}, 49, "Ada Roe"},
        {"animated", 1, [] { CurProject.StoryType = 2; },
         {36, 37, 40, 46, 49, 50, 51, 52, 53, 54}, {32, 33, 34, 35, 48}, 0, ""},
    };
    const ProjectRec base = CurProject;
    // The animated case has to stay last, because the check after the loop reads the screen it
    // leaves behind.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Restoring the project removes the hires, approvals and story type left by the previous
        // case.
        CurProject = base;
        CurRole = c.role;
        CurTalentId = 2;
        ReadTalentRec();
        Record();
        c.arrange();
        Build();
        for (int k : c.grey) EXPECT_TRUE(Grey(k)) << k;
        for (int k : c.clear) EXPECT_FALSE(Grey(k)) << k;
        if (c.named) {
            EXPECT_EQ(Cap2(c.named), c.holder);
        }
    }
    // A greyed row with an unmet demand keeps its take-demand button.
    EXPECT_EQ(Button(68 + 2), 105);  // trailer, greyed as a perk of an animated project
}

TEST_F(NegotiationScreen, CastRoleWithDirectorHiredDimsDirecting) {
    Attach(11, 1801, 2000000);
    CurTalentId = 2;
    ReadTalentRec();
    Build();
    // With a director already hired, neither row 51 nor row 53 can be clicked, and 53 shows the
    // director's name in the offer column.
    EXPECT_EQ(Button(51), -1);
    EXPECT_EQ(Button(53), -1);
    EXPECT_EQ(Cap2(53), "Dia One");
    EXPECT_EQ(ScreenItems[53].Caption1Colour, DimTextColor());
}

TEST_F(NegotiationScreen, SequelDefaultsAndEndStates) {
    // The build writes to the record as well as to the screen. Offering a sequel contract while
    // its amounts are zero fills in a minimum and a salary, and withdrawing it clears all the
    // sequel terms again.
    NegotiationRec.SequelContract[1] = true;
    Build();
    EXPECT_EQ(NegotiationRec.SequelMinimum[1], Money(500000000));
    EXPECT_EQ(NegotiationRec.SequelSalary[1], Money(5000000));
    EXPECT_FALSE(Grey(57));
    NegotiationRec.SequelContract[1] = false;
    // Set while the contract is off, so the next build has something to clear.
    NegotiationRec.SequelPoints[1] = 4;
    Build();
    EXPECT_EQ(NegotiationRec.SequelMinimum[1], Money());
    EXPECT_EQ(int(NegotiationRec.SequelPoints[1]), 0);
    for (int k : {57, 58, 59}) EXPECT_TRUE(Grey(k));

    NegotiationRec.AgentWalked = true;
    Build();
    EXPECT_EQ(Cap(60), "");
    EXPECT_EQ(Button(60), -1);
    EXPECT_EQ(Button(63), -1);
    EXPECT_EQ(Cap(62), "Back To The Office");
    EXPECT_EQ(Button(34), 22);  // the rows keep their buttons after a walk-out

    // Lowered first, so that the next build shows the accepted state alone.
    NegotiationRec.AgentWalked = false;
    NegotiationRec.OfferAccepted = true;
    Build();
    // Unlike a walk-out, an accepted offer freezes every row; the way out at item 62 remains.
    for (int k = 32; k <= 60; ++k) EXPECT_EQ(Button(k), -1) << k;
    EXPECT_EQ(Button(62), 23);
    EXPECT_EQ(Cap(62), "Back To The Office");
}

TEST_F(NegotiationScreen, AutoCastModeFillsWithoutDrawing) {
    WaitActive = -1;
    // This value together with a raised WaitActive makes the build fill the captions without
    // drawing. No row box is measured then, so its right edge stays 0.
    ScratchInt = -2030;
    Build();
    EXPECT_EQ(Cap(34), "Salary");
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(WaitActive, -1);  // only a drawn build lowers it
    EXPECT_EQ(ScreenItems[34].RowBox.Right, 0);
    // WaitActive is still -1 here: ScratchInt alone decides that this build draws, and the drawing
    // lowers WaitActive itself.
    ScratchInt = 0;
    Build();
    EXPECT_EQ(DrawFailed, 0);
    EXPECT_EQ(WaitActive, 0);
    EXPECT_GT(ScreenItems[34].RowBox.Right, 0);
}

TEST_F(NegotiationScreen, ClicksChangeTheStudiosColumn) {
    Build();
    ContractRec& n = NegotiationRec;
    // Stands in for a mouse click and an amount typed beforehand. EditAmount is set on every
    // click, so an amount from an earlier click cannot leak into a later one.
    const auto click = [](int item, long long amount = 0) {
        CurItem = static_cast<std::int16_t>(item);
        EditAmount = Money(amount);
        AgentNegotiationClick();
    };
    click(33);
    EXPECT_TRUE(n.PayOrPlay[1].isSet());
    click(33);
    EXPECT_FALSE(n.PayOrPlay[1].isSet());
    click(34, 2500000);
    EXPECT_EQ(n.Salary[1], Money(2500000));
    EXPECT_EQ(Cap2(34), "$2,500,000");  // redrawn
    click(35, 7);
    EXPECT_EQ(int(n.Points[1]), 7);
    // 101 is refused and the earlier 7 stays.
    click(35, 101);
    EXPECT_EQ(int(n.Points[1]), 7);
    click(36, 8000);
    EXPECT_EQ(n.PerDiem[1], Money(8000));
    click(40, 20000);
    EXPECT_EQ(n.DecoratingBudget[1], Money(20000));
    click(80);  // take final cut
    EXPECT_TRUE(n.FinalCut[1].isSet());
    click(80);  // again: the agent's flag, whatever the offer held
    EXPECT_TRUE(n.FinalCut[1].isSet());
    // Item 65 is 34 + 31: the agent's 3,000,000 replaces the 2,500,000 entered above.
    click(65);
    EXPECT_EQ(n.Salary[1], Money(3000000));
    click(70);
    EXPECT_EQ(int(n.Trailer[1]), 3);
    // For these rows the test asks only that a click changes something in the record, so it
    // compares all the bytes with a copy taken before.
    for (int k : {48, 49, 50, 51, 52, 53, 56}) {
        SCOPED_TRACE(k);
        const ContractRec before = n;
        click(k);
        EXPECT_NE(std::memcmp(&before, &n, sizeof n), 0);
    }
    click(32);  // Reset: the opening offer, the round count kept
    // Set after the saved copy was made, so a 3 that survives the second Reset can only come from
    // the live record.
    n.RoundCount = 3;
    click(32);
    EXPECT_EQ(n.Salary[1], Money(2000000));
    EXPECT_EQ(int(n.Trailer[1]), 1);
    EXPECT_FALSE(n.FinalCut[1].isSet());
    EXPECT_EQ(int(n.RoundCount), 3);

    // In order: 10 asks for panel 88, 21 for 34 and 29 for 77; the three perk rows 37, 39 and 46
    // share panel 31; 57, 58 and 59 ask for 57, 59 and 80. A changed order here needs the same
    // change in the expected list.
    for (int k : {10, 21, 29, 37, 39, 46, 57, 58, 59}) click(k);
    EXPECT_EQ(popUps, (std::vector<int>{88, 34, 77, 31, 31, 31, 57, 59, 80}));
    // The perk chooser learns the row's perk kind, and its choice lands in column 1.
    EXPECT_EQ(ScreenItems[46].ActionNo, 13);
    // 13 is the kind row 46 has just left in ActionNo, which is how the chosen level 4 finds its
    // way to transportation.
    RunOwnerStep(OwnerStep::SetStudioPerkLevel, 13, 4);
    EXPECT_EQ(int(n.Transportation[1]), 4);
    RunOwnerStep(OwnerStep::SetStudioSequelPoints, 0, 6);
    EXPECT_EQ(int(n.SequelPoints[1]), 6);
    Money amount;
    // Source 12 must give the studio's salary, 2,000,000 again since the Reset.
    ASSERT_TRUE(LoadAmountSource(12, amount));
    EXPECT_EQ(amount, n.Salary[1]);
}

TEST_F(NegotiationScreen, LeavingLeavesTheRoundCountMark) {
    const struct {
        const char* name;
        int role;
        int rounds;
        int before;
        int after;
    } cases[] = {
        {"one round", 1, 1, 8, 0},
        {"three rounds", 1, 3, 8, 3},
        {"walked out", 1, 4, 128, 128},
        {"director", 11, 3, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurRole = c.role;
        CurTalentId = 2;  // the talent of the negotiation (the casting screen left shows nobody)
        Entry(2, 2, c.before);
        Entry(1, 1, 5);
        // The items are saved before Build replaces them with those of the negotiation.
        SaveScreenItems();
        Build();
        NegotiationRec.RoundCount = c.rounds;
        // Building and counting rounds do not touch the mark; it changes only on leaving through
        // item 62.
        EXPECT_EQ(Mark(2), c.before);
        CurItem = 62;
        AgentNegotiationClick();
        EXPECT_EQ(Mark(2), c.after);
        EXPECT_EQ(Mark(1), 5);  // another talent's entry
        EXPECT_EQ(InNegotiation[1], 0);
        EXPECT_EQ(ActivePanel, 0);
    }
    // A talent without an audition entry leaves no mark anywhere.
    CurRole = 1;
    CurTalentId = 2;
    // Both entries now belong to talent 1, so talent 2 has none. A count of 3 would show up as
    // mark 3 if it were written to either of them.
    Entry(2, 1, 8);
    Entry(1, 1, 8);
    SaveScreenItems();
    Build();
    NegotiationRec.RoundCount = 3;
    CurItem = 62;
    AgentNegotiationClick();
    EXPECT_EQ(Mark(1), 8);
    EXPECT_EQ(Mark(2), 8);
}

TEST_F(NegotiationScreen, AgentColumnClickReachesTheTakeDemandButtonAtAnyWidth) {
    for (int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        ScrWidth = static_cast<std::int16_t>(width);
        mb0->SetWidth(width);
        Build();
        ASSERT_EQ(DrawFailed, 0);
        // The row's own hit area ends before its partner's begins, and both scale with the width:
        // 487 and 495 at 1024, 609 and 619 at 1280 after rounding 608.75 and 618.75.
        EXPECT_EQ(ScreenItems[34].HitRight, std::nearbyint(width * 487 / 1024.0));
        EXPECT_EQ(ScreenItems[65].HitLeft, std::nearbyint(width * 495 / 1024.0));
        // The middle of the salary row's agent column.
        const ScreenLayoutRec& L = ScreenLayout;
        // The point is worked out from the layout of the current build, so it stays in the agent's
        // column at both widths.
        MouseX = static_cast<std::int16_t>((L.Cap4Left[5] + L.Cap4Right[5]) / 2);
        const ItemBox& row = ScreenItems[65].RowBox;
        MouseY = static_cast<std::int16_t>((row.Top + row.Bottom) / 2);
        // Cleared so that the 65 expected below can only come from this press.
        CurItem = 0;
        PressScreenItem(1);
        EXPECT_EQ(CurItem, 65);
    }
}

TEST_F(NegotiationScreen, OpeningDrawsTheOfficeAndTheScreen) {
    namespace fs = std::filesystem;
    CurScreen = 3;
    ActionCode = 0;
    OpenCastingScreen();
    // The talent is chosen after the casting screen has opened, since that screen can leave nobody
    // selected.
    CurTalentId = 2;
    ReadTalentRec();
    TalentMarks.Rank[2] = 20;
    CurTalent.AgentRating = 50;
    CurScreen = 0;  // no opening round
    ActivePanel = 0;
    OpenAgentNegotiation();
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_FALSE(TalList.Visible);
    EXPECT_EQ(Cap(34), "Salary");
    // The opener has stored the whole item list of the casting screen before putting its own in
    // place.
    EXPECT_EQ(SavedScreenCount, kScreenItemCount);
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(mb1->SaveShownPng((dir / "negotiation_open.png").string()));
    // The end states are forced through the record and rebuilt, without holding a round, because
    // only their look matters here.
    NegotiationRec.AgentWalked = true;
    BuildAgentNegotiationText();
    EXPECT_TRUE(mb1->SaveShownPng((dir / "negotiation_walked_out.png").string()));
    NegotiationRec.AgentWalked = false;
    NegotiationRec.OfferAccepted = true;
    BuildAgentNegotiationText();
    EXPECT_TRUE(mb1->SaveShownPng((dir / "negotiation_accepted.png").string()));
    CurItem = 62;
    AgentNegotiationClick();
    EXPECT_EQ(InNegotiation[1], 0);
    EXPECT_EQ(ActivePanel, 0);
}

// The sequel line of a cast role was cut at the offer column's end ("Needed For Sequel: This
// Ch"): it fits the place it is drawn in, and stands clear of every other text and mark, at
// either size.
TEST_F(NegotiationScreen, TheSequelLineFitsItsPlace) {
    ASSERT_TRUE(test::UseShippedData());
    for (const int width : {1024, 1280}) {
        SCOPED_TRACE(width);
        ScrWidth = static_cast<std::int16_t>(width);
        mb0->SetWidth(width);
        mb1->SetWidth(width);
        CurProject.RoleDesc13[CurRole] = 0;  // no sequel code: the longest line
        CurProject.RoleDesc12[CurRole] = 1;
        // Set up on mb1 before the build so that the texts drawn from here on are recorded.
        test::DrawnBoxes drawn(mb1.get());
        Build();
        DrawScreenItems();
        // Picks the texts that begin with the sequel caption; rfind with position 0 matches only
        // at the start.
        const auto sequelLines = [](const auto& texts) {
            std::vector<std::string> lines;
            for (const std::string& t : texts)
                if (t.rfind("Needed For Sequel", 0) == 0) lines.push_back(t);
            return lines;
        };
        std::vector<std::string> drawnTexts;
        for (const test::DrawnBox& b : drawn.Boxes())
            if (b.text) drawnTexts.push_back(b.what);
        const std::vector<std::string> shown = sequelLines(drawnTexts);
        const std::vector<std::string> cut = sequelLines(drawn.CutTexts());
        ASSERT_EQ(DrawFailed, 0);
        // Without this, a line that was never drawn would pass both checks below, as nothing could
        // be cut or overlapped.
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(cut, std::vector<std::string>());
        // An overlap is described in one string, so the caption is looked for anywhere in it and
        // not only at its start.
        std::vector<std::string> onIt;
        for (const std::string& o : drawn.Overlaps())
            if (o.find("Needed For Sequel") != std::string::npos) onIt.push_back(o);
        EXPECT_EQ(onIt, std::vector<std::string>());
    }
}

// The sequel lines read the role's sequel code and character fate as the development sheet
// sets them: the screen showed the sequel-contract flag instead and never the fate.
TEST_F(NegotiationScreen, SequelLinesShowTheRolesFateAndSequelCode) {
    const struct {
        int needed, fate;
        const char* line61;
        const char* line56;
    } cases[] = {
        {1, 1, "Needed For Sequel: No", "No"},
        {2, 2, "Needed For Sequel: Yes", "No (Character Dies)"},
        {0, 1, "Needed For Sequel: This Character Survives", "No"},
        {0, 2, "Needed For Sequel: This Character Dies", "No (Character Dies)"},
    };
    ASSERT_TRUE(test::UseShippedData());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line61);
        CurProject.RoleDesc13[CurRole] = static_cast<Byte>(c.needed);
        CurProject.RoleDesc12[CurRole] = static_cast<Byte>(c.fate);
        Build();
        EXPECT_EQ(ItemText(ScreenItems[61].Caption2), c.line61);
        EXPECT_EQ(ItemText(ScreenItems[56].Caption2), c.line56);
    }
}

}  // namespace
}  // namespace velmora
