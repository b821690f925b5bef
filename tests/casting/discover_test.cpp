// Discover New Talent: the tiers and the audition cost, the random starting performer, the 31
// drawn items and their rules, the clicks, the name, biography and picture entries, the
// create (a free record, never a live one; a death when the kind is full) and the cancel.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "images/talent_picture_picker.h"
#include "platform/message_box.h"
#include "platform/files.h"
#include "platform/random.h"
#include "setup/dice.h"
#include "support/test_support.h"
#include "casting/casting_screen.h"
#include "casting/casting_items.h"
#include "casting/casting_screen_fixture.h"
#include "casting/discover.h"
#include "schedules/talent_hire.h"
#include "agenda/agenda.h"
#include "ui/screen_input.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// The project slot that the casting fixture uses. The tests need it to find the role's audition
// count, its filed audition and the project's record on disk.
constexpr int kSlot = test::CastingScreenFixture::kSlot;

// A name file: last names "Last<n>", male first names "Male<n>", female "Fem<n>".
std::string NameFile() {
    std::string out;
    // The numbers run on across the three groups, so the first male name is "Male2401" and the
    // first female one "Fem2901". A test can therefore tell from the letters alone which part of
    // the file a name was drawn from.
    for (int n = 1; n <= 3400; ++n) {
        std::string s = n <= 2400   ? "Last" + std::to_string(n)
                        : n <= 2900 ? "Male" + std::to_string(n)
                                    : "Fem" + std::to_string(n);
        // Each entry is a fixed 17 bytes: the name padded with blanks to 15, then two zero bytes.
        // The longest name here has 8 characters, so the resize pads and does not cut.
        s.resize(15, ' ');
        out += s + std::string(2, '\0');
    }
    return out;
}

// Reads into a local record instead of going through ReadTalentRec and CurTalent, so a test can
// compare what the file holds with the talent being designed.
TalentRec OnDisk(int id) {
    TalentRec t;
    GetRecord(CurGame.TalentFileNo, id, t);
    return t;
}

// Each studio has a run of 30 records in the project file: slot 1 of studio 1 is record 1, and
// slot 1 of studio 2 is 2 * 30 + 1 - 30 = 31.
ProjectRec ProjectOnDisk(int studio, int slot) {
    ProjectRec p;
    GetRecord(CurGame.ProjectFileNo, studio * 30 + slot - 30, p);
    return p;
}

// The casting game with panel 1, the name file, an empty agenda, a limit of 10 auditions a
// turn with none used, and 500 actors and 500 actresses in play (ids 1-500, 601-1100).
struct Discover : test::CastingScreenFixture {
    // The fixture owns the panel, and Hooks.mb[1] holds only a plain pointer to it. TearDown has
    // to clear that pointer before this member is destroyed.
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 1024, 501);

    void SetUp() override {
        // The base set-up comes first, so the settings made below are the ones that the tests
        // start from.
        CastingScreenFixture::SetUp();
        mb1->SetBackColor(RGB(0, 0, 0));
        mb1->SetAutoRedraw(true);
        Hooks.mb[1] = mb1.get();
        test::WriteDataFile("MstFiles/mfName.dat", NameFile());
        // Only the words these tests look at or compare with. "No Talent Selected" is among them
        // so that a test can show it is not drawn in place of the designed name.
        test::OpenTestGameDict({{137, "Composure"}, {235, "Age"}, {251, "Male"}, {252, "Female"},
                                {267, "Yes"}, {268, "No"}, {441, "("}, {442, ")"}, {461, "$"},
                                {1237, "He Has Been Discovered!"}, {1547, "No Talent Selected"},
                                {2068, "Found by your studio,"}, {2069, "cast at once."}});
        CurGame.GameMonth[2] = 5;  // the news index's month
        ResetAgenda();
        CurGame.TalentAlwaysYes = -1;
        // OptValue60 above 0 switches the audition limit on. What is left is the allowance less
        // TalentsDiscovered, so 4 used out of 10 shows "6 Auditions".
        CurGame.OptValue60 = 10;
        Players[1].DiscoveryAllowance = 10;
        Players[1].TalentsDiscovered = 0;
        CurGame.HumanFlags[1] = true;
        // The counters must agree with the active flags set below: 500 living talents of a kind.
        // With ids 1 to 500 taken, the first free actor record is 501.
        for (int k = 1; k <= 4; ++k) CurGame.NextTalentCounters[k] = 500;
        for (int id = 1; id <= 500; ++id) TalentStatus.TalentActive[id] = true;
        for (int id = 601; id <= 1100; ++id) TalentStatus.TalentActive[id] = true;
        CurRole = 1;
        // The id is set before the read, so that CurTalentId and CurTalent describe the same
        // talent when the screen opens.
        CurTalentId = 2;  // "Bob Ray" shown on the casting screen
        ReadTalentRec();
    }
    void TearDown() override {
        // Done before the base tear-down and before mb1 is destroyed, so the hook is not left
        // pointing at a dead panel.
        Hooks.mb[1] = nullptr;
        CastingScreenFixture::TearDown();
    }

    // Opens the screen on role r.
    static void Open(int r = 1) {
        // OpenDiscoverScreen takes the role from CurRole, not from an argument, so it has to be
        // set first.
        CurRole = r;
        OpenDiscoverScreen();
    }
    // Calls the click handler directly with the item in CurItem and the pressed star in AmtStep,
    // without the mouse code. Rows that have no stars leave the step at 0.
    static void Click(int item, int step = 0) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(step);
        DiscoverTalentClick();
    }
    // Every attribute in the same tier.
    static void AllInTier(int tier) {
        // Items 11 to 19 are the nine attribute rows. Each click draws a new value in the tier and
        // works out the cost again.
        for (int item = 11; item <= 19; ++item) Click(item, tier);
    }
};

// A tier is 20 values wide, so tier 3 covers 41 to 60. Tiers outside 1 to 5, here 0 and 7, are
// drawn as tier 5. GetValueBracket must lead back from either end of a tier to its number, or the
// stars shown would not match the stars pressed.
TEST(DiscoverTiers, TieredRandomValueLandsInItsOwnBracket) {
    // tier, lowest and highest draw: the value and its bracket
    const struct {
        int tier;
        int low, high, bracket;
    } cases[] = {{1, 1, 20, 1}, {2, 21, 40, 2}, {3, 41, 60, 3}, {4, 61, 80, 4},
                 {5, 81, 100, 5}, {0, 81, 100, 5}, {7, 81, 100, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        // One draw for each of the two calls below, in that order: 0.0 gives the lowest value of
        // the tier and 0.9999 the highest.
        ScriptRandomDraws({0.0f, 0.9999f});
        const int low = TieredRandomValue(c.tier);
        const int high = TieredRandomValue(c.tier);
        EXPECT_EQ(low, c.low);
        EXPECT_EQ(high, c.high);
        EXPECT_EQ(GetValueBracket(low), c.bracket);
        EXPECT_EQ(GetValueBracket(high), c.bracket);
    }
}

// The 25 for all in tier 5 is the sum of the single costs: seven attributes at 3 make 21, and Work
// Ethic and Composure at 2 make 4. Tiers 1 and 2 cost nothing.
TEST_F(Discover, TheCostFollowsTheTiersWithLighterWorkEthicAndComposure) {
    Open();
    // the tier of every attribute, then one attribute's (row) tier: the cost
    const struct {
        const char* name;
        int all, row, tier, cost;
    } cases[] = {{"all in tier 1", 1, 0, 0, 0},
                 {"all in tier 2", 2, 0, 0, 0},
                 {"all in tier 5", 5, 0, 0, 25},
                 {"Action in tier 3", 1, 11, 3, 1},
                 {"Action in tier 4", 1, 11, 4, 2},
                 {"Action in tier 5", 1, 11, 5, 3},
                 {"Work Ethic in tier 4", 1, 17, 4, 1},
                 {"Work Ethic in tier 5", 1, 17, 5, 2},
                 {"Composure in tier 4", 1, 18, 4, 1},
                 {"Composure in tier 5", 1, 18, 5, 2},
                 {"Takes Direction in tier 5", 1, 19, 5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts all nine rows back to the case's common tier, so the cost of the row raised in the
        // case before does not carry over.
        AllInTier(c.all);
        // Row 0 marks a case in which no single attribute differs from the rest.
        if (c.row != 0) Click(c.row, c.tier);
        EXPECT_EQ(DiscoverCost, c.cost);
        EXPECT_EQ(Value(27), std::to_string(c.cost));
        if (c.row != 0) {
            EXPECT_EQ(Button(c.row), c.tier);
        }
    }
}

TEST_F(Discover, TheStartingPerformerIsARandomNewcomerOfTheRolesGenderAndAge) {
    // Role 1 asks for age 40 and must get exactly that. Role 2 has age 0, which leaves the age
    // open, and the newcomer is then drawn between 15 and 34.
    CurProject.RoleAge[1] = 40;
    CurProject.RoleAge[2] = 0;
    CurProject.RoleTalentKind[2] = 2;
    CurProject.RoleDesc9[2] = 3;  // nude scenes
    CurProject.RoleActive[2] = true;
    // Taken before the first opening. The design carries talent 2's id while it is open, so
    // writing it too early would land in this record.
    const TalentRec shownBefore = OnDisk(2);
    for (int r : {1, 2}) {
        SCOPED_TRACE(r);
        // The opening for role 1 has put a newcomer in CurTalent, so talent 2 is read again to
        // give both roles the same start.
        CurTalentId = 2;
        ReadTalentRec();
        Open(r);
        const TalentRec& t = CurTalent;
        EXPECT_EQ(InDiscover, -1);
        EXPECT_EQ(DiscoverSavedTalentId, 2);
        EXPECT_EQ(CurTalentId, 2);
        EXPECT_EQ(t.GameDbIndex, 2);  // the shown talent's id until created
        EXPECT_EQ(int(t.Gender), r);
        EXPECT_EQ(int(t.Category), r);
        if (r == 1) {
            EXPECT_EQ(int(t.Age), 40);
        }
        if (r == 2) {
            EXPECT_GE(int(t.Age), 15);
            EXPECT_LE(int(t.Age), 34);
        }
        for (int item = 11; item <= 19; ++item) EXPECT_EQ(Button(item), 1) << item;
        // Taken from the role: only role 2 was given nude scenes above, so only its newcomer
        // starts with the consent.
        EXPECT_EQ(t.DoesNudity.isSet(), r == 2);
        EXPECT_TRUE(t.TakesSmallRoles.isSet());
        EXPECT_EQ(t.SalaryAsTalent, Money(50000));
        EXPECT_EQ(t.PerDiemMonthly, Money(1000));
        EXPECT_GE(int(t.PersonalByte1), 51);  // the hidden rating
        EXPECT_LE(int(t.TalentRating), 100);
        EXPECT_EQ(t.FirstName.trimmed().substr(0, r == 1 ? 4 : 3), r == 1 ? "Male" : "Fem");
        EXPECT_EQ(t.LastName.trimmed().substr(0, 4), "Last");
        EXPECT_EQ(t.Biography.trimmed(), "");
        EXPECT_EQ(t.UniqueIdx.trimmed().size(), 12u);
        // The design is not hired yet. The mark is expected only after the create button, in the
        // create test below.
        EXPECT_FALSE(t.HireMark.isSet());
    }
    const TalentRec shownAfter = OnDisk(2);
    // Compares the whole record byte by byte, so a change in a field that no test names would also
    // show.
    EXPECT_EQ(std::memcmp(&shownAfter, &shownBefore, sizeof shownBefore), 0)
        << "the shown talent's record is untouched";
}

TEST_F(Discover, TheDrawnItems) {
    Players[1].TalentsDiscovered = 4;
    // The lock is stored as -1 for on and 0 for off. With it on, row 21 reads "Yes" and the sequel
    // terms below it are drawn in the normal colour instead of the dimmed one.
    CurProject.RoleDiscovered[1] = -1;  // the role's sequel lock
    Open();
    // The name is random, so the expected text can only be put together after the opening.
    const std::string name = ItemText(CurTalent.FirstName) + " " + ItemText(CurTalent.LastName);
    // item, caption, value, button row
    const struct {
        int item;
        std::string caption, value;
        int button;
    } rows[] = {{1, "Name", name, 23},
                {2, "Gender", "MALE", -1},
                {3, "Age", "30", -1},
                {4, "Image", "", 23},
                {5, "Biography", "", 23},
                {6, "Salary", "$50,000", -1},
                {7, "Points", "0%", -1},
                {8, "Per Diem", "$1,000", -1},
                {9, "Pay Or Play", "No", -1},
                {10, "Talent Attributes", "", -1},
                {11, "Action", "", 1},
                {18, "Composure", "", 1},
                {19, "Takes Direction", "", 1},
                {20, "Does Nudity", "No", 20},
                {21, "Locked In For Sequel", "Yes", 20},
                {22, "Sequel Minimum", "$800,000,000", -1},
                {23, "Sequel Salary", "$150,000", -1},
                {24, "Sequel Points", "0", -1},
                {25, "", "", -1},
                {26, "Costs", "", -1},
                {27, "Auditions", "0", -1},
                {28, "", "", -1},
                {29, "Discover New Talent", "6 Auditions", 23},
                {30, "", "", -1},
                {31, "Cancel", "", 23}};
    // In this table button 23 stands on the rows that open an entry or act, 20 on the two yes/no
    // rows, the tier itself on the attribute rows, and -1 on rows that cannot be pressed.
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(Cap(r.item), r.caption);
        EXPECT_EQ(Value(r.item), r.value);
        EXPECT_EQ(Button(r.item), r.button);
    }
    EXPECT_EQ(ScreenItems[10].Heading, -1);
    EXPECT_EQ(ScreenItems[29].HelpNo, 369);
    EXPECT_EQ(ScreenItems[22].ValueColour, TextColour());
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(ScreenLayout.ColumnCount, 1);
    EXPECT_EQ(ScreenLayout.ColRight[1], 5 + 330);
    EXPECT_EQ(mb1->Top(), 1);
    EXPECT_TRUE(mb1->Visible());
}

TEST_F(Discover, TheCreateButtonAndItsReasons) {
    // option, auditions used, entries used, first name, cost tier of Action: create button
    // and item 29's value, item 28's caption
    const struct {
        const char* name;
        int option, used, entries;
        const char* first;
        int actionTier;
        int button;
        const char* value;
        const char* reason;
    } cases[] = {
        {"auditions left", 10, 4, 0, "Kim", 1, 23, "6 Auditions", ""},
        {"a cost of 3 with 3 left", 10, 7, 0, "Kim", 5, 23, "3 Auditions", ""},
        {"a cost of 3 with 2 left", 10, 8, 0, "Kim", 5, -1, "Not Enough Auditions", ""},
        {"a cost of 0 with none left", 10, 10, 0, "Kim", 2, 23, "0 Auditions", ""},
        {"no limit: no costs shown", 0, 40, 0, "Kim", 5, 23, "", ""},
        {"no name", 10, 0, 0, "", 1, -1, "10 Auditions", "Talent Has No Name"},
        {"no name and no limit", 0, 0, 0, "", 1, -1, "", "Talent Has No Name"},
        // Filing a 16th audition would overwrite entry 15.
        {"the role's 15 entries used", 10, 0, 15, "Kim", 1, -1, "Not Enough Auditions", ""},
        {"14 entries used", 10, 0, 14, "Kim", 1, 23, "10 Auditions", ""},
    };
    // The cost is compared with what is left: 10 - 8 = 2 does not cover a cost of 3, while 10 - 7
    // = 3 does. A cost of 0 passes even with none left. With the option at 0 neither the count nor
    // the costs matter, but the missing name still blocks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.OptValue60 = static_cast<std::int16_t>(c.option);
        Players[1].TalentsDiscovered = static_cast<std::int16_t>(c.used);
        // Entries filed for the role are a separate limit from the studio's auditions. At 15 the
        // button goes off though 10 auditions are left, and the same "Not Enough Auditions" text
        // is shown.
        Players[1].CastingCounts(kSlot, 1) = c.entries;
        Open();
        AllInTier(1);
        Click(11, c.actionTier);
        // Set after the clicks, since opening fills in a random name. Writing the field does not
        // redraw anything, hence the explicit draw that follows.
        CurTalent.FirstName = c.first;
        DrawDiscoverScreen();
        EXPECT_EQ(Button(29), c.button);
        EXPECT_EQ(Value(29), c.value);
        EXPECT_EQ(Cap(28), c.reason);
        EXPECT_EQ(Cap(26), c.option > 0 ? "Costs" : "");
        EXPECT_EQ(Cap(27), c.option > 0 ? "Auditions" : "");
        // A blocked button needs both signs: no button row, and the item marked inactive.
        if (c.button == -1) {
            EXPECT_NE(ScreenItems[29].Inactive, 0);
        }
    }
}

TEST_F(Discover, TogglesAndTheSequelLockDimming) {
    Open();
    EXPECT_EQ(ScreenItems[22].ValueColour, DimColour());
    EXPECT_EQ(ScreenItems[24].Caption1Colour, DimColour());
    // item clicked: nudity, lock
    const struct {
        int item;
        bool nudity;
        int lock;
    } steps[] = {{20, true, 0}, {20, false, 0}, {21, false, -1}, {21, false, 0}, {21, false, -1}};
    // The steps build on each other without reopening. Nudity goes on and off while the lock stays
    // at 0, then the lock alone changes, and the last step leaves it on for the colour check
    // below.
    for (const auto& s : steps) {
        Click(s.item);
        EXPECT_EQ(CurTalent.DoesNudity.isSet(), s.nudity);
        EXPECT_EQ(CurProject.RoleDiscovered[1], s.lock);
    }
    EXPECT_EQ(ScreenItems[22].ValueColour, TextColour());
    EXPECT_EQ(Value(21), "Yes");
}

// Goes through the mouse handlers instead of Click, so it also covers the way from a point on the
// panel to an item and its star.
TEST_F(Discover, AStarPressedOnTheScreenSetsThatTier) {
    Open();
    const ScreenItem& action = ScreenItems[11];
    // The middle of the third star's box. The point is worked out before the press, and the press
    // and release use the same one.
    const int x = (action.SpriteBox.Left[3] + action.SpriteBox.Right[3]) / 2;
    const int y = (action.SpriteBox.Top[3] + action.SpriteBox.Bottom[3]) / 2;
    PanelMouseDown(1, 1, x, y);
    PanelMouseUp(1, 1, x, y);
    EXPECT_GE(int(CurTalent.ActionRating), 41);
    EXPECT_LE(int(CurTalent.ActionRating), 60);
    EXPECT_EQ(DiscoverCost, 1);
    EXPECT_EQ(Button(11), 3);
}

TEST_F(Discover, NoDesignForARoleOfNoGender) {
    CurProject.RoleTalentKind[3] = 0;
    // ActionCode names the role that OpenCastingScreen opens: role 3, of no gender, has the entry
    // switched off, while role 1 has it on.
    ActionCode = 3;
    OpenCastingScreen();
    EXPECT_EQ(Cap(36), "Discover New Talent");
    EXPECT_EQ(Button(36), -1);
    ActionCode = 1;
    OpenCastingScreen();
    EXPECT_EQ(Button(36), 23);

    // The opening must refuse by itself too, not only through the inactive entry: InDiscover stays
    // 0.
    Open(3);
    EXPECT_EQ(InDiscover, 0);
    // Set again so that the create is surely tried on the role of no gender, whatever the refused
    // opening left in CurRole.
    CurRole = 3;
    EXPECT_FALSE(CreateDiscoveredTalent());
    EXPECT_TRUE(OnDisk(2).FirstName.trimmed() == "Bob");
}

TEST_F(Discover, AFailureWhileOpeningIsReportedAndTheScreenStaysAsBuilt) {
    // Without the name file no starting name can be drawn, which makes the opening fail part of
    // the way through.
    std::filesystem::remove(test::DataDir() / "MstFiles" / "mfName.dat");
    // The answer has to be lined up before the opening, because the message box is shown during
    // that call.
    test::ExpectMessage(AnsOk);
    Open();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Could not Discover New Talent.");
    EXPECT_EQ(InDiscover, -1);  // Escape leads back to the casting screen
    EXPECT_EQ(ActivePanel, 1);
}

TEST_F(Discover, NamePartsAreTrimmedAndANameInUseIsRefusedInAnyLetterCase) {
    Open();
    std::vector<std::string> typed;
    std::vector<int> modes;
    // Stands in for the text entry. It notes which part is asked for (UserChoice 5 first, 6
    // middle, 7 last) and hands back the next typed text, or a blank when none is left. "<esc>"
    // acts as Escape: empty text with EscapePressed set.
    Hooks.ShowTextEntry = [&] {
        modes.push_back(UserChoice);
        WorkText = typed.empty() ? "" : typed.front();
        if (!typed.empty()) typed.erase(typed.begin());
        if (WorkText == "<esc>") {
            WorkText.clear();
            EscapePressed = -1;
        }
    };

    // Accepted parts, trimmed; a blank middle name is left blank.
    typed = {"  Kim ", "", " Vale  "};
    Click(1);
    EXPECT_EQ(modes, (std::vector<int>{5, 6, 7}));
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Kim");
    // Looks at the stored characters themselves, to show that the name begins at the first one
    // with no blanks in front.
    EXPECT_EQ(std::string(CurTalent.FirstName.chars, 3), "Kim");
    EXPECT_EQ(CurTalent.LastName.trimmed(), "Vale");
    EXPECT_EQ(Value(1), "Kim Vale");
    EXPECT_EQ(CurTalentId, 2);

    // Escape on the first part: the other parts are not asked.
    modes.clear();
    typed = {"<esc>"};
    Click(1);
    EXPECT_EQ(modes, (std::vector<int>{5}));
    EXPECT_EQ(Value(1), "Kim Vale");

    // "ANN" then "lee" makes Ann Lee's name (id 1) in other letters: the last part goes back.
    modes.clear();
    // Each part is checked as it is entered. "ANN" with the old last name Vale is free and is
    // kept; "lee" then completes a name in use, so only the last name returns to Vale.
    typed = {"ANN", "", "lee"};
    test::ExpectMessage(AnsOk);
    Click(1);
    EXPECT_EQ(modes, (std::vector<int>{5, 6, 7}));
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Talent name already exists.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    EXPECT_EQ(Value(1), "ANN Vale");

    // The refusal on the first part skips the rest.
    CurTalent.LastName = "LEE";
    modes.clear();
    typed = {"ann", "X", "Y"};
    test::ExpectMessage(AnsOk);
    Click(1);
    EXPECT_EQ(modes, (std::vector<int>{5}));
    EXPECT_EQ(Value(1), "ANN LEE");  // the first part kept its text
    // The list of shown messages grows through the test: one from the refusal before and one from
    // this one.
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

TEST_F(Discover, BiographyAndPicture) {
    Open();
    // 450 letters behind two blanks. The blanks must go before the cut to 400, since cutting first
    // would leave only 398 letters. The entry is told the limit through UserChoice.
    std::string bio(450, 'b');
    Hooks.ShowTextEntry = [&] {
        EXPECT_EQ(UserChoice, 400);
        WorkText = "  " + bio;
    };
    Click(5);
    EXPECT_EQ(CurTalent.Biography.trimmed(), std::string(400, 'b'));
    Hooks.ShowTextEntry = [] { WorkText = ""; };  // left blank: kept
    Click(5);
    EXPECT_EQ(CurTalent.Biography.trimmed(), std::string(400, 'b'));

    // Replaces only the picker window. UseTalentPicture itself runs, and the path it leaves in
    // WorkText is what the screen stores.
    ShowNewImage = [] { UseTalentPicture("kim_vale.jpg"); };
    Click(4);
    EXPECT_EQ(CurTalent.PicFile.trimmed(), "\\PicTalent\\kim_vale.jpg");
    EXPECT_EQ(Value(4), "\\PicTalent\\kim_vale.jpg");
    // A picker that hands nothing back must not blank the picture chosen before.
    ShowNewImage = [] {};  // nothing picked: kept
    Click(4);
    EXPECT_EQ(CurTalent.PicFile.trimmed(), "\\PicTalent\\kim_vale.jpg");
}

TEST(DiscoverPicturePicker, TheNameHandedBackIsPlainAndFitsTheRecord) {
    // picked name: handed back, or the message that refuses it
    const std::string fits(50 - 11, 'p');  // "\PicTalent\" is 11 characters
    const std::string plain = "This picture cannot be used: its name is not a plain file name.";
    const struct {
        std::string name;
        std::string workText;
        std::string message;
    } cases[] = {{"kim.jpg", "\\PicTalent\\kim.jpg", ""},
                 {fits, "\\PicTalent\\" + fits, ""},
                 {fits + "q", "",
                  "Illegal file name length. Total length, including folder name cannot be more "
                  "than 50 characters."},
                 {"..", "", plain},
                 {"a\\b.jpg", "", plain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted afresh for each case, since the messages of earlier cases stay in the list.
        const std::size_t shown = test::ShownMessages().size();
        if (!c.message.empty()) test::ExpectMessage(AnsOk);
        // Old text is put in first to show that a refused name clears WorkText instead of leaving
        // the earlier choice in it.
        WorkText = "old";
        EXPECT_EQ(UseTalentPicture(c.name), !c.workText.empty());
        EXPECT_EQ(WorkText, c.workText);
        if (!c.message.empty()) {
            ASSERT_EQ(test::ShownMessages().size(), shown + 1);
            EXPECT_EQ(test::ShownMessages().back().text, c.message);
        }
    }
    WorkText = "old";
    // With no picker set, opening it must still clear WorkText, so that the caller does not take
    // old text for a picture.
    ShowNewImage = nullptr;
    OpenTalentPicturePicker();
    EXPECT_EQ(WorkText, "");
}

TEST_F(Discover, CancelGivesBackTheLockAndTheTalentAndWritesNothing) {
    // The whole talent file is kept as bytes, so that a write to any record before the cancel
    // would be noticed.
    const std::string talentFile = test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" /
                                                        "QVRGameTalent.tdb");
    CurProject.RoleDiscovered[1] = 0;
    Open();
    // The lock is changed in CurProject as soon as it is clicked, not at the create, so the cancel
    // has to put the old value back itself.
    Click(21);
    Click(11, 5);
    EXPECT_EQ(CurProject.RoleDiscovered[1], -1);
    Click(31);
    EXPECT_EQ(InDiscover, 0);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurProject.RoleDiscovered[1], 0);
    EXPECT_EQ(CurRole, 1);
    EXPECT_EQ(Players[1].TalentsDiscovered, 0);
    EXPECT_EQ(CurGame.NextTalentCounters[1], 500);
    EXPECT_EQ(AgendaCount, 0);
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "SavedGames" / "SG000" / "QVRGameTalent.tdb"),
              talentFile);
}

TEST_F(Discover, WithNobodyShownTheDesignStillShowsItsNameAndTheCancelGivesBackNobody) {
    // Nobody is shown on the casting screen: id 0 and an empty record. The design borrows id 1
    // while it is open, since with id 0 the name row would have no talent to show.
    CurTalentId = 0;
    CurTalent = TalentRec();
    Open();
    EXPECT_EQ(CurTalentId, 1);
    EXPECT_EQ(Value(1), ItemText(CurTalent.FirstName) + " " + ItemText(CurTalent.LastName));
    EXPECT_NE(Value(1), "No Talent Selected");
    Click(31);
    EXPECT_EQ(InDiscover, 0);
    // The borrowed id must not lead to a write: record 1 still holds Ann.
    EXPECT_EQ(OnDisk(1).FirstName.trimmed(), "Ann");
}

TEST_F(Discover, CreateHiresIntoAFreeRecordAndReopensCastingOnTheRole) {
    // A death of a lower id: count + 1 would name the live talent 500. The dead talent's own
    // record is not a free one either.
    TalentStatus.TalentActive[450] = false;
    CurTalentId = 450;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    CurTalent.Dead = true;
    CurTalent.FirstName = "Gone";
    WriteTalentRec();
    CurTalentId = 500;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    CurTalent.FirstName = "Live";
    CurTalent.LastName = "Five";
    WriteTalentRec();
    // Gives Live Five a far higher salary than the newcomer's $50,000, so the order of their ranks
    // checked below is certain.
    TalentMarks.Salary[500] = Money(9000000);
    // 499 living talents after the one death, although the highest id in use is 500.
    CurGame.NextTalentCounters[1] = 499;
    CurTalentId = 2;
    ReadTalentRec();

    CurProject.RoleDesc9[1] = 2;   // nude scenes
    CurProject.RoleDesc11[1] = 1;  // stunts
    Players[1].TalentsDiscovered = 2;
    // Three auditions are already filed for the role, so this one must become the fourth and leave
    // those before it alone.
    Players[1].CastingCounts(kSlot, 1) = 3;
    Open();
    Click(21);      // locked in for the sequel
    Click(11, 4);   // Action tier 4: 2 auditions
    CurTalent.Biography = "Found at a county fair.";
    // Kept before the create, because that click ends the design and the name was drawn at random.
    const std::string name = ItemText(CurTalent.FirstName) + " " + ItemText(CurTalent.LastName);
    Click(29);

    constexpr int kNew = 501;
    EXPECT_EQ(InDiscover, 0);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(CurRole, 1);
    EXPECT_EQ(CurGame.NextTalentCounters[1], 500);
    // Every other record as it was.
    EXPECT_EQ(OnDisk(500).FirstName.trimmed(), "Live");
    EXPECT_EQ(OnDisk(450).FirstName.trimmed(), "Gone");
    EXPECT_EQ(OnDisk(2).FirstName.trimmed(), "Bob");

    const TalentRec t = OnDisk(kNew);
    EXPECT_EQ(ItemText(t.FirstName) + " " + ItemText(t.LastName), name);
    EXPECT_EQ(t.GameDbIndex, kNew);
    EXPECT_TRUE(t.Active.isSet());
    EXPECT_TRUE(t.HireMark.isSet());
    EXPECT_EQ(int(t.JobStudio), 1);
    EXPECT_TRUE(TalentStatus.TalentActive[kNew].isSet());
    EXPECT_EQ(int(TalentStatus2.TalentRatings(1, kNew)), int(t.ActionRating));
    EXPECT_EQ(int(TalentMarks.Mark[kNew]), 30);
    EXPECT_EQ(TalentMarks.Salary[kNew], Money(50000));
    // Fault pinned: ranked before it was in play, the newcomer kept rank 0 and the hire's buzz
    // took it for a top star. Ranked by its salary at once: below Live Five.
    EXPECT_GT(TalentMarks.Rank[kNew], TalentMarks.Rank[500]);

    // The 2 used before plus the cost of 2 for Action in tier 4. The role's own count below goes
    // up by one, whatever the cost.
    EXPECT_EQ(Players[1].TalentsDiscovered, 4);
    EXPECT_EQ(int(Players[1].CastingCounts(kSlot, 1)), 4);
    const AuditionResultsRec& a = AuditionResults[1];
    // The place of audition 4 of role 1 in this slot. The id, rating and mark of one audition
    // share this index in their separate arrays.
    const int cell = AuditionResultsRec::Cell(4, 1, kSlot);
    EXPECT_EQ(a.TalentIds[cell], kNew);
    EXPECT_EQ(int(a.Ratings[cell]), 5);
    EXPECT_EQ(int(a.Marks[cell]), 1);
    EXPECT_EQ(ScratchCyE, Money());
    EXPECT_EQ(UserChoice, 0);

    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.RoleTalentId[1], kNew);
    EXPECT_EQ(p.RoleHiredId[1], kNew);
    EXPECT_EQ(p.RoleSalary[1], Money(50000));
    EXPECT_EQ(p.RolePerDiem[1], Money(1000));
    EXPECT_EQ(p.RoleSequelAmount1[1], Money(800000000));
    EXPECT_EQ(p.RoleSequelAmount2[1], Money(150000));
    EXPECT_EQ(p.RoleDiscovered[1], -1);
    EXPECT_TRUE(p.RoleIntroducing[1].isSet());
    EXPECT_EQ(int(p.RoleNudeScenes[1]), 4);
    EXPECT_EQ(int(p.RoleStunts[1]), 2);
    // Read back from the file, since the checks on CurProject show only the copy in memory.
    EXPECT_TRUE(ProjectOnDisk(1, kSlot).RoleIntroducing[1].isSet());

    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Kind, 1);
    EXPECT_EQ(Agenda[1].Headline.trimmed(), GetDictText(1237));
    const std::string text = Agenda[1].Text.trimmed();
    // A search from the end that may start only at position 0, so it succeeds only if the text
    // begins with the name, an empty line and "Age".
    EXPECT_EQ(text.rfind(name + "\r\n\r\nAge", 0), 0u) << text;
    EXPECT_NE(text.find("30\r\n\r\nFound at a county fair."), std::string::npos) << text;
    // The casting screen is back on the role, with the new talent beside the contract.
    EXPECT_EQ(CurTalentId, kNew);
    EXPECT_EQ(ActivePanel, 0);
}

TEST_F(Discover, AFullKindLosesATalentWhoseRecordTheDesignTakes) {
    // The death needs texts for its cause, so the player dictionary is written with these entries
    // and then opened again to take them in.
    std::map<int, std::string> causes;
    for (int n = 1502; n <= 1541; ++n) causes[n] = "Cause " + std::to_string(n);
    test::WriteDataFile("MstFiles/plyrdict.dat", test::DictionaryBytes(causes, 1541));
    OpenPlayerDict();
    // Fills all 600 records of the first kind, ids 1 to 600, with the counter to match, so there
    // is no free one for the design.
    for (int id = 1; id <= 600; ++id) TalentStatus.TalentActive[id] = true;
    CurGame.NextTalentCounters[1] = 600;
    // Opened before the draw is scripted: the opening draws random values itself and would use up
    // the one meant for the victim.
    Open();
    const std::string name = ItemText(CurTalent.FirstName) + " " + ItemText(CurTalent.LastName);
    ScriptRandomDraws({0.5f});  // the victim: 1 + 100 + 200 = id 301
    Click(29);

    EXPECT_EQ(CurProject.RoleTalentId[1], 301);
    const TalentRec t = OnDisk(301);
    EXPECT_EQ(ItemText(t.FirstName) + " " + ItemText(t.LastName), name);
    EXPECT_TRUE(t.Active.isSet());
    EXPECT_FALSE(t.Dead.isSet());
    EXPECT_EQ(CurGame.NextTalentCounters[1], 599);  // the death counted, the design not
    EXPECT_TRUE(TalentStatus.TalentActive[301].isSet());
    // Two entries in order: the death that frees the record comes first, then the discovery that
    // takes it.
    ASSERT_EQ(AgendaCount, 2);
    EXPECT_EQ(Agenda[1].Kind, 15);  // the death
    EXPECT_EQ(Agenda[2].Kind, 1);
}

}  // namespace
}  // namespace velmora
