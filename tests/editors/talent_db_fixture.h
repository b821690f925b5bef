// A data folder for the talent database editor: the shipped data folder image (dictionary,
// pictures, sprites), a generated actor database and director database of 600 talent each
// (fixed seed), and helpers to open one in the editor and click its items.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "app/main_window_setup.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_record.h"
#include "editors/database_chooser.h"
#include "editors/talent_db_commands.h"
#include "editors/talent_db_files.h"
#include "editors/talent_db_screen.h"
#include "gfx/main_window_boxes.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora::test {

// A talent database of `kind` (1-4): 600 records with names, ages, salaries and ratings drawn
// from a fixed seed, CategoryIndex n in record n, the author and description spread.
inline std::string MakeTalentDatabase(int kind, const std::string& author,
                                      const std::string& description) {
    static const char* const kFirst[] = {"Ann", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal"};
    static const char* const kLast[] = {"Lee", "Moss", "Nye", "Orr", "Pike", "Quinn", "Rudd"};
    std::mt19937 draw(static_cast<unsigned>(1000 + kind));
    std::string bytes(static_cast<std::size_t>(kTalentDbBytes), '\0');
    for (int n = 1; n <= 600; ++n) {
        TalentRec t{};
        t.FirstName = kFirst[draw() % 8];
        t.MiddleName = n % 5 == 0 ? "J" : "";
        // Each name is made unique by its number.
        t.LastName = std::string(kLast[draw() % 7]) + std::to_string(n);
        t.Category = static_cast<std::uint8_t>(kind);
        t.DbValue = static_cast<std::int16_t>(n);
        t.GameDbIndex = static_cast<std::int16_t>(600 * (kind - 1) + n);
        t.Age = static_cast<std::uint8_t>(18 + draw() % 60);
        t.Gender = static_cast<std::uint8_t>(kind == 2 ? 2 : 1);
        const Money salary = Money(static_cast<int>(50000 * (1 + draw() % 300)));
        t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = salary;
        t.PerDiemMonthly = Money(static_cast<int>(1000 * (1 + draw() % 20)));
        t.AgentRating = static_cast<std::uint8_t>(draw() % 101);
        t.TalentRating = static_cast<std::uint8_t>(draw() % 101);
        t.ActionRating = static_cast<std::uint8_t>(draw() % 101);
        for (int a = 1; a <= 9; ++a) {
            t.DirectorAttrs[a] = static_cast<std::uint8_t>(draw() % 101);
            t.ProducerAttrs[a] = static_cast<std::uint8_t>(draw() % 101);
        }
        t.PicFile = "";
        t.Biography = "Born in a small town.";
        const std::size_t i = static_cast<std::size_t>(n - 1);
        t.AuthorChar = std::string(1, i < author.size() && n <= 50 ? author[i] : ' ');
        t.DescriptionChar = std::string(1, i < description.size() ? description[i] : ' ');
        std::memcpy(bytes.data() + i * kTalentRecLen, &t, sizeof t);
    }
    return bytes;
}

class TalentDbEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(UseShippedData());
        HandBoxesToGraphicsHost();
        SetUpMainWindow();
        WriteDataFile("TalentDB/Actors.tdb", MakeTalentDatabase(1, "Kim Vale", "Working actors."));
        WriteDataFile("TalentDB/Directors.tdb", MakeTalentDatabase(4, "Ana Ruiz", "Directors."));
        Hooks.HideAssistantWindow = [] {};
        Hooks.ShowMainMenuPanel = [] {};
    }

    static std::filesystem::path File(const std::string& name) {
        return DataDir() / "TalentDB" / name;
    }
    static std::string Bytes(const std::string& name) { return ReadNativeFile(File(name)); }

    // Opens the editor and the database `name` through item 1, the chooser scripted to hand
    // it over as a database of `kind`.
    static void OpenDatabase(const std::string& name, int kind) {
        OpenTalentDBEditor();
        ShowQvForm = [name, kind] {
            SecondaryItems[1].Caption1 = "Kim Vale";
            SecondaryItems[1].ScratchNo = static_cast<std::int16_t>(kind);
            SecondaryItems[1].ValueText = name;
            SecondaryLayout.BlockText = "Working actors.";
        };
        Click(1);
    }

    static void Click(int item, int star = 0, Money amount = Money()) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(star);
        EditAmount = amount;
        TalentDBEditorClick();
    }

    // The next text entries answer these texts in turn.
    static void Answer(std::vector<std::string> answers) {
        auto queue = std::make_shared<std::vector<std::string>>(std::move(answers));
        Hooks.ShowTextEntry = [queue] {
            if (queue->empty()) {
                ADD_FAILURE() << "an unexpected text entry";
                WorkText.clear();
                return;
            }
            WorkText = queue->front();
            queue->erase(queue->begin());
        };
    }
};

}  // namespace velmora::test
