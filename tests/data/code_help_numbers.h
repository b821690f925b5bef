// The help records the game's code can show, read out of src/: every number handed to the
// assistant or a help reader and every help badge set on a screen item, followed back through
// the helpers, tables, constants, locals and functions that carry it. An expression it cannot
// follow is named, so that a new way of choosing a help record is never passed over in silence.
#pragma once

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::test::helpscan {

namespace fs = std::filesystem;

// A help number the code computes (a base plus an offset), listed with every value it takes:
// `file` ends the source's path, `expression` is the expression as written without blanks.
struct Computed {
    const char* file;
    const char* expression;
    std::vector<int> numbers;
};

// A reader handed its record number by a caller the scan walks elsewhere, left out with the
// reason: `file` ends the source's path, `expression` is the number's, without blanks.
struct Forwarder {
    const char* file;
    const char* expression;
    const char* why;
};

// The record the assistant's window shows for help number 0: a screen item whose help badge
// has no number of its own shows it.
constexpr int kNoNumberHelp = 100;

// One help record the code can show, where and how.
struct HelpUse {
    int number = 0;
    std::string where;      // file:line of the call or the badge
    bool question = false;  // the caller reads the player's answer (UserChoice) right after
};

struct ScanResult {
    std::vector<HelpUse> uses;
    std::vector<std::string> unresolved;  // file:line: what could not be followed, and why
};

// Help numbers, each with the place its value is written (file:line).
using Found = std::map<int, std::string>;
using Numbers = std::optional<Found>;

inline bool IdentChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
inline bool Space(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
inline bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

inline std::string Squeezed(std::string_view s) {
    std::string out;
    for (char c : s)
        if (!Space(c)) out += c;
    return out;
}

inline std::string Trim(std::string_view s) {
    std::size_t a = 0, z = s.size();
    while (a < z && Space(s[a])) ++a;
    while (z > a && Space(s[z - 1])) --z;
    return std::string(s.substr(a, z - a));
}

// The code with its comments and the insides of its literals made blanks, line ends kept, so
// that positions and line numbers stay the file's.
inline std::string BlankCommentsAndLiterals(const std::string& in) {
    std::string out = in;
    enum { Code, LineComment, BlockComment, Text, Char } state = Code;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const char c = in[i];
        const char next = i + 1 < in.size() ? in[i + 1] : '\0';
        switch (state) {
            case Code:
                if (c == '/' && next == '/') {
                    state = LineComment;
                    out[i] = ' ';
                } else if (c == '/' && next == '*') {
                    state = BlockComment;
                    out[i] = ' ';
                } else if (c == '"') {
                    state = Text;
                } else if (c == '\'' &&
                           !(i > 0 && std::isxdigit(static_cast<unsigned char>(in[i - 1])))) {
                    state = Char;  // a quote after a digit separates digits
                }
                break;
            case LineComment:
                if (c == '\n')
                    state = Code;
                else
                    out[i] = ' ';
                break;
            case BlockComment:
                if (c == '*' && next == '/') {
                    out[i] = out[i + 1] = ' ';
                    ++i;
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
            case Text:
            case Char:
                if (c == '\\') {
                    out[i] = ' ';
                    if (i + 1 < in.size()) out[++i] = ' ';
                } else if ((state == Text && c == '"') || (state == Char && c == '\'')) {
                    state = Code;
                } else if (c != '\n') {
                    out[i] = ' ';
                }
                break;
        }
    }
    return out;
}

// The position of the bracket that closes the one at `open`, or npos.
inline std::size_t Matching(std::string_view t, std::size_t open) {
    int depth = 0;
    for (std::size_t i = open; i < t.size(); ++i) {
        if (t[i] == '(' || t[i] == '[' || t[i] == '{') ++depth;
        if ((t[i] == ')' || t[i] == ']' || t[i] == '}') && --depth == 0) return i;
    }
    return std::string_view::npos;
}

// A text split at its top-level separators.
inline std::vector<std::string> SplitTopLevel(std::string_view t, char sep = ',') {
    std::vector<std::string> parts;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '(' || c == '[' || c == '{') ++depth;
        if (c == ')' || c == ']' || c == '}') --depth;
        if (c == sep && depth == 0) {
            parts.push_back(Trim(t.substr(from, i - from)));
            from = i + 1;
        }
    }
    const std::string last = Trim(t.substr(from));
    if (!last.empty() || !parts.empty()) parts.push_back(last);
    return parts;
}

// The positions of the whole word `word` in `t`.
inline std::vector<std::size_t> WordsAt(std::string_view t, std::string_view word) {
    std::vector<std::size_t> at;
    for (std::size_t p = t.find(word); p != std::string_view::npos; p = t.find(word, p + 1)) {
        const std::size_t end = p + word.size();
        if ((p == 0 || !IdentChar(t[p - 1])) && (end >= t.size() || !IdentChar(t[end])))
            at.push_back(p);
    }
    return at;
}

// The "(" after the word at `p` (blanks between), or npos when something else follows it.
inline std::size_t ParenAfter(std::string_view t, std::size_t p, std::size_t length) {
    std::size_t i = p + length;
    while (i < t.size() && Space(t[i])) ++i;
    return i < t.size() && t[i] == '(' ? i : std::string_view::npos;
}

// The last identifier of a declaration ("const Type& name" gives "name").
inline std::string LastName(std::string_view decl) {
    std::size_t z = decl.size();
    while (z > 0 && Space(decl[z - 1])) --z;
    std::size_t a = z;
    while (a > 0 && IdentChar(decl[a - 1])) --a;
    return std::string(decl.substr(a, z - a));
}

// A declaration split at its top-level "=" into what it declares and its value.
inline std::pair<std::string, std::string> SplitDefault(const std::string& decl) {
    int depth = 0;
    for (std::size_t i = 0; i < decl.size(); ++i) {
        const char c = decl[i];
        if (c == '(' || c == '[' || c == '{' || c == '<') ++depth;
        if (c == ')' || c == ']' || c == '}' || c == '>') --depth;
        if (c == '=' && depth == 0) return {Trim(decl.substr(0, i)), Trim(decl.substr(i + 1))};
    }
    return {decl, {}};
}

class Scanner {
  public:
    Scanner(const fs::path& root, std::vector<Computed> computed, std::vector<Forwarder> forwarders)
        : computed_(std::move(computed)), forwarders_(std::move(forwarders)) {
        for (const auto& e : fs::recursive_directory_iterator(root / "src")) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path(), std::ios::binary);
            const std::string raw((std::istreambuf_iterator<char>(in)), {});
            sources_.push_back(
                {fs::relative(e.path(), root).generic_string(), BlankCommentsAndLiterals(raw), {}});
        }
        std::sort(sources_.begin(), sources_.end(),
                  [](const Source& a, const Source& b) { return a.name < b.name; });
        for (Source& s : sources_) {
            FindBlocks(s);
            FindConstants(s);
        }
    }

    ScanResult Scan() {
        ScanResult r;
        for (const Source& s : sources_) {
            const std::string& t = s.text;
            for (const char* reader : kReaders) {
                const std::size_t length = std::char_traits<char>::length(reader);
                for (const std::size_t at : WordsAt(t, reader)) {
                    const std::size_t open = ParenAfter(t, at, length);
                    if (open == std::string::npos || IsDeclaration(s, at)) continue;
                    const std::size_t close = Matching(t, open);
                    const std::vector<std::string> args =
                        SplitTopLevel(std::string_view(t).substr(open + 1, close - open - 1));
                    if (!args.empty())
                        Sink(r, s, at, args[0], AnswerRead(s, close), ShowsRecord(reader));
                }
            }
            for (const std::size_t at : WordsAt(t, "HelpNo")) {
                std::size_t eq = at + 6;
                while (eq < t.size() && Space(t[eq])) ++eq;
                std::size_t dot = at;
                while (dot > 0 && Space(t[dot - 1])) --dot;
                if (eq + 1 >= t.size() || t[eq] != '=' || t[eq + 1] == '=') continue;
                if (dot == 0 || t[dot - 1] != '.') continue;  // a member set: it.HelpNo = ...
                Sink(r, s, at, std::string_view(t).substr(eq + 1, StatementEnd(t, eq + 1) - eq - 1),
                     false, true);
            }
        }
        return r;
    }

  private:
    struct Source {
        std::string name;  // the path under the source tree, with forward slashes
        std::string text;  // comments and the insides of literals blanked
        std::map<std::string, int> constants;  // "constexpr int kName = 12;" and the like
    };
    // A brace block with a header "name(params)": a function, a member function or a lambda
    // (name empty).
    struct Block {
        const Source* file = nullptr;
        std::string name;
        std::string params;
        std::size_t open = 0;   // the body's "{"
        std::size_t close = 0;  // its "}"
        bool local = false;     // called from its own file alone
    };

    std::vector<Source> sources_;
    std::vector<Block> blocks_;
    std::vector<Computed> computed_;
    std::vector<Forwarder> forwarders_;
    std::string why_;  // what the first failure of a resolution could not follow

    static int LineOf(const Source& s, std::size_t pos) {
        return 1 + static_cast<int>(std::count(s.text.begin(), s.text.begin() + pos, '\n'));
    }
    static std::string Where(const Source& s, std::size_t pos) {
        return s.name + ":" + std::to_string(LineOf(s, pos));
    }

    // Whether `reader` shows its record in the assistant's window, which shows record
    // kNoNumberHelp for help number 0; the other readers read record 0 as no record.
    static bool ShowsRecord(std::string_view reader) {
        return reader == "ShowAsstHelp" || reader == "ShowAssistantHelp";
    }

    // The records shown by the expression `expr` at `pos`: `question` when the caller reads the
    // answer, `shown` when help number 0 shows record kNoNumberHelp (the assistant's window, and
    // a screen item's badge, which its press hands to it).
    void Sink(ScanResult& r, const Source& s, std::size_t pos, std::string_view expr, bool question,
              bool shown) {
        const std::string e = Squeezed(expr);
        const std::string at = Where(s, pos);
        // A badge's number passed on (its press, a re-show) was found where it was set; a badge
        // set with no number at all (only its help flag) is shown here as help number 0.
        if (!WordsAt(e, "HelpNo").empty() || !WordsAt(e, "ItemHelpNo").empty()) {
            if (shown)
                r.uses.push_back({kNoNumberHelp, at + " (a badge with no help number)", question});
            return;
        }
        for (const Forwarder& f : forwarders_)
            if (s.name.ends_with(f.file) && e == f.expression) return;
        why_.clear();
        const Numbers numbers = Resolve(s, pos, std::string(expr), 0);
        if (!numbers) {
            r.unresolved.push_back(at + ": " + Trim(expr) + ": " + why_);
            return;
        }
        for (const auto& [n, written] : *numbers) {
            if (n == 0 && !shown) continue;  // no help
            const std::string place = written == at ? at : at + " (" + written + ")";
            if (n == 0)
                r.uses.push_back({kNoNumberHelp, place + " (help number 0)", question});
            else
                r.uses.push_back({n, place, question});
        }
    }

    // The help readers the scan follows: a call of one shows a record, and a question's answer
    // is read after it.
    static constexpr const char* kReaders[] = {"ShowAsstHelp", "ShowAssistantHelp", "GetHelpText",
                                               "LoadHelpBodyText", "ReadHelpRecord"};

    // The end (its last character) of the statement that begins at `j` or after blanks: a
    // block, a statement with a head in brackets ("if (...)", "for (...)") and its body, or
    // one ended by ";".
    static std::size_t StatementSpan(std::string_view t, std::size_t j) {
        while (j < t.size() && Space(t[j])) ++j;
        if (j >= t.size()) return t.size();
        if (t[j] == '{') return std::min(Matching(t, j), t.size());
        for (const std::string_view head : {"if", "for", "while", "switch"}) {
            if (t.substr(j, head.size()) != head ||
                (j + head.size() < t.size() && IdentChar(t[j + head.size()])))
                continue;
            const std::size_t open = ParenAfter(t, j, head.size());
            const std::size_t close = open == std::string_view::npos ? open : Matching(t, open);
            return close == std::string_view::npos ? t.size() : StatementSpan(t, close + 1);
        }
        int depth = 0;
        for (std::size_t i = j; i < t.size(); ++i) {
            if (t[i] == '(' || t[i] == '[' || t[i] == '{') ++depth;
            if (t[i] == ')' || t[i] == ']' || t[i] == '}') --depth;
            if (t[i] == ';' && depth == 0) return i;
        }
        return t.size();
    }

    // The code that runs after the call ending at `after`, to the end of the function or lambda
    // that makes it: the rest of the block of the call and of each block around it, without
    // the "else" branches of those blocks, and up to a "return", "throw", "break", "continue"
    // or "goto" the road meets outside a block of its own.
    std::string CodeAfter(const Source& s, std::size_t after) const {
        const std::string& t = s.text;
        const Block* b = Around(s, after);
        const std::size_t end = b != nullptr ? b->close : t.size();
        std::string code = t.substr(after + 1, end - after - 1);
        int level = 0;
        for (std::size_t i = 0; i < code.size(); ++i) {
            const char c = code[i];
            if (c == '{') ++level;
            if (c == '}' && --level < 0) {
                level = 0;  // out of the block of the call: its else branches are other roads
                for (;;) {
                    std::size_t j = i + 1;
                    while (j < code.size() && Space(code[j])) ++j;
                    if (code.compare(j, 4, "else") != 0 ||
                        (j + 4 < code.size() && IdentChar(code[j + 4])))
                        break;
                    const std::size_t z = std::min(StatementSpan(code, j + 4), code.size() - 1);
                    std::fill(code.begin() + static_cast<std::ptrdiff_t>(j),
                              code.begin() + static_cast<std::ptrdiff_t>(z) + 1, ' ');
                    i = z;
                }
            }
            if (level != 0 || !IdentChar(c) || (i > 0 && IdentChar(code[i - 1]))) continue;
            std::size_t z = i;
            while (z < code.size() && IdentChar(code[z])) ++z;
            const std::string_view word = std::string_view(code).substr(i, z - i);
            if (word == "return" || word == "throw" || word == "break" || word == "continue" ||
                word == "goto") {
                code.resize(i);
                break;
            }
            i = z - 1;
        }
        return code;
    }

    // Whether the code after the call that ends at `after` reads the player's answer: a read of
    // UserChoice on the road on from the call (CodeAfter), however many lines later, before
    // anything sets UserChoice again (an assignment, or another help record shown).
    bool AnswerRead(const Source& s, std::size_t after) const {
        const std::string code = CodeAfter(s, after);
        const std::string_view next = code;
        std::size_t shownAgain = next.size();
        for (const char* reader : kReaders)
            for (const std::size_t at : WordsAt(next, reader))
                if (ParenAfter(next, at, std::char_traits<char>::length(reader)) !=
                    std::string_view::npos)
                    shownAgain = std::min(shownAgain, at);
        for (const std::size_t at : WordsAt(next, "UserChoice")) {
            if (at > shownAgain) return false;
            std::size_t i = at + 10;
            while (i < next.size() && Space(next[i])) ++i;
            const bool assigned = i + 1 < next.size() && next[i] == '=' && next[i + 1] != '=';
            return !assigned;
        }
        return false;
    }

    static std::size_t StatementEnd(const std::string& t, std::size_t from) {
        int depth = 0;
        for (std::size_t i = from; i < t.size(); ++i) {
            if (t[i] == '(' || t[i] == '[' || t[i] == '{') ++depth;
            if (t[i] == ')' || t[i] == ']' || t[i] == '}') --depth;
            if ((t[i] == ';' && depth == 0) || depth < 0) return i;
        }
        return t.size();
    }

    // A name with a type before it declares or defines its function.
    static bool IsDeclaration(const Source& s, std::size_t at) {
        std::size_t i = at;
        while (i > 0 && Space(s.text[i - 1])) --i;
        if (i == 0) return true;
        const char c = s.text[i - 1];
        if (c == '&' || c == '*' || c == '>') return i < 2 || s.text[i - 2] != '-';
        if (!IdentChar(c)) return false;
        std::size_t b = i;
        while (b > 0 && IdentChar(s.text[b - 1])) --b;
        const std::string word = s.text.substr(b, i - b);
        return word != "return" && word != "case" && word != "else";
    }

    void FindConstants(Source& s) {
        const std::string& t = s.text;
        for (const char* key : {"constexpr", "const"}) {
            for (const std::size_t at : WordsAt(t, key)) {
                const std::size_t semi = t.find(';', at);
                if (semi == std::string::npos) continue;
                const std::string decl = t.substr(at, semi - at);
                const auto [left, value] = SplitDefault(decl);
                if (!AllDigits(value)) continue;
                const std::string type =
                    Squeezed(left.substr(0, left.size() - LastName(left).size()));
                for (const char* t16 : {"int", "std::int16_t", "int16_t", "short"}) {
                    if (type == std::string(key) + t16 ||
                        type == std::string(key) + "inline" + t16 ||
                        type == "inline" + std::string(key) + t16)
                        s.constants[LastName(left)] = std::stoi(value);
                }
            }
        }
    }

    void FindBlocks(const Source& s) {
        const std::string& t = s.text;
        std::vector<std::pair<std::size_t, std::size_t>> unnamed;  // unnamed namespaces
        for (const std::size_t at : WordsAt(t, "namespace")) {
            std::size_t i = at + 9;
            while (i < t.size() && Space(t[i])) ++i;
            if (i < t.size() && t[i] == '{') unnamed.emplace_back(i, Matching(t, i));
        }
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (t[i] != '{') continue;
            std::size_t j = i;
            const auto skipBack = [&] {
                while (j > 0 && Space(t[j - 1])) --j;
            };
            skipBack();
            // Words that may stand between ")" and "{".
            for (bool more = true; more;) {
                more = false;
                for (const std::string_view word :
                     {"try", "const", "override", "noexcept", "mutable"}) {
                    if (j >= word.size() &&
                        std::string_view(t).substr(j - word.size(), word.size()) == word &&
                        (j == word.size() || !IdentChar(t[j - word.size() - 1]))) {
                        j -= word.size();
                        skipBack();
                        more = true;
                    }
                }
            }
            // A trailing return type "-> Type".
            {
                std::size_t k = j;
                while (k > 0 && (IdentChar(t[k - 1]) || t[k - 1] == ':' || t[k - 1] == '&')) --k;
                std::size_t a = k;
                while (a > 0 && Space(t[a - 1])) --a;
                if (a >= 2 && t[a - 1] == '>' && t[a - 2] == '-') {
                    j = a - 2;
                    skipBack();
                }
            }
            if (j == 0 || t[j - 1] != ')') continue;
            int depth = 0;
            std::size_t open = std::string::npos;
            for (std::size_t k = j; k-- > 0;) {
                if (t[k] == ')') ++depth;
                if (t[k] == '(' && --depth == 0) {
                    open = k;
                    break;
                }
            }
            if (open == std::string::npos) continue;
            std::size_t e = open;
            while (e > 0 && Space(t[e - 1])) --e;
            std::size_t b = e;
            while (b > 0 && IdentChar(t[b - 1])) --b;
            const std::string name = t.substr(b, e - b);
            const bool lambda = name.empty() && e > 0 && t[e - 1] == ']';
            if (!lambda && (name.empty() || name == "if" || name == "for" || name == "while" ||
                            name == "switch" || name == "catch" || name == "return"))
                continue;
            const std::size_t close = Matching(t, i);
            if (close == std::string::npos) continue;
            Block blk{&s, name, t.substr(open + 1, j - 1 - (open + 1)), i, close, lambda};
            for (const auto& [a, z] : unnamed) blk.local = blk.local || (i > a && i < z);
            std::size_t line = b == 0 ? std::string::npos : t.rfind('\n', b - 1);
            line = line == std::string::npos ? 0 : line + 1;
            blk.local =
                blk.local || !WordsAt(std::string_view(t).substr(line, b - line), "static").empty();
            blocks_.push_back(std::move(blk));
        }
    }

    // The innermost function or lambda around `pos` whose parameters name `name`, with the
    // parameter's place and its default (empty when it has none).
    const Block* ParameterOwner(const Source& s, std::size_t pos, const std::string& name,
                                std::size_t& index, std::string& fallback) const {
        const Block* best = nullptr;
        for (const Block& b : blocks_) {
            if (b.file != &s || pos <= b.open || pos >= b.close) continue;
            if (best != nullptr && b.open < best->open) continue;
            const std::vector<std::string> ps = SplitTopLevel(b.params);
            for (std::size_t k = 0; k < ps.size(); ++k) {
                const auto [decl, def] = SplitDefault(ps[k]);
                if (LastName(decl) != name) continue;
                best = &b;
                index = k;
                fallback = def;
            }
        }
        return best;
    }

    // The innermost block around `pos`.
    const Block* Around(const Source& s, std::size_t pos) const {
        const Block* best = nullptr;
        for (const Block& b : blocks_)
            if (b.file == &s && pos > b.open && pos < b.close && (!best || b.open > best->open))
                best = &b;
        return best;
    }

    // The constant `name` of `s`, else the one value every file that declares it gives it.
    std::optional<int> Constant(const Source& s, const std::string& name) const {
        if (const auto it = s.constants.find(name); it != s.constants.end()) return it->second;
        std::set<int> values;
        for (const Source& o : sources_)
            if (const auto it = o.constants.find(name); it != o.constants.end())
                values.insert(it->second);
        if (values.size() == 1) return *values.begin();
        return std::nullopt;
    }

    // The values of the array `name` of `s`: "int name[N] = {a, b, c}".
    Numbers ArrayValues(const Source& s, std::size_t pos, const std::string& name, int depth) {
        for (const std::size_t at : WordsAt(s.text, name)) {
            std::size_t i = at + name.size();
            while (i < s.text.size() && Space(s.text[i])) ++i;
            if (i >= s.text.size() || s.text[i] != '[') continue;
            const std::size_t close = Matching(s.text, i);
            std::size_t brace = close + 1;
            while (brace < s.text.size() && (Space(s.text[brace]) || s.text[brace] == '=')) ++brace;
            if (brace >= s.text.size() || s.text[brace] != '{' ||
                s.text.substr(close + 1, brace - close - 1).find('=') == std::string::npos)
                continue;
            Found values;
            for (const std::string& v : SplitTopLevel(std::string_view(s.text).substr(
                     brace + 1, Matching(s.text, brace) - brace - 1))) {
                const Numbers n = Resolve(s, pos, v, depth + 1);
                if (!n) return std::nullopt;
                values.insert(n->begin(), n->end());
            }
            return values;
        }
        return Fail("no array " + name + " with its values in " + s.name);
    }

    // The value a local variable of the block around `pos` is set to: "int name = ...;",
    // "const int", "const auto".
    std::optional<std::string> LocalInit(const Source& s, std::size_t pos,
                                         const std::string& name) const {
        const Block* b = Around(s, pos);
        if (b == nullptr) return std::nullopt;
        std::optional<std::string> found;
        const std::string_view body = std::string_view(s.text).substr(b->open, pos - b->open);
        for (const std::size_t at : WordsAt(body, name)) {
            std::size_t k = at;
            while (k > 0 && Space(body[k - 1])) --k;
            std::size_t a = k;
            while (a > 0 && IdentChar(body[a - 1])) --a;
            const std::string_view type = body.substr(a, k - a);
            if (type != "int" && type != "auto") continue;
            std::size_t eq = at + name.size();
            while (eq < body.size() && Space(body[eq])) ++eq;
            if (eq >= body.size() || body[eq] != '=') continue;
            const std::size_t semi = StatementEnd(s.text, b->open + eq + 1) - b->open;
            found = std::string(body.substr(eq + 1, semi - eq - 1));
        }
        return found;
    }

    // What a range-for of the block around `pos` walks with the variable `name`:
    // "for (const int name : range)".
    std::optional<std::string> RangeOf(const Source& s, std::size_t pos,
                                       const std::string& name) const {
        const Block* b = Around(s, pos);
        if (b == nullptr) return std::nullopt;
        std::optional<std::string> found;
        const std::string_view body = std::string_view(s.text).substr(b->open, pos - b->open);
        for (const std::size_t at : WordsAt(body, "for")) {
            const std::size_t open = ParenAfter(body, at, 3);
            if (open == std::string::npos) continue;
            const std::size_t close = Matching(body, open);
            if (close == std::string::npos) continue;
            const std::string_view head = body.substr(open + 1, close - open - 1);
            for (std::size_t i = 0; i < head.size(); ++i) {
                const bool single = head[i] == ':' &&
                                    (i + 1 >= head.size() || head[i + 1] != ':') &&
                                    (i == 0 || head[i - 1] != ':');
                if (!single) continue;
                if (LastName(head.substr(0, i)) == name) found = Trim(head.substr(i + 1));
                break;
            }
        }
        return found;
    }

    const Block* Function(const Source& s, const std::string& name) const {
        const Block* other = nullptr;
        int others = 0;
        for (const Block& b : blocks_) {
            if (b.name != name) continue;
            if (b.file == &s) return &b;
            if (!b.local) {
                other = &b;
                ++others;
            }
        }
        return others == 1 ? other : nullptr;
    }

    Numbers Fail(const std::string& why) {
        if (why_.empty()) why_ = why;
        return std::nullopt;
    }

    Numbers Resolve(const Source& s, std::size_t pos, std::string e, int depth) {
        if (depth > 16) return Fail("followed through too many steps");
        e = Trim(e);
        // Casts and conversions that keep the number.
        for (bool more = true; more;) {
            more = false;
            for (const std::string_view wrap : {"static_cast<std::int16_t>", "static_cast<int>",
                                                "ToInt16", "std::int16_t", "int"}) {
                if (!e.starts_with(wrap)) continue;
                std::size_t open = wrap.size();
                while (open < e.size() && Space(e[open])) ++open;
                if (open < e.size() && e[open] == '(' && Matching(e, open) == e.size() - 1) {
                    e = Trim(std::string_view(e).substr(open + 1, e.size() - open - 2));
                    more = true;
                }
            }
            if (e.size() >= 2 && e.front() == '(' && Matching(e, 0) == e.size() - 1) {
                e = Trim(std::string_view(e).substr(1, e.size() - 2));
                more = true;
            }
        }
        const std::string squeezed = Squeezed(e);
        for (const Computed& c : computed_) {
            if (!s.name.ends_with(c.file) || squeezed != c.expression) continue;
            Found values;
            for (const int n : c.numbers) values.emplace(n, Where(s, pos));
            return values;
        }
        if (AllDigits(e)) return Found{{std::stoi(e), Where(s, pos)}};
        // A list of numbers: "{181, 182}".
        if (e.size() >= 2 && e.front() == '{' && Matching(e, 0) == e.size() - 1) {
            Found values;
            for (const std::string& v :
                 SplitTopLevel(std::string_view(e).substr(1, e.size() - 2))) {
                const Numbers n = Resolve(s, pos, v, depth + 1);
                if (!n) return std::nullopt;
                values.insert(n->begin(), n->end());
            }
            return values;
        }
        // A choice between two numbers.
        int d = 0;
        std::size_t q = std::string::npos, colon = std::string::npos;
        for (std::size_t i = 0; i < e.size(); ++i) {
            const char c = e[i];
            if (c == '(' || c == '[' || c == '{') ++d;
            if (c == ')' || c == ']' || c == '}') --d;
            if (d != 0) continue;
            if (c == '?' && q == std::string::npos) q = i;
            const bool scope = (i + 1 < e.size() && e[i + 1] == ':') || (i > 0 && e[i - 1] == ':');
            if (c == ':' && !scope && q != std::string::npos && colon == std::string::npos)
                colon = i;
        }
        if (q != std::string::npos && colon != std::string::npos) {
            Numbers a = Resolve(s, pos, e.substr(q + 1, colon - q - 1), depth + 1);
            const Numbers b = Resolve(s, pos, e.substr(colon + 1), depth + 1);
            if (!a || !b) return std::nullopt;
            a->insert(b->begin(), b->end());
            return a;
        }
        // A name, an array's element, a table row's field or a function's result.
        std::size_t n = 0;
        while (n < e.size() &&
               (IdentChar(e[n]) || (e[n] == ':' && n + 1 < e.size() && e[n + 1] == ':') ||
                (e[n] == ':' && n > 0 && e[n - 1] == ':')))
            ++n;
        const std::string head = e.substr(0, n);
        std::string rest = Trim(std::string_view(e).substr(n));
        if (!head.empty() && !std::isdigit(static_cast<unsigned char>(head[0]))) {
            if (rest.empty()) return Identifier(s, pos, head, depth);
            if (rest.front() == '[' && Matching(rest, 0) == rest.size() - 1)
                return ArrayValues(s, pos, head, depth);
            if (rest.front() == '[')
                rest = Trim(std::string_view(rest).substr(Matching(rest, 0) + 1));
            if (rest.front() == '(' && Matching(rest, 0) == rest.size() - 1)
                return Returns(s, head, depth);
            for (const std::string_view arrow : {".", "->"}) {
                if (!rest.starts_with(arrow)) continue;
                const std::string field = Trim(std::string_view(rest).substr(arrow.size()));
                if (!field.empty() && std::all_of(field.begin(), field.end(), IdentChar))
                    return Field(s, pos, field, depth);
            }
        }
        return Fail("\"" + e + "\" in " + Where(s, pos) +
                    " is no number, constant, parameter, local, table field or function result "
                    "(list a computed number with its values)");
    }

    Numbers Identifier(const Source& s, std::size_t pos, const std::string& e, int depth) {
        std::size_t index = 0;
        std::string fallback;
        if (const Block* owner = ParameterOwner(s, pos, e, index, fallback))
            return Arguments(*owner, index, fallback, depth);
        if (const auto range = RangeOf(s, pos, e)) return Resolve(s, pos, *range, depth + 1);
        if (const auto c = Constant(s, e)) return Found{{*c, Where(s, pos)}};
        if (const auto init = LocalInit(s, pos, e)) return Resolve(s, pos, *init, depth + 1);
        return Fail("no constant, parameter or local " + e + " at " + Where(s, pos));
    }

    // Whether `s` has a function of its own named `name`, which its calls reach.
    bool HasOwn(const Source& s, const std::string& name) const {
        return std::any_of(blocks_.begin(), blocks_.end(),
                           [&](const Block& b) { return b.file == &s && b.name == name; });
    }

    // Every value the callers of `fn` hand its parameter `index`.
    Numbers Arguments(const Block& fn, std::size_t index, const std::string& fallback, int depth) {
        if (fn.name.empty()) return Fail("a lambda's parameter in " + Where(*fn.file, fn.open));
        Found values;
        int calls = 0;
        for (const Source& o : sources_) {
            if (&o != fn.file && (fn.local || HasOwn(o, fn.name))) continue;
            const std::string& t = o.text;
            for (const std::size_t at : WordsAt(t, fn.name)) {
                const std::size_t open = ParenAfter(t, at, fn.name.size());
                if (open == std::string::npos || IsDeclaration(o, at)) continue;
                const std::size_t close = Matching(t, open);
                if (close == std::string::npos) continue;
                const std::vector<std::string> args =
                    SplitTopLevel(std::string_view(t).substr(open + 1, close - open - 1));
                ++calls;
                const std::string arg = index < args.size() ? args[index] : fallback;
                if (arg.empty())
                    return Fail(fn.name + " called without the number at " + Where(o, at));
                const Numbers v = Resolve(o, at, arg, depth + 1);
                if (!v) return std::nullopt;
                values.insert(v->begin(), v->end());
            }
        }
        if (calls == 0) return Fail("no call of " + fn.name + " found");
        return values;
    }

    // A table row's field: every brace row of every array of the struct that has it, in `s`
    // first, else in any file.
    Numbers Field(const Source& s, std::size_t pos, const std::string& field, int depth) {
        Found values;
        bool found = false;
        if (!FieldIn(s, field, depth, values, found)) return std::nullopt;
        for (const Source& o : sources_) {
            if (found) break;
            if (!FieldIn(o, field, depth, values, found)) return std::nullopt;
        }
        if (!found) return Fail("no table with a field " + field + " for " + Where(s, pos));
        return values;
    }

    // Adds the field's values of every table of `s` whose struct has the field; false when a
    // value cannot be followed.
    bool FieldIn(const Source& s, const std::string& field, int depth, Found& values, bool& found) {
        const std::string& t = s.text;
        for (const std::size_t at : WordsAt(t, "struct")) {
            std::size_t i = at + 6;
            while (i < t.size() && Space(t[i])) ++i;
            std::size_t z = i;
            while (z < t.size() && IdentChar(t[z])) ++z;
            const std::string type = t.substr(i, z - i);
            while (z < t.size() && Space(t[z])) ++z;
            if (z >= t.size() || t[z] != '{') continue;
            const std::size_t close = Matching(t, z);
            // Its data members in order, each with its default.
            std::vector<std::pair<std::string, std::string>> members;
            for (const std::string& d :
                 SplitTopLevel(std::string_view(t).substr(z + 1, close - z - 1), ';')) {
                if (d.empty() || d.find('(') != std::string::npos) continue;
                // "int row, label, help" declares three.
                for (const std::string& one : SplitTopLevel(d)) {
                    const auto [decl, def] = SplitDefault(one);
                    members.emplace_back(LastName(decl), def);
                }
            }
            std::size_t index = members.size();
            for (std::size_t k = 0; k < members.size(); ++k)
                if (members[k].first == field) index = k;
            if (index == members.size()) continue;
            int rows = 0;
            // The tables: "Type name[] = {" or "Type name[N] = {", or right after an unnamed
            // struct's "}".
            std::vector<std::size_t> uses;
            if (type.empty()) {
                uses.push_back(close + 1);
            } else {
                for (const std::size_t use : WordsAt(t, type)) uses.push_back(use + type.size());
            }
            for (const std::size_t after : uses) {
                std::size_t k = after;
                while (k < t.size() && Space(t[k])) ++k;
                std::size_t nz = k;
                while (nz < t.size() && IdentChar(t[nz])) ++nz;
                if (nz == k) continue;
                while (nz < t.size() && Space(t[nz])) ++nz;
                if (nz >= t.size() || t[nz] != '[') continue;
                std::size_t open = Matching(t, nz) + 1;
                while (open < t.size() && (Space(t[open]) || t[open] == '=')) ++open;
                if (open >= t.size() || t[open] != '{') continue;
                const std::size_t tclose = Matching(t, open);
                for (const std::string& row :
                     SplitTopLevel(std::string_view(t).substr(open + 1, tclose - open - 1))) {
                    if (row.size() < 2 || row.front() != '{') continue;
                    const std::vector<std::string> cells =
                        SplitTopLevel(std::string_view(row).substr(1, row.size() - 2));
                    std::string cell = index < cells.size() ? cells[index] : members[index].second;
                    if (cell.empty()) cell = "0";
                    const Numbers v = Resolve(s, open, cell, depth + 1);
                    if (!v) return false;
                    values.insert(v->begin(), v->end());
                    ++rows;
                }
            }
            if (rows == 0) {
                Fail("no table of " + (type.empty() ? field : type) + " rows in " + s.name);
                return false;
            }
            found = true;
        }
        return true;
    }

    // Every value the function `name` returns.
    Numbers Returns(const Source& s, const std::string& name, int depth) {
        const Block* fn = Function(s, name);
        if (fn == nullptr) return Fail("no one function " + name + " to read for " + s.name);
        Found values;
        const std::string& t = fn->file->text;
        for (const std::size_t at :
             WordsAt(std::string_view(t).substr(fn->open, fn->close - fn->open), "return")) {
            const std::size_t from = fn->open + at + 6;
            const Numbers v =
                Resolve(*fn->file, from, t.substr(from, StatementEnd(t, from) - from), depth + 1);
            if (!v) return std::nullopt;
            values.insert(v->begin(), v->end());
        }
        if (values.empty()) return Fail(name + " returns nothing to read");
        return values;
    }
};

}  // namespace velmora::test::helpscan
