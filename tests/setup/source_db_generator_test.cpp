// The source database generator: the thirteen databases and listings over every record,
// blank titles, the listing line, the player's switches, and a bad kind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "generator_fixture.h"
#include "platform/random.h"
#include "setup/master_name_files.h"
#include "setup/source_db_generator.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

using namespace test;

const char* const kCodes[14] = {"",   "OS", "CB", "GM", "GN", "MA", "NF",
                                "NV", "SH", "SG", "SP", "TV", "DR", "FR"};

// Splits a listing at its CR LF pairs. Text after the last pair is dropped, so a last line without
// its line end makes the count one short, and an empty file gives no lines.
std::vector<std::string> Lines(const std::string& relative) {
    const std::string text = ReadNativeFile(DataDir() / relative);
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

std::string Digits4(int n) {
    char t[16];
    std::snprintf(t, sizeof t, "%04d", n);
    return t;
}

// The randomizer's fields of a generated source lie in their ranges.
void ExpectStoryInRange(const SourceRec& s) {
    auto within = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    EXPECT_TRUE(within(s.Era, 1, 3));
    EXPECT_TRUE(within(s.Locale, 1, 16));
    EXPECT_TRUE(within(s.Setting, 1, 18));
    EXPECT_TRUE(within(s.StoryCode3, 2, 11));
    EXPECT_TRUE(within(s.StoryCode4, 1, 13));
    for (int j = 1; j <= 3; ++j) {
        EXPECT_TRUE(within(s.StoryLevelsB[j], 0, 5));
        EXPECT_TRUE(within(s.StoryLevelsC[j], 0, 5));
    }
    EXPECT_TRUE(within(s.RightsCount1, 0, 15));
    EXPECT_TRUE(within(s.RightsCount2, 0, 20));
    EXPECT_TRUE(within(s.StoryCode7, 0, 12));
    EXPECT_EQ(s.StoryCode8, 0);
    EXPECT_TRUE(within(s.StoryCode9, 0, 3));
    EXPECT_TRUE(within(s.StoryCode10, 0, 3));
    EXPECT_TRUE(within(s.StoryCode11, 0, 3));
    EXPECT_EQ(s.SourceStoryCode, s.StoryType == 2 ? 2 : 0);
    // Fault: the animation sub-genre of one record stayed in the buffer for the next ones.
    EXPECT_EQ(s.SubGenre, s.StoryType == 2 ? 1 : 0);
    // Gathers what HasNudity has to sum up: StoryCode9 above 0, or RoleDesc9 above 0 in at least
    // one of the ten roles, whether that role is active or not.
    bool nudity = s.StoryCode9 > 0;
    // Roles 4 to 10 have to fill up in order: each may be active only when the one before it is.
    // If role 5 is off, roles 6 to 10 must be off too.
    bool previousActive = true;
    for (int j = 1; j <= 10; ++j) {
        const bool active = s.RoleActive[j] == Flag::True;
        if (j == 1 || j == 3) {
            EXPECT_TRUE(active) << "role " << j;
        }
        if (j >= 4 && active) {
            EXPECT_TRUE(previousActive) << "role " << j;
        }
        // Role 2 stays out of the chain, because it may be off while role 3 is on. The chain
        // starts at role 3, which leaves role 4 free to be either.
        if (j >= 3) previousActive = active;
        EXPECT_TRUE(within(s.RoleKind[j], 1, 8));
        // An unused role is marked with kind 8. Role 2 is exempt and may have another kind while
        // inactive.
        if (!active && j != 2) {
            EXPECT_EQ(s.RoleKind[j], 8);
        }
        EXPECT_TRUE(within(s.RoleTalentKind[j], 1, 2));
        EXPECT_TRUE(within(s.RoleAge[j], 0, 72));
        EXPECT_TRUE(within(s.RoleDesc6[j], 20, 100) || j == 1);
        EXPECT_TRUE(within(s.RoleDesc8[j], 2, 8));
        EXPECT_TRUE(within(s.RoleDesc9[j], 0, 3));
        if (s.RoleAge[j] < 18) {
            EXPECT_EQ(s.RoleDesc9[j], 0);
        }
        EXPECT_TRUE(within(s.RoleDesc10[j], 0, 5));
        EXPECT_TRUE(within(s.RoleDesc11[j], 0, 5));
        EXPECT_TRUE(within(s.RoleDesc12[j], 1, 2));
        EXPECT_TRUE(within(s.RoleDesc13[j], 1, 2));
        nudity |= s.RoleDesc9[j] > 0;
    }
    EXPECT_EQ(s.HasNudity.get(), nudity ? -1 : 0);
}

class SourceDbGenerator : public ::testing::Test {
  protected:
    // Runs before each test, so each one starts from newly prepared data. The seed comes last and
    // makes the draws repeat from run to run, which the share check on the authors' names relies
    // on.
    void SetUp() override {
        PrepareGeneratorData();
        SeedRandom(77);
    }
};

TEST_F(SourceDbGenerator, ThirteenDatabasesHoldTheirCountsWithFieldsInRange) {
    // Records per kind, with slot 0 unused: 5,000 for kind 1, 500 for kinds 6 and 7 and 250 for
    // the other ten, 8,500 in all.
    const int counts[14] = {0, 5000, 250, 250, 250, 250, 500, 500, 250, 250, 250, 250, 250, 250};
    auto titles = ReadAllRecords<TitleMasterRec>("MstFiles/zt_title.dat");
    auto names = ReadAllRecords<NameMasterRec>("MstFiles/mfName.dat");
    std::set<std::string> male, female;
    for (int n = 2401; n <= 2900; ++n) male.insert(names[n - 1].Name.trimmed());
    for (int n = 2901; n <= 3400; ++n) female.insert(names[n - 1].Name.trimmed());
    const std::set<int> audiences = {1, 3, 4, 6, 7, 11, 13, 14, 16, 17, 0};
    int maleAuthors = 0, authors = 0;
    for (int k = 1; k <= 13; ++k) {
        CreateSourceDatabase(k);
        const std::string code = kCodes[k];
        EXPECT_EQ(SourceKindCode(k), code);
        const std::string file = "SourceDB/QVRsource" + code + ".sdb";
        // A source record takes 1,000 bytes, so kind 1 makes 5,000,000. This check and the one on
        // the number of lines stop the test when they fail, because the loop below indexes recs
        // and lines up to counts[k].
        ASSERT_EQ(std::filesystem::file_size(DataDir() / file), 1000u * counts[k]) << file;
        const auto recs = ReadAllRecords<SourceRec>(file);
        const auto lines = Lines("SourceDB/source" + code + ".txt");
        ASSERT_EQ(lines.size(), std::size_t(counts[k])) << code;
        const std::string kindName = GetDictText(SourceKindNameText(k));
        const std::string author = kindName + " " + DictMark380 + " " + GetHelpText(91);
        const std::string description = GetHelpText(92) + " " + DictMark380 + " " + kindName;
        const int first = CurGame.SourceDBFirstIdx[k];
        // Title records already taken by this kind. With as many sources as titles in the range
        // and no title twice, each title of the range must be used exactly once.
        std::set<int> titleRecs;
        for (int n = 1; n <= counts[k]; ++n) {
            const SourceRec& s = recs[n - 1];
            SCOPED_TRACE(file + " record " + std::to_string(n));
            const std::string& line = lines[n - 1];
            // "<title, 50 characters> <code> <nnnn> | REC: <title record>"
            ASSERT_EQ(line.size(), 50u + 1 + 2 + 1 + 4 + 8 + 4) << line;
            // Columns 0 to 49 hold the title, 50 to 65 this fixed part (1 + 2 + 1 + 4 + 8
            // characters) and 66 to 69 the title record number.
            EXPECT_EQ(line.substr(50, 16), " " + code + " " + Digits4(n) + " | REC: ");
            const int rec = std::stoi(line.substr(66));
            EXPECT_GE(rec, first);
            EXPECT_LT(rec, first + counts[k]);
            EXPECT_TRUE(titleRecs.insert(rec).second) << "title record " << rec << " twice";
            // A blank title record gives a placeholder numbered by the source record n, not by the
            // title record drawn for it.
            const std::string title = titles[rec - 1].Title.trimmed();
            EXPECT_EQ(s.Title.trimmed(),
                      title.empty() ? GetDictText(305) + " " + kindName + " " + Digits4(n) : title);
            EXPECT_EQ(line.substr(0, 50), s.Title.str());
            EXPECT_EQ(s.Kind, k);
            EXPECT_EQ(s.SourceIdx, n);
            EXPECT_EQ(s.SourceIdx2, n);
            EXPECT_EQ(s.GameDbIndex, 0);
            EXPECT_EQ(s.KindDbIndex, 0);
            EXPECT_EQ(s.SourceRef, 0);
            EXPECT_EQ(s.Storyline.trimmed(), kindName + " " + GetDictText(306));
            // The author text is spread down the file, one character to a record: record n holds
            // character n. A text of 30 characters would fill records 1 to 30 and leave a blank
            // from record 31 on. The description below is stored the same way.
            EXPECT_EQ(s.AuthorChar[0], n <= int(author.size()) ? author[n - 1] : ' ');
            EXPECT_EQ(s.DescriptionChar[0],
                      n <= int(description.size()) ? description[n - 1] : ' ');
            const std::string who = s.Author.trimmed();
            const std::size_t blank = who.find(' ');
            ASSERT_NE(blank, std::string::npos) << who;
            const std::string firstName = who.substr(0, blank);
            EXPECT_TRUE(male.count(firstName) || female.count(firstName)) << who;
            maleAuthors += male.count(firstName) > 0;
            ++authors;
            // The randomizer's fields.
            EXPECT_GE(s.BuzzFactor, 1);
            EXPECT_LE(s.BuzzFactor, 5);
            EXPECT_GE(s.Genre, 1);
            EXPECT_LE(s.Genre, 82);
            if (k == 2) {
                EXPECT_TRUE(s.Genre == 35 || (s.Genre == 19 && s.StoryType == 2));
            }
            EXPECT_TRUE(s.StoryType == 1 || s.StoryType == 2);
            for (int j = 1; j <= 7; ++j) {
                EXPECT_GE(s.StoryLevels[j], 1);
                EXPECT_LE(s.StoryLevels[j], 5);
            }
            EXPECT_GE(s.StoryEnding, 1);
            EXPECT_LE(s.StoryEnding, 7);
            EXPECT_TRUE(audiences.count(s.TargetAudience));
            EXPECT_TRUE(audiences.count(s.TargetAudience2));
            EXPECT_EQ(s.StoryNumbers[1], 501);
            for (int j = 1; j <= 10; ++j)
                EXPECT_EQ(s.CharacterName[j].trimmed(), GetDictText(1838));
            ExpectStoryInRange(s);
        }
    }
    // About 71 per cent of the authors get a male first name (a name on both lists counts
    // as male here, so the share is a little higher).
    EXPECT_GT(maleAuthors, authors * 0.66);
    // For 8,500 authors the two bounds mean more than 5,610 and fewer than 6,630 counted as male,
    // around the 6,035 that 71 per cent gives.
    EXPECT_LT(maleAuthors, authors * 0.78);
}

TEST_F(SourceDbGenerator, KindOneMovesTheBarEveryFifthRecordAndOthersEveryRecord) {
    CreateSourceDatabase(1);
    // The bar is 1,000 wide for 5,000 records, which is one step for five records. Frame and bar
    // being equal shows that the bar reached the end.
    EXPECT_EQ(ProgForm.FrameWidth, 1000);
    EXPECT_EQ(ProgForm.BarWidth, 1000);
    EXPECT_EQ(ProgForm.LabelCaption, GetDictText(909) + " 5,000 " + GetDictText(45) + " " +
                                         GetDictText(910) + " QVRsourceOS.sdb.");
    CreateSourceDatabase(6);
    EXPECT_EQ(ProgForm.FrameWidth, 500);
    EXPECT_EQ(ProgForm.BarWidth, 500);
}

TEST_F(SourceDbGenerator, BlankTitleRecordsGiveTheNumberedPlaceholder) {
    // Ten blank title records for a kind-2 database of ten.
    WriteDataFile("MstFiles/zt_title.dat", std::string(50 * 10, ' '));
    // The range must fit the ten-record title file just written. The range of kind 2 otherwise
    // starts at record 5001, far past its end.
    CurGame.SourceDBRecCount[2] = 10;
    CurGame.SourceDBFirstIdx[2] = 1;
    CurGame.SourceDBLastIdx[2] = 10;
    CreateSourceDatabase(2);
    const auto recs = ReadAllRecords<SourceRec>("SourceDB/QVRsourceCB.sdb");
    ASSERT_EQ(recs.size(), 10u);
    const std::string placeholder = GetDictText(305) + " " + GetDictText(48) + " 0007";
    EXPECT_EQ(recs[6].Title.trimmed(), placeholder);
    const auto lines = Lines("SourceDB/sourceCB.txt");
    EXPECT_EQ(lines[6].substr(0, 58), FixedText<50>(placeholder).str() + " CB 0007");
    // The last record takes the one title left.
    std::set<std::string> recNos;
    for (const auto& l : lines) recNos.insert(l.substr(66));
    EXPECT_EQ(recNos.size(), 10u);
}

TEST_F(SourceDbGenerator, ListingLineNamesTheTitleRecord) {
    // Title record 5007 is the 7th of kind 2's range; the first draw of the run picks it for
    // the first record.
    ScriptRandomDraws({6.5f / 250});
    // The scripted draw 6.5 / 250 lies in the middle of the seventh of 250 equal steps, so float
    // rounding cannot move it to a neighbour. The range starts at 5001, and six further on is
    // 5007.
    CreateSourceDatabase(2);
    const auto lines = Lines("SourceDB/sourceCB.txt");
    ASSERT_EQ(lines.size(), 250u);
    EXPECT_EQ(lines[0].substr(50), " CB 0001 | REC: 5007");
}

// Fault: the run switched on every source switch of the game record and left them on, so
// the next options drawing wrote them into game.mst.
TEST_F(SourceDbGenerator, PlayersSourceSwitchesAreBackAfterTheRun) {
    for (int s = 1; s <= 15; ++s) CurGame.SourceGenerationFlags[s] = false;
    CreateSourceDatabase(3);
    for (int s = 1; s <= 15; ++s) EXPECT_EQ(CurGame.SourceGenerationFlags[s].get(), 0) << s;
    // The run itself drew under every switch: genres are drawn, not left at 0.
    const auto recs = ReadAllRecords<SourceRec>("SourceDB/QVRsourceGM.sdb");
    for (const auto& s : recs) ASSERT_GE(s.Genre, 1);
}

TEST_F(SourceDbGenerator, UnknownKindSaysSoAndWritesNothing) {
    // 0 and 14 are the nearest numbers on either side of the valid kinds 1 to 13. ExpectMessage
    // has to come before each call, because the message appears during it.
    for (int kind : {0, 14}) {
        ExpectMessage();
        CreateSourceDatabase(kind);
        EXPECT_EQ(ShownMessages().back().text, GetDictText(891) + " " + GetDictText(892));
        EXPECT_EQ(ShownMessages().back().icon(), MbCritical);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceDB"));
}

TEST_F(SourceDbGenerator, TitleRangeBeforeRecordOneIsAnErrorNotAStrayWrite) {
    CurGame.SourceDBFirstIdx[4] = -20;
    try {
        CreateSourceDatabase(4);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrSubscriptOutOfRange);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceDB"));
}

// Unsafe: the kind code comes from the dictionary file and named the files written.
TEST_F(SourceDbGenerator, KindCodeThatIsNoPlainNameWritesNothing) {
    std::string dict = ReadNativeFile(DataDir() / "MstFiles/gamedict.dat");
    // Dictionary entries are 50 bytes each, so entry 898 starts at byte 897 * 50 = 44,850.
    // Replacing two bytes with two others keeps the length, and the entries after it stay in
    // place.
    dict.replace(static_cast<std::size_t>(898 - 1) * 50, 2, "\\x");  // the code of kind 3
    WriteDataFile("MstFiles/gamedict.dat", dict);
    // The dictionary has to be opened again after the file is rewritten, so that the run sees the
    // changed code.
    OpenGameDict();
    try {
        CreateSourceDatabase(3);
        FAIL() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrUnsafeName);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "SourceDB"));
}

TEST_F(SourceDbGenerator, MissingTitleFileFailsWithoutMakingIt) {
    std::filesystem::remove(DataDir() / "MstFiles/zt_title.dat");
    EXPECT_THROW(CreateSourceDatabase(2), RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "MstFiles/zt_title.dat"));
    // The switches that a run turns on must be off again also when it ends in an error; switch 14
    // stands for them here.
    EXPECT_EQ(CurGame.SourceGenerationFlags[14].get(), 0);
}

}  // namespace
}  // namespace velmora
