// Offscreen renders of the image manager window to build/renders for a person to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "image_manager_fixture.h"
#include "images/image_manager_window.h"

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

}  // namespace
}  // namespace velmora
