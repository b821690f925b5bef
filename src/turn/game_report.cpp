// The HTML game report: the page, its hall-of-fame section and its financial section.
#include "turn/game_report.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <string>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "records/hall_of_fame.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// Limits only the description part of the file name. The suffix comes on top, so for studio 3 the
// whole name can reach 60 + 12 = 72 characters.
constexpr std::size_t kNameLimit = 60;
constexpr long long kHallOfFameReport = 10103;
constexpr long long kStatementReport = 74432;
// These tails end in ">" because they finish a tag that the text before them on the same line
// leaves open, as "<FONT COLOR=" does in the financial section.
const char* const kSilver = "Silver>";
const char* const kGold = "Gold>";
const char* const kRed = "<FONT SIZE=2 FONT FACE=Verdana FONT COLOR=RED>";
const char* const kLime = "<FONT SIZE=2 FONT FACE=Verdana FONT COLOR=LIME>";

// The open report: every write is one line.
struct Report {
    std::ofstream out;
    std::string sep;   // the separator line
    std::string mark;  // the caption mark
    // Kept here because the financial section prints it after ScreenItems has been reset, when
    // Caption(33) can no longer supply it.
    std::string playerLine;  // the player line of the hall-of-fame section
    // The page is UTF-8.
    void Line(const std::string& text) { out << Cp1252ToUtf8(text) << "\r\n"; }
    void Help(int n) { Line(GetHelpText(n)); }
    void Help(int n, const char* tail) { Line(GetHelpText(n) + tail); }
    void Sep() { Line(sep); }
};

// The result is already escaped, so callers must not escape it again; marks, separators and help
// texts go out raw because they may hold markup.
std::string Caption(int k) {
    return EscapeHtml(ItemText(ScreenItems[k].Caption1));
}
std::string Value(int k) {
    return EscapeHtml(ItemText(ScreenItems[k].ValueText));
}

// Caption, mark, a blank and value of item k, then the separator.
void ItemLine(Report& r, int k) {
    r.Line(Caption(k) + r.mark + " " + Value(k));
    r.Sep();
}

// A text cut or filled with blanks to 20 characters.
std::string Column20(const std::string& text) {
    std::string s = text.substr(0, 20);
    s.resize(20, ' ');
    return s;
}
// Cutting comes before escaping, so an entity is never split and the width counts visible
// characters: a text with one "&" still shows 20 characters although it is stored as 24.
std::string A(int k) {
    return EscapeHtml(Column20(ItemText(ScreenItems[k].Caption1)));
}
std::string B(int k) {
    return EscapeHtml(Column20(ItemText(ScreenItems[k].Caption3)));
}

std::string ShortDateText(const ClockDateTime& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", d.month, d.day, d.year);
    return text;
}

// Fills the shared ScreenItems for CurPlayer, then picks lines out by fixed item number, so the
// numbers below must stay in step with FillHallOfFameReportItems. UserChoice and ScratchCyE carry
// the request and are left at zero, not at their earlier values.
void WriteReportHallOfFame(Report& r) {
    r.Sep();
    r.Line(LongDateText(Now()));
    // The studio's hall-of-fame lines, built without drawing.
    ResetScreenItems();
    UserChoice = CurPlayer;
    ScratchCyE = Money(kHallOfFameReport);
    FillHallOfFameReportItems();
    ScratchCyE = Money();
    UserChoice = 0;
    const FameHallRec& entry = FameHall[0];

    r.Sep();
    r.Sep();
    r.Sep();
    const std::string playerLine = Caption(33);
    r.Help(199, kGold);
    r.Help(241);
    r.Line("Player " + std::to_string(CurPlayer) + r.mark + " " + playerLine);
    r.Sep();
    r.Line("Studio" + r.mark + " " + Caption(34));
    r.Sep();
    r.Sep();

    r.Help(199, kGold);
    r.Line("Hall Of Fame Total");
    r.Sep();
    r.Line(FormatMoney(entry.FameTotal));
    r.Line("</B>");
    r.Sep();
    r.Sep();

    ItemLine(r, 37);
    r.Line(std::string("Game Ended At:") + " " + Value(38));
    r.Sep();
    r.Sep();
    for (int k : {40, 41}) ItemLine(r, k);
    r.Sep();
    for (int k : {43, 44, 45, 46}) ItemLine(r, k);
    r.Sep();
    for (int k : {48, 49, 50}) ItemLine(r, k);

    // A net of exactly zero takes 333 here, whereas the last row of the financial section puts
    // zero with the negative amounts.
    r.Help(entry.StudioNet < Money() ? 332 : 333);
    r.Line(Caption(51) + r.mark + " " + Value(51));
    r.Help(199, kGold);
    r.Sep();
    r.Sep();

    r.Line(Caption(54) + " " + Value(54));
    r.Sep();
    for (int k = 55; k <= 62; ++k) ItemLine(r, k);
    r.Sep();

    r.Line(Caption(64));
    r.Sep();
    ItemLine(r, 65);
    r.Sep();
    // Each heading is followed by its two items: 67 brings 68 and 69, 71 brings 72 and 73, 75
    // brings 76 and 77.
    for (int heading : {67, 71, 75}) {
        r.Line(Caption(heading));
        r.Sep();
        ItemLine(r, heading + 1);
        ItemLine(r, heading + 2);
        r.Sep();
    }
    r.Line(Caption(79));
    r.Sep();
    for (int k : {80, 81, 82}) ItemLine(r, k);
    r.Sep();
    ItemLine(r, 84);
    ItemLine(r, 85);

    r.Line("Hall Of Fame Total" + r.mark + " " + FormatMoney(entry.FameTotal));
    r.Sep();
    r.Sep();
    r.playerLine = playerLine;
}

// Has the statement drawn into ScreenItems and copies the items into two tables. It must run after
// WriteReportHallOfFame, which sets r.playerLine; the net is copied before the statement is drawn.
void WriteReportFinances(Report& r) {
    const Money net = FameHall[0].StudioNet;
    ResetScreenItems();
    UserChoice = CurPlayer;
    ScratchCyE = Money(kStatementReport);
    Run(Hooks.DrawFinancialStatement);
    ScratchCyE = Money();
    UserChoice = 0;

    r.Help(351, kSilver);
    for (int k = 28; k <= 31; ++k) r.Line(A(k) + "  " + B(k));
    r.Sep();
    r.Help(351, kSilver);
    r.Sep();

    r.Help(334);
    r.Help(335, kSilver);
    r.Help(341);
    r.Line(std::string("<FONT COLOR=") + kSilver);
    r.Help(432);
    r.Line(r.playerLine);
    r.Help(336);
    r.Help(337, kSilver);
    r.Help(341);
    r.Line("EXPENSES");
    r.Help(342);
    r.Help(431);
    r.Help(338, kSilver);

    // One pass writes one row of two halves: item k on the left, item k + 31 on the right, with
    // "|" between them. The first row pairs 2 with 33 and the last pairs 26 with 57.
    for (int k = 2; k <= 26; ++k) {
        const bool last = k == 26;
        // The group and lime flags style the right half only, so they mark items 33 and 46, and
        // 44, 55 and 57. Only the last row also changes the left half.
        const bool group = k == 2 || k == 15;
        const bool lime = k == 13 || k == 24 || last;
        // Text 433 starts the first row; 344 stands between rows and once more after the loop.
        r.Help(k == 2 ? 433 : 344);
        r.Help(339);
        r.Help(340, kSilver);
        if (last) {
            r.Line(kRed);
            // Within this loop each 341 is matched by a 342 under the same condition; keep the
            // pairs together when changing a row.
            r.Help(341);
        }
        r.Line(k == 2 ? std::string() : A(k));
        if (last) r.Help(342);
        r.Help(343);
        r.Help(345, kSilver);
        if (last) {
            r.Line(kRed);
            r.Help(341);
        }
        r.Line(B(k));
        if (last) r.Help(342);
        r.Help(343);
        r.Help(352, kSilver);
        r.Line("|");
        r.Help(343);
        if (group) {
            r.Help(346, kSilver);
            r.Help(341);
        } else {
            r.Help(340, kSilver);
        }
        if (lime) r.Line(kLime);
        if (last) r.Help(341);
        r.Line(A(k + 31));
        if (last) r.Help(342);
        if (group) r.Help(342);
        r.Help(343);
        r.Help(345, kSilver);
        if (last) r.Help(341);
        if (lime) r.Line(kLime);
        r.Line(B(k + 31));
        if (last) r.Help(342);
        r.Help(343);
    }
    r.Help(344);
    r.Help(347);
    r.Help(351, kSilver);

    for (int k = 59; k <= 62; ++k) {
        // Item 59 is lime and 60 and 61 are red whatever the amounts; 62 follows the net. A net of
        // zero gives red and text 349.
        const bool gain = k == 59 || (k == 62 && net > Money());
        const char* colour = gain ? kLime : kRed;
        r.Help(k == 59 ? 350 : 344);
        r.Help(339);
        r.Help(340, kSilver);
        r.Help(341);
        r.Line(colour);
        r.Line(A(k));
        r.Help(342);
        r.Help(343);
        if (k < 62) {
            r.Help(345, kSilver);
            r.Line(colour);
        } else {
            r.Help(net > Money() ? 348 : 349);
        }
        r.Help(341);
        r.Line(B(k));
        r.Help(342);
        r.Help(343);
    }
    r.Help(344);
    r.Help(347);
    r.Help(351, kSilver);
}

}  // namespace

// Works in a single pass, so the "&" of a new entity is not escaped again: "<" gives "&lt;".
// Running it twice would give "&amp;lt;".
std::string EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string GameReportFileName(int studio) {
    std::string kept;
    for (char c : CurGame.GameDesc.trimmed()) {
        // isalnum is undefined for negative values, which a plain char above 127 may have.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == ' ' || c == '_' || c == '-') kept += c;
    }
    // Trimmed after filtering, since a dropped character can expose a blank: "! Night" leaves "
    // Night". The cut below can likewise end on a blank, hence the second trim.
    std::string name = TrimBlanks(kept);
    if (name.size() > kNameLimit) name = TrimBlanks(name.substr(0, kNameLimit));
    if (name.empty()) {
        name = ShortDateText(Now());
        std::replace_if(
            name.begin(), name.end(), [](char c) { return c == '\\' || c == '/' || c == '.'; },
            '-');
    }
    return name + "_Player" + std::to_string(studio) + ".htm";
}

bool WriteGameReport() {
    const std::string path = SafeJoin(DataPath + "\\GameHTML", GameReportFileName(CurPlayer));
    Report r;
    // Binary mode keeps the "\r\n" written by Line as it is on any platform.
    r.out.open(ResolvePath(path), std::ios::binary | std::ios::trunc);
    if (!r.out) {
        MsgBox("The game report could not be written to " + path + ".", MbExclamation | MbOkOnly);
        return false;
    }
    // Both must be set before the sections run, as their lines are built from them.
    r.sep = GetDictText(1934);
    r.mark = DictMark315;

    r.Help(197);
    r.Line("<BODY BGCOLOR=BLACK>");
    r.Help(199, kSilver);
    r.Help(224);
    r.Line(EscapeHtml(AppTitle));
    r.Help(225);
    // This section goes first because the next one uses the player line it stores.
    WriteReportHallOfFame(r);
    WriteReportFinances(r);
    r.Help(248);
    r.Help(249);
    return true;
}

}  // namespace velmora
