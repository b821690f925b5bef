// Test helpers for the awards: a working folder with a film vault of named films, a game in
// its second year, consideration entries made slot by slot, and the game the award screens
// are drawn in.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_record.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "setup/dimmed_office.h"
#include "support/test_support.h"
#include "turn/award_considerations.h"
#include "ui/panel_styles.h"

namespace velmora::test {

inline constexpr const char* kVaultPath = "SavedGames/SG000/FilmVault.dat";
inline constexpr const char* kAwardPath = "SavedGames/SG000/award.dat";

// The title of vault film n in these fixtures.
inline std::string FilmTitle(int n) {
    return "Film " + std::to_string(n);
}
// The project id of vault film n in these fixtures.
inline long long FilmProjectId(int n) {
    return 500000000LL + n;
}

// Writes a vault of `films` films, film n titled FilmTitle(n) with project id FilmProjectId(n).
inline void WriteVault(int films) {
    std::string bytes;
    for (int n = 1; n <= films; ++n) {
        ProjectRec film;
        film.Title = FilmTitle(n);
        film.ProjectId = Money(FilmProjectId(n));
        film.VaultNo = n;
        bytes.append(reinterpret_cast<const char*>(RecordBytes(film)), kVaultRecLen);
    }
    WriteDataFile(kVaultPath, bytes);
}

// Vault film n as it stands on the disk.
inline ProjectRec VaultFilmOnDisk(int n) {
    const std::string bytes = ReadNativeFile(DataDir() / kVaultPath);
    ProjectRec film;
    std::memcpy(RecordBytes(film), bytes.data() + static_cast<std::size_t>(n - 1) * kVaultRecLen,
                kVaultRecLen);
    return film;
}

// Award record n of award.dat as it stands on the disk (zeros past the end).
inline AwardRec AwardOnDisk(int n) {
    AwardRec award;
    const std::string bytes = ReadNativeFile(DataDir() / kAwardPath);
    const std::size_t at = static_cast<std::size_t>(n - 1) * kAwardRecLen;
    if (bytes.size() >= at + kAwardRecLen)
        std::memcpy(RecordBytes(award), bytes.data() + at, kAwardRecLen);
    return award;
}

// A game in its third year (1992) whose previous year had premieres, with an empty award
// buffer and a vault of `films` films.
inline void StartAwardYear(int films) {
    MakeWorkingFolder();
    OpenTestGameDict({{946, "That film is not in the film vault."}});
    CurGame.GameYear = 1992;
    CurGame.YearsPlayed = 2;
    CurGame.YearReleaseCounts[2] = 5;
    ClearAwardRec();
    WriteVault(films);
}

// A gathered consideration entry for vault film `film` of studio `studio`, with no slot put up.
inline AwardConRec ConEntry(int film, int studio = 1, int genre = 3) {
    AwardConRec e;
    e.FilmNo = film;
    e.Consider = true;
    e.Gathered = true;
    e.Genre = genre;
    e.Studio = studio;
    e.ReleaseMonth = 6;
    e.StudioName = "Studio " + std::to_string(studio);
    e.Domestic = Money(1000 * film);
    e.Foreign = Money(2000 * film);
    e.Ancillary = Money(3000 * film);
    e.SlotHolderName[0] = FilmTitle(film);
    return e;
}

// Puts slot k of e up for category c.
inline void PutUp(AwardConRec& e, int k, int c, int performance, int difficulty,
                  const std::string& name, int talentId = 0, int role = 0) {
    e.SlotCategory[k] = c;
    e.SlotPerformance[k] = performance;
    e.SlotDifficulty[k] = difficulty;
    e.SlotHolderName[k] = name;
    e.SlotTalentId[k] = talentId;
    e.SlotNumber[k] = role;
}

// The game the award screens are drawn in: three studios in March 2006, the third year played,
// with six releases the year before; an empty game talent file and award file in the working
// folder; studio 1 played by a person in the default office, dimmed, and the main panel in its
// style. The main window is built first.
inline void MakeCeremonyGame() {
    MakeWorkingFolder();
    WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                  std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
    OpenTalentFile();
    WriteDataFile(kAwardPath, std::string(101LL * kAwardRecLen, '\0'));
    CurPlayer = 1;
    CurGame.NumStudios = 3;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.GameYear = 2006;
    CurGame.GameMonth[1] = 3;
    CurGame.YearsPlayed = 2;
    CurGame.YearReleaseCounts[2] = 6;
    Players[1].OfficePicture = "office01.jpg";
    MakeDimmedOffice(1);
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
}

}  // namespace velmora::test
