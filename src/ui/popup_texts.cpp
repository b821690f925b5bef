// Hiding the pop-up, drawing its entries or text columns, the perks-cost lines of a contract
// and the biography panel.
#include "ui/popup_texts.h"

#include <string>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/graphics_host.h"
#include "gfx/sound.h"
#include "ui/player_style.h"
#include "ui/popup_info.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

// The label of a perk at a level, as the contract pages write it.
std::string PerkLabel(int kind, int level) {
    std::string text;
    Money cost;
    PerkText(kind, level, text, cost);
    return text;
}

// Appends one line of the perks-cost columns and widens the column widths to it.
void AppendPerksLine(const PictureBox* box, const std::string& left, const std::string& right) {
    // Both strings gain exactly one line per call, even for an empty label or amount, so the nth
    // label stays level with the nth amount when the two are drawn from the same top edge.
    WorkText += left + "\r\n";
    SoundFile += right + "\r\n";
    ++UserChoice;
    // Without a box nothing can be measured and both widths count as 0; the texts and the line
    // count still grow.
    const int leftWidth = box ? box->TextWidth(left) : 0;
    const int rightWidth = box ? box->TextWidth(right) : 0;
    if (leftWidth > ActionCode) ActionCode = leftWidth;
    // ScratchCyB holds a width in pixels here although its type is Money, hence the wrapping for
    // the comparison.
    if (Money(rightWidth) > ScratchCyB) ScratchCyB = Money(rightWidth);
}

}  // namespace

void HidePopUpBox() {
    PictureBox* back = Hooks.PopBack;
    PictureBox* box = Hooks.PopBox;
    // PopBox's widget is a child of PopBack's, so hiding PopBack takes both off the screen before
    // either shrinks.
    if (back) {
        back->SetVisible(false);
        back->SetAutoRedraw(false);
    }
    if (box) {
        box->SetAutoRedraw(false);
        box->SetWidth(10);
        box->SetHeight(10);
    }
    if (back) {
        back->SetWidth(10);
        back->SetHeight(10);
    }
}

void ClearPopUpItems() {
    // PopCount must not exceed PopUpItems.Count(), or the index raises. The list keeps its length
    // and PopCount its value.
    for (int n = 1; n <= PopUpState.PopCount; ++n) {
        PopUpItem& it = PopUpItems[n];
        it = PopUpItem{};
        it.EntryText = "";
    }
}

void DrawPopUpText() {
    const PopUpStateRec& s = PopUpState;
    const int count = s.PopCount;
    // One extra element lets the copies use the same 1-based numbers as PopUpItems; element 0
    // stays unused.
    std::vector<std::string> captions(static_cast<std::size_t>(count) + 1);
    std::vector<std::int16_t> values(static_cast<std::size_t>(count) + 1);
    for (int n = 1; n <= count; ++n) {
        captions[static_cast<std::size_t>(n)] = ItemText(PopUpItems[n].EntryText);
        values[static_cast<std::size_t>(n)] = PopUpItems[n].EntryValue;
    }
    PictureBox* box = Hooks.PopBox;
    if (box) box->SetAutoRedraw(true);

    // This branch reads no entries: WorkText and SoundFile must still hold the lines prepared by
    // ShowPerksCostPopUp, so nothing may reuse them in between.
    if (s.PopPlace >= 15) {
        if (box) {
            box->SetForeColor(CurGame.TextColor);
            TextRect r{0, 0, box->Width(), box->Height()};
            box->DrawText(WorkText, r, DT_WORDBREAK);
            r = TextRect{0, 0, box->Width(), box->Height()};
            box->DrawText(SoundFile, r, DT_WORDBREAK | DT_RIGHT);
        }
    } else {
        // PopAlign is added to kFormatLeft, so the left, centred and right format constants must
        // stay consecutive. Facts are drawn left whatever PopAlign says.
        const int format = s.PopInfoOnly == -1 ? kFormatLeft : kFormatLeft + s.PopAlign;
        int k = 0;
        for (int c = 1; c <= s.PopColumns; ++c) {
            int y = s.PopListTop;
            for (int row = 1; row <= s.PopRows; ++row) {
                // Cells are numbered down each column, then on to the next: with 25 rows, column 2
                // row 3 is entry 28.
                ++k;
                // A cell past the last entry, or one with an empty caption, is not drawn and its
                // entry is not updated, but y still advances, leaving a gap of one row.
                if (k <= count && !captions[static_cast<std::size_t>(k)].empty()) {
                    PopUpItem& it = PopUpItems[k];
                    // The rectangle is stored even when there is no box to draw in.
                    it.EntryLeft = s.PopColLeft[c];
                    it.EntryTop = ToInt16(y);
                    it.EntryRight = s.PopColRight[c];
                    it.EntryBottom = ToInt16(y + s.PopRowHeight);
                    it.EntryValue = values[static_cast<std::size_t>(k)];
                    it.EntryText = captions[static_cast<std::size_t>(k)];
                    if (box) {
                        box->SetForeColor(it.EntryUnavailable == -1 ? DimTextColor()
                                                                    : Colour(CurGame.TextColor));
                        TextRect r{it.EntryLeft, it.EntryTop, it.EntryRight, it.EntryBottom};
                        box->DrawText(captions[static_cast<std::size_t>(k)], r, format);
                    }
                }
                y += s.PopRowHeight;
            }
        }
    }
    if (box) box->SetAutoRedraw(false);
    if (Hooks.PopBack) Hooks.PopBack->SetAutoRedraw(false);
}

void ShowPerksCostPopUp() {
    const int r = CurRole;
    const ProjectRec& p = CurProject;
    // On screens 3 and 17 the terms come from the project record, elsewhere from the negotiation.
    // The perk costs and both totals are read from CurProject either way, so they must be up to
    // date for this role before the call.
    const bool fromProject = CurScreen == 3 || CurScreen == 17;

    Money salary, perDiem, decorating;
    int multiplier = 3;
    int trailer, hair, makeUp, wardrobe, food, fitness, transport;
    if (fromProject) {
        salary = p.RoleSalary[r];
        perDiem = p.RolePerDiem[r];
        decorating = p.RoleDecoratingBudget[r];
        trailer = p.RoleTrailer[r];
        hair = p.RoleHairStylist[r];
        makeUp = p.RoleMakeUp[r];
        // PerkLabel takes a whole level, so the budget is rounded, halves going to the even
        // number: 2.5 gives 2 and 3.5 gives 4.
        wardrobe = static_cast<int>(RoundHalfEven(p.RoleWardrobeBudget[r].toDouble()));
        food = p.RoleFood[r];
        fitness = p.RoleFitness[r];
        transport = p.RoleTransportation[r];
        multiplier = p.PhaseMonths[2];
    } else {
        const NegotiatedPerkTerms t = Hooks.NegotiatedTerms();
        salary = t.Salary;
        perDiem = t.PerDiem;
        decorating = t.DecoratingBudget;
        trailer = t.Trailer;
        hair = t.HairStylist;
        makeUp = t.MakeUp;
        wardrobe = t.Wardrobe;
        food = t.Food;
        fitness = t.Fitness;
        transport = t.Transportation;
        Hooks.SetTalListEnabled(false);
    }

    PopUpState.PopPlace = 15;
    // AppendPerksLine only adds to these shared values and widens them, so they must be cleared
    // before the first line.
    ActionCode = 0;
    ScratchCyB = Money();
    UserChoice = 0;
    WorkText.clear();
    SoundFile.clear();
    PopUpState.PopInfoOnly = 0;

    const PictureBox* box = Hooks.PopBox;
    auto perkCost = [&](int kind) { return FormatMoney(p.RoleMoneyItems[kind][r]); };
    AppendPerksLine(box, "", "");
    // The per diem is multiplied by PhaseMonths[2] of the project, or by 3 during a negotiation:
    // 200 then shows as 600.
    AppendPerksLine(box, "Per Diem", FormatMoney(perDiem * static_cast<double>(multiplier)));
    AppendPerksLine(box, PerkLabel(3, trailer), perkCost(3));
    AppendPerksLine(box, "Decorating Budget", FormatMoney(decorating));
    AppendPerksLine(box, PerkLabel(5, hair), perkCost(5));
    AppendPerksLine(box, PerkLabel(6, makeUp), perkCost(6));
    AppendPerksLine(box, PerkLabel(7, wardrobe), perkCost(7));
    AppendPerksLine(box, PerkLabel(8, food), perkCost(8));
    AppendPerksLine(box, PerkLabel(10, fitness), perkCost(10));
    AppendPerksLine(box, PerkLabel(13, transport), perkCost(13));
    AppendPerksLine(box, "", "");
    AppendPerksLine(box, "Total Perks Cost", FormatMoney(p.RolePerksCost[r]));
    AppendPerksLine(box, "Salary", FormatMoney(salary));
    AppendPerksLine(box, "", "");
    AppendPerksLine(box, "Total", FormatMoney(p.RoleContractCost[r]));
}

void ShowTalentBiography() {
    PopUpState.PopInfoOnly = -1;
    PopUpState.PopTitle = GetTalentFullName() + " " + "Biography";
    // A biography of blanks only counts as empty and shows as None.
    std::string text = TrimBlanks(ItemText(CurTalent.Biography));
    if (text.empty()) text = "None";

    PictureBox* back = Hooks.PopBack;
    PictureBox* box = Hooks.PopBox;
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    for (PictureBox* b : {back, box}) {
        if (!b) continue;
        b->SetFont(font);
        b->SetBackColor(StyleBackColor());
        b->SetForeColor(CurGame.TextColor);
    }
    if (back) back->Move(520, 50, 340, 290);
    // PopBox's place is relative to PopBack: 20 + 300 leaves 20 pixels at the right of the 340,
    // and 60 + 225 leaves 5 at the bottom of the 290.
    if (box) box->Move(20, 60, 300, 225);

    // The biography keeps its own size even when the pop-up before it was the perks cost.
    DrawPopUpInfoPanel(false);

    if (box) {
        if (back) back->SetAutoRedraw(true);
        box->SetAutoRedraw(true);
        // Copies the part of PopBack that lies under PopBox, so the text stands on the panel's own
        // background. It must follow the drawing of the panel and precede the text, which it would
        // otherwise cover.
        BitBlt(box, 0, 0, box->Width(), box->Height(), back, box->Left(), box->Top(), SRCCOPY);
        TextRect r{5, 5, box->Width() - 5, box->Height() - 5};
        box->DrawText(text, r, DT_WORDBREAK);
        box->SetAutoRedraw(false);
    }
    if (back) back->SetAutoRedraw(false);

    // Nothing in this function turns these back on; they stay off while the panel is open.
    CurGame.MenuBarReady = false;
    CurGame.ListReady = false;
    Hooks.SetTalListEnabled(false);
    if (box) box->SetVisible(true);
    if (back) back->ZOrder();
    if (box) box->ZOrder();
    // PopBack is shown last, when both pictures are finished, and PopBox's widget appears with it
    // as its child.
    if (back) back->SetVisible(true);
}

}  // namespace velmora
