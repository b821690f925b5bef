// The talent work-schedules window under offscreen Qt: the working actors listed on opening in
// name order, the schedule lines with their cut widths, the kind and filter switches, a booking
// byte that names no studio, the shared state put back on closing, the studio in play kept while
// another studio's film is read, and a render to look at.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/project_file.h"
#include "platform/files.h"
#include "records/records_window_tools.h"
#include "schedules/work_schedule.h"
#include "schedules/work_schedules.h"
#include "schedules/work_schedules_window.h"
#include "turn/deal_world.h"

namespace velmora {
namespace {

using test::kDealStudio;

class WorkSchedulesWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();  // May 2004
        for (const auto& [id, first, last] : std::vector<std::tuple<int, const char*, const char*>>{
                 {3, "zed", "Zulu"}, {5, "Amy", "Able"}, {7, "Bo", "Idle"}, {1801, "Dee", "Rector"},
                 {1802, "Dan", "Resting"}})
            test::PutTalent(id, first, last);
        Players[4].StudioName = "A Studio Name Well Past Twenty-Five";
        CurPlayer = 4;
        CurProject = ProjectRec();
        CurProject.Title = "A Title That Runs Past Twenty-Four";
        WriteProjectRec(9);
        // Amy directs and produces the film for studio 4 in months 1-4; zed acts in month 2.
        for (int m = 1; m <= 4; ++m) Book(5, m, 4, 9, 6);
        Book(3, 2, 4, 9, 8);
        Book(1801, 3, 4, 9, 4);
        // The studio the player is in, with its own project current.
        CurPlayer = kDealStudio;
        CurProject = ProjectRec();
        CurProject.Title = "Own Film";
        CurProject.ProjectIdx = 2;
        WriteProjectRec(2);
        CurTalentId = 7;
        ReadTalentRec();
    }
    static void Book(int id, int m, int studio, int slot, int jobs) {
        test::BookMonth(id, m, studio, slot);
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        WorkBanks[WorkBankOf(id)].WorkJobs(k, m) = static_cast<std::uint8_t>(jobs);
    }
    static std::vector<std::string> Rows(WorkForm& form) {
        std::vector<std::string> rows;
        for (int i = 0; i < form.list()->count(); ++i)
            rows.push_back(form.list()->item(i)->text().toStdString());
        return rows;
    }
    static std::string Month(int m) {
        std::string text;
        MonthText(m, text);
        return text;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(WorkSchedulesWindow, OpensOnTheWorkingActorsAndShowsASchedule) {
    WorkForm form;
    form.LoadForm();
    EXPECT_EQ(form.windowTitle().toStdString(), "Talent Work Schedules For 30 Months");
    EXPECT_EQ(form.minimumSize(), form.maximumSize());  // a fixed border
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Amy Able", "zed Zulu"}));
    EXPECT_TRUE(form.filters()->button(1)->isChecked());
    EXPECT_TRUE(form.kinds()->button(0)->isChecked());

    form.list()->ChooseRow(0);
    const std::vector<std::string> lines = Lines(form.model().schedule);
    ASSERT_EQ(lines.size(), 31u);
    EXPECT_EQ(lines[0], "Work Schedule For 30 Months");
    std::string jobs = WorkJobText(6) + " ";  // directing and producing
    jobs.resize(21, ' ');
    // A title or a studio's name longer than its column ends with the cut mark.
    const std::string booked = Month(5) + " 2004 " + "A Title That Runs Past\x85 " + " " + jobs +
                               "A Studio Name Well Past\x85 ";
    EXPECT_EQ(lines[1], booked);
    EXPECT_EQ(lines[4].substr(0, booked.size()), Month(8) + booked.substr(Month(5).size()));
    EXPECT_EQ(lines[5], Month(9) + " 2004 ");  // a free month: its month and year alone
    EXPECT_EQ(lines[30], Month(10) + " 2006 ");
    EXPECT_EQ(form.scheduleLabel()->text(), ToQt(form.model().schedule));
}

TEST_F(WorkSchedulesWindow, KindAndFilterSwitches) {
    WorkForm form;
    form.LoadForm();
    form.kinds()->button(3)->click();
    EXPECT_EQ(Rows(form), (std::vector<std::string>{"Dee Rector"}));
    form.filters()->button(2)->click();
    const auto resting = Rows(form);
    EXPECT_EQ(resting.size(), 599u);  // every director record but the working one
    EXPECT_NE(std::find(resting.begin(), resting.end(), "Dan Resting"), resting.end());
    EXPECT_EQ(std::find(resting.begin(), resting.end(), "Dee Rector"), resting.end());
    form.filters()->button(0)->click();
    EXPECT_EQ(Rows(form).size(), 600u);  // every director record, named or not
    form.kinds()->button(0)->click();
    form.filters()->button(2)->click();
    const auto notWorking = Rows(form);
    EXPECT_EQ(notWorking.size(), 598u);
    EXPECT_EQ(form.model().schedule, "");
}

TEST_F(WorkSchedulesWindow, ABookingThatNamesNoStudioShowsAFreeMonth) {
    std::int16_t k = 5;
    ToBankIndex(k);
    WorkBanks[1].WorkStudio(k, 2) = 11;
    WorkBanks[1].WorkProject(k, 3) = 31;
    WorkScheduleBrowser browser;
    browser.Load();
    browser.PickRow(0);
    const std::vector<std::string> lines = Lines(browser.schedule);
    EXPECT_EQ(lines[2], Month(6) + " 2004 ");
    EXPECT_EQ(lines[3], Month(7) + " 2004 ");
    EXPECT_TRUE(lines[4].starts_with(Month(8) + " 2004 A Title"));  // month 4 is read
    browser.Unload();
}

TEST_F(WorkSchedulesWindow, ClosingPutsTheTalentPlayerAndProjectBack) {
    {
        WorkForm form;
        form.LoadForm();
        form.list()->ChooseRow(1);
        // Fault: the studio in play stayed that of the last booking read while the window was
        // open, and every step run meanwhile worked for it.
        EXPECT_EQ(CurPlayer, kDealStudio);
        EXPECT_EQ(CurProject.Title.trimmed(), "Own Film");
        form.reject();
    }
    EXPECT_EQ(CurPlayer, kDealStudio);
    EXPECT_EQ(CurTalentId, 7);
    EXPECT_EQ(CurTalent.LastName.trimmed(), "Idle");
    EXPECT_EQ(CurSlot, 2);
    EXPECT_EQ(CurProject.Title.trimmed(), "Own Film");
    EXPECT_EQ(WorkBankLoaded, 1);  // the bank of the kind last listed

    // With no project current nothing is read back.
    CurProject = ProjectRec();
    CurProject.Title = "Unsaved";
    WorkScheduleBrowser browser;
    browser.Load();
    browser.Unload();
    EXPECT_EQ(CurProject.Title.trimmed(), "Unsaved");
    EXPECT_EQ(CurSlot, 0);
}

// Fault: a booking whose film could not be read (a damaged project file) left the studio in play
// on the film's studio, the error passing the browser's put-back by.
TEST_F(WorkSchedulesWindow, AFilmThatCannotBeReadLeavesTheStudioInPlay) {
    WorkScheduleBrowser browser;
    browser.Load();
    // The file holds studio 3's slots but not studio 4's slot 9, which Amy's months name.
    DeclareRecordCount(CurGame.ProjectFileNo, 4 * kProjectSlots + 9 - kProjectSlots - 1);
    EXPECT_ANY_THROW(browser.PickRow(0));
    EXPECT_EQ(CurPlayer, kDealStudio);
    DeclareRecordCount(CurGame.ProjectFileNo, 0);
    browser.Unload();
    EXPECT_EQ(CurPlayer, kDealStudio);
    EXPECT_EQ(CurProject.Title.trimmed(), "Own Film");
}

TEST_F(WorkSchedulesWindow, Render) {
    WorkForm form;
    form.LoadForm();
    form.list()->ChooseRow(0);
    const QImage shot = form.Render();
    EXPECT_EQ(shot.width(), form.width());
    const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    shot.save(QString::fromStdString((dir / "work_schedules_window.png").string()));
}

}  // namespace
}  // namespace velmora
