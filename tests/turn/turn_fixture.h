// A game for the turn engine's tests: the shipped dictionary, the working folder with an empty
// project file (and, for games whose computer studios play, an empty talent file), a game of n
// studios in a chosen month, and a recording of the phases as they run ("studio:phase").
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "agenda/agenda_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "turn/turn_phases.h"

namespace velmora::test {

struct TurnFixture : ::testing::Test {
    std::vector<std::string> ran;

    void SetUp() override {
        SetUpAgendaFolder();
        OpenProjectFile();
        // The least turn start draws on the main window; the engine's tests look at its place.
        TurnPhases.StartHumanTurn = nullptr;
        // The source pool's renewal reads the master databases; its own tests run it.
        TurnPhases.RenewSourcePool = nullptr;
        // The talent events read the talent file; their own tests run them.
        TurnPhases.TalentRetiringCheck = nullptr;
        TurnPhases.CheckTalentDies = nullptr;
        TurnPhases.RunYearEnd = nullptr;
        TurnPhases.StartNewTalent = nullptr;
        TurnPhaseRecorder = [this](std::string_view name) {
            ran.push_back(std::to_string(CurPlayer) + ":" + std::string(name));
        };
        Month(5, 2);
        CurGame.Difficulty = 1;  // the monthly expense's row
    }

    // An empty game talent file of every talent id (none in play), open. A computer studio
    // rich enough for production deals reads the records of the talent it looks at.
    static void OpenEmptyTalentFile() {
        WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                      std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
        OpenTalentFile();
    }

    // The game of `studios` studios; those listed are run by people. Studio `ending` has the
    // turn.
    void Game(int studios, std::initializer_list<int> humans, int ending) {
        GameRec& g = CurGame;
        g.NumStudios = studios;
        for (int s = 1; s <= 10; ++s) g.HumanFlags[s] = 0;
        for (int s : humans) g.HumanFlags[s] = Flag::True;
        CurPlayer = ending;
        g.TurnIndex = ending;
    }

    // The month being played: month 1-12 of game year `year` (1 = the first year).
    void Month(int month, int year) {
        GameRec& g = CurGame;
        g.GameMonth[1] = month;
        g.GameMonth[2] = (year - 1) * 12 + month;
        g.YearsPlayed = year - 1;
        g.GameYear = 1999 + year;
    }

    // The recorded phases whose names are listed, in order.
    std::vector<std::string> Ran(std::initializer_list<std::string_view> names) const {
        const std::set<std::string_view> wanted(names);
        std::vector<std::string> out;
        for (const std::string& r : ran)
            if (wanted.count(std::string_view(r).substr(r.find(':') + 1))) out.push_back(r);
        return out;
    }

    // True when the phase ran for the studio.
    bool RanFor(int studio, std::string_view name) const {
        const std::string entry = std::to_string(studio) + ":" + std::string(name);
        for (const std::string& r : ran)
            if (r == entry) return true;
        return false;
    }
};

// A film made and ready for release: greenlit, through its three phases, its first cut made.
inline ProjectRec MadeFilm() {
    ProjectRec p;
    p.Greenlight = true;
    p.PreProductionStarted = true;
    p.ProductionStarted = true;
    p.PostProductionStarted = true;
    p.ReadyForRelease = true;
    return p;
}

// Writes a project into slot `slot` of the studio (its own slot number set).
inline void PutProject(int studio, int slot, ProjectRec p) {
    const int keep = CurPlayer;
    CurPlayer = studio;
    p.ProjectIdx = slot;
    CurProject = p;
    WriteProjectRec(slot);
    CurPlayer = keep;
}

// The project in slot `slot` of the studio.
inline ProjectRec GetProject(int studio, int slot) {
    const int keep = CurPlayer;
    CurPlayer = studio;
    ReadProjectRec(slot);
    CurPlayer = keep;
    return CurProject;
}

}  // namespace velmora::test
