// The award categories' names, the default categories of the consideration slots, and the
// cleared award record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/award_files.h"
#include "events/award_categories.h"

namespace velmora {
namespace {

// Categories 1 to 8 have names; 0 and 9, just outside that range, must give an empty text from
// both functions. The two lists differ only at 8, where the consideration screens drop
// "Adaptation".
TEST(AwardCategories, NamesOnTheNominationsAndTheConsiderationScreens) {
    // category, nominations name, consideration name
    struct Case {
        int c;
        const char* name;
        const char* considered;
    } cases[] = {{0, "", ""},
                 {1, "Best Movie", "Best Movie"},
                 {2, "Best Director", "Best Director"},
                 {3, "Best Actor", "Best Actor"},
                 {4, "Best Actress", "Best Actress"},
                 {5, "Best Supporting Actor", "Best Supporting Actor"},
                 {6, "Best Supporting Actress", "Best Supporting Actress"},
                 {7, "Best Original Screenplay", "Best Original Screenplay"},
                 {8, "Best Screenplay Adaptation", "Best Screenplay"},
                 {9, "", ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(AwardCategoryName(k.c), k.name);
        EXPECT_EQ(ConsiderationCategoryName(k.c), k.considered);
    }
}

// In these rows role 1 is a lead whatever its kind, role 2 goes by its kind, and roles 3 and 10
// are supporting. Gender then picks the category: 1 gives 3 or 5, 2 gives 4 or 6.
TEST(AwardCategories, CastRolesAreLeadsOrSupportingByRoleAndKind) {
    // role, role kind, gender, category
    struct Case {
        // Category 0 means no award. It is expected for roles 0 and 11, for genders 0 and 3, and
        // for role 2 with kind 1 or 4. So {2, 3, 2, 6} is a supporting actress, while {2, 4, 2, 0}
        // competes for nothing.
        int role, kind, gender, category;
    } cases[] = {{1, 0, 1, 3}, {1, 7, 2, 4},  {1, 2, 0, 0}, {1, 2, 3, 0}, {2, 2, 1, 3},
                 {2, 2, 2, 4}, {2, 3, 1, 5},  {2, 3, 2, 6}, {2, 1, 1, 0}, {2, 4, 2, 0},
                 {3, 2, 1, 5}, {10, 0, 2, 6}, {0, 2, 1, 0}, {11, 2, 1, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.role << "/" << k.kind << "/" << k.gender);
        EXPECT_EQ(CastRoleAwardCategory(k.role, k.kind, k.gender), k.category);
    }
    // source kind, writer's category
    for (auto [kind, category] : {std::pair{1, 7}, {40, 7}, {2, 8}, {13, 8}, {20, 8}, {0, 8}})
        EXPECT_EQ(WriterAwardCategory(kind), category) << kind;
    EXPECT_EQ(kFilmSlotCategory, 1);
    EXPECT_EQ(kDirectorSlotCategory, 2);
    // The producer slot has no category of its own, and category 0 has an empty name.
    EXPECT_EQ(kProducerSlotCategory, 0);
}

TEST(AwardCategories, ClearingLeavesEveryPlaceEmptyAndNoWinner) {
    // Filling the record first makes a field that the clearing skips keep its x bytes and fail
    // below, instead of passing because it was already zero.
    std::memset(RecordBytes(CurAward), 'x', kAwardRecLen);
    ClearAwardRec();
    EXPECT_EQ(CurAward.AwardYear, 0);
    EXPECT_EQ(CurAward.AcceptanceSpeech.trimmed(), "");
    for (int c = 1; c <= kAwardCategories; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(CurAward.Winner[c], 0);
        EXPECT_EQ(CurAward.WinnerStudio[c], 0);
        for (int p = 1; p <= kAwardPlaces; ++p) {
            EXPECT_EQ(CurAward.NomGenre(c, p), 0);
            // An empty studio name is the digit 0 padded with 49 blanks to 50 characters, so it is
            // compared untrimmed, unlike the other texts.
            EXPECT_EQ(CurAward.NomStudioName(c, p).str(), "0" + std::string(49, ' '));
            EXPECT_EQ(CurAward.NomCredit(c, p).trimmed(), "");
            EXPECT_EQ(CurAward.NomTitle(c, p).trimmed(), "");
            // An integer left at the x fill reads as positive, so leftovers cannot cancel out in
            // this sum.
            EXPECT_EQ(CurAward.NomPerformance(c, p) + CurAward.NomTalentId(c, p) +
                          CurAward.NomSlot(c, p) + CurAward.NomStudio(c, p) +
                          CurAward.NomFilmNo(c, p),
                      0);
            EXPECT_EQ(CurAward.NomDomestic(c, p) + CurAward.NomForeign(c, p) +
                          CurAward.NomAncillary(c, p),
                      Money());
        }
    }
}

}  // namespace
}  // namespace velmora
