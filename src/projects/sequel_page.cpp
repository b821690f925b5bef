// The sequel page of the film vault.
#include "projects/sequel_page.h"

#include <string>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "projects/project_page_colours.h"
#include "projects/sequel_creation.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Fills the screen items of a sequel page from the film in CurProject and its copy in
// OtherProject, sets the column geometry, draws the result and answers clicks on it.
// BuildSequelPageItems blanks the items first. FillRole then writes a block for each hired role
// and adds to one shared Totals, which FillFranchise prints, so the roles have to run before it.
// Talent data passes through the globals CurTalentId and CurTalent, which each hired role
// overwrites. SequelPageClick depends on CurItem matching the item numbers used while filling.
constexpr int kColumns = 3;
constexpr int kPageItems = 90;
constexpr int kReportButton = 18;
constexpr int kSequelButton = 23;
constexpr int kMakeSequelItem = 85;
constexpr int kRaisedTermsHelp = 500;
constexpr int kSalaryHelp = 444;
constexpr int kSequelNumberHelp = 355;
constexpr int kCentred = 2;

std::int16_t Px(double v) {
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

// A number as the plain conversion writes it: a blank before it when it is not negative.
std::string Signed(int n) {
    // The minus sign comes from to_string, so only the other case needs a filler: 5 gives " 5" and
    // -5 gives "-5". In the terms line this makes "/ 5%".
    return (n >= 0 ? " " : "") + std::to_string(n);
}

// Returns the live table entry so that the caller can go on to set colour, help or sprite. Colours
// are not touched here and keep what BuildSequelPageItems gave them; an omitted value clears
// ValueText.
ScreenItem& Show(int k, const std::string& caption, const std::string& value = {}) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = caption;
    it.ValueText = value;
    it.IsShown = -1;
    return it;
}

ScreenItem& Heading(int k, const std::string& caption) {
    ScreenItem& it = Show(k, caption);
    it.Heading = -1;
    return it;
}

void Paint(ScreenItem& it, Colour c) {
    it.Caption1Colour = c;
    it.ValueColour = c;
}

// The role's label: its kind and option for a cast role, the director, the producer.
std::string RoleLabel(int r) {
    if (r == 11) return GetDictText(862);
    if (r == 12) return GetDictText(861);
    std::string kind, option;
    RoleKindText(CurProject.RoleKind[r], kind);
    CodeText265(CurProject.RoleDesc12[r], option);
    return kind + " " + DictMark441 + option + DictMark442;
}

// The agreed salary and points summed over the roles whose clause counts; one instance lives for
// one build of the page.
struct Totals {
    Money salary;
    int points = 0;
};

// The five items of role r's block, from item k on.
void FillRole(int r, Money vaultRevenue, Totals& totals) {
    const ProjectRec& p = CurProject;
    if (p.RoleHiredId[r] < 1) return;  // all five stay blank
    const int k = SequelRoleBlock(r);
    // ReadTalentRec works on the global id, so the id is set first. The reference t points at the
    // global record, and another read before the end of this function would change the asking
    // terms compared below.
    CurTalentId = p.RoleHiredId[r];
    ReadTalentRec();
    const TalentRec& t = CurTalent;
    const bool dead = t.Dead == Flag::True;
    const bool retired = t.Retired == Flag::True;
    const bool gone = dead || retired;
    const bool clause = p.RoleSequelContract[r] == Flag::True;
    const Money minimum = p.RoleSequelAmount1[r];
    // A minimum of 0 never counts as reached; the clause is not looked at.
    const bool reached = minimum > Money() && p.RevenueTotal8 >= minimum;

    ScreenItem& name = Show(k, RoleLabel(r), p.RoleTalentName[r].str());
    name.Caption1Colour = ColorHeading();
    if (gone) name.ValueColour = ColorDim();

    ScreenItem& contract = Show(k + 1, GetDictText(1975), YesNoText(p.RoleSequelContract[r]));
    if (!clause) Paint(contract, ColorDim());
    if (gone) {
        contract.ValueText = GetDictText(860);
        contract.ValueColour = ColorHeading();
        contract.ValueAlign = kCentred;
    }

    ScreenItem& least = Show(k + 2, GetDictText(1964), FormatMoney(minimum));
    // The order of the paints ranks them: a reached minimum overrides the dimming of a missing
    // clause, and a gone talent then replaces only the value's text and colour, leaving the
    // caption as painted.
    if (!clause) Paint(least, ColorDim());
    if (reached) Paint(least, ColorActive());
    if (gone) {
        least.ValueText = GetDictText(1989);
        least.ValueColour = ColorHeading();
        least.ValueAlign = kCentred;
    }

    // The terms shown are raised to what the talent asks today; the totals count the agreed
    // terms of every clause whose minimum (as the vault keeps it) the film has earned.
    ScreenItem& terms = Show(k + 3, GetDictText(1976));
    terms.HasHelp = 0;
    terms.HelpNo = 0;
    Money salary = p.RoleSequelAmount2[r];
    int points = p.RoleSequelByte[r];
    const int job = SequelRoleJob(r);
    // Salary and points are raised separately, and either one turns the help on. With agreed terms
    // of 1,000 and 5 points against an asking 1,500 and 3 points, the line shows 1,500 and 5.
    if (AskingSalary(t, job) > salary) {
        salary = AskingSalary(t, job);
        terms.HasHelp = -1;
        terms.HelpNo = kRaisedTermsHelp;
    }
    if (AskingPoints(t, job) > points) {
        points = AskingPoints(t, job);
        terms.HasHelp = -1;
        terms.HelpNo = kRaisedTermsHelp;
    }
    terms.ValueText = FormatMoney(salary) + " /" + Signed(points) + "%";
    if (!clause) Paint(terms, ColorDim());
    // This is a different test from reached: it takes the minimum from OtherProject and compares
    // it with vaultRevenue, so a clause with a minimum of 0 does count here once the earnings are
    // 0 or more. The amounts added are the agreed ones, not the raised salary and points shown
    // above.
    if (clause && OtherProject.RoleSequelAmount1[r] <= vaultRevenue) {
        totals.salary += p.RoleSequelAmount2[r];
        totals.points += p.RoleSequelByte[r];
    }
    if (reached) Paint(terms, ColorActive());
    if (gone) {
        // Since gone holds, one of the two flags is set; retired is tested first, so a talent with
        // both flags gets text 1978.
        terms.ValueText = UpperCaseText(GetDictText(retired ? 1978 : 1977));
        terms.ValueColour = ColorHeading();
        terms.ValueAlign = kCentred;
    }
    // Painted last so that raised terms stand out over the dim, active and heading colours set
    // before; the text is left alone.
    if (terms.HasHelp == -1) Paint(terms, ColorHighlight());
}

void FillFranchise(const Totals& totals) {
    const ProjectRec& p = CurProject;
    // A full set of slots swaps the button for the notice: the three notice lines appear here, and
    // the button at the end of the function is left out.
    const bool full = Players[CurPlayer].SlotsInUse >= kProjectSlots;
    if (full) {
        constexpr int kNotice[][2] = {{65, 1979}, {66, 1980}, {68, 1981}};
        for (const auto& n : kNotice)
            Heading(n[0], GetDictText(n[1])).Caption1Colour = ColorHeading();
    }
    Heading(71, GetDictText(1982));
    ScreenItem& salary = Heading(kSequelSalaryItem, FormatMoney(totals.salary));
    salary.Caption1Colour = ColorActive();
    salary.HasHelp = -1;
    salary.HelpNo = kSalaryHelp;
    Heading(kSequelPointsItem, GetDictText(1445) + Signed(totals.points) + " " + GetDictText(1900))
        .Caption1Colour = ColorActive();

    const bool sequel = p.sqIsSequel == Flag::True;
    Heading(78, GetDictText(sequel ? 1983 : 1985));
    ScreenItem& original = Heading(79, sequel ? p.sqOrigTitle.str() : GetDictText(1986));
    if (sequel) original.Caption1Colour = ColorHeading();
    // An original film gets this item only after at least one sequel, and its value is then
    // sqSequelsMade; a sequel always gets it, with its own sqIsSequelNum.
    if (sequel || p.sqSequelsMade >= 1) {
        ScreenItem& report =
            Show(kFranchiseReportItem, GetDictText(sequel ? 1984 : 1987),
                 std::to_string(sequel ? p.sqIsSequelNum.get() : p.sqSequelsMade.get()));
        report.Sprite1Type = kReportButton;
        if (sequel) {
            report.HasHelp = -1;
            report.HelpNo = kSequelNumberHelp;
        }
    }
    // The click handler tests for kOneSequelItem, so kMakeSequelItem must keep the same value, 85.
    if (!full) Show(kMakeSequelItem, GetDictText(1827)).Sprite1Type = kSequelButton;
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    // Without an active panel the screen height stands in for the panel's.
    const int bottom = (panel ? panel->Height() : ScrHeight) - 2;
    L.ColumnCount = kColumns;
    int left = 5;
    // Each column starts 5 pixels after the previous one ends. With a ScrWidth of 1000 the columns
    // run from 5 to 396, 401 to 792 and 797 to 992.
    for (int c = 1; c <= kColumns; ++c) {
        // Both role columns carry the same captions and amounts, so the second is as wide as
        // the first; the narrow third holds only headings and the button.
        const int right = Px(left + w * (c < kColumns ? 0.3907 : 0.1954));
        const int half = (right - left) / 2;
        L.ColLeft[c] = static_cast<std::int16_t>(left);
        L.ColRight[c] = static_cast<std::int16_t>(right);
        L.ColTop[c] = 0;
        L.ColBottom[c] = static_cast<std::int16_t>(bottom);
        L.ColRows[c] = kSequelPageRows;
        L.HelpLeft[c] = static_cast<std::int16_t>(left);
        L.HelpRight[c] = static_cast<std::int16_t>(left + m);
        L.Cap1Left[c] = static_cast<std::int16_t>(left + m);
        int button = left + half;
        int valueLeft = left + half + m;
        // Twice the halved width drops an odd pixel: a column from 5 to 396 has half 195, so its
        // values end at 395.
        int valueRight = left + 2 * half;
        if (c == kColumns) {
            button = Px(left + m + w * 0.1173);
            valueLeft = button + m;
            valueRight = button + m + 40;
        }
        L.Cap1Right[c] = static_cast<std::int16_t>(button);
        L.Sprite1X[c] = static_cast<std::int16_t>(button);
        L.Sprite1End[c] = static_cast<std::int16_t>(valueLeft);
        L.ValueLeft[c] = static_cast<std::int16_t>(valueLeft);
        L.ValueRight[c] = static_cast<std::int16_t>(valueRight);
        left = right + 5;
    }
}

}  // namespace

// Roles 1-6 start at items 3 to 28 and roles 7-12 at 34 to 59. With 31 items to a column, item 34
// is the third row of the second column, level with role 1 at item 3.
int SequelRoleBlock(int role) {
    return role <= 6 ? 3 + 5 * (role - 1) : 34 + 5 * (role - 7);
}

void BuildSequelPageItems() {
    SeqNewSlot = 0;
    SeqCount = 0;
    const Money vaultRevenue = FranchiseEarnings(OtherProject);
    ResetScreenItems();
    // Show leaves colours alone, so the normal colour has to be in place before any item is
    // filled.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItems[k].Caption1Colour = ColorNormal();
        ScreenItems[k].ValueColour = ColorNormal();
    }
    // Every item of the page starts blank: neither drawn nor hit.
    for (int k = 1; k <= kPageItems; ++k) {
        ScreenItems[k].Caption1 = "";
        ScreenItems[k].IsShown = 0;
    }
    Paint(Show(1, GetDictText(1974), FormatMoney(CurProject.RevenueTotal8)), ColorActive());
    Totals totals;
    for (int r = 1; r <= kRoles; ++r) FillRole(r, vaultRevenue, totals);
    FillFranchise(totals);
    LayOut();
}

void DrawSequelPage() {
    BuildSequelPageItems();
    DrawScreenItems();
}

void SequelPageClick() {
    switch (CurItem) {
        case kFranchiseReportItem:
            Run(Hooks.ShowFranchiseEarnings);
            DrawSequelPage();
            break;
        case kOneSequelItem:
        case kSequelPairItem:
            CreateSequels();
            // The page must not be rebuilt between the two calls, because that would zero the
            // SeqCount and SeqNewSlot they share. CurItem is read again here, so the second call
            // happens only if it is still the pair item after the first.
            if (CurItem == kSequelPairItem) CreateSequels();
            if (PictureBox* main = Panel(0)) main->Cls();
            ResetScreenItems();
            ClearSubMenu();
            break;
        default:
            break;
    }
}

}  // namespace velmora
