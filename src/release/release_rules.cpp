// The DVD release cost, the release display's dimming rules and the running-time text.
#include "release/release_rules.h"

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "platform/message_box.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kFormats = 4;
constexpr int kNextGenFormats = 2;
constexpr int kExtras = 10;
// Format 3 is the one that stands alone.
constexpr int kLoneFormat = 3;

bool Chosen(std::int16_t flag) {
    return flag != 0;
}

// Format 4 is not counted, so a project with format 4 alone gives false here and
// CalcDvdReleaseCost drops its extras.
bool AnyOfFirstThree(const ProjectRec& p) {
    return Chosen(p.DvdFormats[1]) || Chosen(p.DvdFormats[2]) || Chosen(p.DvdFormats[3]);
}

// Dims both captions and the value but keeps their text; Sprite1Type -1 takes the button away, as
// in StripFilmDetails.
void Grey(ScreenItem& it) {
    it.Caption1Colour = DimTextColor();
    it.Caption2Colour = DimTextColor();
    it.ValueColour = DimTextColor();
    it.Sprite1Type = -1;
}

// The film's details (running time, rating, edit, test screen) without buttons or values.
void StripFilmDetails() {
    for (int k = 9; k <= 13; ++k) {
        ScreenItems[k].Sprite1Type = -1;
        ScreenItems[k].ValueText = "";
    }
}

}  // namespace

void CalcDvdReleaseCost() {
    ProjectRec& p = CurProject;
    const GameRec& g = CurGame;
    if (p.DvdChoice == 0) p.DvdChoice = 1;
    // M is read before the choice can be put back to 0 below, so the prices of this call still use
    // the multiplier the project came in with.
    const int m = p.DvdChoice;

    // Beside format 3 the B extras lose flag and cost, while the A extras stay chosen and are
    // priced further down.
    if (Chosen(p.DvdFormats[kLoneFormat])) {
        for (int j = 1; j <= kExtras; ++j) {
            p.DvdFlagsB[j] = 0;
            p.DvdCostsB[j] = Money();
        }
    }
    if (!AnyOfFirstThree(p)) {
        for (int j = 1; j <= kExtras; ++j) {
            p.DvdFlagsA[j] = 0;
            p.DvdFlagsB[j] = 0;
            p.DvdCostsA[j] = Money();
            p.DvdCostsB[j] = Money();
        }
        p.DvdChoice = 0;
    }

    // Format 4's line is left as it stands: it is shown only while the format is chosen.
    for (int j = 1; j <= kNextGenFormats; ++j) p.DvdCostsC[j] = Money();
    for (int j = 1; j <= kLoneFormat; ++j) p.DvdFormatCosts[j] = Money();
    for (int j = 1; j <= kExtras; ++j) {
        p.DvdCostsA[j] = Money();
        p.DvdCostsB[j] = Money();
    }
    Money total;

    // Further formats cost twice M: with M = 3 a chosen line is its table price x 6. They do not
    // depend on formats 1-4 and are priced even when none of those is chosen.
    for (int j = 1; j <= kNextGenFormats; ++j) {
        if (!Chosen(p.DvdFlagsC[j])) continue;
        p.DvdCostsC[j] = g.MarketingPrices2[j] * (2.0 * m);
        total += p.DvdCostsC[j];
    }
    // The other formats must be dropped before the pricing loop below, otherwise their cost would
    // still enter the total beside format 3.
    if (Chosen(p.DvdFormats[kLoneFormat])) {
        p.DvdFormats[1] = 0;
        p.DvdFormats[2] = 0;
        p.DvdFormats[4] = 0;
    }
    for (int j = 1; j <= kFormats; ++j) {
        if (!Chosen(p.DvdFormats[j])) continue;
        p.DvdFormatCosts[j] = g.MarketingCostTable[j] * static_cast<double>(m);
        total += p.DvdFormatCosts[j];
    }
    // Both kinds of extra scale line and total alike by M, as the formats do.
    for (int j = 1; j <= kExtras; ++j) {
        if (Chosen(p.DvdFlagsA[j])) {
            p.DvdCostsA[j] = Money(g.TypedAmounts[j].get()) * static_cast<double>(m);
            total += p.DvdCostsA[j];
        }
        if (Chosen(p.DvdFlagsB[j])) {
            p.DvdCostsB[j] = g.MarketingPrices[j] * static_cast<double>(m);
            total += p.DvdCostsB[j];
        }
    }
    // The sum is gathered in a local and stored once, after the flags have been settled, so it
    // covers just the choices that survived the rules above.
    p.DvdCost = total;
}

void DimReleaseDisplayItems() {
    const ProjectRec& p = CurProject;
    if (Chosen(p.DvdFormats[kLoneFormat])) {
        Grey(ScreenItems[kExtraFormatItem]);
        for (int k = kFirstOtherExtraItem; k <= kLastOtherExtraItem; ++k) Grey(ScreenItems[k]);
    }
    // Any of the four formats counts here, format 4 included, unlike in AnyOfFirstThree.
    bool anyFormat = false;
    for (int j = 1; j <= kFormats; ++j) anyFormat = anyFormat || Chosen(p.DvdFormats[j]);
    if (!anyFormat)
        for (int k = kMultiplierItem; k <= kLastOtherExtraItem; ++k) Grey(ScreenItems[k]);

    // This test and the next one are independent. A project that has neither started
    // pre-production nor become ready runs through both, and the second then also removes the
    // buttons of items 92-98.
    if (p.PreProductionStarted == 0) {
        ScreenItem& week = ScreenItems[kReleaseWeekItem];
        week.ValueText = "";
        week.Sprite1Type = -1;
        const std::pair<int, int> notYet[] = {{kReleaseMonthItem, 987}, {kReleaseYearItem, 708}};
        for (const auto& [k, text] : notYet) {
            ScreenItem& it = ScreenItems[k];
            it.ValueText = GetDictText(text);
            it.Sprite1Type = -1;
            it.ValueColour = BrightTextColor();
        }
        StripFilmDetails();
        for (int k = 92; k <= 99; ++k) {
            ScreenItems[k].Caption1 = "";
            ScreenItems[k].ValueText = "";
        }
    }
    if (p.ReadyForRelease == 0) {
        StripFilmDetails();
        // Stops at 98, so item 99 keeps its caption and value once pre-production has started.
        for (int k = 92; k <= 98; ++k) {
            ScreenItems[k].Caption1 = "";
            ScreenItems[k].Sprite1Type = -1;
            ScreenItems[k].ValueText = "";
        }
    }
}

std::string FormatRunningTime(int minutes) {
    // Hours are counted off one at a time; a time that needs more than 1,000 steps is not a
    // running time.
    constexpr int kMostSteps = 1000;
    int m = minutes;
    int hours = 0;
    // 125 minutes leaves 65, then 5, with 2 hours counted. The longest time accepted is 60,059
    // minutes (1,000 hours and 59 minutes); 60,060 needs a 1,001st step and ends in the message.
    while (m >= 60) {
        m -= 60;
        ++hours;
        if (hours > kMostSteps) {
            MsgBox("Error translating Running Time.", MbOkOnly + MbExclamation);
            return "00:00";
        }
    }
    // A negative time skips the loop, so its sign is taken off before padding and put back in
    // front of the minutes: -5 gives 0 hours, the separator and "-05".
    std::string mm = std::to_string(m < 0 ? -m : m);
    if (mm.size() < 2) mm.insert(0, 1, '0');
    return std::to_string(hours) + DictMark315 + (m < 0 ? "-" : "") + mm;
}

}  // namespace velmora
