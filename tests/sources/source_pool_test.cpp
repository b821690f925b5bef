// The source pool with small master databases and a fixed seed: the new game's fill (record
// numbering, slots per kind, the TV mapping, the log and the progress bar), the monthly gates
// and caps, the counters, and a used-up master database turning to generated sources.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "setup/new_game_files.h"
#include "sources/source_pool.h"
#include "support/test_support.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

using namespace test;

constexpr const char* kPoolFile = "SavedGames/SG000/GameSource.sdb";

int Quota(int k) {
    return kSourcePoolQuota[static_cast<std::size_t>(k - 1)];
}

// The pool record of slot s of kind k.
int PoolRecord(int k, int s) {
    int n = s;
    for (int j = 1; j < k; ++j) n += Quota(j);
    return n;
}

std::string KindName(int k) {
    return "Kind" + std::to_string(k);
}

class SourcePool : public ::testing::Test {
  protected:
    // Master records per kind: ten more than the kind's slots (TV 250, screenplays 200).
    void SetUp() override {
        std::map<int, std::string> texts = StandardGameTexts();
        texts[592] = "Filling the market";
        texts[1838] = "Extra";
        texts[1839] = "Untitled";
        const int kindTexts[] = {45, 48, 54, 50, 53, 569, 46, 55, 49, 47, 51, 848, 849};
        for (int k = 1; k <= kSourceKinds; ++k) texts[kindTexts[k - 1]] = KindName(k);
        WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(texts, kStandardGameDictCount));
        OpenGameDict();
        LoadDictMarks();
        for (int k = 1; k <= kSourceKinds; ++k)
            WriteMaster(k, k == kTvSourceKind ? 250 : k == 1 ? 200 : Quota(k) + 10);
        CurGame.SourcePriceFactor = Money(50000);
        CurGame.RetireAge = 70;
        for (int n = 1; n <= 15; ++n) CurGame.SourceGenerationFlags[n] = n <= 13;
        std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
        OpenGameSourceFile();
        InitAgentSystem();
        CurGame.GameRunning = false;
        CurScreen = -1;
        SeedRandom(7);
    }

    // Master database of kind k: record r titled "Master k-r".
    static void WriteMaster(int k, int count) {
        const std::string name = "K" + std::to_string(k) + ".sdb";
        CurGame.SourceDBFiles[k] = name;
        CurGame.SourceDBRecCount[k] = count;
        std::string bytes;
        for (int r = 1; r <= count; ++r) {
            SourceRec s;
            s.Kind = k;
            s.SourceIdx = r;
            s.Title = "Master " + std::to_string(k) + "-" + std::to_string(r);
            s.Storyline = "A story.";
            for (int e = 1; e <= 7; ++e) s.StoryLevels[e] = 3;
            bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
        }
        WriteDataFile("SourceDB/" + name, bytes);
    }

    static std::vector<SourceRec> PoolRecords() {
        const std::string bytes = ReadNativeFile(DataDir() / kPoolFile);
        std::vector<SourceRec> records(bytes.size() / sizeof(SourceRec));
        std::memcpy(static_cast<void*>(records.data()), bytes.data(),
                    records.size() * sizeof(SourceRec));
        return records;
    }
    static SourceRec PoolAt(int n) { return PoolRecords().at(static_cast<std::size_t>(n - 1)); }

    // Marks slot s of kind k bought: an empty slot whose record says "Bought".
    static void Buy(int k, int s) {
        AgentSystem.PoolSlotTaken(k, s) = false;
        CurSource = SourceRec();
        CurSource.Title = "Bought";
        WriteGameSourceRec(PoolRecord(k, s));
    }

    static Flag& Free(int k, int r) {
        return k == 1 ? AgentSystem.Type1Available[r] : AgentSystem.TypeAvailable(k, r);
    }

    // The new game's fill, then the game runs with the game-start intervals and caps.
    static void StartPlaying() {
        RenewSourcePool();
        SetAgentSystemParameters();
        CurGame.GameRunning = true;
    }
};

TEST_F(SourcePool, NewGameFillsEverySlotKindByKindWithItsLogAndProgress) {
    RenewSourcePool();
    const std::vector<SourceRec> pool = PoolRecords();
    ASSERT_EQ(pool.size(), 1320u);
    int n = 0;
    for (int k = 1; k <= kSourceKinds; ++k) {
        SCOPED_TRACE(k);
        std::set<int> masters;
        for (int s = 1; s <= Quota(k); ++s) {
            const SourceRec& r = pool[static_cast<std::size_t>(n++)];
            ASSERT_EQ(r.GameDbIndex.get(), n);
            ASSERT_EQ(r.KindDbIndex.get(), s);  // slots restart at 1 in each kind
            EXPECT_EQ(int(r.Kind), k);
            EXPECT_EQ(r.Available.get(), -1);
            EXPECT_EQ(int(r.MarketState), 0);
            EXPECT_EQ(r.MarketAmount, Money());
            EXPECT_GE(int(r.Rating), 1);
            EXPECT_GT(r.Price, Money());
            EXPECT_EQ(AgentSystem.PoolSlotTaken(k, s).get(), -1);
            const int m = r.SourceIdx;
            EXPECT_EQ(r.Title.trimmed(), "Master " + std::to_string(k) + "-" + std::to_string(m));
            if (k == kTvSourceKind) {
                EXPECT_EQ(m, s);  // TV slot s holds master record s, still drawable
                EXPECT_EQ(Free(k, m).get(), -1);
            } else {
                EXPECT_EQ(Free(k, m).get(), 0);
                EXPECT_TRUE(masters.insert(m).second) << "master " << m << " drawn twice";
            }
        }
        if (k != kTvSourceKind) {
            int drawn = 0;
            for (int r = 1; r <= CurGame.SourceDBRecCount[k]; ++r) drawn += Free(k, r) == 0;
            EXPECT_EQ(drawn, Quota(k));
        }
        EXPECT_EQ(AgentSystem.MonthsSinceAdd[k], 0);
        EXPECT_EQ(CurGame.SourceKindsRenewed[k].get(), 0);
    }

    const std::vector<std::string> log = ReadTextLines(DataPath + "\\MstFiles\\SourceLog.Txt");
    ASSERT_EQ(log.size(), 1320u);
    auto four = [](int v) {
        std::string d = std::to_string(v);
        return std::string(4 - d.size(), '0') + d;
    };
    EXPECT_EQ(log[0], "GameDB Index =0001 | This DB Index =0001 | MstSrcIdx =" +
                          four(pool[0].SourceIdx) + " | TITLE: " + pool[0].Title.trimmed());
    EXPECT_EQ(log[150].substr(0, 40), "GameDB Index =0151 | This DB Index =0001");
    EXPECT_EQ(log[1319].substr(0, 40), "GameDB Index =1320 | This DB Index =0250");

    EXPECT_EQ(ProgForm.FrameWidth, 800);
    EXPECT_EQ(ProgForm.BarWidth, 660);  // one pixel every second source
    EXPECT_EQ(ProgForm.LabelCaption, "Filling the market");
    EXPECT_EQ(PoolRenewal.SourceLogFileNo, 0);

    // The turnaround block lies above the market: after the new game's clearing every market
    // slot is still on offer and available, the foreign remakes' last block included.
    // (The two ranges used to share records 1121-1320, leaving those slots marked taken.)
    ClearGameSourceRecords();
    const std::vector<SourceRec> after = PoolRecords();
    ASSERT_EQ(after.size(), 1800u);
    for (int r = 1; r <= 1320; ++r) {
        ASSERT_EQ(after[static_cast<std::size_t>(r - 1)].Available.get(), -1) << r;
        ASSERT_EQ(after[static_cast<std::size_t>(r - 1)].GameDbIndex.get(), r);
    }
    for (int r = 1321; r <= 1800; ++r)
        EXPECT_EQ(after[static_cast<std::size_t>(r - 1)].Available.get(), 0);
}

TEST_F(SourcePool, MonthlyGatesAndCapsFillTheLowestEmptySlots) {
    StartPlaying();
    std::filesystem::remove(DataDir() / "MstFiles" / "SourceLog.Txt");
    const int bar = ProgForm.BarWidth;
    struct Case {
        int kind;
        std::vector<int> empty;
        int monthsSince;
        std::vector<int> filled;
        int monthsAfter;
    };
    std::vector<int> first30;
    for (int s = 1; s <= 30; ++s) first30.push_back(s);
    const std::vector<int> first26(first30.begin(), first30.begin() + 26);
    const Case cases[] = {
        {2, {3, 7, 9}, 5, {3}, 0},        // interval 0, cap 0: one a month
        {3, {1, 2}, 5, {}, 5},            // interval 6 not reached: nothing, even if empty
        {4, {2, 4, 6, 8}, 4, {2, 4}, 0},  // cap 1: two
        {1, first30, 1, first26, 0},      // cap 25: twenty-six
        {12, {}, 9, {}, 9},               // nothing empty: nothing drawn, counter runs on
    };
    for (const Case& c : cases) {
        for (int s : c.empty) Buy(c.kind, s);
        AgentSystem.MonthsSinceAdd[c.kind] = c.monthsSince;
    }
    RenewSourcePool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        for (int s : c.empty) {
            const bool filled = std::find(c.filled.begin(), c.filled.end(), s) != c.filled.end();
            const SourceRec r = PoolAt(PoolRecord(c.kind, s));
            EXPECT_EQ(r.Title.trimmed() != "Bought", filled) << s;
            EXPECT_EQ(AgentSystem.PoolSlotTaken(c.kind, s).get(), filled ? -1 : 0) << s;
            if (filled) {
                EXPECT_EQ(r.KindDbIndex.get(), s);
                EXPECT_EQ(r.GameDbIndex.get(), PoolRecord(c.kind, s));
                EXPECT_EQ(Free(c.kind, r.SourceIdx).get(), 0);
            }
        }
        EXPECT_EQ(AgentSystem.MonthsSinceAdd[c.kind], c.monthsAfter);
    }
    // Silent during play.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "MstFiles" / "SourceLog.Txt"));
    EXPECT_EQ(ProgForm.BarWidth, bar);
}

TEST_F(SourcePool, UsedUpMasterDatabaseGeneratesNumberedSourcesForGood) {
    StartPlaying();
    constexpr int k = 9;  // interval 7, cap 1
    const int masters = CurGame.SourceDBRecCount[k];
    for (int r = 1; r <= masters; ++r) Free(k, r) = false;
    AgentSystem.MonthsSinceAdd[k] = 7;

    // The draws and the scan find nothing: a generated source with master index 0.
    Buy(k, 5);
    RenewSourcePool();
    SourceRec r = PoolAt(PoolRecord(k, 5));
    EXPECT_EQ(r.Title.trimmed(), "Untitled Kind9 #1");
    EXPECT_EQ(r.SourceIdx.get(), 0);
    EXPECT_EQ(int(r.Kind), k);
    EXPECT_EQ(CurGame.SourceKindsRenewed[k].get(), -1);
    EXPECT_EQ(CurGame.SourcesDrawnByKind[k].get(), 1);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(k, 5).get(), -1);
    EXPECT_EQ(AgentSystem.MonthsSinceAdd[k], 7);  // no master draw: the counter runs on

    // From now on the kind generates, carrying the index of the master record it borrowed,
    // even after a master record is free again.
    Free(k, 3) = true;
    Buy(k, 6);
    Buy(k, 8);
    RenewSourcePool();
    r = PoolAt(PoolRecord(k, 6));
    EXPECT_EQ(r.Title.trimmed(), "Untitled Kind9 #2");
    EXPECT_GE(r.SourceIdx.get(), 1);
    EXPECT_LE(r.SourceIdx.get(), masters);
    EXPECT_EQ(PoolAt(PoolRecord(k, 8)).Title.trimmed(), "Untitled Kind9 #3");
    EXPECT_EQ(Free(k, 3).get(), -1);
    EXPECT_EQ(AgentSystem.MonthsSinceAdd[k], 7);
}

TEST_F(SourcePool, FailedDrawsFallBackToTheFirstFreeMasterRecord) {
    StartPlaying();
    constexpr int k = 10;  // interval 8, cap 1
    const int masters = CurGame.SourceDBRecCount[k];
    for (int r = 1; r <= masters; ++r) Free(k, r) = r == masters - 1;
    AgentSystem.MonthsSinceAdd[k] = 8;
    Buy(k, 2);
    // Every one of the L \ 2 draws picks master record 1, which is taken.
    ScriptRandomDraws(std::vector<float>(static_cast<std::size_t>(masters / 2), 0.0f));
    RenewSourcePool();
    const SourceRec r = PoolAt(PoolRecord(k, 2));
    EXPECT_EQ(r.SourceIdx.get(), masters - 1);
    EXPECT_EQ(r.Title.trimmed(), "Master 10-" + std::to_string(masters - 1));
    EXPECT_EQ(Free(k, masters - 1).get(), 0);
    EXPECT_EQ(AgentSystem.MonthsSinceAdd[k], 8);  // found by the scan: the counter runs on
    EXPECT_EQ(CurGame.SourceKindsRenewed[k].get(), 0);
}

TEST_F(SourcePool, SourceEditorScreenPreparesButWritesNothing) {
    StartPlaying();
    const SourceRec before = PoolAt(5);
    CurScreen = 107;
    CurSource = SourceRec();
    CurSource.Kind = 1;
    CurSource.MarketState = 4;
    for (int e = 1; e <= 7; ++e) CurSource.StoryLevels[e] = 3;
    PoolRenewal.PoolRecordNo = 5;
    WritePoolSource(77);
    EXPECT_EQ(std::memcmp(&before, &PoolRecords()[4], sizeof(SourceRec)), 0);
    EXPECT_EQ(int(CurSource.MarketState), 0);
    EXPECT_GT(CurSource.Price, Money());
    EXPECT_GE(int(CurSource.Rating), 1);
}

}  // namespace
}  // namespace velmora
