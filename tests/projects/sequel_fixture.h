// The sequel tests' world: the sentinel dictionary (text n reads "T<n>"), studio 3 played by a
// person with every project slot free, a game talent file, the project file and the film vault,
// and helpers that store released films and load one as the vault screen does.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_fixture.h"
#include "finance/ledger.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "records/film_vault_file.h"
#include "ui/file_chooser.h"
#include "ui/screen_items.h"

namespace velmora::test {

constexpr int kStudio = 3;  // OpenNewsWorld's current player

struct Posting {
    int category;
    long long amount;
    bool operator==(const Posting&) const = default;
};

class SequelWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenNewsWorld();
        MakeWorkingFolder();
        OpenProjectFile();
        WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                      std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
        OpenTalentFile();
        LoadLabelArrays();
        CurGame.HumanFlags[kStudio] = Flag::True;
        for (int s = 1; s <= kProjectSlots; ++s) Players[kStudio].SlotFlags[s] = Flag::True;
        ScrWidth = 1024;
        ColumnMargin = 20;
        CurScreen = 17;
        CurPage = 10;
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        Hooks.ShowTextEntry = [this] {
            WorkText = escape ? "" : typed;  // Escape empties the entry
            EscapePressed = escape ? -1 : 0;
        };
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            postings.push_back({category, amount.raw()});
        };
    }
    void TearDown() override { LedgerPostingRecorder = {}; }

    // The talent's record; the tables hold him in play unless the record says he died.
    static void PutTalent(int id, const TalentRec& t) {
        PutRecord(CurGame.TalentFileNo, id, t);
        TalentStatus.TalentActive[id] = t.Dead != Flag::True;
    }

    // A released film of the studio: genre 3, released in 1999, no talent yet.
    static ProjectRec Film(const std::string& title) {
        ProjectRec f;
        f.OwnerStudio = kStudio;
        f.Title = title;
        f.Genre = 3;
        f.ReleaseYear = 1999;
        f.ReleaseMonth = 6;
        f.sqAnchor = -1;
        f.RandomFactor = 50;
        f.BuzzFactor = 2;
        for (int k = 1; k <= 7; ++k) f.StoryLevels[k] = 2;
        return f;
    }
    // Gives the film earnings of `earned`: its studio halves of the two grosses.
    static void Earn(ProjectRec& f, long long earned) {
        f.RevenueA[2] = Money(earned / 2);
        f.RevenueB[2] = Money(earned - earned / 2);
        f.RevenueTotal8 = Money(earned);
    }
    // Hires talent `id` into role r under a sequel clause (or none when `clause` is false).
    static void Hire(ProjectRec& f, int r, int id, bool clause, long long minimum,
                     long long sequelSalary, int sequelPoints) {
        f.RoleHiredId[r] = id;
        f.RoleTalentId[r] = id;
        f.RoleTalentName[r] = "Talent " + std::to_string(id);
        f.RoleSequelContract[r] = clause;
        f.RoleDiscovered[r] = clause ? -1 : 0;
        f.RoleSequelAmount1[r] = Money(minimum);
        f.RoleSequelAmount2[r] = Money(sequelSalary);
        f.RoleSequelByte[r] = sequelPoints;
    }
    // Premieres the film into the vault; returns its vault number.
    static int Store(const ProjectRec& f) {
        CurProject = f;
        AddFilmToVault();
        return CurProject.VaultNo;
    }
    // The vault screen's choice of film n: into the vault buffer and CurProject.
    static void Choose(int n) {
        ASSERT_TRUE(ReadVaultFilm(n));
        CopyVaultFilmToProject();
        VaultFilmShown = true;
        ChooserIndex = n;
    }
    static ProjectRec Slot(int s) {
        const int player = CurPlayer;
        CurPlayer = kStudio;
        ReadProjectRecCopy(s);
        CurPlayer = player;
        return ProjectCopy;
    }

    std::vector<int> helps;
    std::vector<Posting> postings;
    std::string typed;
    bool escape = false;
};

}  // namespace velmora::test
