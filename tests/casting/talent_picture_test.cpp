// Finding the current talent's portrait: its own picture name, its name in its kind's folder,
// the no-talent picture, names that are not plain, and the screens that only ask for the path.
#include <gtest/gtest.h>

#include <string>

#include "casting/talent_picture.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

class TalentPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenStandardGameDict();
        for (int k = 1; k <= 4; ++k) CurGame.TalentPicFolder[k] = "\\PicTalent";
        CurGame.TalentPicFolder[2] = "\\Women";
        for (const char* file :
             {"PicTalent/ann_m_lee_jr.bmp", "PicTalent/Women/eve_fox.jpg",
              "PicTalent/Actors/own.jpg", "PicTalent/own2.jpg", "PicTalent/notes.txt",
              "PicTalent/Women/Mia_Cruz.JPG", "PicTalentOld/own2.jpg", "MstPics/NoTalentImage.jpg",
              "MstPics/Other.jpg"})
            test::WriteDataFile(file, "picture");
        ProjectPanelUp = -1;
        CurScreen = 124;
    }
    static void Talent(int id, int kind, const std::string& first, const std::string& middle,
                       const std::string& last, const std::string& picFile = "") {
        CurTalentId = id;
        CurTalent = TalentRec();
        CurTalent.Category = kind;
        CurTalent.FirstName = first;
        CurTalent.MiddleName = middle;
        CurTalent.LastName = last;
        CurTalent.PicFile = picFile;
    }
    static std::string Data(const std::string& rest) { return DataPath + rest; }
};

TEST_F(TalentPicture, ThePathComesFromThePictureNameOrTheNameInTheKindsFolder) {
    // kind, first, middle, last, stored picture name, resolved path under the data folder
    struct Case {
        int kind;
        std::string first, middle, last, picFile, path;
    } cases[] = {
        {1, "Ann", "M.", "Lee, Jr.", "", "\\PicTalent\\ann_m_lee_jr.bmp"},  // no .jpg: the .bmp
        {2, "Eve", "", "Fox", "", "\\PicTalent\\Women\\eve_fox.jpg"},
        {1, "Eve", "", "Fox", "", "\\MstPics\\NoTalentImage.jpg"},  // not in the actors' folder
        {9, "Ann", "M.", "Lee, Jr.", "", "\\PicTalent\\ann_m_lee_jr.bmp"},  // default folder
        {1, "Zed", "", "Q", "\\Actors\\own.jpg", "\\PicTalent\\Actors\\own.jpg"},
        {1, "Zed", "", "Q", "\\PicTalent\\own2.jpg", "\\PicTalent\\own2.jpg"},
        {1, "Zed", "", "Q", "\\notes.txt", "\\MstPics\\NoTalentImage.jpg"},
        {1, "Zed", "", "Q", "\\..\\MstPics\\Other.jpg", "\\MstPics\\NoTalentImage.jpg"},
        {1, "Zed", "", "Q", "\\missing.jpg", "\\MstPics\\NoTalentImage.jpg"},
        {1, "A/B", "", "C", "", "\\MstPics\\NoTalentImage.jpg"},  // not a plain name
        // regression: the path was lower-cased before the tests and missed mixed-case files
        {1, "Zed", "", "Q", "\\ACTORS\\OWN.JPG", "\\PicTalent\\ACTORS\\OWN.JPG"},
        {2, "Mia", "", "Cruz", "", "\\PicTalent\\Women\\mia_cruz.jpg"},
        // a name leading out of \PicTalent is refused
        {1, "Zed", "", "Q", "\\PicTalentOld\\own2.jpg", "\\MstPics\\NoTalentImage.jpg"},
        {1, "Zed", "", "Q", "\\PicTalent", "\\MstPics\\NoTalentImage.jpg"},
        {1, "Zed", "", "Q", "\\Actors\\..\\..\\MstPics\\Other.jpg", "\\MstPics\\NoTalentImage.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first + " " + c.picFile);
        Talent(5, c.kind, c.first, c.middle, c.last, c.picFile);
        WorkText = "before";
        LoadTalentPicture();
        EXPECT_EQ(WorkText, Data(c.path));
    }
}

TEST_F(TalentPicture, FolderSettingsAndTheOnFlag) {
    // setting, folder part
    struct Case {
        std::string setting;
        std::string folder;
    } cases[] = {{"\\PicTalent", ""},    {"\\PicTalent\\", ""},
                 {"\\Women", "Women\\"}, {"\\Men\\Old\\", "Men\\Old\\"},
                 {"\\..\\Secrets", ""},  {"", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        CurGame.TalentPicFolder[3] = c.setting;
        EXPECT_EQ(TalentPictureFolder(3), c.folder);
    }
    EXPECT_EQ(TalentPictureFolder(0), "");

    // Off, or with no talent loaded, nothing changes.
    Talent(5, 2, "Eve", "", "Fox");
    ProjectPanelUp = 0;
    WorkText = "kept";
    LoadTalentPicture();
    EXPECT_EQ(WorkText, "kept");
    ProjectPanelUp = -1;
    Talent(5, 0, "Eve", "", "Fox");
    LoadTalentPicture();
    EXPECT_EQ(WorkText, "kept");
    // With no talent id the caller's path is tested.
    Talent(0, 2, "", "", "");
    WorkText = Data("\\PicTalent\\Women\\eve_fox.jpg");
    LoadTalentPicture();
    EXPECT_EQ(WorkText, Data("\\PicTalent\\Women\\eve_fox.jpg"));
    // Away from the filmography the picture is drawn and the path let go.
    CurScreen = 11;
    Talent(5, 2, "Eve", "", "Fox");
    LoadTalentPicture();
    EXPECT_EQ(WorkText, "");
}

TEST_F(TalentPicture, ALargePictureIsCutAndASmallOneKeepsItsSize) {
    PictureBox main("mb0", 1024, 501);
    main.SetAutoRedraw(true);
    Hooks.mb[0] = &main;
    ActivePanel = 0;
    ScrWidth = 1024;
    CurScreen = 11;
    const Colour red = RGB(200, 0, 0);
    // picture, width, height; a point inside the drawn area, a point that stays black
    struct Case {
        const char* file;
        int w, h;
        int inX, inY, outX, outY;
    } cases[] = {
        {"big.bmp", 300, 400, 120, 145, 60, 155},  // cut to 125 x 150
        {"small.bmp", 100, 120, 95, 115, 110, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        PictureBox picture("picture", c.w, c.h);
        picture.SetAutoRedraw(true);
        picture.SetBackColor(red);
        picture.Cls();
        ASSERT_TRUE(picture.SaveImageBmp(DataPath + "\\PicTalent\\" + c.file));
        main.SetBackColor(RGB(0, 0, 0));
        main.Cls();
        Talent(5, 1, "Zed", "", "Q", std::string("\\") + c.file);
        LoadTalentPicture();
        EXPECT_EQ(WorkText, "");
        EXPECT_EQ(main.Point(895 + c.inX, 1 + c.inY), red);
        EXPECT_EQ(main.Point(895 + c.outX, 1 + c.outY), RGB(0, 0, 0));
    }
    Hooks.mb[0] = nullptr;
}

TEST_F(TalentPicture, ThePortraitStandsWhereTheScreenShowsIt) {
    PictureBox main("mb0", 1024, 501);
    Hooks.mb[0] = &main;
    ScrWidth = 1024;
    ScrHeight = 768;
    LineHeight = 16;
    // screen, page, UserChoice, x, y
    const struct {
        int screen, page, choice, x, y;
    } cases[] = {
        {3, 2, 386, 386, 341},  {121, 2, 256, 256, 341}, {-700, 2, 516, 516, 341},
        {17, 1, 906, 906, 341}, {8, 2, 646, 646, 341},   {3, 3, 386, 895, 1},
        {17, 2, 386, 895, 1},   {103, 1, 0, 600, 144},   {120, 1, 300, 300, 615},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + "/" + std::to_string(c.page));
        CurScreen = c.screen;
        CurPage = c.page;
        UserChoice = c.choice;
        Talent(5, 2, "Eve", "", "Fox");
        LoadTalentPicture();
        EXPECT_EQ(SpriteX, c.x);
        EXPECT_EQ(SpriteY, c.y);
        EXPECT_EQ(SpriteW, 125);
        EXPECT_EQ(SpriteH, 150);
    }
    Hooks.mb[0] = nullptr;
}

}  // namespace
}  // namespace velmora
