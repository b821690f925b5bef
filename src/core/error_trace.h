// The error trace of guarded procedures, the fatal-error report, and the smaller error
// dialogs: a missing picture, a data file of the wrong size, coded game errors and the
// error-text file.
//
// A guarded procedure is written as
//
//     void EndGameTurn() try {
//         ErrorGuard guard("End Game Turn");
//         ErrCallLine = 3;          // before each risky step
//         ...
//     } catch (...) { GuardedProcedureFailed(); }
//
// The guard clears the trace and stores the title on entry and clears the trace again on
// normal exit; the handler turns a run-time error into the report and ends the program.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/money.h"

namespace velmora {

// Where a player takes questions and fault reports, as the game's texts name it (the README
// says the same): Velmora has no address or web page of its own.
extern const char* const WhereToAsk;

// The trace registers, shared by every guarded procedure.
extern std::string ErrReportText;                     // the report being composed
extern std::string ErrProcName;                       // title of the guarded operation running
extern Money ErrLoop1, ErrLoop2, ErrLoop3, ErrLoop4;  // loop counters, outer first
extern Money ErrAtPosition;
extern Money ErrddIDX;     // 3030 marks a read or write of project record 0 (not fatal)
extern Money ErrCallLine;  // step number reached
extern std::string ErrCallingSub;
extern Money ErrValue1, ErrValue2, ErrValue3;
extern Money ErrPlayer;
extern std::string ErrString;  // printed only when not empty
extern float ErrSng;
extern int ErrInt;
extern std::string ErrGoingTo;

// The run-time error being reported: its number and description (0 and empty when the
// report is shown without one, as on the project-record-0 path).
extern int ErrNumber;
extern std::string ErrDescription;

// The ErrddIDX value of the project-record-0 path.
constexpr int kRecordZeroIndex = 3030;

// Where the report reads the current project's production-deal flag (the project file sets
// it; none means False).
extern bool (*ReportProductionDealFlag)();
// Where coded game error 1 shows its assistant help record (the assistant sets it).
extern void (*ShowAssistantHelp)(int helpNo);

// Empties the text registers and zeroes the number registers; ErrProcName keeps its value.
void ClearErrorContext();

// The error context of one guarded procedure, for the length of its body.
class ErrorGuard {
  public:
    // Clears the context, stores the title in ErrProcName, 0 in ErrCallLine and CurPlayer in
    // ErrPlayer, and clears the run-time error being reported.
    explicit ErrorGuard(std::string_view title);
    // On normal completion clears the context again; while a run-time error passes, leaves
    // the registers for the report.
    ~ErrorGuard();
    ErrorGuard(const ErrorGuard&) = delete;
    ErrorGuard& operator=(const ErrorGuard&) = delete;

  private:
    int uncaught_;
};

// The handler of a guarded procedure (call it only inside a catch block): a run-time
// error, or any other failure, is shown in the fatal-error report and the program ends.
// The end of the program passes through unchanged, and so does an operation the player gave
// up (OperationAbandoned); a "Disk full" error (a write the player gave up) and a "Damaged
// file" error (a file of fixed length found short) become one.
[[noreturn]] void GuardedProcedureFailed();

// Runs one entry from the window toolkit into game code (a press, release, click, key, timer
// tick, drag or list pick) as a guarded procedure under its own title: a run-time error shows
// the report and the program ends, so no error is dropped and no state is left half-changed
// without a word. An operation the player gave up ends the entry without the report: the
// outermost entry calls Hooks.OperationAbandoned; one nested in a local event loop asks the
// operation outside it to stop (RequestAbandon) and, until then, later entries do nothing.
void RunGuardedEntry(std::string_view title, const std::function<void()>& entry);

// The report's text from the registers, ErrNumber and ErrDescription. Its first line asks the
// player to keep the report: the file it was written to when `savedTo` names one, else a
// screen shot of it.
std::string BuildErrorReport(std::string_view savedTo = {});
// Where the report is written: ErrorReport.txt in the data folder (empty while no data folder
// is known).
std::string ErrorReportPath();
// Writes the report to ErrorReportPath() (replacing an older one) and shows it, naming that
// file (critical icon, AppTitle); unless ErrddIDX is 3030 it then closes every file and ends
// the program. A report that cannot be written is still shown, asking for a screen shot.
void ShowErrorReport();

// The project-record-0 path of the project reader and writer: during a guarded operation
// the report with ErrddIDX 3030 under the operation's name (play goes on), then the message.
void ReportProjectRecordZero(std::string_view operationName, std::string_view message);

// The missing-picture message with the remedy of the picture kind (1-7); the file-name
// argument is emptied afterwards.
void ShowMissingImageMsg(std::string& fileName, int kind);

// The wrong-file-size question for folder (relative to the data folder) + fileName, the
// expected size in ScratchCyB and the actual size in ScratchCyC. Yes deletes the file (a
// plain name inside that folder only), No goes on without it, Cancel ends the program.
// Returns the answer, or 0 when the sizes are equal and nothing is asked.
int CheckDataFileSize(std::string_view fileName, std::string_view folder);

// Coded game messages 1-5.
void ShowGameError(int& code, std::string& text);

// The text of an error code from "\MstFiles\qvr_error.txt" into result; codes 1, 6 and 9
// show it, code 7 asks it with Yes and No and puts the answer into code.
void ErrorOut(int& code, std::string& result);

// Returns every register to its start value (test support).
void ResetErrorTraceState();

}  // namespace velmora
