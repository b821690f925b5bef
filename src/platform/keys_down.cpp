// The keys down, asked of the X11 server through the connection the toolkit uses, and every
// key's and pointer button's presses and releases as its raw events report them (Qt, xcb).
#include "platform/keys_down.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QGuiApplication>

#include <sys/uio.h>
#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <memory>
#include <utility>

namespace velmora {

namespace {

std::function<std::optional<KeysDown>()> gSource;
std::bitset<256> gModifierCodes;  // the X11 server's modifier keys, as last asked

// The changes noted: the keys down as last reported, and the presses and releases that made
// them, the oldest first (enough of them for the closes a held key sends).
bool gReported = false;
std::map<unsigned, bool> gDown;  // code -> modifier
std::deque<KeyChange> gChanges;
constexpr std::size_t kChangesKept = 512;
// The moments the pointer's buttons went down or up, the oldest first (enough for the clicks of
// the last few seconds), and whether the last change reported was a button's.
std::deque<std::uint32_t> gButtonChanges;
constexpr std::size_t kButtonChangesKept = 64;
bool gLastWasButton = false;
// The latest moment any change was reported; none yet.
std::optional<std::uint32_t> gLatestChange;

// True when the window system's moment `a` comes after `b` (its clock wraps at 2^32).
bool After(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

// A reply of the X server, freed as the server's library wants.
template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* X11Connection() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

std::optional<KeysDown> AskTheX11Server() {
    xcb_connection_t* connection = X11Connection();
    if (!connection) return std::nullopt;
    // Both questions go out before either answer is awaited: one trip to the server.
    const xcb_query_keymap_cookie_t keysAsked = xcb_query_keymap(connection);
    const xcb_get_modifier_mapping_cookie_t modifiersAsked = xcb_get_modifier_mapping(connection);
    const ReplyOf<xcb_query_keymap_reply_t> keys(
        xcb_query_keymap_reply(connection, keysAsked, nullptr), &std::free);
    const ReplyOf<xcb_get_modifier_mapping_reply_t> modifiers(
        xcb_get_modifier_mapping_reply(connection, modifiersAsked, nullptr), &std::free);
    if (!keys) return std::nullopt;
    std::bitset<256> modifier;
    if (modifiers) {
        const xcb_keycode_t* codes = xcb_get_modifier_mapping_keycodes(modifiers.get());
        const int count = xcb_get_modifier_mapping_keycodes_length(modifiers.get());
        for (int i = 0; i < count; ++i)
            if (codes[i] != 0) modifier.set(codes[i]);
        gModifierCodes = modifier;
    }
    // One bit a key code, eight to a byte.
    KeysDown down;
    for (unsigned code = 0; code < 256; ++code)
        if (keys->keys[code / 8] & (1u << (code % 8))) down.push_back({code, modifier.test(code)});
    return down;
}

// The X input extension's requests and raw key event, as its protocol lays them out.
xcb_extension_t gXInput = {"XInputExtension", 0};
constexpr std::uint8_t kSelectEventsRequest = 46;
constexpr std::uint8_t kQueryVersionRequest = 47;
constexpr std::uint16_t kAllMasterDevices = 1;
constexpr std::uint16_t kRawKeyPress = 13;
constexpr std::uint16_t kRawKeyRelease = 14;
constexpr std::uint16_t kRawButtonPress = 15;
constexpr std::uint16_t kRawButtonRelease = 16;
constexpr std::uint8_t kGenericEvent = 35;
struct QueryVersionRequest {
    std::uint8_t major = 0, minor = 0;  // filled in by xcb
    std::uint16_t length = 2;           // in 4-byte units
    std::uint16_t wantMajor = 2, wantMinor = 2;
};
struct QueryVersionReply {
    std::uint8_t type, unused;
    std::uint16_t sequence;
    std::uint32_t length;
    std::uint16_t major, minor;
};
struct SelectEventsRequest {
    std::uint8_t major = 0, minor = 0;
    std::uint16_t length = 5;
    std::uint32_t window = 0;
    std::uint16_t masks = 1, pad = 0;
    std::uint16_t device = kAllMasterDevices, maskLength = 1;  // one 4-byte mask
    std::uint8_t mask[4] = {};
};
static_assert(sizeof(QueryVersionRequest) == 8 && sizeof(SelectEventsRequest) == 20);

// Sends one request of the X input extension; its sequence number.
unsigned SendXInputRequest(xcb_connection_t* c, std::uint8_t opcode, void* request,
                           std::size_t size, bool hasReply) {
    iovec parts[3];
    parts[2].iov_base = request;
    parts[2].iov_len = size;
    const xcb_protocol_request_t how = {1, &gXInput, opcode,
                                        static_cast<std::uint8_t>(hasReply ? 0 : 1)};
    return xcb_send_request(c, XCB_REQUEST_CHECKED, parts + 2, &how);
}

// Asks the X server for every key's and pointer button's raw presses and releases on the root
// window: from the extension's version 2.1 on they come whoever holds the keyboard or the
// pointer, the window manager too. The event code of the extension's events, or none.
std::optional<std::uint8_t> SelectRawKeys(xcb_connection_t* c) {
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &gXInput);
    if (!ext || !ext->present) return std::nullopt;
    QueryVersionRequest version;
    xcb_generic_error_t* error = nullptr;
    void* reply = xcb_wait_for_reply(
        c, SendXInputRequest(c, kQueryVersionRequest, &version, sizeof version, true), &error);
    std::free(error);
    if (!reply) return std::nullopt;
    QueryVersionReply got;
    std::memcpy(&got, reply, sizeof got);
    std::free(reply);
    if (got.major < 2 || (got.major == 2 && got.minor < 1)) return std::nullopt;
    SelectEventsRequest select;
    select.window = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    for (const std::uint16_t event :
         {kRawKeyPress, kRawKeyRelease, kRawButtonPress, kRawButtonRelease})
        select.mask[event / 8] |= static_cast<std::uint8_t>(1u << (event % 8));
    error = xcb_request_check(
        c, {SendXInputRequest(c, kSelectEventsRequest, &select, sizeof select, false)});
    const bool refused = error != nullptr;
    std::free(error);
    if (refused) return std::nullopt;
    return ext->major_opcode;
}

// Notes each raw key and button event of the X server as the toolkit takes it from the
// connection; the toolkit itself has no use for them.
class RawKeyWatcher : public QAbstractNativeEventFilter {
  public:
    explicit RawKeyWatcher(std::uint8_t extension) : extension_(extension) {}
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* bytes = static_cast<const std::uint8_t*>(message);
        if ((bytes[0] & 0x7f) != kGenericEvent || bytes[1] != extension_) return false;
        std::uint16_t event = 0;
        std::uint32_t time = 0, code = 0;
        std::memcpy(&event, bytes + 8, sizeof event);
        std::memcpy(&time, bytes + 12, sizeof time);
        std::memcpy(&code, bytes + 16, sizeof code);
        if (event == kRawButtonPress || event == kRawButtonRelease) {
            NotePointerButton(time);
            return true;
        }
        if (event != kRawKeyPress && event != kRawKeyRelease) return false;
        if (code < 256)
            NoteKeyChange({code, event == kRawKeyPress, time, gModifierCodes.test(code)});
        return true;
    }

  private:
    std::uint8_t extension_;
};

std::unique_ptr<RawKeyWatcher> gWatcher;

}  // namespace

std::optional<KeysDown> KeysDownNow() {
    return gSource ? gSource() : AskTheX11Server();
}

void SetKeysDownSource(std::function<std::optional<KeysDown>()> ask) {
    gSource = std::move(ask);
}

void WatchKeyChanges() {
    if (gWatcher) return;
    xcb_connection_t* c = X11Connection();
    if (!c) return;
    const std::optional<std::uint8_t> extension = SelectRawKeys(c);
    if (!extension) return;
    ResetKeyChanges();
    // The keys down as the watch begins; the raw events tell every change from here.
    if (const std::optional<KeysDown> down = AskTheX11Server())
        for (const KeyDown& k : *down) gDown[k.code] = k.modifier;
    gWatcher = std::make_unique<RawKeyWatcher>(*extension);
    QCoreApplication::instance()->installNativeEventFilter(gWatcher.get());
    gReported = true;
}

void NoteKeyChange(const KeyChange& change) {
    const bool wasDown = gDown.count(change.code) != 0;
    if (wasDown == change.down) return;
    if (change.down)
        gDown[change.code] = change.modifier;
    else
        gDown.erase(change.code);
    gChanges.push_back(change);
    if (gChanges.size() > kChangesKept) gChanges.pop_front();
    gLastWasButton = false;
    if (!gLatestChange || After(change.at, *gLatestChange)) gLatestChange = change.at;
}

void NotePointerButton(std::uint32_t at) {
    gButtonChanges.push_back(at);
    if (gButtonChanges.size() > kButtonChangesKept) gButtonChanges.pop_front();
    gLastWasButton = true;
    if (!gLatestChange || After(at, *gLatestChange)) gLatestChange = at;
}

bool PointerButtonAt(std::uint32_t at) {
    return std::find(gButtonChanges.begin(), gButtonChanges.end(), at) != gButtonChanges.end();
}

bool LastChangeWasPointerButton() {
    return gLastWasButton;
}

bool InputReportedAfter(std::uint32_t at) {
    return gLatestChange && After(*gLatestChange, at);
}

bool KeyChangesReported() {
    return gReported;
}

void SetKeyChangesReported(bool reported) {
    gReported = reported || gWatcher;
}

KeysDown KeysDownAt(std::uint32_t at) {
    std::map<unsigned, bool> down = gDown;
    for (auto c = gChanges.rbegin(); c != gChanges.rend() && After(c->at, at); ++c) {
        if (c->down)
            down.erase(c->code);
        else
            down[c->code] = c->modifier;
    }
    KeysDown keys;
    for (const auto& [code, modifier] : down) keys.push_back({code, modifier});
    return keys;
}

std::optional<std::uint32_t> LastPressOf(unsigned code, std::uint32_t at) {
    for (auto c = gChanges.rbegin(); c != gChanges.rend(); ++c)
        if (c->code == code && c->down && !After(c->at, at)) return c->at;
    return std::nullopt;
}

bool KeyWentUpBetween(unsigned code, std::uint32_t from, std::uint32_t to) {
    return std::any_of(gChanges.begin(), gChanges.end(), [&](const KeyChange& c) {
        return c.code == code && !c.down && !After(from, c.at) && !After(c.at, to);
    });
}

void ResetKeyChanges() {
    gDown.clear();
    gChanges.clear();
    gButtonChanges.clear();
    gLastWasButton = false;
    gLatestChange.reset();
}

}  // namespace velmora
