// The award screens drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: a consideration page, a nominations page with portraits, and the ceremony's intro,
// nominees and winner pages (build/renders/award_*.png, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/record_file.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "events/award_categories.h"
#include "events/award_ceremony.h"
#include "events/award_screens.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sound.h"
#include "platform/files.h"
#include "records/film_vault_file.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "turn/award_considerations.h"
#include "ui/panel_styles.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::SaveRender;

void SetUpGame() {
    test::MakeWorkingFolder();
    fs::create_directories(test::DataDir() / "PicTalent");
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
    OpenTalentFile();
    test::WriteDataFile("SavedGames/SG000/award.dat", std::string(101LL * kAwardRecLen, '\0'));
    CurPlayer = 1;
    CurGame.NumStudios = 3;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2006;
    CurGame.GameMonth[1] = 3;
    CurGame.GameMonth[2] = 27;
    CurGame.YearsPlayed = 2;
    CurGame.YearReleaseCounts[2] = 6;
    Players[1].StudioName = "Red Lion Pictures";
    Players[2].StudioName = "Harbour Light";
    Players[3].StudioName = "Northway Films";
    Players[1].OfficePicture = "office01.jpg";
    MakeDimmedOffice(1);
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
}

void PutTalent(int id, const char* first, const char* last, int gender) {
    TalentRec t;
    t.FirstName = first;
    t.MiddleName = "";
    t.LastName = last;
    t.Category = static_cast<std::uint8_t>(gender);
    PutRecord(CurGame.TalentFileNo, id, t);
}

TEST(AwardRender, AConsiderationPageWithEntries) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    const char* titles[3] = {"Night Train", "Glass Harbour", "The Long Orchard"};
    for (int n = 1; n <= 3; ++n) {
        ProjectRec film;
        film.Title = titles[n - 1];
        film.Genre = static_cast<std::uint8_t>(n * 3);
        film.ReleaseMonth = static_cast<std::uint8_t>(n * 3);
        film.SourceKind = 5;
        film.Ratings[12] = 70;
        const char* names[5] = {"Vera Lake", "Tom Arden", "", "Lia Marsh", "Sam Okoro"};
        for (int r = 1; r <= 5; ++r) {
            if (!*names[r - 1]) continue;
            film.RoleActive[r] = Flag::True;
            film.RoleTalentName[r] = names[r - 1];
            film.RoleKind[r] = static_cast<std::uint8_t>(r <= 2 ? 2 : 3);
            film.RoleDesc6[r] = static_cast<std::uint8_t>(50 + 7 * r);
            film.Ratings[r] = 30 + 12 * r;
        }
        film.RoleTalentName[11] = "Dana Holt";
        film.Ratings[11] = 88;
        film.WritingCredit = "June Pike";
        CurProject = film;
        AddFilmToVault();
    }
    AwardCon.Resize(3);
    for (int n = 1; n <= 3; ++n) {
        AwardConRec e;
        e.FilmNo = n;
        e.Consider = Flag::True;
        e.Gathered = Flag::True;
        e.Studio = n == 2 ? 2 : 1;
        e.Genre = static_cast<std::uint8_t>(n * 3);
        e.ReleaseMonth = static_cast<std::uint8_t>(n * 3);
        e.SlotHolderName[0] = titles[n - 1];
        e.SlotCategory[0] = static_cast<int>(AwardBestMovie);
        e.SlotGender[1] = 2;
        e.SlotCategory[1] = static_cast<int>(AwardBestActress);
        e.SlotGender[2] = 1;
        e.SlotGender[4] = 2;
        e.SlotGender[5] = 1;
        e.SlotCategory[5] = static_cast<int>(AwardBestSupportingActor);
        e.SlotCategory[kDirectorSlot] = static_cast<int>(AwardBestDirector);
        e.SlotCategory[kWriterSlot] = static_cast<int>(AwardScreenplayAdaptation);
        AwardCon[n] = e;
    }
    Players[1].AwardEntriesThisYear = 2;
    OpenAwardConsideration();
    CurItem = 10;  // Tom Arden put up, Lia Marsh left out
    AwardConsiderationClick();
    EXPECT_EQ(qvChangeList.Items.size(), 2u);
    EXPECT_EQ(ItemText(ScreenItems[10].Caption4), "Best Actor");
    SaveRender(form, "award_consideration.png");
}

// Category c: five nominees of studios 1-3, place `winner` winning, talent ids from `firstId`.
void Nominees(int c, int winner, int firstId) {
    const char* people[5] = {"Vera Lake", "Lia Marsh", "Ann Lee", "Rosa Quint", "Mae Dorn"};
    const char* films[5] = {"Night Train", "Glass Harbour", "The Long Orchard", "Paper Moons",
                            "Salt Road"};
    for (int p = 1; p <= 5; ++p) {
        const int studio = 1 + (p % 3);
        CurAward.NomCredit(c, p) = people[p - 1];
        CurAward.NomTitle(c, p) = films[p - 1];
        CurAward.NomStudio(c, p) = studio;
        CurAward.NomStudioName(c, p) = Players[studio].StudioName;
        CurAward.NomGenre(c, p) = 5 + p;
        CurAward.NomDomestic(c, p) = Money(12000000LL * p);
        CurAward.NomForeign(c, p) = Money(8000000LL * p);
        CurAward.NomTalentId(c, p) = firstId + p - 1;
        PutTalent(firstId + p - 1, people[p - 1], "", 2);
    }
    CurAward.Winner[c] = winner;
    CurAward.WinnerStudio[c] = CurAward.NomStudio(c, winner);
}

// Two of the actresses have portraits in the talent folder; the others fall back.
void Portraits() {
    const fs::path agents = test::DataDir() / "PicAgent";
    std::vector<fs::path> pictures;
    for (const auto& e : fs::directory_iterator(agents))
        if (e.path().extension() == ".jpg") pictures.push_back(e.path());
    ASSERT_GE(pictures.size(), 2u);
    fs::copy_file(pictures[0], test::DataDir() / "PicTalent" / "vera_lake.jpg");
    fs::copy_file(pictures[1], test::DataDir() / "PicTalent" / "ann_lee.jpg");
}

TEST(AwardRender, ANominationsPageWithPortraits) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    Portraits();
    ClearAwardRec();
    Nominees(4, 3, 601);
    WriteAwardDB(2);
    NomCategory = 4;
    DrawAwardNominations();
    EXPECT_EQ(ItemText(ScreenItems[33].Caption1), "Vera Lake");
    SaveRender(form, "award_nominations.png");
}

TEST(AwardRender, TheCeremonysIntroNomineesAndWinnerPages) {
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    SetUpGame();
    Portraits();
    ClearAwardRec();
    Nominees(4, 3, 601);
    Nominees(1, 2, 621);
    WriteAwardDB(2);
    std::int16_t year = 2;
    ReadAwardDB(year);
    CurGame.HumanFlags[3] = Flag::True;  // two players: the intro's help text
    StartAwardCeremony();
    SaveRender(form, "award_ceremony_intro.png");

    CurItem = kCeremonySoundOff;
    AwardCeremonyClick();
    EXPECT_EQ(NomCategory, 4);
    SaveRender(form, "award_ceremony_nominees.png");
    CurItem = kCeremonyReveal;
    AwardCeremonyClick();
    SaveRender(form, "award_ceremony_winner.png");
    AwardCeremonyClick();
    EXPECT_EQ(NomCategory, 1);
    AwardCeremonyClick();  // Best Movie to studio 3, played by a person: the speech box
    EXPECT_TRUE(aTextVisible);
    SpeechTyped("We thank the crew & everyone at Northway Films.");
    SaveRender(form, "award_ceremony_speech.png");
}

}  // namespace
}  // namespace velmora
