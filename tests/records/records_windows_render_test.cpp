// The filmography and history windows drawn offscreen with the shipped data folder's pictures
// and texts (build/renders/filmography.png and history_<width>.png, to look at).
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "casting/talent_picture.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "platform/files.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"
#include "records/filmography_fixture.h"
#include "records/filmography_window.h"
#include "records/game_history.h"
#include "records/history_fixture.h"
#include "records/history_window.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/main_window_layout.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// A folder that already exists is no error here, and QImage takes the file format from the name's
// ending, so `name` must carry one such as ".png". A failed save marks the test as failed but lets
// it run on.
void SaveRender(const QImage& shot, const char* name) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
}

TEST(RecordsWindowsRender, TheFilmographyShowsAFilmPageWithThePersonsPicture) {
    // ASSERT rather than EXPECT: without the data folder the test ends here, before any of the
    // writes below.
    ASSERT_TRUE(test::UseShippedData());
    // copy_file makes no folders itself, so PicTalent has to exist first. It also throws when
    // al_actor.jpg is already there.
    fs::create_directories(test::DataDir() / "SavedGames" / "SG000");
    fs::create_directories(test::DataDir() / "PicTalent");
    fs::copy_file(test::DataDir() / "PicAgent" / "alick_lorberg.jpg",
                  test::DataDir() / "PicTalent" / "al_actor.jpg");
    // A talent file of full length with every byte zero, so that record 10 can be put in place
    // further down. The cast comes before the multiplication, which keeps the product in size_t.
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
    OpenTalentFile();
    OpenProjectFile();
    LoadButtonSprites();
    TalentRec al;
    al.Category = 1;
    al.FirstName = "Al";
    al.MiddleName = "";
    al.LastName = "Actor";
    al.TotalFilms = 4;
    PutRecord(CurGame.TalentFileNo, 10, al);
    Players[1].StudioName = "Red Lion Pictures";
    Players[2].StudioName = "Blue Owl Studios";
    CurGame.GameYear = 2031;
    CurGame.GameMonth[1] = 6;

    // Each credit holds a role slot, a talent number and a name. Number 10 is the record written
    // for Al Actor above, and slots 1 to 4 line up with the CharacterName entries below.
    ProjectRec alpha = test::MakeFilm("The Long Harbour", 1,
                                      {{1, 10, "Al Actor"},
                                       {2, 700, "Bea Actress"},
                                       {3, 40, "Cy Star"},
                                       {4, 720, "Dee Moss"},
                                       {11, 1900, "Dan Director"},
                                       {12, 1300, "Pat Producer"}});
    alpha.WritingCredit = "Wanda Writer";
    alpha.CharacterName[1] = "Captain Jonas Vale";
    alpha.CharacterName[2] = "Mara Vale";
    alpha.CharacterName[3] = "The Harbourmaster";
    alpha.CharacterName[4] = "Lena";
    alpha.Genre = 2;
    alpha.ReleaseYear = 2030;
    alpha.ReleaseMonth = 3;
    alpha.RevenueA[1] = Money(48250000);
    alpha.RevenueB[1] = Money(31900000);
    // The ratings run from 85 down to 0, so the saved page shows high, middling and zero values
    // together.
    alpha.Ratings[1] = 85;
    alpha.Ratings[2] = 64;
    alpha.Ratings[3] = 30;
    alpha.Ratings[4] = 0;
    alpha.Ratings[11] = 72;
    alpha.Ratings[12] = 50;
    alpha.Ratings[13] = 45;
    // Slot 1 has both flags set and slot 7 only the first, and the role flags repeat this with
    // slots 1 and 3, so one picture holds both combinations.
    alpha.AwardFlagsA[1] = alpha.AwardFlagsB[1] = true;
    alpha.AwardFlagsA[7] = true;
    alpha.RoleAwardFlagsA[1] = alpha.RoleAwardFlagsB[1] = true;
    alpha.RoleAwardFlagsA[3] = true;
    alpha.Storyline =
        "A ship's captain comes home after twenty years at sea to find the harbour town he left "
        "in the hands of the man who sank his first ship, and his daughter engaged to that man's "
        "son.";
    // AddFilmToVault takes no argument: the film has to be complete in CurProject before the call.
    CurProject = alpha;
    AddFilmToVault();
    CurProject =
        test::MakeFilm("Northern Lights", 2, {{1, 10, "Al Actor"}, {11, 1950, "Flo Dual"}});
    AddFilmToVault();
    // The third film goes into the project file instead of the vault, so Al Actor has credits in
    // both places.
    PutRecord(
        CurGame.ProjectFileNo, 1,
        test::MakeFilm("Salt And Iron", 1, {{1, 10, "Al Actor"}, {12, 1300, "Pat Producer"}}));

    // Opened from a talent screen showing Al Actor, whose picture is on.
    CurScreen = 102;
    // Set before LoadForm, because the list is expected to stand on Al Actor before any click.
    CurTalentId = 10;
    ProjectPanelUp = -1;
    FilmForm form;
    form.LoadForm();
    Filmography& f = form.model();
    EXPECT_EQ(f.fTopList.List(f.fTopList.ListIndex()), "Al Actor");
    f.TopListClick(f.fTopList.ListIndex());
    // The credit is found by its text, so the order of the rows doesn't matter. Dan Director is
    // credited in just one of the three films, which makes The Long Harbour the one right answer.
    f.WorkComboClick(test::FilmographyTest::RowOf(f.workCombo, "Director: Dan Director"));
    EXPECT_EQ(f.Film(f.ChosenFilm).Title.trimmed(), "The Long Harbour");
    EXPECT_TRUE(f.filmPic.Visible());
    const QImage shot = form.Render();
    SaveRender(shot, "filmography.png");
    EXPECT_EQ(shot.width(), kFilmFaceWidth);
    // Closing the window must leave the player on the talent screen it was opened from.
    form.UnloadForm();
    EXPECT_EQ(CurScreen, 102);
}

// At 1280 x 1024 the background picture kept its own height and the movie list its 270 pixels,
// leaving the lowest quarter of the window bare grey (build/renders/history_<width>.png).
TEST(RecordsWindowsRender, TheHistoryListsTheGamesAndTheMoviesOverTheWholeWindow) {
    ASSERT_TRUE(test::UseShippedData());
    std::vector<GameListRec> games;
    // Game 1 has one player, game 2 adds slot 4 and game 3 adds slot 6 with a very long name, so
    // the slots in use have gaps.
    for (int n = 1; n <= 3; ++n) {
        std::vector<test::Player> players = {{1, "Ann", "", "Lee", "Lee Films"}};
        if (n == 2) players.push_back({4, "Bo", "T.", "Ray", "Ray Studio"});
        if (n == 3)
            players.push_back(
                {6, "Annabellerose", "Marguerite", "Leighton-Smythesons", "Quay Pictures"});
        games.push_back(test::Game(players, 9, n + 2));
    }
    test::WriteDataFile("MstFiles/QVRpg.dat", test::Bytes(games));
    // The second and fourth values fit the games above: 4 occurs only with 2, and 6 only with 3.
    // Keep them in step when adding a film.
    const std::vector<MovieListRec> movies = {
        test::Movie("The Long Harbour", 1, 2, 1, 48250000, 31900000),
        test::Movie("Northern Lights", 1, 7, 1, 12000000, 9100000),
        test::Movie("Salt And Iron", 4, 1, 2, 150300000, 88000000),
        test::Movie("Salt And Iron II", 4, 1, 2, 98000000, 61000000, 3),
        test::Movie("Paper Moons", 1, 12, 2, 3400000, 800000),
        test::Movie("Glass Garden", 1, 5, 3, 27000000, 30500000),
        test::Movie("The Extraordinary Tale of the Brightwater Quay Men", 6, 5, 3, 9000000, 400000),
    };
    test::WriteDataFile("MstFiles/QVRg.dat", test::Bytes(movies));

    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        // The size is set before the form is built, and each pass builds a new form, so no layout
        // carries over from the previous size.
        test::SetScreenSize({width, height});
        HistoryForm form;
        form.LoadForm();
        GameHistory& h = form.model();
        h.Visible = true;
        h.SortClick(4);
        // Rows are picked by number after the sort, so changing the games or the sort can make 3
        // mean another row.
        h.GameRowClick(3);  // game 2, with two human players
        h.MovieRowClick(1);
        EXPECT_TRUE(h.pBoxVisible);
        EXPECT_TRUE(h.sqLabelVisible);
        // The picture reaches the window's foot, and so does the movie list's empty ground.
        EXPECT_NE(h.face.ShownPixel(width - 1, height - 1), h.face.BackColor());
        const QImage shot = form.Render();
        SaveRender(shot, ("history_" + std::to_string(width) + ".png").c_str());
        EXPECT_EQ(shot.width(), width);
        EXPECT_EQ(shot.height(), height);
        // Samples the middle of the window four pixels above its foot, at (640, 1020) for 1280 x
        // 1024. The list must stay short enough to leave that spot empty.
        EXPECT_EQ(shot.pixelColor(width / 2, height - 4), QColor(0, 64, 0));
        // Every game's movies: a title of 50 letters and a long owner's name end with the mark.
        h.GameRowClick(0);
        // This second picture is only saved for viewing; the checks above apply to `shot`, taken
        // before row 0 was clicked. The temporary name string lives until the call returns, so its
        // c_str() stays valid.
        SaveRender(form.Render(), ("history_every_game_" + std::to_string(width) + ".png").c_str());
        form.UnloadForm();
    }
}

}  // namespace
}  // namespace velmora
