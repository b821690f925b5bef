// The agent's portrait.
#include "casting/agent_picture.h"

#include <vector>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/picture_blits.h"
#include "images/portrait_names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr int kRepairedAgent = 25;

// The agent picture folder under the data folder: \PicAgent, or the chosen folder inside it.
// False when a part of the setting is not a plain folder name.
bool AgentFolder(std::string& folder) {
    folder = DataPath + "\\PicAgent";
    const std::string setting = ItemText(CurGame.AgentPicFolder);
    if (setting == "\\PicAgent") return true;
    return SafeJoinAll(folder, SplitComponents(setting));
}

std::string ChooseAgentPicture() {
    const std::string fallback = DataPath + "\\MstPics\\Agent000.jpg";
    std::string folder;
    if (!AgentFolder(folder)) return fallback;
    const std::string agent = ItemText(AgentNames[CurTalent.AgentIdx]);
    // The loader's own name first, then the stem the image manager saves portraits under.
    std::string stem = agent;
    MakePortraitFileName(stem);
    for (const std::string& name : {AgentPortraitName(agent), stem}) {
        for (const char* ext : {".jpg", ".bmp"}) {
            if (!IsSafeName(name + ext)) return fallback;
            const std::string path = SafeJoin(folder, name + ext);
            if (FileExists(path)) return path;
        }
    }
    return fallback;
}

}  // namespace

std::string AgentPortraitName(const std::string& agentName) {
    std::string name = LowerCaseText(TrimBlanks(agentName));
    for (char& c : name)
        if (c == '.' || c == ' ') c = '_';
    return name;
}

void LoadAgentPicture() {
    if (CurTalent.AgentIdx == 0 || CurTalent.AgentIdx > kAgentCount) {
        CurTalent.AgentIdx = kRepairedAgent;
        WriteTalentRec();
    }
    PicFile = ChooseAgentPicture();
    BlitAgentPortrait();
    PicFile.clear();
    InNegotiation[1] = -1;
}

}  // namespace velmora
