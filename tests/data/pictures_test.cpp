// The pictures of the data folder image: every one loads, sizes are those the screens draw,
// and the sprite sheet, the menu strips and the statue keep their pixel grids.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

#include "data/data_image.h"

namespace velmora::test {
namespace {

const QRgb kKey = qRgb(255, 0, 255);

QImage Load(const std::string& relative) {
    return QImage(QString::fromStdString((ImageDir() / relative).string()));
}

bool IsKey(const QImage& image, int x, int y) {
    return (image.pixel(x, y) & 0xFFFFFF) == (kKey & 0xFFFFFF);
}

TEST(Pictures, EveryPictureLoads) {
    int count = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(ImageDir())) {
        const auto ext = e.path().extension();
        if (ext != ".jpg" && ext != ".bmp" && ext != ".gif" && ext != ".png") continue;
        ++count;
        QImage image(QString::fromStdString(e.path().string()));
        EXPECT_FALSE(image.isNull()) << e.path();
    }
    EXPECT_GE(count, 70);
}

TEST(Pictures, HaveTheSizesTheScreensDrawThemAt) {
    struct Case {
        const char* file;
        int width, height;
    };
    // file, width, height
    const Case cases[] = {
        {"PicOther/award.bmp", 25, 70},
        {"PicAsst/Asst0000.jpg", 350, 450},
        {"PicAsst/Asst0010.jpg", 350, 450},
        {"PicLove/Love0000.jpg", 350, 450},
        {"MstPics/Love0000.jpg", 350, 450},
        {"MstPics/Asst0000.jpg", 350, 450},
        {"MstPics/myowndb.jpg", 350, 450},
        {"MstPics/NoTalentImage.jpg", 125, 150},
        {"MstPics/Agent000.jpg", 154, 154},
        {"PicOffice/office01.jpg", 1022, 500},
        {"PicOffice/office10.jpg", 1022, 500},
        {"PicLogo/QVRlogo01.jpg", 560, 315},
        {"PicLogo/Logo000.jpg", 560, 315},
        {"MstPics/OscarBuzz.jpg", 250, 360},  // above the about screen's first column
        {"PicMidStrip/MidMenu_DefaultGold.jpg", 1022, 29},
        {"PicAsstBG/AsstBG_DefaultGold.jpg", 724, 484},
        {"Manual/mbKey.jpg", 34, 34},
    };
    for (const Case& c : cases) {
        QImage image = Load(c.file);
        EXPECT_EQ(image.width(), c.width) << c.file;
        EXPECT_EQ(image.height(), c.height) << c.file;
    }
}

// Each single button of the sheet: type, left, top and width on the sheet.
struct Button {
    int type, x, y, w;
};
const Button kButtons[] = {
    {18, 0, 306, 19},  {19, 19, 306, 19},  {20, 38, 306, 19},  {21, 57, 306, 19}, {22, 76, 306, 19},
    {23, 95, 306, 19}, {26, 0, 323, 19},   {30, 19, 323, 19},  {27, 57, 323, 19}, {28, 76, 323, 15},
    {29, 95, 323, 19}, {103, 0, 340, 19},  {104, 19, 340, 19}, {31, 38, 340, 19}, {32, 57, 340, 19},
    {33, 76, 340, 19}, {105, 96, 340, 19},
};

TEST(Pictures, TheDimmedWealthMapLeavesNoLightPlaceUnderThePagesLists) {
    // Regression: the airfield stayed a grey box behind the gallery's rows 1-6.
    const QImage map = Load("MstPics/freewayD.jpg");
    ASSERT_FALSE(map.isNull());
    int brightest = 0;
    for (int y = 0; y < map.height(); ++y)
        for (int x = 0; x < map.width(); ++x)
            brightest = std::max(brightest, qGray(map.pixel(x, y)));
    EXPECT_LE(brightest, 70);
}

TEST(Pictures, TheGameBackgroundHasNoStrokeUnderTheProjectList) {
    // Regression: the frame's lines and corner chevrons stood under the project list's rows.
    const QImage back = Load("PicGameBG/GameBG_DefaultGold.jpg");
    ASSERT_FALSE(back.isNull());
    // The list lies from y 66 for 170 rows across the window. A thin light stroke is a pixel
    // lighter, by more than the sunburst's own steps, than the pixels three away on both sides.
    const auto gray = [&back](int x, int y) { return qGray(back.pixel(x, y)); };
    int strokes = 0;
    for (int y = 66; y < 236; ++y)
        for (int x = 3; x < back.width() - 3; ++x) {
            const int g = gray(x, y);
            const bool across = g - gray(x, y - 3) > 20 && g - gray(x, y + 3) > 20;
            const bool along = g - gray(x - 3, y) > 20 && g - gray(x + 3, y) > 20;
            if (across || along) ++strokes;
        }
    EXPECT_EQ(strokes, 0);
}

TEST(Pictures, ButtonSheetHasSpritesOnItsGridAndKeyElsewhere) {
    QImage sheet = Load("MstPics/buttons.bmp");
    ASSERT_GE(sheet.width(), 115);
    ASSERT_GE(sheet.height(), 356);
    for (const Button& b : kButtons) {
        EXPECT_FALSE(IsKey(sheet, b.x + b.w / 2, b.y + 8)) << "button " << b.type;
        EXPECT_FALSE(IsKey(sheet, b.x + 2, b.y + 8)) << "button " << b.type << " left edge";
        EXPECT_FALSE(IsKey(sheet, b.x + b.w - 3, b.y + 8)) << "button " << b.type << " right edge";
    }
    // The cell between types 30 and 27 is empty, and so is the sheet right of x 115.
    EXPECT_TRUE(IsKey(sheet, 38 + 9, 323 + 8));
    for (int y = 0; y < 356; y += 7) EXPECT_TRUE(IsKey(sheet, 116, y)) << y;
    // The row between two sprites (y = 17 r + 16) is key colour.
    for (int r = 0; r < 20; ++r)
        EXPECT_TRUE(IsKey(sheet, 50, 17 * r + 16)) << "gap after row " << r;

    // The project list's buzz strip: five bursts 14 pixels wide at y 442.
    ASSERT_GE(sheet.height(), 458);
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(IsKey(sheet, 7 + 14 * k, 442 + 8)) << "burst " << k;

    // Star strips: 0 to 5 stars, three blocks. The fifth star is lit only on the 5-star strip,
    // the first on every strip but the 0-star one.
    for (int block : {0, 102, 204}) {
        const int fifthX = 5 + 18 * 5 + 9, firstX = 5 + 18 + 9;
        for (int stars = 0; stars <= 5; ++stars) {
            int y = block + 17 * stars + 8;
            EXPECT_FALSE(IsKey(sheet, 2, y));
            EXPECT_FALSE(IsKey(sheet, 110, y));
            bool fifthLit = sheet.pixel(fifthX, y) == sheet.pixel(fifthX, block + 17 * 5 + 8);
            EXPECT_EQ(fifthLit, stars == 5) << "block " << block << " strip " << stars;
            bool firstLit = sheet.pixel(firstX, y) == sheet.pixel(firstX, block + 17 * 5 + 8);
            EXPECT_EQ(firstLit, stars >= 1) << "block " << block << " strip " << stars;
        }
    }
}

// Fault: the amount pair was drawn as left and right arrows, and the left one raises the
// amount. Its left half (the raising box) points up, its right half (the lowering box) down:
// each arrow is wide at its base and narrow at its tip.
TEST(Pictures, AmountPairPointsUpThenDown) {
    const QImage sheet = Load("MstPics/buttons.bmp");
    const int left = 76, top = 306;
    const auto glyphWidth = [&](int x0, int x1, int y) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            if (qGray(sheet.pixel(x, y)) > 200) ++n;
        return n;
    };
    // half, first and last column of the half, the row of its tip and of its base
    const struct {
        const char* half;
        int x0, x1, tipRow, baseRow;
    } halves[] = {{"raise", left + 1, left + 8, top + 5, top + 10},
                  {"lower", left + 10, left + 18, top + 12, top + 7}};
    for (const auto& h : halves) {
        SCOPED_TRACE(h.half);
        EXPECT_LT(glyphWidth(h.x0, h.x1, h.tipRow), glyphWidth(h.x0, h.x1, h.baseRow));
        EXPECT_GE(glyphWidth(h.x0, h.x1, h.baseRow), 4);
    }
}

TEST(Pictures, MenuStripsHaveTwentySixPlainAndMarkedIcons) {
    for (const char* file : {"mBar.bmp", "mBarBlack.bmp", "mBarBlue.bmp", "mBarGreen.bmp",
                             "mBarRed.bmp", "mBarSoftGold.bmp"}) {
        QImage strip = Load(std::string("PicMenuIcons/") + file);
        ASSERT_EQ(strip.width(), 26 * 34) << file;
        ASSERT_EQ(strip.height(), 36 + 34) << file;
        for (int n = 0; n < 26; ++n) {
            int x = n * 34;
            for (int top : {0, 36}) {
                EXPECT_TRUE(IsKey(strip, x, top)) << file << " cell " << n << " corner";
                EXPECT_TRUE(IsKey(strip, x + 33, top + 33)) << file << " cell " << n << " corner";
                EXPECT_FALSE(IsKey(strip, x + 17, top + 17)) << file << " cell " << n;
                EXPECT_FALSE(IsKey(strip, x + 4, top + 17)) << file << " cell " << n;
            }
            EXPECT_TRUE(IsKey(strip, x + 17, 34)) << file << " row between the strips";
            EXPECT_TRUE(IsKey(strip, x + 17, 35)) << file << " row between the strips";
            EXPECT_NE(strip.pixel(x + 4, 17), strip.pixel(x + 4, 36 + 17)) << file << " mark " << n;
        }
    }
}

TEST(Pictures, AwardStatueStandsOnTheKeyColour) {
    QImage statue = Load("PicOther/award.bmp");
    ASSERT_EQ(statue.size(), QSize(25, 70));
    EXPECT_TRUE(IsKey(statue, 0, 0));
    EXPECT_TRUE(IsKey(statue, 24, 0));
    EXPECT_FALSE(IsKey(statue, 12, 35));
    EXPECT_FALSE(IsKey(statue, 12, 66));
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The game finds an agent's portrait by the name: lower case, dots and blanks made "_".
TEST(Pictures, EveryAgentHasAPortraitUnderTheNameTheGameLooksFor) {
    const std::string agents = ReadImageFile("PicAgent/QVRagents.dat");
    ASSERT_EQ(agents.size(), 5000u);
    for (std::size_t n = 1; n <= 100; ++n) {
        QString name = QString::fromLatin1(Trimmed(Record(agents, 50, n))).toLower();
        name.replace('.', '_').replace(' ', '_');
        QImage portrait = Load("PicAgent/" + name.toStdString() + ".jpg");
        EXPECT_EQ(portrait.size(), QSize(154, 154)) << name.toStdString();
    }
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// The office builder stacks one picture of each layer folder, magenta showing the layers below.
TEST(Pictures, OfficeLayersCoverTheScreenWidthAndLetLowerLayersShowThrough) {
    for (const char* folder :
         {"Office_BG", "Office_Floor", "Office_Walls", "Office_Other", "Office_Furniture"}) {
        int pictures = 0;
        for (const auto& e :
             std::filesystem::directory_iterator(ImageDir() / "PicOffice" / folder)) {
            QImage layer(QString::fromStdString(e.path().string()));
            ASSERT_EQ(layer.size(), QSize(1024, 500)) << e.path();
            ++pictures;
            int keyed = 0;
            for (int y = 0; y < 500; y += 10) {
                for (int x = 0; x < 1024; x += 10) keyed += IsKey(layer, x, y) ? 1 : 0;
            }
            const int samples = 50 * 103;
            if (std::string(folder) == "Office_BG") {
                EXPECT_EQ(keyed, 0) << e.path() << ": the bottom layer covers everything";
            } else {
                EXPECT_GT(keyed, 0) << e.path();
                EXPECT_LT(keyed, samples) << e.path();
            }
        }
        EXPECT_GE(pictures, 1) << folder;
    }
}

}  // namespace
}  // namespace velmora::test

namespace velmora::test {
namespace {

// Credits backgrounds fill the 560 x 315 panel; designs leave its middle to the background.
TEST(Pictures, CreditsBackgroundsAndDesignsFitThePanel) {
    int backgrounds = 0, randomOnes = 0, designs = 0;
    for (const auto& e : std::filesystem::directory_iterator(ImageDir() / "PicCreditsBG")) {
        if (!e.is_regular_file()) continue;
        ++backgrounds;
        randomOnes += e.path().filename().string().rfind("background", 0) == 0;
        EXPECT_EQ(QImage(QString::fromStdString(e.path().string())).size(), QSize(560, 315))
            << e.path();
    }
    // The design folder holds the end credits' designs (the panel's size, see-through in the
    // middle) and the opening titles' smaller picture elements (on the key colour).
    int elements = 0;
    for (const auto& e :
         std::filesystem::directory_iterator(ImageDir() / "PicCreditsBG" / "Fyrandel")) {
        QImage picture(QString::fromStdString(e.path().string()));
        ASSERT_FALSE(picture.isNull()) << e.path();
        EXPECT_LE(picture.width(), 560) << e.path();
        EXPECT_LE(picture.height(), 315) << e.path();
        if (picture.size() == QSize(560, 315)) {
            ++designs;
            EXPECT_TRUE(IsKey(picture, 280, 157)) << e.path();
            EXPECT_FALSE(IsKey(picture, 100, 6)) << e.path();
        } else {
            ++elements;
            EXPECT_TRUE(IsKey(picture, 0, 0)) << e.path();
        }
    }
    EXPECT_GE(elements, 10);
    EXPECT_GE(backgrounds, 1);
    EXPECT_GT(randomOnes, 45) << "films draw random backgrounds only from more than 45";
    EXPECT_GE(designs, 1);
}

}  // namespace
}  // namespace velmora::test
