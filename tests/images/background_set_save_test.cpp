// Saving a background set: the names, the files written and their order, sizes and pixels,
// a second save, refused names and a write that fails.
#include <gtest/gtest.h>

#include "background_designer_fixture.h"
#include "platform/disk_files.h"

namespace velmora {
namespace {

using test::BackgroundDesignerTest;
using test::PhotoColour;

constexpr Colour kMagenta = RGB(255, 0, 255);

Colour Rgb(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

Colour Pixel(const QImage& img, int x, int y) {
    return Rgb(img.pixelColor(x, y));
}

// The set's files in the order they are written.
const char* const kSetFiles[] = {
    "PicOffice/Office_Sea View.bmp", "PicMidStrip/MidMenu_Sea View.bmp",
    "PicAsstBG/AsstBG_Sea View.bmp", "PicGameBG/GameBG_Sea View.bmp", "PicBG/Sea View.bmp"};

bool Exists(const std::string& relative) {
    return std::filesystem::exists(test::DataDir() / relative);
}

class SaveSet : public BackgroundDesignerTest {
  protected:
    // A 1500 x 1000 photograph cropped at (100, 50) and framed; with `all`, both options
    // ticked and an assistant picture taken at (10, 20).
    void Prepare(bool all) {
        Photo("big.bmp", 1500, 1000);
        OpenWith("big.bmp");
        BgScroll(true, 100, false);
        BgScroll(false, 50, false);
        BgCreateClick();
        if (!all) return;
        BgOfficeClick(true);
        BgSubMenuClick(true);
        BgCreateAsstClick();
        Mb(4).Move(10, 20, 724, 484);
        PanelDragEnded(4);
        BgUseAsstClick();
        BgCreateClick();
    }
};

TEST_F(SaveSet, WithNoOptionTwoFilesAreWritten) {
    Prepare(false);
    TypeName("  Sea View  ");
    BgSaveClick();
    EXPECT_TRUE(test::ShownMessages().empty());
    // file, written
    for (int k = 0; k < 5; ++k) EXPECT_EQ(Exists(kSetFiles[k]), k >= 3) << kSetFiles[k];
    const QImage framed = Written(kSetFiles[3]);
    const QImage plain = Written(kSetFiles[4]);
    EXPECT_EQ(framed.size(), QSize(1024, 768));
    EXPECT_EQ(plain.size(), QSize(1024, 768));
    // 24-bit bitmaps: 54 header bytes and 3,072 bytes a row.
    const std::string bytes = test::ReadNativeFile(test::DataDir() / kSetFiles[3]);
    EXPECT_EQ(bytes.size(), 54u + 3072u * 768u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);
    // The designer is back, the overlay gone, Clear hidden, Save still shown.
    EXPECT_TRUE(BgForm.Visible);
    EXPECT_FALSE(BgForm.bgClearVisible);
    EXPECT_TRUE(BgForm.bgSaveVisible);
    EXPECT_EQ(Mb(5).Point(105, 50), Rgb(PhotoColour(105, 50)));
    EXPECT_EQ(CropX, 100);
}

TEST_F(SaveSet, WithEverythingFiveFilesOfTheirSizesAndPixels) {
    Prepare(true);
    TypeName("Sea View");
    BgSaveClick();
    const QSize sizes[] = {{1024, 500}, {1024, 29}, {724, 484}, {1024, 768}, {1024, 768}};
    QImage files[5];
    for (int k = 0; k < 5; ++k) {
        files[k] = Written(kSetFiles[k]);
        EXPECT_EQ(files[k].size(), sizes[k]) << kSetFiles[k];
    }
    const Picture frame = BgMainBackBox().GetPicture();
    // The framed screen: the frame where it is drawn, the photograph at the crop elsewhere.
    auto framedAt = [&](int x, int y) {
        const Colour f = frame.Pixel(x, y);
        return f == kMagenta ? Rgb(PhotoColour(x + 100, y + 50)) : f;
    };
    // file, x, y in the file, the screen pixel it holds (-1: black beyond the screen)
    struct Case {
        int file, x, y, sx, sy;
    } cases[] = {
        {3, 5, 0, 5, 0},          {3, 500, 400, 500, 400}, {3, 0, 300, 0, 300},
        {3, 1023, 767, 1023, 767}, {3, 400, 10, 400, 10},  {3, 980, 119, 980, 119},
        {0, 0, 0, 1, 267},        {0, 1021, 100, 1022, 367}, {0, 1022, 100, 1023, 367},
        {0, 1023, 100, -1, -1},   {0, 500, 499, 501, 766}, {1, 0, 0, 1, 237},
        {1, 1022, 10, 1023, 247}, {1, 1023, 28, -1, -1},   {1, 700, 28, 701, 265},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << kSetFiles[c.file] << " " << c.x << "," << c.y);
        EXPECT_EQ(Pixel(files[c.file], c.x, c.y), c.sx < 0 ? 0 : framedAt(c.sx, c.sy));
    }
    // The plain background is the photograph's own top-left part, whatever the crop.
    for (const auto& [x, y] : {std::pair{0, 0}, {5, 0}, {1023, 767}, {500, 300}})
        EXPECT_EQ(Pixel(files[4], x, y), Rgb(PhotoColour(x, y)));
    // The assistant picture: its frame, and the photograph under the panel at the crop.
    const Picture asstFrame = BgAsstBackBox().GetPicture();
    EXPECT_EQ(Pixel(files[2], 0, 0), asstFrame.Pixel(0, 0));
    EXPECT_EQ(Pixel(files[2], 200, 300), Rgb(PhotoColour(110 + 200, 70 + 300)));
}

TEST_F(SaveSet, ASecondSaveWritesTheBarePhotographAndTheSamePlainBackground) {
    Prepare(true);
    TypeName("Sea View");
    BgSaveClick();
    const std::string plainBefore = test::ReadNativeFile(test::DataDir() / kSetFiles[4]);
    BgSaveClick();  // no new Create: the overlay is gone
    const QImage framed = Written(kSetFiles[3]);
    EXPECT_EQ(Pixel(framed, 5, 0), Rgb(PhotoColour(105, 50)));
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / kSetFiles[4]), plainBefore);
    // The assistant picture is written again until a new photograph is chosen.
    EXPECT_TRUE(Exists(kSetFiles[2]));
    std::filesystem::remove(test::DataDir() / kSetFiles[2]);
    Choose("big.bmp");
    BgCreateClick();
    BgSaveClick();
    EXPECT_FALSE(Exists(kSetFiles[2]));
}

TEST_F(SaveSet, RefusedNamesWriteNothing) {
    Prepare(true);
    // typed name, the entry's own message first ("" none)
    struct Case {
        const char* typed;
        const char* entryMessage;
    } cases[] = {
        {"", ""},
        {"    ", ""},
        {"Sea.View", "Illegal Character:"},
        {"Sea_View", "Illegal Character:"},
        {"Sea/View", "Illegal Character:"},
        {"Sea\tView", "character code 9"},
        {"..", "Illegal Character:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        test::ExpectMessage();
        if (*c.entryMessage) test::ExpectMessage();
        TypeName(c.typed);
        const std::size_t before = test::ShownMessages().size();
        BgSaveClick();
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size(), before + (*c.entryMessage ? 2 : 1));
        if (*c.entryMessage) {
            EXPECT_NE(shown[before].text.find(c.entryMessage), std::string::npos)
                << shown[before].text;
        }
        EXPECT_EQ(shown.back().text, GetDictText(1207));
        EXPECT_EQ(shown.back().icon(), MbCritical);
        EXPECT_TRUE(BgForm.Visible);
        EXPECT_TRUE(BgForm.bgClearVisible);  // nothing else changed
    }
    for (const char* folder : {"PicOffice", "PicMidStrip", "PicAsstBG", "PicGameBG"})
        EXPECT_TRUE(std::filesystem::is_empty(test::DataDir() / folder)) << folder;
    EXPECT_EQ(test::PendingAnswers(), 0u);
}

TEST_F(SaveSet, SpacesHyphensAndApostrophesAreKeptAndAFullNameIsTaken) {
    Prepare(false);
    // 35 characters, the entry's limit
    const std::string name = "Cliff's Edge - Sunset over the Bay1";
    ASSERT_EQ(name.size(), 35u);
    TypeName(name);
    BgSaveClick();
    EXPECT_TRUE(Exists("PicGameBG/GameBG_" + name + ".bmp"));
    EXPECT_TRUE(Exists("PicBG/" + name + ".bmp"));
}

TEST_F(SaveSet, SavingUnderTheSameNameReplacesTheFiles) {
    Prepare(false);
    test::WriteDataFile(kSetFiles[3], "old picture");
    TypeName("Sea View");
    BgSaveClick();
    EXPECT_EQ(Written(kSetFiles[3]).size(), QSize(1024, 768));
}

TEST_F(SaveSet, AFileThatCannotBeWrittenIsNamedAndLosesNothing) {
    Prepare(true);
    // Each file of the set in turn fails:
    // the files before it are written, it keeps its old bytes, the rest are not touched.
    for (int failing = 0; failing < 5; ++failing) {
        {
            SCOPED_TRACE(kSetFiles[failing]);
            for (int k = 0; k < 5; ++k)
                test::WriteDataFile(kSetFiles[k], "old " + std::to_string(k));
            TypeName("Sea View");
            test::ExpectMessage();
            FailNthDiskChange(failing + 1);
            BgSaveClick();
            FailNthDiskChange(0);
            const MessageRequest& m = test::ShownMessages().back();
            EXPECT_NE(m.text.find(std::string(kSetFiles[failing]).substr(
                          std::string(kSetFiles[failing]).find('/') + 1)),
                      std::string::npos)
                << m.text;
            EXPECT_EQ(m.icon(), MbCritical);
            for (int k = 0; k < 5; ++k) {
                const std::string bytes = test::ReadNativeFile(test::DataDir() / kSetFiles[k]);
                if (k < failing) {
                    EXPECT_EQ(bytes.substr(0, 2), "BM") << kSetFiles[k];
                } else {
                    EXPECT_EQ(bytes, "old " + std::to_string(k)) << kSetFiles[k];
                }
            }
            for (const auto& entry :
                 std::filesystem::recursive_directory_iterator(test::DataDir()))
                EXPECT_EQ(entry.path().string().find(".~new"), std::string::npos) << entry.path();
            // The preview stays as it was, to be saved again.
            EXPECT_TRUE(BgForm.Visible);
            EXPECT_TRUE(BgForm.bgClearVisible);
            EXPECT_NE(Mb(5).Point(105, 50), Rgb(PhotoColour(105, 50)));
        }
    }
}

}  // namespace
}  // namespace velmora
