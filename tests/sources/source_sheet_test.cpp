// The source sheet: the three load paths over the scratch project (a new own idea, an own idea,
// a market source) for a person's and a computer's studio and on the production-deal screen,
// the sheet items per list mode and seller, the price label's texts and the resale price
// stored from its field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text_utils.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "sources/source_sheet.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;

class SourceSheet : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeWorkingFolder();
        OpenTestGameDict({{305, "Untitled"},
                          {306, "to be adapted"},
                          {316, "Rights"},
                          {317, "Script"},
                          {318, "Idea"},
                          {685, "Resale"},
                          {955, "Asking"},
                          {959, "Budget"},
                          {960, "Resale Price"}});
        CurPlayer = 2;
        CurGame.HumanFlags[2] = Flag::True;
        Players[2].FirstName = "Ada";
        Players[2].MiddleName = "";
        Players[2].LastName = "Stone";
        OpenProjectFile();
        OpenGameSourceFile();
        Hooks.OpenDevelopmentSheet = [this] { ++sheets; };
    }
    int sheets = 0;
};

TEST_F(SourceSheet, TheThreeLoadPaths) {
    // The scratch project of studio 2 is record 302.
    CurProject = ProjectRec();
    CurProject.Genre = 7;
    WriteProjectRec(302);
    CurSource = SourceRec();
    CurSource.Title = "Harbour Lights";
    CurSource.Kind = 4;
    CurSource.Genre = 12;
    WriteGameSourceRec(40);
    const int f = FreeFile();
    OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB02.sdb", kSourceRecLen);
    CurGame.PlayerSourceFileNo[2] = f;
    SourceRec idea;
    idea.Title = "Kites";
    idea.Kind = 3;
    PutRecord(f, 1, idea);

    ModeCode = kOwnIdeaKind;
    LoadSourceIntoProject(0);
    EXPECT_EQ(SheetSourceNo, 0);
    EXPECT_EQ(TrimBlanks(CurProject.Title.str()), "Untitled");
    EXPECT_EQ(TrimBlanks(CurProject.Storyline.str()), "to be adapted");
    EXPECT_EQ(CurProject.SourceKind, kOwnIdeaKind);
    EXPECT_EQ(CurSource.Kind, kOwnIdeaKind);
    EXPECT_EQ(TrimBlanks(CurSource.Author.str()), "Ada Stone");
    EXPECT_EQ(TrimBlanks(CurProject.SourceAuthor.str()), "Ada Stone");
    EXPECT_EQ(sheets, 1);

    // An own idea is shown with kind 40 whatever its record carries.
    LoadSourceIntoProject(1);
    EXPECT_EQ(TrimBlanks(CurProject.Title.str()), "Kites");
    EXPECT_EQ(CurProject.SourceKind, kOwnIdeaKind);
    EXPECT_EQ(sheets, 2);

    ModeCode = 4;
    LoadSourceIntoProject(40);
    EXPECT_EQ(SheetSourceNo, 40);
    EXPECT_EQ(TrimBlanks(CurProject.Title.str()), "Harbour Lights");
    EXPECT_EQ(CurProject.Genre, 12);
    EXPECT_EQ(sheets, 3);

    // The production-deal screen and a computer studio load without the sheet.
    CurScreen = 115;
    LoadSourceIntoProject(40);
    CurScreen = 5;
    CurGame.HumanFlags[2] = Flag::False;
    LoadSourceIntoProject(40);
    EXPECT_EQ(sheets, 3);
    EXPECT_EQ(TrimBlanks(CurProject.Title.str()), "Harbour Lights");
}

TEST_F(SourceSheet, PriceLabelTexts) {
    struct Case {
        int kind;
        int seller;
        int sheetNo;
        std::string caption;
    };
    const std::vector<Case> cases = {
        // kind, seller, sheet source number, caption (the test dictionary's marks: # [ ])
        {1, 0, 5, "Script# $1,500,000"},
        {7, 0, 5, "Rights# $1,500,000"},
        {40, 0, 5, "Idea# $1,500,000"},
        {40, 0, 0, "Idea# $0"},
        {20, 0, 5, "Asking# $1,500,000"},
        {20, 3, 5, "Resale# $900,000  [Asking# $1,500,000]"},
        {20, 2, 5, "Resale# $0  [Asking# $1,500,000]"},
    };
    // Regression: studio 2's own project in turnaround showed its asking price as what buying
    // it back costs, and was taken back for $0.
    CurPlayer = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CurSource = SourceRec();
        CurSource.Kind = c.kind;
        CurSource.MarketState = c.seller;
        CurSource.Price = Money(1500000);
        CurSource.MarketAmount = Money(900000);
        SheetSourceNo = c.sheetNo;
        ShowSourcePriceLabel();
        EXPECT_EQ(SrcAmtLabel.Caption, c.caption);
        EXPECT_TRUE(SrcAmtLabel.Visible);
    }
}

TEST_F(SourceSheet, SheetItemsPerModeAndSeller) {
    struct Case {
        const char* name;
        int mode;
        int seller;
        bool locked;    // market kinds: buttons above 17 gone, star rows in the locked look
        bool ownStars;  // own ideas: star columns of items 26-31
        bool resaleField;
    };
    const std::vector<Case> cases = {
        {"market", 4, 0, true, false, false},
        {"turnaround of another studio", 20, 3, false, false, false},
        {"turnaround of this studio", 20, 2, false, false, true},
        {"own idea", 40, 0, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetScreenItems();
        for (int k = 1; k <= kScreenItemCount; ++k) ScreenItems[k].Sprite1Type = 23;
        ScreenItems[3].Sprite1Type = 2;
        ScreenItems[3].Sprite1Size = 6;
        ScreenItems[27].Caption1 = "Stars";
        ModeCode = c.mode;
        CurSource = SourceRec();
        CurSource.MarketState = c.seller;
        CurSource.MarketAmount = Money(700000);
        SetSourceSheetItems();
        EXPECT_EQ(ScreenItems[5].Sprite1Type, c.locked ? -1 : 23);
        EXPECT_EQ(ScreenItems[3].Sprite1Size, c.locked ? 12 : 6);
        EXPECT_EQ(ScreenItems[40].Sprite1Type, 23);  // outside the locked ranges
        EXPECT_EQ(ScreenItems[82].Sprite1Type, c.locked ? -1 : 23);
        for (int k : {84, 88, 93}) EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << k;
        EXPECT_EQ(ItemText(ScreenItems[27].Caption1), "");
        EXPECT_EQ(ScreenItems[29].Sprite1Size, c.ownStars ? 6 : 0);
        EXPECT_EQ(ItemText(ScreenItems[89].Caption1), "Budget");
        EXPECT_EQ(ScreenLayout.LineY1[5], 26 * LineHeight);
        EXPECT_EQ(ScreenLayout.LineY1[6], 28 * LineHeight);
        const ScreenItem& resale = ScreenItems[92];
        EXPECT_EQ(resale.Sprite1Type, c.resaleField ? 22 : -1);
        if (c.resaleField) {
            EXPECT_EQ(ItemText(resale.Caption1), "Resale Price");
            EXPECT_EQ(resale.AmountSource, 24);
            EXPECT_EQ(resale.MaxAmount, Money(100000000));
            EXPECT_EQ(resale.AmountStep, Money(100000));
            EXPECT_EQ(ItemText(resale.ValueText), "$700,000");
        }
    }
}

TEST_F(SourceSheet, TheResaleFieldStoresTheAskingPrice) {
    CurSource = SourceRec();
    CurSource.Title = "Second Chances";
    CurSource.MarketState = 2;
    CurSource.MarketAmount = Money(700000);
    const int record = kTurnaroundFirstRecord + 9;
    WriteGameSourceRec(record);
    SheetSourceNo = record;
    CurScreen = 5;
    CurItem = 92;
    EditAmount = Money(1200000);
    SourceSheetClick();
    ReadGameSourceRec(record);
    EXPECT_EQ(CurSource.MarketAmount, Money(1200000));
    // Another studio's source is never changed from here.
    CurSource.MarketState = 3;
    EditAmount = Money(5);
    SourceSheetClick();
    ReadGameSourceRec(record);
    EXPECT_EQ(CurSource.MarketAmount, Money(1200000));
}

}  // namespace
}  // namespace velmora
