// The check of the texts a window's own controls show: a label, a list row or a drop-down field
// wider than its room, a label running past its window's edge, and a text drawn on a picture box
// under a control that stands over the box, are each named; texts that fit are not.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "gfx/picture_box_widget.h"
#include "support/drawn_boxes.h"
#include "support/widget_texts.h"

namespace velmora {
namespace {

bool Names(const std::vector<std::string>& found, const std::string& text) {
    for (const std::string& f : found)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

TEST(WidgetTextsCheck, ControlsWhoseTextsLoseLettersAreNamed) {
    QWidget window;
    window.setWindowTitle(QStringLiteral("Checked"));
    window.resize(300, 200);
    const std::string wide = "A Label Far Too Wide For Its Little Room";
    auto* narrow = new QLabel(QString::fromStdString(wide), &window);
    narrow->setGeometry(0, 0, 60, 20);
    auto* fits = new QLabel(QStringLiteral("Fits"), &window);
    fits->setGeometry(0, 20, 200, 20);
    auto* edge = new QLabel(QStringLiteral("Past The Window's Edge"), &window);
    edge->setGeometry(250, 40, 200, 20);
    auto* list = new QListWidget(&window);
    list->setGeometry(0, 60, 120, 60);
    list->addItem(QStringLiteral("Row"));
    list->addItem(QStringLiteral("A Row Much Wider Than The List Shows"));
    auto* combo = new QComboBox(&window);
    combo->setGeometry(0, 130, 80, 22);
    combo->addItem(QStringLiteral("C:/A/Folder/Path/Far/Too/Long/For/The/Field"));

    const std::vector<std::string> found = test::UnfitWidgetTexts({&window});
    EXPECT_EQ(found.size(), 4u);
    EXPECT_TRUE(Names(found, wide + "\" ")) << found.front();
    EXPECT_TRUE(Names(found, "runs past its window"));
    EXPECT_TRUE(Names(found, "A Row Much Wider"));
    EXPECT_TRUE(Names(found, "Far/Too/Long"));
    EXPECT_FALSE(Names(found, "\"Fits\""));
    EXPECT_FALSE(Names(found, "\"Row\""));
    std::vector<std::string> shown;
    for (const test::WidgetText& t : test::ShownWidgetTexts({&window})) shown.push_back(t.text);
    EXPECT_NE(std::find(shown.begin(), shown.end(), "Fits"), shown.end());

    // A text drawn on a box that a text box stands over.
    PictureBox box("panel", 300, 200);
    box.SetAutoRedraw(true);
    PictureBoxWidget shownBox(box, &window);
    shownBox.setGeometry(0, 0, 300, 200);
    auto* over = new QLineEdit(&window);  // made after the box's widget: it stands over it
    over->setGeometry(100, 150, 80, 22);
    test::DrawnBoxes drawn;
    TextRect under{90, 150, 250, 170};
    box.DrawText("Hidden Under The Box", under, DT_SINGLELINE);
    TextRect clear{10, 180, 250, 198};
    box.DrawText("Standing Clear", clear, DT_SINGLELINE);
    const std::vector<std::string> covered = test::TextsUnderControls(drawn, &window);
    ASSERT_EQ(covered.size(), 1u);
    EXPECT_TRUE(Names(covered, "Hidden Under The Box")) << covered.front();
    EXPECT_TRUE(Names(covered, "QLineEdit")) << covered.front();
}

}  // namespace
}  // namespace velmora
