// A small running game for the opening-credits tests: the working folder, the dictionaries,
// a studio with two partner studios, three hired talents and a project entering
// pre-production.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "credits/credit_design.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"

namespace velmora::test {

// Talent ids of the fixture's talent file.
constexpr int kDirectorId = 5;
constexpr int kProducerId = 6;
constexpr int kActorId = 7;

// Writes a player dictionary of 500 records: texts 251-500 are "First n" (251-400) and
// "Last n" (401-500) unless emptyCrew, in which case they are blank.
inline void OpenCrewPlayerDict(bool emptyCrew = false) {
    std::map<int, std::string> texts;
    if (!emptyCrew)
        for (int n = 251; n <= 500; ++n)
            texts[n] = (n <= 400 ? "First " : "Last ") + std::to_string(n);
    WriteDataFile("MstFiles/plyrdict.dat", DictionaryBytes(texts, 500));
    OpenPlayerDict();
}

class CreditsGame : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeWorkingFolder();
        OpenTestGameDict({{462, "a"}, {1844, "an"}, {48, "Novel"}});
        OpenCrewPlayerDict();
        WriteTalent(kDirectorId, "Ada", "", "Quill");
        WriteTalent(kProducerId, "Ezra", "J.", "Moss");
        WriteTalent(kActorId, "Lena", "", "Voss");
        OpenTalentFile();
        MainFontName = "Arial";
        SetCreditsPreviewSize(1024, 768);
        CurPlayer = 1;
        Players[1].StudioName = "Harbor Lights";
        Players[1].FirstName = "Mara";
        Players[1].MiddleName = "";
        Players[1].LastName = "Kell";
        Players[2].StudioName = "Second Reel";
        Players[3].StudioName = "Third Act";
        CurProject = ProjectRec();
        CurProject.ProjectId = Money(123456789);
        CurProject.Status = 133;
        CurProject.Title = "Night Harbor";
        CurProject.ProductionBudget = Money(50000000);
        Hire(11, kDirectorId, "Ada Quill");
        Hire(12, kProducerId, "Ezra J. Moss");
        AllocOpeningCreditsRecs();
    }

    // A talent record in the game talent file.
    static void WriteTalent(int id, const char* first, const char* middle, const char* last) {
        TalentRec t;
        t.FirstName = first;
        t.MiddleName = middle;
        t.LastName = last;
        const int no = FreeFile();
        OpenRandomFile(no, "\\SavedGames\\SG000\\QVRGameTalent.tdb", kTalentRecLen);
        PutRecord(no, id, t);
        CloseFile(no);
    }
    // Role r of CurProject filled by a hired talent.
    static void Hire(int r, int id, const char* name) {
        CurProject.RoleActive[r] = true;
        CurProject.RoleTalentId[r] = id;
        CurProject.RoleTalentName[r] = name;
    }
};

// A picture of one colour with an optional magenta square in its middle, saved as a .bmp
// under the data folder.
inline void WritePicture(const std::string& relative, int w, int h, Colour c, bool hole = false) {
    PictureBox box("fixture", w, h);
    box.SetAutoRedraw(true);
    box.FilledBox(0, 0, w - 1, h - 1, c);
    if (hole) box.FilledBox(w / 2 - 2, h / 2 - 2, w / 2 + 2, h / 2 + 2, KeyMagenta);
    std::filesystem::create_directories((DataDir() / relative).parent_path());
    ASSERT_TRUE(box.SaveImageBmp(DataPath + "\\" + relative));
}

// The designer's rules with a preview of their own: its still redraws counted, and a held
// arrow let go (release) at a chosen redraw.
class DesignerGame : public CreditsGame {
  protected:
    void SetUp() override {
        CreditsGame::SetUp();
        ScrWidth = 1024;
        ScrHeight = 768;
        MakeProjectOpeningCredits();
        preview.Move(0, 0, 571, 315);
        OpeningCreditsPages.Preview = [this]() -> PictureBox& {
            if (DesignerRedraw == -1) {
                ++redraws;
                if (releaseAfter > 0 && redraws >= releaseAfter && release) release();
            }
            return preview;
        };
    }
    PictureBox preview{"creditBG"};
    int redraws = 0;
    int releaseAfter = 0;
    std::function<void()> release;
};

// Line e of credit type t of the design in memory, without its trailing blanks.
inline std::string Line(int t, int e) {
    return CreditsElements.ElementText(t, e).rtrimmed();
}

}  // namespace velmora::test
