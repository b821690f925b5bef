// The start-up's calls into parts of the program that are built elsewhere: each is a hook
// with a do-nothing (or plain) default until its owner installs it, so the sequence can be
// read, run and tested as one table of steps.
#pragma once

#include <functional>

namespace velmora {

struct StartUpHooks {
    // The Qt main window (installed by the program's entry point).
    std::function<void()> ShowMainWindow;    // step 25: hourglass, show, input off
    std::function<void()> RedrawMainWindow;  // after the progress window closes
    // Main menu (installed by the main menu).
    std::function<void()> ShowMainMenuItems;  // step 21
    std::function<void()> ShowMainMenuPanel;  // step 27
};

// The hooks the start-up calls through.
StartUpHooks& StartUp();
// Every hook back to its default (test support).
void ResetStartUpHooks();

// Runs a hook when it is installed.
inline void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

}  // namespace velmora
