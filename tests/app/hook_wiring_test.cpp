// The main window's wiring: the entries the built window must answer.
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/startup_hooks.h"
#include "core/hooks.h"
#include "main_window_fixture.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

struct HookWiring : test::MainWindowFixture {};

// The main menu's steps were installed before the window was built, and building the window
// started the pop-up owners' steps afresh: the tutorial topic chosen on the pop-up never opened.
TEST_F(HookWiring, TheBuiltWindowAnswersTheMainMenuSteps) {
    StartUp().ShowMainMenuItems = nullptr;
    Form1 form;
    ManualUp = 0;
    RunOwnerStep(OwnerStep::ShowTutorialPage);
    EXPECT_EQ(ManualUp, -1);
    EXPECT_TRUE(StartUp().ShowMainMenuItems);
    EXPECT_TRUE(StartUp().ShowMainMenuPanel);
}

}  // namespace
}  // namespace velmora
