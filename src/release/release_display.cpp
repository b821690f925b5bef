// The release display: its 100 items in four columns, the read-only modes and the presses.
#include "release/release_display.h"

#include <algorithm>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "credits/credit_layout.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "platform/message_box.h"
#include "projects/project_costs.h"
#include "projects/sheet_locks.h"
#include "projects/test_screen_page.h"
#include "records/film_revenue_totals.h"
#include "release/marketing_screen.h"
#include "release/release_calendar.h"
#include "release/release_rules.h"
#include "release/release_summary.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// Button pictures of the page.
constexpr int kDateButton = 18;
constexpr int kPlayButton = 19;
constexpr int kToggleButton = 20;
constexpr int kOpenButton = 23;

// Items of the page.
constexpr int kEditItem = 11;
constexpr int kTestScreenItem = 13;
constexpr int kCreditsItem = 24;
constexpr int kLogoItem = 25;
constexpr int kThemeChooserItem = 26;
constexpr int kThemePlayItem = 27;
constexpr int kIntroItem = 28;
constexpr int kFirstFormatItem = 34;  // format j is item 33 + j
constexpr int kFirstPeopleExtraItem = 44;
constexpr int kLastPeopleExtraItem = 50;
constexpr int kFirstNextGenItem = 64;  // further format j is item 63 + j

// Film roles the people extras name.
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kEffectsExtra = 8;     // the people extra of the special effects
constexpr int kEffectsDvdExtra = 4;  // the other extra that needs special effects
constexpr int kSoundTrackDvdExtra = 6;

// What the music chooser is opened for (UserChoice).
constexpr int kThemeMusicChoice = 1;
constexpr int kIntroSoundChoice = 3;

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

std::string Dict(int n) {
    return GetDictText(n);
}

ScreenItem& Line(int k, const std::string& caption) {
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    return it;
}

void Help(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

void Heading(int k, const std::string& caption, int help = 0) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = BrightTextColor();
    if (help != 0) Help(it, help);
}

void Spacer(int k) {
    Item(k).Caption1 = "";
    Item(k).IsShown = 0;
}

void Spacers(int from, int to) {
    for (int k = from; k <= to; ++k) Spacer(k);
}

void Button(ScreenItem& it, int picture) {
    it.Sprite1Type = static_cast<std::int16_t>(picture);
}

void Grey(ScreenItem& it) {
    it.Caption1Colour = DimTextColor();
    it.Caption2Colour = DimTextColor();
    it.ValueColour = DimTextColor();
}

void Pink(ScreenItem& it) {
    it.Caption1Colour = AccentTextColor();
    it.Caption2Colour = AccentTextColor();
}

bool Chosen(std::int16_t flag) {
    return flag != 0;
}

// A Yes/No toggle with its cost line.
void Toggle(ScreenItem& it, std::int16_t flag, Money cost) {
    it.ValueText = YesNoText(flag);
    it.Caption2 = FormatMoney(cost);
    Button(it, kToggleButton);
}

// A chooseable item that cannot be chosen now: a reason in place of the amount. The reason
// starts where the amount does and runs on over the empty button and value (the layout widens
// it), as "No Special Effects" is wider than an amount box.
void Unavailable(ScreenItem& it, const std::string& reason) {
    it.ValueText = "";
    it.Caption2 = reason;
    it.Caption2Align = 1;
    it.Sprite1Type = -1;
}

int CurrentCut() {
    return CurProject.EditByte3;
}

bool StraightToDvd() {
    return CurProject.Screens == 0;
}

// Column 1: the release date, the film, and the credits and music of a cinema release.
void FillFilmColumn() {
    const ProjectRec& p = CurProject;
    Heading(1, StraightToDvd() ? "DVD Release" : Dict(989));
    Spacer(2);
    Heading(3, Dict(990));
    ScreenItem& week = Line(kReleaseWeekItem, Dict(561));
    week.ValueText = p.ReleaseWeek == 0 ? "" : std::to_string(p.ReleaseWeek);
    ScreenItem& month = Line(kReleaseMonthItem, Dict(589));
    std::string monthText;
    if (p.ReleaseMonth != 0) MonthText(p.ReleaseMonth, monthText);
    month.ValueText = monthText;
    ScreenItem& year = Line(kReleaseYearItem, Dict(949));
    year.ValueText = p.ReleaseYear < 1 ? "" : std::to_string(p.ReleaseYear);
    for (ScreenItem* it : {&week, &month, &year}) Button(*it, kDateButton);
    Spacer(7);

    Heading(8, Dict(991));
    const int cut = CurrentCut();
    Line(9, "Running Time").ValueText = FormatRunningTime(p.EditRunningTime[cut]);
    Line(10, "Film Rating").ValueText = GetPlayerDictText(p.EditFilmRating[cut] + 75);
    ScreenItem& edit = Line(kEditItem, "Release Edit");
    edit.ValueText = cut == 0 ? "Original" : std::to_string(cut);
    Button(edit, kOpenButton);
    Spacer(12);
    Button(Line(kTestScreenItem, "Test Screen"), kOpenButton);
    Spacer(14);

    if (StraightToDvd()) {
        Spacers(15, 24);
        Heading(25, Dict(997));
        Heading(26, "Straight To DVD");
        return;
    }
    Spacers(15, 22);
    Heading(23, "Velmora Release Display");
    Button(Line(kCreditsItem, "Opening Credits"), kOpenButton);
    ScreenItem& logo = Line(kLogoItem, Dict(1000));
    logo.ValueText = YesNoText(p.CreditsOn);
    Button(logo, kToggleButton);
    Button(Line(kThemeChooserItem, Dict(1001)), kOpenButton);
    ScreenItem& theme = Line(kThemePlayItem, Dict(1002));
    theme.ValueText = ItemText(p.MusicFile);
    if (!ItemText(p.MusicFile).empty()) Button(theme, kPlayButton);
    ScreenItem& intro = Line(kIntroItem, Dict(1003));
    intro.ValueText = ItemText(p.SecondSoundFile);
    Button(intro, kOpenButton);
    Help(intro, 374);
    Spacers(29, 30);
}

// Item 44 or 46: the director's or producer's extra, offered once the role is hired.
void HiredRoleExtra(int k, int role, int unhiredText, int nameText) {
    const ProjectRec& p = CurProject;
    const int t = Item(k).ActionNo;
    ScreenItem& it = Item(k);
    if (p.RoleTalentId[role] < 1) {
        it.Caption1 = Dict(unhiredText);
        Unavailable(it, Dict(1015));
        return;
    }
    it.Caption1 = Dict(nameText) + " " + ItemText(p.RoleTalentName[role]);
    Toggle(it, p.DvdFlagsA[t], p.DvdCostsA[t]);
}

// Column 2: the DVD formats, the multiplier, the extra format and the extras.
void FillDvdColumn() {
    const ProjectRec& p = CurProject;
    Heading(31, Dict(1004));
    Spacer(32);
    Heading(33, Dict(1005), 254);
    for (int j = 1; j <= 3; ++j) {
        ScreenItem& it = Line(kFirstFormatItem + j - 1, Dict(1005 + j));
        Toggle(it, p.DvdFormats[j], Chosen(p.DvdFormats[j]) ? p.DvdFormatCosts[j] : Money());
    }
    Spacer(37);
    ScreenItem& discs = Line(kMultiplierItem, Dict(1009));
    discs.ValueText = std::to_string(p.DvdChoice);
    discs.Caption2 = Dict(1011);
    Button(discs, kToggleButton);
    Spacer(39);
    Heading(40, Dict(1010), 253);
    ScreenItem& box = Line(kExtraFormatItem, Dict(1012));
    Toggle(box, p.DvdFormats[4], Chosen(p.DvdFormats[4]) ? p.DvdFormatCosts[4] : Money());
    Help(box, 252);
    Spacer(42);
    Heading(43, Dict(1013), 250);

    // The people extras: items 44-49 are extras 1-6, item 50 extra 8.
    for (int k = kFirstPeopleExtraItem; k <= kLastPeopleExtraItem; ++k)
        Item(k).ActionNo =
            static_cast<std::int16_t>(k == kLastPeopleExtraItem ? kEffectsExtra : k - 43);
    HiredRoleExtra(44, kDirectorRole, 862, 1014);
    ScreenItem& writer = Line(45, Dict(1016) + " " + ItemText(p.WritingCredit));
    Toggle(writer, p.DvdFlagsA[2], p.DvdCostsA[2]);
    HiredRoleExtra(46, kProducerRole, 861, 1018);
    for (int role = 1; role <= 3; ++role) {
        const int t = role + 3;
        ScreenItem& it = Item(43 + t);
        const std::string name = ItemText(p.RoleTalentName[role]);
        if (!name.empty()) {
            it.Caption1 = name;
            Toggle(it, p.DvdFlagsA[t], p.DvdCostsA[t]);
        } else {
            it.Caption1 = Dict(860) + BlankLedNumber(role);
            Unavailable(it, Dict(1015));
        }
        if (p.RoleActive[role] == 0) {
            it.Caption1 = Dict(860);
            it.Caption2 = Dict(1990);
            it.ValueText = "";
            Grey(it);
        }
    }
    ScreenItem& effects = Line(kLastPeopleExtraItem, Dict(1019));
    const bool hasEffects = p.StoryLevelsB[3] > 0;
    if (hasEffects) {
        Toggle(effects, p.DvdFlagsA[kEffectsExtra], p.DvdCostsA[kEffectsExtra]);
    } else {
        Unavailable(effects, Dict(1020));
        Grey(effects);
    }
    Spacer(51);

    Heading(52, Dict(1021), 251);
    for (int j = 1; j <= 8; ++j) {
        ScreenItem& it = Line(kFirstOtherExtraItem + j - 1, CodeText672(j));
        it.ActionNo = static_cast<std::int16_t>(j);
        Toggle(it, p.DvdFlagsB[j], p.DvdCostsB[j]);
        if (j == kEffectsDvdExtra && !hasEffects) {
            Unavailable(it, Dict(1020));
            Grey(it);
        } else if (j == kSoundTrackDvdExtra && p.SoundtrackOn == 0) {
            Unavailable(it, "");
            Grey(it);
        }
    }
}

// Column 3: the further disc formats and the film's costs.
void FillCostColumn() {
    const ProjectRec& p = CurProject;
    Heading(61, "NEXT-GENERATION DVD");
    Spacer(62);
    Heading(63, Dict(1005), 254);
    for (int j = 1; j <= 2; ++j) {
        ScreenItem& it = Line(kFirstNextGenItem + j - 1, Dict(1005 + j));
        Toggle(it, p.DvdFlagsC[j], Chosen(p.DvdFlagsC[j]) ? p.DvdCostsC[j] : Money());
    }
    ScreenItem& nextGen = Line(66, "Total");
    nextGen.Caption2 = FormatMoney(p.DvdCostsC[1] + p.DvdCostsC[2]);
    Pink(nextGen);
    Spacers(67, 69);
    ScreenItem& dvd = Line(70, "Total DVD Formats");
    dvd.Caption2 = FormatMoney(p.DvdCost);
    Pink(dvd);
    Spacers(71, 79);

    // Every cost the total counts has its line, the story's source first, each as the
    // cost-to-date page and the summary panel have it.
    const FilmCosts c = ShownFilmCosts();
    Heading(80, Dict(1026));
    Line(81, Dict(1088)).Caption2 = FormatMoney(c.source);
    Line(82, Dict(1027)).Caption2 = FormatMoney(c.writing);
    Line(83, Dict(1028)).Caption2 = FormatMoney(c.ProductionBudget());
    Line(84, Dict(1029)).Caption2 = FormatMoney(c.CastTotal());
    Line(85, Dict(1030)).Caption2 = FormatMoney(c.soundtrack);
    Line(86, Dict(1031)).Caption2 = FormatMoney(c.DomesticRelease());
    // The foreign release cost the studio pays, with the help badge when the territories sold
    // take a share off.
    ScreenItem& foreign = Line(87, Dict(1032));
    foreign.Caption2 = FormatMoney(c.foreignRelease);
    if (RegionalShare(CurProject) < 1.0f) Help(foreign, 499);
    Line(88, "DVD Cost").Caption2 = FormatMoney(c.dvd);
    Spacer(89);
    ScreenItem& total = Line(90, Dict(1034));
    total.Caption2 = FormatMoney(c.Total());
    Pink(total);
}

void AllColours(ScreenItem& it, Colour c) {
    it.Caption1Colour = c;
    it.Caption2Colour = c;
    it.Caption3Colour = c;
    it.Caption4Colour = c;
    it.ValueColour = c;
}

// Column 4: the test-screening box of the current edit.
void FillTestBox() {
    const ProjectRec& p = CurProject;
    const int cut = CurrentCut();
    const auto score = [&](int n) { return std::to_string(p.EditTable1(n, cut)) + "%"; };
    ScreenItem& top = Line(91, "");
    AllColours(top, BrightTextColor());
    for (int n = 1; n <= 6; ++n) {
        ScreenItem& it = Line(91 + n, Dict(2118 + n));
        it.ValueText = score(n);
        AllColours(it, AccentTextColor());
        it.Caption1Colour = MainTextColor();
    }
    ScreenItem& overall = Line(98, Dict(2128));
    overall.ValueText = score(0);
    AllColours(overall, BrightTextColor());
    for (int k = 91; k <= 98; ++k) Item(k).ValueAlign = 1;
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Four columns: release and film, DVD, further formats and costs, and the test-screening box
// over the spacer rows of column 1; five rules between and across them.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    const int lh = LineHeight;
    const PictureBox* panel = Panel(ActivePanel);
    const int height = panel ? panel->Height() : ScrHeight;
    const PictureBox* panel0 = Panel(0);
    const int height0 = panel0 ? panel0->Height() : height;
    L.ColumnCount = 4;

    const int left1 = 5;
    const int right1 = left1 + Nearest(w * 0.3125);
    const int left2 = right1 + 5;
    const int right2 = left2 + Nearest(w * 0.3515625);
    const int left3 = right2;
    const int right3 = left3 + Nearest(w * 0.3173828125);
    const int top4 = lh * 13 + 8;
    const int lefts[5] = {0, left1, left2, left3, 5};
    const int rights[5] = {0, right1, right2, right3, right1};
    for (int c = 1; c <= 4; ++c) {
        L.ColLeft[c] = ToInt16(lefts[c]);
        L.ColRight[c] = ToInt16(rights[c]);
        L.ColRows[c] = ToInt16(c == 4 ? 10 : 30);
        L.ColTop[c] = ToInt16(c == 4 ? top4 : 16);
        L.ColBottom[c] = ToInt16(c == 4 ? top4 + lh * 9 : height - 2);
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(lefts[c] + m);
    }

    const int labelWidth1 = Nearest(std::max(w / 3, 320.0) / 2 - m);
    L.Cap1Left[1] = ToInt16(left1 + m);
    L.Cap1Right[1] = ToInt16(left1 + m + labelWidth1);
    L.Sprite1X[1] = L.Cap1Right[1];
    L.ValueLeft[1] = ToInt16(L.Sprite1X[1] + m);
    L.ValueRight[1] = ToInt16(std::min(L.ValueLeft[1] + labelWidth1, right1));

    // Columns 2 and 3: label, amount box, button at the box's right end, value.
    const int labelLeft[4] = {0, 0, left2, left3 + m};
    const int labelRight[4] = {0, 0, left2 + Nearest(w * 0.185546875),
                               left3 + m + Nearest(w * 0.13671875)};
    const int valueWidth[4] = {0, 0, (right2 - left2) / 2 + 20 - m, (right3 - left3) / 2 - m};
    for (int c = 2; c <= 3; ++c) {
        L.Cap1Left[c] = ToInt16(labelLeft[c]);
        L.Cap1Right[c] = ToInt16(labelRight[c]);
        L.Cap2Left[c] = ToInt16(labelRight[c] + 10);
        // Column 3's amounts run to the grand total: its box takes 15 pixels of the value
        // (which shows no more than Yes or No), so nine-digit totals keep their dollar sign.
        const int widen = c == 3 ? 15 : 0;
        L.Cap2Right[c] = ToInt16(L.Cap2Left[c] + Nearest(w * 0.087890625) + widen);
        L.Sprite1X[c] = L.Cap2Right[c];
        L.ValueLeft[c] = ToInt16(L.Sprite1X[c] + m);
        L.ValueRight[c] = ToInt16(std::min(L.ValueLeft[c] + valueWidth[c], rights[c]));
    }

    L.Cap1Left[4] = ToInt16(5);
    L.Cap1Right[4] = ToInt16(5 + Nearest(w * 0.244140625));
    L.ValueLeft[4] = ToInt16(L.Cap1Right[4] + 5);
    L.ValueRight[4] = ToInt16(std::min(L.ValueLeft[4] + Nearest(w * 0.0341796875), right1));
    for (int c = 1; c <= 4; ++c) L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + m);
    for (int k = kFirstPeopleExtraItem; k <= kLastOtherExtraItem; ++k)
        if (Item(k).Caption2Align == 1)
            Item(k).Caption2Extra = ToInt16(L.ValueRight[2] - L.Cap2Right[2]);

    // Two rules left of columns 2 and 3, one across the top of column 3's costs, two across
    // column 1 above and below the test-screening box.
    const int rules[5][4] = {{left2 - 5, 10, left2 - 5, height0 - 10},
                             {left3 - 5, 10, left3 - 5, height0 - 10},
                             {left3 + 5, 314, static_cast<int>(w) - 10, 314},
                             {5, lh * 8 - 8, right1 - 5, lh * 8 - 8},
                             {5, lh * 22 + 4, right1 - 5, lh * 22 + 4}};
    for (int r = 0; r < 5; ++r) {
        L.LineX1[r + 1] = ToInt16(rules[r][0]);
        L.LineY1[r + 1] = ToInt16(rules[r][1]);
        L.LineX2[r + 1] = ToInt16(rules[r][2]);
        L.LineY2[r + 1] = ToInt16(rules[r][3]);
    }
}

bool OfferScreen() {
    return CurScreen == kBidSheet || CurScreen == kPitchSheet || CurScreen == kPackageSheet;
}

// The film vault and the offer sheets show the page with nothing to press.
void ReadOnlyPass() {
    if (CurScreen == kFilmVaultScreen) {
        LockSubPageItems();
    } else if (OfferScreen()) {
        LockOfferSheetItems();
    }
}

void Flip(Int16& flag) {
    flag = flag == -1 ? 0 : -1;
}
void Flip(Flag& flag) {
    flag = flag == Flag::True ? Flag::False : Flag::True;
}

// A straight-to-DVD film keeps at least one disc format: with none left, format 3 comes back.
void KeepADiscFormat() {
    ProjectRec& p = CurProject;
    if (p.Screens != 0) return;
    if (Chosen(p.DvdFormats[1]) || Chosen(p.DvdFormats[2]) || Chosen(p.DvdFormats[3]) ||
        Chosen(p.DvdFlagsC[1]) || Chosen(p.DvdFlagsC[2]))
        return;
    ShowAsstHelp(98);
    p.DvdFormats[3] = -1;
}

void ToggleFormat(int j) {
    ProjectRec& p = CurProject;
    Flip(p.DvdFormats[j]);
    if (j == 3) {
        if (Chosen(p.DvdFormats[3])) {
            p.DvdFormats[1] = 0;
            p.DvdFormats[2] = 0;
        }
    } else if (Chosen(p.DvdFormats[j]) && Chosen(p.DvdFormats[3])) {
        p.DvdFormats[3] = 0;
    }
    KeepADiscFormat();
}

// Opens the music chooser for the theme music (1) or the intro sound (3), then stops whatever
// it previewed.
void ChooseMusic(int mode) {
    UserChoice = mode;
    WorkText = "";
    OpenMusicChooser();
    StopSound();
}

// Plays the theme music when nothing plays, else stops it. The folder and name come from the
// saved project, so they reach the player only through the sound code's safe path. (Texts of
// the record are read up to a zero byte, as the page shows them.)
void PlayOrStopTheme() {
    const ProjectRec& p = CurProject;
    if (SoundStopped != 0) {
        try {
            SoundFile = RecordSoundPath(ItemText(p.MusicFolder), ItemText(p.MusicFile));
        } catch (const RuntimeError& e) {
            if (e.number() != ErrUnsafeName) throw;
            MsgBox(e.text(), MbOkOnly + MbExclamation);
            return;
        }
        PlaySoundFile();
    } else {
        StopSound();
        SoundFile = "";
    }
}

}  // namespace

void DrawReleaseDisplay() {
    ResetScreenItems();
    if (!ShownFiguresSettled()) {
        RecalcProjectReleaseCosts();
        CalcDvdReleaseCost();
    }
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = Item(k);
        it.Caption1Colour = MainTextColor();
        it.Caption2Colour = MainTextColor();
        it.ValueColour = MainTextColor();
    }
    FillFilmColumn();
    FillDvdColumn();
    FillCostColumn();
    FillTestBox();
    LayOut();
    DimReleaseDisplayItems();
    ReadOnlyPass();
    // The people extras carry the talent's names ("Director: Maximilian Ashgrove"), wider than
    // their caption's place at 1,024 pixels; the theme music's and the intro sound's file names
    // ("theme_suspense.mid") start further left where their captions leave room.
    std::vector<ItemTextPlace> texts;
    for (int k = kFirstPeopleExtraItem; k <= kLastPeopleExtraItem; ++k)
        texts.push_back({k, ItemPlace::Caption1});
    for (const int k : {kThemePlayItem, kIntroItem}) texts.push_back({k, ItemPlace::Value});
    DrawScreenItemsFitting(texts, {{1, kThemePlayItem, kIntroItem}});
    if (CurScreen == kProjectSheetScreen || CurScreen == kDeptHeadSheet) {
        WriteProjectRec(CurProject.ProjectIdx);
        if (CurScreen == kProjectSheetScreen) CurProjectCopy = CurProject;
    }
}

void ReleaseDisplayClick() {
    PopUpState.PopPlace = 1;
    CreditsPlaying = 0;
    CreditsSkipLayer1 = -1;
    CreditsSkipLayer2 = -1;
    SetCreditsPreviewSize(ScrWidth, ScrHeight);

    ProjectRec& p = CurProject;
    const int k = CurItem;
    switch (k) {
        case kReleaseWeekItem:
        case kReleaseMonthItem:
        case kReleaseYearItem:
            OpenReleaseCalendar();
            return;
        case kEditItem:
        case kTestScreenItem:
            Run(Hooks.OpenTestScreenPage);
            return;
        case kCreditsItem:
            WorkText = "";
            Run(Hooks.PrepareEndCredits);
            return;
        case kLogoItem:
            Flip(p.CreditsOn);
            break;
        case kThemeChooserItem:
            ChooseMusic(kThemeMusicChoice);
            break;
        case kThemePlayItem:
            DrawReleaseDisplay();
            PlayOrStopTheme();
            return;
        case kIntroItem:
            ChooseMusic(kIntroSoundChoice);
            break;
        case 34:
        case 35:
        case 36:
            ToggleFormat(k - 33);
            break;
        case kMultiplierItem:
            p.DvdChoice = p.DvdChoice == 1 ? 2 : 1;
            break;
        case kExtraFormatItem:
            Flip(p.DvdFormats[4]);
            break;
        case 64:
        case 65:
            Flip(p.DvdFlagsC[k - 63]);
            KeepADiscFormat();
            break;
        default:
            if (k >= kFirstPeopleExtraItem && k <= kLastPeopleExtraItem) {
                Flip(p.DvdFlagsA[Item(k).ActionNo]);
            } else if (k >= kFirstOtherExtraItem && k <= kLastOtherExtraItem) {
                Flip(p.DvdFlagsB[Item(k).ActionNo]);
            } else {
                return;
            }
            break;
    }
    DrawReleaseDisplay();
}

void InstallReleaseDisplayHooks() {
    Hooks.DrawReleaseDisplay = DrawReleaseDisplay;
    Hooks.ReleaseDisplayClick = ReleaseDisplayClick;
    Hooks.FormatRunningTime = FormatRunningTime;
    InstallTestScreenPageHooks();
    InstallReleaseSummaryHooks();
}

}  // namespace velmora
