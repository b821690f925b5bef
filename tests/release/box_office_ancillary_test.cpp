// The ancillary and foreign revenue step: brackets, difficulty cuts, low tables, DVD bonus and
// formats, the foreign gross's factors and floor, screen code 0 and the computer-run studio's
// floor. Each case pins both gross blocks; the figures were worked out apart from this code,
// from the rules with single-precision fractions and four-decimal money.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "release/box_office_ancillary.h"

#include "box_office_fixture.h"

namespace velmora {
namespace {

using test::Below;
using test::D100;

// Advertising cost lines 1-n in use (line 0, the advertising total, is not a line).
void AdLines(int n) {
    // The two cases that call this also turn the sound track on, and they are the two in the table
    // where elements 7 and 8 of the blocks are not zero. Element 7 is the same in both blocks
    // (329,999 with three lines, 5,840,000 with eight), while element 8 differs between them.
    CurProject.ReleaseCostC = Money(5000000);
    // The loop starts at 1 so that slot 0 keeps whatever the plain film put there.
    for (int k = 1; k <= n; ++k) CurProject.AdCostsByGenre[k] = Money(1000);
}

// Every DVD format flag set (formats 9 and 10 are not used), and the extra option.
void AllFormats() {
    // -1 is the true value of these flags. With them set, the "DVD formats" case scripts 16 more
    // D100 draws in each gross block than the first case, 44 in place of 12, and element 5 rises
    // from 10,000,000 to 43,177,393 in the domestic block and to 83,939,361 in the foreign one.
    for (int f = 1; f <= 10; ++f) CurProject.DvdFlagsB[f] = -1;
    CurProject.DvdFormats[4] = -1;
}

// Studio 1 run by the computer, the film's eight costs totalling this amount.
void ComputerStudio(long long costs) {
    // Clearing the human flag marks the studio as run by the computer. The costs below matter just
    // in combination with it, because the expected gross of these two cases is built on their sum.
    CurGame.HumanFlags(1) = false;
    // The division is in whole dollars, so an amount that 8 does not divide would lose its
    // remainder and the costs would no longer total the argument. The amounts in use divide
    // evenly: 40,000,000 gives 5,000,000 a field and 400,000,000 gives 50,000,000.
    const Money each(costs / 8);
    CurProject.SourceCost = each;
    CurProject.WritingCost = each;
    CurProject.TalentCostTotal = each;
    CurProject.SoundtrackCost = each;
    CurProject.DomesticPA = each;
    CurProject.ForeignPA = each;
    CurProject.DvdCost = each;
    CurProject.ProductionBudget = each;
}

// One row is one call of ComputeAncillaries. The first four fields are its input and the rest is
// what must stand afterwards. The rows are filled in by position, so a new field has to go in the
// same place in each of them.
struct AncillaryCase {
    const char* name;
    // Runs after the plain film and difficulty 1 are in place, so a row states just what differs
    // from them. An empty lambda leaves the film plain.
    std::function<void()> setup;
    long long gross;
    // Kept as an int for the table and narrowed to a byte for the call. Values outside 1 to 5 are
    // allowed on purpose: 0 must come back as 1 and 7 as 5. In those two rows domestic elements 3,
    // 4 and 6 are 0, yet the foreign block has figures there.
    int bracket;
    // The scripted draws in the order the step asks for them, so a changed order of drawing breaks
    // rows even when the formulas stay the same. A gross of 39,999,999 needs two more draws ahead
    // of the usual ones in both blocks, the DVD low table needs still more, genre 14 adds one D100
    // and the action rows add one Below(r, 100). The letter s in the row names is the sum of two
    // D100 draws: 1 and 71 make 72, 11 and 100 make 111.
    std::vector<float> draws;
    // Element 0 is the gross of the block and element 1 is half of it with the fraction dropped,
    // so 39,999,999 gives 19,999,999. Element 2 is the partner's amount and element 5 the DVD
    // figure. Screen code 0 clears elements 0 and 1 and leaves the others as they were.
    std::array<long long, 9> domestic, foreign;  // elements 0-8
    // Equal to the gross passed in except in the two computer rows. There it is the film's costs
    // plus 150,000,000: 40,000,000 gives 190,000,000 and 400,000,000 gives 550,000,000.
    long long grossAfter;
    int bracketAfter;
};

// Read the rows against the first one, whose foreign gross is 1.14 times the domestic. Multiplying
// by the factor in a row's name gives its foreign gross: 1.14 x 0.67 is 0.7638, hence 76,380,000,
// and 1.14 x 1.83 is 2.0862, hence 208,620,001. The action rows multiply the same 1.14 by 2, 3,
// 1.5 and 1.8. The odd last dollars come from single-precision fractions and are part of the
// expectation, so do not round them.
TEST(BoxOfficeAncillary, BothGrossBlocksByCase) {
    // At difficulty 1 unless a case says otherwise; genre 3 (no foreign factor of its own).
    const AncillaryCase cases[] = {
        {"b 3, difficulty 1",
         [] {  },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 10000000, 2391605, 0, 0},
         100000000, 3},
        {"b 3, difficulty 5",
         [] { CurGame.Difficulty = 5; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 1800000, 18899999, 10000000, 180000, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 10000000, 2391605, 0, 0},
         100000000, 3},
        {"b 4, difficulty 2",
         [] { CurGame.Difficulty = 2; },
         100000000, 4,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 13811199, 16599999, 10000000, 3673778, 0, 0},
         {170000004, 85000002, 0, 13600000, 28219999, 10000000, 2257599, 0, 0},
         100000000, 4},
        {"b 1 with merchandising and sound track",
         [] { AdLines(3); CurProject.SoundtrackOn = true; },
         100000000, 1,
         {Below(50, 100), Below(0, 20), D100(1), D100(95), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 10067200, 12099999, 10000000, 2224851, 329999, 1099999},
         {98000001, 49000000, 0, 4704000, 11858000, 10000000, 569183, 329999, 588000},
         100000000, 1},
        {"b 5, levels 5 and 5",
         [] { AdLines(8); CurProject.SoundtrackOn = true; },
         100000000, 5,
         {Below(50, 100), Below(0, 20), D100(16), D100(100), Below(9, 10), Below(99, 100),
          Below(99, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 19635200, 23600000, 10000000, 7206118, 5840000, 11699999},
         {190999108, 95499554, 0, 35716834, 42210803, 10000000, 9536394, 5840000, 17762917},
         100000000, 5},
        {"low tables below 40 million",
         [] {  },
         39999999, 5,
         {Below(0, 10), Below(9, 10), Below(50, 100), Below(0, 20), Below(5, 10), D100(71),
          D100(11), Below(0, 10), Below(0, 100), Below(0, 100), D100(1), D100(1), Below(50, 100),
          Below(9, 10), Below(0, 10), Below(50, 100), Below(0, 20), Below(3, 10)},
         {39999999, 19999999, 0, 3319999, 5159999, 3999999, 590959, 0, 0},
         {71999996, 35999998, 0, 4065695, 5471999, 3999999, 756219, 0, 0},
         39999999, 5},
        {"DVD bonus 3 with r20 0",
         [] {  },
         100000000, 3,
         {Below(3, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(8, 100), Below(19, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 193000006, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 226200008, 2391605, 0, 0},
         100000000, 3},
        {"DVD bonus 0.78",
         [] {  },
         100000000, 3,
         {Below(93, 100), Below(10, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(0, 100), Below(17, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 132400000, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 117400002, 2391605, 0, 0},
         100000000, 3},
        {"DVD low table below 30 million",
         [] {  },
         29000000, 3,
         {Below(1, 10), Below(2, 10), Below(1, 100), Below(5, 20), Below(9, 10), Below(3, 10),
          D100(71), D100(11), Below(0, 10), Below(0, 100), Below(0, 100), D100(1), D100(1),
          Below(50, 100), Below(4, 10), Below(5, 10), Below(5, 100), Below(5, 20), Below(6, 10)},
         {29000000, 14500000, 0, 289536, 348000, 12440999, 39376, 0, 0},
         {33059999, 16529999, 0, 1851360, 4463100, 35698998, 385082, 0, 0},
         29000000, 3},
        {"tiny foreign gross",
         [] {  },
         10, 3,
         {Below(1, 10), Below(1, 10), Below(1, 100), Below(1, 20), Below(1, 10), Below(1, 10),
          D100(71), D100(11), Below(0, 10), Below(0, 100), Below(0, 100), D100(1), D100(1),
          Below(14, 15), Below(50, 100), Below(1, 10), Below(1, 10), Below(1, 100), Below(1, 20),
          Below(1, 10), Below(1, 10)},
         {10, 5, 0, 0, 0, 1, 0, 0, 0},
         {17, 8, 0, 0, 1, 1, 0, 0, 0},
         10, 3},
        {"s 72 cuts to a tenth",
         [] {  },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(71), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {11399999, 5699999, 0, 1265399, 2154599, 10000000, 239160, 0, 0},
         100000000, 3},
        {"s 111 then the floor",
         [] {  },
         150, 3,
         {Below(1, 10), Below(1, 10), Below(1, 100), Below(1, 20), Below(1, 10), Below(1, 10),
          D100(71), D100(11), Below(0, 10), Below(0, 100), Below(0, 100), D100(11), D100(100),
          Below(0, 15), Below(50, 100), Below(1, 10), Below(1, 10), Below(1, 100), Below(1, 20),
          Below(1, 10), Below(1, 10)},
         {150, 75, 0, 1, 1, 16, 0, 0, 0},
         {3, 1, 0, 0, 0, 16, 0, 0, 0},
         150, 3},
        {"r 0 is x0.67",
         [] {  },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(0, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {76380000, 38190000, 0, 8478180, 14435819, 10000000, 1602375, 0, 0},
         100000000, 3},
        {"r 3 is x1.83",
         [] {  },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(3, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {208620001, 104310000, 0, 23156820, 39429179, 10000000, 4376638, 0, 0},
         100000000, 3},
        {"r 8 is x2.34",
         [] {  },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(8, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {266759985, 133379992, 0, 29610358, 50417635, 10000000, 5596357, 0, 0},
         100000000, 3},
        {"genre 14 draws k again",
         [] { CurProject.Genre = 14; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), D100(96), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {67000001, 33500000, 0, 7437000, 12662999, 10000000, 1405592, 0, 0},
         100000000, 3},
        {"action r 19",
         [] { CurProject.Genre = 1; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(19, 100), Below(50, 100),
          Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {227999996, 113999998, 0, 25307999, 43091998, 10000000, 4783211, 0, 0},
         100000000, 3},
        {"action r 20",
         [] { CurProject.Genre = 1; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(20, 100), Below(50, 100),
          Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {341999994, 170999997, 0, 37961999, 64637997, 10000000, 7174817, 0, 0},
         100000000, 3},
        {"action r 21",
         [] { CurProject.Genre = 1; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(21, 100), Below(50, 100),
          Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {170999997, 85499998, 0, 18980999, 32318998, 10000000, 3587408, 0, 0},
         100000000, 3},
        {"action r 93",
         [] { CurProject.Genre = 62; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(93, 100), Below(50, 100),
          Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {205199990, 102599995, 0, 22777199, 38782797, 10000000, 4304890, 0, 0},
         100000000, 3},
        {"DVD formats",
         [] { AllFormats(); },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(1), D100(11), D100(31), D100(51), D100(61), D100(81),
          D100(96), D100(1), D100(30), D100(50), D100(60), D100(80), D100(90), D100(95), D100(100),
          D100(55), D100(71), D100(11), Below(0, 10), Below(0, 100), Below(0, 100), D100(1),
          D100(1), Below(50, 100), Below(50, 100), Below(0, 20), D100(100), D100(96), D100(95),
          D100(91), D100(90), D100(81), D100(80), D100(61), D100(100), D100(99), D100(96), D100(95),
          D100(91), D100(90), D100(81), D100(1)},
         {100000000, 50000000, 0, 15724799, 18899999, 43177393, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 83939361, 2391605, 0, 0},
         100000000, 3},
        {"screen code 0",
         [] { CurProject.Screens = 0; },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {0, 0, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {0, 0, 0, 12653999, 21545999, 10000000, 2391605, 0, 0},
         100000000, 3},
        {"partner fees",
         [] {
             // The two amounts differ so that a swap of the domestic and foreign partner would
             // show. They must reach element 2 of their own block and leave the other elements
             // equal to those of the first row.
             CurProject.DomesticPartnerAmount = Money(7000000);
             CurProject.ForeignPartnerAmount = Money(3000000);
         },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 7000000, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {113999998, 56999999, 3000000, 12653999, 21545999, 10000000, 2391605, 0, 0},
         100000000, 3},
        {"bracket 0 becomes 1",
         [] {  },
         100000000, 0,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 0, 0, 10000000, 0, 0, 0},
         {87999999, 43999999, 0, 4223999, 10647999, 10000000, 511103, 0, 0},
         100000000, 1},
        {"bracket 7 becomes 5",
         [] {  },
         100000000, 7,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 0, 0, 10000000, 0, 0, 0},
         {179999995, 89999997, 0, 33660000, 39779999, 10000000, 8987219, 0, 0},
         100000000, 5},
        {"computer floor reached",
         [] { ComputerStudio(40000000); },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 190000000, 2391605, 0, 0},
         190000000, 3},
        {"computer floor not reached",
         [] { ComputerStudio(400000000); },
         100000000, 3,
         {Below(50, 100), Below(0, 20), D100(71), D100(11), Below(0, 10), Below(0, 100),
          Below(0, 100), D100(1), D100(1), Below(50, 100), Below(50, 100), Below(0, 20)},
         {100000000, 50000000, 0, 15724799, 18899999, 10000000, 4544466, 0, 0},
         {113999998, 56999999, 0, 12653999, 21545999, 352760866, 2391605, 0, 0},
         550000000, 3},

    };
    // When the computer floor is not reached, foreign element 5 becomes 352,760,866. That is
    // 150,000,000 more than 202,760,866, the sum of elements 1 to 8 of both blocks in the first
    // row. When it is reached, the element is 190,000,000, the same as the gross handed back.
    for (const AncillaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Setups write to the global project and game, so the film is made afresh before each row.
        // Otherwise the partner amounts or a screen code of 0 would carry over into the rows that
        // follow.
        test::MakePlainFilm();
        // Must come before the setup, since two rows raise the difficulty themselves. At
        // difficulty 5 domestic element 3 falls from 15,724,799 to 1,800,000 and element 6 from
        // 4,544,466 to 180,000, while the foreign block stays the same.
        CurGame.Difficulty = 1;
        // The test for emptiness lets a row pass no function at all; calling an empty
        // std::function would throw.
        if (c.setup) c.setup();
        ScriptRandomDraws(c.draws);
        // Taken as a starting point, so that the check below counts the draws of this call
        // whatever the counter held before.
        const long long first = RandomDrawCount();
        // The step changes both arguments in place, so it needs variables of its own parameter
        // types, and the table row stays untouched.
        std::uint8_t bracket = static_cast<std::uint8_t>(c.bracket);
        Money gross(c.gross);
        ComputeAncillaries(bracket, gross);
        // Catches a step that draws too few or too many numbers yet happens to reach the right
        // figures. In the game such a slip would shift the draws of whatever comes next.
        EXPECT_EQ(RandomDrawCount() - first, static_cast<long long>(c.draws.size()));
        for (int e = 0; e <= 8; ++e) {
            // The project's blocks count from 1 and the table from 0, so element 8 is read from
            // slot 9. The comparison is exact to the last fraction of a dollar, which also pins
            // that the results are cut to whole dollars.
            EXPECT_EQ(CurProject.RevenueA[e + 1], Money(c.domestic[e])) << "domestic " << e;
            EXPECT_EQ(CurProject.RevenueB[e + 1], Money(c.foreign[e])) << "foreign " << e;
        }
        // Checked apart from element 0 because the two can part: with screen code 0 the block
        // shows 0 while the gross handed back is still 100,000,000.
        EXPECT_EQ(gross, Money(c.grossAfter));
        EXPECT_EQ(bracket, c.bracketAfter);
    }
}

}  // namespace
}  // namespace velmora
