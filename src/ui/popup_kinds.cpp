// The steps of the pop-up kinds. Each adds its entries through AddListEntry (order of adding)
// or AddSortedEntry (text order) and may set the alignment, placement, title and the
// information-only flag; the builder lays out whatever a step added.
#include "ui/popup_kinds.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/text_utils.h"
#include "core/code_table.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/source_texts.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "platform/clock.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/popup_texts.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// Builds the entries of each pop-up kind: one step per kind number, found through the table in
// InstallPopUpKinds. A step reads the current project, source, talent or game record and the
// screen registers, then hands text and value pairs through PopWork to the list. The value of an
// entry is what a click puts into PopUpValue, so a step's numbers and their use in
// ApplyPopUpChoice have to agree. Some steps also depend on registers filled beforehand, such as
// UserChoice, ScratchCyC, ScratchCyE and ItemAction, and a few write to them. InstallPopUpKinds
// has to run before these kinds can be opened.
constexpr int kSourceEditorScreen = 104;
constexpr int kSourceEditorScreen2 = 107;

bool OnSourceEditor() {
    return CurScreen == kSourceEditorScreen || CurScreen == kSourceEditorScreen2;
}

// AddListEntry takes no arguments: the text and value travel in PopWork, so both must be set
// before the call.
void Added(const std::string& text, int value) {
    PopWork.EntryText = text;
    PopWork.EntryValue = value;
    AddListEntry();
}
void Sorted(const std::string& text, int value) {
    PopWork.EntryText = text;
    PopWork.EntryValue = value;
    AddSortedEntry();
}
// -1 is the set state of the flag. PopBoxMouseDown then ignores presses on entries, and
// PopBackMouseUp runs the apply hook when the panel is closed by its title strip.
void Info() {
    PopUpState.PopInfoOnly = -1;
}
void Place(int code) {
    PopUpState.PopPlace = static_cast<std::int16_t>(code);
}

// Codes a-b through a setter; every code gives an entry, an unknown one an empty text.
template <typename Setter>
void SetterCodes(int a, int b, Setter setter, bool sorted) {
    // The text is declared inside the loop so that a setter which leaves it alone for an unknown
    // code gives an empty entry and not the text of the code before.
    for (int n = a; n <= b; ++n) {
        std::string text;
        setter(n, text);
        sorted ? Sorted(text, n) : Added(text, n);
    }
}
// The counterpart of SetterCodes for functions that return their text instead of filling a
// reference.
template <typename Value>
void ValueCodes(int a, int b, Value value, bool sorted) {
    for (int n = a; n <= b; ++n) sorted ? Sorted(value(n), n) : Added(value(n), n);
}
void Numbers(int a, int b, int step = 1) {
    for (int n = a; n <= b; n += step) Added(std::to_string(n), n);
}

// Numbers outside 1-10 give an empty name, which keeps the Players index in range for callers that
// pass a stored or scratch number, as Kind34 and Kind87 do.
std::string StudioName(int studio) {
    if (studio < 1 || studio > 10) return {};
    return Players[studio].StudioName.trimmed();
}
std::string Rating(int value) {
    std::string text;
    SourceCodeText(GetValueBracket(value), text);
    return text;
}
// The clicked item's index (its action number), 0 when no item is clicked.
int ClickedItemIndex() {
    // The range check guards the index into ScreenItems. A result of 0 matches none of the perks
    // in Kind31, which then shows its single fallback entry.
    if (CurItem < 1 || CurItem > kScreenItemCount) return 0;
    return ScreenItems[CurItem].ActionNo;
}
int WholeScratchCyE() {
    return static_cast<int>(RoundHalfEven(ScratchCyE.toDouble()));
}
std::string FourDigits(int year) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04d", year);
    return buffer;
}

// A record's own setting text: blanks and the zero bytes of a never-written text trimmed.
std::string OwnSettingText(const FixedText<50>& text) {
    std::string s = text.str();
    // Zero bytes become blanks first so that TrimBlanks can remove them at the end; a zero between
    // two words stays as a blank.
    for (char& c : s)
        if (c == '\0') c = ' ';
    return TrimBlanks(s);
}

// Story fields.
void Kind1() {
    SetterCodes(1, 5, StoryTypeText, false);
}
void Kind2() {
    SetterCodes(1, 70, StoryEraText, false);
}
void Kind3() {
    SetterCodes(1, 13, CodeText30, true);
}
void Kind4() {
    SetterCodes(1, 82, GenreText, true);
    PopWork.EntryAlign = 0;
}
void Kind5() {
    SetterCodes(1, 44, SubGenreText, true);
    PopWork.EntryAlign = 0;
}
// Keeps the order of adding, because the audiences come in three groups parted by blank entries of
// value 0: codes 1 and 11, then 12-18, then 2-8. That makes 18 entries; codes 9 and 10 are not
// offered. Sorting would break up the groups.
void TargetAudienceKind() {
    SetterCodes(1, 1, TargetAudienceText, false);
    SetterCodes(11, 11, TargetAudienceText, false);
    Added("", 0);
    SetterCodes(12, 18, TargetAudienceText, false);
    Added("", 0);
    SetterCodes(2, 8, TargetAudienceText, false);
}
// Offers the 50 standard settings and, where the record has its own text, that text as entry 51.
// The record marks an own setting with 99, so the entry's value and the stored code differ.
void Kind8() {
    SetterCodes(1, 50, StorySettingText, false);
    if (CurScreen == 3) {
        const std::string raw = CurProject.CustomSetting.str();
        // A never-written text can start with a zero byte that trimming may leave in place, so the
        // first character is tested as well. On this screen either the code 99 or a written text
        // is enough for the extra entry.
        const bool ownText = !CurProject.CustomSetting.trimmed().empty() && raw[0] != '\0';
        if (CurProject.Setting == 99 || ownText)
            Added(OwnSettingText(CurProject.CustomSetting), 51);
    } else if (CurScreen == 5) {
        const std::string raw = CurSource.CustomSetting.str();
        // The source screen asks for both the code 99 and a written text; a text left beside a
        // standard setting is not offered here.
        if (CurSource.Setting == 99 && !CurSource.CustomSetting.trimmed().empty() && raw[0] != '\0')
            Added(OwnSettingText(CurSource.CustomSetting), 51);
    }
}
void Kind9() {
    SetterCodes(1, 12, CodeText153, false);
}
void Kind10() {
    SetterCodes(1, 17, SourceSettingText, true);
}
void Kind11() {
    SetterCodes(1, 8, SourceTypeText, true);
}
void Kind12() {
    Numbers(1, 100);
}
void Kind13() {
    SetterCodes(1, 8, RoleTypeText, true);
}
void Kind14() {
    SetterCodes(1, 19, RoleTraitText, true);
}
// A StoryType above 1 starts the list at 10, leaving the ten codes 10-19. The type is taken from
// the project on screen 3 and from the source on the two editor screens; elsewhere all 19 codes
// are offered.
void Kind15() {
    int first = 1;
    if (CurScreen == 3 && CurProject.StoryType > 1) first = 10;
    if (OnSourceEditor() && CurSource.StoryType > 1) first = 10;
    SetterCodes(first, 19, VoiceOverGenreText, false);
}
void Kind16() {
    SetterCodes(0, 14, SourceDetailText, true);
}
void Kind18() {
    SetterCodes(1, 8, AltRoleTypeText, false);
}

// Source screens and lists.
void Kind19() {
    for (int k = 2; k <= 13; ++k) {
        if (SourceKindTally[k] <= 0) continue;
        std::string text;
        SourceKindText(k, text);
        Sorted(text, k);
    }
    Place(6);
}
void Kind20() {
    SetterCodes(1, 13, SourceKindText, true);
    std::string text;
    SourceKindText(kOwnIdeaKind, text);
    // Values 14 and 15 carry on from the thirteen codes above and are not the codes passed to
    // SourceKindText: 14 stands for kOwnIdeaKind and 15 for code 20.
    Sorted(text, 14);
    if (CurGame.PurchaseCounter > 0) {
        // Emptied so that the previous kind's text cannot remain if the setter does not fill it.
        text.clear();
        SourceKindText(20, text);
        Sorted(text, 15);
    }
}
std::string GenreCountLine(int genre) {
    std::string text;
    GenreText(genre, text);
    return text + " " + DictMark441 + std::to_string(SourceGenreTally[genre]) + DictMark442;
}
// The line for genre 0 is added whatever its count, so the list has at least one entry; the other
// genres need a count above 0. The value is the genre code, which stays right wherever sorting
// puts the line.
void Kind21() {
    Sorted(GenreCountLine(0), 0);
    for (int g = 1; g <= 82; ++g)
        if (SourceGenreTally[g] > 0) Sorted(GenreCountLine(g), g);
}
void Kind22() {
    SetterCodes(1, 7, CodeText834, true);
    Place(5);
}
void Kind23() {
    Sorted(GetDictText(839), 0);
    Sorted(GetDictText(965), 1);
    Sorted(GetDictText(966), 2);
    Sorted(GetDictText(835), 3);
    Place(5);
}

// Production budget sheet.
void Kind24() {
    if (CurItem > 15) Added(GetDictText(224), 0);
    for (int code = 1; code <= 41; ++code) {
        bool chosen = false;
        for (int slot = 1; slot <= 5; ++slot)
            chosen = chosen || CurProject.SheetLevelsA[slot] == code;
        if (chosen) continue;
        float factor = 0;
        std::string text;
        ShootLocationText(code, factor, text);
        if (!text.empty()) Added(text, code);
    }
}
void Kind35() {
    SetterCodes(1, 4, CodeText92, true);
}
void Kind38() {
    SetterCodes(1, 3, CodeText658, false);
}
void Kind39() {
    SetterCodes(0, 5, CodeText60, false);
}
// Each stage adds exactly one entry and nothing comes before them, so stage number and entry
// number are the same; skipping a stage would part them. Screen 8 gets just the last two entries,
// which keep their values 31 and 32.
void Kind42() {
    if (CurScreen != 8) {
        for (int stage = 1; stage <= 30; ++stage) {
            std::string occupant;
            if (Hooks.StageOccupant(stage, occupant)) {
                Added(TrimBlanks(occupant), stage);
                // PopBoxMouseDown passes over entries marked unavailable, so an occupied stage is
                // shown but cannot be chosen. Free stages are set to 0 explicitly and do not
                // depend on what the array held before.
                PopWork.EntryUnavailable[stage] = -1;
            } else {
                Added(GetDictText(564) + BlankLedNumber(stage), stage);
                PopWork.EntryUnavailable[stage] = 0;
            }
        }
    }
    Added(GetDictText(565), 31);
    Added(GetDictText(974), 32);
}
void Kind53() {
    const int last = CurGame.AdvancedGameFlags[3] == -1 ? 24 : 14;
    for (int code = 1; code <= last; ++code) {
        float factor = 0;
        std::string word, line;
        CodeText823(code, factor, word, line);
        Added(line, code);
    }
    PopWork.EntryAlign = 0;
}
void Kind74() {
    SetterCodes(1, 3, CodeText663, false);
}

// Marketing screen.
void Kind25() {
    SetterCodes(0, 8, SourceFocusText, true);
}
void Kind26() {
    SetterCodes(1, 8, SourceFocusText, true);
}
void MusicStyleKind() {
    SetterCodes(1, 61, MusicStyleText, true);
    PopWork.EntryAlign = 0;
}
std::string WholeDollars(Money amount) {
    // "$###,###,##0": the amount rounded to whole dollars with thousands separators.
    return FormatMoney(amount);
}
// Lists the studios with an amount above zero, with the studio number as value. Without bids no
// entry is added.
void BidKind(bool foreign) {
    for (int s = 1; s <= 10; ++s) {
        const Money amount = foreign ? CurProject.BidAmount2[s] : CurProject.BidAmount[s];
        if (amount > Money()) Added(StudioName(s) + " " + WholeDollars(amount), s);
    }
}
// A domestic, foreign or regional partner raises the first code from 0 to 4, so codes 0-3 can no
// longer be chosen. The upper end comes from the hook; if it is below the first code, the list
// stays empty.
void Kind43() {
    int first = 0;
    bool regional = false;
    for (int r = 1; r <= 21; ++r) regional = regional || CurProject.RegionalPartners[r] == 1;
    if (CurProject.DomesticPartnerAmount > Money() || CurProject.ForeignPartnerAmount > Money() ||
        regional)
        first = 4;
    const int last = Hooks.CalcMaxScreenCount();
    for (int code = first; code <= last; ++code) {
        std::string text;
        int screens = 0;
        ScreenCountText(code, text, screens);
        Added(text, code);
    }
}
void Kind64() {
    SetterCodes(0, 4, CodeText224, false);
}

// Negotiation, casting and talent.
void Kind31() {
    const int perk = ClickedItemIndex();
    int last = -1;
    if (perk == 1 || perk == 3 || perk == 10) last = 4;
    if (perk == 2 || perk == 5 || perk == 6 || perk == 8 || perk == 13) last = 2;
    if (perk == 7) last = 9;
    if (last < 0) {
        std::string text;
        Money cost;
        PerkText(0, 0, text, cost);
        Added(text, 0);
        return;
    }
    for (int level = 0; level <= last; ++level) {
        std::string text;
        Money cost;
        PerkText(perk, level, text, cost);
        Added(text, level);
    }
}
void Kind34() {
    const TalentRec& t = CurTalent;
    Added(GetTalentFullName(), 0);
    Added("", 0);
    Added(GetDictText(1960) + BlankLedNumber(t.TotalFilms) + " " + GetDictText(1961) + DictMark315,
          0);
    Added(FormatMoney(t.TotalGrosses), 0);
    Added("", 0);
    Added(GetDictText(1962), 0);
    Added(DictMark441 + GetDictText(1093) + DictMark442, 0);
    Added("", 0);
    // Each film takes three lines whatever is known of it, with a blank line between films.
    // Missing amounts and titles become blank entries, so the block keeps its 11 lines and the
    // films their places.
    for (int j = 1; j <= 3; ++j) {
        if (t.LastFilmAmountC[j] == Money())
            Added("", 0);
        else
            Added(FormatMoney(t.LastGross[j]) + "  " + DictMark441 +
                      FormatMoney(t.LastFilmAmountC[j]) + DictMark442,
                  0);
        const std::string movie = t.LastMovie[j].trimmed();
        Added(movie.empty() ? "" : "\"" + movie + "\"", 0);
        Added(StudioName(t.LastStudio[j]), 0);
        if (j < 3) Added("", 0);
    }
    Info();
    Place(7);
}
void Kind37() {
    ValueCodes(
        1, 5,
        [](int n) {
            std::string t;
            CodeText888(n, t);
            return t;
        },
        false);
}
// The entries do not go through Added here: ShowPerksCostPopUp is called first, then the entry
// source is set and the count is taken from UserChoice. Code that changes UserChoice must not be
// put between the call and that last line.
void Kind49() {
    ShowPerksCostPopUp();
    PopWork.EntrySource = 3;
    PopWork.EntryCount = UserChoice;
}
void AgeRangeKind() {
    Added(GetDictText(976), 0);
    Added(GetDictText(888), 1);
    for (int n = 2; n <= 10; ++n) Added(std::to_string(n) + " " + GetDictText(889), n);
}
// On the source editor screens the role comes from the clicked item's action and is written to
// SheetRole, which keeps it after the pop-up is built. Roles outside 2-10 match no branch, so they
// get no entries.
void Kind54() {
    if (OnSourceEditor()) SheetRole = ItemAction;
    int codes[4] = {0, 0, 0, 0};
    if (SheetRole == 2) {
        codes[0] = 2, codes[1] = 3, codes[2] = 5, codes[3] = 8;
    } else if (SheetRole == 3) {
        codes[0] = 4, codes[1] = 5, codes[2] = 8;
    } else if (SheetRole == 4 || SheetRole == 5) {
        codes[0] = 2, codes[1] = 5, codes[2] = 8;
    } else if (SheetRole >= 6 && SheetRole <= 10) {
        codes[0] = 6, codes[1] = 7, codes[2] = 8;
    }
    // Zeros are the unused places of the array, since most roles allow three kinds and role 2
    // allows four.
    for (int code : codes) {
        if (code == 0) continue;
        std::string text;
        RoleKindText(code, text);
        Added(text, code);
    }
}
void Kind56() {
    const int role = CurRole;
    // The role indexes the project's arrays, so a role out of range leaves an information panel
    // without entries.
    if (role >= 1 && role <= kRoles) {
        Added(
            GetDictText(1964) + DictMark315 + " " + FormatMoney(CurProject.RoleSequelAmount1[role]),
            0);
        Added(
            GetDictText(1965) + DictMark315 + " " + FormatMoney(CurProject.RoleSequelAmount2[role]),
            0);
        Added(
            GetDictText(1966) + DictMark315 + BlankLedNumber(CurProject.RoleSequelByte[role]) + "%",
            0);
    }
    Info();
}
void Kind57() {
    for (int n = 1; n <= 9; ++n) Added(FormatMoney(HundredMillionsAmount(n)), n);
}
// Values 0-30 go through MillionsAmount. Value 31 is no amount but the request to match the
// agent's offer, and screen 8 does not have it.
void Kind59() {
    for (int n = 0; n <= 30; ++n) Added(FormatMoney(MillionsAmount(n)), n);
    if (CurScreen != 8) Added("Match Agent Offer", 31);
}
void Kind76() {
    ValueCodes(0, 2, CastRestrictionText, false);
}
// Roles not marked active with -1 are passed over, so the lines may skip numbers. An audition
// result of 0 adds no rating to the line.
void Kind77() {
    for (int role = 1; role <= kCastRoles; ++role) {
        if (CurProject.RoleActive[role] != -1) continue;
        std::string line = GetDictText(378) + BlankLedNumber(role);
        const int result = Hooks.AuditionResult(role);
        if (result != 0) line += "   " + Rating(result);
        Added(line, role);
    }
    Info();
    PopUpState.PopTitle = GetDictText(1967);
}
// Text 1611 is both the title for nominations and the base of the award names: award 1 uses text
// 1612 and award 6 text 1617. Awards with a count of 0 are left out.
void AwardKind(bool wins) {
    PopUpState.PopTitle = GetPlayerDictText(82) + " " + GetDictText(wins ? 1968 : 1611);
    for (int i = 1; i <= 6; ++i) {
        const int count = wins ? CurTalent.AwardWins[i] : CurTalent.AwardNoms[i];
        if (count != 0) Added(GetDictText(1611 + i) + DictMark315 + " " + std::to_string(count), i);
    }
    Info();
}
void Kind80() {
    const int last = CurScreen == 8 ? 5 : 30;
    for (int n = 0; n <= last; ++n) Added(std::to_string(n) + " " + GetDictText(1900), n);
}
void Kind87() {
    const TalentRec& t = CurTalent;
    const int studio = static_cast<int>(Truncate(ScratchCyC.toDouble()));
    const bool humanCurrent =
        CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == -1;
    // The range check on CurPlayer comes before HumanFlags is indexed. A human player looking at a
    // deal of their own studio gets the name of deal slot UserChoice as title; other cases get the
    // studio's name. For a slot outside 1-18 the title stays as it was.
    if (studio != CurPlayer || !humanCurrent)
        PopUpState.PopTitle = StudioName(studio);
    else if (UserChoice >= 1 && UserChoice <= 18)
        PopUpState.PopTitle = CurGame.DealSlotNames[UserChoice].trimmed();
    std::string month;
    MonthText(t.DealToMonth[3], month);
    Added(DealTermsText(t.DealTerms[3]), 0);
    std::string category;
    CodeText859(t.DealCategory, category);
    Added(category, 0);
    Added("Annual Subsidy: " + FormatMoney(t.DealAnnualSubsidy[3]), 0);
    Added("Subside Remaining: " + FormatMoney(t.DealRemainingSubsidy), 0);
    Added("Contract Ends: " + month + BlankLedNumber(t.DealToYear[3]), 0);
    Added("Star: " + YesNoText(t.DealAct[3]), 0);
    Added("Direct: " + YesNoText(t.DealDirect[3]), 0);
    Added("Final Cut: " + YesNoText(t.DealFinalCut[3]), 0);
    Added("Write: " + YesNoText(t.DealWrite[3]), 0);
    Added("Produce: " + YesNoText(t.DealProduce[3]), 0);
    Info();
    Place(11);
}
// A block has the same number of lines whether or not the talent has done the job. With a closing
// line that is 11: heading, nine ratings and a blank, or heading, notice and nine blanks. Without
// it both ways give 10. A change to one branch needs the same change in the other.
void CareerBlock(const char* heading, bool done, const char* notDone, const char* const names[9],
                 const int ratings[9], bool closingLine) {
    Added(heading, 0);
    if (done) {
        for (int i = 0; i < 9; ++i)
            Added(std::string(names[i]) + DictMark315 + " " + Rating(ratings[i]), 0);
        if (closingLine) Added("", 0);
    } else {
        Added(notDone, 0);
        for (int i = 0; i < (closingLine ? 9 : 8); ++i) Added("", 0);
    }
}
void Kind88() {
    static const char* const kCrewNames[9] = {"Action",    "Comedy",      "Drama",
                                              "Visionary", "Authority",   "On Time",
                                              "On Budget", "Story Sense", "With SFX"};
    static const char* const kActorNames[9] = {"Action",     "Comedy",     "Drama",
                                               "Humility",   "Sex Appeal", "Screen Presence",
                                               "Work Ethic", "Composure",  "Takes Direction"};
    const TalentRec& t = CurTalent;
    int producer[9], director[9];
    // The record's attributes count from 1 and the name tables from 0, hence the shift by one.
    for (int i = 0; i < 9; ++i) {
        producer[i] = t.ProducerAttrs[i + 1];
        director[i] = t.DirectorAttrs[i + 1];
    }
    // The order must follow kActorNames, because CareerBlock pairs names and ratings by position.
    const int actor[9] = {t.ActionRating,    t.ComedyRating,    t.DramaRating,
                          t.HumilityRating,  t.SexAppealRating, t.ScreenPresenceRating,
                          t.WorkEthicRating, t.ComposureRating, t.TakesDirectionRating};
    // A producer's or director's block is left out for talent of that same category; the actor
    // block needs a category above 2.
    if (t.Category != CatProducer)
        CareerBlock("As Producer", t.HasProduced == -1, "Has Not Produced", kCrewNames, producer,
                    true);
    if (t.Category != CatDirector)
        CareerBlock("As Director", t.HasDirected == -1, "Has Not Directed", kCrewNames, director,
                    true);
    if (t.Category > 2)
        CareerBlock("As Actor", t.HasActed == -1, "Has Not Acted", kActorNames, actor, false);
    Info();
}

// Game options and other screens.
void Kind46() {
    for (int n = 1; n <= 20; ++n) Added(GetDictText(975), n);
    Info();
    if (ItemAction == 1) Place(9);
    if (ItemAction == 2) Place(8);
    if (ItemAction == 3) Place(10);
}
void Kind47() {
    ValueCodes(1, 5, TalentStandingText, false);
}
void Kind48() {
    ValueCodes(1, 15, CodeText727, false);
}
// The sign is written separately and the number as its absolute value, so no change reads "+0%".
// With FirstYears[0] at 1990, entry 3 and a change of -5 give "1993  -5%". The second bound stops
// at year 101 however long the game runs.
void Kind52() {
    for (int i = 1; i <= CurGame.YearsPlayed && i <= 101; ++i) {
        const int change = CurGame.ArtChangeByYear[i];
        Added(FourDigits(CurGame.FirstYears[0] + i) + "  " + (change < 0 ? "-" : "+") +
                  std::to_string(std::abs(change)) + "%",
              i);
    }
    Info();
    PopUpState.PopTitle = GetDictText(1963);
}
void Kind58() {
    Numbers(CurGame.EmailGame == -1 ? 2 : 1, 10);
}
// Exactly one human studio opens the third difficulty; none or several leave two.
void Kind60() {
    int humans = 0;
    for (int s = 1; s <= 10; ++s) humans += CurGame.HumanFlags[s] == -1 ? 1 : 0;
    ValueCodes(1, humans == 1 ? 3 : 2, DifficultyText, false);
}
void Kind61() {
    SetterCodes(0, 3, CodeText855, false);
}
void Kind62() {
    for (int n = 1; n <= 10; ++n) Added(GetDictText(978) + BlankLedNumber(n), n);
    Place(1);
}
void Kind63() {
    Numbers(1, 100);
}
// UserChoice must hold the highest number before the pop-up is built. A value of 0 gives the
// single entry 0, a negative one no entries.
void Kind65() {
    Numbers(0, UserChoice);
    Place(5);
}
void Kind66() {
    // The 0 in sixth place gives a blank entry, which separates the last two and keeps their
    // values at 7 and 8.
    const int texts[8] = {984, 839, 836, 835, 979, 0, 980, 981};
    for (int v = 1; v <= 8; ++v) Added(texts[v - 1] ? GetDictText(texts[v - 1]) : "", v);
    Place(4);
}
void Kind67() {
    Added(GetDictText(982), 0);
    Numbers(20, 300, 20);
}
void Kind68() {
    // Screen 7 lists all studios in the game, other screens those played by a human. The value is
    // the studio number, so gaps in the list do no harm.
    for (int s = 1; s <= CurGame.NumStudios && s <= 10; ++s)
        if (CurScreen == 7 || CurGame.HumanFlags[s] == -1) Added(StudioName(s), s);
}
void Kind69() {
    SetterCodes(1, 6, CodeText749, false);
}
// In months 1 and 2 the latest year is held back. With FirstYears[0] at 1990 and five years
// played, the list runs 1990-1994, or 1990-1993 in those months. The value is the year's number
// counted from 1, not the calendar year.
void Kind70() {
    int last = CurGame.YearsPlayed;
    if (CurGame.GameMonth[1] == 1 || CurGame.GameMonth[1] == 2) --last;
    if (last > 101) last = 101;  // the award file has no year beyond 101
    for (int n = 1; n <= last; ++n) Added(std::to_string(CurGame.FirstYears[0] - 1 + n), n);
}
void Kind72() {
    Numbers(0, 100);
}
void Kind73() {
    SetterCodes(1, 3, CodeText711, false);
}
// Goes one year further than YearsPlayed: with FirstYears[0] at 1990 and five years played, the
// years are 1990-1995. The cap of 101 applies after that extra year is added.
void Kind75() {
    const int count = std::min(CurGame.YearsPlayed + 1, 101);
    if (CurScreen == 17) Added(GetDictText(948), 0);
    Added("History To Date", 0);
    for (int n = 1; n <= count; ++n) Added(std::to_string(CurGame.FirstYears[0] - 1 + n), n);
}
void Kind81() {
    const ProjectRec& p = CurProject;
    if (p.ShootingTwoSequels == -1)
        PopUpState.PopTitle = "Shooting Two Sequels";
    else if (p.ShootingTrilogy == -1)
        PopUpState.PopTitle = "Shooting Trilogy";
    // Two sequels take precedence if both flags are set, here and in the panel title above. The
    // sibling titles then replace the project's own title, two or three of them.
    if (p.ShootingTwoSequels == -1 || p.ShootingTrilogy == -1) {
        const int titles = p.ShootingTwoSequels == -1 ? 2 : 3;
        for (int i = 1; i <= titles; ++i) Added(p.SiblingTitles[i].trimmed(), 0);
    } else {
        Added(p.Title.trimmed(), 0);
    }
    std::string genre;
    GenreText(p.Genre, genre);
    Added(genre, 0);
    Added(StudioName(CurPlayer), 0);
    Added("", 0);
    const char* phases[3] = {"Pre-Production", "Production", "Post-Production"};
    for (int i = 1; i <= 3; ++i) {
        std::string from, to;
        MonthText(p.PhaseStartMonth[i], from);
        MonthText(p.PhaseEndMonth[i], to);
        Added(std::string(phases[i - 1]) + DictMark315 + " " + from +
                  BlankLedNumber(p.PhaseStartYear[i]) + " to " + to +
                  BlankLedNumber(p.PhaseEndYear[i]),
              0);
    }
    Added("", 0);
    Added("Starring", 0);
    bool voiceOnly = false;
    for (int role = 1; role <= kCastRoles; ++role) {
        if (p.RoleTalentId[role] <= 0) continue;
        std::string line = p.RoleTalentName[role].trimmed();
        // A description code above 9 marks the role as voice-only. The flag is remembered so that
        // the explaining note is added once, after all names.
        if (p.RoleDesc5[role] > 9) {
            line += " " + DictMark441 + "Voice-Only" + DictMark442;
            voiceOnly = true;
        }
        Added(line, role);
    }
    // Slots 11 and 12 of the same arrays hold people outside the cast loop; an id of 0 or less
    // means the slot is empty.
    if (p.RoleTalentId[11] > 0) Added("D" + DictMark442 + " " + p.RoleTalentName[11].trimmed(), 11);
    if (p.RoleTalentId[12] > 0) Added("P" + DictMark442 + " " + p.RoleTalentName[12].trimmed(), 12);
    if (voiceOnly) {
        Added("", 0);
        Added("NOTE: Voice-Only work is done in the", 0);
        Added("first month of Pre-Production.", 0);
        Added("", 0);
    }
    Info();
}
// Value 0 is the clock's current year and value n the year 1890 + 10n. In 2024 the decades run
// from 1900 (1) to 2020 (13), and 14 would be 2030 and ends the loop. The test on n keeps 1900 in
// the list whatever the clock says.
void Kind82() {
    const int year = Now().year;
    Added(std::to_string(year), 0);
    for (int n = 1; n <= 100; ++n) {
        const int decade = 1890 + 10 * n;
        if (n > 1 && decade > year) break;
        Added(std::to_string(decade), n);
    }
}
void Kind83() {
    ValueCodes(1, WholeScratchCyE(), CodeText75, false);
}
// The cap of 400 is written back to ScratchCyE, so later readers see the lowered value as well. A
// limit below 60 gives no entries; the full range 60-400 gives 341.
void Kind84() {
    if (ScratchCyE > Money(400)) ScratchCyE = Money(400);
    const int last = WholeScratchCyE();
    for (int n = 60; n <= last; ++n) Added(Hooks.FormatRunningTime(n), n);
}
// Value 0 is the original and 1 to UserChoice are the edits, so UserChoice must hold the number of
// edits beforehand.
void Kind85() {
    Added("Original", 0);
    for (int n = 1; n <= UserChoice; ++n) Added("Edit Version" + BlankLedNumber(n), n);
}
void Kind86() {
    Numbers(60, 80);
}
void Kind89() {
    ValueCodes(1, 4, TutorialTopicText, false);
    Place(1);
}
void Kind91() {
    Numbers(26, 200);
}

}  // namespace

void InstallPopUpKinds() {
    // The reset comes first so that it cannot undo what is installed below.
    ResetPopUpOwnerHooks();
    struct Step {
        int kind;
        PopUpKindStep step;
    };
    // Kinds that differ in a flag or a range share one function through a lambda without captures,
    // as with 29 and 55 or 78 and 79. Numbers such as 17, 30 and 90 get no step here. A new kind
    // needs a line in this table to be reached.
    static const Step kSteps[] = {
        {1, Kind1},
        {2, Kind2},
        {3, Kind3},
        {4, Kind4},
        {5, Kind5},
        {6, TargetAudienceKind},
        {7, TargetAudienceKind},
        {8, Kind8},
        {9, Kind9},
        {10, Kind10},
        {11, Kind11},
        {12, Kind12},
        {13, Kind13},
        {14, Kind14},
        {15, Kind15},
        {16, Kind16},
        {18, Kind18},
        {19, Kind19},
        {20, Kind20},
        {21, Kind21},
        {22, Kind22},
        {23, Kind23},
        {24, Kind24},
        {25, Kind25},
        {26, Kind26},
        {27, MusicStyleKind},
        {28, MusicStyleKind},
        {29, [] { BidKind(false); }},
        {31, Kind31},
        {34, Kind34},
        {35, Kind35},
        {37, Kind37},
        {38, Kind38},
        {39, Kind39},
        {41, [] { SetterCodes(1, 7, CodeText651, true); }},
        {42, Kind42},
        {43, Kind43},
        {46, Kind46},
        {47, Kind47},
        {48, Kind48},
        {49, Kind49},
        {50, AgeRangeKind},
        {51, AgeRangeKind},
        {52, Kind52},
        {53, Kind53},
        {54, Kind54},
        {55, [] { BidKind(true); }},
        {56, Kind56},
        {57, Kind57},
        {58, Kind58},
        {59, Kind59},
        {60, Kind60},
        {61, Kind61},
        {62, Kind62},
        {63, Kind63},
        {64, Kind64},
        {65, Kind65},
        {66, Kind66},
        {67, Kind67},
        {68, Kind68},
        {69, Kind69},
        {70, Kind70},
        {72, Kind72},
        {73, Kind73},
        {74, Kind74},
        {75, Kind75},
        {76, Kind76},
        {77, Kind77},
        {78, [] { AwardKind(false); }},
        {79, [] { AwardKind(true); }},
        {80, Kind80},
        {81, Kind81},
        {82, Kind82},
        {83, Kind83},
        {84, Kind84},
        {85, Kind85},
        {86, Kind86},
        {87, Kind87},
        {88, Kind88},
        {89, Kind89},
        {91, Kind91},
    };
    for (const Step& s : kSteps) SetPopUpKindStep(s.kind, s.step);
    // Connects the other half of a pop-up: the handlers in popup_input.cpp call this hook after a
    // choice, and it acts on PopUpKind and PopUpValue.
    Hooks.ApplyPopUpChoice = ApplyPopUpChoice;
}

}  // namespace velmora
