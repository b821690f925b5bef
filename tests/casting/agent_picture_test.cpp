// The agent's portrait: the name made a file name, the folder setting, .jpg then .bmp, the
// fallback picture, names and folders that are not plain, and the repaired agent number.
#include <gtest/gtest.h>

#include <string>

#include "casting/agent_picture.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "support/test_support.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

class AgentPicture : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        for (const char* file :
             {"PicAgent/mr__big_shot.bmp", "PicAgent/ann_fay.jpg", "PicAgent/ann_fay.bmp",
              "PicAgent/Set2/ann_fay.bmp", "PicAgent/Set2/Deep/Lo_Ray.JPG", "MstPics/ann_fay.jpg",
              "PicAgent/a_bc.bmp", "MstPics/Agent000.jpg"})
            test::WriteDataFile(file, "picture");
        AgentNames[3] = "Mr. Big Shot";
        AgentNames[4] = "Ann Fay";
        AgentNames[5] = "Lo Ray";
        AgentNames[6] = "A/B";
        AgentNames[7] = "Cy Nobody";
        AgentNames[8] = "A. Bc";
        AgentNames[25] = "Ann Fay";
        // The portrait blitter is handed the chosen path; nothing is drawn here.
        Hooks.PicFile = [this] {
            seen = PicFile;
            return std::string();
        };
    }
    std::string seen;
};

TEST_F(AgentPicture, TheAgentsNameInTheChosenFolder) {
    EXPECT_EQ(AgentPortraitName("  J. Doe "), "j__doe");
    // folder setting, agent, path chosen under the data folder
    struct Case {
        std::string folder;
        int agent;
        std::string path;
    } cases[] = {
        {"\\PicAgent", 3, "\\PicAgent\\mr__big_shot.bmp"},  // no .jpg: the .bmp
        {"\\PicAgent", 4, "\\PicAgent\\ann_fay.jpg"},
        {"", 4, "\\PicAgent\\ann_fay.jpg"},  // never set: the PicAgent folder itself
        {"\\Set2", 4, "\\PicAgent\\Set2\\ann_fay.bmp"},
        {"\\Set2\\Deep", 5, "\\PicAgent\\Set2\\Deep\\lo_ray.jpg"},  // any letter case on disk
        {"\\PicAgent", 7, "\\MstPics\\Agent000.jpg"},               // no portrait
        // A portrait saved by the image manager under its stem (the loader's own is a__bc).
        {"\\PicAgent", 8, "\\PicAgent\\a_bc.bmp"},
        {"\\PicAgent", 6, "\\MstPics\\Agent000.jpg"},     // not a plain name
        {"\\..\\MstPics", 4, "\\MstPics\\Agent000.jpg"},  // out of PicAgent
        {"\\Set2\\..\\..\\MstPics", 4, "\\MstPics\\Agent000.jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder + " " + std::to_string(c.agent));
        CurGame.AgentPicFolder = c.folder;
        CurTalent = TalentRec();
        CurTalent.AgentIdx = c.agent;
        InNegotiation[1] = 0;
        PicFile = "before";
        seen.clear();
        LoadAgentPicture();
        EXPECT_EQ(seen, DataPath + c.path);
        EXPECT_EQ(PicFile, "");
        EXPECT_EQ(InNegotiation[1], -1);
    }
}

TEST_F(AgentPicture, AnAgentNumberOutside1To100IsRepairedAndWritten) {
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    CurGame.AgentPicFolder = "\\PicAgent";
    for (const int agent : {0, 101, 255}) {
        SCOPED_TRACE(agent);
        CurTalentId = 14;
        ReadTalentRec();
        CurTalent.AgentIdx = agent;
        LoadAgentPicture();
        EXPECT_EQ(CurTalent.AgentIdx, 25);
        EXPECT_EQ(seen, DataPath + "\\PicAgent\\ann_fay.jpg");
        TalentRec stored;
        GetRecord(CurGame.TalentFileNo, 14, stored);
        EXPECT_EQ(stored.AgentIdx, 25);
    }
    // An agent in range is not written.
    CurTalent.AgentIdx = 4;
    LoadAgentPicture();
    TalentRec stored;
    GetRecord(CurGame.TalentFileNo, 14, stored);
    EXPECT_EQ(stored.AgentIdx, 25);
}

}  // namespace
}  // namespace velmora
