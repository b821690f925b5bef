// Random background pictures: the threshold of 46 names, the switches that turn them off,
// which file names qualify, and draws that stay among the names held.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "credits/credit_backgrounds.h"
#include "credits/opening_credits.h"
#include "platform/random.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Puts count empty pictures background001.jpg ... into \PicCreditsBG.
void MakeBackgrounds(int count, const char* pattern = "background%03d.jpg") {
    char name[64];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(name, sizeof name, pattern, i);
        test::WriteDataFile(std::string("PicCreditsBG/") + name, "");
    }
}

// The background names given to types 1-35 ("" for none).
std::vector<std::string> Given() {
    std::vector<std::string> names;
    for (int t = 1; t <= kCreditTypes; ++t)
        names.push_back(CreditFieldText(CreditsImages.BackgroundName[t]));
    return names;
}

TEST(CreditBackgrounds, FromFortySixNamesEveryTypeGetsADifferentOneUnderABlackDim) {
    struct Case {
        int files;
        int never, randomize;  // NeverIncludeImages, RandomizeImages
        bool given;
    };
    // qualifying files, never include images, randomize images, pictures given
    const Case cases[] = {{45, 0, -1, false},   {46, 0, -1, true},  {200, 0, -1, true},
                          {200, -1, -1, false}, {200, 0, 0, false}, {0, 0, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.files << " files, " << c.never << "/" << c.randomize);
        std::filesystem::remove_all(test::DataDir() / "PicCreditsBG");
        if (c.files > 0) MakeBackgrounds(c.files);
        AllocOpeningCreditsRecs();
        CreditsDesign.NeverIncludeImages = c.never;
        CreditsDesign.RandomizeImages = c.randomize;
        for (int t = 1; t <= kCreditTypes; ++t) CreditsDesign.DimOpacity[t] = 100;
        ListCreditsBackgrounds();
        const std::vector<std::string> names = Given();
        if (!c.given) {
            EXPECT_EQ(names, std::vector<std::string>(kCreditTypes));
            EXPECT_EQ(CreditsDesign.DimOpacity[9], 100);
            continue;
        }
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 35u) << "all different";
        for (int t = 1; t <= kCreditTypes; ++t) {
            EXPECT_EQ(names[t - 1].rfind("background", 0), 0u);
            EXPECT_EQ(CreditsDesign.DimColor[t], 0);
            EXPECT_EQ(CreditsDesign.DimOpacity[t], 150);
        }
        EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[0]), "");
    }
}

TEST(CreditBackgrounds, OnlyBackgroundPicturesOfFiftyCharactersAtMostQualifyInLowerCase) {
    // name in the folder, name taken (nullptr: the file does not qualify)
    const struct {
        const char* name;
        const char* taken;
    } cases[] = {
        {"BACKGROUND_Sky.JPG", "background_sky.jpg"},
        {"Background-lake.bmp", "background-lake.bmp"},
        {"background_01234567890123456789012345678901234.jpg",
         "background_01234567890123456789012345678901234.jpg"},
        {"background_012345678901234567890123456789012345.jpg", nullptr},
        {"mybackground1.jpg", nullptr},
        {"background2.gif", nullptr},
        {"background3.jpeg", nullptr},
        {"background", nullptr},
    };
    MakeBackgrounds(43, "background_filler%02d.jpg");
    std::set<std::string> expected;
    for (int i = 1; i <= 43; ++i)
        expected.insert("background_filler" + std::to_string(i / 10) + std::to_string(i % 10) +
                        ".jpg");
    for (const auto& c : cases) {
        test::WriteDataFile(std::string("PicCreditsBG/") + c.name, "");
        if (c.taken) expected.insert(c.taken);
    }
    // Exactly 46 names qualify: two rounds of draws, places 1-35 and 12-46 of 46, take every
    // one of them.
    std::set<std::string> taken;
    for (const int first : {0, 11}) {
        std::vector<float> draws;
        for (int k = 0; k < kCreditTypes; ++k) draws.push_back((first + k + 0.5f) / 46);
        ScriptRandomDraws(draws);
        AllocOpeningCreditsRecs();
        ListCreditsBackgrounds();
        for (const std::string& n : Given()) taken.insert(n);
    }
    EXPECT_EQ(taken, expected);
}

// Fault: with more than 10,000 qualifying files the count used for the draws passed the
// names held, so a draw could land beyond them.
TEST(CreditBackgrounds, DrawsStayAmongTheTenThousandNamesHeld) {
    MakeBackgrounds(10001, "background%05d.jpg");
    ScriptRandomDraws(std::vector<float>(35, 0.99999994f));  // the last place, again and again
    // Every draw after the first lands on the name already taken; the rest come from the
    // generator.
    AllocOpeningCreditsRecs();
    ListCreditsBackgrounds();
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[1]), "background10000.jpg");
    for (int t = 2; t <= kCreditTypes; ++t) {
        const std::string name = CreditFieldText(CreditsImages.BackgroundName[t]);
        EXPECT_FALSE(name.empty()) << t;
        EXPECT_LE(name, "background10000.jpg") << t;
    }
}

TEST(CreditBackgrounds, AHundredThousandFruitlessDrawsEndTheStep) {
    MakeBackgrounds(46);
    std::vector<float> draws(100001, 0.0f);  // type 1 takes the first name; type 2 finds it taken
    ScriptRandomDraws(draws);
    AllocOpeningCreditsRecs();
    ListCreditsBackgrounds();
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[1]), "background001.jpg");
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[2]), "");
    EXPECT_EQ(CreditFieldText(CreditsImages.BackgroundName[35]), "");
    EXPECT_EQ(CreditsDesign.DimOpacity[2], 0);
}

}  // namespace
}  // namespace velmora
