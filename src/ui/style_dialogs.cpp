// The stand-ins of the modal dialogs until the main window installs the real ones.
#include "ui/style_dialogs.h"

namespace velmora {

StyleDialogs Dialogs;

namespace {

StyleDialogs StandIns() {
    StyleDialogs d;
    d.ShowFont = [](const FontChoice&) -> std::optional<FontChoice> { return std::nullopt; };
    d.ShowColor = [](Colour initial) { return initial; };
    d.ShowOpen = [](const OpenFileRequest&) -> std::optional<std::string> { return std::nullopt; };
    d.ShowTextEntry = [] {};
    return d;
}

const bool gInstalled = [] {
    Dialogs = StandIns();
    return true;
}();

}  // namespace

void ResetStyleDialogs() {
    Dialogs = StandIns();
}

}  // namespace velmora
