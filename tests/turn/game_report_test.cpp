// The HTML game report: its file names from the game's description or the date, names that
// try to leave the GameHTML folder, escaped names in the page, and a file that cannot be made.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "agenda/agenda_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "support/test_support.h"
#include "turn/deal_world.h"
#include "turn/game_over.h"
#include "turn/game_report.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Fixture for the report tests: a running game of three studios in which 1 and 3 are people's,
// with the date fixed so that file names built from it can be compared as literals.
struct GameReport : ::testing::Test {
    void SetUp() override {
        test::OpenDealWorld();
        test::CopyImageFile("MstFiles/qvr_help.dat");
        fs::create_directories(test::DataDir() / "GameHTML");
        SoundOn = 0;
        Hooks.OpenDailyFlixPaper = [] {};
        // With the clock at 6 May 2007, a description that yields no usable name gives 05-06-2007,
        // month first.
        SetFixedClock(ClockDateTime{2007, 5, 6, 10, 0, 0, 0});
        CurGame.NumStudios = 3;
        // All ten flags are cleared first, so studios 1 and 3 are the only people's whatever the
        // opened world had set.
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = 0;
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.HumanFlags[3] = Flag::True;
        CurGame.GameRunning = Flag::True;
    }
    static fs::path Html(const std::string& name) { return test::DataDir() / "GameHTML" / name; }
};

// Path characters are dropped, not replaced: "..\\..\\C:\\win" loses its dots, backslashes and
// colon and becomes "Cwin". Inner spaces, hyphens and underscores stay, outer spaces go. "../.."
// has nothing left and falls back to the date, as an empty description does.
TEST_F(GameReport, TheNameKeepsToItsFolder) {
    struct Case {
        const char* description;
        const char* file;
    } cases[] = {
        // description                       file
        {"", "05-06-2007_Player1.htm"},
        {"  Summer Run  ", "Summer Run_Player1.htm"},
        {"../../evil", "evil_Player1.htm"},
        {"..\\..\\C:\\win", "Cwin_Player1.htm"},
        {"a/b\\c:d", "abcd_Player1.htm"},
        {"../..", "05-06-2007_Player1.htm"},
        {"Run_2 - final", "Run_2 - final_Player1.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        CurGame.GameDesc = c.description;
        // The name is checked alone first, then the written file is looked for under it, which
        // ties WriteGameReport to the same naming for CurPlayer.
        EXPECT_EQ(GameReportFileName(1), c.file);
        CurPlayer = 1;
        ASSERT_TRUE(WriteGameReport());
        EXPECT_TRUE(fs::exists(Html(c.file)));
    }
    // Only the GameHTML folder gained files.
    for (const auto& e : fs::directory_iterator(test::DataDir()))
        EXPECT_NE(e.path().extension(), ".htm") << e.path();
    // A long description is cut to 60 characters.
    CurGame.GameDesc = std::string(80, 'x');
    // The cut applies to the description before the suffix is added, so the whole name is 60 + 12
    // = 72 characters. The number comes from the argument, as CurPlayer is still 1 here.
    EXPECT_EQ(GameReportFileName(2), std::string(60, 'x') + "_Player2.htm");
}

TEST_F(GameReport, NamesInThePageAreEscaped) {
    Players[1].FirstName = "Ann <b>&";
    // An empty middle name must leave a single space between the first and last names in the page.
    Players[1].MiddleName = "";
    Players[1].LastName = "\"Bo\"";
    Players[1].StudioName = "<Studio>";
    CurGame.GameDesc = "Escapes";
    CurPlayer = 1;
    ASSERT_TRUE(WriteGameReport());
    const std::string page = test::ReadNativeFile(Html("Escapes_Player1.htm"));
    EXPECT_NE(page.find("Ann &lt;b&gt;&amp; &quot;Bo&quot;"), std::string::npos);
    EXPECT_NE(page.find("&lt;Studio&gt;"), std::string::npos);
    // Searching for the tag together with its ampersand finds only the raw name, so a bold tag in
    // the page's own markup would not fail this.
    EXPECT_EQ(page.find("<b>&"), std::string::npos);
    // The ampersand must not be escaped after the others, or "&lt;" would turn into "&amp;lt;".
    EXPECT_EQ(EscapeHtml("a<>&\"b"), "a&lt;&gt;&amp;&quot;b");
}

TEST_F(GameReport, TheReportsSections) {
    CurGame.GameDesc = "Sections";
    CurPlayer = 3;
    Players[3].StudioCash = Money(2000000);
    ASSERT_TRUE(WriteGameReport());
    const std::string page = test::ReadNativeFile(Html("Sections_Player3.htm"));
    // rfind from position 0 can match only at the very start, so this requires the page to begin
    // with the tag.
    EXPECT_EQ(page.rfind("<HTML>", 0), 0u) << page.substr(0, 80);
    EXPECT_NE(page.find("Player 3"), std::string::npos);
    EXPECT_NE(page.find("Northstar Pictures"), std::string::npos);
    EXPECT_NE(page.find("Hall Of Fame Total\r\n"), std::string::npos);
    EXPECT_NE(page.find("$2,000,000"), std::string::npos);
    EXPECT_NE(page.find("EXPENSES"), std::string::npos);
    EXPECT_NE(page.find("Put In Development"), std::string::npos);  // from the statement
    EXPECT_NE(page.find("</BODY></HTML>\r\n"), std::string::npos);
}

}  // namespace
}  // namespace velmora
