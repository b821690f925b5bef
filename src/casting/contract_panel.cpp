// The casting screen's contract panel.
#include "casting/contract_panel.h"

#include <string>

#include "casting/casting_items.h"
#include "casting/casting_screen.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "schedules/schedule_window.h"

namespace velmora {

namespace {

// Turns the contract terms that CurProject stores for the current role into the captions, values,
// colours and sprites of screen items 32-62. DrawContractPanel first wipes the rows to plain
// defaults, then fills them through Row and Perk, and only then overrides single colours and
// sprites, so the steps must stay in that order. It ends by bringing CurTalent in line with the
// role before the schedule window is computed, and by setting two divider lines in ScreenLayout.
// All results are left in shared screen state.
constexpr int kFirst = 32;
constexpr int kLast = 62;
constexpr int kFireItem = 62;
constexpr int kFilmVault = 17;

// PerkText returns its results through reference arguments. The cost is dropped here because the
// panel shows costs only as the stored totals in rows 59 and 60.
std::string Perk(int kind, int level) {
    std::string text;
    Money cost;
    PerkText(kind, level, text, cost);
    return text;
}

// Sets only the caption and the value. Colours, sprites and the perk's ActionNo come from the
// caller, so a special colour has to be set after the reset loop.
void Row(int n, const char* caption, const std::string& value) {
    ScreenItem& it = CastItem(n);
    it.Caption1 = caption;
    it.ValueText = value;
}

}  // namespace

void DrawContractPanel() {
    InCasting = -1;
    const Colour text = TextColour();
    // The reset leaves Caption1 and Heading alone. That is why the blank rows 33, 48-50 and 61
    // have their captions emptied one by one below, and why both branches of the fire row set
    // Heading.
    for (int n = kFirst; n <= kLast; ++n) {
        ScreenItem& it = CastItem(n);
        it.Caption1Colour = it.Caption2Colour = it.Caption3Colour = it.Caption4Colour = text;
        it.ValueColour = text;
        it.ValueText = "";
        it.Sprite1Type = -1;
        it.Sprite2Type = -1;
        it.HasHelp = 0;
        it.Caption1Extra = 0;
    }
    const int r = CurRole;
    const ProjectRec& p = CurProject;

    ScreenItem& head = CastItem(32);
    head.Caption1 = "Talent Contract";
    head.Heading = -1;
    head.Caption1Colour = HeadingColour();
    CastItem(33).Caption1 = "";

    Row(34, "Pay Or Play", YesNoText(p.RolePayOrPlay[r]));
    // Flags in the contract record use -1 for yes, so the value is compared with -1.
    if (p.RolePayOrPlay[r] == -1) CastItem(34).ValueColour = NoteColour();
    Row(35, "Salary", FormatMoney(p.RoleSalary[r]));
    Row(36, "Points", std::to_string(p.RolePoints[r]) + PctMark);
    Row(37, "Per Diem", FormatMoney(p.RolePerDiem[r]) + " / Month");
    // Each entry ties a screen row to a perk kind and the agreed level of that perk. The kinds do
    // not follow the row numbers: row 46 is kind 10 and row 47 is kind 13. Row 41 is left out
    // because it is a plain money amount, not a level.
    const struct {
        int item;
        const char* caption;
        int kind;
        int level;
    } perks[] = {{38, "Nude Scenes", 1, p.RoleNudeScenes[r]},
                 {39, "Stunts", 2, p.RoleStunts[r]},
                 {40, "Trailer", 3, p.RoleTrailer[r]},
                 {42, "Hair Stylist", 5, p.RoleHairStylist[r]},
                 {43, "Make-Up", 6, p.RoleMakeUp[r]},
                 {44, "Wardrobe Budget", 7,
                  static_cast<int>(RoundHalfEven(p.RoleWardrobeBudget[r].toDouble()))},
                 {45, "Food", 8, p.RoleFood[r]},
                 {46, "Fitness", 10, p.RoleFitness[r]},
                 {47, "Transportation", 13, p.RoleTransportation[r]}};
    for (const auto& k : perks) {
        Row(k.item, k.caption, Perk(k.kind, k.level));
        // Keeps the perk kind on the row, so the kind can be read from the item without this
        // table.
        CastItem(k.item).ActionNo = static_cast<std::int16_t>(k.kind);
    }
    Row(41, "Decorating Budget", FormatMoney(p.RoleDecoratingBudget[r]));
    for (int n = 48; n <= 50; ++n) CastItem(n).Caption1 = "";
    Row(51, "Name Above Title", YesNoText(p.RoleNameAboveTitle[r]));
    Row(52, "Final Cut", YesNoText(p.RoleFinalCut[r]));
    Row(53, "Casting Approval", YesNoText(p.RoleCastingApproval[r]));
    Row(54, "Director Approval", YesNoText(p.RoleDirectorApproval[r]));
    Row(55, "Will Produce", YesNoText(p.RoleWillProduce[r]));
    Row(56, "Will Direct", YesNoText(p.RoleWillDirect[r]));
    Row(57, "DVD Participation", YesNoText(p.RoleDvdParticipation[r]));
    Row(58, "Sequel Contract", YesNoText(p.RoleSequelContract[r]));
    if (p.RoleSequelContract[r] == -1) CastItem(58).Sprite1Type = kDetailButton;
    Row(59, "Perks Cost", FormatMoney(p.RolePerksCost[r]));
    Row(60, "Total Contract Cost", FormatMoney(p.RoleContractCost[r]));
    CastItem(60).ValueColour = AmountColour();
    CastItem(60).Sprite1Type = kDetailButton;
    CastItem(61).Caption1 = "";

    ScreenItem& fire = CastItem(kFireItem);
    if (p.RoleNoFire[r] == -1) {
        fire.Caption1 = "Cannot Fire This Talent";
        fire.ValueText = "";
        fire.Caption1Colour = fire.ValueColour = NoteColour();
        fire.Sprite1Type = -1;
        fire.Heading = -1;
    } else {
        fire.Caption1 = "Fire This Person";
        fire.Sprite1Type = kPushButton23;
        fire.Heading = 0;
        // Pay or play does not block firing: the row keeps its push button and only gains a
        // warning value in the note colour.
        if (p.RolePayOrPlay[r] == -1) {
            fire.ValueText = "Pay Or Play";
            fire.ValueColour = NoteColour();
            fire.ValueAlign = 0;
        }
    }

    TalList.Visible = false;
    ProjectPanelUp = -1;
    // The portrait drawn after the panel is that of CurTalent: read the role's talent when the
    // sheet showed another.
    if (CurTalentId != p.RoleTalentId[r]) {
        // The id has to be set before the record is read, and both come before
        // ComputeScheduleWindow.
        CurTalentId = p.RoleTalentId[r];
        ReadTalentRec();
    }
    ComputeScheduleWindow();

    for (int n = kFirst; n <= kLast; ++n) CastItem(n).SplitOffset = -40;
    // The performer perks do not apply to the director and the producer: nude scenes, stunts,
    // hair stylist, make-up and wardrobe, the rows their negotiation greys. Their trailer and
    // its decorating budget were negotiated and paid for, so those rows stay.
    if (r == 11 || r == 12)
        for (const int n : {38, 39, 42, 43, 44}) {
            CastItem(n).Caption1 = "";
            CastItem(n).ValueText = "";
        }
    if (CurScreen == kFilmVault) NotClickable(fire);

    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* box = Panel(ActivePanel);
    // Without an active panel the screen height stands in, so the lines still get a lower end.
    const int bottom = Px((box ? box->Height() : ScrHeight) - 8.0);
    const int top = LineHeight / 2;
    // The two x positions go to line slots 3 and 4. Each line has equal X1 and X2, which makes it
    // vertical, one near each edge of column 5.
    const int xs[2] = {L.ColLeft[5] - 6, L.ColRight[5] - 1};
    for (int k = 0; k < 2; ++k) {
        const int slot = 3 + k;
        L.LineX1[slot] = L.LineX2[slot] = static_cast<std::int16_t>(xs[k]);
        L.LineY1[slot] = static_cast<std::int16_t>(top);
        L.LineY2[slot] = static_cast<std::int16_t>(bottom);
    }
}

}  // namespace velmora
