// Offscreen renders to look at: a three-column pop-up chooser and a biography panel over an
// item screen. The PNGs go to build/renders.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/talent_file.h"
#include "popup_fixture.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Creates the renders directory under the build directory before returning the path, so a caller
// can write its file straight away. Repeated calls work, because create_directories accepts a
// directory that already exists.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Adds to the pop-up fixture a filled screen to open panels over and a way to save the result.
// DrawScreen has to run first, since SaveComposite copies whatever mb0, popBack and popBox hold at
// that moment.
struct PopUpRender : test::PopUpFixture {
    void DrawScreen() {
        mb0->SetPicture(Picture::Solid(1024, 501, RGB(24, 32, 56)));
        test::LayOutThreeColumns(20);
        const char* heads[] = {"Development", "Casting", "Marketing"};
        for (int c = 0; c < 3; ++c) {
            // Column c starts at item 20 * c + 1 with its heading, and the next fifteen items are
            // its lines. For c = 2 the heading is item 41 and the lines run from 42 to 56.
            ScreenItem& h = ScreenItems[20 * c + 1];
            h.Caption1 = heads[c];
            h.Heading = -1;
            h.Caption1Colour = RGB(234, 234, 0);
            for (int r = 2; r <= 16; ++r) {
                ScreenItem& it = ScreenItems[20 * c + r];
                it.Caption1 = ("Line " + std::to_string(r)).c_str();
                it.Caption1Colour = RGB(255, 255, 255);
                it.ValueText = ("Value " + std::to_string(r * 3)).c_str();
                it.ValueColour = RGB(0, 230, 0);
            }
        }
        DrawScreenItems();
        // Player panels: a dark blue face.
        Players[1].StyleColors[9] = RGB(20, 40, 90);
        CurGame.TextColor = RGB(255, 255, 255);
    }
    // The screen with the panel and its list area laid over it, as the window shows them.
    bool SaveComposite(const std::string& name) {
        PictureBox shot("shot", mb0->Width(), mb0->Height());
        shot.SetAutoRedraw(true);
        // The copies go from back to front: screen, panel, list area. In another order a larger
        // picture would cover a smaller one.
        BitBlt(&shot, 0, 0, mb0->Width(), mb0->Height(), mb0.get(), 0, 0, SRCCOPY);
        BitBlt(&shot, popBack->Left(), popBack->Top(), popBack->Width(), popBack->Height(),
               popBack.get(), 0, 0, SRCCOPY);
        // popBox is positioned relative to popBack, so its place on the screen is the sum of the
        // two positions.
        BitBlt(&shot, popBack->Left() + popBox->Left(), popBack->Top() + popBox->Top(),
               popBox->Width(), popBox->Height(), popBox.get(), 0, 0, SRCCOPY);
        return shot.SaveShownPng(RenderPath(name));
    }
};

TEST_F(PopUpRender, ThreeColumnChooserOverAScreen) {
    test::MakeSpriteSheet();
    DrawScreen();
    test::TestEntries().clear();
    const char* genres[] = {
        "Action",      "Adventure",    "Animation",       "Biography",  "Comedy",       "Crime",
        "Documentary", "Drama",        "Family",          "Fantasy",    "Horror",       "Musical",
        "Mystery",     "Romance",      "Science Fiction", "Sports",     "Thriller",     "War",
        "Western",     "Noir",         "Satire",          "Epic",       "Heist",        "Disaster",
        "Spy",         "Martial Arts", "Superhero",       "Road Movie", "Period Piece", "Courtroom",
        "Political",   "Teen",         "Slasher",         "Monster",    "Space",        "Zombie",
        "Buddy Cop",   "Parody",       "Mockumentary",    "Dance",      "Concert",      "Nature",
        "Travel",      "History",      "Biopic",          "Legal",      "Medical",      "Prison",
        "Sword",       "Samurai",      "Pirate",          "Caper",      "Gangster",     "Vampire",
        "Werewolf",    "Ghost",        "Alien",           "Robot"};
    // Values run from 1 to 58 in list order. At 25 rows to a column the entries take 25, 25 and 8
    // rows, hence the three columns expected below.
    int value = 1;
    for (const char* g : genres) test::TestEntries().emplace_back(g, value++);
    // Since values follow list order, 4 and 30 pick Biography and Courtroom whether read as values
    // or as positions.
    test::TestUnavailable() = {4, 30};
    test::TestTitle() = "Pick A Genre";
    PopUpState.PopPlace = 3;  // the top-left corner of the screen
    Open();
    ASSERT_EQ(PopUpState.PopColumns, 3);
    const std::string path = RenderPath("popup_three_columns.png");
    ASSERT_TRUE(SaveComposite("popup_three_columns.png"));
    // The picture is not compared with a reference; the size check catches a file that is empty or
    // nearly so.
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

TEST_F(PopUpRender, BiographyOverAScreen) {
    DrawScreen();
    CurTalentId = 5;
    CurTalent.FirstName = "Ada";
    CurTalent.LastName = "Quill";
    CurTalent.Biography =
        "Born on a riverboat, Ada Quill learned to act before she could read. Three seasons in "
        "repertory theatre and a breakout role in a low-budget thriller made her the most "
        "sought-after newcomer of her year.";
    ShowTalentBiography();
    ASSERT_TRUE(SaveComposite("popup_biography.png"));
}

}  // namespace
}  // namespace velmora
