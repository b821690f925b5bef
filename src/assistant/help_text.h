// The help file (\MstFiles\qvr_help.dat): its record, the one shared record buffer and the
// readers that take a help text out of it.
#pragma once

#include <cstddef>
#include <string>

#include "base/fields.h"

namespace velmora {

inline constexpr const char* kHelpFile = "\\MstFiles\\qvr_help.dat";
constexpr int kHelpRecords = 1500;  // records 1-1,500
// The title of a record no help is written in (the help editor's free records).
inline constexpr const char* kFreeHelpTitle = "Available Help File";

// One help record: the assistant's title lines, the body and its display words, and the
// four answers of a question record.
struct HelpRec {
    FixedText<35> Title;
    FixedText<35> SubTitle;
    FixedText<1000> Body;  // may hold placeholder codes and CR LF line breaks
    Flag Parse;            // -1: the body holds placeholder codes to expand before showing
    Int16 Extension;       // the record that continues this one; 0 none
    Int16 ExtensionOf;     // the record this one continues (only the help editor reads it)
    Flag Modal;            // -1: the assistant shows the record in a modal window
    Array1<FixedText<25>, 4> Questions;  // action captions; the game reads the first two
};
constexpr int kHelpRecLen = 1178;
static_assert(sizeof(HelpRec) == kHelpRecLen && alignof(HelpRec) == 1);
static_assert(offsetof(HelpRec, Body) == 70 && offsetof(HelpRec, Parse) == 1070 &&
              offsetof(HelpRec, Extension) == 1072 && offsetof(HelpRec, ExtensionOf) == 1074 &&
              offsetof(HelpRec, Modal) == 1076 && offsetof(HelpRec, Questions) == 1078);

// The one help record buffer. Every reader of the help file (the two body readers below, the
// assistant, the standings panel and the agenda) reads into it, so a read replaces whatever
// record an earlier reader left there. Its texts stay at full width.
extern HelpRec CurHelp;

// Reads help record n into CurHelp. A missing help file raises "File not found"; a number
// outside 1 to the file's record count raises "Bad record number" and reads nothing. The
// file is closed again either way.
void ReadHelpRecord(int n);

// The trimmed body of help record n, read into CurHelp; its placeholder codes are left as
// they are. A missing help file, a record outside the file or a failing read gives game
// dictionary text 1269 instead.
std::string GetHelpText(int n);

// The same read without trapping: the trimmed body of record n goes into text, and a
// failure raises its run-time error to the caller.
void LoadHelpBodyText(int n, std::string& text);

// Empties CurHelp (test support and a new start).
void ResetHelpText();

}  // namespace velmora
