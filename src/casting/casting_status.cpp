// The casting status lines of the talent sheet.
#include "casting/casting_status.h"

#include "base/money.h"
#include "casting/auditions.h"
#include "core/casting_refusal.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_values.h"
#include "schedules/schedule_window.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "ui/player_style.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Writes the interest, audition and action lines of the talent sheet, items 28 to 30, for the
// current talent in the role CurRole, and blanks item 31. DrawCastingStatus first finds who holds
// casting and director approval and may enter a refusal mark in the audition table. A cast role
// then passes one CastState through the interest, audition and action steps in that order: the
// first decides refusal, the second looks for an audition result, and the third offers an audition
// or the agent from both. Overrides for a missing greenlight and for sequels come last. Director
// and producer roles take a single step without auditions.
constexpr int kProjectSheet = 3;
constexpr int kFilmVault = 17;
constexpr int kInterestItem = 28;
constexpr int kAuditionItem = 29;
constexpr int kActionItem = 30;
constexpr int kSpareItem = 31;
constexpr int kPushButton = 23;
constexpr int kChooserButton = 18;
constexpr int kLevelDisplay = 12;
constexpr int kAuditionHelp = 178;
constexpr Colour kLightGreen = RGB(0, 255, 0);  // QBColor 10
constexpr Colour kWhite = RGB(255, 255, 255);   // QBColor 15
const Money kLowestBudget(12000000);
const Money kLowestAdSpend(5000000);

// The rules here put their limits at 25, 100, 163 and 200 and apply below them, so a lower number
// means a more demanding talent.
int RankOf(int id) {
    return TalentMarks.Rank[id];
}

bool AlwaysSaysYes() {
    return CurGame.TalentAlwaysYes == Flag::True;
}

// The requirement profile of an approval holder: requirements 1-9 (index 0 unused).
struct Profile {
    int req[10] = {};
};

// The fixed profile an approval held by a director or producer sets, from the genre code of
// the role being cast; requirements 4-9 given.
Profile FixedProfile(int genre, const int (&rest)[6]) {
    Profile p;
    // A code above 9 gives the empty profile, without the values in rest either.
    if (genre > 9) return p;
    static constexpr int kTerms[10][3] = {{0, 0, 0},   {50, 0, 0},  {0, 50, 0},  {0, 0, 50},
                                          {50, 50, 0}, {50, 0, 50}, {50, 50, 0}, {0, 50, 50},
                                          {50, 0, 50}, {0, 0, 0}};
    for (int j = 0; j < 3; ++j) p.req[j + 1] = kTerms[genre][j];
    for (int j = 0; j < 6; ++j) p.req[j + 4] = rest[j];
    return p;
}

// An approval holder: the attached talent of the first role holding the approval.
struct Holder {
    int id = 0;
    int gender = 0;  // of the holder's role, cast roles only
    Profile profile;
};

// The id stays 0 when no approval counts, and callers test it before using the profile. That is so
// for story types other than 1, for a talent ranked 100 or more, and for a holding role nobody is
// attached to.
Holder CastingApprovalHolder() {
    Holder h;
    if (CurProject.StoryType != 1 || RankOf(CurTalentId) >= 100) return h;
    for (int i = 1; i <= kRoles; ++i) {
        if (CurProject.RoleCastingApproval[i] != Flag::True) continue;
        h.id = CurProject.RoleTalentId[i];
        if (i <= kCastRoles) {
            // A performer holding the approval is measured by the attributes stored for his own
            // role; the table's first index is the attribute, the second the role.
            for (int j = 1; j <= 9; ++j) h.profile.req[j] = CurProject.RoleTalentSnapshot[j][i];
            h.gender = CurProject.RoleTalentKind[i];
        } else {
            h.profile = FixedProfile(CurProject.RoleDesc5[CurRole], {0, 50, 0, 0, 0, 0});
        }
        // The first role with the approval decides; later holders are not looked at, even if this
        // role has no talent.
        break;
    }
    return h;
}

Holder DirectorApprovalHolder() {
    Holder h;
    if (CurProject.StoryType != 1) return h;
    for (int i = 1; i <= kRoles; ++i) {
        if (CurProject.RoleDirectorApproval[i] != Flag::True) continue;
        h.id = CurProject.RoleTalentId[i];
        h.profile = FixedProfile(CurProject.RoleDesc5[CurRole], {35, 35, 0, 0, 35, 0});
        break;
    }
    return h;
}

// The set has 20 of the numbers 0 to 99, so DrawRefusalMark gets past it in about one call in
// five.
bool InDrawnSet(int n) {
    static constexpr int kMarks[] = {3,  8,  11, 17, 23, 29, 30, 32, 43, 47,
                                     55, 59, 62, 63, 73, 77, 83, 86, 91, 98};
    for (const int m : kMarks)
        if (m == n) return true;
    return false;
}

// Now and then a talent ranked below 100 loses interest in a role nobody has auditioned for
// yet: the first empty entry takes the talent with decision 128. A talent who already holds
// an entry of the role (a negotiation's mark, a hire) is left as he is, and another talent's
// entry is never taken over, whatever its decision byte.
void DrawRefusalMark() {
    if (CurGame.TalentAlwaysYes != 0 || RankOf(CurTalentId) >= 100) return;
    const int n = RandomWholeBelow(100);
    if (!InDrawnSet(n)) return;
    AuditionResultsRec& table = AuditionResults[CurPlayer];
    // The whole role is searched before anything is written, so a rating or an entry of this
    // talent further on still stops the mark.
    for (int e = 1; e <= kAuditionEntries; ++e) {
        const int cell = AuditionResultsRec::Cell(e, CurRole, CurSlot);
        if (table.Ratings[cell] > 0 || table.TalentIds[cell] == CurTalentId) return;
    }
    for (int e = 1; e <= kAuditionEntries; ++e) {
        const int cell = AuditionResultsRec::Cell(e, CurRole, CurSlot);
        // Free means that mark and talent number are both 0; when no entry is free, nothing is
        // written.
        if (table.Marks[cell] != 0 || table.TalentIds[cell] != 0) continue;
        table.TalentIds[cell] = CurTalentId;
        table.Marks[cell] = static_cast<int>(RefuseNotInterested);
        return;
    }
}

// One amount under 5,000,000 is enough: 6,000,000 and 4,000,000 count as too low. Talents ranked
// 200 or more do not mind.
bool AdBudgetTooLow() {
    return RankOf(CurTalentId) < 200 && (CurProject.ReleaseCostItems[1] < kLowestAdSpend ||
                                         CurProject.ReleaseCostA < kLowestAdSpend);
}

// What the cast-role rules found out about the talent, shared by the three lines.
struct CastState {
    bool refused = false;
    bool castingRefused = false;  // the casting-approval holder refuses
    bool auditioned = false;      // counts as auditioned for this role
    std::string reason;
};

ScreenItem& Item(int n) {
    return ScreenItems[n];
}

void NoButton(ScreenItem& it) {
    it.Sprite1Type = -1;
}

// Item 28, steps 2-4: refusals by story type, by budget and by the casting-approval holder.
void JudgeCastInterest(CastState& s, const Holder& holder) {
    const int rank = RankOf(CurTalentId);
    const int attached = CurProject.RoleTalentId[CurRole];
    if (!AlwaysSaysYes()) {
        const int story = CurProject.StoryType;
        if (story == 1) {
            // A talent ranked under 25 wants RoleDesc6 at 50 or more: rank 10 refuses at 49 and
            // passes at 50, rank 25 passes either way. One who already has the role counts as
            // auditioned instead.
            if (!(rank >= 25 || CurProject.RoleDesc6[CurRole] >= 50)) {
                if (attached == CurTalentId)
                    s.auditioned = true;
                else
                    s.refused = true;
            }
        } else if (story >= 2) {
            // For these story types rank 162 can still be put off by a level above its limit, 1
            // for the first and 2 for the second, or by a RoleDesc9 other than 0; rank 163 is not.
            if (rank < 163 && (CurProject.StoryLevelsC[1] > 1 || CurProject.StoryLevelsC[2] > 2 ||
                               CurProject.RoleDesc9[CurRole] != 0))
                s.refused = true;
        }
    }
    if (CurGame.TalentAlwaysYes == 0 && !s.refused && CurProject.OnLocation == 0) {
        // Zero makes IsTalentNotInterested judge CurTalentId; a number left from an earlier
        // question would be judged in its place.
        StatusTalentId = 0;
        s.refused = IsTalentNotInterested() == -1;
    }
    if (CurRole <= 4 && holder.id > 0) {
        const int* req = holder.profile.req;
        const int sex = CurTalent.SexAppealRating;
        const int presence = CurTalent.ScreenPresenceRating;
        const int ethic = CurTalent.WorkEthicRating;
        bool refuses = false;
        if (holder.id <= kPerformerIdCount) {
            // A talent of the gender of the holder's role may not outshine the holder: against a
            // holder's 60 a rating of 70 is refused, while a holder's value of 41 or less blocks
            // nobody. For the other gender fixed minimums of 63, 64 and 43 apply.
            if (holder.gender == CurTalent.Gender)
                refuses = (req[5] > 41 && sex > req[5]) || (req[6] > 41 && presence > req[6]) ||
                          (req[7] > 41 && ethic > req[7]);
            else
                refuses = sex < 63 || presence < 64 || ethic < 43;
        } else {
            // These are minimums. The fixed profile for a genre code up to 9 asks 50 for the first
            // and 0 for the other two, so sex appeal 49 is refused and 50 passes.
            refuses = sex < req[5] || presence < req[6] || ethic < req[7];
        }
        if (refuses) {
            s.reason = "Casting Approval Refusal";
            s.refused = true;
            s.castingRefused = true;
        }
    }
}

// Item 28: the interest line of a cast role.
void FillInterestLine(CastState& s, const Holder& holder, bool adFlag) {
    ScreenItem& it = Item(kInterestItem);
    it.Heading = 0;
    it.Caption1Colour = BrightTextColor();
    // Away from the project sheet nothing is judged, so the flags of CastState stay false and the
    // later steps find no refusal.
    if (CurScreen != kProjectSheet) {
        it.Caption1 = "";
        it.IsShown = 0;
        return;
    }
    JudgeCastInterest(s, holder);
    const bool open = CurProject.RoleTalentId[CurRole] == 0;
    if (open && !s.refused) {
        AuditionResultsRec& table = AuditionResults[CurPlayer];
        bool reasonShown = false;
        for (int e = 1; e <= kAuditionEntries; ++e) {
            bool interested = false;
            if (IsTalentInAuditionEntry(e) == -1) {
                it.ValueText = "Interested";
                it.ValueColour = BrightTextColor();
                NoButton(it);
                it.IsShown = -1;
                interested = true;
            } else if (!reasonShown) {
                // A reason an earlier entry gave stays on the line.
                it.Caption1 = "";
                it.IsShown = 0;
            }
            const int cell = AuditionResultsRec::Cell(e, CurRole, CurSlot);
            int d = 0;
            // A free entry holds talent number 0; without the test for 0 it would match a talent
            // record that has none.
            if (CurTalent.GameDbIndex != 0 && table.TalentIds[cell] == CurTalent.GameDbIndex)
                d = table.Marks[cell];
            // DrawRefusalMark stores CurTalentId, so its mark is looked up by that number too.
            if (table.TalentIds[cell] == CurTalentId && table.Marks[cell] == RefuseNotInterested)
                d = RefuseNotInterested;
            const DecisionReading reading = ReadDecisionByte(static_cast<std::uint8_t>(d));
            if (!reading.text.empty()) {
                it.Caption1 = reading.text;
                it.Heading = -1;
                NoButton(it);
                it.IsShown = -1;
                reasonShown = true;
                if (reading.refuses) {
                    s.refused = true;
                    s.reason = reading.text;
                }
            }
            // A final refusal or an entry showing interest ends the search; other reasons let it
            // go on, and a later entry can replace the text.
            if (reading.refuses || interested) break;
        }
    }
    if (open && (s.refused || adFlag)) {
        // The refusal replaces the line: an "Interested" left beside it contradicted it and
        // stood under the centred caption.
        it.Caption1 = s.reason.empty() ? std::string("Not Interested") : s.reason;
        it.ValueText = "";
        NoButton(it);
        it.Heading = -1;
        it.IsShown = -1;
    } else {
        it.Heading = 0;
    }
}

int RolesWithResult() {
    int n = 0;
    for (int r = 1; r <= kCastRoles; ++r)
        if (AuditionResults[CurPlayer].CurrentResults[r] > 0) ++n;
    return n;
}

// " 7": a number as Str writes it, a blank before a number that is not negative.
std::string StrNumber(int n) {
    return (n >= 0 ? " " : "") + std::to_string(n);
}

// Item 29: the audition line of a cast role.
void FillAuditionLine(CastState& s) {
    ScreenItem& it = Item(kAuditionItem);
    if (CurScreen != kProjectSheet) {
        it.Caption1 = "";
        it.IsShown = 0;
        return;
    }
    if (FindTalentAuditionResult() == -1) {
        it.Caption1 = "Audition Rating";
        it.Caption1Colour = MainTextColor();
        it.Heading = 0;
        const int result = AuditionResults[CurPlayer].CurrentResults[CurRole];
        // A result for this role shows as a level and opens the way to the agent through
        // auditioned. Otherwise the results belong to other roles, and the second button is there
        // to reach them.
        if (result > 0) {
            it.Sprite1Size = kLevelDisplay;
            it.Sprite1Type = static_cast<std::int16_t>(GetValueBracket(result));
            it.ValueText = "";
            s.auditioned = true;
            it.Sprite2Type = RolesWithResult() >= 2 ? kChooserButton : -1;
        } else {
            it.Sprite2Type = kChooserButton;
            it.ValueText = "For Other Role(s)";
        }
    } else {
        // CastingCounts holds the auditions used for this role; three left reads " 3 For This
        // Role", with StrNumber's blank in front.
        const int used = Players[CurPlayer].CastingCounts(CurSlot, CurRole);
        it.Caption1 = "Auditions:";
        it.ValueText = StrNumber(kAuditionEntries - used) + " For This Role";
        it.Caption1Colour = BrightTextColor();
        it.ValueColour = BrightTextColor();
        NoButton(it);
        it.Sprite2Type = -1;
    }
}

// Item 30: the action line of a cast role.
void FillActionLine(const CastState& s, bool adFlag) {
    ScreenItem& it = Item(kActionItem);
    it.Inactive = 0;
    it.HasHelp = 0;
    it.Caption1 = "";
    it.ValueText = "";
    std::string reason = "Not Interested";
    // The dice are thrown on each call, even where the screen test below hides the line, so the
    // text of a refusal can change from one draw to the next: a roll under 50 gives this one, 50
    // or more leaves "Not Interested".
    if (Roll1To100() < 50) reason = "Looking At Other Projects";
    if (s.castingRefused) reason = "Casting Approval Refusal";
    if (CurScreen != kProjectSheet) {
        it.Caption1 = "";
        it.IsShown = 0;
        return;
    }
    const int attached = CurProject.RoleTalentId[CurRole];
    if (s.auditioned && ProductionConflict == 0) {
        if (attached == 0) {
            it.Caption1 = "Contact Agent";
            it.Caption1Colour = ItemTextColor();
            it.Sprite1Type = kPushButton;
            it.ValueText = "";
        } else if (attached == CurTalentId) {
            it.Caption1 = "Already Hired";
            it.Caption1Colour = BrightTextColor();
        } else {
            it.Caption1 = "";
            it.Caption1Colour = ItemTextColor();
            NoButton(it);
        }
    } else if (ProductionConflict == -1) {
        if (attached == CurTalentId) {
            it.Caption1 = "Already Hired";
            it.Caption1Colour = BrightTextColor();
        } else {
            it.Caption1 = "Schedule";
            it.ValueText = "Conflict";
            it.Caption1Colour = AccentTextColor();
            it.ValueColour = AccentTextColor();
            NoButton(it);
        }
    }
    if (!s.auditioned) {
        const PlayerRec& studio = Players[CurPlayer];
        const bool roomLeft = studio.CastingCounts(CurSlot, CurRole) < kAuditionEntries;
        if (roomLeft) {
            it.Caption1 = "Audition Talent";
            it.Sprite1Type = kPushButton;
            it.Caption1Colour = ItemTextColor();
        } else {
            it.Caption1 = "";
            it.ValueText = "";
            NoButton(it);
            it.Caption1Colour = BrightTextColor();
        }
        it.HasHelp = -1;
        it.HelpNo = kAuditionHelp;
        int left = 0;
        const int allowance = studio.DiscoveryAllowance;
        const int held = studio.TalentsDiscovered;
        // An allowance of 0 sets no limit. With an allowance of 5, three used leave 2, and five
        // used take the button away.
        if (allowance > 0) {
            if (held < allowance) {
                left = allowance - held;
            } else {
                NoButton(it);  // the turn's auditions are used up
            }
        }
        // With OptValue60 above 0 the number left is shown, as "2 Available"; at 0 the button is
        // put back and the allowance does not hold.
        if (roomLeft && CurGame.OptValue60 > 0)
            it.ValueText = left > 0 ? std::to_string(left) + " Available" : std::string();
        else if (roomLeft && CurGame.OptValue60 == 0)
            it.Sprite1Type = kPushButton;
        else
            it.ValueText = "";
    }
    // Comes last so that a refusal replaces whatever was offered above. The advertising budget
    // goes before other reasons, and a role already filled is not affected.
    if (attached == 0 && (s.refused || adFlag)) {
        it.Caption1 = adFlag ? std::string("Ad Budget Unacceptable") : reason;
        NoButton(it);
        it.ValueText = "";
        it.Heading = -1;
        it.HasHelp = 0;
    }
}

void SetSepLine(int n, int x1, int x2, int y, Colour colour) {
    ScreenLayout.LineX1[n] = static_cast<std::int16_t>(x1);
    ScreenLayout.LineX2[n] = static_cast<std::int16_t>(x2);
    ScreenLayout.LineY1[n] = static_cast<std::int16_t>(y);
    ScreenLayout.LineY2[n] = static_cast<std::int16_t>(y);
    ScreenLayout.LineColour[n] = colour;
}

void WaitingForSequel(ScreenItem& it) {
    it.Caption1 = CurProject.ScriptDone == Flag::True ? "Waiting For Sequel Greenlight"
                                                      : "Attached, Waiting For First Draft";
    it.ValueText = "";
    it.Heading = -1;
    it.Caption1Colour = ItemTextColor();
}

// The overrides of a cast role on every screen: the greenlight band and the sequel notice.
void ApplyCastOverrides(const CastState& s) {
    // Zero coordinates remove a band left by an earlier draw; the colours are kept.
    for (int n = 5; n <= 10; ++n) SetSepLine(n, 0, 0, 0, ScreenLayout.LineColour[n]);
    if (s.auditioned && CurProject.Greenlight == 0) {
        for (const int n : {kInterestItem, kActionItem}) {
            ScreenItem& it = Item(n);
            it.Caption1 = n == kInterestItem ? "NO GREENLIGHT" : "IN PRODUCTION DEPARTMENT";
            it.ValueText = "";
            it.Caption1Colour = ItemTextColor();
            NoButton(it);
            it.Inactive = -1;
            it.Heading = -1;
        }
        Item(kInterestItem).IsShown = -1;
        const int x1 = ScreenLayout.ColLeft[4] + 10;
        const int x2 = ScrWidth - 10;
        const Colour colours[] = {kLightGreen, kWhite, kLightGreen};
        for (int k = 0; k < 3; ++k) {
            SetSepLine(5 + k, x1, x2, 28 * LineHeight + 2 * k, colours[k]);
            SetSepLine(8 + k, x1, x2, 31 * LineHeight + 2 * k, colours[k]);
        }
    }
    // Follows the greenlight band, whose text on item 30 it replaces.
    if (CurProject.sqIsSequel == Flag::True && CurProject.Greenlight == 0) {
        ScreenItem& it = Item(kActionItem);
        WaitingForSequel(it);
        NoButton(it);
    }
}

// Items 28-30 of a director or producer role: only director approval applies.
void FillCrewLines(const Holder& director) {
    bool refused = false;
    // The fixed profile asks 35 for each of the three, so one value of 34 is enough to refuse; an
    // empty profile refuses nobody, as its zeros are not above 31. Producers are not tested.
    if (CurRole == 11 && director.id > 0) {
        const int* req = director.profile.req;
        const auto& a = CurTalent.DirectorAttrs;  // 4 authority, 5 visionary, 8 story sense
        refused = (req[4] > 31 && a[5] < req[4]) || (req[5] > 31 && a[4] < req[5]) ||
                  (req[8] > 31 && a[8] < req[8]);
    }
    const char* const kRefusal = "Director Approval Refusal";

    ScreenItem& interest = Item(kInterestItem);
    if (CurScreen == kProjectSheet) {
        for (int e = 1; e <= kAuditionEntries; ++e) {
            if (IsTalentInAuditionEntry(e) != -1) continue;
            interest.ValueText = "Interested";
            interest.ValueColour = BrightTextColor();
            NoButton(interest);
            interest.Heading = 0;
            break;
        }
    }
    interest.Caption1Colour = BrightTextColor();
    if (refused) {
        interest.Caption1 = kRefusal;
        interest.ValueText = "";
        interest.Heading = -1;
    }

    ScreenItem& audition = Item(kAuditionItem);
    audition.Caption1 = "";
    audition.IsShown = 0;

    ScreenItem& action = Item(kActionItem);
    action.Inactive = 0;
    action.Caption1 = "";
    action.ValueText = "";
    const int attached = CurProject.RoleTalentId[CurRole];
    // Directors and producers go straight to the agent, with no audition before.
    if (attached == 0 && ProductionConflict == 0) {
        action.Caption1 = "Contact Agent";
        action.Caption1Colour = ItemTextColor();
        action.Sprite1Type = kPushButton;
        action.ValueText = "";
    } else if (ProductionConflict == -1) {
        if (attached == CurTalentId) {
            action.Caption1 = "Already Hired";
            action.Caption1Colour = BrightTextColor();
        } else {
            action.Caption1 = "Schedule";
            action.ValueText = "Conflict";
            action.Caption1Colour = AccentTextColor();
            action.ValueColour = AccentTextColor();
            NoButton(action);
        }
    } else {
        action.Caption1 = "";
        action.Caption1Colour = ItemTextColor();
        NoButton(action);
    }
    if (CurProject.Greenlight == 0) {
        action.Caption1 = "No Greenlight";
        action.ValueText = "";
        action.Heading = -1;
        action.Caption1Colour = ItemTextColor();
        NoButton(action);
        action.Inactive = -1;
    }
    // Stands after the greenlight block, so a refusal or a hire replaces its caption, while
    // Inactive stays set.
    if (attached == 0 && refused) {
        action.Caption1 = kRefusal;
        action.ValueText = "";
        action.Heading = -1;
        NoButton(action);
    } else if (attached == CurTalentId) {
        action.Caption1 = "Already Hired";
        action.Caption1Colour = BrightTextColor();
    }
    // Has the last word on the line: for a sequel without greenlight it replaces refusal and hire
    // alike.
    if (CurProject.sqIsSequel == Flag::True && CurProject.Greenlight == 0) WaitingForSequel(action);
}

}  // namespace

// 0 and 1 give no text. 2 to 127 share the text of a refused offer, 128 is the one that ends the
// matter, and higher values have their own text without being final.
DecisionReading ReadDecisionByte(std::uint8_t decision) {
    if (decision <= 1) return {};
    if (decision < RefuseNotInterested) return {RefusalReasonText(RefuseOffer), false};
    if (decision == RefuseNotInterested) return {RefusalReasonText(decision), true};
    return {RefusalReasonText(decision), false};
}

// Answers -1 for not interested and 0 otherwise. The talent is the one in StatusTalentId; at 0 or
// below, CurTalentId is stored there and stays, so a caller asking about the current talent has to
// set it to 0 first.
std::int16_t IsTalentNotInterested() {
    if (AlwaysSaysYes()) return 0;
    if (StatusTalentId > 0) {
        if (RankOf(StatusTalentId) > 100) return 0;
    } else {
        StatusTalentId = static_cast<std::int16_t>(CurTalentId);
    }
    const ProjectRec& p = CurProject;
    const Money none;
    // Every budget line the production sheet asks for; the effects lines where the film has some.
    const bool incomplete =
        p.ProductionBudget == none || p.BudgetItem4 == none || p.BudgetItem6 == none ||
        (p.BudgetItem7 == none && p.StoryLevelsB[3] > 0) || p.BudgetItem2 == none ||
        p.BudgetItem5 == none || p.BudgetItem1 == none ||
        (p.BudgetItem3 == none && (p.BudgetByte2 > 0 || p.StoryLevelsB[1] > 0 ||
                                   p.StoryLevelsB[2] > 0 || p.BudgetByte1 > 0));
    if (incomplete) return -1;
    // A talent ranked under 100 wants a budget of at least 12,000,000; 11,999,999 puts him off,
    // while rank 100 does not mind.
    if (StatusTalentId > 0 && RankOf(StatusTalentId) < 100 && p.ProductionBudget < kLowestBudget)
        return -1;
    return 0;
}

void DrawCastingStatus() {
    // Items 28-31 keep what they had on this screen.
    if (CurScreen == kFilmVault) return;
    const Holder casting = CastingApprovalHolder();
    const Holder director = DirectorApprovalHolder();
    // Comes before the lines are filled, so a mark entered now already shows in this draw.
    DrawRefusalMark();
    const bool adFlag = AdBudgetTooLow();
    if (CurRole >= 1 && CurRole <= kCastRoles) {
        CastState s;
        FillInterestLine(s, casting, adFlag);
        FillAuditionLine(s);
        FillActionLine(s, adFlag);
        ApplyCastOverrides(s);
    } else {
        FillCrewLines(director);
    }
    ScreenItem& spare = Item(kSpareItem);
    spare.Caption1 = "";
    spare.IsShown = 0;
}

}  // namespace velmora
