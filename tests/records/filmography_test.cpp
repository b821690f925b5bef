// The filmography browser: the film table loaded from the vault and the project slots, the
// starting category, each category's people and films, the filters, the award lists, the
// partner list, the quiet handlers of disabled controls, and what closing puts back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/filmography.h"
#include "records/filmography_fixture.h"

namespace velmora {
namespace {

using test::MakeFilm;
using Texts = std::vector<std::string>;

class Filmography_ : public test::FilmographyTest {};

TEST_F(Filmography_, TheTableHoldsTheVaultFilmsThenTheOccupiedSlotsInRecordOrder) {
    for (int n = 1; n <= 5; ++n) {
        ProjectRec film = MakeFilm("Vault " + std::to_string(n), 1, {{1, 10, "Al Actor"}});
        film.RevenueA[1] = Money(1000 * n);
        film.RevenueB[1] = Money(7);
        AddToVault(film);
    }
    const int records[] = {1, 2, 31, 60, 150, 299, 300};
    for (const int rec : records) PutProject(rec, MakeFilm("Slot " + std::to_string(rec), 2, {}));
    PutProject(305, MakeFilm("Scratch", 5, {}));  // a studio's scratch project is no film
    ProjectRec empty = MakeFilm("Emptied", 3, {});
    empty.ProjectIdx = 0;
    PutProject(7, empty);
    ProjectRec named = MakeFilm("Named", 2, {{1, 20, "Cy Star"}});
    named.CharacterName[1] = "Abcdefghijklmnopqrstuvwxyz1234";  // 30 characters
    named.WritingCredit = "Wanda Writer";
    PutProject(77, named);

    Filmography f;
    f.LoadFromDisk();
    ASSERT_EQ(f.FilmCount, 13);
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.Film(i).InVault, -1);
        EXPECT_EQ(f.Film(i).Title.trimmed(), "Vault " + std::to_string(i));
        EXPECT_EQ(f.Film(i).DomesticGross, Money(1000 * i));
    }
    const char* slots[] = {"Slot 1", "Slot 2",   "Slot 31",  "Slot 60",
                           "Named",  "Slot 150", "Slot 299", "Slot 300"};
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(slots[k]);
        EXPECT_EQ(f.Film(6 + k).InVault, 0);
        EXPECT_EQ(f.Film(6 + k).Title.trimmed(), slots[k]);
    }
    const FilmEntry& n = f.Film(10);
    EXPECT_EQ(n.CharacterName[1].str(), "Abcdefghijklmnopqrst");
    EXPECT_EQ(n.WriterName.trimmed(), "Wanda Writer");
    EXPECT_EQ(n.RoleTalentId[1], 20);
    EXPECT_EQ(VaultFileNo, 0);  // the vault is closed again
}

// Five vault films and two project slots, in which:
//   Al Actor acts in three films; Bea Actress in two; Cy Star acts in and directs Bravo;
//   Ed Triple acts in, directs and produces Charlie; Flo Dual directs and produces Delta;
//   Gia Prod acts in and produces Echo; Hal Newbie acts alone in a project; a role carries
//   the id 2401, which no talent has.
class FilmographyWorld : public test::FilmographyTest {
  protected:
    void SetUp() override {
        test::FilmographyTest::SetUp();
        ProjectRec alpha = MakeFilm("Alpha", 1,
                                    {{1, 10, "Al Actor"},
                                     {2, 700, "Bea Actress"},
                                     {11, 1900, "Dan Director"},
                                     {12, 1300, "Pat Producer"}});
        alpha.AwardFlagsA[1] = true;
        alpha.AwardFlagsB[1] = true;
        AddToVault(alpha);
        AddToVault(MakeFilm("Bravo", 2,
                            {{1, 20, "Cy Star"}, {11, 20, "Cy Star"}, {12, 1300, "Pat Producer"}}));
        ProjectRec charlie = MakeFilm("charlie", 1,
                                      {{1, 30, "Ed Triple"},
                                       {2, 700, "Bea Actress"},
                                       {11, 30, "Ed Triple"},
                                       {12, 30, "Ed Triple"}});
        charlie.AwardFlagsA[1] = true;
        charlie.AwardFlagsA[2] = true;
        AddToVault(charlie);
        AddToVault(MakeFilm("Delta", 3,
                            {{1, 10, "Al Actor"}, {11, 1950, "Flo Dual"}, {12, 1950, "Flo Dual"}}));
        AddToVault(MakeFilm("Echo", 2,
                            {{2, 710, "Gia Prod"}, {3, 2401, "Ghost Id"}, {12, 710, "Gia Prod"}}));
        PutProject(1, MakeFilm("Foxtrot", 1, {{1, 10, "Al Actor"}, {11, 1900, "Dan Director"}}));
        PutProject(40, MakeFilm("Golf", 2, {{3, 50, "Hal Newbie"}}));
        for (const auto& [id, first, last] :
             std::vector<std::tuple<int, std::string, std::string>>{{10, "Al", "Actor"},
                                                                    {20, "Cy", "Star"},
                                                                    {50, "Hal", "Newbie"},
                                                                    {1900, "Dan", "Director"}})
            PutTalent(id, first, last);
        CurScreen = 102;
        CurTalentId = 0;
    }

    // Opens the browser in a category with a person (0: none) clicked.
    void Open(Filmography& f, int category, int person = 0) {
        f.Load();
        f.CatComboClick(category);
        if (person != 0) {
            for (int i = 0; i < f.fTopList.ListCount(); ++i)
                if (f.fTopList.ItemData(i) == person) f.TopListClick(i);
            EXPECT_EQ(f.ChosenEntry, person);
        }
    }
};

TEST_F(FilmographyWorld, EachCategoryListsItsPeopleAndTheirFilms) {
    // category, person clicked, top list, that person's films
    struct Case {
        int category;
        int person;
        Texts people;
        Texts films;
    } cases[] = {
        {CatAllTalent,
         10,
         {"Al Actor", "Bea Actress", "Cy Star", "Dan Director", "Ed Triple", "Flo Dual", "Gia Prod",
          "Hal Newbie", "Pat Producer"},
         {"Alpha", "Delta", "Foxtrot"}},
        {CatActors, 20, {"Al Actor", "Cy Star", "Ed Triple", "Hal Newbie"}, {"Bravo"}},
        {CatActresses, 700, {"Bea Actress", "Gia Prod"}, {"Alpha", "charlie"}},
        {CatDirectors,
         1900,
         {"Cy Star", "Dan Director", "Ed Triple", "Flo Dual"},
         {"Alpha", "Foxtrot"}},
        {CatProducers,
         1300,
         {"Ed Triple", "Flo Dual", "Gia Prod", "Pat Producer"},
         {"Alpha", "Bravo"}},
        {CatActedDirected, 20, {"Cy Star", "Ed Triple"}, {"Bravo"}},
        {CatActedProduced, 710, {"Ed Triple", "Gia Prod"}, {"Echo"}},
        {CatDirectedProduced, 1950, {"Ed Triple", "Flo Dual"}, {"Delta"}},
        {CatActedDirectedProduced, 30, {"Ed Triple"}, {"charlie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FilmCategoryText(c.category));
        Filmography f;
        Open(f, c.category, c.person);
        EXPECT_EQ(Rows(f.fTopList), c.people);
        EXPECT_EQ(Rows(f.fBotList), c.films);
        EXPECT_TRUE(f.fBotList.Enabled);
        // The first film of the list is the one drawn.
        EXPECT_EQ(f.fBotList.ListIndex(), 0);
        EXPECT_EQ(f.Film(f.ChosenFilm).Title.trimmed(), c.films.front());
    }
}

TEST_F(FilmographyWorld, TheFiltersNarrowThePeopleByFilmKindAndStudio) {
    // Movies button, Studios button, actors listed
    struct Case {
        int movies;
        int studios;
        Texts actors;
    } cases[] = {
        {0, 0, {"Al Actor", "Cy Star", "Ed Triple", "Hal Newbie"}},
        {1, 0, {"Al Actor", "Cy Star", "Ed Triple"}},
        {2, 0, {"Al Actor", "Hal Newbie"}},
        {0, 1, {"Al Actor", "Ed Triple"}},  // the current player is studio 1
        {0, 2, {"Al Actor", "Cy Star", "Hal Newbie"}},
        {2, 2, {"Hal Newbie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.movies) + "/" + std::to_string(c.studios));
        Filmography f;
        Open(f, CatActors);
        f.OptIncludeClick(c.movies);
        f.OptStudiosClick(c.studios);
        EXPECT_EQ(Rows(f.fTopList), c.actors);
    }
    // A filter change keeps the chosen person selected, with the film list empty until a click.
    Filmography f;
    Open(f, CatActors, 10);
    f.OptStudiosClick(1);
    EXPECT_EQ(f.fTopList.List(f.fTopList.ListIndex()), "Al Actor");
    EXPECT_EQ(f.fBotList.ListCount(), 0);
    f.TopListClick(f.fTopList.ListIndex());
    EXPECT_EQ(Rows(f.fBotList), (Texts{"Alpha", "Foxtrot"}));
}

TEST_F(FilmographyWorld, AwardCategoriesListTheAwardsOverEveryFilmAndResetTheFrames) {
    Filmography f;
    Open(f, CatActors);
    f.OptIncludeClick(2);
    f.OptStudiosClick(1);
    f.CatComboClick(CatAwardNominees);
    EXPECT_EQ(Rows(f.fTopList),
              (Texts{"Best Actor", "Best Actress", "Best Director", "Best Original Screenplay",
                     "Best Picture", "Best Screenplay Adaptation", "Best Supporting Actor",
                     "Best Supporting Actress"}));
    EXPECT_EQ(f.MoviesChoice, 0);
    EXPECT_EQ(f.StudiosChoice, 0);
    EXPECT_EQ(f.IncludeFrame.Value, 0);
    EXPECT_EQ(f.StudioFrame.Value, 0);
    EXPECT_FALSE(f.IncludeFrame.Enabled);
    EXPECT_FALSE(f.StudioFrame.Enabled);
    // A disabled frame's buttons do nothing.
    f.OptIncludeClick(1);
    EXPECT_EQ(f.MoviesChoice, 0);

    // award clicked, nominees' films, winners' films
    struct Case {
        const char* award;
        Texts nominated;
        Texts won;
    } cases[] = {
        {"Best Picture", {"Alpha", "charlie"}, {"Alpha"}},
        {"Best Director", {"charlie"}, {}},
        {"Best Actor", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.award);
        f.CatComboClick(CatAwardNominees);
        f.TopListClick(RowOf(f.fTopList, c.award));
        EXPECT_EQ(Rows(f.fBotList), c.nominated);
        EXPECT_EQ(f.workCombo.ListCount(), 0);  // awards take no partner
        f.CatComboClick(CatAwardWinners);
        f.TopListClick(RowOf(f.fTopList, c.award));
        EXPECT_EQ(Rows(f.fBotList), c.won);
        EXPECT_EQ(f.fBotList.Enabled, !c.won.empty());
    }
    // Back in a talent category the frames answer again.
    f.CatComboClick(CatActors);
    EXPECT_TRUE(f.IncludeFrame.Enabled);
}

TEST_F(FilmographyWorld, ThePartnerListNamesEachCoWorkerOncePerJob) {
    Filmography f;
    Open(f, CatAllTalent, 10);
    // Flo Dual directed and produced Delta: listed twice.
    EXPECT_EQ(Rows(f.workCombo),
              (Texts{" Anyone", "Actress# Bea Actress", "Director# Dan Director",
                     "Director# Flo Dual", "Producer# Flo Dual", "Producer# Pat Producer"}));
    EXPECT_TRUE(f.workCombo.Enabled);
    EXPECT_EQ(f.workCombo.ListIndex(), 0);
    // Choosing a partner keeps the films they made together.
    f.WorkComboClick(RowOf(f.workCombo, "Director# Dan Director"));
    EXPECT_EQ(f.ChosenPartner, 1900);
    EXPECT_EQ(Rows(f.fBotList), (Texts{"Alpha", "Foxtrot"}));
    f.WorkComboClick(RowOf(f.workCombo, " Anyone"));
    EXPECT_EQ(Rows(f.fBotList), (Texts{"Alpha", "Delta", "Foxtrot"}));

    // Pat Producer worked with Cy Star as actor and as director.
    f.TopListClick(RowOf(f.fTopList, "Pat Producer"));
    EXPECT_EQ(Rows(f.workCombo),
              (Texts{" Anyone", "Actor# Al Actor", "Actor# Cy Star", "Actress# Bea Actress",
                     "Director# Cy Star", "Director# Dan Director"}));

    // Someone with no co-worker gets an empty, disabled partner box, which ignores clicks.
    f.TopListClick(RowOf(f.fTopList, "Hal Newbie"));
    EXPECT_EQ(f.workCombo.ListCount(), 0);
    EXPECT_FALSE(f.workCombo.Enabled);
    EXPECT_EQ(Rows(f.fBotList), (Texts{"Golf"}));
}

TEST_F(FilmographyWorld, DisabledListsIgnoreClicksAndUnknownIdsGetNoRow) {
    Filmography f;
    Open(f, CatActors);
    f.fTopList.Enabled = false;
    f.TopListClick(0);
    EXPECT_EQ(f.ChosenEntry, 0);
    EXPECT_EQ(f.fBotList.ListCount(), 0);
    f.catCombo.Enabled = false;
    f.CatComboClick(CatDirectors);
    EXPECT_EQ(f.ChosenCategory, CatActors);

    // The role with id 2401 is in no list, nor in anyone's partner list.
    f.catCombo.Enabled = true;
    f.CatComboClick(CatAllTalent);
    EXPECT_EQ(Rows(f.fTopList).size(), 9u);
    f.TopListClick(RowOf(f.fTopList, "Gia Prod"));
    EXPECT_EQ(Rows(f.workCombo), Texts{});
}

TEST_F(FilmographyWorld, TheStartingCategoryFollowsTheTalentShownAndClosingPutsItBack) {
    // talent id, category, selected top-list row
    struct Case {
        int id;
        int category;
        std::string selected;
    } cases[] = {
        {0, CatAllTalent, ""},
        {10, CatActors, "Al Actor"},
        {700, CatActresses, "Bea Actress"},
        {1300, CatProducers, "Pat Producer"},
        {1900, CatDirectors, "Dan Director"},
        {2400, CatDirectors, ""},
        {2401, CatAllTalent, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CurTalentId = c.id;
        CurScreen = 102;
        Filmography f;
        f.Load();
        EXPECT_EQ(CurScreen, kFilmographyScreen);
        EXPECT_EQ(f.ChosenCategory, c.category);
        EXPECT_EQ(f.catCombo.ListIndex(), c.category);
        EXPECT_TRUE(f.catCombo.Enabled);
        const int at = f.fTopList.ListIndex();
        EXPECT_EQ(at < 0 ? "" : f.fTopList.List(at), c.selected);
        EXPECT_EQ(f.fBotList.ListCount(), 0);  // no film until a row is clicked
        f.Unload();
        EXPECT_EQ(CurScreen, 102);
        EXPECT_EQ(CurTalentId, c.id);
    }
}

TEST_F(FilmographyWorld, ClosingPutsBackTheTalentRecordOfTheScreenUnderneath) {
    // The page reads the shown people into CurTalent; the screen underneath, which may write
    // its CurTalent back under CurTalentId, must find its own talent there again.
    CurTalentId = 20;
    ReadTalentRec();
    Filmography f;
    f.Load();
    f.CatComboClick(CatAllTalent);
    f.TopListClick(RowOf(f.fTopList, "Dan Director"));
    EXPECT_EQ(CurTalentId, 1900);
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Dan");
    f.Unload();
    EXPECT_EQ(CurTalentId, 20);
    EXPECT_EQ(CurTalent.FirstName.trimmed(), "Cy");
}

}  // namespace
}  // namespace velmora
