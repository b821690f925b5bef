// The box-office display, the last screen of a person's premiere (screen 120): over the world
// map a row of cast portraits, the title in the film's credit title style, the dates and costs,
// and 25 labels whose amounts count up from zero: the home market, twenty territories and all
// other countries, and the domestic, foreign and worldwide totals.
#pragma once

#include <array>
#include <string>

#include "base/money.h"
#include "platform/picture_box.h"

namespace velmora {

// One amount label of the display, in pixels of the present screen.
struct BoxOfficeLabel {
    std::string caption;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    Money target;  // the final figure
    Money shown;   // the figure shown now
    bool finished = false;
    Colour fill = 0;
    Colour text = 0;
    Colour rightFill = 0;  // the studio's half of a split Foreign Gross label
};

constexpr int kBoxOfficeLabels = 25;
constexpr int kBoxOfficePassLimit = 30000;

// The count-up of CurProject's result: the labels, the running totals and the partner values.
struct BoxOfficeCount {
    std::array<BoxOfficeLabel, kBoxOfficeLabels> labels;
    Money domesticCounter;
    Money foreignCounter;
    Money largeStep;
    Money smallStep;
    bool delayOn = false;   // refresh after every label, with doubled steps
    int finishedCount = 0;  // labels 0-21 at their target
    int passes = 0;
    bool domesticPartner = false;
    bool foreignPartner = false;     // a partner for all foreign markets
    bool anyForeignPartner = false;  // that, or a regional partner in a territory 1-20
    std::array<bool, 22> regional{};  // market 1-21 held by a regional partner
    bool split = false;               // the Foreign Gross label shows the partners' part
    float partnerFraction = 0;        // share of the foreign gross in the partners' markets
    Money partnersShown;              // the whole dollars the partners' markets show at their end
    int textHeight = 0;  // of a label's two lines in the labels' font; measured at the first draw
};

// The labels and values of CurProject's count at the present screen size, with the steps the
// delay switch DisplayDelayOn chooses.
BoxOfficeCount MakeBoxOfficeCount();
// One pass over the 25 labels: steps, colours and drawing on the box; the box is refreshed
// after every label with the delay on, else once at the end. True when the count is over.
bool RunBoxOfficePass(BoxOfficeCount& count, PictureBox& box);
// Every label at its target, drawn in its final colours.
void DrawFinalBoxOfficeLabels(BoxOfficeCount& count, PictureBox& box);
// An amount as the labels show it: "$" and the whole amount grouped by thousands; "$" alone
// for nothing.
std::string BoxOfficeAmountText(Money amount);

// The display on mb(ActivePanel) from the cast row to "Click Screen Anywhere"; the premiere
// then waits for the press that leaves screen 120.
void RunBoxOfficeDisplay();

}  // namespace velmora
