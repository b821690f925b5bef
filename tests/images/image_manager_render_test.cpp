// Offscreen renders of the image manager window to build/renders for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QStyle>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "image_manager_fixture.h"
#include "images/image_categories.h"
#include "images/image_manager_window.h"
#include "images/image_tools.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "support/held_key.h"
#include "support/render_window.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ImageManagerTest;

void Save(const QImage& shot, const char* name) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    EXPECT_EQ(shot.width(), 1024);
    EXPECT_EQ(shot.height(), 768);
}

class ImageManagerRender : public ImageManagerTest {
  protected:
    void SetUp() override {
        ImageManagerTest::SetUp();
        InstallImageManagerWindow(nullptr);  // the screen's fonts
        const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
        for (const char* folder : {"PicBG", "PicAsst", "PicLogo"})
            fs::copy(image / folder, test::DataDir() / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
};

TEST_F(ImageManagerRender, BrowseModeWithTheAssistantCategory) {
    Picture("PicAsst/wide.jpg", 800, 600, QColor(90, 140, 60));
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        ASSERT_TRUE(Click("wide.jpg"));
        ASSERT_TRUE(Press(ImgLabel::Help));
        Save(RenderImageManager(), "image_manager_browse.png");
        ExitImgForm();
    });
}

// "Use Default Value (170)" was cut to "Use Default Value (170" at either screen size: every
// command of the office picture's dim panel fits its label, and every label ends inside the panel
// (build/renders/image_manager_dim_<width>.png).
TEST_F(ImageManagerRender, TheDimPanelsCommandsFitTheirLabels) {
    Picture("PicOffice/room.jpg", 1022, 500, QColor(120, 100, 80));
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::SetScreenSize({width, height});
        Browse([&] {
            Show(1, "room.jpg");
            const ImgFormState& f = ImgForm;
            ASSERT_TRUE(f.AsstBlendIt.Visible);
            PictureBox measure("Measure", 1, 1);
            for (const WindowLabel* l :
                 {&f.Label4, &f.DimImageLabel, &f.RefreshLabel, &f.UseDefaultLabel}) {
                SCOPED_TRACE(l->Caption);
                measure.SetFont(l->Font);
                EXPECT_LE(measure.TextWidth(l->Caption), l->Width);
                EXPECT_LE(l->Left + l->Width, f.AsstBlendIt.Place.width);
            }
            const QImage shot = RenderImageManager();
            const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
            fs::create_directories(dir);
            const std::string name = "image_manager_dim_" + std::to_string(width) + ".png";
            EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
            ExitImgForm();
        });
    }
}

// A folder path wider than the folder list or the drive box ran out of sight at its edge with
// no mark: each is cut with the mark, whole within its place, the path as its tip; the folder
// row keeps the path's end, the folder open, the drive box a place's start
// (build/renders/image_manager_long_folder_<width>.png).
TEST_F(ImageManagerRender, ALongFolderPathIsCutWithTheMarkAndWholeInItsTip) {
    const std::string name = "A Folder Of Assistant Pictures With A Long Name";
    fs::create_directories(test::DataDir() / "PicAsst" / name);
    const QChar mark(0x2026);
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::SetScreenSize({width, height});
        Browse([&] {
            ASSERT_TRUE(Press(ImgLabel::Category, 2));
            ASSERT_TRUE(ImgOpenSubFolder(name));
            const std::string deep = ImgForm.Dir1.Path;
            ImgForm.Drive1.Roots[0] = deep;
            ImgForm.Drive1.ListIndex = 0;
            std::unique_ptr<QWidget> window(BuildImageManagerWindow(nullptr));
            window->show();
            auto* drive = window->findChild<QComboBox*>();
            QListWidget* folders = nullptr;
            for (auto* list : window->findChildren<QListWidget*>())
                if (list->geometry().topLeft() ==
                    QPoint(ImgForm.Dir1.Place.left, ImgForm.Dir1.Place.top))
                    folders = list;
            ASSERT_TRUE(drive && folders);

            QListWidgetItem* row = folders->item(0);
            const int margin =
                folders->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, folders) + 1;
            const QString lead = QString("[..] ") + mark;
            EXPECT_TRUE(row->text().startsWith(lead) &&
                        QString::fromStdString(deep).endsWith(row->text().mid(lead.size())))
                << row->text().toStdString();
            EXPECT_LE(QFontMetrics(folders->font()).horizontalAdvance(row->text()) + 2 * margin,
                      folders->viewport()->width());
            EXPECT_EQ(row->toolTip().toStdString(), ShownPath(deep));

            EXPECT_TRUE(drive->currentText().endsWith(mark)) << drive->currentText().toStdString();
            EXPECT_LT(QFontMetrics(drive->font()).horizontalAdvance(drive->currentText()),
                      drive->width() - drive->height());  // clear of the drop arrow
            EXPECT_EQ(drive->itemData(0, Qt::ToolTipRole).toString().toStdString(), deep);
            EXPECT_EQ(drive->itemText(2), "/");  // a short place stays whole

            const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
            fs::create_directories(dir);
            const std::string file = "image_manager_long_folder_" + std::to_string(width) + ".png";
            EXPECT_TRUE(
                window->grab().toImage().save(QString::fromStdString((dir / file).string())));
            ExitImgForm();
        });
    }
}

TEST_F(ImageManagerRender, PickModeForTheLogo) {
    Players[1].StudioName = "Bright Lake Pictures";
    ImgCategory = 6;
    ImgTargetWidth = 560;
    ImgTargetHeight = 315;
    ImgFolder = DataPath + "\\PicLogo";
    ImgFileName = "Logo000.jpg";
    ImagePickMode = -1;
    ShowImgFormModal = [&] {
        ASSERT_TRUE(Click("QVRlogo01.jpg"));
        Save(RenderImageManager(), "image_manager_pick.png");
        Press(ImgLabel::Done);
    };
    OpenImageManager();
    EXPECT_EQ(ImgFileName, "QVRlogo01.jpg");
}

// Opens the image manager to pick a studio's office picture, as Studio Options' "Choose A
// Picture" beside Office Picture does; `inside` runs while it is shown.
void PickOffice(std::function<void()> inside) {
    ImgTitle = GetDictText(1865);
    ImgTargetWidth = ScrWidth;
    ImgTargetHeight = 500;
    ImgCategory = 1;
    ImgFolder = DataPath + "\\PicOffice";
    ImgFileName.clear();
    ImagePickMode = -1;
    ShowImgFormModal = std::move(inside);
    OpenImageManager();
}

// Regression: at 1280 x 1024 the office picture being picked started 128 pixels left of the
// window, its place worked out for a 1024 window; it stands whole in the window at every size
// (build/renders/image_manager_pick_office_<width>.png).
TEST_F(ImageManagerRender, ThePickedOfficePictureStandsInTheWindowAtEverySize) {
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::SetScreenSize({width, height});
        Picture("PicOffice/office.bmp", width, 500, QColor(150, 110, 70));
        PickOffice([&, width = width] {
            ASSERT_TRUE(Click("office.bmp"));
            const PictureBox& frame = ImgFrmBox();
            EXPECT_TRUE(frame.Visible());
            EXPECT_EQ(frame.Width(), width);
            EXPECT_GE(frame.Left(), 0);
            EXPECT_LE(frame.Left() + frame.Width(), ImgForm.Form.width);
            const QImage shot = RenderImageManager();
            EXPECT_EQ(shot.width(), width);
            // The picture's own colour at both ends of the frame's middle row.
            const int y = frame.Top() + frame.Height() / 2;
            EXPECT_EQ(shot.pixelColor(2, y), QColor(150, 110, 70));
            EXPECT_EQ(shot.pixelColor(width - 3, y), QColor(150, 110, 70));
            const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
            fs::create_directories(dir);
            const std::string name = "image_manager_pick_office_" + std::to_string(width) + ".png";
            EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
            ExitImgForm();
        });
    }
}

// Regression: Escape in the picker ("Choose A Picture") did nothing without a word; it leaves
// the window up and names its way out, as the other pickers do.
TEST_F(ImageManagerRender, EscapeInThePickerNamesItsWayOut) {
    PickOffice([&] {
        std::unique_ptr<QWidget> window(BuildImageManagerWindow(nullptr));
        window->show();
        QApplication::setActiveWindow(window.get());
        test::ExpectMessage();
        test::TapKey(window.get(), Qt::Key_Escape);
        ASSERT_FALSE(test::ShownMessages().empty());
        EXPECT_EQ(test::ShownMessages().back().text, "Leave this window by \"Done\".");
        EXPECT_TRUE(window->isVisible()) << "the picker stays up";
        ExitImgForm();
    });
}

TEST_F(ImageManagerRender, AStampedLogoAndTheBitmapWrittenFromIt) {
    Players[1].StudioName = "Bright Lake Pictures";
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 6));
        ImgLogoTextChange("Bright Lake Pictures");
        ASSERT_TRUE(Click("QVRlogo02.jpg"));
        ImgLogoSizeChange(-30);
        ImgFontCheckClick(0, true);
        ImgForm.LogoLabel.ForeColor = RGB(255, 230, 120);
        ASSERT_TRUE(Press(ImgLabel::Nudge, 4));
        ImgForm.LogoLabel.Top = 20;
        ASSERT_TRUE(Press(ImgLabel::SaveLogo));
        ImgPrintCheckClick(true);  // the label hidden: what shows is the stamp
        Save(RenderImageManager(), "image_manager_logo_stamped.png");
        ImgForm.SaveFileText = "stamped";
        ImgSaveKey(13, '\r');
        ExitImgForm();
    });
    const fs::path written = test::DataDir() / "PicLogo" / "stamped.bmp";
    ASSERT_TRUE(fs::exists(written));
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::copy_file(written, dir / "image_manager_written.bmp", fs::copy_options::overwrite_existing);
    QImage png(QString::fromStdString(written.string()));
    EXPECT_EQ(png.width(), 560);
    png.save(QString::fromStdString((dir / "image_manager_written.png").string()));
}

}  // namespace
}  // namespace velmora
