// Opening the filmography: refused with a message while the vault holds no film.
#include <gtest/gtest.h>

#include "casting/filmography_opener.h"
#include "core/data_files_fixture.h"
#include "core/project_file.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"
#include "support/test_support.h"

namespace velmora {
namespace {

TEST(FilmographyOpener, TheWindowOpensOnlyOnceTheVaultHoldsAFilm) {
    test::MakeWorkingFolder();
    test::OpenTestGameDict({{1992, "No films yet."}});
    int shown = 0;
    // The counter stands in for the window, so an opening can be checked without showing a form.
    // The lambda refers to the local counter and is valid only while this test runs.
    ShowFilmForm = [&shown] { ++shown; };
    test::ExpectMessage();
    OpenFilmography();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "No films yet.");
    EXPECT_EQ(shown, 0);

    CurProject = ProjectRec();
    AddFilmToVault();
    OpenFilmography();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(VaultFileNo, 0);
    // The one message left is from the refused opening, so the successful opening added none.
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

}  // namespace
}  // namespace velmora
