// The watch on presses at blocked windows: a native event filter on X11's button presses (Qt).
#include "platform/blocked_press.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

namespace velmora {

std::function<void()> BlockedPressSaid;

namespace {

bool gSaying = false;  // a blocked press is being told, or waits to be

// True when `modal` stands over `w` as its owner, however far up: such a window is not blocked.
bool OwnedBy(const QWindow* w, const QWindow* modal) {
    for (const QWindow* p = w; p; p = p->transientParent())
        if (p == modal) return true;
    return false;
}

// The X input extension, by which the toolkit takes the pointer's presses where the server has
// its version 2: a press is its generic event of type 4 (XI_ButtonPress), the window it went to
// at byte 24, as the protocol lays it out.
xcb_extension_t gXInput = {"XInputExtension", 0};
constexpr std::uint8_t kGenericEvent = 35;
constexpr std::uint16_t kXIButtonPress = 4;

class X11Presses : public QAbstractNativeEventFilter {
  public:
    explicit X11Presses(std::uint8_t xinput) : xinput_(xinput) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* bytes = static_cast<const std::uint8_t*>(message);
        const std::uint8_t kind = bytes[0] & 0x7f;
        if (kind == XCB_BUTTON_PRESS) {
            JudgeWindowSystemPress(static_cast<const xcb_button_press_event_t*>(message)->event);
        } else if (kind == kGenericEvent && xinput_ != 0 && bytes[1] == xinput_) {
            std::uint16_t event = 0;
            std::uint32_t window = 0;
            std::memcpy(&event, bytes + 8, sizeof event);
            std::memcpy(&window, bytes + 24, sizeof window);
            if (event == kXIButtonPress) JudgeWindowSystemPress(window);
        }
        return false;  // the toolkit goes on with the press as it would
    }

  private:
    std::uint8_t xinput_;  // the extension's event code, 0 without it
};

std::unique_ptr<X11Presses> gX11Presses;

}  // namespace

void InstallBlockedPressWatch() {
    if (gX11Presses) return;
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return;
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x11->connection(), &gXInput);
    gX11Presses = std::make_unique<X11Presses>(ext && ext->present ? ext->major_opcode : 0);
    QCoreApplication::instance()->installNativeEventFilter(gX11Presses.get());
}

bool HeldBehindModalWindow(const QWindow* window) {
    const QWindow* modal = QGuiApplication::modalWindow();
    return modal && window && !OwnedBy(window, modal);
}

bool JudgeWindowSystemPress(std::uintptr_t windowId) {
    if (!QGuiApplication::modalWindow()) return false;
    const QList<QWindow*> windows = QGuiApplication::allWindows();
    const auto found = std::find_if(windows.begin(), windows.end(), [windowId](QWindow* w) {
        return w->handle() && w->winId() == windowId;
    });
    if (found == windows.end() || !HeldBehindModalWindow(*found)) return false;
    if (gSaying || !BlockedPressSaid) return true;
    gSaying = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        struct Told {
            Told() = default;
            Told(const Told&) = delete;
            Told& operator=(const Told&) = delete;
            ~Told() { gSaying = false; }
        } told;
        if (BlockedPressSaid) BlockedPressSaid();
    });
    return true;
}

}  // namespace velmora
