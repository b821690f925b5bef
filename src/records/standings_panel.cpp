// The standings panel: ten word-wrapped blocks drawn straight on the main panel, the rank
// texts read from the help file.
#include "records/standings_panel.h"

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "records/report_pages.h"
#include "records/reports_screen.h"
#include "ui/panel_styles.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kBlockWidth = 490;
constexpr int kBlocksPerColumn = 5;
constexpr int ShadowSlot = 6;   // the style colour slot of the text shadow

// The lowest points of each rank, highest rank first; below 0 and 1,000 on are record 85.
struct Rank {
    int from;
    int record;
};
const Rank kRanks[] = {{900, 84}, {800, 83}, {700, 82}, {600, 81}, {500, 80}, {400, 79}, {300, 78},
                       {200, 77}, {150, 76}, {100, 75}, {50, 74},  {25, 73},  {1, 72},   {0, 71}};

// The rank's title and description; empty when the help file cannot give them.
void RankTexts(int record, std::string& title, std::string& body) {
    try {
        ReadHelpRecord(record);
        title = CurHelp.Title.trimmed();
        body = CurHelp.Body.trimmed();
    } catch (const RuntimeError&) {
        title.clear();
        body.clear();
    }
}

// A block whose lines its five rows cannot hold (a long studio name wraps) gives up its end
// with the cut mark.
void DrawBlock(PictureBox& box, const std::string& whole, int x, int y, int player, int viewer) {
    const int flags = DT_WORDBREAK | DT_NOPREFIX;
    const std::string text =
        CutWrappedTextToFit(box, whole, {x, y, x + kBlockWidth, y + 5 * LineHeight}, flags);
    const PlayerRec& v = Players[viewer];
    if (v.StyleShadow.get() == -1) {
        box.SetForeColor(Players[player].StyleColors[ShadowSlot]);
        const int shifts[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const int passes = v.StyleOutline.get() == -1 ? 4 : 1;
        for (int k = 0; k < passes; ++k) {
            TextRect r{x + shifts[k][0], y + shifts[k][1], x + kBlockWidth + shifts[k][0],
                       y + 5 * LineHeight + shifts[k][1]};
            box.DrawText(text, r, flags);
        }
    }
    box.SetForeColor(StudioColour(player, NormalColor));
    TextRect r{x, y, x + kBlockWidth, y + 5 * LineHeight};
    box.DrawText(text, r, flags);
}

}  // namespace

int StandingRankRecord(int points) {
    if (points < 0 || points >= 1000) return 85;
    for (const Rank& r : kRanks)
        if (points >= r.from) return r.record;
    return 85;
}

std::string StandingBlockText(int player, const std::string& title, const std::string& body) {
    const PlayerRec& p = Players[player];
    const std::string name = AsStudio(player, GetPlayerFullName);
    const int points = p.StandingsValue.get();
    return UpperCaseText(title) + " " + DictMark380 + " " + CountText(points) + " Points\r\n" +
           name + " " + DictMark380 + " " + p.StudioName.trimmed() + "\r\n" + body;
}

void DrawStandingsPanel() {
    const int viewer = CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : 1;
    LoadDimmedOffice(viewer, false);
    ResetScreenItems();
    ActivePanel = 0;
    ApplyPlayerStyleToPanel();
    PictureBox* mb0 = Panel(0);
    for (int i = 1; i <= 10; ++i) {
        const int x = i <= kBlocksPerColumn ? 10 : 522;
        const int y = 16 + ((i - 1) % kBlocksPerColumn) * 6 * LineHeight;
        std::string title;
        std::string body;
        RankTexts(StandingRankRecord(Players[i].StandingsValue.get()), title, body);
        const std::string text = StandingBlockText(i, title, body);
        if (mb0) DrawBlock(*mb0, text, x, y, i, viewer);
    }
    if (mb0) mb0->Refresh();
}

}  // namespace velmora
