// The background designer: choosing a photograph, the crop and the frame overlay, the
// assistant picture, the options, the hide toggle and the close question, and the frame
// pictures it ships with.
#include <gtest/gtest.h>

#include "background_designer_fixture.h"
#include "gfx/graphics_host.h"

namespace velmora {
namespace {

using test::BackgroundDesignerTest;
using test::PhotoColour;

// The tests act as the player by calling the designer's handlers in order and checking BgForm, the
// crop globals and the boxes after each step. Choosing a file loads it into Mb(5), scrolling
// shifts that box, Create records the crop and lays the frame over it, and the assistant picture
// is then cut from the same crop under Mb(4). Mb(5) holds the whole photograph, so screen pixel
// (x, y) is canvas pixel (x + CropX, y + CropY). A step that shows a message needs
// test::ExpectMessage called before it.
constexpr Colour kMagenta = RGB(255, 0, 255);

// Brings PhotoColour's result into the form that Point and Pixel return, so the two can be
// compared directly.
Colour Rgb(const QColor& c) {
    return RGB(c.red(), c.green(), c.blue());
}

// Takes screen coordinates, not canvas ones. It reads the frame picture itself, so expected values
// follow the shipped file instead of being written out here.
Colour FramePixel(int x, int y) {
    return BgMainBackBox().GetPicture().Pixel(x, y);
}

// The visibility of the working controls, as the state table lists them.
struct Shown {
    // Some fields stand for several controls: options for both check boxes, bars for the two
    // scroll bars and Label1.
    bool test, save, clear, createAsst, useAsst, options, bars, label2;
};

void ExpectShown(const Shown& s) {
    const BgFormState& f = BgForm;
    EXPECT_EQ(f.bgTestVisible, s.test);
    EXPECT_EQ(f.bgSaveVisible, s.save);
    EXPECT_EQ(f.bgClearVisible, s.clear);
    EXPECT_EQ(f.bgCreateAsstVisible, s.createAsst);
    EXPECT_EQ(f.bgUseAsstVisible, s.useAsst);
    EXPECT_EQ(f.bgOffice.Visible, s.options);
    EXPECT_EQ(f.bgSubMenu.Visible, s.options);
    // True when at least one of the three shows, so a false expectation demands that all of them
    // are hidden. Which bar shows is checked separately, by its maximum.
    EXPECT_EQ(f.bgHS.Visible || f.bgVS.Visible || f.Label1Visible, s.bars);
    EXPECT_EQ(f.Label2Visible, s.label2);
}

TEST_F(BackgroundDesignerTest, OpeningSetsTheDesignState) {
    OpenBackgroundDesigner();
    ASSERT_TRUE(BgForm.Loaded);
    EXPECT_TRUE(BgDesignerHost.FormVisible());
    EXPECT_EQ(CurScreen, 110);
    EXPECT_EQ(BgForm.Dir1.Path, DataPath + "\\PicBG");
    EXPECT_EQ(BgForm.File1.Pattern, "*.jpg;*.bmp");
    EXPECT_EQ(BgForm.Drive1.Roots.front(), DataPath);
    // The height the window collapses to, in the same unit as HeightTwips; the hide test below
    // sees it used and then raised.
    EXPECT_EQ(HiddenHeight, 600);
    EXPECT_EQ(UseAsstImage, 0);
    EXPECT_EQ(BgForm.bgOffice.Caption, GetDictText(1210));
    EXPECT_EQ(BgForm.bgSubMenu.Caption, GetDictText(1211));
    EXPECT_EQ(Mb(5).Width(), 1024);
    EXPECT_EQ(Mb(5).Height(), 768);
    // Until a photograph is chosen none of the working controls shows.
    ExpectShown({false, false, false, false, false, false, false, false});
}

TEST_F(BackgroundDesignerTest, AMissingFramePictureKeepsTheDesignerClosed) {
    for (const char* frame : {"bgMainBack.bmp", "bgAsstBack.bmp"}) {
        SCOPED_TRACE(frame);
        const auto path = test::DataDir() / "MstPics" / frame;
        // Kept so that the file can be put back at the end of the pass; otherwise the second pass
        // would have both frames missing and could not tell which one was reported.
        const std::string kept = test::ReadNativeFile(path);
        std::filesystem::remove(path);
        test::ExpectMessage();
        OpenBackgroundDesigner();
        EXPECT_FALSE(BgForm.Loaded);
        EXPECT_NE(test::ShownMessages().back().text.find(frame), std::string::npos);
        test::WriteDataFile(std::string("MstPics/") + frame, kept);
    }
}

TEST_F(BackgroundDesignerTest, WithAGameRunningTheWindowDoesNothing) {
    CurGame.GameRunning = -1;
    // Any value other than 110, the one a normal opening sets, shows that an inert opening leaves
    // CurScreen alone.
    CurScreen = 5;
    OpenBackgroundDesigner();
    ASSERT_TRUE(BgForm.Loaded);
    EXPECT_TRUE(BgForm.Inert);
    EXPECT_EQ(CurScreen, 5);
    BgCreateClick();
    BgCreateAsstClick();
    EXPECT_FALSE(Mb(4).Visible());
    BgCloseClick();
    EXPECT_FALSE(BgForm.Loaded);
    // The normal way out raises this count through the ShowMainMenuPanel hook; an inert window
    // must close without it.
    EXPECT_EQ(mainMenuShown, 0);
}

TEST_F(BackgroundDesignerTest, PhotographsAreSizedFromTheirHeaderBeforeTheyAreDecoded) {
    Photo("exact.bmp", 1024, 768);
    Photo("narrow.bmp", 1023, 768);
    Photo("low.bmp", 1024, 767);
    Photo("tall.bmp", 1100, 1600);
    Photo("wide.bmp", 2000, 768);
    // One row over the limit: tall.bmp with 1600 rows is accepted.
    HeaderOnly("toohigh.bmp", 1024, 1601);
    // Would need a scroll maximum of 32768, one more than a signed 16-bit number holds. Its height
    // of 1200 is within the limit, so only the width can be the cause.
    HeaderOnly("toowide.bmp", 1024 + 32768, 1200);
    HeaderOnly("truncated.bmp", 1024, 768);  // accepted by size, then fails to decode
    test::WriteDataFile("PicBG/notes.jpg", "this is no picture");
    const std::string tooSmall = GetHelpText(156);
    const std::string tooHigh = GetHelpText(157);
    // photograph, message ("" none, "*" an own message naming the problem), scroll maxima
    struct Case {
        const char* name;
        std::string message;
        // A maximum is what the photograph has beyond the 1024 x 768 screen: 1100 x 1600 gives 76
        // and 832, and 2000 x 768 gives 976 with no vertical bar. The loop does not read these two
        // for a refused file.
        int hsMax, vsMax;  // -1 hidden
    } cases[] = {
        {"exact.bmp", "", -1, -1},          {"narrow.bmp", tooSmall, 0, 0},
        {"low.bmp", tooSmall, 0, 0},        {"tall.bmp", "", 76, 832},
        {"wide.bmp", "", 976, -1},          {"toohigh.bmp", tooHigh, 0, 0},
        {"toowide.bmp", "too wide", 0, 0},  {"truncated.bmp", "cut short", 0, 0},
        {"notes.jpg", "can't be read", 0, 0},
    };
    // One window serves all cases, so each also proves that nothing of the file before it remains,
    // such as the vertical bar of tall.bmp when wide.bmp follows.
    OpenBackgroundDesigner();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown messages add up over the loop, so a case is judged by how many it adds.
        const std::size_t before = test::ShownMessages().size();
        if (!c.message.empty()) test::ExpectMessage();
        // A refusal clears this flag, so it is set again or the later refusals would prove
        // nothing.
        BgForm.Centred = true;
        Choose(c.name);
        const bool refused = !c.message.empty();
        ASSERT_EQ(test::ShownMessages().size(), before + (refused ? 1 : 0));
        if (refused) {
            const MessageRequest& m = test::ShownMessages().back();
            EXPECT_NE(m.text.find(c.message), std::string::npos) << m.text;
            EXPECT_EQ(m.icon(), MbCritical);
            EXPECT_EQ(m.title, "Velmora");
            EXPECT_FALSE(BgForm.Centred);  // moved to the corner to show the message
            EXPECT_TRUE(Mb(5).GetPicture().Empty());
            EXPECT_EQ(Mb(5).Width(), 1024);
            EXPECT_EQ(Mb(5).Point(10, 10), 0);
            // Of the listed controls a refused file leaves only Create Assistant showing.
            ExpectShown({false, false, false, true, false, false, false, false});
            continue;
        }
        // A hidden bar reads as -1, which keeps it apart from a visible bar whose maximum is 0.
        EXPECT_EQ(BgForm.bgHS.Visible ? BgForm.bgHS.Max : -1, c.hsMax);
        EXPECT_EQ(BgForm.bgVS.Visible ? BgForm.bgVS.Max : -1, c.vsMax);
        for (const BgScrollBar* bar : {&BgForm.bgHS, &BgForm.bgVS}) {
            if (!bar->Visible) continue;
            EXPECT_EQ(bar->SmallChange, 1);
            EXPECT_EQ(bar->LargeChange, 1);
            EXPECT_EQ(bar->Value, 0);
        }
        EXPECT_EQ(BgForm.Label1Visible, c.hsMax >= 0 || c.vsMax >= 0);
        EXPECT_TRUE(BgForm.bgTestVisible);
        EXPECT_TRUE(BgForm.bgOffice.Visible);
        EXPECT_TRUE(BgForm.Label2Visible);
        const std::string height = " x " + std::to_string(Mb(5).Height());
        EXPECT_EQ(BgForm.Label2Caption.substr(BgForm.Label2Caption.size() - height.size()),
                  height);
        EXPECT_EQ(Mb(5).Left(), 0);
        EXPECT_EQ(Mb(5).Width(), Mb(5).GetPicture().Width());
        EXPECT_EQ(CropX, 0);
        EXPECT_EQ(BgPicOffsetY, 0);
    }
    // No answer may be left over; one would mean that an expected message never came.
    EXPECT_EQ(test::PendingAnswers(), 0u);
}

// A photograph cut short was decoded in part, the rest grey, without a word.
TEST_F(BackgroundDesignerTest, APhotographCutShortIsRefusedWithAMessage) {
    // Larger than the screen both ways and under the height limit, so the size checks pass and
    // only the missing data can cause a refusal.
    QImage img(1100, 800, QImage::Format_RGB32);
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 1100; ++x) img.setPixelColor(x, y, PhotoColour(x, y));
    // format, the part of the file kept (1 = whole)
    const struct {
        const char* format;
        double kept;
    } cases[] = {{"JPG", 1.0}, {"JPG", 0.9}, {"JPG", 0.3}, {"BMP", 1.0}, {"BMP", 0.95}};
    // Opened before any of the files exists. That works because Choose sets the folder again,
    // which lists its files afresh.
    OpenBackgroundDesigner();
    for (const auto& c : cases) {
        const std::string name = std::string("cut.") + (c.format[0] == 'J' ? "jpg" : "bmp");
        SCOPED_TRACE(name + " kept " + std::to_string(c.kept));
        const auto path = test::DataDir() / "PicBG" / name;
        ASSERT_TRUE(img.save(QString::fromStdString(path.string()), c.format));
        const auto whole = std::filesystem::file_size(path);
        // Cuts the tail off and leaves the header whole, so the file still states its full size. A
        // part of 1 keeps the length as it was.
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(whole * c.kept));
        const std::size_t before = test::ShownMessages().size();
        if (c.kept < 1) test::ExpectMessage();
        Choose(name);
        // Cases of one format share a name, so the file is removed before the next is written.
        std::filesystem::remove(path);
        if (c.kept == 1) {
            EXPECT_EQ(test::ShownMessages().size(), before);
            EXPECT_EQ(Mb(5).GetPicture().Width(), 1100);
            continue;
        }
        ASSERT_EQ(test::ShownMessages().size(), before + 1);
        EXPECT_EQ(test::ShownMessages().back().text,
                  "This picture file is cut short, so it can't be shown whole:\r\n\r\n" + name);
        EXPECT_TRUE(Mb(5).GetPicture().Empty());
        // The size label must be gone too, though the case before may have shown it for a whole
        // file.
        EXPECT_FALSE(BgForm.Label2Visible);
    }
}

TEST_F(BackgroundDesignerTest, LabelTwoNamesTheSize) {
    Photo("wide.bmp", 2000, 768);
    OpenWith("wide.bmp");
    // The label gives the size of the whole photograph, not of the 1024 wide part on the screen.
    EXPECT_EQ(BgForm.Label2Caption, GetDictText(1957) + " 2000 x 768");
}

TEST_F(BackgroundDesignerTest, CreateLaysTheFrameOverTheChosenCrop) {
    Photo("big.bmp", 1500, 1000);
    OpenWith("big.bmp");
    PictureBox& canvas = Mb(5);
    // A dragged thumb moves only the photograph.
    BgScroll(true, 120, true);
    // The box moves opposite to the bar's value: 120 to the right on the bar puts the box's left
    // edge at -120.
    EXPECT_EQ(canvas.Left(), -120);
    BgScroll(true, 100, false);
    BgScroll(false, 50, false);
    EXPECT_EQ(canvas.Left(), -100);
    EXPECT_EQ(canvas.Top(), -50);
    BgCreateClick();
    EXPECT_EQ(CropX, 100);
    EXPECT_EQ(CropY, 50);
    EXPECT_EQ(BgPicOffsetX, 100);
    EXPECT_EQ(BgPicOffsetY, 50);
    // Create brings Save and Clear; Use Assistant stays hidden until an assistant picture has been
    // cut.
    ExpectShown({true, true, true, true, false, true, true, true});
    // screen pixel, what the canvas shows there: the frame where it is not the key colour,
    // the photograph elsewhere
    const struct {
        int x, y;
    } spots[] = {{0, 0},     {5, 0},   {500, 63}, {400, 10}, {100, 100}, {500, 400},
                 {1022, 700}, {1023, 5}, {980, 120}, {1, 27},  {600, 767}, {15, 15}};
    for (const auto& s : spots) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        const Colour frame = FramePixel(s.x, s.y);
        // For spot (5, 0) the crop (100, 50) leads to photograph pixel (105, 50), shown only where
        // the frame has the key colour.
        const Colour expected = frame == kMagenta ? Rgb(PhotoColour(s.x + 100, s.y + 50)) : frame;
        EXPECT_EQ(canvas.Point(s.x + 100, s.y + 50), expected);
    }
    // Outside the crop the photograph is bare.
    EXPECT_EQ(canvas.Point(50, 20), Rgb(PhotoColour(50, 20)));
    // Create keeps the photograph as loaded in BlendBack.
    EXPECT_EQ(BlendBack.Width(), 1024);
    // Photograph pixel (3, 4) sits at (3, 4) and not shifted by the crop, so this copy begins at
    // the photograph's own corner.
    EXPECT_EQ(BlendBack.Point(3, 4), Rgb(PhotoColour(3, 4)));

    // A new scroll value drops the overlay and Save; Clear drops the overlay, keeps Save.
    BgScroll(false, 60, false);
    // This was screen pixel (5, 0), on the frame's drawn top row, so seeing the photograph there
    // proves the overlay is gone.
    EXPECT_EQ(canvas.Point(105, 50), Rgb(PhotoColour(105, 50)));
    ExpectShown({true, false, true, true, false, true, true, true});
    BgCreateClick();
    EXPECT_EQ(CropY, 60);
    BgClearClick();
    // With the crop now at (100, 60), this is again a pixel of the frame's top row.
    EXPECT_EQ(canvas.Point(105, 60), Rgb(PhotoColour(105, 60)));
    ExpectShown({true, true, false, true, false, true, true, true});
}

TEST_F(BackgroundDesignerTest, TheOptionsHideThePanelsThePreviewShowsThrough) {
    Photo("exact.bmp", 1024, 768);
    OpenWith("exact.bmp");
    PictureBox& strip = WindowBoxes().SubMenu;
    // Both panels start out visible with their boxes unticked; ticking one hides its panel.
    EXPECT_TRUE(Mb(0).Visible());
    EXPECT_TRUE(strip.Visible());
    BgOfficeClick(true);
    EXPECT_FALSE(Mb(0).Visible());
    EXPECT_TRUE(BgForm.bgOffice.Checked);
    BgSubMenuClick(true);
    EXPECT_FALSE(strip.Visible());
    // Unticking must move the panel in the z-order as well as show it, so the count is noted first
    // and has to grow.
    const unsigned raised = Mb(0).ZOrderCount();
    BgOfficeClick(false);
    EXPECT_TRUE(Mb(0).Visible());
    EXPECT_GT(Mb(0).ZOrderCount(), raised);
    BgSubMenuClick(false);
    EXPECT_TRUE(strip.Visible());
}

TEST_F(BackgroundDesignerTest, TheAssistantPictureIsCutAtTheLastCreatesCrop) {
    Photo("big.bmp", 1500, 1000);
    OpenWith("big.bmp");
    BgScroll(true, 100, false);
    BgScroll(false, 50, false);
    BgCreateClick();
    // Moves the photograph only. CropX stays 100, and the cut checked further down must use that
    // value and not 300.
    BgScroll(true, 300, false);  // scrolled without a new Create
    BgCreateAsstClick();
    PictureBox& panel = Mb(4);
    EXPECT_TRUE(panel.Visible());
    // The panel takes the assistant frame's size, 724 x 484, so frame and cut match pixel for
    // pixel.
    EXPECT_EQ(panel.Width(), 724);
    EXPECT_EQ(panel.Height(), 484);
    ExpectShown({false, false, true, true, false, true, true, true});

    // Dropped one pixel beyond the right edge: refused, nothing composed.
    panel.Move(301, 0, 724, 484);
    // 301 + 724 = 1025, one more than the screen's 1024 columns.
    test::ExpectMessage();
    BgForm.Centred = true;
    PanelDragEnded(4);
    EXPECT_EQ(test::ShownMessages().back().text, GetDictText(1183));
    EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
    EXPECT_FALSE(BgForm.Centred);
    EXPECT_FALSE(BgForm.bgUseAsstVisible);

    // A place fully on the screen: the panel ends at column 734 and row 504. The refusal before it
    // must not prevent a second drop from working.
    panel.Move(10, 20, 724, 484);
    PanelDragEnded(4);
    EXPECT_TRUE(BgForm.bgUseAsstVisible);
    const Picture cut = panel.GetPicture();
    const Picture frame = BgAsstBackBox().GetPicture();
    // panel pixel: the assistant frame where it is not the key colour, else the photograph at
    // the last Create's crop (100, 50) plus the panel's place
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 200}, {300, 30}, {352, 100}, {371, 400},
                               {200, 300}, {600, 100}, {723, 483}, {5, 5}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        const Colour f = frame.Pixel(x, y);
        // The panel's (0, 0) is photograph pixel (100 + 10, 50 + 20) = (110, 70). A cut at the
        // current scroll value would begin at column 310 instead.
        EXPECT_EQ(cut.Pixel(x, y), f == kMagenta ? Rgb(PhotoColour(110 + x, 70 + y)) : f);
    }

    BgUseAsstClick();
    EXPECT_EQ(UseAsstImage, -1);
    EXPECT_FALSE(panel.Visible());
    // Taking the picture hides the panel and brings the test button back, but not Save, which went
    // when the photograph was scrolled after Create.
    ExpectShown({true, false, true, true, false, true, true, true});
    // A new photograph clears the taken picture.
    Choose("big.bmp");
    EXPECT_EQ(UseAsstImage, 0);
}

TEST_F(BackgroundDesignerTest, FolderChangesHideCreateAssistant) {
    Photo("exact.bmp", 1024, 768);
    std::filesystem::create_directories(test::DataDir() / "PicBG" / "Holiday");
    OpenWith("exact.bmp");
    EXPECT_TRUE(BgForm.bgCreateAsstVisible);
    ASSERT_TRUE(BgOpenSubFolder("Holiday"));
    EXPECT_FALSE(BgForm.bgCreateAsstVisible);
    // Holiday was created empty, so an empty list shows that the files of PicBG are no longer
    // listed.
    EXPECT_TRUE(BgForm.File1.Files.empty());
    BgFolderUp();
    EXPECT_EQ(BgForm.Dir1.Path, DataPath + "\\PicBG");
    // The parent is reached through BgFolderUp only; as a subfolder name ".." is turned down.
    EXPECT_FALSE(BgOpenSubFolder(".."));
    // A missing folder was called an unavailable drive.
    test::ExpectMessage();
    EXPECT_FALSE(BgFolderChange(DataPath + "\\NoSuchFolder"));
    EXPECT_EQ(test::ShownMessages().back().text,
              "Folder is unavailable:\r\n\r\n" + DataPath + "\\NoSuchFolder");
    EXPECT_EQ(test::ShownMessages().back().icon(), MbInformation);
    // A failed change keeps the folder that was open, so the list and the path still belong
    // together.
    EXPECT_EQ(BgForm.Dir1.Path, DataPath + "\\PicBG");
}

TEST_F(BackgroundDesignerTest, HelpCoversTheDriveAndFolderLists) {
    Photo("exact.bmp", 1024, 768);
    OpenBackgroundDesigner();
    BgHelpClick();
    EXPECT_TRUE(BgForm.HelpShown);
    EXPECT_EQ(BgForm.HelpCaption, "Hide Help");
    EXPECT_FALSE(BgForm.Dir1.Visible);
    EXPECT_FALSE(BgForm.Drive1.Visible);
    EXPECT_EQ(BgForm.HelpPage, DataPath + "\\Manual\\bgManual.htm");
    // Choose sets the folder again as well, so this also proves that folder changes work while the
    // lists are covered.
    Choose("exact.bmp");  // the file list still works
    EXPECT_TRUE(BgForm.bgTestVisible);
    BgHelpClick();
    EXPECT_EQ(BgForm.HelpCaption, "Help");
    EXPECT_TRUE(BgForm.Dir1.Visible);
}

TEST_F(BackgroundDesignerTest, HideToggleAndTheCloseQuestion) {
    OpenBackgroundDesigner();
    EXPECT_EQ(BgForm.HideCaption, GetDictText(1206));
    BgHideClick();
    // The first click collapses the window to HiddenHeight and the second restores 5600. The
    // caption changes with it: text 1205 while collapsed, 1206 while whole.
    EXPECT_EQ(BgForm.HeightTwips, 600);
    EXPECT_EQ(BgForm.HideCaption, GetDictText(1205));
    BgHideClick();
    EXPECT_EQ(BgForm.HeightTwips, 5600);
    EXPECT_EQ(BgForm.HideCaption, GetDictText(1206));

    // Collapsed, Close asks; Yes keeps the window, whole again, and collapses it 100 higher.
    BgHideClick();
    // The answer is queued before the click because the question is asked inside BgCloseClick.
    test::ExpectMessage(AnsYes);
    BgCloseClick();
    EXPECT_EQ(test::ShownMessages().back().text, GetDictText(1212));
    EXPECT_EQ(test::ShownMessages().back().style, MbYesNo + MbQuestion);
    EXPECT_TRUE(BgForm.Loaded);
    EXPECT_EQ(BgForm.HeightTwips, 5600);
    // 600 + 100: a Yes raises the height used for the next collapse, which the following click
    // confirms.
    EXPECT_EQ(HiddenHeight, 700);
    BgHideClick();
    EXPECT_EQ(BgForm.HeightTwips, 700);
    // No closes it and brings the main menu back.
    test::ExpectMessage(AnsNo);
    // Shown by hand so that closing has an assistant panel to hide. The window is still collapsed
    // at 700, so this close asks again.
    Mb(4).SetVisible(true);
    BgCloseClick();
    EXPECT_FALSE(BgForm.Loaded);
    EXPECT_FALSE(BgDesignerHost.FormVisible());
    EXPECT_FALSE(Mb(4).Visible());
    EXPECT_FALSE(Mb(5).Visible());
    EXPECT_TRUE(Mb(0).Visible());
    EXPECT_TRUE(WindowBoxes().SubMenu.Visible());
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(mainMenuShown, 1);
    // A whole window closes without a question.
    OpenBackgroundDesigner();
    // The reopened window is whole, so no answer is queued for this close.
    BgCloseClick();
    EXPECT_FALSE(BgForm.Loaded);
    EXPECT_EQ(test::PendingAnswers(), 0u);
}

TEST_F(BackgroundDesignerTest, TheShippedFramePicturesAreClearWhereThePanelsShow) {
    OpenBackgroundDesigner();
    const Picture main = BgMainBackBox().GetPicture();
    ASSERT_EQ(main.Width(), 1024);
    ASSERT_EQ(main.Height(), 768);
    // The corner pixel serves as the reference for the rules, so the test fixes where they run and
    // that they share one colour, not which colour it is.
    const Colour gold = main.Pixel(0, 0);
    EXPECT_NE(gold, kMagenta);
    // The rules: rows 0, 63, 236, 266, 767 and columns 0 and 1023 are drawn all along.
    for (int row : {0, 63, 236, 266, 767})
        for (int x : {0, 1, 200, 511, 1022, 1023})
            EXPECT_EQ(main.Pixel(x, row), gold) << x << "," << row;
    for (int col : {0, 1023})
        for (int y : {0, 30, 100, 250, 400, 767}) EXPECT_EQ(main.Pixel(col, y), gold);
    // The clear bands, columns 1 to 1022 (the project list's mark aside).
    for (const auto& [top, bottom] : {std::pair{27, 62}, {64, 235}, {237, 265}, {267, 766}})
        for (int y : {top, (top + bottom) / 2, bottom})
            for (int x : {1, 300, 700, 1022})
                EXPECT_EQ(main.Pixel(x, y), kMagenta) << x << "," << y;
    // The blocks and the buttons are drawn; the mark too.
    for (const auto& [x, y] : {std::pair{312, 1}, {711, 26}, {32, 5}, {306, 26}, {717, 5},
                               {992, 26}, {5, 5}, {26, 26}, {998, 5}, {1019, 26}, {978, 117},
                               {988, 121}})
        EXPECT_NE(main.Pixel(x, y), kMagenta) << x << "," << y;
    // These three lie right beside drawn parts: column 28 between the blocks that end at 26 and
    // begin at 32, column 977 just left of the mark, and row 27 just below the blocks. They would
    // catch a drawing that is a pixel or two too large.
    EXPECT_EQ(main.Pixel(28, 10), kMagenta);
    EXPECT_EQ(main.Pixel(977, 119), kMagenta);
    EXPECT_EQ(main.Pixel(500, 27), kMagenta);

    const Picture asst = BgAsstBackBox().GetPicture();
    ASSERT_EQ(asst.Width(), 724);
    ASSERT_EQ(asst.Height(), 484);
    // The border is two pixels wide, and so are the inner rules: rows 30 and 31, columns 352 and
    // 353, and columns 370 and 371. The clear points after this touch them from both sides, such
    // as rows 29 and 32, so a rule that moved or grew by one pixel fails.
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {722, 482}, {723, 200}, {300, 30},
                               {300, 31}, {352, 32}, {353, 481}, {370, 100}, {371, 300}})
        EXPECT_NE(asst.Pixel(x, y), kMagenta) << x << "," << y;
    for (const auto& [x, y] : {std::pair{2, 2}, {300, 29}, {300, 32}, {351, 100}, {354, 100},
                               {369, 100}, {372, 100}, {721, 481}})
        EXPECT_EQ(asst.Pixel(x, y), kMagenta) << x << "," << y;
}

}  // namespace
}  // namespace velmora
