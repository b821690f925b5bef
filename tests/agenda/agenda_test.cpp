// Agenda items: the kinds' lines and texts from the registers, the registers a posting clears,
// help-text kinds, the prune at each studio's turn start, the 300-item limit and the two files.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "agenda/agenda.h"
#include "agenda/agenda_kinds.h"
#include "agenda_fixture.h"
#include "assistant/help_text.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "finance/art_gallery.h"
#include "gfx/sound.h"
#include "platform/program.h"

namespace velmora {
namespace {

constexpr const char* kCrLf = "\r\n";

using AgendaItems = test::AgendaFixture;

// A rival's cast project with a release date, as a rival's turn leaves it in CurProject.
void RivalProject() {
    // Starting from a blank record keeps roles and costs of an earlier case out of the expected
    // text. What is set below must match GreenlightHead and the release lines: type 1, genre 3,
    // the title and the names all reappear there.
    CurProject = ProjectRec{};
    ProjectRec& p = CurProject;
    p.Title = "Night Harbor";
    p.StoryType = 1;
    p.Genre = 3;
    p.RoleTalentId[1] = 5;
    p.RoleTalentName[1] = "Ava Stone";
    p.RoleTalentId[3] = 7;
    p.RoleTalentName[3] = "Ben Cole";
    p.RoleTalentName[2] = "Not Hired";  // a name without a talent id is not listed
    // Slots 11 and 12 get a name but no talent id, and both are still expected, as the director
    // and producer lines. The rule that a name needs an id is tested on the starring roles, where
    // role 2 drops out.
    p.RoleTalentName[11] = "Cy Dorn";
    p.RoleTalentName[12] = "Di Eames";
    p.ReleaseMonth = 6;
    p.ReleaseYear = 2031;
    p.Screens = 10;
    p.ReleaseCostItems[1] = Money(1000000);
    p.ReleaseCostItems[3] = Money(250000);
    // A posting of kind 12 puts this message at the head of the item's text, so GreenlightHead
    // begins with the same sentence.
    WorkText = "A release date has been set for this project.";
}

// Expected text of a kind 12 item down to the producer line; the release lines differ by case and
// are appended by the caller. Type and genre are looked up with the numbers RivalProject stores, 1
// and 3, so both functions have to change together.
std::string GreenlightHead() {
    std::string type, genre;
    StoryTypeText(1, type);
    GenreText(3, genre);
    return std::string("A release date has been set for this project.\r\n\r\n") + "Type: " + type +
           kCrLf + "Genre: " + genre + "\r\n\r\nNight Harbor\r\nhas a greenlight, and has been " +
           "cast.\r\n\r\nStarring:\r\nAva Stone\r\nBen Cole\r\n\r\nCy Dorn will direct.\r\n" +
           "Di Eames will produce.\r\n\r\n";
}

// Puts one talent in the registers for the kinds that name a person. The mark is stored under the
// same number as CurTalentId, and its 27 comes back as "age 27" in the new talent case. The empty
// middle name must leave a single space in "Mira Lund". Gender decides between the actor and
// actress headlines of kind 1.
void DealTalent(int gender) {
    CurTalentId = 640;
    CurTalent = TalentRec{};
    CurTalent.FirstName = "Mira";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Lund";
    CurTalent.Gender = gender;
    TalentMarks.Mark[640] = 27;
}

// The closing paragraphs shared by the source purchases of kinds 18, 37 and 39. It opens with the
// full stop that ends the title's sentence, so it is joined straight onto the title.
std::string PurchaseTail() {
    return std::string(
               ".\r\n\r\nThis project has a GREENLIGHT. You MUST cast this movie this month, ") +
           "and Start Pre-Production.\r\n\r\nThis project CANNOT be put into Turnaround.\r\n\r\n" +
           "IMPORTANT: Failure to put this project into production this month will result in " +
           "a Breach Of Contract.";
}

// One posting and the item it must produce. The setUp function fills the global registers just
// before the posting; studio is the number stored in the item, which can be 0 even when the
// headline names the current studio, as in the "your turn" case. The text column is not compared
// for kinds that take their text from the help file.
struct KindCase {
    const char* name;
    int kind;
    std::function<void()> setUp;
    int studio;
    std::string headline;
    std::string secondLine;
    std::string text;
};

TEST_F(AgendaItems, ComposedKindsFillTheirLinesFromTheRegisters) {
    std::string month;
    MonthText(6, month);
    // Worked from RivalProject: cost items 1,000,000 and 250,000 add up to the $1,250,000 budget,
    // month 6 goes through MonthText, and the stored Screens value of 10 is shown as 2,500
    // screens, so it is not the screen count itself.
    const std::string released = "Release Date: " + month + " 2031 on 2,500 screens.\r\n\r\n" +
                                 "Advertising Budget: $1,250,000";
    const std::string purchaseOf = "Source Material Purchase\r\n\r\n";
    const KindCase cases[] = {
        // name, kind, registers in, studio, headline, second line, text
        {"release date set", 12,
         [] {
             RivalProject();
             // ScratchCyC steers kind 12, and the second line and the text react to it separately.
             // 13579 gives "Release Date Set" with the release lines, 3959202 gives "New Movie
             // Project" with "No release date set.", and another value such as 7 gives "New Movie
             // Project" but keeps the release lines.
             ScratchCyC = Money(13579);
         },
         2, "Harbor Lights", "Release Date Set", GreenlightHead() + released},
        {"no release date", 12,
         [] {
             RivalProject();
             ScratchCyC = Money(3959202);
         },
         2, "Harbor Lights", "New Movie Project", GreenlightHead() + "No release date set."},
        {"other marker", 12,
         [] {
             RivalProject();
             ScratchCyC = Money(7);
         },
         2, "Harbor Lights", "New Movie Project", GreenlightHead() + released},
        {"deal ends", 17,
         [] {
             CurGame.DealSlotNames[4] = "The Garden Bungalow";
             // UserChoice is the index of the deal slot whose name opens the text, so slot 4 has
             // to be named first. The blanks around the name in WorkText must be gone from the
             // finished sentence.
             UserChoice = 4;
             WorkText = " Mira Lund ";
         },
         0, "Production Deal", "Contract Ends",
         "The Garden Bungalow\r\n\r\nOur Production Deal with Mira Lund expired this month."},
        {"deal source, screenplay", 18,
         [] {
             DealTalent(2);
             CurProject.Title = "Blue Ridge";
             // ModeCode selects the wording of the source: 1 reads "purchased an Original
             // Screenplay", while 2 in the next case reads "purchased the motion picture rights to
             // a Comic Book". The package text of kind 39 does not name the source at all.
             ModeCode = 1;
         },
         0, "Production Deal", "Source Purchase",
         purchaseOf + "Under the terms of our Production Deal:\r\n\r\nMira Lund\r\n\r\n" +
             "has purchased an Original Screenplay.\r\n\r\nThe title of the Original " +
             "Screenplay is\r\nBlue Ridge" + PurchaseTail()},
        {"deal source, other kind", 18,
         [] {
             DealTalent(2);
             CurProject.Title = "Blue Ridge";
             ModeCode = 2;
         },
         0, "Production Deal", "Source Purchase",
         purchaseOf + "Under the terms of our Production Deal:\r\n\r\nMira Lund\r\n\r\n" +
             "has purchased the motion picture rights to a Comic Book.\r\n\r\nThe title of the " +
             "Comic Book is\r\nBlue Ridge" + PurchaseTail()},
        {"pitch source", 37,
         [] {
             DealTalent(1);
             CurProject.Title = "Blue Ridge";
             ModeCode = 1;
         },
         0, "Pitch Meeting Deal", "Source Purchase",
         purchaseOf + "Under the terms of our Pitch Meeting Deal:\r\n\r\nMira Lund\r\n\r\n" +
             "has purchased an Original Screenplay.\r\n\r\nThe title of the Original " +
             "Screenplay is\r\nBlue Ridge" + PurchaseTail()},
        {"package source", 39,
         [] {
             CurProject.Title = "Blue Ridge";
             ModeCode = 2;
         },
         0, "Agent Package", "Source Purchase",
         purchaseOf + "Under the terms of our Agent Package Deal\r\nwe have purchased and " +
             "agreed to release:\r\n\r\nBlue Ridge" + PurchaseTail()},
        {"art sale", 33,
         [] {
             EventFlag = -1;
             // ScratchInt is the index into WealthTable.Title, so entry 12 supplies the name of
             // the work sold and ScratchCyA its price.
             ScratchInt = 12;
             WealthTable.Title[12] = "Harbor At Dusk";
             ScratchCyA = Money(450000);
         },
         2, "Harbor Lights", "Sells Artwork",
         "With the studio loan amount growing\r\nDana Reyes at\r\nHarbor Lights\r\nhas sold a "
         "precious work of art,\r\nHarbor At Dusk\r\nfor $450,000."},
        {"yacht sale, personal cash", 34,
         [] {
             EventFlag = -1;
             ScratchCyA = Money(2000000);
         },
         2, "Harbor Lights", "Sells Yacht",
         "To offset a Personal Cash shortage\r\nDana Reyes at\r\nHarbor Lights\r\nhas sold a "
         "yacht valued at\r\n$2,000,000."},
        {"yacht sale, studio loan", 34,
         [] {
             // For the yacht sale EventFlag picks the reason given: -1 above blames a Personal
             // Cash shortage, 0 the growing studio loan. The flag does not mean the same for all
             // kinds: the art sale and the transfer are posted with -1 and give the loan as the
             // reason.
             EventFlag = 0;
             ScratchCyA = Money(2000000);
         },
         2, "Harbor Lights", "Sells Yacht",
         "With the studio loan amount growing\r\nDana Reyes at\r\nHarbor Lights\r\nhas sold a "
         "yacht valued at\r\n$2,000,000."},
        {"aircraft sale, personal cash", 35,
         [] {
             EventFlag = -1;
             ScratchCyA = Money(900000);
         },
         2, "Harbor Lights", "Sells Aircraft",
         "To offset a Personal Cash shortage\r\nDana Reyes at\r\nHarbor Lights\r\nhas sold an "
         "aircraft valued at\r\n$900,000."},
        {"transfer", 36,
         [] {
             EventFlag = -1;
             ScratchCyA = Money(75000);
         },
         2, "Harbor Lights", "Makes Transfer!",
         "With the studio loan amount growing\r\nDana Reyes at\r\nHarbor Lights\r\nhas made a "
         "transfer from Personal Cash to Studio Cash in the amount of\r\n$75,000."},
        {"art value rise", 187,
         [] {
             CurGame.YearsPlayed = 3;
             // YearsPlayed is the index into the yearly table, so the change must stand in entry
             // 3. Its sign chooses between "Increase" and "Decrease" in the headline, and the
             // second line keeps the minus: -4 becomes "-4%".
             CurGame.ArtChangeByYear[3] = 7;
         },
         0, "Art Value Increase", "7%", ""},
        {"art value fall", 187,
         [] {
             CurGame.YearsPlayed = 3;
             CurGame.ArtChangeByYear[3] = -4;
         },
         0, "Art Value Decrease", "-4%", ""},
        {"forced sale", 154,
         [] {
             // For this kind SoundFile carries the description of what was sold. The second line
             // joins it to the amount in ScratchCyE, formatted as $3,100,000.
             SoundFile = "Sold: 2 Yachts";
             ScratchCyE = Money(3100000);
         },
         2, GetDictText(1252), "Sold: 2 Yachts $3,100,000", ""},
        {"new talent", 16,
         [] {
             DealTalent(2);
             WorkText = "Actress";
         },
         2, "Mira Lund", "New Actress!",
         "The Cinevale Community welcomes\r\n\r\nMira Lund, age 27,\r\n\r\nto the business!"},
        {"your turn", 11, [] {}, 0, "Harbor Lights", "it's your turn!", "Dana, it's your turn."},
        {"discovered actor", 1,
         [] {
             DealTalent(1);
             WorkText = "  found at a playhouse  ";
         },
         2, GetDictText(1237), "Mira Lund", "found at a playhouse"},
        {"discovered actress", 1, [] { DealTalent(2); }, 2, GetDictText(1238), "Mira Lund", ""},
        {"pitch breach", 478, [] { CurProject.PitchDeal = true; }, 2, "Pitch Deal",
         "Breach Of Contract", ""},
        {"package breach", 478, [] { CurProject.PackageDeal = true; }, 2, "Package Deal",
         "Breach Of Contract", ""},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The agenda, project and registers are globals, so they are reset before setUp runs;
        // otherwise a PitchDeal flag or a message from one case could alter the next. Emptying the
        // agenda also guarantees that the posted item is number 1.
        ResetAgenda();
        CurProject = ProjectRec{};
        ResetRegisters();
        c.setUp();
        SetAgendaItem(c.kind);
        ASSERT_EQ(AgendaCount, 1);
        const AgendaRec& item = Agenda[1];
        EXPECT_EQ(item.Kind, c.kind);
        EXPECT_EQ(item.Studio, c.studio);
        EXPECT_EQ(test::Shown(item.Headline), c.headline);
        EXPECT_EQ(test::Shown(item.SecondLine), c.secondLine);
        // Help kinds take their text from the help file, which this test does not provide;
        // HelpKindsTakeTheirTextFromTheHelpRecordOfTheirKind checks that path.
        if (!AgendaKindUsesHelp(c.kind)) {
            EXPECT_EQ(test::Shown(item.Text), c.text);
        }
    }
}

// Tells apart a line the posting never assigned (fresh) from one it assigned as blanks. Where both
// flags are false the line holds words, as the second line of kind 5 does.
TEST_F(AgendaItems, UnassignedLinesStayFreshAndBlankLinesAreBlanks) {
    struct Case {
        int kind;
        bool secondFresh, secondBlank, textFresh, textBlank;
    } cases[] = {
        // kind, second line fresh, second line blank, text fresh, text blank
        {2, false, true, false, true},    {5, false, false, true, false},
        {6, false, false, true, false},   {19, false, false, true, false},
        {454, false, false, true, false}, {0, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetAgenda();
        SetAgendaItem(c.kind);
        const AgendaRec& item = Agenda[1];
        EXPECT_EQ(test::Fresh(item.SecondLine), c.secondFresh);
        // The raw string is compared, because trimming would hide the difference: an assigned
        // blank is padded to the full field width, 50 characters for the second line and 1000 for
        // the text.
        EXPECT_EQ(item.SecondLine.str() == std::string(50, ' '), c.secondBlank);
        EXPECT_EQ(test::Fresh(item.Text), c.textFresh);
        EXPECT_EQ(item.Text.str() == std::string(1000, ' '), c.textBlank);
    }
    // A breach item of a project that was neither a pitch nor a package keeps its headline fresh.
    ResetAgenda();
    // A blank project has neither PitchDeal nor PackageDeal set, the two flags from which kind 478
    // takes its headline.
    CurProject = ProjectRec{};
    SetAgendaItem(478);
    EXPECT_TRUE(test::Fresh(Agenda[1].Headline));
}

// The kind decides which register is stored where. UserChoice becomes the deal slot for 17 but the
// partner for 423 and 454; OtherStudio becomes the partner for 434, 436 and 437, while 435 ignores
// it, so its 7 leaves partner 0. Kind 434 also names that other studio in its headline, where 436
// and 437 keep the current one.
TEST_F(AgendaItems, PartnerAndDealNumbersComeFromTheRegisters) {
    struct Case {
        int kind, userChoice, otherStudio;
        int deal, partner, headlineStudio;
    } cases[] = {
        // kind, UserChoice, OtherStudio, DealSlot, PartnerStudio, studio named in the headline
        {17, 9, 0, 9, 0, 0},  {423, 5, 0, 0, 5, 0}, {454, 6, 0, 0, 6, 0}, {434, 0, 3, 0, 3, 3},
        {436, 0, 4, 0, 4, 2}, {437, 0, 7, 0, 7, 2}, {435, 0, 7, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetAgenda();
        UserChoice = c.userChoice;
        OtherStudio = c.otherStudio;
        SetAgendaItem(c.kind);
        EXPECT_EQ(Agenda[1].DealSlot, c.deal);
        EXPECT_EQ(Agenda[1].PartnerStudio, c.partner);
        // A 0 in this column means the headline is not checked for that case.
        if (c.headlineStudio != 0) {
            EXPECT_EQ(test::Shown(Agenda[1].Headline),
                      Players[c.headlineStudio].StudioName.trimmed());
        }
    }
}

// Some postings use up their input, so a caller that needs a register afterwards must save it
// first. Kinds 17, 18, 37 and 39 empty both WorkText and UserChoice, 12 empties ScratchCyC, and 69
// empties ScratchCyA.
TEST_F(AgendaItems, APostingClearsTheRegistersItsKindHandsBack) {
    struct Case {
        int kind;
        bool workText, userChoice, scratchA, scratchC;  // true: emptied by the posting
    } cases[] = {
        {1, true, false, false, false},    {4, true, false, false, false},
        {7, false, false, false, false},   {12, false, false, false, true},
        {13, true, false, false, false},   {14, true, false, false, false},
        {15, true, false, false, false},   {16, true, false, false, false},
        {17, true, true, false, false},    {18, true, true, false, false},
        {20, true, false, false, false},   {21, false, false, false, false},
        {37, true, true, false, false},    {39, true, true, false, false},
        {69, false, false, true, false},   {148, false, false, false, false},
        {423, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetAgenda();
        CurProject = ProjectRec{};
        // UserChoice is 3 below and kind 17 uses it as a slot index, so slot 3 needs a name.
        CurGame.DealSlotNames[3] = "The Lake Bungalow";
        WorkText = "a message";
        UserChoice = 3;
        ScratchCyA = Money(11);
        ScratchCyC = Money(22);
        ModeCode = 2;
        SetAgendaItem(c.kind);
        // Since the registers all start non-empty, these comparisons work both ways: they fail
        // when a register is not cleared and also when one is cleared that should have survived.
        EXPECT_EQ(WorkText.empty(), c.workText);
        EXPECT_EQ(UserChoice == 0, c.userChoice);
        EXPECT_EQ(ScratchCyA == Money(0), c.scratchA);
        EXPECT_EQ(ScratchCyC == Money(0), c.scratchC);
    }
}

// A help file of 440 records: 435 asks for its placeholders to be filled, 52 does not.
void WriteHelpFile() {
    // Record n starts at byte (n - 1) * kHelpRecLen, because records are numbered from 1. The rest
    // of the file stays zero bytes, and with 440 records a kind such as 449 lies past the end.
    std::string bytes(440 * kHelpRecLen, '\0');
    auto put = [&](int n, const std::string& body, bool parse) {
        HelpRec r{};
        r.Body = body;
        r.Parse = parse;
        std::memcpy(bytes.data() + (n - 1) * kHelpRecLen, RecordBytes(r), kHelpRecLen);
    };
    put(435, "<0072> has released <0025>.", true);
    put(52, "<0025> has finished pre-production.", false);
    test::WriteDataFile("MstFiles/qvr_help.dat", bytes);
}

// The kind is itself the record number. With Parse set, <0072> turns into the studio name and
// <0025> into the project title; without it the placeholder stays in the text as written. The
// second line does not come from the help file, so kind 449 still gets one although its text is
// empty.
TEST_F(AgendaItems, HelpKindsTakeTheirTextFromTheHelpRecordOfTheirKind) {
    WriteHelpFile();
    struct Case {
        int kind;
        std::string text;
        bool fresh;
    } cases[] = {
        {435, "Harbor Lights has released Night Harbor.", false},
        {52, "<0025> has finished pre-production.", false},
        {449, "", true},  // beyond the end of the help file: an empty record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ResetAgenda();
        CurProject = ProjectRec{};
        CurProject.Title = "Night Harbor";
        SetAgendaItem(c.kind);
        EXPECT_EQ(test::Shown(Agenda[1].Text), c.text);
        EXPECT_EQ(test::Fresh(Agenda[1].Text), c.fresh);
        EXPECT_EQ(test::Shown(Agenda[1].SecondLine),
                  c.kind == 435 ? "Movie Released" : GetDictText(c.kind == 52 ? 1242 : 1241));
    }
    // With no help file at all the text stays empty too, and no file is made.
    std::filesystem::remove(test::DataDir() / "MstFiles" / "qvr_help.dat");
    ResetAgenda();
    SetAgendaItem(257);
    EXPECT_TRUE(test::Fresh(Agenda[1].Text));
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "MstFiles" / "qvr_help.dat"));
}

TEST_F(AgendaItems, EveryHelpKindHasAShippedHelpText) {
    test::CopyImageFile("MstFiles/qvr_help.dat");
    // Walks the kinds up to 478, the highest used in these tests; a help kind added above that is
    // not covered until the bound is raised. ReadHelpRecord leaves its result in CurHelp.
    for (int kind = 0; kind <= 478; ++kind) {
        if (!AgendaKindUsesHelp(kind)) continue;
        SCOPED_TRACE(kind);
        ReadHelpRecord(kind);
        EXPECT_FALSE(CurHelp.Body.trimmed().empty());
    }
}

TEST_F(AgendaItems, AStudioOutOfRangeEndsTheGameWithTheReport) {
    // A rival's purchase read for a studio that does not exist.
    CurPlayer = 11;
    test::ExpectMessage();
    EXPECT_THROW(SetAgendaItem(7), ProgramEnded);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    // The error surfaces as a ProgramEnded exception after a single message, and that message must
    // name the failing routine, "Set Agenda".
    EXPECT_NE(test::ShownMessages()[0].text.find("Set Agenda"), std::string::npos);
}

// Studio 1 is played by a person, studios 2 and 3 by the program. Each turn begins with the
// prune; the items posted in a turn are kept for the studios that follow.
TEST_F(AgendaItems, ThePruneKeepsOtherStudiosItemsAcrossTheMonth) {
    test::NameStudio(1, "Silver Gate", "Ari", "Moss");
    auto turn = [](int studio) {
        // The prune goes by CurPlayer, so the studio has to be set before the call.
        CurPlayer = studio;
        ClearPlayerAgenda();
    };
    // Compares the two files with the agenda after each posting, since it is the posting that
    // writes them.
    auto post = [](int kind, const char* text) {
        WorkText = text;
        SetAgendaItem(kind);
        test::ExpectFilesHoldAgenda();
    };
    // Joins the texts with a semicolon after each item, so an item without text still shows: the
    // turn message followed by an empty text reads "Ari, it's your turn.;;".
    auto texts = [] {
        std::string t;
        for (int i = 1; i <= AgendaCount; ++i) t += test::Shown(Agenda[i].Text) + ";";
        return t;
    };

    // Month 1.
    turn(1);
    post(11, "");
    post(19, "");
    EXPECT_EQ(texts(), "Ari, it's your turn.;;");
    turn(2);  // the items of the human's turn (studio 0) go
    EXPECT_EQ(AgendaCount, 0);
    // An empty agenda still keeps one blank element in the array, so AgendaCount, not Count(),
    // tells how many items there are.
    EXPECT_EQ(Agenda.Count(), 1);
    EXPECT_EQ(test::StoredAgendaCount(), 2);  // the files wait for the next posting
    post(7, "jet for 2");
    post(30, "loan of 2");
    turn(3);
    post(8, "house for 3");
    EXPECT_EQ(texts(), "jet for 2;loan of 2;house for 3;");

    // Month 2: the human sees the rivals' items; studio 2's go when its turn begins.
    turn(1);
    post(11, "");
    EXPECT_EQ(texts(), "jet for 2;loan of 2;house for 3;Ari, it's your turn.;");
    turn(2);
    // Two groups go here: studio 2's own jet and loan, and the human's turn message stored under
    // studio 0. Studio 3's item stays until its own turn begins.
    EXPECT_EQ(texts(), "house for 3;");
    post(9, "yacht for 2");
    EXPECT_EQ(AgendaCount, 2);
    // The files held four items after the human's turn. This posting writes two over the front
    // without shortening them, so four records remain and a reader must rely on the count, not the
    // file length.
    EXPECT_EQ(test::ExpectFilesHoldAgenda(), 4);  // a stale tail after the shorter list
    turn(3);
    EXPECT_EQ(texts(), "yacht for 2;");
}

// The 301st posting drops the oldest item and moves the others down one place, so "item 2" becomes
// number 1 and "item 301" number 300. The array and the count both stay at 300.
TEST_F(AgendaItems, TheAgendaKeepsItsNewest300Items) {
    for (int n = 1; n <= 301; ++n) {
        WorkText = "item " + std::to_string(n);
        SetAgendaItem(30);
    }
    EXPECT_EQ(AgendaCount, 300);
    EXPECT_EQ(Agenda.Count(), 300);
    EXPECT_EQ(test::Shown(Agenda[1].Text), "item 2");
    EXPECT_EQ(test::Shown(Agenda[300].Text), "item 301");
    test::ExpectFilesHoldAgenda();
}

// Fault: the prune copied through a table of 300, so a longer agenda (one loaded from a save)
// ran past the table and ended the game.
TEST_F(AgendaItems, ThePruneKeepsAnAgendaLongerThanItsOldTable) {
    // The array is resized directly, since posting would stop at 300 items; AgendaCount is kept
    // separately and must be set to match. Even items belong to studio 5 and odd ones to studio 0,
    // so pruning for player 1 removes the 160 odd ones and closes the gaps.
    Agenda.Resize(320);
    for (int i = 1; i <= 320; ++i) Agenda[i].Studio = i % 2 == 0 ? 5 : 0;
    AgendaCount = 320;
    CurPlayer = 1;
    ClearPlayerAgenda();
    EXPECT_EQ(AgendaCount, 160);
    for (int i = 1; i <= 160; ++i) EXPECT_EQ(Agenda[i].Studio, 5);
}

TEST_F(AgendaItems, PostingIntoAnEmptyAgendaReplacesItsBlankElement) {
    ResetAgenda();
    // The odd value shows whether the posting overwrites element 1. Had it appended instead,
    // Count() would be 2 and the 99 would still be there.
    Agenda[1].Kind = 99;  // whatever the blank element held
    SetAgendaItem(19);
    EXPECT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda.Count(), 1);
    EXPECT_EQ(Agenda[1].Kind, 19);
    EXPECT_EQ(test::Shown(Agenda[1].Headline), "Turn Sound On");
}

}  // namespace
}  // namespace velmora
