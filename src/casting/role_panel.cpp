// The casting screen's role panel.
#include "casting/role_panel.h"

#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "casting/casting_items.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"

namespace velmora {

namespace {

// Fills the shared screen items from the current project record, then places them in two layout
// columns. The upper rows show crew, cast, extra roles and the total; the lower block shows
// project facts for roles 11 and 12 and role requirements otherwise. The layout step runs last
// because it measures the Auto-Cast caption and reads its help mark. Besides the items, two of the
// helpers change CurProject by storing trimmed texts back into it.
constexpr int kProjectSheet = 3;
constexpr int kFilmVault = 17;
constexpr int kAutoCastItem = 63;
// Role 1 therefore stands at item 66; item 65 itself is the producer's row.
constexpr int kFirstRoleRow = 65;  // item 65 + r is cast role r
constexpr int kAuditionsPerRole = 15;

using CodeToText = void (*)(int, std::string&);

// Lets a converter that writes through a reference be used inside an expression or a table entry.
std::string TextOf(CodeToText converter, int code) {
    std::string text;
    converter(code, text);
    return text;
}

std::string PointsText(int points) {
    return std::to_string(points) + "%";
}

void Amount(ScreenItem& it, Money amount) {
    it.ValueText = FormatMoney(amount);
    it.ValueAlign = 1;
    it.ValueColour = AmountColour();
}

// The level becomes the sprite number unchanged, so callers pass a finished level, not a raw
// rating.
void ReadOnlyLevel(ScreenItem& it, int level) {
    it.Sprite1Size = kLevelColumn;
    it.Sprite1Type = static_cast<std::int16_t>(level);
}

// The restriction byte of the current role's kind: cast roles, the director, the producer.
int RestrictionOfRole() {
    // Role 11 reads entry 2 and role 12 entry 3; any other value, such as 5, reads entry 1.
    const int head = CurRole == 11 ? 2 : CurRole == 12 ? 3 : 1;
    return Players[CurPlayer].DeptHeads.HeadMode[head];
}

void AutoCastItem(bool openRole) {
    ScreenItem& it = CastItem(kAutoCastItem);
    it.Caption1 = "Auto-Cast";
    if (CurScreen == kProjectSheet) {
        const int r = RestrictionOfRole();
        // Restrictions 0 and 1 leave the button usable; from 2 up it goes, while the text still
        // tells the restriction.
        it.Sprite1Type = r < 2 ? kPushButton23 : -1;
        it.Caption2 = CastRestrictionText(r);
    } else {
        it.Sprite1Type = -1;
        it.Caption2 = "";
    }
    // This check and the next follow the screen's choice because they override the button it may
    // have set.
    if (!openRole) {
        it.Sprite1Type = -1;
        it.Caption1Colour = it.Caption2Colour = DimColour();
    }
    // Only the first caption and the button go here; the restriction text and the help mark stay.
    if (CurProject.Greenlight == 0) {
        it.Caption1 = "";
        it.Sprite1Type = -1;
    }
    it.HasHelp = -1;
    it.HelpNo = 285;
}

// The hired name and points of role r as captions 2 and 3.
void HiredCaptions(ScreenItem& it, int r) {
    it.Caption2 = ItemText(CurProject.RoleTalentName[r]);
    it.Caption2Align = 1;
    it.Caption3 = PointsText(CurProject.RolePoints[r]);
}

// Director and producer live in the same role arrays as the cast, at 11 and 12. The salary shows
// even with nobody hired; name and points need a talent id above 0.
void CrewRow(int item, int r, const char* caption) {
    ScreenItem& it = CastItem(item);
    it.Caption1 = caption;
    Amount(it, CurProject.RoleSalary[r]);
    if (CurProject.RoleTalentId[r] > 0) HiredCaptions(it, r);
    it.Sprite1Type = CurRole == r ? kLitButton : kPushButton23;
}

void CastRoleRow(int r) {
    ProjectRec& p = CurProject;
    ScreenItem& it = CastItem(kFirstRoleRow + r);
    it.ActionNo = static_cast<std::int16_t>(r);
    it.Caption2Align = 1;
    it.Caption1 = std::to_string(r) + DictMark442 + " " + TextOf(CodeText841, p.RoleKind[r]);
    // A hired talent's name later replaces this genre text in caption 2, but the caption colour
    // set here remains.
    if (p.RoleDesc5[r] >= 10) {
        it.Caption2 = TextOf(VoiceOverGenreText, p.RoleDesc5[r]);
        it.Caption1Colour = AmountColour();
    }
    // Active is stored as -1. Any other value ends the row with its captions alone: no button,
    // salary or name, and the stored name is left untrimmed.
    if (p.RoleActive[r] != -1) {
        it.Sprite1Type = -1;
        return;
    }
    it.Sprite1Type = CurRole == r ? kLitButton : kPushButton23;
    Amount(it, p.RoleSalary[r]);
    if (p.RoleTalentId[r] > 0) {
        // Unlike the crew rows, which trim only for display, a cast row also stores the trimmed
        // name in the project.
        p.RoleTalentName[r] = ItemText(p.RoleTalentName[r]);
        HiredCaptions(it, r);
    }
}

// The count takes caption 3, where a hired role shows its points. Sprite size 0 sets the level
// here apart from the read-only levels, which use kLevelColumn.
void ExtraRolesRow(int item, const char* caption, int level, Money cost, int count) {
    ScreenItem& it = CastItem(item);
    it.Caption1 = caption;
    it.Sprite1Size = 0;
    it.Sprite1Type = static_cast<std::int16_t>(level);
    Amount(it, cost);
    it.Caption3 = std::to_string(count);
    it.Caption3Align = 1;
    it.Caption2Align = 0;
}

void AuditionsHeading() {
    ScreenItem& it = CastItem(81);
    if (CurScreen != kFilmVault) {
        int used = 0;
        // The limits guard the table lookup; outside them nothing counts as used and the heading
        // shows all 15.
        if (CurSlot >= 1 && CurSlot <= 30 && CurRole >= 1 && CurRole <= kRoles)
            used = Players[CurPlayer].CastingCounts(CurSlot, CurRole);
        const int left = kAuditionsPerRole - used;
        // The sign takes the place of the leading space: 4 used gives " 11", 16 used gives "-1".
        const std::string number = left >= 0 ? " " + std::to_string(left) : std::to_string(left);
        it.Caption1 = "- - Available Auditions For This Role" + number + " - -";
        it.Heading = -1;
        it.Caption1Colour = HeadingColour();
    }
    it.HasHelp = -1;
    it.HelpNo = 284;
}

void ProjectFacts() {
    const ProjectRec& p = CurProject;
    ScreenItem& budget = CastItem(83);
    budget.Caption1 = "Budget";
    budget.Caption1Colour = NoteColour();
    budget.ValueText = FormatMoney(p.ProductionBudget);
    budget.ValueColour = NoteColour();
    const struct {
        int item;
        const char* caption;
        int level;
    } levels[] = {
        {84, "Story Scope", p.StoryLevels[2]},      {85, "Pace", p.StoryLevels[6]},
        {87, "SetConstruction", p.StoryLevels[1]},  {88, "Pyro Effects", p.StoryLevelsB[1]},
        {89, "Robotic Effects", p.StoryLevelsB[2]}, {90, "Special Effects", p.StoryLevelsB[3]}};
    for (const auto& l : levels) {
        CastItem(l.item).Caption1 = l.caption;
        ReadOnlyLevel(CastItem(l.item), l.level);
    }
    // Shifts the split of the whole block left by 20, including items such as 86 and 91 that get
    // no text here.
    for (int n = 82; n <= 95; ++n) CastItem(n).SplitOffset = -20;
}

void RoleRequirements() {
    ProjectRec& p = CurProject;
    // CurRole indexes the role arrays unchecked from here on, so it must be a valid role before
    // the panel is drawn.
    const int r = CurRole;
    ScreenItem& head = CastItem(82);
    std::string heading = TextOf(RoleKindText, p.RoleKind[r]);
    // For kinds 5 to 7 the role's number joins the heading: role 6 of kind 5 adds " - Role #6".
    if (p.RoleKind[r] >= 5 && p.RoleKind[r] <= 7) heading += " - Role #" + std::to_string(r);
    head.Caption1 = heading + " Role Requirements";
    head.Heading = -1;
    head.Caption1Colour = HeadingColour();

    // Items 89 to 91 are left out because they show levels, filled from the second table. Kind 4
    // has its own converter for item 87.
    const struct {
        int item;
        int textNo;
        std::string value;
    } lines[] = {
        {83, 238, TextOf(VoiceOverGenreText, p.RoleDesc5[r])},
        {84, 233, TextOf(SourceTypeText, p.RoleDesc2[r])},
        {85, 234, TextOf(GenderText, p.RoleTalentKind[r])},
        {86, 235, std::to_string(p.RoleAge[r])},
        {87, 236, TextOf(p.RoleKind[r] == 4 ? AltRoleTypeText : RoleTypeText, p.RoleDesc8[r])},
        {88, 280, TextOf(RoleTraitText, p.RoleDesc7[r])},
        {92, 240, TextOf(CodeText265, p.RoleDesc12[r])},
        {93, 241, TextOf(YesNoCodeText, p.RoleDesc13[r])},
    };
    for (const auto& l : lines) {
        CastItem(l.item).Caption1 = GetDictText(l.textNo);
        CastItem(l.item).ValueText = l.value;
    }
    // Must follow the loop above, which has already put the age into item 86; this replaces it.
    if (p.StoryType > 1) {
        ScreenItem& age = CastItem(86);
        age.ValueText = "Animation";
        age.Caption1Colour = age.ValueColour = DimColour();
    }
    const struct {
        int item;
        int textNo;
        int level;
    } levels[] = {{89, 85, p.RoleDesc9[r]}, {90, 77, p.RoleDesc11[r]}, {91, 80, p.RoleDesc10[r]}};
    // The fields do not run in number order: items 89, 90 and 91 show RoleDesc9, 11 and 10.
    for (const auto& l : levels) {
        CastItem(l.item).Caption1 = GetDictText(l.textNo);
        ReadOnlyLevel(CastItem(l.item), l.level);
    }
    ScreenItem& difficulty = CastItem(94);
    difficulty.Caption1 = "Difficulty Rating";
    difficulty.Caption1Colour = difficulty.ValueColour = NoteColour();
    difficulty.ValueText = std::to_string(p.RoleDesc6[r]);

    p.CharacterName[r] = ItemText(p.CharacterName[r]);
    ScreenItem& text = CastItem(95);
    text.Caption1 = GetDictText(392);
    text.ValueText = ItemText(p.CharacterName[r]);
}

void LayOutRolePanel() {
    ScreenLayoutRec& L = ScreenLayout;
    const double sw = ScrWidth;
    const int m = ColumnMargin;
    const int lh = LineHeight;
    const PictureBox* box = Panel(ActivePanel);
    const int panelHeight = box ? box->Height() : ScrHeight;

    const double w6 = std::max(sw / 3, 320.0);
    const double v = std::max(sw / 10, 120.0);
    const double q = std::max(v / 4, 30.0);
    // The role captions ("3) Support") stand right-aligned against the buttons: their area
    // takes whatever room the row has beyond the button, name, points and cost up to the
    // separator before the filter column, so they do not run out of the window's left edge.
    const double rowEnd = std::min(5 + w6, std::max(sw / 3, 350.0) - 6);
    // At 1024 pixels v is 120, q is 30 and rowEnd is 344, so the last term is 344 - 5 - m - 120 -
    // 30 - 90 = 99 - m, ahead of about 88 - m from the first.
    const double h6 = std::max({w6 / 5 + 20 - m, 70.0, rowEnd - 5 - m - v - q - 3 * q});
    // Comes before the edges below, which chain rightwards from Sprite1End[6], each starting where
    // the last one ends.
    LayOutCastingColumn(6, 17, 5, 0, 5 + w6, lh * 15, h6, 3 * q);
    // Captions 2 and 3 stand between the button and the value.
    L.Cap2Left[6] = L.Sprite1End[6];
    L.Cap2Right[6] = Px(L.Cap2Left[6] + v);
    L.Cap3Left[6] = L.Cap2Right[6];
    L.Cap3Right[6] = Px(L.Cap3Left[6] + q);
    L.ValueLeft[6] = L.Cap3Right[6];
    L.ValueRight[6] = Px(L.ValueLeft[6] + 3 * q);

    const double w7 = std::max(sw / 3, 350.0);
    const double h7 = w7 / 2 + 20 - m;
    // Starts at the height where column 6 ends and stops 2 pixels short of the panel's bottom. At
    // 1024 pixels w7 is held at 350, so h7 is 195 - m.
    LayOutCastingColumn(7, 17, 5, lh * 15, 5 + w7, panelHeight - 2, h7, h7 - 25);

    // The role captions share their area with the help icons at its left; at 1024 pixels
    // "Auto-Cast", the one with an icon, is wider than the room the icon leaves, and ran under
    // it. Its caption and button then stand further right by what they lack (the restriction
    // text beyond them is right-aligned and keeps its place).
    ScreenItem& autoCast = CastItem(kAutoCastItem);
    if (box && autoCast.HasHelp == -1) {
        // With the help icon ending at 25, a caption 80 wide and a caption edge at 100, the lack
        // is 25 + 80 + 2 - 100 = 7. A negative result means there is room and becomes 0.
        const int lack =
            L.HelpRight[6] + box->TextWidth(ItemText(autoCast.Caption1)) + 2 - L.Cap1Right[6];
        autoCast.SplitOffset = static_cast<std::int16_t>(std::max(lack, 0));
    }
}

}  // namespace

void DrawRolePanel(bool openRole) {
    ProjectRec& p = CurProject;
    AutoCastItem(openRole);
    CrewRow(64, 11, "Director");
    CrewRow(65, 12, "Producer");
    for (int r = 1; r <= kCastRoles; ++r) CastRoleRow(r);
    ExtraRolesRow(76, "Additional", p.StudioShare2, p.PartnerTotal2, p.RightsCount1);
    ExtraRolesRow(77, "Minor", p.StudioShare1, p.PartnerTotal1, p.RightsCount2);
    ScreenItem& total = CastItem(78);
    total.Caption1 = "Total";
    total.Caption1Colour = AmountColour();
    Amount(total, p.TalentCostTotal);
    // Items 79 and 80 carry no text from here; they separate the total from the auditions heading
    // at 81.
    NotClickable(CastItem(79));
    NotClickable(CastItem(80));
    AuditionsHeading();
    if (CurRole == 11 || CurRole == 12)
        ProjectFacts();
    else
        RoleRequirements();
    LayOutRolePanel();
}

}  // namespace velmora
