// Offscreen renders of the background designer over its preview, to build/renders for a
// person to look at.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>

#include <cmath>

#include "background_designer_fixture.h"
#include "images/background_designer_window.h"
#include "platform/paths.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::BackgroundDesignerTest;

constexpr int kButtonFrame = 3;  // pixels of a push button's frame on each side

// A photograph of a sunset over hills, 1400 x 900.
void Landscape(const std::string& name) {
    QImage img(1400, 900, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(30, 40, 110));
    sky.setColorAt(1, QColor(250, 150, 70));
    p.fillRect(img.rect(), sky);
    p.setBrush(QColor(255, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(900, 560), 90, 90);
    QPainterPath hills;
    hills.moveTo(0, 900);
    for (int x = 0; x <= 1400; x += 20) hills.lineTo(x, 620 + 60 * std::sin(x / 180.0));
    hills.lineTo(1400, 900);
    p.fillPath(hills, QColor(40, 70, 40));
    p.end();
    ASSERT_TRUE(img.save(QString::fromStdString((test::DataDir() / "PicBG" / name).string())));
}

// The screen as the player sees it: the panels that show, in their order, and the designer
// window centred over them.
QImage Screen(const std::vector<PictureBox*>& boxes) {
    QImage screen(1024, 768, QImage::Format_RGB32);
    screen.fill(Qt::black);
    QPainter p(&screen);
    for (PictureBox* box : boxes) {
        if (!box->Visible()) continue;
        const ShownPixels px = ShownScreen(*box);
        const QImage shown(px.bits, px.width, px.height, px.bytesPerLine, QImage::Format_RGB32);
        p.drawImage(box->Left(), box->Top(), shown);
    }
    if (BgForm.Loaded && BgForm.Visible) {
        const QImage window = RenderBackgroundDesigner();
        const int x = BgForm.Centred ? (1024 - window.width()) / 2 : 0;
        const int y = BgForm.Centred ? (768 - window.height()) / 2 : 0;
        p.fillRect(x, y - 24, window.width(), 24, QColor(60, 60, 70));  // its title bar
        p.setPen(Qt::white);
        p.drawText(x + 8, y - 7, QStringLiteral("Velmora Background"));
        p.drawImage(x, y, window);
    }
    return screen;
}

void Save(const QImage& shot, const char* name) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
}

TEST_F(BackgroundDesignerTest, RendersOfThePreviewAndTheWindow) {
    Landscape("sunset.jpg");
    const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
    fs::copy_file(image / "PicBG" / "DefaultGold.jpg",
                  test::DataDir() / "PicBG" / "DefaultGold.jpg");
    OpenBackgroundDesigner();
    Save(Screen({&Mb(5)}), "background_designer_open.png");
    Choose("sunset.jpg");
    BgOfficeClick(true);
    BgSubMenuClick(true);
    BgScroll(true, 200, false);
    BgScroll(false, 100, false);
    BgCreateClick();
    const QImage created = Screen({&Mb(5)});
    EXPECT_EQ(created.size(), QSize(1024, 768));
    Save(created, "background_designer_created.png");
    BgCreateAsstClick();
    Mb(4).Move(150, 240, 724, 484);
    PanelDragEnded(4);
    Save(Screen({&Mb(5), &Mb(4)}), "background_designer_assistant.png");
    BgHideClick();
    BgHelpClick();
    BgHideClick();
    Save(RenderBackgroundDesigner(), "background_designer_help.png");
}

// "Create Assistant" ran from edge to edge of its narrow button: every line of every button
// caption fits inside the button's frame.
TEST_F(BackgroundDesignerTest, EveryButtonCaptionFitsItsButton) {
    QWidget owner;
    InstallBackgroundDesignerWindow(&owner);
    OpenBackgroundDesigner();
    const QList<QPushButton*> buttons = owner.findChildren<QPushButton*>();
    ASSERT_FALSE(buttons.isEmpty());
    for (const QPushButton* b : buttons) {
        SCOPED_TRACE(b->text().toStdString());
        const QFontMetrics metrics(b->font());
        for (const QString& line : b->text().split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), b->width() - 2 * kButtonFrame);
        EXPECT_LE(metrics.height() * (b->text().count('\n') + 1), b->height() - 2 * kButtonFrame);
    }
    BgFormHost.Closed();
}

// Opens the designer in `owner`; its folder list (its first row the folder open), or null.
const QListWidget* OpenWithItsFolderList(QWidget& owner) {
    InstallBackgroundDesignerWindow(&owner);
    OpenBackgroundDesigner();
    for (const QListWidget* list : owner.findChildren<QListWidget*>())
        if (list->count() > 0 && list->item(0)->text().startsWith("[..] ")) return list;
    return nullptr;
}

// The folder row read "...Velmora\\PicBG", the folder joined as the game joins it: the row and
// its tip show it as the system writes it.
TEST_F(BackgroundDesignerTest, TheFolderRowWritesThePathAsTheSystemDoes) {
    QWidget owner;
    const QListWidget* folders = OpenWithItsFolderList(owner);
    ASSERT_NE(folders, nullptr);
    const std::string whole = (fs::path(DataPath) / "PicBG").string();
    EXPECT_EQ(folders->item(0)->toolTip().toStdString(), whole);
    const QString row = folders->item(0)->text();
    EXPECT_FALSE(row.contains('\\')) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral("/PicBG"))) << row.toStdString();
    BgFormHost.Closed();
}

// Regression: the folder box cut a path too long for it at its end, so that a deep data folder
// showed where it began and never the folder open; it keeps the path's end, the folder's name.
TEST_F(BackgroundDesignerTest, TheFolderBoxKeepsTheEndOfAPathTooLongForIt) {
    // The data folder moved down a row of long folder names.
    const std::string name = "a folder whose name is long enough to fill a row ";
    const std::vector<fs::path> top(fs::directory_iterator(test::DataDir()),
                                    fs::directory_iterator());
    fs::path deep = test::DataDir();
    for (int n = 1; n <= 3; ++n) deep /= name + std::to_string(n);
    fs::create_directories(deep);
    for (const fs::path& entry : top)
        fs::copy(entry, deep / entry.filename(), fs::copy_options::recursive);
    DataPath = deep.string();
    QWidget owner;
    const QListWidget* folders = OpenWithItsFolderList(owner);
    ASSERT_NE(folders, nullptr);
    const QString row = folders->item(0)->text();
    EXPECT_TRUE(row.startsWith(QStringLiteral("[..] \u2026"))) << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral("PicBG"))) << row.toStdString();
    EXPECT_EQ(folders->item(0)->toolTip().toStdString(), ShownPath(BgForm.Dir1.Path))
        << "the whole path";
    const QFontMetrics metrics(folders->font());
    EXPECT_LE(metrics.horizontalAdvance(row), folders->viewport()->width()) << "it fits";
    BgFormHost.Closed();
}

}  // namespace
}  // namespace velmora
