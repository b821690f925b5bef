// The new game's empty record files and fresh tables.
#include "setup/new_game_files.h"

#include <array>
#include <string>

#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/record_file.h"
#include "core/source_files.h"
#include "negotiation/contract_record.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/calendar_tables.h"
#include "ui/progress_form.h"

namespace velmora {

namespace {

// Each source type's months between additions and new sources per renewal, types 1-13
// (Screenplay ... Foreign Remakes).
constexpr std::array<int, kSourceKinds> kAddInterval = {1, 0, 6, 4, 5, 3, 4, 7, 7, 8, 14, 0, 0};
// Both tables start at index 0, so type t is read at t - 1: type 1 gets 25 sources at an interval
// of 1 month, type 11 one source at 14 months; types 2, 12 and 13 have 0 in both.
constexpr std::array<int, kSourceKinds> kAddAllowance = {25, 0, 2, 1, 2, 2, 3, 3, 1, 1, 1, 0, 0};

// Sets up the progress window for one file and gives the player time to read its label.
void StartProgress(int frameWidth, int labelText) {
    ProgForm.FrameWidth = frameWidth;
    ProgForm.BarWidth = 0;
    ProgForm.LabelCaption = GetDictText(labelText);
    ProgForm.Refresh();
    // The refresh must come first, or the earlier label would stand during these two seconds.
    Sleep(2000);
}

void WidenProgress(int pixels) {
    ProgForm.BarWidth += pixels;
    ProgForm.Refresh();
}

// A working-folder file is created anew, so a file left behind never lengthens it.
void RemoveOld(const char* relative) {
    const std::string path = DataPath + relative;
    if (FileExists(path)) DeleteFile(path);
}

}  // namespace

// The bar fills the frame exactly: 2,400 index records at one pixel per four make the 600 pixels
// passed to StartProgress, so a changed record count needs a new divisor.
void CreateContractFiles() {
    const std::array<unsigned char, kContractIndexRecLength> empty{};
    StartProgress(600, 1595);
    RemoveOld(kContractIndexFile);
    {
        RecordFileScope file(kContractIndexFile, kContractIndexRecLength);
        for (int n = 1; n <= kContractIndexRecords; ++n) {
            if (n % 4 == 0) WidenProgress(1);
            PutRecord(file.number(), n, empty.data(), empty.size());
        }
    }
    ResetContractRec();
    RemoveOld(kContractFile);
    RecordFileScope file(kContractFile, kContractRecLength);
    // The stored form is built from NegotiationRec, so the reset above must come first, or the
    // last negotiation's values would go into record 1.
    const auto stored = StoredContractRec(NegotiationRec);
    PutRecord(file.number(), 1, stored.data(), stored.size());
}

void CreateAwardFile() {
    ClearAwardRec();
    StartProgress(400, 1594);
    RemoveOld(kAwardFile);
    RecordFileScope file(kAwardFile, kAwardRecLen);
    for (int n = 1; n <= kAwardYears; ++n) {
        WidenProgress(4);
        PutRecord(file.number(), n, CurAward);
    }
}

// Zeroes the intervals and allowances that SetAgentSystemParameters fills, so at a game start it
// has to run before that method.
void InitAgentSystem() {
    for (Flag& f : AgentSystem.Type1Available) f = true;
    for (Flag& f : AgentSystem.TypeAvailable) f = true;
    for (Flag& f : AgentSystem.PoolSlotTaken) f = false;
    for (int t = 1; t <= kSourceKinds; ++t) {
        AgentSystem.AddInterval[t] = 0;
        AgentSystem.AddAllowance[t] = 0;
        AgentSystem.MonthsSinceAdd[t] = 0;
    }
}

void ClearGameSourceRecords() {
    CurSource = SourceRec();
    for (int n = kTurnaroundFirstRecord; n <= kTurnaroundLastRecord; ++n) {
        // CurSource is blanked once before the loop, so the records differ in nothing but this
        // number, which must be set before the write.
        CurSource.SourceIdx = n;
        WriteGameSourceRec(n);
        // The offset is odd for the second, fourth and sixth record of the block; the bar grows
        // from the width it already has, as StartProgress is not called here.
        if ((n - kTurnaroundFirstRecord) % 2 == 1) WidenProgress(1);
    }
}

void SetAgentSystemParameters() {
    for (int t = 1; t <= kSourceKinds; ++t) {
        AgentSystem.AddInterval[t] = kAddInterval[t - 1];
        AgentSystem.AddAllowance[t] = kAddAllowance[t - 1];
    }
}

void ClearStageTable() {
    for (int n = 1; n <= kStages; ++n) {
        StageTable.StageByteB[n] = 0;
        StageTable.StageByteA[n] = 0;
        StageTable.StageWordA[n] = 0;
        StageTable.StageProjectSlot[n] = 0;
        StageTable.StageTitle[n] = "";
    }
}

// The booking fields are cleared by name, so a field added to a booking has to be added here too,
// or the old game's value would stay in the new calendar.
void ClearReleaseCalendar() {
    for (CalendarMonthRec& month : Calendar) {
        for (int c = 1; c <= kCalendarColumns; ++c) {
            for (int r = 1; r <= kCalendarRows; ++r) {
                month.BookedReserved1(c, r) = 0;
                month.BookedReserved2(c, r) = 0;
                month.BookedSlot(c, r) = 0;
                month.BookedStudio(c, r) = 0;
                month.BookedYear(c, r) = 0;
                month.BookedTitle(c, r) = "";
            }
        }
    }
}

}  // namespace velmora
