// The panel's face, the entries drawn column by column, the perks-cost columns and the
// biography panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "gfx/sound.h"
#include "popup_fixture.h"
#include "ui/player_style.h"
#include "ui/popup_info.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_drawing.h"

namespace velmora {
namespace {

// Records text drawing so that tests can check wording, position, colour and flags without reading
// pixels. The calls pile up over the whole test and for all boxes, so a test that draws twice
// clears them in between.
struct PopUpTexts : test::PopUpFixture {
    std::vector<TextDrawCall> calls;
    void SetUp() override {
        test::PopUpFixture::SetUp();
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
    }
    void TearDown() override {
        // The recorder holds a pointer to this fixture, so it is removed before the fixture goes
        // away; a later text draw would otherwise write into a destroyed vector.
        SetTextRecorder({});
        test::PopUpFixture::TearDown();
    }
    // Returns copies in drawing order, so an index into the result is the order of printing on
    // that box, and clearing calls afterwards leaves the result intact.
    std::vector<TextDrawCall> CallsOn(const PictureBox* box) const {
        std::vector<TextDrawCall> out;
        for (const TextDrawCall& c : calls)
            if (c.box == box) out.push_back(c);
        return out;
    }
};

TEST_F(PopUpTexts, FaceShadowFrameAndCloseButton) {
    mb0->SetBackColor(RGB(100, 100, 100));
    mb0->Cls();
    popBack->Move(100, 50, 200, 100);
    popBack->SetForeColor(RGB(255, 255, 255));
    DrawPopUpInfo();
    // The box was moved to the face size, 200 x 100, and DrawPopUpInfo enlarges it by the 20-pixel
    // shadow margin on the right and at the bottom.
    ASSERT_EQ(popBack->Width(), 220);
    ASSERT_EQ(popBack->Height(), 120);
    EXPECT_TRUE(popBack->AutoRedraw());
    const Colour shadow = RGB(29, 29, 29);  // grey 100 under black at 180 of 255
    // Both points lie outside the face but inside the margin: x 210 is right of the 200-pixel face
    // and y 110 is below its 100 rows.
    EXPECT_EQ(popBack->Point(210, 60), shadow);
    EXPECT_EQ(popBack->Point(60, 110), shadow);
    EXPECT_EQ(popBack->Point(5, 110), RGB(100, 100, 100));  // the screen left of the shadow
    EXPECT_EQ(popBack->Point(100, 60), StyleBackColor());
    EXPECT_EQ(popBack->Point(50, 0), kPopFrameLight);
    EXPECT_EQ(popBack->Point(0, 50), kPopFrameLight);
    // The dark edges sit on the last column and row of the face, x 199 and y 99, not on the edge
    // of the enlarged box.
    EXPECT_EQ(popBack->Point(199, 50), kPopFrameDark);
    EXPECT_EQ(popBack->Point(50, 99), kPopFrameDark);
    // The close button spans x 183 to 196.
    EXPECT_EQ(popBack->Point(183, 10), kPopFrameLight);
    EXPECT_EQ(popBack->Point(196, 10), kPopFrameDark);
    EXPECT_EQ(popBack->Point(190, 16), kPopFrameDark);
    EXPECT_EQ(popBack->Point(190, 3), kPopFrameLight);

    // Headings centred over the face: 229 for choices, 964 for facts; a title at y 35.
    const auto prints = CallsOn(popBack.get());
    ASSERT_EQ(prints.size(), 2u);
    EXPECT_EQ(prints[0].text, "Choose One");
    // The centre is 100, half of the 200-pixel face; half of the enlarged box would be 110 and put
    // the heading off centre.
    EXPECT_EQ(prints[0].rect.left, 100 - popBack->TextWidth("Choose One") / 2);
    EXPECT_EQ(prints[0].rect.top, 0);
    EXPECT_EQ(prints[1].text, "Click Here To Close");
    EXPECT_EQ(prints[1].rect.top, 15);
    calls.clear();
    PopUpState.PopInfoOnly = -1;
    PopUpState.PopTitle = "  Facts  ";
    // The first drawing left the box at 220 x 120. It goes back to the face size because
    // DrawPopUpInfo adds the margin to whatever size it finds.
    popBack->Move(100, 50, 200, 100);
    DrawPopUpInfo();
    const auto info = CallsOn(popBack.get());
    ASSERT_EQ(info.size(), 3u);
    EXPECT_EQ(info[0].text, "For Your Information");
    EXPECT_EQ(info[2].text, "Facts");
    EXPECT_EQ(info[2].rect.top, 35);
}

TEST_F(PopUpTexts, FaceTakesTheWindowPicture) {
    PictureBox form("Form1", 1024, 768);
    form.SetPicture(Picture::Solid(1024, 768, RGB(10, 80, 160)));
    Hooks.Form1 = &form;
    popBack->Move(100, 50, 200, 100);
    DrawPopUpInfo();
    EXPECT_EQ(popBack->Point(100, 60), RGB(10, 80, 160));
    EXPECT_FALSE(form.AutoRedraw());
    // The hook points at a local object, so it is cleared before form is destroyed.
    Hooks.Form1 = nullptr;
}

TEST_F(PopUpTexts, AFaceInACornerShowsTheMiddleOfTheWindowPictureNotItsFrame) {
    // Regression: a chooser at the screen's top-left wore the skin's corner ornament over its
    // list.
    PictureBox form("Form1", 1024, 768);
    form.SetAutoRedraw(true);
    form.SetBackColor(RGB(250, 240, 120));  // the skin's frame, all round its edges
    form.Cls();
    // The frame takes about a tenth of the picture on each side. Copied straight from the panel's
    // own place, face point (5, 280) would come from x 15 and show the frame colour.
    form.FilledBox(103, 77, 921, 691, RGB(10, 80, 160));
    form.PictureFromImage();
    form.SetAutoRedraw(false);
    Hooks.Form1 = &form;
    popBack->Move(10, 0, 200, 300);
    DrawPopUpInfo();
    for (const auto& [x, y] : {std::pair{40, 40}, {100, 60}, {180, 250}, {5, 280}})
        EXPECT_EQ(popBack->Point(x, y), RGB(10, 80, 160)) << x << "," << y;
    Hooks.Form1 = nullptr;
}

TEST_F(PopUpTexts, CellsFillColumnsTopDown) {
    // Two columns of ten rows with 13 cells: 1-10 in column 1, 11-13 in column 2.
    PopUpStateRec& s = PopUpState;
    s.PopCount = 13;
    s.PopColumns = 2;
    s.PopRows = 10;
    s.PopListTop = 4;
    s.PopRowHeight = 16;
    s.PopColLeft[1] = 0;
    s.PopColRight[1] = 80;
    s.PopColLeft[2] = 100;
    s.PopColRight[2] = 180;
    s.PopAlign = 1;
    popBox->Move(0, 0, 200, 170);
    PopUpItems.Redim(13);
    for (int n = 1; n <= 13; ++n) {
        PopUpItems[n].EntryText = ("  Cell " + std::to_string(n)).c_str();
        PopUpItems[n].EntryValue = static_cast<std::int16_t>(n * 10);
    }
    PopUpItems[11].EntryUnavailable = -1;
    // Cell n goes to column (n - 1) / 10 + 1 and row (n - 1) % 10. Cell 13 lands in column 2, row
    // 2, so its top is 4 + 2 * 16 = 36 and its bottom 52.
    DrawPopUpText();
    EXPECT_EQ(PopUpItems[10].EntryLeft, 0);
    EXPECT_EQ(PopUpItems[10].EntryTop, 4 + 9 * 16);
    EXPECT_EQ(PopUpItems[11].EntryLeft, 100);
    EXPECT_EQ(PopUpItems[11].EntryTop, 4);
    EXPECT_EQ(PopUpItems[13].EntryTop, 4 + 2 * 16);
    EXPECT_EQ(PopUpItems[13].EntryBottom, 4 + 3 * 16);
    EXPECT_EQ(PopUpItems[13].EntryRight, 180);
    EXPECT_EQ(ItemText(PopUpItems[13].EntryText), "Cell 13");
    const auto drawn = CallsOn(popBox.get());
    ASSERT_EQ(drawn.size(), 13u);
    EXPECT_EQ(drawn[0].flags, kFormatCentre);
    // Recorded calls count from 0 and cells from 1, so drawn[10] is cell 11.
    EXPECT_EQ(drawn[10].colour, DimTextColor());  // the unavailable cell
    EXPECT_EQ(drawn[11].colour, RGB(255, 255, 255));
    EXPECT_FALSE(popBox->AutoRedraw());

    // An information panel draws every cell at the left.
    calls.clear();
    // PopAlign is still 1, which gave centred text above, so this shows that PopInfoOnly overrides
    // it.
    s.PopInfoOnly = -1;
    DrawPopUpText();
    for (const TextDrawCall& c : CallsOn(popBox.get())) EXPECT_EQ(c.flags, kFormatLeft);
}

// The terms of a director (role 11) on the project.
void SetDirectorTerms() {
    ProjectRec& p = CurProject;
    p.RoleTrailer[11] = 2;
    p.RoleWardrobeBudget[11] = Money(6);  // perk 7's level, kept as money
    p.RoleSalary[11] = Money(2000000);
    p.RolePerDiem[11] = Money(1500);
    p.RoleDecoratingBudget[11] = Money(25000);
    p.PhaseMonths[2] = 4;
    p.RoleMoneyItems[3][11] = Money(10000);
    p.RoleMoneyItems[7][11] = Money(250000);
    p.RolePerksCost[11] = Money(285000);
    // The stored sums agree with the terms. Perks: 10,000 + 250,000 + 25,000 = 285,000. Contract:
    // 2,000,000 salary + 285,000 perks + 4 months at 1,500 = 2,291,000.
    p.RoleContractCost[11] = Money(2291000);
}

// Splits at each CR LF and keeps empty lines, so indexes match the rows of the panel. Text after
// the last CR LF is not returned; the check at the end fails the test if there is some.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        out.push_back(text.substr(start, at - start));
    EXPECT_EQ(start, text.size());  // every line ends in CR LF
    return out;
}

TEST_F(PopUpTexts, PerksCostFromTheProjectOnTheCastingScreen) {
    SetDirectorTerms();
    CurRole = 11;
    CurScreen = 3;
    popBox->SetFont(probe->Font());
    // Starts at -1 so that the 0 expected below proves ShowPerksCostPopUp resets it.
    PopUpState.PopInfoOnly = -1;
    ShowPerksCostPopUp();
    EXPECT_EQ(PopUpState.PopPlace, 15);
    EXPECT_EQ(PopUpState.PopInfoOnly, 0);
    EXPECT_EQ(UserChoice, 15);
    const auto left = Lines(WorkText);
    const auto right = Lines(SoundFile);
    ASSERT_EQ(left.size(), 15u);
    ASSERT_EQ(right.size(), 15u);
    EXPECT_EQ(left[1], "Per Diem");
    EXPECT_EQ(right[1], "$6,000");  // 4 production months
    EXPECT_EQ(left[2], "Large Trailer");
    EXPECT_EQ(right[2], "$10,000");
    EXPECT_EQ(left[6], "Wardrobe Level 6");
    EXPECT_EQ(left[3], "Decorating Budget");
    EXPECT_EQ(right[3], "$25,000");
    EXPECT_EQ(right[6], "$250,000");
    EXPECT_EQ(left[11], "Total Perks Cost");
    EXPECT_EQ(right[11], "$285,000");
    EXPECT_EQ(left[12], "Salary");
    EXPECT_EQ(right[12], "$2,000,000");
    EXPECT_EQ(left[14], "Total");
    EXPECT_EQ(right[14], "$2,291,000");
    // Spacer rows are blank in both texts, which keeps each label level with its amount.
    for (int empty : {0, 10, 13}) {
        EXPECT_EQ(left[empty], "");
        EXPECT_EQ(right[empty], "");
    }
    // The column widths are handed on in shared registers: ActionCode for the labels and
    // ScratchCyB, as Money, for the amounts. The panel builder's width depends on both.
    EXPECT_GE(ActionCode, Width("Decorating Budget"));
    EXPECT_EQ(ScratchCyB, Money(Width("$2,000,000")));
}

TEST_F(PopUpTexts, PerksCostFromTheNegotiationElsewhere) {
    SetDirectorTerms();
    CurRole = 11;
    NegotiatedPerkTerms terms;
    terms.PerDiem = Money(1000);
    terms.Wardrobe = 6;
    terms.Salary = Money(900000);
    Hooks.NegotiatedTerms = [terms] { return terms; };
    bool talListEnabled = true;
    Hooks.SetTalListEnabled = [&](bool on) { talListEnabled = on; };
    CurScreen = 105;
    ShowPerksCostPopUp();
    const auto right = Lines(SoundFile);
    // The project has 4 months at 1,500, which would give $6,000; 3 x 1,000 shows that neither
    // figure was taken from there.
    EXPECT_EQ(right[1], "$3,000");       // three months of the negotiated per diem
    EXPECT_EQ(right[12], "$900,000");    // the negotiated salary
    EXPECT_EQ(right[14], "$2,291,000");  // totals always come from the project
    EXPECT_FALSE(talListEnabled);
}

// Kind 49 as the pop-up kinds build it: the perks-cost lines, their count as the entries.
void PerksCostKind() {
    ShowPerksCostPopUp();
    PopWork.EntrySource = 3;
    // UserChoice is set by ShowPerksCostPopUp, so it can be read only after that call.
    PopWork.EntryCount = UserChoice;
}

TEST_F(PopUpTexts, PerksCostPanelTakesItsWidthFromTheColumns) {
    SetDirectorTerms();
    CurRole = 11;
    CurScreen = 3;
    SetPopUpKindStep(49, PerksCostKind);
    PopUpKind = 49;
    BuildPopUpPanel();
    EXPECT_EQ(PopUpState.PopCount, 15);
    EXPECT_EQ(popBox->Height(), 15 * 16);
    // Computed after the build, because the kind step fills both registers while BuildPopUpPanel
    // runs. The panel then adds the 20-pixel shadow margin, and the list area is 30 narrower than
    // the face.
    const int width = ActionCode + static_cast<int>(ScratchCyB.toDouble()) + 40;
    EXPECT_EQ(popBack->Width(), width + 20);
    EXPECT_EQ(popBox->Width(), width - 30);
    EXPECT_EQ(popBox->Left(), 10);
    EXPECT_EQ(popBack->Left(), 360);
    // The two columns are drawn as word-wrapped text, left and right.
    const auto drawn = CallsOn(popBox.get());
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].text, WorkText);
    EXPECT_EQ(drawn[0].flags, DT_WORDBREAK);
    EXPECT_EQ(drawn[1].text, SoundFile);
    EXPECT_EQ(drawn[1].flags, DT_WORDBREAK | DT_RIGHT);
    // No entry has a rectangle, so nothing can be pressed.
    for (int n = 1; n <= 15; ++n) EXPECT_EQ(PopUpItems[n].EntryRight, 0);
}

TEST_F(PopUpTexts, BiographyPanel) {
    CurTalentId = 5;
    CurTalent.FirstName = "Ada";
    CurTalent.MiddleName = "";
    CurTalent.LastName = "Quill";
    CurTalent.Biography = "Born on a riverboat, Ada Quill learned to act before she could read.";
    PopUpState.PopPlace = 15;  // the perks cost came before: the biography keeps its sizes
    // A leftover perks-cost width; the sizes below must come out the same in spite of it.
    ActionCode = 500;
    CurGame.MenuBarReady = true;
    ShowTalentBiography();
    EXPECT_EQ(PopUpState.PopInfoOnly, -1);
    // The empty middle name must not leave a second space between the names.
    EXPECT_EQ(ItemText(PopUpState.PopTitle), "Ada Quill Biography");
    EXPECT_EQ(popBack->Left(), 520);
    EXPECT_EQ(popBack->Top(), 50);
    EXPECT_EQ(popBack->Width(), 360);
    EXPECT_EQ(popBack->Height(), 310);
    EXPECT_EQ(popBox->Left(), 20);
    EXPECT_EQ(popBox->Top(), 60);
    EXPECT_EQ(popBox->Width(), 300);
    EXPECT_EQ(popBox->Height(), 225);
    EXPECT_TRUE(popBack->Visible());
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
    const auto drawn = CallsOn(popBox.get());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].text, ItemText(CurTalent.Biography));
    // The text is inset by 5 pixels on all sides of the 300 x 225 list area, giving 295 and 220.
    EXPECT_EQ(drawn[0].rect, (TextRect{5, 5, 295, 220}));
    EXPECT_EQ(drawn[0].flags, DT_WORDBREAK);
    const auto headings = CallsOn(popBack.get());
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0].text, "For Your Information");

    calls.clear();
    // A biography of nothing but spaces counts as empty and is replaced by a word, so the panel
    // never opens blank.
    CurTalent.Biography = "      ";
    ShowTalentBiography();
    ASSERT_EQ(CallsOn(popBox.get()).size(), 1u);
    EXPECT_EQ(CallsOn(popBox.get())[0].text, "None");
}

}  // namespace
}  // namespace velmora
