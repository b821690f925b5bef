// The error trace, the fatal-error report and the error dialogs.
#include "core/error_trace.h"

#include <cstdio>
#include <exception>

#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/program.h"

namespace velmora {

const char* const WhereToAsk = "whoever gave you this copy of Velmora";

std::string ErrReportText;
std::string ErrProcName;
Money ErrLoop1, ErrLoop2, ErrLoop3, ErrLoop4;
Money ErrAtPosition;
Money ErrddIDX;
Money ErrCallLine;
std::string ErrCallingSub;
Money ErrValue1, ErrValue2, ErrValue3;
Money ErrPlayer;
std::string ErrString;
float ErrSng = 0;
int ErrInt = 0;
std::string ErrGoingTo;
int ErrNumber = 0;
std::string ErrDescription;
bool (*ReportProductionDealFlag)() = nullptr;
void (*ShowAssistantHelp)(int helpNo) = nullptr;

namespace {

constexpr const char* kCrLf = "\r\n";

// A money register as a number: a leading blank unless negative, the fraction only when
// there is one.
std::string MoneyNumber(Money m) {
    const std::int64_t raw = m.raw();
    const unsigned long long mag = raw < 0 ? 0ULL - static_cast<unsigned long long>(raw)
                                           : static_cast<unsigned long long>(raw);
    std::string s = (raw < 0 ? "-" : " ") + std::to_string(mag / 10000);
    unsigned long long frac = mag % 10000;
    if (frac != 0) {
        char buf[8];
        std::snprintf(buf, sizeof buf, "%04llu", frac);
        std::string f(buf);
        while (!f.empty() && f.back() == '0') f.pop_back();
        s += "." + f;
    }
    return s;
}

std::string RealNumber(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return (v < 0 ? "" : " ") + std::string(buf);
}

// Digits with thousands separators ("###,###,###,##0").
const char* Remedy(int kind) {
    switch (kind) {
        case 1:
            return "Select the Game Options icon from the Menu Bar. Then select Game Options -> "
                   "Advanced Options. In the Image Options section select Award Ceremony and "
                   "choose a new image.";
        case 2:
            return "Select the Game Options icon from the Menu Bar. Then select Set Up Options -> "
                   "Advanced Options. In the Background (BG) Color Scheme section select Game BG "
                   "and choose a new image.";
        case 4:
            return "Select the Game Options icon from the Menu Bar. Then select Game Options -> "
                   "Advanced Options. In the Image Options section select Theater 2 (Lights Out) "
                   "and choose a new image.";
        case 6:
            return "Select the Game Options icon from the Menu Bar. Then select Game Options -> "
                   "Advanced Options. In the Image Options section select Theater Marquee and "
                   "choose a new image.";
        case 7:
            return "Select the Game Options icon from the Menu Bar. Then select Game Options -> "
                   "Advanced Options. In the Image Options section select Hall Of Fame and "
                   "choose a new image.";
        default:
            return nullptr;
    }
}

// True when every component of a relative folder is a plain name.
bool IsSafeFolder(std::string_view folder) {
    for (const std::string& part : SplitComponents(folder))
        if (!IsSafeName(part)) return false;
    return true;
}

}  // namespace

void ClearErrorContext() {
    ErrReportText.clear();
    ErrString.clear();
    ErrCallingSub.clear();
    ErrGoingTo.clear();
    ErrLoop1 = ErrLoop2 = ErrLoop3 = ErrLoop4 = Money();
    ErrAtPosition = Money();
    ErrCallLine = Money();
    ErrddIDX = Money();
    ErrValue1 = ErrValue2 = ErrValue3 = Money();
    ErrPlayer = Money();
    ErrSng = 0;
    ErrInt = 0;
}

ErrorGuard::ErrorGuard(std::string_view title) : uncaught_(std::uncaught_exceptions()) {
    ClearErrorContext();
    // Into the register's own storage: a guard runs in the innermost loops of the computer
    // studios' casting, where a fresh string per call was most of the month.
    ErrProcName.assign(title);
    ErrCallLine = 0;
    ErrPlayer = CurPlayer;
    ErrNumber = 0;
    ErrDescription.clear();
}

ErrorGuard::~ErrorGuard() {
    if (std::uncaught_exceptions() == uncaught_) ClearErrorContext();
}

void GuardedProcedureFailed() {
    try {
        throw;
    } catch (const ProgramEnded&) {
        throw;
    } catch (const OperationAbandoned&) {
        throw;
    } catch (const RuntimeError& e) {
        // A write the player gave up for want of disk space, or a file of the game found
        // damaged, is no fault of the program: it ends the operation under way without the
        // report (RunGuardedEntry).
        if (e.number() == ErrDiskFull || e.number() == ErrDamagedFile)
            throw OperationAbandoned{e.text()};
        ErrNumber = e.number();
        ErrDescription = e.text();
    } catch (const std::exception& e) {
        ErrNumber = 51;  // internal error
        ErrDescription = e.what();
    } catch (...) {
        ErrNumber = 51;
        ErrDescription = "Internal error";
    }
    ShowErrorReport();
    // A run-time error always ends the program, whatever index the trace last recorded.
    EndProgram(kExitFatal);
}

namespace {
int gEntryDepth = 0;  // entries from the window system under way, nested in local event loops

struct EntryDepth {
    EntryDepth() { ++gEntryDepth; }
    ~EntryDepth() { --gEntryDepth; }
};
}  // namespace

void RunGuardedEntry(std::string_view title, const std::function<void()>& entry) {
    // While an abandoned operation unwinds, the entries its local loops still deliver wait.
    if (gEntryDepth > 0 && AbandonRequested()) return;
    try {
        const EntryDepth depth;
        ErrorGuard guard(title);
        entry();
    } catch (const OperationAbandoned& abandoned) {
        if (gEntryDepth > 0) {
            // Inside a local event loop of an operation under way: that operation stops at its
            // loop's next turn, and the outermost entry tells the player.
            RequestAbandon(abandoned.reason);
            return;
        }
        ClearAbandonRequest();
        const std::string reason = abandoned.reason;
        RunGuardedEntry("Operation Abandoned", [&reason] {
            if (Hooks.OperationAbandoned) Hooks.OperationAbandoned(reason);
        });
    } catch (...) {
        GuardedProcedureFailed();
    }
}

std::string ErrorReportPath() {
    if (DataPath.empty()) return {};
    return DataPath + "/ErrorReport.txt";
}

std::string BuildErrorReport(std::string_view savedTo) {
    const bool recordZero = ErrddIDX == Money(kRecordZeroIndex);
    const bool deal = ReportProductionDealFlag != nullptr && ReportProductionDealFlag();
    std::string r;
    const auto line = [&r](const std::string& s) { r += s + kCrLf; };
    if (savedTo.empty())
        line(std::string("Please take a Screen Shot of this screen and keep it for ") +
             WhereToAsk + ".");
    else
        line("Please keep the report file " + std::string(savedTo) + " for " + WhereToAsk + ".");
    line("");
    line("PLAYER:" + BlankLedNumber(CurPlayer) + "  | err Player" + MoneyNumber(ErrPlayer) +
         " | Is it? | " + (deal ? "True" : "False"));
    line("Error" + BlankLedNumber(ErrNumber) + " " + TrimBlanks(ErrDescription));
    line("");
    line("Calling Sub: " + TrimBlanks(ErrCallingSub));
    line("Going To: " + TrimBlanks(ErrGoingTo));
    line("Error in Routine: " + ErrProcName);
    line("Call Line:" + MoneyNumber(ErrCallLine));
    line("Loop 1, 2, 3, 4 =" + MoneyNumber(ErrLoop1) + " |" + MoneyNumber(ErrLoop2) + " |" +
         MoneyNumber(ErrLoop3) + " |" + MoneyNumber(ErrLoop4) + " |");
    line("Int: " + BlankLedNumber(ErrInt) + " | Sng: " + RealNumber(ErrSng));
    line("Err at position" + MoneyNumber(ErrAtPosition) + DotMark);
    line("ErrddIDX" + MoneyNumber(ErrddIDX) + DotMark);
    line("");
    line("Value 1, 2, 3 =" + MoneyNumber(ErrValue1) + " |" + MoneyNumber(ErrValue2) + " |" +
         MoneyNumber(ErrValue3));
    line("Years Played:" + BlankLedNumber(CurGame.YearsPlayed));
    line("");
    if (!ErrString.empty()) line("Error String: " + ErrString);
    r += std::string(recordZero ? "Record 0 In Read/Write Project" : "Fatal Error ... Exiting") +
         " " + AppTitle + DotMark;
    return r;
}

namespace {
// Writes the report whole or not at all, through the file layer's one-step replace (a link at
// the path is replaced, never followed); false when it cannot be written.
bool WriteErrorReportFile(const std::string& path, const std::string& text) {
    if (path.empty()) return false;
    try {
        ReplaceFileContents(path, text);
        return true;
    } catch (...) {
        return false;  // the report is still shown, asking for a screen shot
    }
}
}  // namespace

void ShowErrorReport() {
    const std::string path = ErrorReportPath();
    ErrReportText = BuildErrorReport(path);
    if (!WriteErrorReportFile(path, ErrReportText)) ErrReportText = BuildErrorReport();
    MsgBox(ErrReportText, MbCritical, AppTitle);
    if (ErrddIDX == Money(kRecordZeroIndex)) return;
    CloseAllFiles();
    EndProgram(kExitFatal);
}

void ReportProjectRecordZero(std::string_view operationName, std::string_view message) {
    ErrProcName = TrimBlanks(ErrProcName);
    ErrCallingSub = TrimBlanks(ErrCallingSub);
    if (!ErrProcName.empty() || !ErrCallingSub.empty()) {
        ErrddIDX = kRecordZeroIndex;
        ErrProcName = std::string(operationName);
        ShowErrorReport();
    }
    MsgBox(message, MbOkOnly);
}

void ShowMissingImageMsg(std::string& fileName, int kind) {
    std::string remedy;
    if (const char* fixed = Remedy(kind)) {
        remedy = fixed;
    } else if (kind == 3) {
        remedy = std::string(
                     "Velmora must be exited and re-started to re-create this image. "
                     "Don't forget to save your game before exiting. If this problem "
                     "persists, please tell ") +
                 WhereToAsk + ".";
    } else if (kind == 5) {
        // Start-up copies a missing master file back from the game's own data.
        remedy =
            "This is a master file image. Velmora puts back a missing master file when it "
            "starts, so exit Velmora and start it again. If the image is still missing, "
            "re-install Velmora.";
    }
    const std::string text = std::string("An image file previously selected:") + kCrLf + kCrLf +
                             fileName + kCrLf + kCrLf + "cannot be found." + kCrLf + kCrLf + remedy;
    MsgBox(text, MbCritical, AppTitle);
    fileName.clear();
}

int CheckDataFileSize(std::string_view fileName, std::string_view folder) {
    if (ScratchCyB == ScratchCyC) return 0;
    const long long expected = ScratchCyB.raw() / Money::kScale;
    const long long actual = ScratchCyC.raw() / Money::kScale;
    const std::string f(folder), name(fileName);
    const std::string text = std::string("In the Velmora Game Folder:") + kCrLf + kCrLf + f +
                             kCrLf + kCrLf + "This file should be " + GroupThousands(expected) +
                             " bytes ..." + kCrLf + kCrLf + name + kCrLf + kCrLf +
                             "... it is an Illegal File Size of " + GroupThousands(actual) +
                             " bytes." + kCrLf + kCrLf + "You cannot use it in Velmora." + kCrLf +
                             kCrLf + "Select Cancel to exit Velmora" + kCrLf + GetDictText(1483) +
                             kCrLf + kCrLf + GetDictText(1484);
    const int answer = MsgBox(text, MbYesNoCancel + MbQuestion + MbDefaultButton2, AppTitle);
    if (answer == AnsCancel) {
        Hooks.CloseAllAndExit(kExitMasterFile);
    } else if (answer == AnsYes) {
        std::string dir = f;
        if (dir.empty() || dir.back() != '\\') dir += '\\';
        // Only a plain file name inside the named folder is ever deleted: the name may come
        // from a record or a saved game.
        if (!IsSafeName(name) || !IsSafeFolder(dir)) {
            MsgBox("\"" + name + "\" is not a plain file name, so nothing was deleted.", MbOkOnly);
            return answer;
        }
        const std::string path = SafeJoin(DataPath + dir, name);
        if (FileExists(path)) DeleteFile(path);
        MsgBox(name + " " + GetDictText(1485) + " " + dir, MbOkOnly);
    }
    return answer;
}

void ShowGameError(int& code, std::string& text) {
    switch (code) {
        case 1:
            if (ShowAssistantHelp != nullptr) ShowAssistantHelp(111);
            break;
        case 2:
            MsgBox(GetDictText(274), MbCritical, AppTitle);
            break;
        case 3:
            MsgBox(GetDictText(475) + " " + text, MbCritical, AppTitle);
            break;
        case 4: {
            code = 2;
            std::string result;
            ErrorOut(code, result);
            EndProgram(kExitFatal);
        }
        case 5:
            MsgBox(GetDictText(11) + kCrLf + text + kCrLf + kCrLf + "Exiting Velmora...",
                   MbCritical, AppTitle + " " + GetDictText(1546));
            break;
        default:
            MsgBox("", MbCritical, AppTitle);
            break;
    }
}

void ErrorOut(int& code, std::string& result) {
    MsgBox(std::string("In ErrorOut SubRoutine, PLEASE NOTE what you were doing when this "
                       "appeared and tell ") +
               WhereToAsk + ". Thank you.",
           MbOkOnly, AppTitle);
    char key[16];
    std::snprintf(key, sizeof key, "%04d", code);
    // The text file is read whole; a missing or empty file gives no text.
    const std::vector<std::string> lines = ReadTextLines(DataPath + "\\MstFiles\\qvr_error.txt");
    std::string line;
    for (const std::string& l : lines) {
        line = l;
        if (l.compare(0, 4, key) == 0) break;
    }
    result.clear();
    const std::string body = line.size() > 5 ? line.substr(5) : std::string();
    for (std::size_t i = 0; i < body.size(); ++i) {
        const char c = body[i];
        if (c == '^') {
            result += kCrLf;
        } else if (c == '<' && body.find('>', i) != std::string::npos) {
            const std::size_t close = body.find('>', i);
            const std::string name = body.substr(i + 1, close - i - 1);
            if (name == "1") {
                result += GetDictText(485);
            } else if (name == "HelpNum") {
                result += GetDictText(CurGame.ItemTextNo) + " " + DictMark441 +
                          std::to_string(CurGame.ItemHelpNo.get()) + DictMark442;
            } else if (name == "AP_MF") {
                result += DataPath + "/MstFiles";
            } else {
                result += body.substr(i, close - i + 1);  // an unknown name stays as written
            }
            i = close;
        } else {
            result += c;
        }
    }
    if (result.empty()) return;
    if (code == 1 || code == 6 || code == 9) {
        MsgBox(result, MbCritical, AppTitle);
    } else if (code == 7) {
        code = MsgBox(result, MbYesNo + MbInformation + MbDefaultButton2, AppTitle);
    }
}

void ResetErrorTraceState() {
    ClearErrorContext();
    ErrProcName.clear();
    ErrNumber = 0;
    ErrDescription.clear();
    // The hooks go back to none; the project file installs its flag again in its own reset.
    ReportProductionDealFlag = nullptr;
    ShowAssistantHelp = nullptr;
}

}  // namespace velmora
