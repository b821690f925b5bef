// The Discover New Talent screen: opening it over panel 1, its 31 items, its clicks, the name,
// biography and picture entries, and the create and cancel that lead back to casting.
#include "casting/discover.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "agenda/agenda.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "casting/casting_items.h"
#include "casting/casting_screen.h"
#include "casting/talent_picture.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/window_labels.h"
#include "images/talent_picture_picker.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "setup/dice.h"
#include "ui/panel_styles.h"
#include "ui/player_style_choosers.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_modes.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"
#include "ui/window_chrome.h"

namespace velmora {

// The sequel row writes its toggle straight into CurProject, and the design takes over CurTalent
// and sometimes CurTalentId. The values from before the design are therefore held here and in
// DiscoverSavedTalentId, from the opening of the screen until a cancel puts them back.
std::int16_t DiscoverSavedSequelLock = 0;
int DiscoverSavedTalentId = 0;
// DrawDiscoverScreen recomputes this on each draw, and CreateDiscoveredTalent charges the value it
// finds here. A change to an attribute must therefore be followed by a redraw before the talent is
// created.
std::int16_t DiscoverCost = 0;

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kItems = 31;
constexpr int kCreateItem = 29;
constexpr int kCancelItem = 31;
constexpr int kDiscoveredAgendaKind = 1;
constexpr int kBiographyLength = 400;
// The perk levels a discovered talent agrees to when the role has nude scenes or stunts.
constexpr int kDiscoveredNudeScenes = 4;
constexpr int kDiscoveredStunts = 2;

// Name entry modes of the one-line text entry: first, middle and last name of CurTalent.
constexpr int kFirstNameEntry = 5;
constexpr int kLastNameEntry = 7;

ScreenItem& Item(int n) {
    return ScreenItems[n];
}

// With help 0 the item's help fields stay as they are, so a caller may set them itself, as the
// biography and cancel rows do.
void Button(ScreenItem& it, int help = 0) {
    it.Sprite1Type = kPushButton23;
    if (help != 0) {
        it.HasHelp = -1;
        it.HelpNo = static_cast<std::int16_t>(help);
    }
}

void MakeHeading(ScreenItem& it, const char* caption, int help) {
    it.Caption1 = caption;
    it.Heading = -1;
    it.Caption1Colour = HeadingColour();
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

// Empties a row that is already filled in. Its colours and help number stay, which does not show
// while it has no text, button or help flag.
void Blank(ScreenItem& it) {
    it.Caption1 = "";
    it.ValueText = "";
    it.Sprite1Type = -1;
    it.Heading = 0;
    it.HasHelp = 0;
}

// The nine attribute bytes of CurTalent in the screen's order (rows 11-19).
Byte& Attribute(int k) {
    TalentRec& t = CurTalent;
    // Row 11 + k takes its caption from the list in DrawDiscoverScreen and its rating from here,
    // so both lists must keep the same order. Row 16, for example, is k = 5, Screen Presence. The
    // result refers into CurTalent, so assigning to it changes the design; k must be 0-8, as
    // nothing checks it.
    Byte* const bytes[9] = {&t.ActionRating,    &t.ComedyRating,         &t.DramaRating,
                            &t.HumilityRating,  &t.SexAppealRating,      &t.ScreenPresenceRating,
                            &t.WorkEthicRating, &t.ComposureRating,      &t.TakesDirectionRating};
    return *bytes[k];
}

void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const PictureBox* panel = Panel(1);
    const int height = panel ? panel->Height() : ScrHeight;
    L.ColumnCount = 1;
    L.ColRows[1] = kItems;
    L.ColLeft[1] = 5;
    L.ColTop[1] = 0;
    L.ColRight[1] = Px(5 + ScrWidth * 330.0 / 1024);
    L.ColBottom[1] = static_cast<std::int16_t>(height - 2);
    // The column holds a help band and a button band, each ColumnMargin wide, and two equal text
    // bands of width h. At a screen width of 1024 it runs from 5 to 335, so h is 165 -
    // ColumnMargin, and the four bands end at 335 again.
    const int h = (L.ColRight[1] - L.ColLeft[1]) / 2 - ColumnMargin;
    L.HelpLeft[1] = 5;
    L.HelpRight[1] = static_cast<std::int16_t>(5 + ColumnMargin);
    L.Cap1Left[1] = L.HelpRight[1];
    L.Cap1Right[1] = static_cast<std::int16_t>(L.Cap1Left[1] + h);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.Sprite1End[1] = static_cast<std::int16_t>(L.Sprite1X[1] + ColumnMargin);
    L.ValueLeft[1] = L.Sprite1End[1];
    L.ValueRight[1] = static_cast<std::int16_t>(L.ValueLeft[1] + h);
}

// The one-line entry of name part `mode` (5 first, 6 middle, 7 last) into CurTalent, trimmed.
// True when the player left it with Enter.
bool EnterNamePart(int mode, FixedText<13>* shortPart, FixedText<15>* longPart) {
    // The result is read from this flag after the entry, so a -1 left by an earlier Escape would
    // make an accepted name look abandoned.
    EscapePressed = 0;
    UserChoice = mode;
    EditRecordText();
    UserChoice = 0;
    // Trimming is done after Escape too, so the name test that follows sees the part without outer
    // blanks either way.
    if (shortPart) *shortPart = shortPart->trimmed();
    if (longPart) *longPart = longPart->trimmed();
    return EscapePressed != -1;
}

void CreateAndReturn() {
    const int r = CurRole;
    // On false the screen stays up with InDiscover still -1. The redraw counts the auditions
    // afresh, because the cost is charged before the hire is tried and is spent even when the hire
    // is refused.
    if (!CreateDiscoveredTalent()) {
        DrawDiscoverScreen();
        return;
    }
    HidePopUpPanel1();
    InDiscover = 0;
    ProjectRec& p = CurProject;
    // Set after the project was written: they reach the file with its next write.
    if (p.RoleDesc9[r] != 0) p.RoleNudeScenes[r] = kDiscoveredNudeScenes;
    if (p.RoleDesc11[r] != 0) p.RoleStunts[r] = kDiscoveredStunts;
    ActivePanel = 0;
    ActionCode = static_cast<std::int16_t>(r);
    WorkText = GetTalentFullName() + kCrLf + kCrLf + GetDictText(235) + DictMark315 +
               FormatTalentByte() + kCrLf + kCrLf + CurTalent.Biography.trimmed() +
               GetDictText(2068) + " " + GetDictText(2069);
    SetAgendaItem(kDiscoveredAgendaKind);
    OpenCastingScreen();
}

void CancelAndReturn() {
    const int r = CurRole;
    // Undoes the toggles of the sequel row, which were made in the project itself and not in a
    // copy.
    CurProject.RoleDiscovered[r] = DiscoverSavedSequelLock;
    HidePopUpPanel1();
    InDiscover = 0;
    ActivePanel = 0;
    // The id goes back before the record is read, since CreateRandomTalent may have lent
    // CurTalentId the first id of the kind. A saved id of 0 means nobody was shown: there is no
    // record to read, so CurTalent is cleared and nothing of the design remains in it.
    CurTalentId = DiscoverSavedTalentId;
    if (CurTalentId > 0)
        ReadTalentRec();
    else
        CurTalent = TalentRec();
    ActionCode = static_cast<std::int16_t>(r);
    OpenCastingScreen();
}

}  // namespace

void OpenDiscoverScreen() {
    // Tested before anything is saved or reset, so a refused role leaves the casting screen
    // untouched.
    if (!CanDiscoverForRole(CurRole)) return;
    SaveScreenItems();
    ResetScreenItems();
    try {
        TalList.Visible = false;
        ActivePanel = 1;
        ApplyPlayerStyleToPanel();
        AmtLabel(1).Visible = false;
        if (PictureBox* box = Panel(1)) {
            const PictureBox* main = Panel(0);
            box->Move(0, 1, ScrWidth, main ? main->Height() : ScrHeight);
            box->SetAutoRedraw(true);
        }
        char office[8];
        // The player number is padded to two digits: player 3 gets OffcD03.bmp.
        std::snprintf(office, sizeof office, "%02d", CurPlayer);
        StretchPictureToPanel(DataPath + "\\PicDim\\OffcD" + office + ".bmp", 1);
        if (PictureBox* box = Panel(1)) {
            box->ZOrder();
            box->SetVisible(true);
        }

        // Both values must be saved before CreateRandomTalent runs, because it replaces CurTalent
        // and can change CurTalentId.
        DiscoverSavedSequelLock = CurProject.RoleDiscovered[CurRole];
        DiscoverSavedTalentId = CurTalentId;
        InDiscover = -1;
        CreateRandomTalent();
        DrawDiscoverScreen();
    } catch (const RuntimeError&) {
        MsgBox("Could not Discover New Talent.", MbOkOnly, AppTitle);
    }
}

void DrawDiscoverScreen() {
    const int r = CurRole;
    const TalentRec& t = CurTalent;
    const PlayerRec& studio = Players[CurPlayer];
    const bool limited = CurGame.OptValue60 > 0;
    // TalentsDiscovered counts auditions spent, not people: each creation adds its DiscoverCost.
    // An allowance of 20 with 12 spent leaves 8. Without a limit the 0 here is not used, as the
    // text showing it is blanked below.
    const int available = limited ? studio.DiscoveryAllowance - studio.TalentsDiscovered : 0;

    ResetScreenItems();
    for (int n = 1; n <= kScreenItemCount; ++n) {
        ScreenItem& it = Item(n);
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = TextColour();
        it.HasHelp = 0;
        it.Sprite1Type = -1;
    }
    // Must come before the Auditions row and the affordability test, which both read DiscoverCost.
    ComputeDiscoverCost();

    Item(1).Caption1 = "Name";
    Item(1).ValueText = GetTalentFullName();
    Button(Item(1));

    std::string gender;
    GenderText(t.Gender, gender);
    Item(2).Caption1 = "Gender";
    Item(2).ValueText = UpperCaseText(gender);
    Item(2).Caption1Colour = Item(2).ValueColour = NoteColour();
    Item(3).Caption1 = "Age";
    Item(3).ValueText = std::to_string(int(t.Age));
    Item(4).Caption1 = "Image";
    Item(4).ValueText = t.PicFile.trimmed();
    Button(Item(4), 367);
    Item(5).Caption1 = "Biography";
    Button(Item(5));
    Item(5).HelpAlt = -1;
    Item(5).HelpNo = 100;
    Item(6).Caption1 = "Salary";
    Item(6).ValueText = FormatMoney(t.SalaryAsTalent);
    Item(7).Caption1 = "Points";
    Item(7).ValueText = std::to_string(int(t.PointsAsTalent)) + PctMark;
    Item(8).Caption1 = "Per Diem";
    Item(8).ValueText = FormatMoney(t.PerDiemMonthly);
    Item(9).Caption1 = "Pay Or Play";
    Item(9).ValueText = YesNoText(t.PayOrPlayTalent.get());

    MakeHeading(Item(10), "Talent Attributes", 368);
    const std::string captions[9] = {"Action", "Comedy", "Drama",
                                     "Humility", "Sex Appeal", "Screen Presence",
                                     "Work Ethic", GetDictText(137), "Takes Direction"};
    for (int k = 0; k < 9; ++k) {
        ScreenItem& it = Item(11 + k);
        it.Caption1 = captions[k];
        it.Sprite1Size = 0;  // a level row the player sets
        // The tier 1-5 of the rating serves as the sprite type. ComputeDiscoverCost prices the
        // same tier, so the level shown and the cost agree.
        it.Sprite1Type = static_cast<std::int16_t>(GetValueBracket(Attribute(k)));
    }

    Item(20).Caption1 = "Does Nudity";
    Item(20).ValueText = YesNoText(t.DoesNudity.get());
    Item(20).Sprite1Type = kCyclerButton;
    // The lock belongs to the role in the project, not to the talent record.
    const int lock = CurProject.RoleDiscovered[r];
    Item(21).Caption1 = "Locked In For Sequel";
    Item(21).ValueText = YesNoText(lock);
    Item(21).Sprite1Type = kCyclerButton;
    Item(21).HasHelp = -1;
    Item(21).HelpNo = 325;
    Item(22).Caption1 = "Sequel Minimum";
    // The sequel minimum and salary shown here are typed again as constants in
    // discover_design.cpp, where CreateDiscoveredTalent writes them into the contract. Change both
    // places together, or the player is shown other terms than those signed.
    Item(22).ValueText = FormatMoney(Money(800000000));
    Item(22).HasHelp = -1;
    Item(22).HelpNo = 326;
    Item(23).Caption1 = "Sequel Salary";
    Item(23).ValueText = FormatMoney(Money(150000));
    Item(23).HasHelp = -1;
    Item(23).HelpNo = 327;
    Item(24).Caption1 = "Sequel Points";
    Item(24).ValueText = "0";
    MakeHeading(Item(26), "Costs", 368);
    Item(27).Caption1 = "Auditions";
    Item(27).ValueText = std::to_string(DiscoverCost);
    ScreenItem& create = Item(kCreateItem);
    create.Caption1 = "Discover New Talent";
    create.ValueText = std::to_string(available) + " Auditions";
    Button(create, 369);
    Item(kCancelItem).Caption1 = "Cancel";
    Button(Item(kCancelItem));
    Item(kCancelItem).HelpNo = 370;

    LayOut();

    // A role whose 15 audition entries are used can file no more: creating would overwrite
    // the last.
    const bool entriesFull = r >= 1 && r <= kCastRoles &&
                             studio.CastingCounts(CurSlot, r) >= kAuditionEntries;
    if (!limited) {
        Blank(Item(26));
        Blank(Item(27));
        create.ValueText = "";
    }
    // Comes after the unlimited case so that its text replaces the blank one: full entries block
    // the role even when auditions are not limited. With a limit, a cost of 10 against 8 available
    // takes the button away, while a cost of 8 keeps it.
    if ((limited && available < DiscoverCost) || entriesFull) {
        create.Sprite1Type = -1;
        create.ValueText = "Not Enough Auditions";
        create.ValueColour = AmountColour();
    }
    if (!CanDiscoverForRole(r)) create.Sprite1Type = -1;
    // Only the first name is required. Name and cost are tested here alone, whereas
    // CreateDiscoveredTalent tests the role and its entries itself.
    if (t.FirstName.trimmed().empty()) {
        create.Sprite1Type = -1;
        Item(28).Caption1 = "Talent Has No Name";
        Item(28).Heading = -1;
        Item(28).Caption1Colour = AmountColour();
    }
    // The sequel terms stay readable but dimmed while the lock is off, since they enter the
    // contract only with the lock on.
    if (lock == 0)
        for (int n = 22; n <= 24; ++n) Item(n).Caption1Colour = Item(n).ValueColour = DimColour();

    DrawScreenItems();
    ProjectPanelUp = -1;
    LoadTalentPicture();
}

// Create and cancel return early because they may already have opened the casting screen, which a
// redraw here would paint over. The other rows change the design or the project and fall through
// to the redraw, which also brings the cost and the create button up to date.
void DiscoverTalentClick() {
    const int item = CurItem;
    if (item == kCreateItem) {
        CreateAndReturn();
        return;
    }
    if (item == kCancelItem) {
        CancelAndReturn();
        return;
    }
    if (item == 1) {
        EditDiscoveredName();
    } else if (item == 4) {
        ChooseDiscoveredPicture();
    } else if (item == 5) {
        EditDiscoveredBiography();
    } else if (item >= 11 && item <= 19) {
        // The button pressed picks a tier and the rating itself is drawn at random, so pressing
        // the same tier again can give another rating. Any other AmtStep leaves the rating alone.
        if (AmtStep >= 1 && AmtStep <= 5) Attribute(item - 11) = TieredRandomValue(AmtStep);
    } else if (item == 20) {
        CurTalent.DoesNudity = CurTalent.DoesNudity.get() != -1;
    } else if (item == 21) {
        Int16& lock = CurProject.RoleDiscovered[CurRole];
        // On must be exactly -1, because CreateDiscoveredTalent compares with -1 before it writes
        // the sequel terms.
        lock = lock == 0 ? -1 : 0;
    }
    DrawDiscoverScreen();
}

void EditDiscoveredName() {
    TalentRec& t = CurTalent;
    for (int mode = kFirstNameEntry; mode <= kLastNameEntry; ++mode) {
        // First and middle names hold 13 characters and the last name 15, which are different
        // types, so one of the two pointers is set and the other is null in each pass.
        FixedText<13>* shortPart = mode == kFirstNameEntry ? &t.FirstName
                                   : mode == kLastNameEntry ? nullptr
                                                            : &t.MiddleName;
        FixedText<15>* longPart = mode == kLastNameEntry ? &t.LastName : nullptr;
        const std::string previous = shortPart ? shortPart->trimmed() : longPart->trimmed();
        const bool accepted = EnterNamePart(mode, shortPart, longPart);
        // TalentNameExists only ever sets the flag and does not clear it, so it starts at 0 for
        // each part.
        std::int16_t exists = 0;
        TalentNameExists(exists);
        // The whole name is tested after each part, also when the part was left with Escape. A
        // clash puts back only the part just entered; parts accepted earlier in the loop stay.
        if (exists == -1) {
            if (shortPart) *shortPart = previous;
            if (longPart) *longPart = previous;
            MsgBox("Talent name already exists.", MbCritical, AppTitle);
            break;
        }
        if (!accepted) break;
    }
    // GameDbIndex has held the id the design is shown under since CreateRandomTalent, so
    // CurTalentId is sure to match it again after the entries.
    CurTalentId = t.GameDbIndex;
    DrawDiscoverScreen();
}

void EditDiscoveredBiography() {
    OpenTextEntryDialog();
    DisableSourceControls();
    LoadTextEntryWindow();
    const std::string biography = CurTalent.Biography.trimmed();
    TxtEntry.Text = biography;
    // WorkText carries the text in and out of the dialog, so it starts with the present biography.
    WorkText = biography;
    UserChoice = kBiographyLength;
    SetLabelCaption(TxtForm.TxtLabel[0],
                    std::string("Type the Talent Bio and press ENTER.") + kCrLf + GetDictText(371));
    SetLabelCaption(TxtForm.TxtLabel[1], GetDictText(372));
    SetLabelCaption(TxtForm.TxtLabel[2],
                    "The Talent Biography has no effect on gameplay. It is included in Velmora "
                    "for your own enjoyment.");
    TxtForm.TxtLabel[2].ForeColor = CurGame.TextColor;
    Run(Hooks.HideAssistantWindow);
    Hooks.ShowTextEntry();
    EnableSourceControls();
    UserChoice = 0;
    const std::string typed = TrimBlanks(WorkText);
    // An empty entry keeps the old biography, so it cannot be erased this way. A text of 450
    // characters is cut to its first 400. The redraw is left to DiscoverTalentClick.
    if (!typed.empty()) CurTalent.Biography = typed.substr(0, kBiographyLength);
}

void ChooseDiscoveredPicture() {
    // Cleared first so that leaving the picker without a choice reads as empty and keeps the
    // present picture, and not as text left over from another use of WorkText.
    WorkText.clear();
    Run(Hooks.HideAssistantWindow);
    OpenTalentPicturePicker();
    const std::string picked = TrimBlanks(WorkText);
    WorkText.clear();
    // A longer name would be cut in the record and name another file.
    if (!picked.empty() && static_cast<int>(picked.size()) <= kTalentPicNameLength)
        CurTalent.PicFile = picked;
    DrawDiscoverScreen();
}

void InstallDiscoverHooks() {
    // Clicks reach the handler through this slot, so it must be filled before the screen is first
    // used.
    Hooks.DiscoverTalentClick = DiscoverTalentClick;
}

// Only the screen's own three values are reset; InDiscover, CurTalent and the project keep
// whatever they hold.
void ResetDiscoverState() {
    DiscoverSavedSequelLock = 0;
    DiscoverSavedTalentId = 0;
    DiscoverCost = 0;
}

}  // namespace velmora
