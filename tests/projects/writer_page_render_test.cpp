// The writer page drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts over the office picture: hire mode on the story tab and writing mode on a role tab
// (build/renders/writer_page_hire.png, writer_page_writing.png and writer_page_ratings.png, to
// look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "projects/writer_page.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::SaveRender;

void DressProject() {
    CurProject = ProjectRec();
    ProjectRec& p = CurProject;
    p.ProjectIdx = 1;
    p.Title = "Lantern Bay";
    p.Status = 10;
    p.SourceKind = 7;
    p.ScriptDone = true;
    p.WriterValue = 1;
    p.PrevWriterName = "Marion Fell";
    p.WritingCredit = "Marion Fell";
    p.WriterName = "";
    const int story[] = {1, 3, 2, 4, 1, 4, 14, 2, 1, 1};
    for (int a = 1; a <= 10; ++a) {
        p.AttrSource[a] = static_cast<std::int16_t>(story[a - 1]);
        p.AttrDraft1[a] = p.AttrSource[a];
    }
    p.AttrDraft2[2] = 5;
    p.AttrDraft3[2] = 7;
    for (int a : {11, 12, 13, 14, 15, 17, 18, 19}) {
        p.AttrSource[a] = 3;
        p.AttrDraft1[a] = 3;
        p.AttrDraft2[a] = 4;
    }
    for (int r = 1; r <= 3; ++r) {
        const int b = 10 * r + 10;
        p.AttrSource[b] = static_cast<std::int16_t>(r);
        p.AttrSource[b + 3] = static_cast<std::int16_t>(r % 2 + 1);
        p.AttrSource[b + 4] = static_cast<std::int16_t>(25 + 10 * r);
        p.AttrSource[b + 6] = static_cast<std::int16_t>(60 + r);
        for (int k = 0; k <= 9; ++k) p.AttrDraft1[b + k] = p.AttrSource[b + k];
    }
    for (int a : {2, 23, 24, 36}) p.AttrChangeA[a] = -1;
    p.AttrDraft3[24] = 41;
    p.AttrDraft3[36] = 90;
}

TEST(WriterPageRender, HireAndWritingModes) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    CurPlayer = 1;
    CurScreen = 3;
    DrawOfficePicture();
    CurGame.WriterFileOpen = true;
    CurGame.WriterPageAmount = Money(250000);
    for (int n = 1; n <= 300; ++n) {
        WriterNames.Names[n] = "Writer Number " + std::to_string(n);
        WriterNames.Available[n] = n % 3 == 0;
    }
    DressProject();

    ActionCode = kWriterHireMode;
    OpenHireWriterPage();
    EXPECT_EQ(WriterPageMonths, 7);  // a rewrite of 2 major and 2 minor changes
    SaveRender(form, "writer_page_hire.png");

    CurItem = 1;
    HireWriterPageClick();
    CurProject.Status = 20;
    CurProject.WritingToBeDone = 2;
    for (int a = 1; a <= kStoryAttributes; ++a) CurProject.AttrTarget[a] = CurProject.AttrDraft3[a];
    ActionCode = kWriterWritingMode;
    OpenHireWriterPage();
    CurItem = 4;  // role 3
    HireWriterPageClick();
    SaveRender(form, "writer_page_writing.png");
    CurItem = 13;  // the ratings tab: the current rating and the three columns as pictures
    HireWriterPageClick();
    SaveRender(form, "writer_page_ratings.png");
}

}  // namespace
}  // namespace velmora
