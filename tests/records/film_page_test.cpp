// The filmography's film page, as drawn: the highlighted rows, the title block of a released
// and of an unreleased film, the award results held back until April, the screenplay awards,
// the rating strips and the person block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/film_page.h"
#include "records/filmography_fixture.h"

namespace velmora {
namespace {

using test::MakeFilm;

constexpr Colour kRed = RGB(255, 0, 0);

// Each test drives a real Filmography and reads back the texts it draws. The recorder installed in
// SetUp appends every text call to calls_, which Drawn and WasDrawn then search by exact text.
class FilmPage : public test::FilmographyTest {
  protected:
    void SetUp() override {
        test::FilmographyTest::SetUp();
        SetTextRecorder([this](const TextDrawCall& call) { calls_.push_back(call); });
        // The last argument is the film count that the person block prints: 3 gives "3 Movies" and
        // 1 gives "1 Movie", so the two talents cover the plural and the singular.
        PutTalent(10, "Al", "Actor", 3);
        PutTalent(1900, "Dan", "Director", 1);
    }
    // The recorder's lambda holds this, so it has to go before the fixture does; a later draw
    // would otherwise append to a destroyed calls_.
    void TearDown() override { SetTextRecorder({}); }

    // Opens the browser on the film, with the person (and partner) chosen, and draws its page.
    void Draw(const ProjectRec& film, bool inVault, int category, int person, int partner = 0) {
        if (inVault)
            AddToVault(film);
        else
            PutProject(1, film);
        // The film has to be stored before this, since Load is what brings it into the browser.
        f_.Load();
        f_.CatComboClick(category);
        // Rows are found by their item data, not their position, so the sort order of the list
        // does not matter.
        for (int i = 0; i < f_.fTopList.ListCount(); ++i)
            if (f_.fTopList.ItemData(i) == person) f_.TopListClick(i);
        if (partner != 0)
            for (int i = 0; i < f_.workCombo.ListCount(); ++i)
                if (f_.workCombo.ItemData(i) == partner) f_.WorkComboClick(i);
        // Both ways of storing the film must end with entry 1 chosen. A failed ASSERT leaves only
        // Draw, not the calling test, which then goes on with whatever calls_ holds.
        ASSERT_EQ(f_.ChosenFilm, 1);
        // Drops the texts recorded while loading and choosing, so that the searches see the film
        // page alone. References returned by Drawn before this point no longer hold.
        calls_.clear();
        f_.PrintFilmChoice();
    }
    // The draw call of a text; a failure when it was not drawn.
    const TextDrawCall& Drawn(const std::string& text) const {
        for (const TextDrawCall& c : calls_)
            if (c.text == text) return c;
        ADD_FAILURE() << "not drawn: " << text;
        // Static, so the returned reference outlives the call; the blank record lets the test run
        // on and report its other mismatches too.
        static const TextDrawCall none;
        return none;
    }
    bool WasDrawn(const std::string& text) const {
        for (const TextDrawCall& c : calls_)
            if (c.text == text) return true;
        return false;
    }

    Filmography f_;
    std::vector<TextDrawCall> calls_;
};

// Roles 1 and 2 are the cast, 11 the director and 12 the producer. Element 1 of each revenue block
// is that side's gross, so the page should add 12,500,000 and 2,500,000 to 15,000,000 worldwide.
ProjectRec Alpha() {
    ProjectRec p = MakeFilm("Alpha", 2,
                            {{1, 10, "Al Actor"},
                             {2, 700, "Bea Actress"},
                             {11, 1900, "Dan Director"},
                             {12, 1300, "Pat Producer"}});
    p.CharacterName[1] = "Captain Vale";
    p.Genre = 1;
    p.ReleaseYear = 2030;
    p.ReleaseMonth = 3;
    p.RevenueA[1] = Money(12500000);
    p.RevenueB[1] = Money(2500000);
    p.Storyline = "A captain sails home.";
    return p;
}

TEST_F(FilmPage, ThePersonIsBoldThePartnerRedAndTheWriterMatchedByName) {
    ProjectRec film = Alpha();
    // The writer is stored as a name with no talent id, so only a comparison with the chosen
    // person's name can highlight this row.
    film.WritingCredit = "Al Actor";
    Draw(film, true, CatActors, 10, 1900);
    const TextDrawCall& actor = Drawn("Al Actor");
    EXPECT_TRUE(actor.font.bold);
    EXPECT_EQ(actor.colour, 0);
    EXPECT_EQ(actor.flags, DT_RIGHT);
    // Rows 1 to 5 come before the cast, so acting role n stands on credit row n + 5: role 1 is row
    // 6.
    EXPECT_EQ(actor.rect, (TextRect{305, CreditRowTop(6), 595, 525}));
    const TextDrawCall& director = Drawn("Director Dan Director");
    EXPECT_TRUE(director.font.bold);
    EXPECT_EQ(director.colour, kRed);
    const TextDrawCall& writer = Drawn("Writer Al Actor");
    EXPECT_TRUE(writer.font.bold);
    EXPECT_EQ(writer.colour, kRed);
    EXPECT_FALSE(Drawn("Bea Actress").font.bold);
    EXPECT_FALSE(Drawn("Producer Pat Producer").font.bold);
    const TextDrawCall& character = Drawn("Captain Vale");
    EXPECT_EQ(character.flags, DT_LEFT);
    EXPECT_EQ(character.rect.top, CreditRowTop(6));

    // The title block of a released film, and the chosen person beside the picture.
    const TextDrawCall& title = Drawn(
        "Alpha\r\nAction\r\n\r\nBlue Owl Studios\r\nMarch 2030\r\n\r\n$12,500,000 Domestic "
        "Gross\r\n$2,500,000 Foreign Gross\r\n$15,000,000 Worldwide Gross\r\n");
    EXPECT_EQ(title.flags, DT_CENTER | DT_WORDBREAK);
    EXPECT_EQ(title.rect, (TextRect{305, 100, 595, 435}));
    const TextDrawCall& person = Drawn("\r\n\r\nAl Actor\r\n\r\n3 Movies");
    EXPECT_EQ(person.rect, (TextRect{750, 100, kFilmFaceWidth - 20, 250}));
    EXPECT_TRUE(f_.filmPic.Visible());
    EXPECT_EQ(f_.filmPic.Left(), 605);
    EXPECT_EQ(Drawn("A captain sails home.").rect, (TextRect{310, 535, 1000, 685}));
}

TEST_F(FilmPage, AnUnreleasedFilmShowsNotYetAndNoReleaseDate) {
    ProjectRec film = Alpha();
    // Year 0 alone marks the film as unreleased. Alpha's month and grosses stay set, and the
    // expected title block must show none of them.
    film.ReleaseYear = 0;
    Draw(film, false, CatDirectors, 1900);
    EXPECT_TRUE(WasDrawn(
        "Alpha\r\nAction\r\n\r\nBlue Owl Studios\r\nNo Release Date\r\n\r\n NOT YET\r\n\r\n "
        "RELEASED\r\n"));
    EXPECT_TRUE(WasDrawn("\r\n\r\nDan Director\r\n\r\n1 Movie"));
    EXPECT_TRUE(ProducerRatingStrip(f_.Film(1)).empty());
}

// The game year is held at 2031. A 2030 film shows no result in February or March and shows it
// from April, while a 2029 film shows it even in February because its own April has passed.
TEST_F(FilmPage, AwardResultsWaitForAprilAfterTheReleaseYear) {
    // game month, release year, "Won" shown
    struct Case {
        int month;
        int releaseYear;
        bool won;
    } cases[] = {{2, 2030, false}, {3, 2030, false}, {4, 2030, true}, {2, 2029, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.releaseYear));
        FilmEntry film;
        film.ReleaseYear = static_cast<std::int16_t>(c.releaseYear);
        // These flags are 16-bit style truth values, with -1 for true. Award 2 feeds the
        // director's row 1, and acting role 1 feeds row 6, so both kinds of result are checked.
        film.AwardNominated[2] = film.AwardWon[2] = -1;
        film.RoleTalentId[1] = 10;
        film.ActingNominated[1] = film.ActingWon[1] = -1;
        FilmPageView view;
        view.gameYear = 2031;
        view.gameMonth = c.month;
        const CreditRows rows = BuildCreditRows(film, view);
        EXPECT_EQ(rows[1].award, "Best Director");  // nominations always show
        EXPECT_EQ(rows[1].result, c.won ? "Won" : "");
        EXPECT_EQ(rows[6].result, c.won ? "Won" : "");
    }
}

TEST_F(FilmPage, AwardTextsFollowTheRoleAndTheScreenplayKind) {
    FilmEntry film;
    for (int n = 1; n <= 10; ++n) film.RoleTalentId[n] = static_cast<std::int16_t>(n);
    // The sexes alternate so that roles 1 and 2 give the two lead awards and roles 3 and 4 the two
    // supporting ones, on rows 6 to 9.
    film.RoleSex[1] = 1;
    film.RoleSex[2] = 2;
    film.RoleSex[3] = 1;
    film.RoleSex[4] = 2;
    for (int n = 1; n <= 4; ++n) film.ActingNominated[n] = -1;
    // With both screenplay awards nominated, row 2 is expected to carry the adaptation text, and
    // the win flag of award 7 is enough for "Won".
    film.AwardNominated[7] = film.AwardNominated[8] = -1;
    film.AwardWon[7] = -1;
    film.AwardNominated[1] = -1;
    const CreditRows rows = BuildCreditRows(film, FilmPageView{});
    EXPECT_EQ(rows[2].award, "Best Screenplay Adaptation");
    EXPECT_EQ(rows[2].result, "Won");
    EXPECT_EQ(rows[3].award, "Best Picture");
    EXPECT_EQ(rows[6].award, "Best Actor");
    EXPECT_EQ(rows[7].award, "Best Actress");
    EXPECT_EQ(rows[8].award, "Best Supporting Actor");
    EXPECT_EQ(rows[9].award, "Best Supporting Actress");
    // Role 5 is filled but not nominated, so its award text stays blank.
    EXPECT_EQ(rows[10].award, "");
}

TEST_F(FilmPage, AwardCategoriesHighlightNothingAndShowNoPerson) {
    ProjectRec film = Alpha();
    film.AwardFlagsA[2] = true;
    film.AwardFlagsB[2] = true;
    Draw(film, true, CatAwardWinners, 2);  // "Best Director"
    EXPECT_FALSE(Drawn("Director Dan Director").font.bold);
    EXPECT_FALSE(f_.filmPic.Visible());
    EXPECT_EQ(Drawn("Best Director").rect, (TextRect{737, CreditRowTop(1), 937, 525}));
    EXPECT_EQ(Drawn("Won").flags, DT_CENTER);
    // "Movie" is part of both the singular and the plural count, so this one search rules out any
    // person block.
    for (const TextDrawCall& c : calls_) EXPECT_EQ(c.text.find("Movie"), std::string::npos);
    // With " Anyone" the empty producer row of another film is not highlighted either.
    FilmEntry empty;
    FilmPageView anyone;
    anyone.chosenEntry = 10;
    for (const CreditRow& row : BuildCreditRows(empty, anyone)) EXPECT_FALSE(row.bold);
}

TEST_F(FilmPage, RatingStripsShowEachFilledRoleAboveZeroAndAVaultFilmsProducer) {
    FilmEntry film;
    film.InVault = -1;
    // Role 11 has a rating but no talent id here, and its strip is still expected; the filled
    // check shows only on the acting roles.
    film.RoleRatings[11] = 45;  // director: bracket 3
    film.RoleRatings[13] = 0;   // writer: no strip
    film.RoleTalentId[1] = 10;
    film.RoleRatings[1] = 85;  // bracket 5
    film.RoleTalentId[3] = 30;
    film.RoleRatings[3] = 0;   // filled, rated 0: no strip
    film.RoleRatings[4] = 70;  // not filled: no strip
    film.RoleRatings[12] = 0;  // the producer's shows even at 0
    // A strip is left, top and bracket. They follow the credit rows, not the role numbers, so the
    // director's role 11 comes before role 1, 80 lower on the page.
    EXPECT_EQ(CreditRatingStrips(film), (std::vector<RatingStrip>{{602, 285, 3}, {602, 365, 5}}));
    EXPECT_EQ(ProducerRatingStrip(film), (std::vector<RatingStrip>{{380, 132, 1}}));
    // The ratings are unchanged, so the vault flag alone decides whether the producer's strip
    // appears.
    film.InVault = 0;
    EXPECT_TRUE(ProducerRatingStrip(film).empty());
}

}  // namespace
}  // namespace velmora
