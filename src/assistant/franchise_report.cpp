// The franchise earnings report.
#include "assistant/franchise_report.h"

#include "assistant/assistant_form.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "records/film_vault_file.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";

// Running totals for the whole series: FilmBlock adds each film that was read, and
// BuildFranchiseReport turns the sums into the totals once the last film is in.
struct FranchiseSums {
    Money domestic;
    Money foreign;
    Money domesticAnc;
    Money foreignAnc;
};

// Appends a line: the text so far is trimmed of blanks first (line breaks stay).
void Line(std::string& text, const std::string& line) {
    text = TrimBlanks(text) + line + kCrLf;
}

void AmountLine(std::string& text, const char* label, Money amount) {
    Line(text, std::string(label) + " " + FormatMoney(amount));
}

// The number as the number-to-text conversion writes it: a leading blank before a positive one.
std::string NumberText(int n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

// The block of the film in OtherProject; its figures go into the sums.
void FilmBlock(std::string& text, FranchiseSums& sums) {
    // This is a reference to the shared buffer, not a copy, so the block must be written before
    // the next film is read over it.
    const ProjectRec& f = OtherProject;
    sums.domestic += f.RevenueA[1];
    sums.foreign += f.RevenueB[1];
    sums.domesticAnc += f.FranchiseValue1;
    sums.foreignAnc += f.FranchiseValue2;
    Line(text, f.Title.trimmed());
    std::string month;
    MonthText(f.ReleaseMonth, month);
    // NumberText's leading blank is what separates the month from the year.
    Line(text, "Release Date " + month + NumberText(f.ReleaseYear));
    AmountLine(text, "Domestic:", f.RevenueA[1]);
    AmountLine(text, "Foreign:", f.RevenueB[1]);
    AmountLine(text, "Worldwide:", f.RevenueA[1] + f.RevenueB[1]);
    Line(text, "");
}

// On false the two uses differ: the original film raises an error, while a follow-up is skipped.
bool ReadFilm(int n) {
    // Numbers outside the vault are not read.
    if (n < 1 || n > VaultCount) return false;
    return ReadVaultFilm(n);
}

}  // namespace

// The film blocks are built first because writing them fills the sums; the totals go into a second
// text that is put in front at the end.
std::string BuildFranchiseReport() {
    FranchiseSums sums;
    // A nonzero sqOrigVDX leads from a follow-up back to its original. Vault film 40 with
    // sqOrigVDX 12 starts the report at 12; with 0 it starts at 40 itself.
    const int original =
        OtherProject.sqOrigVDX != 0 ? OtherProject.sqOrigVDX : OtherProject.VaultNo;
    if (!ReadFilm(original)) RaiseError(ErrBadRecordNumber);
    // Later reads overwrite OtherProject, so the list of follow-ups has to come from this copy.
    const ProjectRec first = OtherProject;
    std::string films;
    Line(films, "ORIGINAL MOVIE");
    FilmBlock(films, sums);
    for (int i = 1; i <= 200; ++i) {
        // An empty slot is passed over and does not end the list. The heading carries the slot
        // number, so slots 1 and 3 filled give SEQUEL 1 and SEQUEL 3.
        const int n = first.SequelVaultNos[i];
        if (n <= 0) continue;
        // A follow-up that cannot be read is left out: the buffer still holds the film before.
        if (!ReadFilm(n)) continue;
        Line(films, "SEQUEL" + NumberText(i));
        FilmBlock(films, sums);
    }
    const Money worldwide = sums.domestic + sums.foreign;
    const Money worldwideAnc = sums.domesticAnc + sums.foreignAnc;
    // The studio's share is half the box office, each half truncated before the two are added,
    // while ancillaries count in full. Domestic 100, foreign 60 and ancillaries 30 give a share of
    // 80 and a cash increase of 110, against a total of 190.
    const Money share = TruncateMoney(sums.domestic / 2.0) + TruncateMoney(sums.foreign / 2.0);
    std::string totals;
    Line(totals, "TOTAL EARNINGS FOR THIS FRANCHISE");
    Line(totals, "");
    AmountLine(totals, "Domestic Box Office:", sums.domestic);
    AmountLine(totals, "Foreign Box Office:", sums.foreign);
    AmountLine(totals, "Total Worldwide Box Office:", worldwide);
    Line(totals, "");
    AmountLine(totals, "Domestic Ancillaries:", sums.domesticAnc);
    AmountLine(totals, "Foreign Ancillaries:", sums.foreignAnc);
    AmountLine(totals, "Total Worldwide Ancillaries:", worldwideAnc);
    Line(totals, "");
    AmountLine(totals, "Total:", worldwide + worldwideAnc);
    Line(totals, "");
    Line(totals, "TOTAL STUDIO CASH INCREASE");
    AmountLine(totals, "Box Office:", share);
    AmountLine(totals, "Ancillaries:", worldwideAnc);
    AmountLine(totals, "Studio Cash Increase:", share + worldwideAnc);
    Line(totals, std::string(36, '_'));
    Line(totals, "");
    return TrimBlanks(totals) + TrimBlanks(films) + kCrLf + GetDictText(1253);
}

void ShowFranchiseEarnings() {
    // Building the report reads other films into OtherProject, so the caller's film is kept here
    // and put back on the early return, after the window closes and after a caught error.
    const ProjectRec saved = OtherProject;
    SetMousePointer(PointerShape::Hourglass);
    try {
        if (AsstForm.Visible) CloseAssistantWindow();
        const std::string report = BuildFranchiseReport();
        // The choice and the message are recorded before the Loaded test, so they are set even
        // when there is no window to show.
        UserChoice = 1322;
        AsstMessageShown = report;
        if (!AsstForm.Loaded) {
            OtherProject = saved;
            SetMousePointer(PointerShape::Arrow);
            return;
        }
        PrepareAsstWindow();
        LoadAsstPicture();
        NoteAsstPage(report);
        // PrepareAsstWindow leaves the old text alone. The caption must be set before the layout,
        // which decides from the text's height whether the scroll bar shows.
        AsstForm.AsstLabel.Caption = report;
        LayoutAsstLabels();
        AsstPicBox().SetVisible(true);
        LovePicBox().SetVisible(false);
        // The report asks nothing, and the layout does not change whether answers left from an
        // earlier page are visible, so they are hidden here.
        for (WindowLabel& a : AsstForm.AsstAction) a.Visible = false;
        AsstForm.AsstFrmVisible = true;
        AsstForm.AsstLabel.Visible = true;
        AsstModal = 0;
        // The modal call below waits for the player, so the hourglass has to go first.
        SetMousePointer(PointerShape::Arrow);
        if (!AsstForm.Visible) {
            AsstForm.AsstExit[0].Visible = false;
            AsstForm.AsstExit[1].Visible = false;
            AsstForm.AsstExit[2].Visible = true;
            ShowAsstModal();
            AsstForm.AsstExit[1].Visible = true;
            DoEvents();
        }
    } catch (const RuntimeError&) {
        MsgBox("An error occured. Sequel information cannot be displayed.", MbCritical, AppTitle);
    }
    OtherProject = saved;
    SetMousePointer(PointerShape::Arrow);
}

}  // namespace velmora
