// The "Minimum Bid" window on screen: the scroll bar's start for a large amount, the amount
// following the bar once the window is up, the done label that closes the window only when
// released inside it, and an offscreen render (build/renders/spin_form.png, to look at).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>

#include <filesystem>
#include <memory>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "platform/picture_box.h"
#include "release/minimum_bid_window.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

void Mouse(QWidget* w, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

struct SpinFormTest : ::testing::Test {
    std::unique_ptr<QDialog> form;
    QScrollBar* bar = nullptr;
    QLabel* amount = nullptr;
    QLabel* done = nullptr;

    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        CurGame.SkinBGFile = "DefaultGold.jpg";
        CurGame.TextColor = RGB(255, 255, 0);
    }

    void Open(Money start) {
        ScratchCyA = start;
        form.reset(MakeSpinForm(nullptr));
        bar = form->findChild<QScrollBar*>("spinVS");
        amount = form->findChild<QLabel*>("Label1");
        done = form->findChild<QLabel*>("DoneLabel");
        ASSERT_TRUE(bar && amount && done);
    }
};

TEST_F(SpinFormTest, AmountsFollowTheBarOnceTheWindowIsUp) {
    // Fault pinned: a start amount above $32,000,000,000 overflowed the bar.
    Open(Money(40000000000LL));
    EXPECT_EQ(bar->value(), -32000);
    EXPECT_EQ(ScratchCyA, Money(40000000000LL)) << "setting the start moves no amount";

    Open(Money(5000000));
    EXPECT_EQ(bar->value(), -5);
    EXPECT_EQ(amount->text(), "$5,000,000");
    form->show();
    bar->setValue(-7);
    EXPECT_EQ(ScratchCyA, Money(7000000));
    EXPECT_EQ(amount->text(), "$7,000,000");
    bar->setValue(-32000);
    EXPECT_EQ(ScratchCyA, Money(32000000000LL));
    EXPECT_EQ(form->windowTitle(), "Minimum Bid");
}

TEST_F(SpinFormTest, TheDoneLabelClosesOnlyWhenReleasedInside) {
    Open(Money());
    form->show();
    const QPoint home = done->pos();
    Mouse(done, QEvent::MouseButtonPress, {5, 5});
    EXPECT_EQ(done->pos(), home + QPoint(3, 3));
    Mouse(done, QEvent::MouseButtonRelease, {300, 5});  // dragged off the label
    EXPECT_EQ(done->pos(), home);
    EXPECT_TRUE(form->isVisible());

    test::ClickWidget(done, QPointF(5, 5));
    EXPECT_EQ(done->pos(), home);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->result(), QDialog::Accepted);
}

TEST_F(SpinFormTest, Render) {
    Open(Money(12000000));
    form->show();
    const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(form->grab().save(QString::fromStdString((dir / "spin_form.png").string())));
}

}  // namespace
}  // namespace velmora
