// The sources screen at 1024 x 768, drawn offscreen with the shipped data folder: the faint
// screenplay page behind the market list of one kind with its first source on the sheet, and
// the own-idea list (build/renders/source_market.png and source_own_ideas.png); then buying: the
// own-idea sheet over the development sheet after the template's price label is released
// (own_idea_sheet.png), and a market source bought through its price label
// (source_bought.png), to look at.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "base/text_utils.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/random.h"
#include "sources/own_idea_sheet.h"
#include "sources/source_background.h"
#include "sources/source_list.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "support/source_price_label.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::SaveRender;

// Fills one market kind from hand-written records, renders it, then reopens the screen on a
// studio's own ideas and renders that. Besides the two pictures it checks the row counts, the
// place of the chooser buttons beside the label captions, and the price of the chosen row.
TEST(SourceScreenRender, TheMarketListAndTheOwnIdeasOverTheBackgroundPage) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 4;
    Players[3].StudioName = "Bluebird Films";
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    OpenGameSourceFile();
    // With the block starting at record 1, slot number and record number of kind 4 are the same,
    // so the loop below can use s for both.
    CurGame.SourcePoolFirst[4] = 1;
    CurGame.SourcePoolLast[4] = 12;
    const char* titles[] = {"Dear Old Town",  "Gone By Noon",   "Late Train",  "Paper Moons",
                            "The Long Field", "Harbour Lights", "Quiet Hours", "Copper Sky",
                            "North of Here",  "Silver Lining",  "Brass Band",  "Open Water"};
    for (int s = 1; s <= 12; ++s) {
        CurSource = SourceRec();
        CurSource.Title = titles[s - 1];
        // 7 and 20 share no factor, so the twelve sources get twelve different genres: s = 1 gives
        // 8, s = 2 gives 15, s = 3 gives 2.
        CurSource.Genre = 1 + (s * 7) % 20;
        // s * 5 % 13 runs through 1 to 12 without a repeat, so the prices all differ, from
        // $500,000 to $3,250,000.
        CurSource.Price = Money(250000LL * (s * 5 % 13 + 1));
        CurSource.Rating = 1 + s % 5;
        CurSource.StoryType = s % 4 == 0 ? 2 : 1;
        CurSource.GameDbIndex = s;
        CurSource.Kind = 4;
        WriteGameSourceRec(s);
        // True puts the slot on offer, whatever the field's name suggests; a slot left False is
        // not listed by the fill.
        AgentSystem.PoolSlotTaken(4, s) = Flag::True;
    }
    CurScreen = 5;
    // A fixed seed makes the drawn background page, and so the picture, the same in each run.
    SeedRandom(3);
    // Comes before the fill because opening the screen hides the list and clears the genre filter.
    ShowSourceBackground();
    ModeCode = 4;
    SetLabelCaption(SrcTypeLabel, "Magazine Article");
    std::vector<TextRect> choosers;
    {
        // The recorder lives just for this block, so the rectangles of the boxes drawn during the
        // fill are copied out before it ends.
        test::DrawnBoxes strip(Hooks.SubMenu);
        FillSourceList(4);
        for (const test::DrawnBox& b : strip.Boxes()) choosers.push_back(b.rect);
    }
    EXPECT_EQ(SrcList.Items.size(), 12u);
    // The chooser buttons stood on the first letters of "Magazine Article" and "Any Genre":
    // each label's caption begins after the button drawn on it.
    PictureBox measure("Measure", 1, 1);
    for (const WindowLabel* label : {&SrcTypeLabel, &SrcGenreLabel}) {
        SCOPED_TRACE(label->Caption);
        measure.SetFont(label->Font);
        // The caption starts at the label's indent, not at its left edge; the chooser button
        // stands in the space before it.
        const int left = label->Left + label->Indent;
        const TextRect caption{left, label->Top, left + measure.TextWidth(label->Caption),
                               label->Top + measure.TextHeight(label->Caption)};
        int under = 0;
        // Overlap is tested against the choosers of both labels, while the count takes just those
        // whose left edge lies within this label's width.
        for (const TextRect& chooser : choosers) {
            EXPECT_FALSE(test::Overlap(caption, chooser));
            if (chooser.left >= label->Left && chooser.left < label->Left + label->Width) ++under;
        }
        EXPECT_EQ(under, 1);  // the label's own chooser was drawn
    }
    // The first row is on the source sheet with its price on the label.
    EXPECT_TRUE(SrcAmtLabel.Visible);
    // The list starts in title order, so "Brass Band" comes first. It is s = 11: 55 % 13 = 3, and
    // 250,000 * (3 + 1) = $1,000,000.
    EXPECT_NE(SrcAmtLabel.Caption.find("$1,000,000"), std::string::npos);
    SaveRender(form, "source_market.png");

    const int f = FreeFile();
    OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB01.sdb", kSourceRecLen);
    // The fill reads a studio's own ideas through this file number, so the file has to stay open
    // until the list is filled.
    CurGame.PlayerSourceFileNo[1] = f;
    CurGame.PlayerSourceCount[1] = 3;
    const char* ideas[] = {"* * My New Idea * *", "The Lighthouse Keeper", "Summer of the Kites"};
    for (int n = 1; n <= 3; ++n) {
        SourceRec idea;
        idea.Title = ideas[n - 1];
        idea.Genre = 3 + n;
        idea.Available = Flag::True;
        PutRecord(f, n, idea);
    }
    // Opening the screen again clears what the market list left behind before the own ideas are
    // drawn.
    ShowSourceBackground();
    ModeCode = kOwnIdeaKind;
    SetLabelCaption(SrcTypeLabel, "My Own Idea");
    FillSourceList(kOwnIdeaKind);
    EXPECT_EQ(SrcList.Items.size(), 3u);
    SaveRender(form, "source_own_ideas.png");
}

// Takes studio 1 through two purchases in a row: its idea template, which goes by way of the
// own-idea sheet, and then a market source, which starts a project directly. The second part
// relies on the first having used slot 1.
TEST(SourcePurchaseRender, TheOwnIdeaSheetAndAMarketPurchase) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 4;
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    CurPlayer = 1;
    // True marks a project slot as free; starting a project turns its flag to 0.
    for (int s = 1; s <= kProjectSlots; ++s) Players[1].SlotFlags[s] = Flag::True;
    Players[1].StudioCash = Money(80000000);
    CurGame.OwnIdeaDBFiles[1] = "MyDB01.sdb";
    OpenProjectFile();
    OpenGameSourceFile();

    const int f = FreeFile();
    OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB01.sdb", kSourceRecLen);
    CurGame.PlayerSourceFileNo[1] = f;
    CurGame.PlayerSourceCount[1] = 2;
    const char* ideas[] = {"* * My New Idea * *", "The Lighthouse Keeper"};
    for (int n = 1; n <= 2; ++n) {
        SourceRec idea;
        idea.Title = ideas[n - 1];
        idea.Genre = 4 + n;
        idea.Kind = kOwnIdeaKind;
        idea.Available = Flag::True;
        PutRecord(f, n, idea);
    }
    CurScreen = 5;
    SeedRandom(3);
    ShowSourceBackground();
    ModeCode = kOwnIdeaKind;
    SetLabelCaption(SrcTypeLabel, "My Own Idea");
    FillSourceList(kOwnIdeaKind);
    ASSERT_EQ(SrcList.Items.size(), 2u);
    // The list is sorted, so the template is looked up by its record number, 1, rather than by an
    // assumed row.
    for (int row = 0; row < 2; ++row) {
        if (ListItemData(SrcList, row) != 1) continue;
        SrcList.ListIndex = row;
        Hooks.ClickSourceListRow(row, 1);
    }
    // The price label acts on the current source, so the test stops here if the click chose
    // another record.
    ASSERT_EQ(CurSourceId, 1);
    test::ReleaseSourcePriceLabel();
    EXPECT_EQ(ActivePanel, 1);
    // -1 is the set flag: slot 1 is still free while the sheet waits for an answer.
    EXPECT_EQ(Players[1].SlotFlags[1], -1) << "the sheet holds no slot";
    SaveRender(form, "own_idea_sheet.png");

    // No: the project starts from the idea without saving it.
    CurItem = 10;
    OwnIdeaSheetClick();
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(Players[1].SlotsInUse, 1);
    EXPECT_EQ(Players[1].SlotFlags[1], 0);

    // A market source: its row is chosen by the fill and bought through the label.
    CurGame.SourcePoolFirst[4] = 1;
    CurGame.SourcePoolLast[4] = 3;
    const char* titles[] = {"Dear Old Town", "Gone By Noon", "Late Train"};
    for (int s = 1; s <= 3; ++s) {
        CurSource = SourceRec();
        CurSource.Title = titles[s - 1];
        CurSource.Genre = 3 + s;
        // The price is the record number in millions, so the cash left at the end tells which
        // record was paid for.
        CurSource.Price = Money(1000000 * s);
        CurSource.Rating = 2;
        CurSource.GameDbIndex = s;
        CurSource.KindDbIndex = s;
        CurSource.Kind = 4;
        CurSource.Available = Flag::True;
        WriteGameSourceRec(s);
        AgentSystem.PoolSlotTaken(4, s) = Flag::True;
    }
    ModeCode = 4;
    SetLabelCaption(SrcTypeLabel, "Magazine Article");
    FillSourceList(4);
    ASSERT_EQ(SrcList.Items.size(), 3u);
    // Read before the purchase, which takes this row out of the list.
    const long long chosen = ListItemData(SrcList, 0);
    ASSERT_TRUE(SrcAmtLabel.Visible);
    test::ReleaseSourcePriceLabel();
    EXPECT_EQ(Players[1].SlotsInUse, 2);
    EXPECT_EQ(SrcList.Items.size(), 2u);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(4, static_cast<int>(chosen)), 0);
    // The own idea took slot 1, so the market purchase is in studio 1's second project record.
    ReadProjectRec(2);
    EXPECT_EQ(TrimBlanks(CurProject.Title.str()), titles[chosen - 1]);
    // The own idea cost nothing, so just the market price is missing: buying record 1 leaves
    // $79,000,000.
    EXPECT_EQ(Players[1].StudioCash, Money(80000000 - 1000000 * chosen));
    SaveRender(form, "source_bought.png");
}

}  // namespace
}  // namespace velmora
