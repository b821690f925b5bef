// The trade-paper window drawn offscreen with the shipped data folder's pictures and texts, on
// an ordinary, a top-ten, an awards and a cast page (build/renders/paper_*.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "core/award_files.h"
#include "core/record_file.h"
#include "core/talent_file.h"
#include "events/flix_window.h"
#include "events/news_file.h"
#include "events/news_types.h"
#include "events/trade_paper.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Builds a small saved game, writes four news items to the headline file and renders each through
// the real trade-paper form to a PNG. Items pass through the global CurNews: Item fills its texts,
// the type and slots are set next, and WriteNewsRec stores it, so that order matters. The cast and
// awards pages also draw on the talent file and award record 1, which must be written before the
// form shows them. The checks cover the record count and the sizes; the look itself is left to the
// eye.
void SaveRender(const QImage& shot, const std::string& name) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    // A failed save is reported without stopping the test, so the remaining pages are still
    // rendered.
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
}

// Clears CurNews before filling the texts, so type, subtype and slots have to be set after this
// call and before WriteNewsRec.
void Item(const char* headline, const char* line2 = "", const char* line3 = "",
          const char* line4 = "", const char* story = "") {
    ClearNewsRec();
    CurNews.Headline = headline;
    CurNews.Line2 = line2;
    CurNews.Line3 = line3;
    CurNews.Line4 = line4;
    CurNews.Story = story;
}

// Writes straight to record `id`, so the talent file must already be open.
void PutTalent(int id, const char* first, const char* last) {
    TalentRec t;
    t.FirstName = first;
    t.MiddleName = "";
    t.LastName = last;
    PutRecord(CurGame.TalentFileNo, id, t);
}

TEST(PaperRender, TheWindowOnAnOrdinaryATopTenAnAwardsAndACastPage) {
    ASSERT_TRUE(test::UseShippedData());
    fs::create_directories(test::DataDir() / "SavedGames" / "SG000");
    // A zero-filled file of full length, so the few ids written later land among existing blank
    // records.
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
    OpenTalentFile();
    CurPlayer = 1;
    Players[1].StudioName = "Red Lion Pictures";
    CurGame.FirstYears[0] = 2004;
    CurGame.GameYear = 2005;
    CurGame.GameMonth[1] = 3;
    CurGame.GameMonth[2] = 15;

    // 1: an ordinary item.
    Item("Vera Lake Signs For Night Train", "Vera Lake has signed to star in", "Night Train",
         "Salary: $4,500,000", "The thriller starts shooting in the spring.");
    SetNewsType(58);
    WriteNewsRec();
    // 2: a top-ten item.
    Item("Night Train");
    SetNewsType(84);
    CurNews.Slots[21] = 3;
    CurNews.Slots[23] = 7;
    CurNews.Slots[13] = 2;
    CurNews.Slots[7] = 10;
    WriteNewsRec();
    // 3: the year's awards, from award record 1.
    ClearAwardRec();
    CurAward.NomTitle(1, 1) = "Night Train";
    // Winner[k] is the number of the winning nominee within category k: Vera Lake is nominee 3 of
    // category 4, so Winner[4] is 3.
    CurAward.Winner[1] = 1;
    CurAward.NomCredit(2, 2) = "Dana Holt";
    CurAward.Winner[2] = 2;
    CurAward.NomCredit(3, 1) = "Max Ford";
    CurAward.Winner[3] = 1;
    CurAward.NomCredit(4, 3) = "Vera Lake";
    CurAward.Winner[4] = 3;
    CurAward.NomCredit(5, 1) = "Gus Brandt";
    CurAward.Winner[5] = 1;
    CurAward.NomCredit(7, 1) = "Wanda Writer";
    CurAward.Winner[7] = 1;
    WriteAwardDB(1);
    Item("2004 Golden Reel Awards");
    SetNewsType(85);
    CurNews.SubType = 1;
    WriteNewsRec();
    // 4: a cast.
    const char* names[][2] = {{"Vera", "Lake"}, {"Max", "Ford"},   {"Gus", "Brandt"},
                              {"Ivy", "Stone"}, {"Hal", "Moreno"}, {"Jo", "Kent"},
                              {"Cy", "Park"}};
    for (int r = 0; r < 7; ++r) PutTalent(10 + r, names[r][0], names[r][1]);
    PutTalent(1900, "Dana", "Holt");
    PutTalent(1300, "Pat", "Quinn");
    Item("Night Train", "Action Thriller", "Cast In Place For");
    SetNewsType(86);
    // Slots 1 to 7 receive 10 to 16, the same ids PutTalent filled above; the two ranges must stay
    // in step.
    for (int r = 1; r <= 7; ++r) CurNews.Slots[r] = 9 + r;
    CurNews.Slots[11] = 1900;
    CurNews.Slots[12] = 1300;
    WriteNewsRec();

    FlixForm form;
    form.LoadForm();
    TradePaper& m = form.model();
    // The form opens on the last item, and four were written.
    EXPECT_EQ(m.FlixRecNo, 4);
    const char* shots[] = {"paper_ordinary.png", "paper_top_ten.png", "paper_awards.png",
                           "paper_cast.png"};
    for (int n = 1; n <= 4; ++n) {
        // Setting the record number alone redraws nothing; ShowItem has to follow before the
        // render.
        m.FlixRecNo = n;
        m.ShowItem();
        const QImage shot = form.Render();
        SaveRender(shot, shots[n - 1]);
        EXPECT_EQ(shot.width(), kFlixFormWidth);
        EXPECT_EQ(shot.height(), kFlixOpenHeight);
    }
    EXPECT_EQ(m.flixPic.Width(), 400);
    form.UnloadForm();
}

}  // namespace
}  // namespace velmora
