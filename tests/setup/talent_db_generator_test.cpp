// The talent database generator: the four databases over every record, the name draws,
// the header texts, the player's switches, and a bad kind.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "generator_fixture.h"
#include "platform/random.h"
#include "setup/master_name_files.h"
#include "setup/talent_db_generator.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

using namespace test;

constexpr const char* kFiles[5] = {"", "QVR_Actor.tdb", "QVR_Actress.tdb", "QVR_Producer.tdb",
                                   "QVR_Director.tdb"};

// The trimmed names of the name master file by record.
std::vector<std::string> MasterNames() {
    auto records = ReadAllRecords<NameMasterRec>("MstFiles/mfName.dat");
    // The empty name at slot 0 lets names[n] be master record n, counted from 1.
    std::vector<std::string> names(1, "");
    for (const auto& r : records) names.push_back(r.Name.trimmed());
    return names;
}

// A Unique IDX is valid with twelve digits in four groups of three, none of them 999. 000007998500
// passes and 000999001002 fails, while 099900000000 passes, since its 999 runs across two groups.
bool ValidIdx(const std::string& code) {
    if (code.size() != 12) return false;
    for (char c : code)
        if (c < '0' || c > '9') return false;
    for (int g = 0; g < 4; ++g)
        if (code.substr(g * 3, 3) == "999") return false;
    return true;
}

class TalentDbGenerator : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGeneratorData();
        SeedRandom(2024);
    }
};

TEST_F(TalentDbGenerator, FourDatabasesHoldSixHundredTalentWithinTheirRanges) {
    const auto names = MasterNames();
    // Fixed ages by place in a half file of 300 records: place 32 is aged 50, place 190 is aged
    // 68. Both halves follow the table, so 38 records of a file have a fixed age.
    const std::map<int, int> fixedAges = {{32, 50},  {45, 51},  {55, 52},  {58, 53},  {90, 54},
                                          {95, 55},  {100, 56}, {105, 57}, {108, 58}, {110, 59},
                                          {115, 60}, {120, 61}, {125, 62}, {140, 63}, {150, 64},
                                          {160, 65}, {170, 66}, {180, 67}, {190, 68}};
    // One salary for each of the 18 tiers, as in the makers' set below. The sets sort them
    // upwards, so the highest pay, tier 1, stands last.
    const std::set<long long> performerPay = {
        25000000, 20000000, 18000000, 15000000, 13000000, 10000000, 8000000, 5000000, 3000000,
        2000000,  1000000,  800000,   600000,   500000,   400000,   200000,  100000,  50000};
    const std::set<long long> makerPay = {5000000, 4000000, 3000000, 2000000, 1000000, 900000,
                                          800000,  750000,  700000,  600000,  550000,  500000,
                                          400000,  350000,  300000,  250000,  200000,  100000};
    const std::string kindNames[5] = {"", "Actor", "Actress", GetDictText(861), GetDictText(862)};
    for (int kind = 1; kind <= 4; ++kind) {
        CreateTalentDatabases(kind);
        const std::string file = std::string("TalentDB/") + kFiles[kind];
        ASSERT_EQ(std::filesystem::file_size(DataDir() / file), 882600u) << file;
        const auto recs = ReadAllRecords<TalentRec>(file);
        const bool performer = kind <= 2;
        const std::string author = kindNames[kind] + " " + DictMark380 + " " + GetHelpText(95);
        const std::string description = GetHelpText(96);
        std::set<std::string> lastNames;
        std::map<int, int> perTier;
        for (int i = 1; i <= 600; ++i) {
            const TalentRec& t = recs[i - 1];
            SCOPED_TRACE(file + " record " + std::to_string(i));
            EXPECT_EQ(t.Category, kind);
            // The files share one index over all talent: actors 1 to 600, actresses 601 to 1200,
            // producers 1201 to 1800, directors 1801 to 2400. Producer 5 has index 1205, while
            // DbValue stays 5.
            EXPECT_EQ(t.GameDbIndex, 600 * (kind - 1) + i);
            EXPECT_EQ(t.DbValue, i);
            EXPECT_TRUE(ValidIdx(t.UniqueIdx.str())) << t.UniqueIdx.str();
            const int gender = t.Gender;
            if (kind == 1)
                EXPECT_EQ(gender, 1);
            else if (kind == 2)
                EXPECT_EQ(gender, 2);
            else
                EXPECT_TRUE(gender == 1 || gender == 2);
            // The first name comes from the range of the gender (cut to 13 characters).
            const int from = gender == 1 ? 2401 : 2901;
            bool inRange = false;
            // The names are compared in their first 13 characters, because the record holds no
            // more of a first name and a longer name would not match in its full form.
            for (int n = from; n < from + 500; ++n)
                inRange |= names[n].substr(0, 13) == t.FirstName.trimmed();
            EXPECT_TRUE(inRange) << t.FirstName.str();
            EXPECT_TRUE(lastNames.insert(t.LastName.trimmed()).second) << t.LastName.str();
            EXPECT_EQ(t.MiddleName.trimmed(), "");
            EXPECT_EQ(t.Biography.trimmed(), kindNames[kind] + " Talent Database Biography.");
            EXPECT_EQ(t.AuthorChar[0], i <= int(author.size()) ? author[i - 1] : ' ');
            EXPECT_EQ(t.DescriptionChar[0],
                      i <= int(description.size()) ? description[i - 1] : ' ');
            // Folds the second half onto the first: record 332 becomes place 32 and gets age 50,
            // and record 300 keeps its place.
            const int n = i > 300 ? i - 300 : i;
            if (fixedAges.count(n)) {
                EXPECT_EQ(t.Age, fixedAges.at(n));
            } else {
                EXPECT_GE(t.Age, performer ? 10 : 18);
                EXPECT_LE(t.Age, performer ? 49 : 57);
            }
            EXPECT_EQ(t.NewTalent.get(), i > 500 ? -1 : 0);
            EXPECT_GE(t.TalentRating, 21);
            EXPECT_LE(t.TalentRating, 99);
            for (Byte r : {t.ActionRating, t.ComedyRating, t.DramaRating, t.HumilityRating,
                           t.SexAppealRating, t.ScreenPresenceRating, t.WorkEthicRating,
                           t.ComposureRating, t.TakesDirectionRating, t.Popularity}) {
                EXPECT_GE(r, 1);
                EXPECT_LE(r, 100);
            }
            // Both sets of maker ratings are filled for every kind, actors included.
            for (int a = 1; a <= 9; ++a) {
                EXPECT_GE(t.DirectorAttrs[a], 1);
                EXPECT_GE(t.ProducerAttrs[a], 1);
                EXPECT_LE(t.DirectorAttrs[a], 100);
                EXPECT_LE(t.ProducerAttrs[a], 100);
            }
            EXPECT_GE(t.AgentRating, 10);
            EXPECT_LE(t.AgentRating, 100);
            // The agent's rating picks a band of 20 agent numbers: 75 and up gives 81 to 100, and
            // 60 falls in the band from 61 to 80. Ratings of 10 to 14 give 1 to 20.
            const int band = t.AgentRating >= 75   ? 81
                             : t.AgentRating >= 55 ? 61
                             : t.AgentRating >= 35 ? 41
                             : t.AgentRating >= 15 ? 21
                                                   : 1;
            EXPECT_GE(t.AgentIdx, band);
            EXPECT_LE(t.AgentIdx, band + 19);
            EXPECT_GE(t.PublicDevotion, 1);
            EXPECT_LE(t.PublicDevotion, 5);
            const Money own = performer   ? t.SalaryAsTalent
                              : kind == 3 ? t.SalaryAsProducer
                                          : t.SalaryAsDirector;
            const long long dollars = static_cast<long long>(own.toDouble());
            EXPECT_TRUE((performer ? performerPay : makerPay).count(dollars)) << dollars;
            // Counts how many talent are paid each salary. As each salary belongs to one tier,
            // this shows how far the tiers are filled.
            ++perTier[dollars];
            EXPECT_EQ(t.StartSalaryTalent, t.SalaryAsTalent);
            EXPECT_EQ(t.StartSalaryDirector, t.SalaryAsDirector);
            EXPECT_EQ(t.StartSalaryProducer, t.SalaryAsProducer);
            EXPECT_EQ(t.LastSalaryTalent, t.SalaryAsTalent);
            EXPECT_EQ(t.HasActed.get(), performer ? -1 : 0);
            EXPECT_EQ(t.HasProduced.get(), kind == 3 ? -1 : 0);
            EXPECT_EQ(t.HasDirected.get(), kind == 4 ? -1 : 0);
            if (!performer || t.Age <= 17) {
                EXPECT_EQ(t.DoesNudity.get(), 0);
            }
            if (performer) {
                // The byte's range follows the pay: from 15,000,000 up it is 80 to 99, from
                // 10,000,000 up 60 to 99, and below that 1 to 100. The higher limit must be asked
                // first, since 18,000,000 also passes the second.
                const int b = t.PersonalByte1;
                if (own >= Money(15000000))
                    EXPECT_TRUE(b >= 80 && b <= 99) << b;
                else if (own >= Money(10000000))
                    EXPECT_TRUE(b >= 60 && b <= 99) << b;
                else
                    EXPECT_TRUE(b >= 1 && b <= 100) << b;
            } else {
                EXPECT_TRUE(t.PersonalByte1 >= 60 && t.PersonalByte1 <= 99);
                EXPECT_EQ(t.MovieStar.get(), 0);
            }
            EXPECT_EQ(t.PlayerDefined.get(), 0);
            EXPECT_EQ(t.TotalGrosses, Money());
            EXPECT_EQ(t.JobStudio, 0);
            EXPECT_EQ(t.Dead.get(), 0);
        }
        // No tier holds more talent than its count (tier 18 takes the rest).
        const auto& pay = performer ? performerPay : makerPay;
        // Walking the sorted set backwards goes from the highest pay down, so the first salary met
        // belongs to tier 1 and the last to tier 18.
        int tier = 1;
        for (auto it = pay.rbegin(); it != pay.rend(); ++it, ++tier) {
            if (tier < 18) {
                EXPECT_LE(perTier[*it], CurGame.TierCounts(kind, tier)) << tier;
            }
        }
    }
    // After the last kind the bar stands at its end, 600 wide for 600 records, and CurTalent still
    // holds the last record generated.
    EXPECT_EQ(ProgForm.FrameWidth, 600);
    EXPECT_EQ(ProgForm.BarWidth, 600);
    EXPECT_EQ(CurTalent.DbValue, 600);
}

TEST_F(TalentDbGenerator, ProducersAreMostlyMenAndTheirProgressLabelNamesTheFile) {
    CreateTalentDatabases(3);
    const auto recs = ReadAllRecords<TalentRec>("TalentDB/QVR_Producer.tdb");
    int men = 0;
    for (const auto& t : recs) men += t.Gender == 1;
    // 600 draws at 70 men in 100, the share of the bands in the next test, give about 420; the
    // bounds let 361 to 479 pass.
    EXPECT_GT(men, 600 * 0.6);
    EXPECT_LT(men, 600 * 0.8);
    EXPECT_EQ(ProgForm.LabelCaption, GetDictText(915) + " " + GetDictText(861) + "  " +
                                         GetDictText(916) + " QVR_Producer.tdb.");
}

TEST_F(TalentDbGenerator, RollGenderCodeBands) {
    // draw 0-99, gender
    const std::pair<int, int> cases[] = {{0, 2},  {10, 2}, {11, 1}, {40, 1}, {41, 2},
                                         {50, 2}, {51, 1}, {90, 1}, {91, 2}, {99, 2}};
    // The cases are the two ends of each band: 0 to 10, 41 to 50 and 91 to 99 give gender 2, the
    // rest gender 1, which makes 70 draws in 100 for gender 1. Adding 0.5 puts the draw in the
    // middle of its step, away from rounding.
    for (auto [d, gender] : cases) {
        ScriptRandomDraws({static_cast<float>((d + 0.5) / 100)});
        EXPECT_EQ(RollGenderCode(), gender) << d;
    }
}

// Fault: the run switched on every talent switch of the game record and left them on, so
// the next options drawing wrote them into game.mst.
TEST_F(TalentDbGenerator, PlayersTalentSwitchesAreBackAfterTheRun) {
    // One switch in three is on, so neither turning all off nor leaving all on after the run would
    // pass.
    for (int s = 1; s <= 16; ++s) CurGame.TalentGenerationFlags[s] = s % 3 == 0;
    const auto before = CurGame.TalentGenerationFlags;
    CreateTalentDatabases(2);
    for (int s = 1; s <= 16; ++s)
        EXPECT_EQ(CurGame.TalentGenerationFlags[s], before[s]) << "switch " << s;
    // Every switch was on while the run drew: producers-only ratings were drawn too.
    const auto recs = ReadAllRecords<TalentRec>("TalentDB/QVR_Actress.tdb");
    EXPECT_GE(recs[0].ProducerAttrs[1], 1);
}

TEST_F(TalentDbGenerator, ExistingFileIsReplacedByExactlySixHundredRecords) {
    // The old file is one byte too long. Writing 600 records over it without cutting it would
    // leave 882,601 bytes.
    WriteDataFile("TalentDB/QVR_Director.tdb", std::string(882601, 'x'));
    CreateTalentDatabases(4);
    EXPECT_EQ(std::filesystem::file_size(DataDir() / "TalentDB/QVR_Director.tdb"), 882600u);
}

TEST_F(TalentDbGenerator, UnknownKindSaysSoAndWritesNothing) {
    for (int kind : {0, 5}) {
        ExpectMessage();
        CreateTalentDatabases(kind);
        EXPECT_EQ(ShownMessages().back().text, GetDictText(911) + " " + GetDictText(912));
        EXPECT_EQ(ShownMessages().back().icon(), MbCritical);
    }
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "TalentDB"));
}

TEST_F(TalentDbGenerator, AMissingOrShortNameFileFailsAndLeavesSwitchesAndFilesAlone) {
    // An empty name file generated 600 talent whose names were NUL bytes.
    const char* const kOld = "the database before";
    struct Case {
        const char* name;
        long long bytes;  // the name file's length; -1: missing
    };
    // Name records are 17 bytes and the names for women end at record 3400, so 3,399 records lack
    // just the last one needed.
    const Case cases[] = {{"missing", -1}, {"empty", 0}, {"one record short", 3399 * 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto names = DataDir() / "MstFiles/mfName.dat";
        // The passes share one data folder, so each removes the name file of the pass before and
        // sets up its own, the old database and the switch again.
        std::filesystem::remove(names);
        if (c.bytes >= 0) WriteDataFile("MstFiles/mfName.dat", std::string(c.bytes, 'n'));
        WriteDataFile("TalentDB/QVR_Actor.tdb", kOld);
        CurGame.TalentGenerationFlags[1] = false;
        try {
            CreateTalentDatabases(1);
            ADD_FAILURE() << "no error";
        } catch (const RuntimeError& e) {
            // A file that is there but too short gives the same error number as one that is
            // absent.
            EXPECT_EQ(e.number(), ErrFileNotFound);
        }
        EXPECT_EQ(std::filesystem::exists(names), c.bytes >= 0);
        // The old database must survive byte for byte, so the names have to be checked before the
        // output file is opened for writing.
        EXPECT_EQ(ReadNativeFile(DataDir() / "TalentDB/QVR_Actor.tdb"), kOld);
        EXPECT_EQ(CurGame.TalentGenerationFlags[1].get(), 0);
    }
}

}  // namespace
}  // namespace velmora
