// The developer keys F4, F6, F7 and F9.
#include "app/viewer_keys.h"

#include <QPointer>
#include <QWidget>

#include "app/key_commands.h"
#include "assistant/manual_window.h"
#include "devtools/viewer_openers.h"
#include "release/box_office_bench_window.h"

namespace velmora {

void InstallInspectorKeys(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    KeyHost.DeveloperKey = [parent, other = KeyHost.DeveloperKey](int key) {
        if (key == KeyF4) {
            ShowTutorialPage();  // the tutorial whose number ScratchCyA holds
        } else if (key == KeyF6) {
            OpenTalentInspector(parent.data());
        } else if (key == KeyF7) {
            OpenProjectInspector();
        } else if (key == KeyF9) {
            OpenBoxOfficeBench(parent.data());
        } else if (other) {
            other(key);
        }
    };
}

}  // namespace velmora
