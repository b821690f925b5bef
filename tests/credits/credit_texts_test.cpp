// The default words of the credit types: the studio card with its partners and budget
// phrase, the cast cards in both ranges, the production, closing, source and writer cards,
// and the made-up crew names with the company credit at most once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "credits/credit_texts.h"
#include "credits/credits_fixture.h"
#include "credits/crew_names.h"
#include "platform/random.h"

namespace velmora {
namespace {

using test::Line;

// The lines 1-7 of credit type t.
std::vector<std::string> Lines(int t, int count = 7) {
    // Line gives the text without the padding of the stored field, so a blank field compares equal
    // to an empty string.
    std::vector<std::string> lines;
    for (int e = 1; e <= count; ++e) lines.push_back(Line(t, e));
    return lines;
}

// The cases share one project and one set of credits, so the tests reset the credits themselves
// before building.
class CreditTexts : public test::CreditsGame {};

TEST_F(CreditTexts, TheStudioCardNamesPartnersAndPresentsByBudget) {
    struct Case {
        int domestic, foreign;
        Money budget;
        std::vector<std::string> lines;
    };
    // The limit itself still counts as the lower budget: exactly 100,000,000 gives "Presents", and
    // one raw unit more gives "Proudly Presents".
    const Money limit = Money(100000000);
    const Money above = limit + Money::FromRaw(1);
    // partner 1, partner 2, total budget, lines 1-7
    const Case cases[] = {
        {0, 0, limit, {"", "Harbor Lights", "Presents", "", "", "", ""}},
        {0, 0, above, {"", "Harbor Lights", "Proudly Presents", "", "", "", ""}},
        {2, 0, limit, {"", "Harbor Lights", "And", "Second Reel", "Presents", "", ""}},
        {0, 3, limit, {"", "Harbor Lights", "And", "Third Act", "Presents", "", ""}},
        {2,
         3,
         above,
         {"", "Harbor Lights", "And", "Second Reel", "And", "Third Act", "Proudly Presents"}},
        {11, -1, limit, {"", "Harbor Lights", "Presents", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.domestic << "/" << c.foreign);
        // Cards differ in length, so without a reset the lines of a longer card could remain under
        // a shorter one.
        ResetOpeningCredits();
        CurProject.DomesticPartner = c.domestic;
        CurProject.ForeignPartner = c.foreign;
        CurProject.ProductionBudget = c.budget;
        BuildCreditTypeTexts(1);
        EXPECT_EQ(Lines(1), c.lines);
        EXPECT_TRUE(CreditsDesign.TypeInUse[1].isSet());
    }
}

TEST_F(CreditTexts, CastCardsAboveAndBelowTheTitle) {
    struct Case {
        const char* what;
        int active, aboveTitle, introducing, kind;
        const char* character;  // nullptr: a field never written
        int talent;
        int type;  // the type that credits role 3, 0 = neither
        std::vector<std::string> lines;
    };
    const int T = test::kActorId;
    // what, active, above title, newcomer, kind, character, talent, type, lines 1-4
    const Case cases[] = {
        {"plain above", -1, -1, 0, 1, "Mina", T, 6, {"", "Lena Voss", "", ""}},
        {"newcomer above", -1, -1, -1, 1, "Mina", T, 6, {"Introducing", "Lena Voss", "", ""}},
        {"kind 7 above", -1, -1, 0, 7, "Mina", T, 6, {"", "And", "Lena Voss", "as Mina"}},
        {"both above", -1, -1, -1, 7, "Mina", T, 6, {"Introducing", "And", "Lena Voss", "as Mina"}},
        {"plain below", -1, 0, 0, 1, "Mina", T, 17, {"", "Lena Voss", "", ""}},
        {"newcomer below", -1, 0, -1, 1, "Mina", T, 17, {"Introducing", "Lena Voss", "", ""}},
        {"kind 7 below", -1, 0, 0, 7, "Mina", T, 17, {"And", "Lena Voss", "as Mina", ""}},
        {"both below", -1, 0, -1, 7, "Mina", T, 17, {"And", "Lena Voss", "as Mina", ""}},
        {"optional", -1, -1, 0, 7, "  OpTiOnAl", T, 6, {"", "And", "Lena Voss", ""}},
        {"blank character", -1, 0, 0, 7, "", T, 17, {"And", "Lena Voss", "", ""}},
        {"character never written", -1, 0, 0, 7, nullptr, T, 17, {"And", "Lena Voss", "", ""}},
        {"nobody hired", -1, -1, 0, 1, "", 0, 6, {"", "", "", ""}},
        {"inactive", 0, -1, 0, 1, "", T, 0, {"", "", "", ""}},
        {"above title neither yes nor no", -1, 1, 0, 1, "", T, 0, {"", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetOpeningCredits();
        CurProject.RoleActive[3] = c.active;
        CurProject.RoleNameAboveTitle[3] = c.aboveTitle;
        CurProject.RoleIntroducing[3] = c.introducing;
        CurProject.RoleKind[3] = c.kind;
        // A fresh field stands for one that was never written. The nullptr case leaves it so, and
        // it must give the same card as an empty name.
        CurProject.CharacterName[3] = FixedText<50>();
        if (c.character) CurProject.CharacterName[3] = c.character;
        CurProject.RoleTalentId[3] = c.talent;
        for (int t = 4; t <= 24; ++t) {
            if (t == 14) continue;  // the title
            BuildCreditTypeTexts(t);
            // Every cast type is built and checked, not just the expected one, so a role that
            // appeared on both sides of the title would be caught. A role with nobody hired still
            // marks its card as in use.
            EXPECT_EQ(CreditsDesign.TypeInUse[t].isSet(), t == c.type) << "type " << t;
        }
        // Type 0 means that neither card credits the role, so there are no lines to compare.
        if (c.type != 0) {
            EXPECT_EQ(Lines(c.type, 4), c.lines);
        }
    }
}

TEST_F(CreditTexts, ProductionTitleAndClosingCards) {
    struct Case {
        int type;
        std::vector<std::string> lines;
    };
    CurProject.RoleTalentId[11] = 0;  // no director yet
    CurProject.RoleTalentName[11] = "";
    // The small first letter is deliberate input: the cards must show "Ezra". Types 2 and 33 both
    // read this name, while types 3 and 35 read the empty one in slot 11.
    CurProject.RoleTalentName[12] = "ezra J. Moss";
    // type, lines 1-3
    const Case cases[] = {
        {2, {"an", "Ezra J. Moss", "Production"}},
        {3, {"a", "", "Film"}},
        {14, {"", "Night Harbor", ""}},
        {32, {"Executive Producer", "Mara Kell", ""}},
        {33, {"Produced By", "Ezra J. Moss", ""}},
        {35, {"Directed By", "", ""}},
    };
    // One reset is enough here because each case builds a different type. The article follows the
    // name: "an" before the vowel in "Ezra", and "a" when there is no name.
    ResetOpeningCredits();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        BuildCreditTypeTexts(c.type);
        const std::vector<std::string> lines = Lines(c.type, 3);
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(CreditsDesign.TypeInUse[c.type].isSet());
    }
    EXPECT_EQ(CreditsElements.ElementText(14, 2).str(), CurProject.Title.str())
        << "all 50 characters";
    // A missing name is still stored as a full field of 50 spaces, which the unpadded lines above
    // cannot show.
    EXPECT_EQ(CreditsElements.ElementText(35, 2).str(), std::string(50, ' '));
    // Neither 0 nor 36 is a card, so both calls have to return without marking anything as in use.
    BuildCreditTypeTexts(0);
    BuildCreditTypeTexts(36);
    EXPECT_FALSE(CreditsDesign.TypeInUse[0].isSet());
}

TEST_F(CreditTexts, TheSourceCardByKindAndTheScreenplayCredit) {
    struct SourceCase {
        int kind;
        bool inUse;
        const char* line1;
    };
    // source kind, type 31 in use, line 1
    const SourceCase sources[] = {{2, true, "Based On The Novel By"},
                                  {14, true, "Based On The  By"},
                                  {1, false, ""},
                                  {30, false, ""},
                                  {40, false, ""}};
    // The spaces around the author must be gone on the card, which shows "R. Penn".
    CurProject.SourceAuthor = "  R. Penn  ";
    // Kinds 1, 30 and 40 produce no source card: the type stays unused and both lines stay empty,
    // even though an author is set.
    for (const SourceCase& c : sources) {
        SCOPED_TRACE(c.kind);
        ResetOpeningCredits();
        CurProject.SourceKind = c.kind;
        BuildCreditTypeTexts(31);
        EXPECT_EQ(CreditsDesign.TypeInUse[31].isSet(), c.inUse);
        EXPECT_EQ(Line(31, 1), c.line1);
        EXPECT_EQ(Line(31, 2), c.inUse ? "R. Penn" : "");
    }
    struct WriterCase {
        const char *credit, *writer, *author, *line2;
    };
    // writing credit, writer, source author, line 2
    const WriterCase writers[] = {{"Story Guild", "Ann Lark", "R. Penn", "Story Guild"},
                                  {"", "Ann Lark", "R. Penn", "Ann Lark"},
                                  {" ", "", "R. Penn", "R. Penn"},
                                  {"", "", "", ""}};
    // The first name that isn't blank wins, in the order writing credit, writer, source author. A
    // credit of one space counts as blank, so the third case falls through to the author. With all
    // three blank the card is still in use, with its heading alone.
    for (const WriterCase& c : writers) {
        SCOPED_TRACE(c.line2);
        ResetOpeningCredits();
        CurProject.WritingCredit = c.credit;
        CurProject.WriterName = c.writer;
        CurProject.SourceAuthor = c.author;
        BuildCreditTypeTexts(34);
        EXPECT_EQ(Line(34, 1), "Screenplay By");
        EXPECT_EQ(Line(34, 2), c.line2);
        EXPECT_TRUE(CreditsDesign.TypeInUse[34].isSet());
    }
}

TEST_F(CreditTexts, CrewNamesAreDrawnAndTheCompanyCreditStandsOnceAtMost) {
    struct Case {
        bool emptyPool;
        std::vector<float> draws;        // a, b, last name and, while it is free, the company draw
        std::vector<std::string> names;  // line 2 of types 25-30
    };
    // Scaled by 250 this gives 3.5, which truncates to 3. The half keeps float rounding from
    // turning the result into 2.
    const float hit = 3.5f / 250;  // the company draw 3
    // empty pool, draws, names
    const Case cases[] = {
        {false,
         {0.1f, 0, 0, 0.5f, 0.45f, 0.02f, 0.5f,  0.5f, 0,     0,    0,
          hit,  0, 0, hit,  hit,   0.99f, 0.99f, 0.5f, 0.99f, 0.99f},
         {"First 251 Last 401", "First 327 Last 451", kCrewCompanyCredit, "First 251 Last 402",
          "First 325 Last 500", "First 400 Last 500"}},
        {true,
         {0, 0, 0, 0, 0, 0, 0, hit, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {"Robin Ashgrove", kCrewCompanyCredit, "Robin Ashgrove", "Robin Ashgrove",
          "Robin Ashgrove", "Robin Ashgrove"}},
    };
    // In the filled pool the first draw picks a half of the first names, 251 to 325 or 326 to 400,
    // the second a place among its 75, and the third one of 100 last names. For 0.45, 0.02 and 0.5
    // that is 326 + 1 = 327 and 401 + 50 = 451.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.emptyPool);
        test::OpenCrewPlayerDict(c.emptyPool);
        ResetOpeningCredits();
        // The script is loaded after the reset and right before the count is read, so the draws
        // belong to the six cards alone.
        ScriptRandomDraws(c.draws);
        const long long before = RandomDrawCount();
        for (int t = 25; t <= 30; ++t) BuildCreditTypeTexts(t);
        // A name costs four draws while the company credit is free and three once it is used. The
        // first case hits at the third card, 3 * 4 + 3 * 3 = 21; the second hits at the second
        // card, 2 * 4 + 4 * 3 = 20. An empty pool still uses up its draws.
        EXPECT_EQ(RandomDrawCount() - before, static_cast<long long>(c.draws.size()));
        const char* jobs[] = {
            "Casting",        "Music", "Costume Designer", "Editor", "Production Designer",
            "Cinematographer"};
        for (int t = 25; t <= 30; ++t) {
            EXPECT_EQ(Line(t, 1), jobs[t - 25]);
            EXPECT_EQ(Line(t, 2), c.names[t - 25]) << "type " << t;
            EXPECT_TRUE(CreditsDesign.TypeInUse[t].isSet());
        }
        // The flag counts as 0 or 1, which selects type 27 in the first case and type 26 in the
        // second. The space after the six-letter credit shows that no last name was joined to it.
        const std::string company = CreditsElements.ElementText(27 - c.emptyPool, 2).str();
        EXPECT_EQ(company.substr(0, 7), std::string(kCrewCompanyCredit) + " ") << "no last name";
    }
}

}  // namespace
}  // namespace velmora
