// The pitch and package meetings and their purchase pages.
#include "sources/offer_meetings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "casting/agent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "setup/dimmed_office.h"
#include "setup/random_whole.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Marks a line as an answer button. OfferButton sets it and OfferWayOn tests for it, so a line
// with any other sprite type is not named as a way on.
constexpr int kPushButton = 23;
constexpr int kPurchaseTab = 8;
constexpr int kPurchaseTabText = 1814;
constexpr int kTabRightEdge = 1017;
constexpr int kOverviewTab = 2;
constexpr int kPortraitSize = 154;
constexpr const char* kYesNoPrompt = "Select Yes/No to continue";
constexpr Colour kHeadingYellow = RGB(255, 255, 0);  // QBColor 14
constexpr Colour kPromptWhite = RGB(255, 255, 255);  // QBColor 15

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The result must fit in 16
// bits.
std::int16_t Px(double v) {
    return static_cast<std::int16_t>(RoundHalfEven(v));
}

}  // namespace

// Looked up at each call, so the page takes the colours of whoever is CurPlayer then; the offer
// pages use entry 3 for lines and entry 4 for headings.
Colour OfferColour(int n) {
    return Players[CurPlayer].StyleColors[n];
}

void OfferHeading(int k, const std::string& caption) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = caption;
    it.Caption1Colour = OfferColour(4);
    it.Heading = -1;
    it.Caption1Align = 2;
}

void OfferButton(int k, const std::string& caption) {
    ScreenItems[k].Caption1 = caption;
    ScreenItems[k].Sprite1Type = kPushButton;
}

// The dimmed office on mb(0), the input gates and the project sheets' sub-menu.
void OpenMeetingBackdrop() {
    CurGame.FreewayUp = true;
    const std::string dimmed = DimmedOfficePath(CurPlayer);
    // Without the picture file, panel 0 is cleared so that an earlier picture does not stay behind
    // the meeting.
    if (FileExists(dimmed))
        StretchPictureToPanel(dimmed, 0);
    else if (PictureBox* mb0 = Panel(0))
        mb0->ClearPicture();
    CurGame.MenuBarReady = false;
    CurGame.ListReady = false;
    CurGame.ScreenReady = true;
    SetFinanceSubMenu();
}

// The project list panel as the meeting's text panel: the heading at (x, 10) and the prompt
// right-aligned to x 1000 two lines above the bottom.
void PrintMeetingHeading(int x, const std::string& heading, const std::string& prompt) {
    PictureBox* list = Hooks.ProjList;
    if (!list) return;
    FontSpec f;
    f.name = MainFontName;
    f.size = 10;
    f.bold = true;
    list->SetFont(f);
    list->SetForeColor(kHeadingYellow);
    list->SetAutoRedraw(true);
    list->Cls();
    list->SetCurrentX(x);
    list->SetCurrentY(10);
    list->Print(heading);
    list->SetForeColor(kPromptWhite);
    // The width is measured in the font set above, so the font has to come first. A prompt 200
    // wide starts at x 800 and ends at 1000.
    list->SetCurrentX(1000 - list->TextWidth(prompt));
    list->SetCurrentY(list->Height() - 2 * LineHeight);
    list->Print(prompt);
    list->SetVisible(true);
}

// The meeting's screen, the sub-menu again (tab 8 "Yes/No") and the project's overview page;
// the turn start shows the hourglass, and the player now clicks, so the arrow comes back.
void OpenMeetingSheets(int screen, int tab) {
    CurScreen = screen;
    SetFinanceSubMenu();
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(true);
    SelectSubMenuItem(tab);
    SetMousePointer(PointerShape::Arrow);
}

// Items 1-20 in the studio's item colour; the purchase tab shown when the screen is new.
void StartOfferPage(int screen) {
    ResetScreenItems();
    const Colour item = OfferColour(3);
    for (int k = 1; k <= 20; ++k) {
        ScreenItems[k].Caption1Colour = item;
        ScreenItems[k].ValueColour = item;
    }
    // OpenMeetingSheets has already set CurScreen to the meeting's screen, so this block runs only
    // if CurScreen has changed since then.
    if (CurScreen != screen) {
        CurScreen = screen;
        WindowLabel& tab = SubMenuText(kPurchaseTab);
        tab.Caption = GetDictText(kPurchaseTabText);
        tab.Visible = true;
        tab.Enabled = true;
        // Keeps the label's right edge at 1017 whatever its width: a width of 77 gives a Left of
        // 940.
        tab.Left = kTabRightEdge - tab.Width;
    }
}

// One column of the frame from x `left` to `right`: captions, a button, then the value.
void LayOutOfferColumn(int c, int left, int right, int top, int rows) {
    // Captions take 45 percent of the width after the margin. For 5 to 505 with a margin of 10,
    // captions run from 15 to 235, the button from 239 to 261 and the value from 245 to 501.
    // Button and value overlap there, so a line should carry one or the other.
    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* panel = Panel(ActivePanel);
    const int m = ColumnMargin;
    L.ColRows[c] = ToInt16(rows);
    L.ColLeft[c] = ToInt16(left);
    L.ColTop[c] = ToInt16(top);
    L.ColRight[c] = ToInt16(right);
    L.ColBottom[c] = Px((panel ? panel->Height() : ScrHeight) - 2.0);
    L.HelpLeft[c] = ToInt16(left);
    L.HelpRight[c] = ToInt16(left + m);
    const int captionLeft = left + m;
    const int captionRight = captionLeft + (right - captionLeft) * 45 / 100;
    L.Cap1Left[c] = ToInt16(captionLeft);
    L.Cap1Right[c] = ToInt16(captionRight);
    L.Sprite1X[c] = ToInt16(captionRight + 4);
    L.Sprite1End[c] = ToInt16(captionRight + 26);
    L.ValueLeft[c] = ToInt16(captionRight + m);
    L.ValueRight[c] = ToInt16(right - 4);
}

// About four times in five the result is 100 to 124 minutes, otherwise 100 less 0 to 24. Anything
// under 90 is replaced by a new draw of 91 to 100, so the result stays within 90 to 124. For
// example, c = 12 and d = 18 give 82, and a third draw of 4 then makes it 95.
int DrawOfferRunningTime() {
    const int c = RandomWholeBelow(100) + 1;
    const int d = RandomWholeBelow(25);
    int minutes = c >= 20 ? 100 + d : 100 - d;
    if (minutes < 90) minutes = 90 + RandomWholeBelow(10) + 1;
    return minutes;
}

// A True flag means the slot is free. The search reserves nothing: until the caller clears the
// flag, another call returns the same slot. 0 means that none is free.
int FirstFreeProjectSlot() {
    const PlayerRec& p = Players[CurPlayer];
    for (int s = 1; s <= kProjectSlots; ++s)
        if (p.SlotFlags[s] == Flag::True) return s;
    return 0;
}

// Builds the hint from what the player can use at the moment, such as: Go on with the package
// meeting by "Yes" or "No". It is empty when neither an answer button nor the purchase tab is on
// show.
std::string OfferWayOn(std::string_view meeting, std::initializer_list<int> answers) {
    std::vector<std::string> ways;
    // The answer numbers mean something only on the purchase page, because other pages fill the
    // same ScreenItems with their own lines.
    if (CurPage == kPurchaseTab)
        for (const int k : answers) {
            const ScreenItem& it = ScreenItems[k];
            const std::string caption = TrimBlanks(ItemText(it.Caption1));
            if (it.IsShown != 0 && it.Sprite1Type == kPushButton && !caption.empty())
                ways.push_back("\"" + caption + "\"");
        }
    const WindowLabel& tab = SubMenuText(kPurchaseTab);
    // Away from the answers, the way on is the tab that leads to them.
    if (ways.empty() && tab.Visible && !TrimBlanks(tab.Caption).empty())
        ways.push_back("\"" + TrimBlanks(tab.Caption) + "\"");
    if (ways.empty()) return {};
    std::string text = "Go on with " + std::string(meeting) + " by ";
    for (std::size_t n = 0; n < ways.size(); ++n) {
        if (n > 0) text += n + 1 == ways.size() ? " or " : ", ";
        text += ways[n];
    }
    return text + ".";
}

// The numbers must match the buttons placed by AskPitchPurchase and the items tested in
// ReadPitchAnswer.
std::string PitchMeetingWayOn() {
    return OfferWayOn("the pitch meeting", {3, 4});
}

std::string PackageMeetingWayOn() {
    return OfferWayOn("the package meeting", {2, 3});
}

void HideMeetingPanels() {
    if (Hooks.ProjList) Hooks.ProjList->SetVisible(false);
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
}

// The heading names the current talent, so the pitching talent must be current when this is
// called.
void ShowPitchMeetingPopup() {
    OpenMeetingBackdrop();
    PrintMeetingHeading(10, GetTalentFullName() + " Pitch Meeting", kYesNoPrompt);
    OpenMeetingSheets(kPitchScreen, kOverviewTab);
}

void AskPitchPurchase() {
    StartOfferPage(kPitchScreen);
    OfferHeading(1, "Purchase This Project For");
    // The pitching talent's name as the offer holds it: the sheets the player looked through
    // meanwhile may have made another talent current.
    OfferHeading(2, CurProject.RoleTalentName[1].trimmed());
    OfferButton(3, "Yes");
    OfferButton(4, "No");
    ScreenItems[5].Inactive = -1;
    ScreenItems[6].Inactive = -1;
    ScreenItems[7].Caption1 = "Will Direct";
    ScreenItems[7].ValueText = YesNoText(CurProject.RoleWillDirect[1].get());
    ScreenItems[8].Caption1 = "Will Produce";
    ScreenItems[8].ValueText = YesNoText(CurProject.RoleWillProduce[1].get());
    for (int k = 9; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    ScreenLayout.ColumnCount = 1;
    LayOutOfferColumn(1, 5, 505, 16, 8);
    DrawScreenItems();
}

// EventFlag carries the answer, -1 for Yes and 0 for No, while UserChoice only tells that one was
// given.
void ReadPitchAnswer() {
    if (CurItem == 3) EventFlag = -1;
    if (CurItem == 4) EventFlag = 0;
    UserChoice = kAnswerGiven;
}

// The agent's number arrives in ScratchCyC, which OfferAgentPackage sets just before the call. A
// number outside the table leaves the name blank instead of indexing AgentNames with it.
void ShowPackageMeetingPopup() {
    OpenMeetingBackdrop();
    const int agent = static_cast<int>(RoundHalfEven(ScratchCyC.toDouble()));
    const std::string name =
        agent >= 1 && agent <= kAgentCount ? AgentNames[agent].trimmed() : std::string();
    PrintMeetingHeading(180, "Agent " + name + " " + "Talent Package Meeting", kYesNoPrompt);
    SpriteW = kPortraitSize;
    SpriteH = kPortraitSize;
    LoadAgentPicture();
    OpenMeetingSheets(kPackageScreen, kOverviewTab);
}

void AskPackagePurchase() {
    StartOfferPage(kPackageScreen);
    OfferHeading(1, "Purchase This Package");
    // Column 1 is only 250 wide (5 to 255), so the heading gets its own width to reach across both
    // answer columns.
    ScreenItems[1].HeadingWidth = 500;
    OfferButton(2, "Yes");
    OfferButton(3, "No");
    // The price the purchase charges (the screenplay's), under the answers; a line without a
    // button, so a click on it does not answer the meeting.
    ScreenItems[4].Caption1 = "Screenplay Price";
    ScreenItems[4].ValueText = FormatMoney(CurProject.SourceCost);
    for (int k = 5; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;
    ScreenLayout.ColumnCount = 3;
    // The row counts 2, 1 and 1 cover the four lines in use. Column 2 starts one line lower, which
    // puts "No" beside "Yes", and column 3 starts two lines below them. With a LineHeight of 20
    // the tops are 16, 36 and 76.
    LayOutOfferColumn(1, 5, 255, 16, 2);
    LayOutOfferColumn(2, 255 + ColumnMargin, 505, 16 + LineHeight, 1);
    LayOutOfferColumn(3, 5, 505, 16 + 3 * LineHeight, 1);
    DrawScreenItems();
}

// OfferAgentPackage waits for UserChoice to become kAnswerGiven and then buys only on an EventFlag
// of -1, so any item other than 2 counts as a refusal.
void ReadPackageAnswer() {
    EventFlag = CurItem == 2 ? -1 : 0;
    UserChoice = kAnswerGiven;
}

// Plain assignments: whatever these four hooks held is replaced, not chained, and a second call
// changes nothing.
void InstallOfferMeetingHooks() {
    Hooks.AskPitchPurchase = AskPitchPurchase;
    Hooks.ReadPitchAnswer = ReadPitchAnswer;
    Hooks.AskPackagePurchase = AskPackagePurchase;
    Hooks.ReadPackageAnswer = ReadPackageAnswer;
}

}  // namespace velmora
