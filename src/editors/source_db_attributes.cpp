// The story-attributes view of the source database editor: the record's own fields in
// columns 2 and 3 and its storyline in the text block.
#include <algorithm>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/source_files.h"
#include "core/source_texts.h"
#include "core/screen_state.h"
#include "editors/list_code.h"
#include "editors/source_db_layout.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "gfx/main_window_values.h"

namespace velmora {
namespace {

// These four go in the last argument of SetSourceDBItem, where the record number and heading rows
// give -1 and Stars gives the rating itself.
constexpr int kActionButton = 23;
constexpr int kPickButton = 18;
constexpr int kSwitchButton = 20;
constexpr int kAmountArrows = 22;
constexpr int kStarColumn = 6;

// The rating is clamped to 0 to 5, so a stored 7 shows as 5. The column goes into Sprite1Size,
// which is written even for the default 0.
void Stars(int item, int caption, int rating, int column = 0) {
    SetSourceDBItem(item, GetDictText(caption), "", std::clamp(rating, 0, 5));
    ScreenItems[item].Sprite1Size = static_cast<std::int16_t>(column);
}

// Gives a row an upper limit of most and a step of 1: item 84 goes up to 15 and item 85 up to 20.
// The value text is printed as stored, without clamping.
void Amount(int item, int caption, int value, int code, int most) {
    SetSourceDBItem(item, GetDictText(caption), std::to_string(value), kAmountArrows);
    ScreenItem& it = ScreenItems[item];
    it.IsAmount = -1;
    it.AmountSource = static_cast<std::int16_t>(code);
    it.MinAmount = Money();
    it.MaxAmount = Money(most);
    it.AmountStep = Money(1);
}

// Fills items 32 to 62, the 31 rows LayOut gives column 2; a new row has to take over a spacer, or
// every later item number moves.
void FillColumn2() {
    const SourceRec& s = CurSource;
    SetSourceDBSpacer(32);
    SetSourceDBItem(33, GetDictText(1842), s.SourceRef != 0 ? "True" : "False", kSwitchButton);
    if (s.SourceRef == -1) {
        ScreenItems[33].Caption1Colour = CurGame.ItemColorGreen;
        ScreenItems[33].ValueColour = CurGame.ItemColorGreen;
    }
    SetSourceDBItem(34, "Record Number", GroupThousands(ListCode), -1);
    SetSourceDBItem(35, GetDictText(304), TrimBlanks(s.Title.str()), kActionButton);
    SetSourceDBItem(36, GetDictText(1843), s.Author.str(), kActionButton);
    SetSourceDBHelp(36, 89);
    SetSourceDBItem(37, "Storyline", "", kActionButton);
    SetSourceDBSpacer(38);
    SetSourceDBItem(39, GetDictText(360), ConvertedText(StoryTypeText, s.StoryType), kPickButton);
    SetSourceDBHelp(39, 101);
    SetSourceDBItem(40, GetDictText(59), ConvertedText(GenreText, s.Genre), kPickButton);
    SetSourceDBItem(41, GetDictText(60), ConvertedText(SubGenreText, s.SubGenre), kPickButton);
    SetSourceDBItem(42, GetDictText(62), ConvertedText(StoryEraText, s.Era), kPickButton);
    SetSourceDBItem(43, GetDictText(68), ConvertedText(CodeText30, s.StoryCode4), kPickButton);
    SetSourceDBItem(44, GetDictText(61), ConvertedText(TargetAudienceText, s.TargetAudience),
                    kPickButton);
    SetSourceDBItem(45, GetDictText(125), ConvertedText(TargetAudienceText, s.TargetAudience2),
                    kPickButton);
    SetSourceDBSpacer(46);
    SetSourceDBItem(47, GetDictText(63), ConvertedText(StorySettingText, s.Setting), kPickButton);
    SetSourceDBItem(48, GetDictText(64), ConvertedText(CodeText153, s.StoryCode3), kPickButton);
    SetSourceDBItem(49, GetDictText(65), ConvertedText(SourceSettingText, s.Locale), kPickButton);
    SetSourceDBSpacer(50);
    // StoryNumbers hold numbers of player texts, so these two rows look up the player dictionary
    // instead of converting a code.
    SetSourceDBItem(51, GetDictText(66), GetPlayerDictText(s.StoryNumbers[1]), kPickButton);
    SetSourceDBHelp(51, 270, true);
    SetSourceDBItem(52, GetDictText(67), GetPlayerDictText(s.StoryNumbers[2]), kPickButton);
    SetSourceDBHelp(52, 270, true);
    SetSourceDBSpacer(53);
    // Item 54 is the 23rd row of column 2 and heads the storyline block, whose top LayOut sets at
    // 23 and a half line heights; the spacers below leave that space free.
    SetSourceDBItem(54, "Storyline", "", -1);
    ScreenItems[54].Heading = -1;
    ScreenItems[54].Caption1Colour = CurGame.ItemColorWhite;
    for (int k = 55; k <= 62; ++k) SetSourceDBSpacer(k);
}

void FillColumn3() {
    const SourceRec& s = CurSource;
    SetSourceDBSpacer(63);
    Stars(64, 534, SourceDBAllStars);
    SetSourceDBSpacer(65);
    const int main[5] = {71, 72, 73, 74, 936};
    // Items 66 to 70 show levels 3 to 7: i = 4 puts StoryLevels[7] under caption 936 on item 70.
    // Levels 2 and 1 have rows of their own, 76 and 78.
    for (int i = 0; i < 5; ++i) Stars(66 + i, main[i], s.StoryLevels[3 + i]);
    SetSourceDBSpacer(71);
    for (int i = 0; i < 3; ++i) Stars(72 + i, 81 + i, s.StoryLevelsC[1 + i], kStarColumn);
    SetSourceDBSpacer(75);
    Stars(76, 69, s.StoryLevels[2]);
    SetSourceDBSpacer(77);
    Stars(78, 70, s.StoryLevels[1]);
    const int b[3] = {78, 79, 84};
    for (int i = 0; i < 3; ++i) Stars(79 + i, b[i], s.StoryLevelsB[1 + i], kStarColumn);
    SetSourceDBSpacer(82);
    SetSourceDBItem(83, GetDictText(932), ConvertedText(CodeText666, s.SourceStoryCode),
                    kSwitchButton);
    ScreenItems[83].ValueColour =
        s.SourceStoryCode == 2 ? CurGame.ItemColorPink[1] : CurGame.ItemColorYellow;
    Amount(84, 379, s.RightsCount1, 39, 15);
    Amount(85, 277, s.RightsCount2, 40, 20);
    SetSourceDBSpacer(86);
    SetSourceDBItem(87, GetDictText(276), ConvertedText(SourceDetailText, s.StoryCode7),
                    kPickButton);
    SetSourceDBSpacer(88);
    SetSourceDBItem(89, GetDictText(937), ConvertedText(CodeText651, s.StoryEnding), kPickButton);
    for (int k = 90; k <= 93; ++k) SetSourceDBSpacer(k);
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = CurGame.ColumnMargin;
    // The columns must be laid out in ascending order and the edges inside each from left to
    // right: edges build on ones set just before, and the left edge of columns 2 and 3 on the
    // right edge of the column before.
    for (int c = 1; c <= 3; ++c) {
        // Three columns of 31 rows give the 93 items that BuildStoryAttributeItems reports.
        L.ColRows[c] = 31;
        L.ColLeft[c] = static_cast<std::int16_t>(c == 1 ? 5 : ScaledEdge(L.ColRight[c - 1], 25));
        L.ColTop[c] = 0;
        L.ColRight[c] = static_cast<std::int16_t>(ScaledEdge(L.ColLeft[c], c == 1 ? 210 : 350));
        L.ColBottom[c] =
            static_cast<std::int16_t>(c == 1 ? PanelHeight(ActivePanel) - 2 : LineHeight * 15);
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = static_cast<std::int16_t>(L.HelpLeft[c] + m);
        L.Cap1Left[c] = L.HelpRight[c];
        L.Cap1Right[c] = static_cast<std::int16_t>(ScaledEdge(L.Cap1Left[c], c == 1 ? 180 : 140));
        L.Sprite1X[c] = L.Cap1Right[c];
        L.Sprite1End[c] = static_cast<std::int16_t>(L.Sprite1X[c] + m);
        // Column 1 gets no room for values, so both its value edges are 0.
        L.ValueLeft[c] = static_cast<std::int16_t>(c == 1 ? 0 : L.Sprite1End[c]);
        L.ValueRight[c] = static_cast<std::int16_t>(c == 1 ? 0 : ScaledEdge(L.ValueLeft[c], 200));
    }
    L.BlockText = CurSource.Storyline.str();
    L.BlockFormat = 16;
    L.BlockLeft = static_cast<std::int16_t>(ScaledEdge(L.ColLeft[2], 25));
    L.BlockTop = static_cast<std::int16_t>(LineHeight * 23 + LineHeight / 2);
    L.BlockRight = static_cast<std::int16_t>(ScaledEdge(L.BlockLeft, 330));
    L.BlockBottom = static_cast<std::int16_t>(PanelHeight(0) - 10);
}

}  // namespace

void BuildStoryAttributeItems(int& itemNo) {
    // Clears old sprites before the rows are filled; done later, it would wipe the buttons,
    // ratings and star columns set by FillColumn2 and FillColumn3.
    for (int k = 33; k <= 89; ++k) {
        ScreenItems[k].Sprite1Type = -1;
        ScreenItems[k].Sprite1Size = 0;
    }
    FillColumn2();
    FillColumn3();
    LayOut();
    const SourceRec& s = CurSource;
    // This override must follow the fill, which would otherwise rewrite the rows. From Setting 8
    // up, items 48 and 49 show text 253 and lose their pick button; StoryCode3 and Locale in the
    // record stay as they are.
    if (s.Setting > 7) {
        for (int k : {48, 49}) {
            ScreenItems[k].ValueText = GetDictText(253);
            ScreenItems[k].Sprite1Type = -1;
        }
    }
    // For story types from 2 up, "Animation" in grey takes the place of the four ratings in items
    // 78 to 81; the levels in CurSource are untouched.
    if (s.StoryType > 1) {
        for (int k = 78; k <= 81; ++k) {
            ScreenItems[k].ValueText = "Animation";
            ScreenItems[k].Sprite1Type = -1;
            ScreenItems[k].Caption1Colour = CurGame.ItemColorGrey;
            ScreenItems[k].ValueColour = CurGame.ItemColorGrey;
        }
    }
    itemNo = 93;
}

}  // namespace velmora
