// A data folder for the source database editor's tests: the shipped dictionary and master
// files, generated master databases in \SourceDB, small own-idea databases in
// \SourceMyOwnIdeaDB, a chooser that hands over a chosen database and a recorder of pop-ups.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/source_record.h"
#include "editors/database_chooser.h"
#include "editors/list_code.h"
#include "editors/source_db_commands.h"
#include "editors/source_db_files.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "gfx/main_window_boxes.h"
#include "platform/random.h"
#include "setup/generator_fixture.h"
#include "setup/source_db_generator.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora::test {

inline std::string KindFileName(int kind) {
    return "QVRsource" + SourceKindCode(kind) + ".sdb";
}

// A record of an own-idea database with a title and a few fields set.
inline SourceRec OwnIdea(int n, const std::string& title) {
    SourceRec s;
    s.Kind = kOwnIdeaKind;
    s.SourceIdx = static_cast<std::int16_t>(n);
    s.Title = title;
    s.Storyline = "A storyline of idea " + std::to_string(n);
    s.StoryType = 1;
    s.Genre = 3;
    for (int r = 1; r <= kSourceRoles; ++r) {
        s.RoleKind[r] = r <= 3 ? 1 : 8;
        s.RoleTalentKind[r] = 1;
        s.RoleAge[r] = 30;
    }
    return s;
}

inline std::string Bytes(const std::vector<SourceRec>& records) {
    std::string bytes;
    for (const SourceRec& r : records)
        bytes.append(reinterpret_cast<const char*>(&r), sizeof r);
    return bytes;
}

inline std::string PadTo(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

inline std::string ReadData(const std::string& relative) {
    return ReadNativeFile(DataDir() / relative);
}

class SourceDBTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGeneratorData();
        SetDefaultPlayerRecords();
        CurPlayer = 1;  // as start-up leaves it at the main menu
        SeedRandom(95);
        std::filesystem::create_directories(DataDir() / "SourceDB");
        std::filesystem::create_directories(DataDir() / "SourceMyOwnIdeaDB");
        ShowQvForm = [this] {
            ++choosers;
            SecondaryItems[1].Caption1 = handAuthor;
            SecondaryItems[1].ScratchNo = static_cast<std::int16_t>(handKind);
            SecondaryItems[1].ValueText = handName;
            SecondaryLayout.BlockText = handDescription;
            ChooserLeftThroughUse = true;
        };
        Hooks.BuildPopUpPanel = [this] { popUps.push_back(PopUpKind); };
    }

    // Opens the editor on a screen and picks a database through item 1.
    void Open(int screen, const std::string& name, int kind) {
        CurScreen = static_cast<std::int16_t>(screen);
        OpenSourceDBEditor();
        Choose(name, kind);
    }
    void Choose(const std::string& name, int kind) {
        handName = name;
        handKind = kind;
        Click(1);
    }
    void Click(int item, int star = -1) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(star);
        SourceDBEditorClick();
    }
    // A row of the record list chosen by the player.
    void SelectRecord(int n) {
        for (std::size_t row = 0; row < SrcList.ItemData.size(); ++row)
            if (SrcList.ItemData[row] == n) {
                SrcList.ListIndex = static_cast<int>(row);
                Hooks.ClickSourceListRow(static_cast<int>(row), n);
                return;
            }
        ADD_FAILURE() << "record " << n << " is not listed";
    }

    std::string handName;
    int handKind = 0;
    std::string handAuthor = "A. Author";
    std::string handDescription = "A description";
    int choosers = 0;
    std::vector<int> popUps;
};

}  // namespace velmora::test
