// The standings panel: the points to rank table, the block text (capital title, points with
// separators, the mark, a literal "&"), the drawing calls for no, one and four shadows with
// the viewer's options and each player's colours, ten blocks whatever the number of studios,
// and the viewer kept in CurPlayer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "records/reports_fixture.h"
#include "records/standings_panel.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// A help file holding rank records 71-85: title "Rank n", body "About rank n".
void WriteRankTexts() {
    std::string bytes(90 * kHelpRecLen, ' ');
    for (int n = 71; n <= 85; ++n) {
        HelpRec r{};
        r.Title = "Rank " + std::to_string(n);
        r.Body = n == 73 ? "Cast & crew" : "About rank " + std::to_string(n);
        std::memcpy(bytes.data() + (n - 1) * kHelpRecLen, RecordBytes(r), kHelpRecLen);
    }
    test::WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

struct Standings : test::ReportsFixture {
    std::vector<TextDrawCall> calls;

    void SetUp() override {
        ReportsFixture::SetUp();
        WriteRankTexts();
        CurGame.NumStudios = 6;
        for (int i = 1; i <= 10; ++i) {
            PlayerRec& p = Players[i];
            p.FirstName = "Owner";
            p.MiddleName = "";
            p.LastName = std::to_string(i);
            p.StudioName = "Studio " + std::to_string(i);
            p.StyleColors[3] = RGB(i, 100, 0);  // normal
            p.StyleColors[6] = RGB(i, 0, 50);   // shadow
            p.StandingsValue = 0;
        }
        CurPlayer = 3;
        SetTextRecorder([this](const TextDrawCall& c) {
            if (c.kind == TextDrawCall::DrawText) calls.push_back(c);
        });
    }
    void TearDown() override { SetTextRecorder({}); }
    void Draw(bool shadow, bool allSides) {
        Players[3].StyleShadow = shadow ? Flag::True : Flag::False;
        Players[3].StyleOutline = allSides ? Flag::True : Flag::False;
        calls.clear();
        DrawStandingsPanel();
    }
};

TEST(StandingsRanks, PointsToHelpRecord) {
    const std::pair<int, int> cases[] = {{0, 71},   {1, 72},   {24, 72},  {25, 73},  {49, 73},
                                         {50, 74},  {99, 74},  {100, 75}, {199, 76}, {200, 77},
                                         {299, 77}, {300, 78}, {999, 84}, {1000, 85}, {32767, 85},
                                         {-1, 85},  {-32768, 85}};
    for (const auto& [points, record] : cases)
        EXPECT_EQ(StandingRankRecord(points), record) << points;
}

TEST_F(Standings, TenBlocksWithoutShadowsInEachPlayersColour) {
    Draw(false, true);  // all sides asked for, but no shadow at all
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(CurPlayer, 3);
    for (int i = 1; i <= 10; ++i) {
        const TextDrawCall& c = calls[i - 1];
        const int x = i <= 5 ? 10 : 522;
        const int y = 16 + ((i - 1) % 5) * 96;
        EXPECT_EQ(c.rect.left, x) << i;
        EXPECT_EQ(c.rect.top, y) << i;
        EXPECT_EQ(c.rect.right, x + 490) << i;
        EXPECT_EQ(c.rect.bottom, y + 80) << i;
        EXPECT_EQ(c.flags, 0x810) << i;
        EXPECT_EQ(c.colour, RGB(i, 100, 0)) << i;
        EXPECT_EQ(c.text, "RANK 71 " + DictMark380 + " 0 Points\r\nOwner " + std::to_string(i) +
                              " " + DictMark380 + " Studio " + std::to_string(i) +
                              "\r\nAbout rank 71")
            << i;
    }
}

TEST_F(Standings, OneShadowOrFourInTheDrawnPlayersShadowColour) {
    Draw(true, false);
    ASSERT_EQ(calls.size(), 20u);
    const TextDrawCall& shadow = calls[2];  // player 2's shadow, then its text
    EXPECT_EQ(shadow.colour, RGB(2, 0, 50));
    EXPECT_EQ(shadow.rect.left, 11);
    EXPECT_EQ(shadow.rect.top, 16 + 96 + 1);
    EXPECT_EQ(calls[3].colour, RGB(2, 100, 0));
    EXPECT_EQ(calls[3].rect.left, 10);

    Draw(true, true);
    ASSERT_EQ(calls.size(), 50u);
    const int shifts[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int k = 0; k < 4; ++k) {
        const TextDrawCall& c = calls[5 + k];  // player 2: five calls from the sixth
        EXPECT_EQ(c.colour, RGB(2, 0, 50)) << k;
        EXPECT_EQ(c.rect.left, 10 + shifts[k][0]) << k;
        EXPECT_EQ(c.rect.top, 112 + shifts[k][1]) << k;
        EXPECT_EQ(c.rect.right, 500 + shifts[k][0]) << k;
    }
    EXPECT_EQ(calls[9].colour, RGB(2, 100, 0));
    EXPECT_EQ(CurPlayer, 3);
}

TEST_F(Standings, PointsWithSeparatorsAndALiteralAmpersand) {
    Players[7].StandingsValue = 1234;
    Players[8].StandingsValue = 30;
    Players[9].StandingsValue = -5;
    Draw(false, false);
    const std::string head = "RANK 85 " + DictMark380 + " 1,234 Points\r\n";
    EXPECT_EQ(calls[6].text.substr(0, head.size()), head);
    EXPECT_EQ(calls[7].text.rfind("\r\nCast & crew"), calls[7].text.size() - 13);
    EXPECT_NE(calls[8].text.find(" -5 Points"), std::string::npos);
    EXPECT_NE(calls[7].flags & 0x800, 0);  // "&" stays an ordinary character
}

TEST_F(Standings, AMissingHelpFileStillDrawsTheBlocks) {
    std::remove((test::DataDir() / "MstFiles" / "qvr_help.dat").string().c_str());
    Draw(false, false);
    ASSERT_EQ(calls.size(), 10u);
    EXPECT_EQ(calls[0].text, " " + DictMark380 + " 0 Points\r\nOwner 1 " + DictMark380 +
                                 " Studio 1\r\n");
    EXPECT_EQ(CurPlayer, 3);
}

}  // namespace
}  // namespace velmora
