// The consideration page of the player's own films with its toggles, the nominations page of
// a category, and where a nominee's portrait comes from.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/code_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/award_categories.h"
#include "events/award_fixture.h"
#include "events/award_screens.h"
#include "base/text_utils.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "images/portrait_names.h"
#include "platform/files.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

std::string Cap(int item, int n = 1) {
    const ScreenItem& it = ScreenItems[item];
    switch (n) {
        case 2:
            return ItemText(it.Caption2);
        case 3:
            return ItemText(it.Caption3);
        case 4:
            return ItemText(it.Caption4);
        default:
            return ItemText(it.Caption1);
    }
}

// Vault film 2 of studio 1: roles 1, 2 (role kind `role2Kind`) and 4 in use, a director, a
// writer, from source kind `sourceKind`.
void WriteOwnFilm(int role2Kind, int sourceKind) {
    std::string bytes;
    for (int n = 1; n <= 2; ++n) {
        ProjectRec film;
        film.Title = test::FilmTitle(n);
        film.VaultNo = n;
        if (n == 2) {
            film.SourceKind = static_cast<std::uint8_t>(sourceKind);
            film.Ratings[12] = 75;
            const int roles[3] = {1, 2, 4};
            for (const int r : roles) {
                film.RoleActive[r] = Flag::True;
                film.RoleTalentName[r] = "Actor " + std::to_string(r);
                film.RoleDesc6[r] = static_cast<std::uint8_t>(60 + r);
                film.Ratings[r] = 40;
            }
            film.RoleKind[1] = 2;
            film.RoleKind[2] = static_cast<std::uint8_t>(role2Kind);
            film.RoleKind[4] = 3;
            film.RoleTalentName[11] = "Dir Ector";
            film.Ratings[11] = 90;
            film.WritingCredit = "Wri Ter";
        }
        bytes.append(reinterpret_cast<const char*>(RecordBytes(film)), kVaultRecLen);
    }
    test::WriteDataFile(test::kVaultPath, bytes);
}

class AwardConsideration : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartAwardYear(2);
        CurPlayer = 1;
        Players[1].AwardEntriesThisYear = 1;
        AwardCon.Resize(2);
        // Entry 1: another studio's film; entry 2: the player's film with its defaults.
        AwardCon[1] = test::ConEntry(1, 2);
        AwardConRec own = test::ConEntry(2, 1, 5);
        own.SlotCategory[0] = static_cast<int>(AwardBestMovie);
        own.SlotCategory[1] = static_cast<int>(AwardBestActor);
        own.SlotGender[1] = 1;
        own.SlotGender[2] = 2;
        own.SlotGender[4] = 2;
        own.SlotCategory[4] = static_cast<int>(AwardBestSupportingActress);
        own.SlotCategory[kDirectorSlot] = static_cast<int>(AwardBestDirector);
        own.SlotCategory[kWriterSlot] = static_cast<int>(AwardScreenplayAdaptation);
        AwardCon[2] = own;
    }
};

TEST_F(AwardConsideration, OpensOnTheOwnFilmsPageWithGapsForRolesNotInUse) {
    WriteOwnFilm(4, 5);
    CurProject.Title = "Working Title";
    OpenAwardConsideration();
    EXPECT_EQ(CurScreen, 100);
    // One row: the own film (title, genre, date), its film number as item data.
    ASSERT_EQ(qvChangeList.Items.size(), 1u);
    EXPECT_EQ(qvChangeList.ItemData[0], 2);
    EXPECT_EQ(qvChangeList.Items[0].substr(0, 50), std::string(test::FilmTitle(2)).append(44, ' '));
    EXPECT_EQ(qvChangeList.Items[0].size(), 50u + 1 + 30 + 1 + 8);
    EXPECT_TRUE(qvChangeList.Visible);
    EXPECT_EQ(ActionCode, 2);
    EXPECT_EQ(ScratchCyC, Money(0));
    // The player's project stays as it was; the page reads its own copy of the film.
    EXPECT_EQ(CurProject.Title.trimmed(), "Working Title");

    // item, caption 1, value, caption 2, caption 4, shown
    struct Row {
        int item;
        const char* value;
        const char* difficulty;
        const char* category;
        bool shown;
    };
    const Row rows[] = {
        {7, "Film 2", "", "Best Movie", true},
        {9, "Actor 1", "61", "Best Actor", true},
        {10, "Actor 2", "62", "Do Not Consider", true},
        {11, "", "", "", false},
        {12, "Actor 4", "64", "Best Supporting Actress", true},
        {13, "", "", "", false},
        {18, "", "", "", false},
        {20, "Dir Ector", "", "Best Director", true},
        {22, "Wri Ter", "", "Best Screenplay", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(ItemText(ScreenItems[r.item].ValueText), r.value);
        EXPECT_EQ(Cap(r.item, 2), r.difficulty);
        EXPECT_EQ(Cap(r.item, 4), r.category);
        EXPECT_EQ(ScreenItems[r.item].IsShown == -1, r.shown);
    }
    EXPECT_EQ(Cap(22), "Original Screenplay");  // an adapted film's row keeps this label
    EXPECT_EQ(Cap(6, 4), "For Condideration As");
    EXPECT_EQ(ScreenItems[10].Caption4Colour, DimTextColor());
    EXPECT_EQ(ScreenItems[9].Caption4Colour, MainTextColor());
    EXPECT_EQ(ScreenItems[7].Rating3, 4);   // the film's overall 75
    EXPECT_EQ(ScreenItems[20].Rating3, 5);  // the director's 90
    EXPECT_EQ(ScreenItems[22].Rating3, 3);  // the writer's middle step
}

TEST_F(AwardConsideration, ARowToggledTwiceGetsItsCategoryBackAndOnlyTheOwnEntryChanges) {
    WriteOwnFilm(3, 1);
    AwardCon[2].SlotCategory[2] = 0;
    const AwardConRec others = AwardCon[1];
    OpenAwardConsideration();
    // item, category after one click, after the second
    struct Case {
        int item;
        int slot;
        int first;
        int second;
    };
    const Case cases[] = {
        {7, 0, 0, AwardBestMovie},
        {9, 1, 0, AwardBestActor},
        {10, 2, AwardBestSupportingActress, 0},  // role 2 of kind 3 is a supporting role
        {12, 4, 0, AwardBestSupportingActress},
        {20, kDirectorSlot, 0, AwardBestDirector},
        {22, kWriterSlot, 0, AwardOriginalScreenplay},  // source kind 1 is original
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        CurItem = static_cast<std::int16_t>(c.item);
        AwardConsiderationClick();
        EXPECT_EQ(AwardCon[2].SlotCategory[c.slot], c.first);
        AwardConsiderationClick();
        EXPECT_EQ(AwardCon[2].SlotCategory[c.slot], c.second);
    }
    EXPECT_EQ(std::memcmp(&AwardCon[1], &others, sizeof others), 0);
    EXPECT_EQ(AwardCon[2].SlotCategory[kProducerSlot], 0);
}

TEST_F(AwardConsideration, ARoleOfAnotherKindCannotBePutUpAndAHiddenRowTakesNoClick) {
    WriteOwnFilm(4, 5);
    AwardCon[2].SlotCategory[2] = 0;
    OpenAwardConsideration();
    CurItem = 10;
    AwardConsiderationClick();
    EXPECT_EQ(AwardCon[2].SlotCategory[2], 0);
    EXPECT_EQ(Cap(10, 4), "Do Not Consider");
    CurItem = 11;  // role 3 is not in use
    AwardConsiderationClick();
    EXPECT_EQ(AwardCon[2].SlotCategory[3], 0);
}

TEST_F(AwardConsideration, APlayerWithoutEntriesGetsNoScreen) {
    Players[1].AwardEntriesThisYear = 0;
    CurScreen = 7;
    OpenAwardConsideration();
    EXPECT_EQ(CurScreen, 7);
    EXPECT_TRUE(qvChangeList.Items.empty());
}

class NominationsScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartAwardYear(2);
        CurPlayer = 1;
        for (int c = 1; c <= 8; ++c) {
            for (int p = 4; p <= 5; ++p) {  // places 1-3 stay empty
                CurAward.NomCredit(c, p) = "Credit " + std::to_string(p);
                CurAward.NomTitle(c, p) = "Title " + std::to_string(p);
                CurAward.NomGenre(c, p) = 5;
                CurAward.NomStudio(c, p) = p - 3;  // place 4 studio 1 (own), place 5 studio 2
                CurAward.NomStudioName(c, p) = "Studio " + std::to_string(p - 3);
                CurAward.NomDomestic(c, p) = Money(1000000);
                CurAward.NomForeign(c, p) = Money(234567);
            }
        }
        WriteAwardDB(2);
        ClearAwardRec();
    }
};

TEST_F(NominationsScreen, CategoriesOneTwoAndSevenWithEmptyPlacesAndOwnNominees) {
    std::string genre;
    GenreText(5, genre);
    genre = TrimBlanks(genre);
    for (const int c : {1, 2, 7}) {
        SCOPED_TRACE(c);
        NomCategory = static_cast<std::int16_t>(c);
        DrawAwardNominations();
        EXPECT_EQ(CurScreen, 111);
        for (int k = 5; k <= 12; ++k)
            EXPECT_EQ(ScreenItems[k].Sprite1Type, k - 4 == c ? 104 : 103);
        EXPECT_EQ(Cap(5), "Best Movie");
        EXPECT_EQ(Cap(12), "Best Screenplay Adaptation");
        // An empty place: blank credit and title, "No Nominee", nothing after.
        EXPECT_EQ(Cap(35), "No Nominee");
        EXPECT_EQ(Cap(36), "");
        EXPECT_EQ(Cap(37), "");
        // Place 4 (items 51-55) is the player's own: the second colour, left for an even place.
        EXPECT_EQ(Cap(52), "Title 4");
        EXPECT_EQ(Cap(53), genre);
        EXPECT_EQ(Cap(54), "$1,234,567");
        EXPECT_EQ(Cap(55), "Studio 1");
        EXPECT_EQ(ScreenItems[52].Caption1Colour, BrightTextColor());
        EXPECT_EQ(ScreenItems[52].Caption1Align, 0);
        EXPECT_EQ(ScreenItems[58].Caption1Colour, MainTextColor());
        EXPECT_EQ(ScreenItems[58].Caption1Align, 2);
        // Category 1 credits nobody: its name items are empty and hidden.
        EXPECT_EQ(Cap(51), c == 1 ? "" : "Credit 4");
        EXPECT_EQ(ScreenItems[51].IsShown, c == 1 ? 0 : -1);
        for (const int sep : {32, 38, 44, 50, 56, 62}) EXPECT_EQ(ScreenItems[sep].IsShown, 0);
    }
}

TEST_F(NominationsScreen, ACategoryNameSelectsItAndAnEmptyItemCategoryOne) {
    NomCategory = 0;
    DrawAwardNominations();
    EXPECT_EQ(NomCategory, 1);
    CurItem = 8;
    AwardNominationsClick();
    EXPECT_EQ(NomCategory, 4);
    EXPECT_EQ(Cap(3), "Nominations");
    CurItem = 20;
    AwardNominationsClick();
    EXPECT_EQ(NomCategory, 1);

    CurGame.YearReleaseCounts[2] = 0;
    CurScreen = 7;
    DrawAwardNominations();
    EXPECT_EQ(CurScreen, 7);
}

TEST(NomineePortraits, PositionsOfTheThreeModes) {
    ScrWidth = 1024;
    ScrHeight = 768;
    LineHeight = 16;
    // mode, place, x, y
    const int cases[][4] = {
        {1, 1, 700, 16},  {1, 4, 850, 272}, {2, 1, 90, 275},  {2, 3, 440, 20},
        {2, 5, 800, 275}, {3, 2, 449, 240}, {9, 1, 449, 240},  // another mode keeps the last
    };
    for (const auto& c : cases) {
        int x = 0;
        int y = 0;
        NomineePicturePosition(c[0], c[1], x, y);
        EXPECT_EQ(x, c[2]) << c[0] << "/" << c[1];
        EXPECT_EQ(y, c[3]) << c[0] << "/" << c[1];
    }
    ScrWidth = 1280;  // 90/1024 of 1280 is 112.5: halves go to the even pixel
    int x = 0;
    int y = 0;
    NomineePicturePosition(2, 1, x, y);
    EXPECT_EQ(x, 112);
}

TEST(NomineePortraits, TheFileComesFromTheStoredNameTheFolderOrTheFallback) {
    namespace fs = std::filesystem;
    CurGame.TalentPicFolder[1] = "\\PicTalent";
    CurGame.TalentPicFolder[2] = "\\Women";
    CurGame.TalentPicFolder[3] = "\\..\\..\\etc";
    CurGame.TalentPicFolder[4] = "\\Crew";
    test::WriteDataFile("PicTalent/ann_lee.jpg", "j");
    test::WriteDataFile("PicTalent/Women/Ann_Lee.JPG", "j");
    test::WriteDataFile("PicTalent/Crew/ann_lee.bmp", "b");
    test::WriteDataFile("PicTalent/own.jpg", "o");
    const std::string root = DataPath + "\\PicTalent";
    const std::string none = DataPath + "\\MstPics\\NoTalentImage.jpg";
    // folder number, stored picture name, nominee name, file (empty: the fallback)
    struct Case {
        int folder;
        const char* stored;
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {0, "", "Ann Lee", root + "\\ann_lee.jpg"},
        {1, "", "Ann  Lee.", root + "\\ann_lee.jpg"},          // the default folder setting
        {2, "", "ANN LEE", root + "\\Women\\ann_lee.jpg"},      // matched without regard to case
        {4, "", "Ann Lee", root + "\\Crew\\ann_lee.bmp"},       // no jpg: the bmp
        {4, "", "Bob Gray", none},                                // neither
        {3, "", "Ann Lee", none},                                 // a folder leading outside
        {2, "own.jpg", "Ann Lee", root + "\\own.jpg"},            // the stored name, any folder
        {0, "\\own.jpg", "Ann Lee", root + "\\own.jpg"},
        {0, "..\\gamedict.dat", "Ann Lee", none},                 // a stored name leading out
        {0, "missing.jpg", "Ann Lee", none},
        {0, "", "../../Ann Lee", none},                           // no such file
        {0, "", "Ann:Lee", none},                                 // not a plain name
        {0, "", "   ", none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + "|" + c.name);
        TalentRec t;
        t.Category = static_cast<std::uint8_t>(c.folder);
        t.PicFile = c.stored;
        const std::string path = NomineePicturePath(t, c.name);
        EXPECT_EQ(path, c.expected);
    }
}

TEST(NomineePortraits, FileNamesFromNamesKeepNoPathSeparatorsOrControlCharacters) {
    // name, file name
    const char* cases[][2] = {
        {"Ann M. Lee, Jr.", "ann_m_lee_jr"},
        {"../../etc/passwd", "_etc_passwd"},
        {"a\\b", "a_b"},
        {"Tab\tName\x01", "tab_name"},
    };
    for (const auto& c : cases) {
        std::string name = c[0];
        MakePortraitFileName(name);
        EXPECT_EQ(name, c[1]) << c[0];
    }
}

}  // namespace
}  // namespace velmora
