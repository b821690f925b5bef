// The image manager's preview of a clicked file: what it shows against the category's frame,
// its refusals, the fit computations, the scroll bars and picture sizes read from headers.
#include <gtest/gtest.h>

#include <filesystem>

#include "image_manager_fixture.h"
#include "images/picture_header.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ImageManagerTest;

// Each row gives one picture against its category's frame. Save shows when the picture covers the
// frame both ways, delete when it is no larger than the frame in both or falls short in one, so
// both show together only at the exact size.
TEST_F(ImageManagerTest, PreviewShowsTheCommandsThatFitThePicture) {
    // category, picture size; then what shows: size box, horizontal and vertical bars,
    // save, delete, resize (its text), the eleven steps, default value
    struct Case {
        const char* what;
        int category, w, h;
        bool sizeBack, hs, vs, save, del, resize;
        // Text 1623 goes with pictures larger both ways, 1624 with those that fall short
        // somewhere. 800x600 against 350x450 gives 1623, and 400x300 gives 1624 because 300 is
        // below 450 although 400 is wider.
        int resizeText;
        // The steps show when the picture is wider than the frame, except for the office: 500x450
        // against 350x450 has them, 350x600 does not, nor does the 1200x600 office.
        bool steps, useDefault;
    } cases[] = {
        {"larger both ways", 2, 800, 600, true, true, true, true, false, true, 1623, true, false},
        {"wider, same height", 2, 500, 450, true, true, false, true, false, false, 0, true, false},
        {"higher, same width", 2, 350, 600, true, false, true, true, false, false, 0, false, false},
        {"exactly the frame", 5, 154, 154, false, false, false, true, true, false, 0, false, false},
        {"exactly the office", 1, 1022, 500, false, false, false, true, true, false, 0, false,
         true},
        {"smaller", 3, 100, 100, true, false, false, false, true, true, 1624, false, false},
        {"wider but lower", 2, 400, 300, true, false, false, false, true, true, 1624, true, false},
        {"office larger", 1, 1200, 600, true, true, true, true, false, true, 1623, false, false},
        {"talent covering", 4, 200, 300, true, true, true, true, false, true, 1623, true, false},
        {"talent wide, low", 4, 200, 100, true, false, false, false, true, true, 1624, true, false},
    };
    Browse([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            // Leaves the category of the round before, since its label blocks the others. The
            // result is not checked because in the first round there is no category to leave.
            Press(ImgLabel::Category, 8);
            ASSERT_TRUE(Press(ImgLabel::Category, c.category));
            const std::string name =
                std::string("p") + std::to_string(c.w) + "x" + std::to_string(c.h) + ".jpg";
            // The category's folder text begins with a backslash, and the + 1 skips it to give a
            // path relative to the data folder.
            Picture(std::string(ImgCategoryRow(c.category).folder + 1) + "/" + name, c.w, c.h);
            ImgForm.File1.Refresh();
            // The steps are hidden by hand so that a visible one can only come from this click and
            // not from the picture before.
            for (WindowLabel& l : ImgForm.ResizeDn) l.Visible = false;
            ASSERT_TRUE(Click(name));
            const ImgFormState& f = ImgForm;
            EXPECT_EQ(ImgPicBox().Width(), c.w);
            EXPECT_EQ(ImgPicBox().Height(), c.h);
            EXPECT_EQ(ImgFileName, name);
            EXPECT_EQ(PicturePath, DataPath + ImgCategoryRow(c.category).folder + "\\" + name);
            EXPECT_EQ(f.SizeBack.Visible, c.sizeBack);
            // The bars are compared only when the size box is shown; without it their flags are
            // not looked at.
            if (c.sizeBack) {
                EXPECT_EQ(f.ImgHS.Visible, c.hs);
                EXPECT_EQ(f.ImgVS.Visible, c.vs);
                EXPECT_TRUE(f.Label1.Visible);
            }
            EXPECT_EQ(f.SaveFileLabel.Visible, c.save);
            EXPECT_EQ(f.DeleteFileLabel.Visible, c.del);
            EXPECT_EQ(f.ResizeLabel.Visible, c.resize);
            if (c.resize) {
                EXPECT_EQ(f.ResizeLabel.Caption, GetDictText(c.resizeText));
            }
            EXPECT_EQ(f.ResizeDn[0].Visible, c.steps);
            EXPECT_EQ(f.ResizeDn[10].Visible, c.steps);
            EXPECT_EQ(f.UseDefaultLabel.Visible && f.AsstBlendIt.Visible, c.useDefault);
            EXPECT_EQ(f.AsstBlendIt.Visible, c.category == 1);
            EXPECT_FALSE(f.UseThisFileLabel.Visible);
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, PicturesBeyondTheLimitOrUnreadableAreRefusedAndTheOldPickStays) {
    // Exactly at the limit, 1600 by 1400, and accepted. The next two files go over by one pixel,
    // each in one direction, so each limit is tested alone.
    Picture("PicLove/max.jpg", 1600, 1400);
    Picture("PicLove/wide.jpg", 1601, 100);
    Picture("PicLove/high.jpg", 100, 1401);
    test::WriteDataFile("PicLove/text.jpg", "not a picture at all");
    // file, refused with this message ("" accepted)
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {
        {"max.jpg", ""},
        {"wide.jpg", "Image file too large."},
        {"high.jpg", "Image file too large."},
        {"text.jpg", "This file cannot be read as a picture."},
    };
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 3));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.file);
            // Marks for the old pick. A refused file must leave both as they are, while an
            // accepted one replaces the name.
            ImgFileName = "before.jpg";
            PicturePath = "before";
            if (*c.message) test::ExpectMessage();
            ASSERT_TRUE(Click(c.file));
            if (*c.message) {
                EXPECT_EQ(test::ShownMessages().back().text, c.message);
                // The style may carry other bits as well, so only the critical ones are masked out
                // and compared.
                EXPECT_EQ(test::ShownMessages().back().style & MbCritical, MbCritical);
                EXPECT_EQ(ImgFileName, "before.jpg");
                EXPECT_EQ(PicturePath, "before");
                // The old name stays but the old picture does not: max.jpg was in view before the
                // first refusal, and the preview must be empty after it.
                EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
            } else {
                EXPECT_EQ(ImgFileName, c.file);
                EXPECT_EQ(ImgPicBox().Width(), 1600);
            }
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TheSaveNameBranchOnlyFillsTheNameBox) {
    Picture("PicLogo/logo01.bmp", 560, 315);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 6));
        // In this mode a click loads nothing. It only copies the file's name, without the
        // extension, into the save box, so the pick and the preview stay untouched.
        SaveNameMode = 1;
        ImgFileName = "kept";
        ASSERT_TRUE(Click("logo01.bmp"));
        EXPECT_EQ(ImgForm.SaveFileText, "logo01");
        EXPECT_EQ(ImgFileName, "kept");
        EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TheLogoPanelShowsOnlyForTheLogoFolder) {
    Picture("PicLogo/a.jpg", 560, 315);
    Picture("PicLogo/Old/b.jpg", 560, 315);
    Players[1].StudioName = "Bright Lake";
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 6));
        ImgForm.LogoTextBox = "Bright Lake";
        // Ticked beforehand, so the check after the click can tell that showing the panel clears
        // it.
        ImgForm.PrintCheck = true;
        ASSERT_TRUE(Click("a.jpg"));
        EXPECT_TRUE(ImgForm.LogoBack.Visible);
        const PixelRect panel{5, 267, 220, 460};
        EXPECT_EQ(ImgForm.LogoBack.Place, panel);
        EXPECT_TRUE(ImgForm.LogoLabel.Visible);
        EXPECT_EQ(ImgForm.LogoLabel.Caption, "Bright Lake");
        EXPECT_FALSE(ImgForm.PrintCheck);
        EXPECT_TRUE(ImgForm.DragDropLabel.Visible);
        // The hint line starts at the frame's left edge and runs to the window's right edge, 1024
        // - 232 = 792 wide, 10 below the frame at 267 + 315 + 10 = 592.
        EXPECT_EQ(ImgForm.DragDropLabel.Left, 232);
        EXPECT_EQ(ImgForm.DragDropLabel.Width, 1024 - 232);
        EXPECT_EQ(ImgForm.DragDropLabel.Top, 267 + 315 + 10);
        // A logo of another folder gets the hint line but no panel.
        ASSERT_TRUE(ImgFolderChange(DataPath + "\\PicLogo\\Old"));
        // The panel goes with the folder change itself, before any file is clicked, and the click
        // that follows must not bring it back.
        EXPECT_FALSE(ImgForm.LogoBack.Visible);
        ASSERT_TRUE(Click("b.jpg"));
        EXPECT_FALSE(ImgForm.LogoBack.Visible);
        EXPECT_TRUE(ImgForm.DragDropLabel.Visible);
        ExitImgForm();
    });
    // Pick mode for the logo: the studio name is the logo text and the tick goes back.
    ImgCategory = 6;
    ImgTargetWidth = 560;
    ImgTargetHeight = 315;
    ImgFolder = DataPath + "\\PicLogo";
    ImagePickMode = -1;
    ShowImgFormModal = [] {
        EXPECT_EQ(ImgForm.LogoTextBox, "Bright Lake");
        // Ticked just before Done, so the value read after OpenImageManager comes from this box; a
        // tick is handed back as 0.
        ImgForm.PrintCheck = true;
        Press(ImgLabel::Done);
    };
    OpenImageManager();
    EXPECT_EQ(ImgLogoShowsName, 0);
}

TEST_F(ImageManagerTest, FitsAndScrollRangesFollowTheWorkedExamples) {
    // picture, frame; fraction found, whether it enlarges, the fitted size
    struct Case {
        int w, h, tw, th;
        // The fitted picture still covers the frame, in steps of a hundredth. For 1600x1000
        // against 1022x500 the width needs 0.63875, so 0.36 is taken off and 0.64 leaves 1024x640;
        // taking off 0.37 would leave 1008, too narrow.
        float fraction;
        bool enlarge;
        int fitW, fitH;
    } cases[] = {
        {800, 600, 350, 450, 0.25f, false, 600, 450},
        {700, 900, 350, 450, 0.50f, false, 350, 450},
        {1600, 1000, 1022, 500, 0.36f, false, 1024, 640},
        {300, 200, 560, 315, 1.87f, true, 561, 374},
        {100, 900, 350, 450, 3.5f, true, 350, 3150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w * 10000 + c.h);
        // The fit functions read the picture's size from the preview box and the frame from the
        // two targets, so setting these is enough and no window is opened.
        ImgPicBox().SetWidth(c.w);
        ImgPicBox().SetHeight(c.h);
        ImgTargetWidth = c.tw;
        ImgTargetHeight = c.th;
        if (c.enlarge)
            ComputeEnlargeFit();
        else
            ComputeReduceFit();
        EXPECT_NEAR(ImgResizeFraction, c.fraction, 0.001f);
        EXPECT_EQ(ImgEnlarge, c.enlarge ? -1 : 0);
        // The fraction has two meanings: when enlarging it is the factor itself, 300 * 1.87 = 561,
        // and when reducing it is the part taken away, 800 * (1 - 0.25) = 600.
        const float k = c.enlarge ? ImgResizeFraction : 1.0f - ImgResizeFraction;
        EXPECT_EQ(NearestWhole(static_cast<float>(c.w) * k), c.fitW);
        EXPECT_EQ(NearestWhole(static_cast<float>(c.h) * k), c.fitH);
    }
    // Halves go to the even neighbour.
    EXPECT_EQ(NearestWhole(2.5f), 2);
    EXPECT_EQ(NearestWhole(3.5f), 4);
}

TEST_F(ImageManagerTest, ScrollBarsRunOverWhatTheFrameCannotShow) {
    Picture("PicAsst/big.jpg", 800, 600);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        ASSERT_TRUE(Click("big.jpg"));
        const ImgFormState& f = ImgForm;
        // The range is what the frame leaves out: 800 - 350 = 450 across and 600 - 450 = 150 down.
        // A large step moves by one whole frame.
        EXPECT_EQ(f.ImgHS.Max, 450);
        EXPECT_EQ(f.ImgHS.LargeChange, 350);
        EXPECT_EQ(f.ImgHS.Place.left, 1);
        EXPECT_EQ(f.ImgHS.Place.width, 200 - kImgScrollThickness);
        EXPECT_EQ(f.ImgHS.Place.top, 225 - kImgScrollThickness - 1);
        EXPECT_EQ(f.ImgVS.Max, 150);
        EXPECT_EQ(f.ImgVS.LargeChange, 450);
        EXPECT_EQ(f.ImgVS.Place.left, 200 - kImgScrollThickness - 1);
        EXPECT_EQ(f.ImgVS.Place.height, 225 - kImgScrollThickness - 1);
        // True moves the horizontal bar, false the vertical one. The picture shifts against the
        // bar, so 120 puts its left edge at -120.
        ImgScrollChange(true, 120);
        ImgScrollChange(false, 40);
        EXPECT_EQ(ImgPicBox().Left(), -120);
        EXPECT_EQ(ImgPicBox().Top(), -40);
        ImgForm.SizeBack.Visible = false;  // hidden: the bars move nothing
        ImgScrollChange(true, 10);
        EXPECT_EQ(ImgPicBox().Left(), -120);
        ExitImgForm();
    });
}

TEST(PictureHeader, SizesComeFromTheHeaderAlone) {
    // A BMP header with no pixels behind it, and JPEG markers ending at the frame header.
    std::string bmp(54, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[14] = 40;
    // The width is stored low byte first: 0x06 * 256 + 0x41 = 1601.
    bmp[18] = static_cast<char>(0x41);  // 1601
    bmp[19] = static_cast<char>(0x06);
    // The height is negative for rows stored from the top down; the reader must return it without
    // the sign, as 100.
    bmp[22] = static_cast<char>(0x9C);  // -100: a top-down bitmap
    bmp[23] = bmp[24] = bmp[25] = static_cast<char>(0xFF);
    test::WriteDataFile("h.bmp", bmp);
    // The lengths are given because the data holds zero bytes, at which a plain C string would
    // end. The frame header stores height before width: 0x0579 is 1401 and 0x0064 is 100.
    const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00", 8) +
                             std::string("\xFF\xC2\x00\x0B\x08\x05\x79\x00\x64\x01\x01", 11);
    test::WriteDataFile("h.jpg", jpeg);
    // The extension says JPEG but the content does not, so the reader has to go by the bytes. This
    // file and a missing one both give false.
    test::WriteDataFile("x.jpg", "GIF89a");
    int w = 0;
    int h = 0;
    ASSERT_TRUE(ReadPictureFileSize(DataPath + "\\h.bmp", w, h));
    EXPECT_EQ(w, 1601);
    EXPECT_EQ(h, 100);
    ASSERT_TRUE(ReadPictureFileSize(DataPath + "\\h.jpg", w, h));
    EXPECT_EQ(w, 100);
    EXPECT_EQ(h, 1401);
    EXPECT_FALSE(ReadPictureFileSize(DataPath + "\\x.jpg", w, h));
    EXPECT_FALSE(ReadPictureFileSize(DataPath + "\\none.jpg", w, h));
}

}  // namespace
}  // namespace velmora
