// The empty and the new project record, byte by byte by record offset, and the shared record
// operations: the saved copy, the free payment entry and the reset of the release fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/converter_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "projects/project_defaults.h"
#include "setup/calendar_tables.h"
#include "ui/project_list_state.h"

namespace velmora {
namespace {

using Bytes = std::vector<unsigned char>;
constexpr unsigned char kSentinel = 0xA5;

Bytes BytesOf(const ProjectRec& p) {
    Bytes b(sizeof p);
    std::memcpy(b.data(), &p, sizeof p);
    return b;
}

// One write of the expected record: `count` little-endian integers of `width` bytes from
// `offset`, `stride` bytes apart; or, with a text, `count` blank-padded texts.
struct Put {
    int offset, width;
    long long value;
    int count = 1;
    int stride = 0;
    const char* text = nullptr;
};
Put Text(int offset, int width, const char* text, int count = 1) {
    return {offset, width, 0, count, width, text};
}
Put Float(int offset, float v, int count = 1) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    return {offset, 4, bits, count};
}
Put Dollars(int offset, long long dollars, int count = 1) {
    return {offset, 8, dollars * 10000, count};
}

void Apply(Bytes& b, const std::vector<Put>& puts) {
    for (const Put& w : puts) {
        const int stride = w.stride ? w.stride : w.width;
        for (int k = 0; k < w.count; ++k) {
            unsigned char* at = b.data() + w.offset + k * stride;
            if (w.text) {
                std::memset(at, ' ', static_cast<std::size_t>(w.width));
                std::memcpy(at, w.text, std::strlen(w.text));
            } else {
                for (int i = 0; i < w.width; ++i)
                    at[i] = static_cast<unsigned char>(static_cast<unsigned long long>(w.value) >>
                                                       (8 * i));
            }
        }
    }
}

// The new project, by offset (the random factor and the ten random words are checked apart).
std::vector<Put> NewProjectPuts() {
    std::vector<Put> v = {
        {0, 2, kProgramRevision},  // revision stamp
        {76, 1, 0},
        {77, 2, 0},
        Text(79, 50, ""),
        {613, 2, 0},  // set mark, size, pair, trilogy, set id, waiting for the set
        {615, 1, 0},
        {616, 2, 0},
        {618, 2, 0},
        {620, 8, 0},
        {628, 2, 0},
        {812, 2, 0},  // start notice, month counter, deal mark
        {814, 1, 0},
        {853, 2, 0},
        {896, 8, 0},  // project id
        {925, 2, 1},  // film mode
        Text(977, 400, "G306"),
        Text(1377, 50, "G305"),
        {3353, 1, 0},  // writing kind
        {3354, 1, 1},  // story type, genre, sub-genre, era, locale, setting
        {3355, 1, 1},
        {3356, 1, 9},
        {3357, 1, 1, 3},
        Text(3360, 50, ""),
        {3410, 1, 1, 2},   // the two story codes
        {3412, 1, 3, 10},  // story ratings 1-10, then 11-13
        {3422, 1, 1, 3},
        {3425, 2, 501, 2},  // custom setting numbers
        {3429, 1, 5},
        {3430, 1, 4},
        {3481 + 10, 1, 1, 2},  // role genre of the director and the producer
        Text(3589, 50, "G396", 10),
        {4189, 2, -1, 5},  // roles 1-5 active, 6-10 not, 11 and 12 active
        {4199, 2, 0, 5},
        {4209, 2, -1, 2},
        {4213, 1, 8},  // minor role counts
        {4214, 1, 5},
        {4215, 1, 0},     // story detail
        {4318, 1, 0, 3},  // minor role content
        Dollars(4548, 15000000),
        Dollars(4556, 2000000),
        Dollars(4564, 1000000, 3),
        {5038, 2, 0},  // marketing focus, secondary, screens, screens B, ceiling
        {5040, 2, 2},
        {5042, 2, 8},
        {5044, 2, 8},
        {5046, 2, 50},
        {5071, 1, 3},     // marketing level
        {5080, 1, 1, 2},  // marketing flags
        {5122, 1, 4},     // release add-ons B, A
        {5123, 1, 0},
        {5252, 2, 0, 12},  // role words A, no-fire, B, D
        {5288, 2, 0, 12},
        {6396, 2, 0, 12},
        {6552, 2, 0, 12},
        Float(8690, 1.0f),  // budget class factor
        {8794, 1, 3, 10},   // crew levels
        {8820, 1, 1, 2},    // add-on mode, add-on A
        {8823, 1, 1},       // production option
        {9453, 1, 11},      // location of set 1
        {9458, 1, 31, 5},   // no stages
        {9469, 1, 3},       // pre-production level
        {9484, 1, 3, 4},    // level line factors
        Float(9536, 1.0f),  // location factor
        {9548, 1, 3, 4},    // department counts
        {9560, 1, 14},      // budget class
        {9561, 1, 3},       // staff
        {9570, 1, 1},       // post tier
        {9580, 1, 3, 5},    // post items
        {9590, 1, 0, 81},   // result grid
        {9671, 2, 100},     // running time
        {9673, 2, 0, 8},    // words A
        {9689, 2, 0, 63},   // words B-H
        {9815, 1, 0, 9},    // bytes A
        {9824, 1, 1},       // film class
        {9825, 1, 0, 8},    // bytes B
        {9833, 2, 0, 3},    // re-edit months, end month, end year
        {9839, 1, 0, 3},    // result marks
        {9842, 2, -1},      // new cut
        {9844, 1, 0, 117},  // grids B-D
        {9971, 1, 0, 80},   // grid E rows 1-8
        {10052, 1, 0, 8},   // bytes C 2-9
        {10062, 2, 0, 8},   // words I 2-9
        {10078, 1, 0},      // release notice kind
        {10179, 2, 0, 10},  // words J
        Dollars(10199, 0, 10),
        {10279, 2, -1, 2},  // option flags A 1-3
        {10283, 2, 0},
        {10327, 2, 1},  // option word A
        {10329, 2, -1, 2},
        Text(10349, 50, ""),
        Text(10399, 350, ""),
        {11151, 1, 1, 2},  // text style codes 1, 1, 2, 2, 2, 2
        {11153, 1, 2, 4},
        Text(11157, 50, "Verdana", 2),
        {11257, 4, 0xFFFFFF, 2},
        Float(11265, 15.0f),
        Float(11269, 12.0f),
        {11273, 2, 0, 6},
        {11321, 1, 0},
        Text(11322, 100, "", 2),
        {11522, 4, 0x404040},
        {11526, 2, 0},
        {11528, 1, 155},  // credits setting
    };
    // Per cast role: kind, nature, gender, age, genre, number, trait, type, nudity, two
    // content levels, two options (arrays of twelve bytes from 3433).
    const int roles[10][13] = {
        {1, 1, 1, 35, 1, 5, 5, 5, 0, 0, 0, 1, 1}, {2, 1, 2, 30, 1, 4, 4, 4, 0, 0, 0, 1, 1},
        {4, 1, 1, 50, 1, 3, 9, 1, 0, 0, 0, 1, 2}, {5, 1, 1, 30, 1, 3, 3, 3, 0, 0, 0, 1, 1},
        {5, 1, 1, 40, 1, 2, 3, 2, 0, 0, 0, 1, 2}, {5, 1, 1, 30, 1, 2, 3, 3, 0, 0, 0, 1, 1},
        {5, 1, 1, 30, 1, 2, 3, 3, 0, 0, 0, 1, 1}, {8, 1, 1, 30, 1, 2, 3, 3, 0, 0, 0, 1, 1},
        {8, 1, 1, 30, 1, 2, 3, 3, 0, 0, 0, 1, 1}, {8, 1, 1, 30, 1, 2, 3, 3, 0, 0, 0, 1, 1},
    };
    for (int r = 1; r <= 10; ++r)
        for (int n = 1; n <= 13; ++n)
            v.push_back({3433 + 12 * (n - 1) + r - 1, 1, roles[r - 1][n - 1]});
    return v;
}

// The empty state, by offset.
std::vector<Put> EmptyPuts() {
    return {
        {62, 2, -1},  // the budget lines are computed
        Text(79, 50, ""),
        {149, 2, -1},  // no sequel
        Text(151, 50, ""),
        {201, 2, 0, 203},  // sequel links, follow-up slots, word A
        {607, 2, 0, 2},    // sequel number, sequel flag
        {851, 2, 0},       // vault number
        {881, 2, 0},       // slot
        {896, 8, 0},       // project id
        Text(927, 50, ""),
        Text(977, 400, ""),
        Text(1377, 50, ""),
        Text(3185, 50, ""),
        Text(3253, 50, "", 2),
        Text(3360, 50, ""),
        Text(3589, 50, "", 12),
        Text(4216, 25, "", 4),
        {5276, 1, 0, 12},  // role byte A
        Text(5580, 45, "", 12),
        {6384, 1, 0, 12},   // role byte B
        {6420, 1, 0, 108},  // role term bytes
        {6528, 2, 0, 12},   // role word C
        Text(10349, 50, ""),
        Text(10399, 350, ""),
        Text(10749, 50, ""),
        Text(10799, 350, ""),
        Text(11322, 100, ""),
        {11529, 2, 0, 12},  // role word E 1-12
        {11575, 2, 0, 16},  // list words A and B
    };
}

struct ProjectDefaults : ::testing::Test {
    void SetUp() override {
        test::OpenConverterDicts();
        MainFontName = "Verdana";
        std::memset(static_cast<void*>(&CurProject), kSentinel, sizeof CurProject);
    }
};

TEST_F(ProjectDefaults, EmptyRecordAndNewProjectHoldTheirValuesAndLeaveEveryOtherByte) {
    // the order of the two operations, the puts applied in that order
    struct Case {
        const char* name;
        bool initFirst;
    } cases[] = {{"empty record: new-project values, then emptied", true},
                 {"new project: emptied, then new-project values", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::memset(static_cast<void*>(&CurProject), kSentinel, sizeof CurProject);
        Bytes want(sizeof(ProjectRec), kSentinel);
        if (c.initFirst) {
            InitNewProjectRecord();
            ClearProjectRecord();
            Apply(want, NewProjectPuts());
            Apply(want, EmptyPuts());
        } else {
            ClearProjectRecord();
            InitNewProjectRecord();
            Apply(want, EmptyPuts());
            Apply(want, NewProjectPuts());
        }
        const ProjectRec& p = CurProject;
        EXPECT_GE(p.RandomFactor, 1);
        EXPECT_LE(p.RandomFactor, 100);
        for (int k = 1; k <= 10; ++k) {
            EXPECT_GE(p.SoundtrackItems[k], 1);
            EXPECT_LE(p.SoundtrackItems[k], 60);
        }
        Bytes got = BytesOf(p);
        // The drawn values are taken as they came.
        std::memcpy(want.data() + 75, got.data() + 75, 1);
        std::memcpy(want.data() + 5051, got.data() + 5051, 20);
        for (std::size_t i = 0; i < got.size(); ++i)
            if (got[i] != want[i])
                ADD_FAILURE() << "offset " << i << ": " << int(got[i]) << " != " << int(want[i]);
        EXPECT_EQ(p.Title.trimmed(), c.initFirst ? "" : "G305");
    }
}

TEST_F(ProjectDefaults, SavedCopyIsZeroWithBlankTexts) {
    std::memset(static_cast<void*>(&CurProjectCopy), kSentinel, sizeof CurProjectCopy);
    ClearSavedProjectCopy();
    Bytes want(sizeof(ProjectRec), 0);
    Apply(want, {Text(927, 50, ""), Text(977, 400, ""), Text(1377, 50, ""), Text(3589, 50, "", 10),
                 Text(4216, 25, "", 4)});
    EXPECT_TRUE(BytesOf(CurProjectCopy) == want);
}

TEST_F(ProjectDefaults, FreePaymentEntryIsTheFirstWithKindZero) {
    // entries in use, the entry found
    struct Case {
        std::vector<int> used;
        int found;
    } cases[] = {{{}, 1}, {{1, 2, 3}, 4}, {{1, 3}, 2}, {{60}, 1}};
    for (const auto& c : cases) {
        CurProject = ProjectRec();
        for (int k : c.used) CurProject.HireCodes[k] = 2;
        int n = -1;
        FindFreeProjectHireSlot(n);
        EXPECT_EQ(n, c.found);
    }
    for (int k = 1; k <= 60; ++k) CurProject.HireCodes[k] = 1;
    int n = -1;
    FindFreeProjectHireSlot(n);
    EXPECT_EQ(n, 0);  // a full list
}

TEST_F(ProjectDefaults, ReleaseFieldsAreClearedButNotTheCutNorTheBookedRelease) {
    ClearProjectReleaseFields();
    Bytes want(sizeof(ProjectRec), kSentinel);
    Apply(want, {
                    {9590, 1, 0, 81},   // result grid
                    {9673, 2, 0, 8},    // the words after the running time
                    {9689, 2, 0, 63},   // words B-H
                    {9815, 1, 0, 9},    // bytes A
                    {9825, 1, 0, 8},    // the bytes after the film class
                    {9833, 2, 0, 3},    // re-edit
                    {9839, 1, 0, 3},    // result marks
                    {9842, 2, -1},      // the new cut is due
                    {9844, 1, 0, 207},  // grids B-E
                    {10051, 1, 0, 9},   // bytes C
                    {10060, 2, 0, 9},   // words I
                    {10078, 1, 0},      // release notice kind
                });
    EXPECT_TRUE(BytesOf(CurProject) == want);  // running time, film class, release date kept
}

TEST_F(ProjectDefaults, FreeingAStageClearsOnlyThatStage) {
    for (int n = 1; n <= kStages; ++n) {
        StageTable.StageTitle[n] = "Stage " + std::to_string(n);
        StageTable.StageByteA[n] = 1;
        StageTable.StageByteB[n] = 2;
        StageTable.StageWordA[n] = 3;
        StageTable.StageProjectSlot[n] = 4;
    }
    const StageTableRec before = StageTable;
    ClearStageEntry(0);  // no such stage
    ClearStageEntry(31);
    EXPECT_EQ(std::memcmp(&before, &StageTable, sizeof before), 0);
    ClearStageEntry(30);
    RunOwnerStep(OwnerStep::ClearStageEntry, 7);  // the pop-up choice of a stage
    for (int n = 1; n <= kStages; ++n) {
        SCOPED_TRACE(n);
        const bool freed = n == 7 || n == 30;
        EXPECT_EQ(StageTable.StageTitle[n].str(),
                  freed ? std::string(30, ' ') : before.StageTitle[n].str());
        EXPECT_EQ(int(StageTable.StageByteA[n]), freed ? 0 : 1);
        EXPECT_EQ(int(StageTable.StageByteB[n]), freed ? 0 : 2);
        EXPECT_EQ(int(StageTable.StageWordA[n]), freed ? 0 : 3);
        EXPECT_EQ(int(StageTable.StageProjectSlot[n]), freed ? 0 : 4);
    }
}

}  // namespace
}  // namespace velmora
