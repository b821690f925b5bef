// The talent work-schedules browser.
#include "schedules/work_schedules.h"

#include <algorithm>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/text_cut.h"
#include "schedules/work_schedule.h"

namespace velmora {

std::function<void()> ShowWorkForm;

namespace {

constexpr int kFirstIds[4] = {1, 601, 1201, 1801};

// A text blank-padded on the right to a width, or cut to it ending with the cut mark: a film's
// title or a studio's name lost its end with no sign that it had.
std::string Fit(std::string_view s, std::size_t width) {
    std::string cell = CutTextToLength(s, width);
    cell.resize(width, ' ');
    return cell;
}

bool Booked(int index) {
    for (int m = 1; m <= kWorkMonths; ++m)
        if (WorkCopy.WorkStudio(index, m) != 0) return true;
    return false;
}

// The title of the film in slot `slot` of `studio`, read for the schedule's line alone: the
// studio in play and its current project stay as they are while the window is open.
std::string FilmTitle(int studio, int slot) {
    const ProjectRec current = CurProject;
    std::string title = AsStudio(studio, [slot] {
        ReadProjectRec(slot);
        return CurProject.Title.trimmed();
    });
    CurProject = current;
    return title;
}

}  // namespace

void WorkScheduleBrowser::Load() {
    savedTalent_ = CurTalentId;
    savedSlot_ = CurProject.ProjectIdx > 0 ? int(CurProject.ProjectIdx) : 0;
    std::int16_t month = CurGame.GameMonth[1];
    std::int16_t year = CurGame.GameYear;
    GetMonthsOutIndex(month, year);
    SetFilter(Working);
}

void WorkScheduleBrowser::SetKind(int k) {
    if (k < Actors || k > Directors) return;
    kind = k;
    LoadWorkList();
}

void WorkScheduleBrowser::SetFilter(int f) {
    if (f < AllTalent || f > NotWorking) return;
    filter = f;
    LoadWorkList();
}

void WorkScheduleBrowser::LoadWorkList() {
    schedule.clear();
    const int first = kFirstIds[kind];
    CurTalentId = first;
    LoadWorkBank();
    rows.clear();
    listIndex = -1;
    for (int k = 1; k <= kWorkBankTalent; ++k) {
        const bool working = Booked(k);
        if ((filter == Working && !working) || (filter == NotWorking && working)) continue;
        CurTalentId = first + k - 1;
        ReadTalentRec();
        Row row{GetTalentFullName(), CurTalentId};
        // The list keeps itself in name order; equal names stay in the order added.
        const auto at = std::upper_bound(
            rows.begin(), rows.end(), row,
            [](const Row& a, const Row& b) { return PopSortTextBefore(a.name, b.name); });
        rows.insert(at, std::move(row));
    }
}

void WorkScheduleBrowser::PickRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    listIndex = row;
    std::int16_t id = static_cast<std::int16_t>(rows[static_cast<std::size_t>(row)].id);
    ToBankIndex(id);
    bankIndex = id;
    WriteWorkSchedule();
}

void WorkScheduleBrowser::WriteWorkSchedule() {
    std::string text = "Work Schedule For 30 Months\n";
    if (bankIndex >= 1 && bankIndex <= kWorkBankTalent) {
        for (int i = 1; i <= kWorkMonths; ++i) {
            std::string month;
            MonthText(MonthsOut[i].Month, month);
            std::string line = month + " " + std::to_string(MonthsOut[i].Year) + " ";
            const int studio = WorkCopy.WorkStudio(bankIndex, i);
            const int slot = WorkCopy.WorkProject(bankIndex, i);
            // A saved game's bank may hold anything: only a real studio's project is read.
            if (studio >= 1 && studio <= 10 && slot >= 1 && slot <= 30) {
                line += Fit(FilmTitle(studio, slot), 24) + " ";
                line += Fit(WorkJobText(WorkCopy.WorkJobs(bankIndex, i)) + " ", 21);
                line += Fit(Players[studio].StudioName.trimmed(), 25);
            }
            text += line + "\n";
        }
    }
    schedule = text;
}

void WorkScheduleBrowser::Unload() {
    rows.clear();
    listIndex = -1;
    schedule.clear();
    CurTalentId = savedTalent_;
    if (CurTalentId > 0) {
        ReadTalentRec();
        SetTalentBankIndex();
    }
    CurSlot = savedSlot_;
    if (savedSlot_ > 0) ReadProjectRec(savedSlot_);
}

}  // namespace velmora
