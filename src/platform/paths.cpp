// Path resolution under the data folder, with case-insensitive matching of each component.
#include "platform/paths.h"

#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/runtime_error.h"
#include "platform/text_codec.h"

namespace velmora {

// Turns path text from the game into native filesystem paths and joins checked names onto folders.
// A path is put into slashes, converted to UTF-8, split into components and resolved from the data
// folder or the root, trying the spelling given before searching directories for another case.
// Matches are remembered per thread and checked against the disk before reuse. DataPath is read on
// each call, so start-up has to set it before the first path is resolved.
std::string DataPath;
std::string AppTitle = "Velmora";

namespace {

std::string ToSlashes(std::string_view p) {
    std::string s(p);
    for (char& c : s)
        if (c == '\\') c = '/';
    return s;
}

}  // namespace

std::vector<std::string> SplitComponents(std::string_view p) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : p) {
        if (c == '/' || c == '\\') {
            if (!cur.empty()) parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) parts.push_back(cur);
    return parts;
}

namespace {

// Folds ASCII letters only. Bytes from 128 up belong to UTF-8 sequences and must match exactly, so
// an accented capital differs from its small letter.
bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x < 128) x = static_cast<unsigned char>(std::tolower(x));
        if (y < 128) y = static_cast<unsigned char>(std::tolower(y));
        if (x != y) return false;
    }
    return true;
}

// Finds the entry of dir named like name: the exact spelling first, then any case.
std::filesystem::path MatchComponent(const std::filesystem::path& dir, const std::string& name) {
    std::error_code ec;
    const auto exact = dir / name;
    if (name == "." || name == ".." ||
        std::filesystem::exists(std::filesystem::symlink_status(exact, ec)))
        return exact;
    // An absent or unreadable dir sets ec, which skips the loop and gives back the spelling as it
    // came. Of several entries that differ only in case, the first one listed wins, and the
    // listing order is unspecified.
    std::filesystem::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (EqualsIgnoreCase(entry, name)) return it->path();
    }
    return exact;
}

bool Exists(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(p, ec));
}

// Paths found by matching case, keyed by the path as spelled. An entry is used only while the
// path as spelled does not exist and the entry still does, so it names the same file that
// matching each component would find; the game opens the same few files over and over.
std::unordered_map<std::string, std::filesystem::path>& MatchedPaths() {
    thread_local std::unordered_map<std::string, std::filesystem::path> matched;
    return matched;
}

constexpr std::size_t kMaxMatchedPaths = 4096;

std::filesystem::path ResolveUnder(const std::filesystem::path& base,
                                   const std::vector<std::string>& parts) {
    std::filesystem::path spelled = base;
    for (const auto& part : parts) spelled /= part;
    // Every component spelled exactly as given exists: matching would keep each one.
    if (Exists(spelled)) return spelled;
    auto& matched = MatchedPaths();
    const auto hit = matched.find(spelled.native());
    if (hit != matched.end()) {
        if (Exists(hit->second)) return hit->second;
        // emplace below does not overwrite an existing key, so a stale entry has to go before a
        // new match can be stored.
        matched.erase(hit);
    }
    std::filesystem::path found = base;
    for (const auto& part : parts) found = MatchComponent(found, part);
    // A path that is not found is not remembered, since the file may be created later under
    // another case.
    if (Exists(found)) {
        if (matched.size() >= kMaxMatchedPaths) matched.clear();
        matched.emplace(spelled.native(), found);
    }
    return found;
}

}  // namespace

std::filesystem::path ResolvePath(std::string_view path) {
    const std::string raw = ToSlashes(path);
    const std::string data = ToSlashes(DataPath);
    // The character after the prefix must be a slash or the end: with DataPath "/d/game",
    // "/d/game/a" matches and "/d/game2/a" does not. The prefix stays out of the conversion
    // because it is UTF-8 already.
    if (!data.empty() && raw.compare(0, data.size(), data) == 0 &&
        (raw.size() == data.size() || raw[data.size()] == '/')) {
        return ResolveUnder(std::filesystem::path(data),
                            SplitComponents(Cp1252ToUtf8(raw.substr(data.size()))));
    }
    const std::string p = Cp1252ToUtf8(raw);
    const auto parts = SplitComponents(p);
    if (!p.empty() && p[0] == '/' && parts.empty()) return std::filesystem::path("/");
    if (!p.empty() && p[0] == '/' && !parts.empty()) {
        // A leading slash alone does not make a path absolute: "/Pics/a.bmp" starts at the root
        // only if "/Pics" exists there in that exact case, and otherwise falls through to the data
        // folder.
        std::error_code ec;
        if (std::filesystem::exists(std::filesystem::path("/") / parts[0], ec))
            return ResolveUnder(std::filesystem::path("/"), parts);
    }
    return ResolveUnder(std::filesystem::path(data), parts);
}

std::string ShownPath(std::string_view path) {
    return Utf8ToCp1252(ResolvePath(path).string());
}

std::string DataPathText() {
    return Utf8ToCp1252(DataPath);
}

bool IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == ':' || c == '\0') return false;
    return true;
}

std::string SafeJoin(std::string_view folder, std::string_view name) {
    if (!IsSafeName(name)) {
        std::string shown;
        for (char c : name) shown += (c == '\0') ? '?' : c;
        RaiseError(ErrUnsafeName,
                   "\"" + shown + "\" is not a plain file name, so it was not used.");
    }
    std::string joined(folder);
    // An empty folder gets a backslash too, so "a.txt" becomes "\a.txt".
    if (joined.empty() || (joined.back() != '\\' && joined.back() != '/')) joined += '\\';
    joined += name;
    return joined;
}

bool SafeJoinAll(std::string& folder, const std::vector<std::string>& parts) {
    // Every part is checked before the first join, so a bad part late in the list cannot leave
    // folder half extended.
    for (const std::string& part : parts)
        if (!IsSafeName(part)) return false;
    for (const std::string& part : parts) folder = SafeJoin(folder, part);
    return true;
}

void ResetPathsState() {
    DataPath.clear();
    AppTitle = "Velmora";
}

}  // namespace velmora
