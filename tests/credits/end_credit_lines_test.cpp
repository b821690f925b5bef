// The end-credit entries built from a project: presenter, makers, cast, title, crew, source and
// the closing entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project_file.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_fixture.h"
#include "platform/random.h"

namespace velmora::test {
namespace {

using Lines = EndCreditsGame;

TEST_F(Lines, PartnersNameThePresenters) {
    struct Case {
        int domestic, foreign;
        const char* row1;
        const char* row2;
    };
    // domestic, foreign: the presenter entry's top row and name row
    const Case cases[] = {{0, 0, "", "Harbor Lights"},
                          {2, 0, "Harbor Lights", "And Second Reel"},
                          {0, 3, "Harbor Lights", "And Third Act"},
                          {2, 3, "Harbor Lights", "And Second Reel"}};
    for (const Case& c : cases) {
        CurProject.DomesticPartner = c.domestic;
        CurProject.ForeignPartner = c.foreign;
        BuildEndCreditLines(0);
        EXPECT_EQ(Row(1, 1), c.row1) << c.domestic << "/" << c.foreign;
        EXPECT_EQ(Row(1, 2), c.row2) << c.domestic << "/" << c.foreign;
        EXPECT_EQ(PresenterCreditLine, 1);
    }
}

TEST_F(Lines, PresenterPhraseDrawsOnlyAboveTheBudgetLimit) {
    CurProject.ProductionBudget = Money(100000000);
    const long long before = RandomDrawCount();
    BuildEndCreditLines(0);
    EXPECT_EQ(Row(1, 4), "Presents");
    EXPECT_EQ(RandomDrawCount(), before) << "no draw at the limit";

    struct Case {
        float draw;
        const char* phrase;
    };
    // draw (r = draw x 100): the phrase
    const Case cases[] = {{0.005f, "Proudly Presents"},
                          {0.015f, "Is Proud To Present"},
                          {0.215f, "Presents For Your Viewing Pleasure"},
                          {0.305f, "Proudly Presents"},
                          {0.415f, "Presents A Cinematic Extravaganza"},
                          {0.555f, "Is Proud To Present"},
                          {0.615f, "Presents A Cinematic Experience"},
                          {0.995f, "Proudly Presents"}};
    CurProject.ProductionBudget = Money(100000001);
    for (const Case& c : cases) {
        ScriptRandomDraws({c.draw});
        BuildEndCreditLines(0);
        EXPECT_EQ(Row(1, 4), c.phrase) << c.draw;
    }
}

TEST_F(Lines, MakersTakeTheirArticleAndFallbacks) {
    BuildEndCreditLines(0);
    EXPECT_EQ(Row(2, 2), "an Ezra J.");  // "Ezra J. Moss" begins with a vowel
    EXPECT_EQ(Row(2, 3), "Moss Production");
    EXPECT_EQ(Row(3, 2), "an Ada");
    EXPECT_EQ(Row(3, 3), "Quill Film");

    CurProject.RoleTalentName[12] = "ezra moss";  // a lower-case vowel still takes "an"
    CurProject.RoleTalentId[11] = 0;
    CurProject.RoleTalentName[11] = "";
    BuildEndCreditLines(0);
    EXPECT_EQ(Row(2, 2), "an Ezra J.");
    EXPECT_EQ(Row(3, 2), "a Director");
    EXPECT_EQ(Row(3, 3), "TBA Film");
}

TEST_F(Lines, CastPassesAroundTheTitle) {
    ProjectRec& p = CurProject;
    // Role 1 above the title, of kind 7 with the word optional as its character.
    Hire(1, kActorId, "Lena Voss");
    p.RoleNameAboveTitle[1] = true;
    p.RoleKind[1] = 7;
    p.CharacterName[1] = "OpTiOnAl";
    // Role 2 holds a term that is neither yes nor no: credited nowhere.
    Hire(2, kActorId, "Lena Voss");
    p.RoleNameAboveTitle[2].set(5);
    // Role 3 below the title without a talent; role 4 below with kind 7 and a character.
    p.RoleActive[3] = true;
    Hire(4, kActorId, "Lena Voss");
    p.RoleKind[4] = 7;
    p.CharacterName[4] = "Captain Reed";
    BuildEndCreditLines(0);

    EXPECT_EQ(Row(4, 2), "And Lena");
    EXPECT_EQ(Row(4, 4), "");
    EXPECT_EQ(TitleCreditLine, 5);
    EXPECT_EQ(CurProject.CreditsByte, 5);
    EXPECT_EQ(Row(5, 2), "Night Harbor");
    EXPECT_EQ(Row(6, 2), "Star");
    EXPECT_EQ(Row(6, 3), "TBA 3");
    EXPECT_EQ(Row(7, 2), "And Lena");
    EXPECT_EQ(Row(7, 3), "Voss");
    EXPECT_EQ(Row(7, 4), "as Captain Reed");
    EXPECT_EQ(CrewCreditLine, 8);
}

TEST_F(Lines, SourceEntryOnlyForKindsTwoToTwentyNine) {
    CurProject.SourceAuthor = "Iris Dunmore";
    struct Case {
        int kind;
        bool entry;
    };
    // source kind: whether a source entry follows the crew
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}, Case{30, false}}) {
        CurProject.SourceKind = c.kind;
        BuildEndCreditLines(0);
        const int after = CrewCreditLine + 6;
        EXPECT_EQ(ClosingCreditLine, c.entry ? after + 1 : after) << c.kind;
        if (c.entry) {
            EXPECT_EQ(Row(after, 1), "Based On The Novel By");
            EXPECT_EQ(Row(after, 2), "Iris Dunmore");
        }
    }
}

TEST_F(Lines, ClosingEntriesAndTheWriterFallbacks) {
    ProjectRec& p = CurProject;
    struct Case {
        const char* credit;
        const char* writer;
        const char* author;
        bool producer;
        const char* shown;
    };
    // writing credit, writer, source author, producer hired: the writer entry's name
    const Case cases[] = {{"Credit", "Writer", "Author", true, "Credit"},
                          {"", "Writer", "Author", true, "Writer"},
                          {"", "", "Author", true, "Author"},
                          {"", "", "", true, "Ezra J."},
                          {"", "", "", false, ""}};
    for (const Case& c : cases) {
        p.WritingCredit = c.credit;
        p.WriterName = c.writer;
        p.SourceAuthor = c.author;
        p.RoleTalentId[12] = c.producer ? kProducerId : 0;
        BuildEndCreditLines(0);
        const int owner = ClosingCreditLine;
        EXPECT_EQ(Row(owner + 2, 2), c.shown) << c.shown;
    }
    const int owner = ClosingCreditLine;
    EXPECT_EQ(Row(owner, 1), "Executive");
    EXPECT_EQ(Row(owner, 2), "Mara");
    EXPECT_EQ(Row(owner, 3), "Kell");
    EXPECT_EQ(Row(owner + 1, 2), "Producer");  // no producer: the fallback
    EXPECT_EQ(Row(owner + 3, 1), "Directed By");
    EXPECT_EQ(Row(owner + 3, 2), "Ada");
    EXPECT_EQ(CreditLine(owner + 3).Used, -1);
    // After the last used entry: unused, at the start font.
    const CreditLineRec& after = CreditLine(owner + 4);
    EXPECT_EQ(after.Used, 0);
    EXPECT_EQ(after.FontSize, 20.0f);
    EXPECT_EQ(after.FontName.trimmed(), "Arial");
}

TEST_F(Lines, CrewNamesDrawnOrFixed) {
    const long long before = RandomDrawCount();
    BuildEndCreditLines(0);
    EXPECT_EQ(RandomDrawCount(), before) << "fixed crew names draw nothing";
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Row(CrewCreditLine + k, 2), "Jordan");
        EXPECT_EQ(Row(CrewCreditLine + k, 3), "Avery");
    }
    EXPECT_EQ(Row(CrewCreditLine, 1), "Casting");
    EXPECT_EQ(Row(CrewCreditLine + 5, 1), "Camera");

    // Every crew entry draws a, b, the last name and c; c = 3 names the company each time it
    // can, but it stands once only (no c is drawn after it).
    std::vector<float> draws;
    for (int k = 0; k < 6; ++k) {
        draws.insert(draws.end(), {0.5f, 0.0f, 0.0f});
        if (k == 0 || k == 1) draws.push_back(k == 1 ? 3.0f / 250 + 0.0001f : 0.9f);
    }
    ScriptRandomDraws(draws);
    BuildEndCreditLines(-1);
    EXPECT_EQ(Row(CrewCreditLine, 2), "First 326");  // a = 50 picks the second first-name block
    EXPECT_EQ(Row(CrewCreditLine, 3), "Last 401");
    EXPECT_EQ(Row(CrewCreditLine + 1, 2), "Dravik");
    EXPECT_EQ(Row(CrewCreditLine + 1, 3), "");
    int company = 0;
    for (int k = 0; k < 6; ++k) company += Row(CrewCreditLine + k, 2) == "Dravik";
    EXPECT_EQ(company, 1);
}

TEST_F(Lines, CutLeavesOneEmptyEntry) {
    BuildEndCreditLines(0);
    CutEndCreditLines();
    EXPECT_EQ(CreditLineTop(), 1);
    EXPECT_EQ(CreditLine(1).Used, 0);
    EXPECT_THROW(CreditLine(2), RuntimeError);
}

}  // namespace
}  // namespace velmora::test
