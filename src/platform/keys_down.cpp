// The keys down, asked of the X11 server through the connection the toolkit uses (Qt, xcb).
#include "platform/keys_down.h"

#include <QtGui/qguiapplication_platform.h>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <bitset>
#include <cstdlib>
#include <memory>
#include <utility>

namespace velmora {

namespace {

std::function<std::optional<KeysDown>()> gSource;

// A reply of the X server, freed as the server's library wants.
template <class Reply>
using ReplyOf = std::unique_ptr<Reply, decltype(&std::free)>;

std::optional<KeysDown> AskTheX11Server() {
    const auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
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
    }
    // One bit a key code, eight to a byte.
    KeysDown down;
    for (unsigned code = 0; code < 256; ++code)
        if (keys->keys[code / 8] & (1u << (code % 8))) down.push_back({code, modifier.test(code)});
    return down;
}

}  // namespace

std::optional<KeysDown> KeysDownNow() {
    return gSource ? gSource() : AskTheX11Server();
}

void SetKeysDownSource(std::function<std::optional<KeysDown>()> ask) {
    gSource = std::move(ask);
}

}  // namespace velmora
