// The start-up's calls into parts of the program that are built elsewhere: each is a hook
// with a do-nothing (or plain) default until its owner installs it, so the sequence can be
// read, run and tested as one table of steps.
#pragma once

#include <functional>

namespace velmora {

struct StartUpHooks {
    // Main window (installed by the window code).
    std::function<void()> ReadMainFonts;     // step 4: the interface font names
    std::function<void()> LayOutMainWindow;  // step 10: lay out and paint for ScrWidth x ScrHeight
    std::function<void()> LoadMenuBarIcons;  // step 13: "\PicMenuIcons\MBar.bmp" into Image1
    std::function<void()> DrawDimmedLogo;    // step 14: writes "\MstPics\LogoDim.bmp"
    std::function<void()> BuildMenuBar;      // step 16: colours, icon buffer, marks, labels
    std::function<void()> LayOutWindowFurniture;  // step 18: date/money labels, buttons, tips,
                                                  //          the assistant window
    std::function<void()> HideSpeechLabels;       // 5e
    std::function<void()> StyleMainPanel;         // step 23: mb(0)'s font and fore colour
    std::function<void()> ShowMainWindow;         // step 25: hourglass, show, input off
    std::function<void()> RedrawMainWindow;       // after the progress window closes
    // Main menu (installed by the main menu).
    std::function<void()> ShowMainMenuItems;  // step 21
    std::function<void()> ShowMainMenuPanel;  // step 27
    // Databases (installed by the generators and the converters).
    std::function<void()> ConvertSourceDatabases;
    std::function<void(int kind)> CreateSourceDatabase;
    std::function<void(int kind)> CreateTalentDatabases;
    // Ending the program: every file closed, the windows unloaded; must not return
    // (default: EndProgram).
    std::function<void()> CloseAllAndExit;
    // Reports that the screen is too small and ends the program (default: error text 1 of
    // the error-text file, then CloseAllAndExit).
    std::function<void()> ExitScreenTooSmall;
};

// The hooks the start-up calls through.
StartUpHooks& StartUp();
// Every hook back to its default (test support).
void ResetStartUpHooks();

// Runs a hook when it is installed.
inline void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

// Ends the program through the installed CloseAllAndExit (never returns).
[[noreturn]] void EndStartUp();

}  // namespace velmora
