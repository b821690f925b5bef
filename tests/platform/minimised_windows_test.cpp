// A window over the main window offers no minimise: a window manager minimises the main window
// with it and leaves the screen empty. One minimised all the same comes back at once; the main
// window's own minimise stays a minimise.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWidget>
#include <QWindow>

#include <memory>

namespace velmora {
namespace {

class MinimisedWindows : public ::testing::Test {
  protected:
    void SetUp() override {
        main_ = std::make_unique<QWidget>();
        main_->resize(400, 300);
        main_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        main_->showNormal();
        QApplication::processEvents();
        main_.reset();
    }
    // The window system minimises `w`'s window, as its minimise button does.
    static void MinimiseByWindowSystem(QWidget* w) {
        w->windowHandle()->setWindowStates(Qt::WindowMinimized);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    std::unique_ptr<QWidget> main_;
};

// Regression: the work schedules, the quit question and the other windows over the main window
// offered a minimise, which took the main window away with them and left a black screen.
TEST_F(MinimisedWindows, EveryWindowOverTheMainWindowOffersNoMinimise) {
    QDialog dialog(main_.get());
    QWidget window(main_.get(), Qt::Window);  // the toolkit gives it every button
    QWidget tool(main_.get(), Qt::Tool);
    for (QWidget* w : {static_cast<QWidget*>(&dialog), &window, &tool}) {
        SCOPED_TRACE(static_cast<int>(w->windowType()));
        w->show();
        ASSERT_NE(w->windowHandle(), nullptr);
        EXPECT_FALSE(w->windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(w->windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint) ||
                    w->windowType() == Qt::Tool)
            << "its close stays";
        w->hide();
    }
    EXPECT_TRUE(main_->windowHandle()->flags().testFlag(Qt::WindowMinimizeButtonHint))
        << "the main window keeps its minimise";
}

// Regression: a window the window manager minimised (it draws the button whatever the window
// asks) stayed down with the main window until the person found the task switcher.
TEST_F(MinimisedWindows, AWindowMinimisedByTheWindowSystemComesBackAtOnce) {
    QDialog dialog(main_.get());
    dialog.show();
    QApplication::processEvents();
    MinimiseByWindowSystem(&dialog);
    EXPECT_FALSE(dialog.isMinimized());
    EXPECT_TRUE(dialog.isVisible());
    // The main window's own minimise takes the windows over it along, and they stay down.
    main_->showMinimized();
    MinimiseByWindowSystem(&dialog);
    EXPECT_TRUE(dialog.isMinimized());
    main_->showNormal();
    dialog.showNormal();
    QApplication::processEvents();
    MinimiseByWindowSystem(&dialog);
    EXPECT_FALSE(dialog.isMinimized()) << "once the main window is back, the rule is back";
}

}  // namespace
}  // namespace velmora
