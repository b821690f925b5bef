// The shipped help file: every help record the game can show says something and every question
// it asks has both answers, the placeholder codes of its texts are ones the game fills in, and
// continuation chains end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "agenda/agenda_kinds.h"
#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "assistant/placeholder_codes.h"
#include "base/runtime_error.h"
#include "data/code_help_numbers.h"
#include "data/data_image.h"
#include "support/shipped_data.h"

namespace velmora::test {
namespace {

constexpr std::size_t kHelpLen = 1178;
constexpr int kHelpCount = 1500;

std::string HelpFile() {
    std::string help = ReadImageFile("MstFiles/qvr_help.dat");
    EXPECT_EQ(help.size(), kHelpLen * kHelpCount) << "1,500 whole help records";
    help.resize(kHelpLen * kHelpCount, ' ');
    return help;
}

std::string Body(const std::string& help, int n) {
    return Record(help, kHelpLen, static_cast<std::size_t>(n)).substr(70, 1000);
}

// The help numbers the code computes, each with every value it takes.
const std::vector<helpscan::Computed> kComputedHelp = {
    // file, expression (no blanks), the numbers
    {"deals/bungalows.cpp", "20+help", {21, 22, 23, 24, 25, 26}},            // bungalows 1-6
    {"projects/development_sheet.cpp", "260+i", {260, 261, 262, 263, 264}},  // 5 genre levels
    {"projects/development_sheet.cpp", "120+i", {120, 121, 122}},            // 3 story levels
    {"projects/development_sheet.cpp", "117+i", {117, 118, 119}},            // 3 crew levels
    {"projects/production_sheet.cpp", "473+k-50", {473, 474, 475}},          // the 3 designers
};

// The readers handed their number by a caller the scan follows where the number is chosen.
const std::vector<helpscan::Forwarder> kHelpForwarders = {
    {"assistant/help_text.cpp", "n", "the help file's readers themselves"},
    {"assistant/assistant_help.cpp", "n", "the assistant reads the record it was asked for"},
    {"app/hook_wiring.cpp", "n", "the hook's calls are followed where they are made"},
    {"agenda/agenda.cpp", "n", "an agenda item's text: every kind is walked below"},
};

// What the assistant shows of help record n: its title, its words (its body and those of the
// records that continue it) and the two answers of the chain's last record, read through the
// game's own reader.
struct ShownHelp {
    std::string title;
    std::string words;
    bool readable = true;
    bool twoAnswers = false;
};

ShownHelp ShowOf(int n) {
    ShownHelp shown;
    std::set<int> read;
    for (int at = n; at > 0 && at <= kHelpCount && read.insert(at).second; at = CurHelp.Extension) {
        try {
            ReadHelpRecord(at);
        } catch (const RuntimeError&) {
            shown.readable = false;
            return shown;
        }
        if (at == n) shown.title = CurHelp.Title.trimmed();
        shown.words += CurHelp.Body.trimmed();
    }
    shown.twoAnswers =
        !CurHelp.Questions[1].trimmed().empty() && !CurHelp.Questions[2].trimmed().empty();
    return shown;
}

// A record left free in the shipped help file carries the free title and no words.
bool HasWords(const ShownHelp& h) {
    return h.readable && h.title != kFreeHelpTitle && !h.words.empty();
}

// Help record 410 (the start-date change's question) was missing, so the move was undone with
// an empty page, and the checks before found every free record "filled" by its title; the scan
// read a question's answer only within three lines of its call.
TEST(HelpData, EveryHelpRecordTheGameCanShowHasItsWordsAndEveryQuestionBothAnswers) {
    ASSERT_TRUE(UseShippedData());
    helpscan::Scanner scanner(VELMORA_SOURCE_DIR, kComputedHelp, kHelpForwarders);
    const helpscan::ScanResult scan = scanner.Scan();
    for (const std::string& u : scan.unresolved)
        ADD_FAILURE() << u << ": the help record shown here could not be followed";
    // The assistant's window shows record kNoNumberHelp for help number 0, as the scan takes it.
    ShowAsstHelp(0);
    ASSERT_FALSE(AsstHelpShown.empty());
    EXPECT_EQ(AsstHelpShown.back(), helpscan::kNoNumberHelp)
        << "help number 0 shows another record";
    // The scan reaches a question, a schedule page's badges, a computed badge, a table's and the
    // press of a badge that has no number of its own.
    const struct {
        int number;
        const char* file;
        bool question;
    } anchors[] = {{410, "schedules/production_schedule.cpp", true},
                   {328, "sources/turnaround.cpp", true},
                   {393, "schedules/production_schedule.cpp", false},
                   {402, "schedules/production_schedule.cpp", false},
                   {21, "deals/bungalows.cpp", false},
                   {383, "editors/customise_screen.cpp", false},
                   {helpscan::kNoNumberHelp, "ui/screen_input.cpp", false}};
    for (const auto& a : anchors) {
        EXPECT_TRUE(std::any_of(scan.uses.begin(), scan.uses.end(),
                                [&](const auto& u) {
                                    return u.number == a.number && u.question == a.question &&
                                           u.where.find(a.file) != std::string::npos;
                                }))
            << "the scan does not find help record " << a.number << " in " << a.file;
    }
    std::set<int> asked;  // the records some caller asks as a question
    for (const helpscan::HelpUse& u : scan.uses)
        if (u.question) asked.insert(u.number);
    for (const helpscan::HelpUse& u : scan.uses) {
        const ShownHelp h = ShowOf(u.number);
        EXPECT_TRUE(HasWords(h)) << u.where << ": help record " << u.number << " has no words";
        if (u.question) {
            EXPECT_TRUE(h.twoAnswers) << u.where << ": help record " << u.number
                                      << " is asked as a question without both answers";
        } else if (h.twoAnswers && !asked.contains(u.number)) {
            ADD_FAILURE() << u.where << ": help record " << u.number
                          << " offers two answers that nobody reads";
        }
    }
    // Every agenda item whose text is the help record of its kind.
    for (int kind = 0; kind <= kHelpCount; ++kind) {
        if (!AgendaKindUsesHelp(kind)) continue;
        EXPECT_TRUE(HasWords(ShowOf(kind))) << "agenda kind " << kind << ": no words";
    }
}

TEST(HelpData, ParsedBodiesHoldOnlyKnownCodes) {
    const std::string help = HelpFile();
    for (int n = 1; n <= kHelpCount; ++n) {
        const std::string rec = Record(help, kHelpLen, static_cast<std::size_t>(n));
        if (Int16At(rec, 1070) != -1) continue;
        const std::string body = Trimmed(Body(help, n));
        for (std::size_t at = body.find('<'); at != std::string::npos;
             at = body.find('<', at + 1)) {
            const std::string placeholder = body.substr(at, 6);
            EXPECT_TRUE(placeholder.size() == 6 && placeholder[5] == '>' &&
                        IsAsstCode(placeholder.substr(1, 4)))
                << "help record " << n << ": \"" << placeholder << "\" is no known code";
        }
    }
}

TEST(HelpData, EveryContinuationChainEndsInsideTheFile) {
    const std::string help = HelpFile();
    for (int n = 1; n <= kHelpCount; ++n) {
        std::set<int> seen = {n};
        int at = n;
        for (;;) {
            const int next = Int16At(Record(help, kHelpLen, static_cast<std::size_t>(at)), 1072);
            if (next == 0) break;
            ASSERT_TRUE(next >= 1 && next <= kHelpCount)
                << "help record " << at << " continues in record " << next;
            ASSERT_TRUE(seen.insert(next).second)
                << "the chain from help record " << n << " comes back to record " << next;
            at = next;
        }
    }
}

// Fault: the abandon question told a film awaiting release it was "already in pre-production".
TEST(HelpData, TheAbandonQuestionNamesNoStageAsTheProjectsPresentOne) {
    // Asked for every project whose pre-production has started, whatever stage it has reached.
    std::string words = Record(HelpFile(), kHelpLen, 328).substr(0, 1070);
    for (char& c : words) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* stage :
         {"in pre-production", "in production", "in post-production", "awaiting release"}) {
        EXPECT_EQ(words.find(stage), std::string::npos)
            << "help record 328 says \"" << stage << "\"";
    }
    // What it says instead, in the subtitle and the body.
    for (const char* said :
         {"too late for turnaround", "pre-production of <0025> has already begun"}) {
        EXPECT_NE(words.find(said), std::string::npos)
            << "help record 328 does not say \"" << said << "\"";
    }
}

}  // namespace
}  // namespace velmora::test
