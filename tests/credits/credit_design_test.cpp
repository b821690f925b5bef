// A film entering pre-production: its whole default design built, stored in the working
// folder and kept by save and load; a full rebuild keeps the crew names.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "credits/credit_design.h"
#include "credits/credits_fixture.h"
#include "platform/random.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// These tests build a film's default design and check it through three shared records,
// CreditsDesign, CreditsImages and CreditsElements. SetUp supplies the background pictures a build
// picks from. The first test also puts the stored files through a copy out, a delete and a copy
// back. The others rebuild directly, once per window size to check positions and once over an
// existing design to check what a rebuild must keep.
class CreditDesign : public test::CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        char name[32];
        // Names run from background01.jpg to background50.jpg. The files are empty, so these tests
        // can rely on the names but not on any picture content.
        for (int i = 1; i <= 50; ++i) {
            std::snprintf(name, sizeof name, "background%02d.jpg", i);
            test::WriteDataFile(std::string("PicCreditsBG/") + name, "");
        }
    }
};

// Compares the whole record as raw bytes instead of field by field, so a change in a slot that no
// other assertion mentions still fails.
template <typename R>
bool SameBytes(const R& a, const R& b) {
    return std::memcmp(RecordBytes(a), RecordBytes(b), sizeof(R)) == 0;
}

TEST_F(CreditDesign, AFilmEnteringPreProductionStoresItsDesignInTheWorkingFolder) {
    MakeProjectOpeningCredits();
    // Copies by value, because the shared records are replaced and read again further down and the
    // comparison needs the state as built.
    const CreditsRec built = CreditsDesign;
    const CreditsImagesRec images = CreditsImages;
    const CreditsElementsRec elements = CreditsElements;
    EXPECT_EQ(built.ProjectId, Money(123456789));
    EXPECT_EQ(built.RecNo, 1);
    EXPECT_EQ(test::FileSize("SavedGames/SG000/oc1.dat"), 32714);
    EXPECT_EQ(test::FileSize("SavedGames/SG000/oc2.dat"), 1810);
    EXPECT_EQ(test::FileSize("SavedGames/SG000/oc3.dat"), 21610);

    // The design as a player meets it: cards filled, timing and pictures set.
    EXPECT_EQ(test::Line(1, 2), "Harbor Lights");
    EXPECT_EQ(test::Line(3, 2), "Ada Quill");
    EXPECT_EQ(test::Line(14, 2), "Night Harbor");
    for (int t : {1, 2, 3, 14, 25, 30, 32, 33, 34, 35})
        EXPECT_TRUE(built.TypeInUse[t].isSet()) << t;
    EXPECT_FALSE(built.TypeInUse[4].isSet());
    EXPECT_FALSE(built.TypeInUse[31].isSet());
    EXPECT_TRUE(built.FadeIn.isSet());
    EXPECT_EQ(built.DelayMs, 200);
    EXPECT_EQ(built.FontSize(1, 3), 10);
    EXPECT_EQ(CreditsFontOffset, 0.0f);
    // rfind from position 0 can match only at the start, so this is a prefix test. It accepts
    // whichever of the fifty numbered names the build picked.
    EXPECT_EQ(CreditFieldText(images.BackgroundName[35]).rfind("background", 0), 0u);
    EXPECT_EQ(images.ProjectId, Money(123456789));
    EXPECT_EQ(elements.ProjectId, Money(123456789));

    // Save into a slot, leave the game, load the slot: the records come back byte for byte.
    fs::create_directories(test::DataDir() / "SavedGames/SG002");
    for (const char* name : kOpeningCreditsFiles)
        fs::copy_file(test::DataDir() / "SavedGames/SG000" / name,
                      test::DataDir() / "SavedGames/SG002" / name);
    // The originals must go before the copy back: copy_file without options throws when its target
    // exists.
    for (const char* name : kOpeningCreditsFiles)
        fs::remove(test::DataDir() / "SavedGames/SG000" / name);
    for (const char* name : kOpeningCreditsFiles)
        fs::copy_file(test::DataDir() / "SavedGames/SG002" / name,
                      test::DataDir() / "SavedGames/SG000" / name);
    // Replaces the records before reading, so the matches below have to come from the files and
    // not from values still in memory.
    AllocOpeningCreditsRecs();
    ReadOpeningCredits();
    EXPECT_TRUE(SameBytes(CreditsDesign, built));
    EXPECT_TRUE(SameBytes(CreditsImages, images));
    EXPECT_TRUE(SameBytes(CreditsElements, elements));
}

TEST_F(CreditDesign, EveryPlacedLineLiesInsideThePicture) {
    // window width, height
    const int windows[][2] = {{1024, 768}, {1280, 1024}, {1600, 1200}};
    // A name of 41 characters, to push a line towards the picture's edges at each size.
    CurProject.RoleTalentName[12] = "Ezra Jonathan Moss of the Northern Harbor";
    for (const auto& w : windows) {
        SCOPED_TRACE(w[0]);
        // The picture size has to be set before the build, which places the lines within it.
        SetCreditsPreviewSize(w[0], w[1]);
        AllocOpeningCreditsRecs();
        BuildOpeningCreditsDesign();
        PictureBox ruler("ruler", 10, 10);
        for (int t = 1; t <= kCreditTypes; ++t) {
            if (!CreditsDesign.TypeInUse[t].isSet()) continue;
            for (int e = 1; e <= 3; ++e) {
                const std::string s = CreditFieldText(CreditsElements.ElementText(t, e));
                if (s.empty()) continue;
                FontSpec font;
                font.name = CreditFieldText(CreditsDesign.FontName(t, e));
                font.size = CreditsDesign.FontSize(t, e);
                font.bold = CreditsDesign.FontBold(t, e).isSet();
                // Measures with the font stored for this very line; any other font would give a
                // width unrelated to the stored position.
                ruler.SetFont(font);
                const int x = CreditsDesign.TextX(t, e), y = CreditsDesign.TextY(t, e);
                EXPECT_GE(x, 0) << t << "/" << e;
                EXPECT_GE(y, 0) << t << "/" << e;
                EXPECT_LE(x + ruler.TextWidth(s), CreditsPreviewWidth) << t << "/" << e;
                EXPECT_LE(y + ruler.TextHeight(s), CreditsPreviewHeight) << t << "/" << e;
            }
        }
    }
}

// Fault: a full reset of a stored design left the six crew names blank.
TEST_F(CreditDesign, AFullRebuildKeepsTheCrewNamesAndDrawsNoNewOnes) {
    MakeProjectOpeningCredits();
    std::string crew[6];
    for (int t = 25; t <= 30; ++t) crew[t - 25] = test::Line(t, 2);
    // Guards the comparison below, which would also pass if the names were blank both before and
    // after.
    EXPECT_NE(crew[0], "");
    CreditsElements.ElementText(26, 1) = "changed";
    fs::remove_all(test::DataDir() / "PicCreditsBG");  // no pictures to draw either
    // Counted after the first build, so only draws made by the rebuild can move it.
    const long long before = RandomDrawCount();
    BuildOpeningCreditsDesign();
    EXPECT_EQ(RandomDrawCount(), before);
    for (int t = 25; t <= 30; ++t) {
        EXPECT_EQ(test::Line(t, 2), crew[t - 25]) << t;
        EXPECT_TRUE(CreditsDesign.TypeInUse[t].isSet());
    }
    EXPECT_EQ(test::Line(26, 1), "Music");
    EXPECT_EQ(CreditsDesign.ProjectId, Money(123456789));
    EXPECT_EQ(CreditsDesign.RecNo, 1);
}

}  // namespace
}  // namespace velmora
