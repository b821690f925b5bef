// The sources screen's kind and genre labels after a kind or a genre is chosen, drawn offscreen
// at 1024 x 768 and 1280 x 1024 with the shipped data folder: the chosen kind, and the chosen
// genre and its count, show whole, after their chooser buttons and clear of the price; the genre
// before the sort button (build/renders/source_genre_<width>.png and
// build/renders/source_kind_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/window_input.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/startup_files.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/random.h"
#include "sources/source_background.h"
#include "sources/source_list.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/pop_up_pick.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/popup_input.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

// Where a window label's caption stands.
TextRect CaptionBox(const WindowLabel& label) {
    PictureBox measure("Measure", 1, 1);
    measure.SetFont(label.Font);
    const int width = measure.TextWidth(label.Caption);
    int left = label.Left + label.Indent;
    if (label.Alignment == 2) left = label.Left + (label.Width - width) / 2;
    return {left, label.Top, left + width, label.Top + measure.TextHeight(label.Caption)};
}

// The shipped data and a game of four studios whose magazine articles (kind 4) are on offer: 160
// sources, 148 of them romantic comedies (genre 41).
void MagazineArticlesOnOffer() {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 4;
    test::MakeWorkingFolder();
    CurPlayer = 1;
    OpenProjectFile();
    OpenGameSourceFile();
    constexpr int kSources = 160;
    CurGame.SourcePoolFirst[4] = 1;
    CurGame.SourcePoolLast[4] = kSources;
    for (int s = 1; s <= kSources; ++s) {
        CurSource = SourceRec();
        CurSource.Title = "Source " + std::to_string(s);
        CurSource.Genre = s <= 148 ? 41 : 1 + s % 20;
        CurSource.Price = Money(250000LL * (s % 13 + 1));
        CurSource.Rating = 1 + s % 5;
        CurSource.GameDbIndex = s;
        CurSource.Kind = 4;
        WriteGameSourceRec(s);
        AgentSystem.PoolSlotTaken(4, s) = Flag::True;
    }
}

// The sources screen of the magazine articles, as the menu bar opens it.
void OpenMagazineArticles() {
    CurScreen = 5;
    SeedRandom(3);
    ShowSourceBackground();
    ModeCode = 4;
    SetLabelCaption(SrcTypeLabel, "Magazine Article");
    FillSourceList(4);
}

// "Romantic Comedy (148)" read "Romantic Comedy (148" under the sort button at 1024 x 768.
TEST(SourceGenreFitRender, AChosenGenreAndItsCountShowWhole) {
    ASSERT_NO_FATAL_FAILURE(MagazineArticlesOnOffer());
    const std::string chosen = "Romantic Comedy " + DictMark441 + "148" + DictMark442;
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenMagazineArticles();
        // The genre chooser, as the player opens it, and the romantic comedies in it.
        SourceLabelDown(2, SrcGenreLabel.Left + 5, SrcGenreLabel.Top + 5);
        SourceLabelUp(2, SrcGenreLabel.Left + 5, SrcGenreLabel.Top + 5);
        int entry = 0;
        for (int i = 1; i <= PopUpState.PopCount; ++i)
            if (PopUpItems[i].EntryText.trimmed() == chosen) entry = i;
        ASSERT_GT(entry, 0) << chosen;
        std::vector<TextRect> choosers;
        {
            test::DrawnBoxes strip(Hooks.SubMenu);
            test::PickPopUpLine(entry);
            for (const test::DrawnBox& b : strip.Boxes()) choosers.push_back(b.rect);
        }
        EXPECT_EQ(SourceGenreFilter, 41);
        EXPECT_EQ(SrcGenreLabel.Caption, chosen);
        ASSERT_TRUE(SrcGenreLabel.Visible);
        const TextRect caption = CaptionBox(SrcGenreLabel);
        EXPECT_LE(caption.right, SrcGenreLabel.Left + SrcGenreLabel.Width);
        EXPECT_LE(caption.right, SrcSortByLabel.Left);
        ASSERT_GT(CaptionBox(SrcAmtLabel).Width(), 0) << "the price shows";
        EXPECT_FALSE(test::Overlap(caption, CaptionBox(SrcAmtLabel)));
        // The label's own chooser was drawn at its left, and the caption begins after it.
        int under = 0;
        for (const TextRect& chooser : choosers) {
            EXPECT_FALSE(test::Overlap(caption, chooser));
            if (chooser.left == SrcGenreLabel.Left) ++under;
        }
        EXPECT_EQ(under, 1);
        test::SaveRender(form, ("source_genre_" + std::to_string(width) + ".png").c_str());
    }
}

// Every kind the kind chooser offers shows whole on the kind label, after its chooser button and
// clear of the price, now that the label is as wide as the widest genre label (302 pixels with
// the shipped names, where it was 193).
TEST(SourceGenreFitRender, EveryChosenKindShowsWhole) {
    ASSERT_NO_FATAL_FAILURE(MagazineArticlesOnOffer());
    CurGame.PurchaseCounter = 1;  // turnaround is offered too
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenMagazineArticles();
        const TextRect price = CaptionBox(SrcAmtLabel);
        ASSERT_GT(price.Width(), 0) << "the price shows";
        auto openChooser = [] {
            const int x = SrcTypeLabel.Left + kKindChooserX + 5, y = SrcTypeLabel.Top + 5;
            SourceLabelDown(0, x, y);
            SourceLabelUp(0, x, y);
        };
        openChooser();
        const int kinds = PopUpState.PopCount;
        EXPECT_EQ(kinds, 15);
        for (int entry = 1; entry <= kinds; ++entry) {
            if (entry > 1) openChooser();
            const std::string name = PopUpItems[entry].EntryText.trimmed();
            SCOPED_TRACE(name);
            test::PickPopUpLine(entry);
            EXPECT_EQ(SrcTypeLabel.Caption, name);
            const TextRect caption = CaptionBox(SrcTypeLabel);
            EXPECT_GE(caption.left, SrcTypeLabel.Left + kKindChooserX + kChooserButtonWidth);
            EXPECT_LE(caption.right, SrcTypeLabel.Left + SrcTypeLabel.Width);
            EXPECT_FALSE(test::Overlap(caption, price));
            if (name == "Original Screenplay")
                test::SaveRender(form, ("source_kind_" + std::to_string(width) + ".png").c_str());
        }
    }
}

}  // namespace
}  // namespace velmora
