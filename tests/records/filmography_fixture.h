// A small game for the filmography tests: a dictionary, the talent and project files, films
// put into the vault and the project slots, and helpers that cast them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora::test {

// One role of a film: role 1-12, talent id, the name stored with the role and its sex code
// (-1: 1 for ids up to 600, 2 for 601-1200, 1 otherwise in a cast role; 0 for roles 11, 12).
struct Role {
    int role;
    int id;
    std::string name;
    int sex = -1;
};

inline ProjectRec MakeFilm(const std::string& title, int owner, const std::vector<Role>& roles) {
    ProjectRec p;
    p.Title = title;
    p.OwnerStudio = owner;
    p.ProjectIdx = 1;
    p.sqAnchor = -1;
    for (const Role& r : roles) {
        p.RoleTalentId[r.role] = r.id;
        p.RoleTalentName[r.role] = r.name;
        int sex = r.sex;
        if (sex < 0) sex = r.role > 10 ? 0 : (r.id >= 601 && r.id <= 1200 ? 2 : 1);
        p.RoleTalentKind[r.role] = sex;
    }
    return p;
}

class FilmographyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeWorkingFolder();
        OpenTestGameDict({{165, "Action"},
                          {166, "Adventure"},
                          {333, "February"},
                          {334, "March"},
                          {335, "April"},
                          {400, "Any Genre"},
                          {946, "That film is not in the film vault."},
                          {1489, "Talent record"},
                          {1490, "could not be read."}});
        AppTitle = "Velmora";
        WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                      std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
        OpenTalentFile();
        OpenProjectFile();
        CurPlayer = 1;
        Players[1].StudioName = "Red Lion Pictures";
        Players[2].StudioName = "Blue Owl Studios";
        Players[3].StudioName = "Green Fox Films";
        CurGame.GameYear = 2031;
        CurGame.GameMonth[1] = 6;
    }

    // Premieres the film into the vault as its next film.
    static void AddToVault(const ProjectRec& film) {
        CurProject = film;
        AddFilmToVault();
    }
    // Puts the film into record n of the project file.
    static void PutProject(int n, ProjectRec film) { PutRecord(CurGame.ProjectFileNo, n, film); }
    // Stores a talent record: its kind, names and film count.
    static void PutTalent(int id, const std::string& first, const std::string& last,
                          int totalFilms = 1) {
        TalentRec t;
        t.Category = id <= 600 ? 1 : id <= 1200 ? 2 : id <= 1800 ? 3 : 4;
        t.FirstName = first;
        t.LastName = last;
        t.MiddleName = "";
        t.TotalFilms = totalFilms;
        PutRecord(CurGame.TalentFileNo, id, t);
    }

  public:
    // The rows of a list, in order.
    static std::vector<std::string> Rows(const PopUpListBox& list) {
        std::vector<std::string> rows;
        for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
        return rows;
    }
    // The row of a list whose text is `text`; a test failure and -1 when there is none.
    static int RowOf(const PopUpListBox& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) return i;
        ADD_FAILURE() << "no row " << text;
        return -1;
    }
};

}  // namespace velmora::test
