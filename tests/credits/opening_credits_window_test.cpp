// The opening-credits designer window offscreen: its list and help panel, closing during a run,
// Escape and the window system's close asking as Done does, and renders of a credit type and
// of a frame in the middle of a fade (build/renders/opening_credits_designer.png,
// opening_credits_fade.png).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <memory>

#include "assistant/manual_form_window.h"
#include "credits/credit_design.h"
#include "credits/credit_font_grabber.h"
#include "credits/credit_layout.h"
#include "credits/credit_text_page.h"
#include "credits/credits_fixture.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_pages_window.h"
#include "credits/opening_credits_playback.h"
#include "credits/opening_credits_renderer.h"
#include "credits/opening_credits_window.h"
#include "gfx/main_window_values.h"
#include "gfx/row_list_widget.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/system.h"
#include "support/held_close.h"
#include "support/render_window.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Drives the real designer window without a display: tests find its controls by object name, click
// them, and check the shared design records, the run flags and the saved files. Most tests choose
// list row 13, which is credit type 14, let SelectCreditType load it, and open a page through one
// of the daType buttons. Where pictures, screen size or owner change, the old window is destroyed
// before a new one is made, in two separate resets. Pictures of the windows go to the renders
// folder, which is created when needed, for a person to look at.
std::string RenderPath(const char* name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Builds the project's design before the window, so the window opens on that design. The window
// has no owner here and is held by the fixture, so a test may replace it freely.
class DesignerWindow : public test::CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        ScrWidth = 1024;
        ScrHeight = 768;
        MakeProjectOpeningCredits();
        window.reset(MakeOpeningCreditsWindow(nullptr));
    }
    // Searches the whole tree under the window, including the pages, which are separate windows on
    // screen but still its children. It gives null when either the name or the type does not
    // match, so tests check results they could not go on without.
    template <typename T>
    T* Child(const char* name) {
        return window->findChild<T*>(name);
    }
    std::unique_ptr<QDialog> window;
};

// The help panel followed any link, to a web page or a file anywhere.
TEST_F(DesignerWindow, TheHelpPanelsLinksStayInTheManualFolder) {
    test::WriteDataFile("Manual/ocHelp.htm", "<a href=\"more.htm\">More</a>");
    test::WriteDataFile("Manual/more.htm", "<p>More help</p>");
    // The lookup goes by the Qt base class; the cast reaches refusedLinks, which only
    // ManualBrowser has.
    auto* help = dynamic_cast<ManualBrowser*>(Child<QTextBrowser>("ncHelp"));
    ASSERT_NE(help, nullptr);
    help->setSource(QUrl::fromLocalFile(
        QString::fromStdString(ResolvePath(DataPath + "\\Manual\\ocHelp.htm").string())));
    // A click hands the link over resolved against the page shown.
    for (const char* away : {"http://example.org/", "../MstFiles/gamedict.dat"})
        emit help->anchorClicked(help->source().resolved(QUrl(away)));
    // One link leaves for the web and the other climbs out of the Manual folder with "..". Both
    // are counted as refused, and the page shown does not change.
    EXPECT_EQ(help->refusedLinks, 2);
    EXPECT_EQ(help->source().fileName(), "ocHelp.htm");
    // A neighbour in the same folder still opens, so the two refusals above are not a ban on every
    // link.
    emit help->anchorClicked(help->source().resolved(QUrl("more.htm")));
    EXPECT_EQ(help->source().fileName(), "more.htm");
    EXPECT_TRUE(help->toPlainText().contains("More help"));
}

// On a 768-pixel screen the window stood 11 pixels above the screen's top, moved up to make
// room for its 375-pixel page under it.
TEST_F(DesignerWindow, TheWindowStandsWhollyOnTheScreen) {
    // monitor height, owner's top, the window's top
    const struct {
        int monitor;
        int ownerTop;
        int top;
    } cases[] = {{768, 0, 0}, {768, 40, 0}, {1024, 0, 0}, {1024, 100, 100}, {1024, 400, 245}};
    // Window and page together need 404 + 375 = 779 pixels. On a 1024-pixel screen the top may be
    // at most 1024 - 779 = 245, so an owner at 100 is followed and one at 400 is held at 245. On
    // 768 pixels the limit would be -11, and the window stays at 0 instead.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.monitor << " " << c.ownerTop);
        SetMonitorSizeOverride(ScreenSize{c.monitor == 768 ? 1024 : 1280, c.monitor});
        QWidget owner;
        owner.setGeometry(0, c.ownerTop, 1024, 768);
        window.reset();
        window.reset(MakeOpeningCreditsWindow(&owner));
        EXPECT_EQ(window->geometry().top(), c.top);
        EXPECT_GE(window->geometry().top(), 0);
        // QRect::bottom() is the last row inside the rectangle, so 1 is added to get the edge.
        EXPECT_LE(window->geometry().bottom() + 1, c.monitor);
        if (c.ownerTop == 0) {  // the screen with the window and its first page, to look at
            window->show();
            Child<QRadioButton>("daType0")->click();
            auto* page = Child<QWidget>("fCredits1");
            ASSERT_NE(page, nullptr);
            // Stands in for the monitor: the window and its page are grabbed one by one and
            // painted where their geometry puts them, so an overlap or a cut-off edge shows in the
            // picture.
            QImage screen(c.monitor == 768 ? 1024 : 1280, c.monitor, QImage::Format_RGB32);
            screen.fill(Qt::darkGray);
            QPainter painter(&screen);
            painter.drawPixmap(window->geometry().topLeft(), window->grab());
            painter.drawPixmap(page->geometry().topLeft(), page->grab());
            // The painter has to let go of the image before it is saved.
            painter.end();
            const std::string name =
                "opening_credits_on_screen_" + std::to_string(screen.width()) + ".png";
            EXPECT_TRUE(screen.save(QString::fromStdString(RenderPath(name.c_str()))));
        }
        // A Qt parent deletes its children, so the window is released while its owner still
        // exists; otherwise the owner would delete it first and the pointer would delete it again.
        window.reset();
    }
    // The override is global, so the usual size is put back for the tests that follow.
    SetMonitorSizeOverride(ScreenSize{1024, 768});
}

TEST_F(DesignerWindow, ListHelpAndClosingDuringARun) {
    auto* list = Child<QListWidget>("cList");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 35);
    EXPECT_EQ(list->item(13)->text(), "Title");
    // Rows count from 0 and credit types from 1, so the type number travels in the item's data:
    // row 13 carries 14.
    EXPECT_EQ(list->item(13)->data(Qt::UserRole).toInt(), 14);
    auto* help = Child<QPushButton>("cmdHelp");
    auto* panel = Child<QWidget>("ncHelpBack");
    // The window is not shown yet, so isVisible() would be false either way; isHidden() tells
    // whether the panel itself was hidden.
    EXPECT_TRUE(panel->isHidden());
    help->click();
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(help->text(), "Close");
    help->click();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(help->text(), "Help");

    // Regression: closing while a run played left it drawing into a destroyed preview. Now the
    // run is asked to stop and the window stays until it has ended.
    window->show();
    // The flag alone makes the window believe a run is playing; no frames are drawn here.
    CreditsRunActive = -1;
    window->reject();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StopCreditsRequested, -1);
    // With the flag cleared the window can close again, and later tests do not find a run in
    // progress.
    CreditsRunActive = 0;
}

// Escape, Alt+F4 and the window manager's close dropped a design not yet saved without a word:
// only Done asked and saved. Every road now asks as Done does: Yes writes the design and
// closes the window, No keeps the window open with the design as it is, unwritten.
TEST_F(DesignerWindow, EscapeAndTheWindowSystemsCloseAskAndSaveAsDoneDoes) {
    const struct {
        const char* road;
        std::function<void(QDialog&)> take;
    } roads[] = {
        {"Escape",
         [](QDialog& w) {
             // Both halves of the key stroke are sent, as a keyboard would send them.
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
                 QCoreApplication::sendEvent(&w, &escape);
             }
         }},
        {"the window system's close", [](QDialog& w) { test::CloseByWindowSystem(&w); }},
        {"Done", [](QDialog& w) { w.findChild<QPushButton*>("cmdDone")->click(); }},
    };
    // Each pass gets its own value, 4001 to 4006, so a number read back from the file cannot be
    // left over from an earlier pass.
    std::int16_t edit = 4000;
    for (const auto& road : roads) {
        // No comes before Yes on each road, so the unwritten value is checked while the file still
        // holds something older.
        for (const int answer : {AnsNo, AnsYes}) {
            SCOPED_TRACE(testing::Message() << road.road << (answer == AnsYes ? ", Yes" : ", No"));
            window.reset();
            window.reset(MakeOpeningCreditsWindow(nullptr));
            window->show();
            QCoreApplication::processEvents();
            CreditsDesign.DelayMs = ++edit;  // an edit not yet saved
            // The answer has to be waiting before the road is taken, because the question is asked
            // and answered inside that call.
            test::ExpectMessage(answer);
            road.take(*window);
            QCoreApplication::processEvents();
            ASSERT_FALSE(test::ShownMessages().empty());
            EXPECT_EQ(test::ShownMessages().back().text, "Are you sure you're done?");
            EXPECT_EQ(window->isVisible(), answer == AnsNo);
            EXPECT_EQ(CreditsDesign.DelayMs, edit) << "the design on screen is kept";
            // The buffers are wiped and read again, so a match can only come from the file. The
            // check of the design in memory has to come before this.
            AllocOpeningCreditsRecs();
            ReadOpeningCredits();
            // After No the file gives an older delay, so the two sides are equal only after Yes.
            EXPECT_EQ(CreditsDesign.DelayMs == edit, answer == AnsYes) << "written only on Yes";
        }
    }
}

TEST_F(DesignerWindow, RendersATypeAndAFrameMidFade) {
    // The shipped pictures for the look.
    const auto image = std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData";
    ASSERT_TRUE(std::filesystem::exists(image / "PicCreditsBG"));
    std::filesystem::copy(image / "PicCreditsBG", test::DataDir() / "PicCreditsBG",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(test::DataDir() / "MstPics");
    std::filesystem::copy(image / "MstPics" / "ocColors.bmp", test::DataDir() / "MstPics");
    window.reset();  // the old window hands back its hosts first
    window.reset(MakeOpeningCreditsWindow(nullptr));
    // The fields are set before SelectCreditType, so the frame it composes already has the
    // background, the dim and the star.
    CreditsImages.BackgroundName[14] = "curtain.jpg";
    CreditsDesign.DimColor[14] = 0;
    CreditsDesign.DimOpacity[14] = 60;
    CreditsDesign.PictureName(14, 1) = "star.bmp";
    CreditsDesign.PictureX(14, 1) = 20;
    CreditsDesign.PictureY(14, 1) = 20;
    auto* list = Child<QListWidget>("cList");
    list->setCurrentRow(13);
    window->show();
    SelectCreditType();
    EXPECT_EQ(CurCreditType, 14);
    EXPECT_TRUE(
        window->grab().save(QString::fromStdString(RenderPath("opening_credits_designer.png"))));

    // A fade part way: the frame blended a few steps over the black preview.
    PictureBox target("fade", CreditsPreviewWidth, CreditsPreviewHeight);
    target.SetBackColor(RGB(0, 0, 0));
    target.SetAutoRedraw(true);
    target.Cls();
    // Four blends at 1, 11, 21 and 31 of 255, each laid over the result of the last. The black
    // left is 254/255 x 244/255 x 234/255 x 224/255, about 77 percent, so the frame shows at about
    // 23 percent.
    for (int a = 1; a <= 31; a += 10)
        AlphaBlend(&target, 0, 0, CreditsPreviewWidth, CreditsPreviewHeight, &ncDraw, 0, 0,
                   CreditsPreviewWidth, CreditsPreviewHeight, ConstantAlphaBlend(a));
    EXPECT_TRUE(target.SaveShownPng(RenderPath("opening_credits_fade.png")));
}

TEST_F(DesignerWindow, PagesUnderTheWindowAndTheirRenders) {
    const auto image = std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData";
    std::filesystem::copy(image / "PicCreditsBG", test::DataDir() / "PicCreditsBG",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    window.reset();
    // Made after the pictures are in place, so the image page has curtain.jpg to list.
    window.reset(MakeOpeningCreditsWindow(nullptr));
    EXPECT_EQ(window->y(), 0) << "the window stays whole on a screen lower than the pair";
    CreditsImages.BackgroundName[14] = "curtain.jpg";
    CreditsDesign.DimColor[14] = static_cast<std::int32_t>(RGB(40, 0, 80));
    CreditsDesign.DimOpacity[14] = 90;
    CreditsDesign.PictureName(14, 1) = "star.bmp";
    CreditsDesign.PictureX(14, 1) = 40;
    CreditsDesign.PictureY(14, 1) = 30;
    window->show();
    Child<QListWidget>("cList")->setCurrentRow(13);
    SelectCreditType();

    Child<QRadioButton>("daType0")->click();
    auto* imagePage = Child<QWidget>("fCredits1");
    ASSERT_NE(imagePage, nullptr);
    EXPECT_TRUE(imagePage->isVisible());
    // The page starts right where the 404-pixel window ends. Its 375 pixels then reach 779, so on
    // this 768-pixel screen it is the page that hangs over the bottom by 11 pixels, not the
    // window.
    EXPECT_EQ(imagePage->geometry().top(), window->geometry().top() + 404);
    EXPECT_EQ(imagePage->size(), QSize(1024, 375));
    auto* pictures = imagePage->findChild<QListWidget*>("bgImages");
    ASSERT_NE(pictures->currentItem(), nullptr) << "the type's picture is chosen in the list";
    EXPECT_EQ(pictures->currentItem()->text(), "curtain.jpg");
    auto* fanfare = imagePage->findChild<QCheckBox*>("ncFanfare");
    fanfare->click();
    EXPECT_EQ(PlayFanfare, -1) << "the fanfare switch reaches the run";
    EXPECT_TRUE(imagePage->grab().save(
        QString::fromStdString(RenderPath("opening_credits_image_page.png"))));

    // A run switches the pages' frames off, and back on at its end.
    OpeningCreditsRun.SetEditingEnabled(false);
    EXPECT_FALSE(imagePage->findChild<QWidget*>("frmImages")->isEnabled());
    // Qt ignores click() on a disabled button, so editing must be back on before the page controls
    // below are used.
    OpeningCreditsRun.SetEditingEnabled(true);

    Child<QRadioButton>("daType1")->click();
    auto* elementPage = Child<QWidget>("fCredits2");
    ASSERT_NE(elementPage, nullptr);
    EXPECT_TRUE(elementPage->isVisible());
    EXPECT_FALSE(imagePage->isVisible()) << "one page at a time";
    // Button names count from 0 and elements from 1: optElement0 chooses element 1, the star
    // placed above.
    elementPage->findChild<QRadioButton*>("optElement0")->click();
    EXPECT_EQ(CurCreditElement, 1);
    elementPage->findChild<QPushButton*>("cmdEcenterH")->click();
    // The centred place depends on the picture's width, so the test asks only that the stored 40
    // has changed.
    EXPECT_NE(CreditsDesign.PictureX(14, 1), 40) << "centred";
    EXPECT_TRUE(elementPage->grab().save(
        QString::fromStdString(RenderPath("opening_credits_element_page.png"))));
    EXPECT_TRUE(
        window->grab().save(QString::fromStdString(RenderPath("opening_credits_with_page.png"))));
}

// A black dim of 105 reopened as 100 (build/renders/opening_credits_black_dim_<width>.png).
TEST_F(DesignerWindow, ABlackDimShowsItsOwnOpacityOnTheImagePage) {
    for (const auto& [width, height] : test::kRenderSizes) {
        // The size is set before the window is rebuilt, so the new window and its page are laid
        // out for it.
        test::SetScreenSize({width, height});
        window.reset();
        window.reset(MakeOpeningCreditsWindow(nullptr));
        CreditsDesign.DimColor[14] = 0;  // black
        CreditsDesign.DimOpacity[14] = 105;
        window->show();
        Child<QListWidget>("cList")->setCurrentRow(13);
        SelectCreditType();
        Child<QRadioButton>("daType0")->click();
        auto* imagePage = Child<QWidget>("fCredits1");
        ASSERT_NE(imagePage, nullptr);
        // The bar holds the opacity with its sign turned, so 105 is stored as -105, while the
        // label shows the plain number.
        EXPECT_EQ(imagePage->findChild<QScrollBar*>("dimVS")->value(), -105) << width;
        EXPECT_EQ(imagePage->findChild<QLabel*>("LabelDimValue")->text(), "105") << width;
        // Filling the page moves the bar, and that must not write another opacity into the record.
        EXPECT_EQ(CreditsDesign.DimOpacity[14], 105) << width;
        const std::string name = "opening_credits_black_dim_" + std::to_string(width) + ".png";
        EXPECT_TRUE(imagePage->grab().save(QString::fromStdString(RenderPath(name.c_str()))));
    }
}

TEST_F(DesignerWindow, TextPageGrabberAndElementFilesRendered) {
    const auto image = std::filesystem::path(VELMORA_BINARY_DIR) / "VelmoraData";
    std::filesystem::copy(image / "PicCreditsBG", test::DataDir() / "PicCreditsBG",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    std::filesystem::create_directories(test::DataDir() / "MstPics");
    std::filesystem::copy(image / "MstPics" / "ocColors.bmp", test::DataDir() / "MstPics");
    window.reset();
    window.reset(MakeOpeningCreditsWindow(nullptr));
    CreditsImages.BackgroundName[14] = "starfield.jpg";
    // Element 2 is the title text, so the highlight and shadow appear around "Night Harbor".
    CreditsDesign.HighlightDistance(14, 2) = 2;
    CreditsDesign.HighlightColor(14, 2) = static_cast<std::int32_t>(RGB(200, 40, 40));
    CreditsDesign.ShadowDistance(14, 2) = 3;
    CreditsDesign.ShadowColor(14, 2) = static_cast<std::int32_t>(RGB(20, 20, 120));
    window->show();
    Child<QListWidget>("cList")->setCurrentRow(13);
    SelectCreditType();

    Child<QRadioButton>("daType2")->click();
    auto* textPage = Child<QWidget>("fcredits3");
    ASSERT_NE(textPage, nullptr);
    EXPECT_TRUE(textPage->isVisible());
    // The row at index 1 edits element 2, which is why ticking it makes CurTextElement 2.
    auto* row = textPage->findChild<QLineEdit*>("Text11");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(), "Night Harbor");
    EXPECT_FALSE(row->isEnabled()) << "a row is edited only while ticked";
    textPage->findChild<QCheckBox*>("ckText1")->click();
    EXPECT_TRUE(row->isEnabled());
    EXPECT_EQ(CurTextElement, 2);
    EXPECT_TRUE(textPage->findChild<QWidget*>("frmFontAttr")->isVisible());
    EXPECT_TRUE(
        textPage->grab().save(QString::fromStdString(RenderPath("opening_credits_text_page.png"))));

    // The grabber with a font chosen and two characters picked.
    std::unique_ptr<QDialog> grabber(MakeFontGrabberWindow(window.get()));
    auto* fonts = grabber->findChild<RowListWidget*>("grabList");
    const auto found = fonts->findItems("DejaVu Sans", Qt::MatchExactly);
    // The font has to be installed where the test runs; stopping here keeps front() off an empty
    // list.
    ASSERT_FALSE(found.isEmpty());
    fonts->ChooseRow(fonts->row(found.front()));
    // Cells are 45 pixels square, and the extra 5 puts the point inside one rather than on its
    // border: x 545 falls in column 12 (540 to 584) and y 140 in row 3 (135 to 179).
    PickGrabCell(45 * 12 + 5, 45 * 3 + 5);  // cell 64: "@"
    PickGrabCell(45 * 13 + 5, 45 * 3 + 5);  // cell 65: "A"
    EXPECT_EQ(FontGrabber.GrabText, "@A");
    grabber->show();
    EXPECT_TRUE(
        grabber->grab().save(QString::fromStdString(RenderPath("opening_credits_grabber.png"))));
    grabber->reject();
    // The picked text and font are in element 2 after reject(), so leaving the grabber this way
    // does not throw the choice away.
    EXPECT_EQ(CreditFieldText(CreditsElements.ElementText(14, 2)), "@A");
    EXPECT_EQ(CreditFieldText(CreditsDesign.FontName(14, 2)), "DejaVu Sans");

    // 32714 bytes is exactly one settings record; the 100-byte file beside it is too short and
    // must stay out of the list. Both are written before the page is first shown, since that is
    // when the list is filled.
    test::WriteDataFile("PicCreditsBG/ocFiles/Gold_Look.oc", std::string(32714, '\0'));
    test::WriteDataFile("PicCreditsBG/ocFiles/cut.oc", std::string(100, '\0'));
    Child<QRadioButton>("daType3")->click();
    auto* filesPage = Child<QWidget>("fCredits4");
    ASSERT_NE(filesPage, nullptr);
    EXPECT_FALSE(textPage->isVisible());
    auto* files = filesPage->findChild<QListWidget*>("ocList");
    ASSERT_EQ(files->count(), 1) << "filled when first shown, whole files only";
    // The list shows names in lower case, whatever their case on disk.
    EXPECT_EQ(files->item(0)->text(), "gold_look.oc");
    EXPECT_TRUE(filesPage->grab().save(
        QString::fromStdString(RenderPath("opening_credits_files_page.png"))));
}

}  // namespace
}  // namespace velmora
