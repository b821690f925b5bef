// The questions before the database generators: one for all, one per missing database,
// and a No that ends the program.
#include <gtest/gtest.h>

#include <filesystem>

#include "assistant/help_text.h"
#include "core/code_texts.h"
#include "core/progress_state.h"
#include "generator_fixture.h"
#include "platform/program.h"
#include "platform/random.h"
#include "setup/database_offers.h"

namespace velmora {
namespace {

using namespace test;

// Drives the two offer functions with scripted answers and checks the questions asked, the files
// written and the flags handed back. Each test passes an array of found flags in which slot 0 is
// unused, and queues its answers before the call, in the order the boxes appear. The fixture
// prepares the generator data and fixes the random seed, so the generators start from the same
// state in each test.
class DatabaseOffers : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGeneratorData();
        SeedRandom(3);
    }
};

TEST_F(DatabaseOffers, NoSourceDatabaseAsksOnceAndWritesAllThirteen) {
    // All flags start false, which selects the single question for the whole set instead of
    // thirteen named ones.
    std::array<bool, 14> found{};
    ExpectMessage(AnsYes);
    EXPECT_TRUE(OfferMissingSourceDatabases(found));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, GetHelpText(93));
    EXPECT_EQ(ShownMessages()[0].buttons(), MbYesNo);
    EXPECT_EQ(ShownMessages()[0].icon(), MbQuestion);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataDir() / "SourceDB"),
                            std::filesystem::directory_iterator()),
              26);  // thirteen databases and their listings
    // The call sets the flags of the databases it has written, so the same array can be offered
    // again without a new question.
    for (int k = 1; k <= 13; ++k) EXPECT_TRUE(found[k]);
}

TEST_F(DatabaseOffers, OneMissingDatabaseIsAskedForByName) {
    std::array<bool, 14> sources{};
    sources.fill(true);
    sources[7] = false;
    // Only slot 2, the actress database, counts as missing; the false in slot 0 raises no
    // question.
    std::array<bool, 5> talent = {false, true, false, true, true};
    ExpectMessage(AnsYes);
    ExpectMessage(AnsYes);
    EXPECT_TRUE(OfferMissingSourceDatabases(sources));
    EXPECT_TRUE(OfferMissingTalentDatabases(talent));
    std::string novel;
    SourceKindText(7, novel);
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_EQ(ShownMessages()[0].text, novel + "\r\n\r\n" + GetHelpText(94));
    EXPECT_EQ(ShownMessages()[1].text, "Actress\r\n\r\n" + GetHelpText(97));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "SourceDB/QVRsourceNV.sdb"));
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "TalentDB/QVR_Actress.tdb"));
    // The actor file is absent on disk but flagged as found, so it is not written: the flags
    // decide, not the folder.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "TalentDB/QVR_Actor.tdb"));
    // Nothing missing: nothing asked.
    EXPECT_FALSE(OfferMissingSourceDatabases(sources));
    // The earlier calls marked slot 7 and slot 2 as found, which is why the result is now false.
    EXPECT_FALSE(OfferMissingTalentDatabases(talent));
}

TEST_F(DatabaseOffers, NoEndsTheProgramBeforeAnythingIsWritten) {
    std::array<bool, 5> talent{};
    ProgForm.LabelCaption = "Writing 250 Folklore sources into QVRsourceFR.sdb.";
    ExpectMessage(AnsNo);
    // The second answer closes the exit notice that follows the No.
    ExpectMessage(AnsOk);
    EXPECT_THROW(OfferMissingTalentDatabases(talent), ProgramEnded);
    EXPECT_EQ(ShownMessages()[0].text, GetHelpText(99));
    EXPECT_EQ(ShownMessages()[1].text, "Exiting Velmora.");
    // Regression: the strip still named the last source file while the talent was asked about.
    EXPECT_EQ(ProgForm.LabelCaption, "Checking the talent databases.");
    EXPECT_FALSE(std::filesystem::exists(DataDir() / "TalentDB"));
}

}  // namespace
}  // namespace velmora
