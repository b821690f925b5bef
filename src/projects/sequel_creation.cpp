// Making a sequel of a released film.
#include "projects/sequel_creation.h"

#include <algorithm>
#include <cmath>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/text_cut.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "projects/development_sheet.h"
#include "projects/project_budget.h"
#include "projects/project_defaults.h"
#include "projects/project_schedule.h"
#include "projects/record_id.h"
#include "records/film_vault_file.h"
#include "schedules/talent_hire.h"
#include "setup/dice.h"
#include "setup/game_list.h"
#include "sources/source_purchase.h"
#include "ui/file_chooser.h"
#include "ui/window_chrome.h"

namespace velmora {

std::int16_t SeqCount = 0;
std::int16_t SeqNewSlot = 0;
Array1<FixedText<50>, 3> SeqTitles;
Array1<Int16, 3> SeqSlots;
Money SeqSetId;

namespace {

constexpr int kNoRoomHelp = 39;
constexpr int kFirstVaultTab = 1;
constexpr int kPairFirstTitleMode = 20303;
constexpr int kPairSecondTitleMode = 20304;
constexpr int kTitleRefused = 2321;  // ChangeProjectTitle: the entry was empty or the old title
constexpr int kSequelLedger = 35;
constexpr int kSequelNewsType = 51;
constexpr int kProjectSheetEntry = 3;
constexpr int kSequelSourceKind = 30;
// Once a franchise has earned more than this, its later follow-ups are not counted.
const Money kFranchiseEarningsStop = Money(900000000LL);

constexpr int kGross = 1;    // element of a revenue block: the box-office gross
constexpr int kRentals = 2;  // the studio's half of it
constexpr int kLastStream = 9;  // elements 1-9 are cleared for a sequel; 10 and 11 stay

bool HumanStudio() {
    return CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == Flag::True;
}

void ClearSeqCommandTexts() {
    for (int k = 1; k <= 3; ++k) {
        SeqTitles[k] = "";
        SeqSlots[k] = 0;
    }
}

bool IsPair() {
    return CurItem == kSequelPairItem;
}

// The appeal of a sequel grows with its film's domestic gross.
void RaiseAppeal(const ProjectRec& film, int& fortune, int& buzz) {
    fortune = film.RandomFactor;
    buzz = film.BuzzFactor;
    const Money g = film.RevenueA[kGross];
    int addFortune = 0;
    if (g > Money(300000000LL))
        addFortune = 25;
    else if (g >= Money(200000000LL))
        addFortune = 15;
    else if (g >= Money(100000000LL))
        addFortune = 5;
    if (addFortune > 0) {
        fortune = std::min(100, fortune + addFortune);
        buzz = std::min(5, buzz + 1);
    }
}

// The fields of a role that carry no sequel clause, emptied.
void ClearUnclausedRole(ProjectRec& p, int r) {
    p.RoleHiredId[r] = 0;
    // Hiring and firing keep the two ids together; an empty role has neither.
    p.RoleTalentId[r] = 0;
    p.RoleTalentName[r] = "";
    p.RoleStarFlag[r] = 0;
    p.CharacterName[r] = "";
    p.RolePayOrPlay[r] = false;
    p.RolePoints[r] = 0;
    p.RoleSalary[r] = Money();
    p.RoleNameAboveTitle[r] = false;
    for (int j = 1; j <= 9; ++j) p.RoleTalentSnapshot[j][r] = 0;
    for (auto* bytes : {&p.RoleNudeScenes, &p.RoleStunts, &p.RoleTrailer, &p.RoleHairStylist,
                        &p.RoleMakeUp, &p.RoleFood, &p.RolePerk9, &p.RoleFitness, &p.RolePerk11,
                        &p.RolePerk12, &p.RoleTransportation, &p.RoleSequelByte})
        (*bytes)[r] = 0;
    for (auto* amounts : {&p.RoleDecoratingBudget, &p.RoleWardrobeBudget, &p.RoleSequelAmount1,
                          &p.RoleSequelAmount2})
        (*amounts)[r] = Money();
    for (auto* flags : {&p.RoleFinalCut, &p.RoleCastingApproval, &p.RoleDirectorApproval,
                        &p.RoleWillProduce, &p.RoleWillDirect, &p.RoleDvdParticipation,
                        &p.RoleSequelContract})
        (*flags)[r] = false;
}

// A carried role: the talent of the role source R comes back under the sequel clause's terms,
// never below what the talent asks today, through the hire's term column.
void CarryRole(int r, int slot, const ProjectRec& first, const ProjectRec& source,
               Money franchise) {
    ProjectRec& p = CurProject;
    const TalentRec& t = CurTalent;
    p.RoleHiredId[r] = source.RoleHiredId[r];
    p.RoleTalentId[r] = source.RoleTalentId[r];
    p.RoleNoFire[r] = false;
    p.RoleTalentName[r] = source.RoleTalentName[r];
    p.RoleHireByte[r] = source.RoleHireByte[r];

    // The casting tables show the talent as the role's one audition.
    if (r <= kCastRoles) {
        const int cell = AuditionResultsRec::Cell(1, r, slot);
        AuditionResultsRec& results = AuditionResults[CurPlayer];
        results.TalentIds[cell] = source.RoleHiredId[r];
        results.Ratings[cell] = source.RoleHireByte[r];
        results.Marks[cell] = 0;
        AuditionList[CurPlayer].TalentIds[cell] = 0;
    }
    Players[CurPlayer].CastingCounts(slot, r) = 1;

    p.RoleSequelContract[r] = source.RoleSequelContract[r];
    p.RoleSequelAmount1[r] = source.RoleSequelAmount1[r];
    p.RoleSequelByte[r] = source.RoleSequelByte[r];
    p.RoleSequelAmount2[r] = source.RoleSequelAmount2[r];
    p.RolePerDiem[r] = source.RolePerDiem[r];
    p.RolePayOrPlay[r] = source.RolePayOrPlay[r];
    p.CharacterName[r] = source.CharacterName[r];
    p.RoleDesc12[r] = source.RoleDesc12[r];
    p.RoleDesc13[r] = source.RoleDesc13[r];
    p.PrevWriterName = p.WritingCredit;
    ResetContractRec();

    if (franchise >= first.RoleSequelAmount1[r]) {
        p.RoleSalary[r] = source.RoleSequelAmount2[r];
        p.RolePoints[r] = source.RoleSequelByte[r];
    } else {
        p.RoleSalary[r] = source.RoleSalary[r];
        p.RolePoints[r] = source.RolePoints[r];
    }
    Money sequelSalary = source.RoleSequelAmount2[r];
    int sequelPoints = source.RoleSequelByte[r];
    const Money perDiem = std::max(source.RolePerDiem[r], t.PerDiemMonthly);

    const int job = SequelRoleJob(r);
    if (p.RoleSalary[r] < AskingSalary(t, job)) {
        p.RoleSalary[r] = AskingSalary(t, job);
        sequelSalary = AskingSalary(t, job);
    }
    if (p.RolePoints[r] < AskingPoints(t, job)) {
        p.RolePoints[r] = AskingPoints(t, job);
        sequelPoints = AskingPoints(t, job);
    }

    ContractRec& n = NegotiationRec;
    constexpr int c = kAgentColumn;
    n.PerDiem[c] = perDiem;
    n.Salary[c] = p.RoleSalary[r];
    n.Points[c] = p.RolePoints[r];
    n.NudeScenes[c] = source.RoleNudeScenes[r];
    n.Stunts[c] = source.RoleStunts[r];
    n.Trailer[c] = source.RoleTrailer[r];
    n.DecoratingBudget[c] = source.RoleDecoratingBudget[r];
    n.HairStylist[c] = source.RoleHairStylist[r];
    n.MakeUp[c] = source.RoleMakeUp[r];
    n.WardrobeBudget[c] = static_cast<int>(std::lround(source.RoleWardrobeBudget[r].toDouble()));
    p.RolePerk9[r] = 0;
    n.Food[c] = source.RoleFood[r];
    p.RolePerk11[r] = 0;
    n.Fitness[c] = source.RoleFitness[r];
    p.RolePerk12[r] = 0;
    n.Transportation[c] = source.RoleTransportation[r];
    p.RoleDvdParticipation[r] = false;
    n.FinalCut[c] = source.RoleFinalCut[r].get();
    n.CastingApproval[c] = source.RoleCastingApproval[r].get();
    n.DirectorApproval[c] = source.RoleDirectorApproval[r].get();
    n.WillProduce[c] = source.RoleWillProduce[r].get();
    n.WillDirect[c] = source.RoleWillDirect[r].get();
    n.SequelContract[c] = source.RoleSequelContract[r].get();
    n.SequelMinimum[c] = source.RoleSequelAmount1[r];
    n.SequelSalary[c] = sequelSalary;
    n.SequelPoints[c] = sequelPoints;

    CurRole = r;
    StoreSlotRatingSnapshot(r);
    AgentCalculatePerkCost();
    CopyNegotiatedTerms(c);
}

// The trade-paper item of a new sequel or pair; `follow` is the number of the franchise's
// follow-ups counted before the stop.
void WriteSequelNews(const ProjectRec& first, int follow) {
    ClearNewsRec();  // dated this month, about CurPlayer
    CurNews.NewsType = kSequelNewsType;
    CurNews.SubType = 0;
    if (IsPair()) {
        const std::string firstTitle = SeqTitles[1].trimmed();
        if (firstTitle.size() > 50)
            CurNews.Headline = firstTitle;
        else
            CurNews.Headline =
                CutTextToLength(firstTitle + DictMark386 + " " + SeqTitles[2].trimmed(), 50);
    } else {
        CurNews.Headline = CurProject.Title.str();
    }
    CurNews.Line2 = FilmGenreText();
    CurNews.Line3 = "";
    std::string what;
    if (IsPair())
        what = GetDictText(2116);
    else if (follow == 0)
        what = GetDictText(950);
    else
        what = GetDictText(2129) + " #" + std::to_string(follow + 1);
    CurNews.Line4 = what + " " + LowerCaseText(GetDictText(562)) + " " +
                    std::to_string(int(first.ReleaseYear)) + GetDictText(1988);
    CurNews.Story = first.Title.trimmed();
    CurNews.Line6 = "";
    WriteNewsRec();
}

}  // namespace

void ClearGoneRole(ProjectRec& p, int r) {
    p.RoleHiredId[r] = 0;
    p.RoleHireByte[r] = 0;
    p.RoleTalentId[r] = 0;
    p.RoleSalary[r] = Money();
    p.RolePoints[r] = 0;
    p.RolePerDiem[r] = Money();
    p.RoleNameAboveTitle[r] = false;
    p.RolePayOrPlay[r] = false;
    p.RoleNoFire[r] = false;
    p.RoleSequelContract[r] = false;
    p.RoleSequelAmount1[r] = Money();
    p.RoleSequelByte[r] = 0;
    p.RoleSequelAmount2[r] = Money();
    p.RoleWillDirect[r] = false;
    p.RoleWillProduce[r] = false;
    p.RoleTalentName[r] = "";
}

int SequelRoleJob(int role) {
    if (role == 11) return 2;
    if (role == 12) return 3;
    return 1;
}

Money AskingSalary(const TalentRec& t, int job) {
    if (job == 2) return t.SalaryAsDirector;
    if (job == 3) return t.SalaryAsProducer;
    return t.SalaryAsTalent;
}

int AskingPoints(const TalentRec& t, int job) {
    if (job == 2) return t.PointsAsDirector;
    if (job == 3) return t.PointsAsProducer;
    return t.PointsAsTalent;
}

Money FranchiseEarnings(const ProjectRec& film) {
    return film.RevenueA[kRentals] + film.RevenueB[kRentals] + film.FranchiseValue1 +
           film.FranchiseValue2;
}

void InitSequelProject() {
    ProjectRec& p = CurProject;
    p.FileVersion = kProgramRevision;
    p.TalentCostTotal = Money();
    p.TurnaroundPrice = Money();
    p.RevenueTotal10 = Money();  // the film's profit
    p.CostToDate = Money();
    for (auto& f : p.AwardFlagsA) f = false;
    for (auto& f : p.AwardFlagsB) f = false;
    for (auto& f : p.RoleAwardFlagsA) f = false;
    for (auto& f : p.RoleAwardFlagsB) f = false;
    p.ScriptRatingCalc = 1;
    p.DvdChoice = 1;
    for (auto& f : p.DvdFormats) f = 0;
    for (int k = 1; k <= 10; ++k) {
        p.DvdCostsB[k] = Money();
        p.DvdFlagsB[k] = 0;
        p.DvdFlagsA[k] = 0;
        p.DvdCostsA[k] = Money();
    }
    for (auto& m : p.DvdFormatCosts) m = Money();
    for (auto& m : p.MarketRevenue) m = Money();  // the top-ten figures
    p.Greenlight = false;
    p.TalentHiredFlag = false;
    p.HireStep = 0;
    p.ProductionDeal = false;
    p.DealValue = 0;
    p.DealKind = 0;
    p.DealStep = 0;
    for (int k = 1; k <= 10; ++k) {
        p.BidAmount[k] = Money();
        p.BidAmount2[k] = Money();
    }
    p.MarketBid1 = Money();
    p.MarketBid2 = Money();
    p.BidFlag1 = false;
    p.BidFlag2 = false;
    p.BidFlag3 = false;
    p.BidFlag4 = false;
    for (int k = 1; k <= 3; ++k) {
        p.PhaseMonths[k] = 0;
        p.PhaseEndMonth[k] = 0;
    }
    for (auto& w : p.Performance) w = 0;
    p.RevenueTotal1 = Money();
    p.RevenueTotal2 = Money();
    p.WriterValue = 0;  // the rewrite count
    for (int k = 1; k <= 20; ++k) p.RegionalPartners[k] = 0;
    for (int r = 1; r <= kRoles; ++r) p.Ratings[r] = 0;
    p.DealAmount = Money();
    p.ReadyForProduction = false;
    p.ReadyForRelease = false;
    p.ReleaseMonth = 0;
    p.ReleaseByte = 0;
    p.ReleaseWeek = 0;
    p.ReleaseYear = 0;
    for (int k = 1; k <= kLastStream; ++k) {
        p.RevenueA[k] = Money();
        p.RevenueB[k] = Money();
    }
    for (int k = 1; k <= 3; ++k) {
        p.SiblingSlots[k] = 0;
        p.SiblingTitles[k] = "";
    }
    for (int a = 1; a <= kStoryAttributes; ++a) {
        p.AttrSource[a] = 0;
        p.AttrDraft1[a] = 0;
        p.AttrDraft2[a] = 0;
        p.AttrDraft3[a] = 0;
        p.AttrTarget[a] = 0;
    }
    p.ScriptDone = false;
    p.ScriptRating = 1;
    p.SoundtrackOn = false;
    p.SoundtrackFactorA = 3;
    p.SoundtrackFactorB = 1;
    p.SoundtrackFactorC = 1;
    p.SourceCost = Money();
    p.SourceKind = kSequelSourceKind;
    p.PreProductionStarted = false;
    p.PostProductionStarted = false;
    p.ProductionStarted = false;
    p.Status = 0;
    for (auto& m : p.RevenueStreams) m = Money();
    p.ReleaseByte2 = 0;
    p.RoleActive[11] = true;
    p.RoleActive[12] = true;
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleNoFire[r] = false;
        p.RoleAutoCastMark[r] = 0;
        p.RoleHireByte[r] = 0;
        p.RoleContractCost[r] = Money();
        p.RolePerksCost[r] = Money();
        if (p.RoleDiscovered[r] == 0) ClearUnclausedRole(p, r);
    }
    p.RoleDesc5[11] = 1;
    p.RoleDesc5[12] = 1;
    p.Screens = 8;
    p.ScreensValue2 = 8;
    p.ScreenCeiling = 50;
    p.FranchiseValue1 = Money();
    p.FranchiseValue2 = Money();
    p.RevenueTotal8 = Money();
    p.RevenueTotal6 = Money();
    p.RevenueTotal7 = Money();
    p.RevenueTotal4 = Money();
    p.RevenueTotal5 = Money();
    p.AdvancedRevenue = Money();
    p.AdCostValue = Money();
    p.ContractTotal1 = Money();
    p.RevenueTotal3 = Money();
    p.PartnerTotal3 = Money();
    for (auto& v : p.SoundtrackItems) v = Roll1To60();
    p.ReleaseByte1 = 4;
    p.AutoCastDone = false;
    p.DvdFlagsC[1] = Flag::True;
    p.DvdFlagsC[2] = Flag::True;
    p.DvdCostsC[1] = Money(-1);
    p.DvdCostsC[2] = Money(-1);
    p.WriterMonthlyFee = Money();
    p.WritingFlag = 0;
    p.WritingToMonth = 0;
    p.WritingToYear = 0;
    p.WritingFromMonth = 0;
    p.WritingFromYear = 0;
    p.WritingMonths = 0;
    p.WritingMonthsDone = 0;
    p.WritingDoneMark = false;
    p.SheetLevelsA[1] = 11;
    for (auto& v : p.SheetLevelsB) v = 31;
}

void CreateSequels() {
    PlayerRec& studio = Players[CurPlayer];
    // 1. Room.
    if (studio.SlotsInUse >= kProjectSlots) {
        Hooks.ShowAsstHelp(kNoRoomHelp);
        SelectSubMenuItem(kFirstVaultTab);
        return;
    }

    // 2. Title.
    if (HumanStudio()) {
        UserChoice = 0;
        if (IsPair() && SeqCount == 0) {
            ScratchCyE = Money(kPairFirstTitleMode);
            ClearSeqCommandTexts();
        } else if (IsPair() && SeqCount == 1) {
            ScratchCyE = Money(kPairSecondTitleMode);
        } else {
            ScratchCyE = Money();
            CurProject.ShootingTwoSequels = false;
        }
        WorkText = "";
        ChangeProjectTitle();
    }

    // 3. Esc: nothing is made; the first member of an unfinished pair is taken back.
    if (EscapePressed == -1) {
        ScratchCyE = Money();
        if (SeqNewSlot > 0) {
            const int slot = SeqNewSlot;
            VaultFilmShown = false;
            ReadProjectRec(slot);
            ClearProjectRecord();
            CurProject.ProjectIdx = 0;
            WriteProjectRec(slot);
            // Its slot is free again, or it would stay taken by an empty record, and no longer
            // counted; the rounds and audition entries of its carried roles go with it.
            studio.SlotFlags[slot] = Flag::True;
            studio.SlotsInUse = ToInt16(std::max(0, studio.SlotsInUse - 1));
            ClearSlotAuditionEntries(CurPlayer, slot);
            for (int r = 1; r <= kRoles; ++r) studio.CastingCounts(slot, r) = 0;
            // Nor counted as put in development, nor among the month's new projects (with the
            // source purchase that gave every studio).
            TakeBackProjectCount(kSequelLedger);
            if (HumanStudio()) UncountPlayersNewProject();
            SeqNewSlot = 0;
        }
        return;
    }

    // 4. The title, or the default one.
    SeqTitles[SeqCount + 1] = WorkText;
    if (UserChoice == kTitleRefused) {
        UserChoice = 0;
        WorkText = CurProject.Title.trimmed() + (SeqCount == 0 ? " 1 SQ" : " 2 SQ");
    }

    // 5. Slot. A slot flag left taken can leave no free slot below 30 projects: stop before
    // anything is counted or written.
    int slot = 0;
    FindFreeProjectSlot(slot);
    if (slot == 0) {
        Hooks.ShowAsstHelp(kNoRoomHelp);
        SelectSubMenuItem(kFirstVaultTab);
        return;
    }
    SeqNewSlot = static_cast<std::int16_t>(slot);
    CurProject.ProjectIdx = slot;
    SeqSlots[SeqCount + 1] = slot;
    SeqTitles[SeqCount + 1] = WorkText;

    // 6. Appeal from the film's domestic gross.
    int fortune = 0, buzz = 0;
    RaiseAppeal(CurProject, fortune, buzz);

    // 7-8. The reset record with its own identity. From here CurProject is a project of the
    // studio, no longer the vault film shown.
    VaultFilmShown = false;
    MarkCurProjectFresh();
    InitSequelProject();
    ProjectRec& p = CurProject;
    p.ProjectIdx = slot;
    CurSlot = slot;
    // The slot may have held a film given up (turnaround, abandoned): the sequel starts its
    // casting with none of that film's auditions, refusals or rounds.
    ClearSlotAuditionEntries(CurPlayer, slot);
    for (int r = 1; r <= kRoles; ++r) Players[CurPlayer].CastingCounts(slot, r) = 0;
    p.AutoCastDone = false;
    p.PrevWriterName = "";
    p.Title = WorkText;
    WorkText = "";
    p.ProjectId = Money();
    RegisterGameOrProjectId(2);
    p.SequelScriptsFlag = false;

    // 9. Pair membership.
    if (IsPair()) {
        p.ShootingTwoSequels = true;
        p.SequelScheduleByte = 2;
        p.SequelScriptsFlag = true;
        p.Greenlight = false;
        ++SeqCount;
        if (SeqCount == 1) SeqSetId = MakeRandomRecordId();
        p.SequelScheduleAmount = SeqSetId;
    }

    // 10. The franchise: its first film O, its earnings T and the role source R.
    const int chosen = ChooserIndex;
    bool read = ReadVaultFilm(chosen);
    if (read) {
        const int firstNo = OtherProject.sqAnchor == -1 ? OtherProject.VaultNo.get()
                                                        : OtherProject.sqOrigVDX.get();
        read = ReadVaultFilm(firstNo);
    }
    if (!read) {
        // The vault said why (text 946); the slot is given back and nothing is made.
        studio.SlotFlags[slot] = Flag::True;
        SeqNewSlot = 0;
        return;
    }
    const ProjectRec first = OtherProject;
    Money franchise = FranchiseEarnings(first);
    ProjectRec roleSource = first;
    int follow = 0;
    for (int k = 1; k <= kSeriesSlots && first.SequelVaultNos[k] > 0; ++k) {
        if (!ReadVaultFilm(first.SequelVaultNos[k])) break;
        franchise += FranchiseEarnings(OtherProject);
        ++follow;
        roleSource = CurProject;
        if (franchise > kFranchiseEarningsStop) break;
    }
    OtherProject = first;

    // 11. Budget and calendar of the sequel as it stands.
    RecalcProjectBudget();
    ScheduleProjectPhases();

    // 12. The roles the first film's talent signed a sequel clause for.
    for (int r = 1; r <= kRoles; ++r) {
        if (first.RoleHiredId[r] <= 0 || first.RoleSequelContract[r] != Flag::True) continue;
        CurTalentId = first.RoleHiredId[r];
        ReadTalentRec();
        if (!TalentInPlay(CurTalentId, CurTalent))
            ClearGoneRole(p, r);
        else
            CarryRole(r, slot, first, roleSource, franchise);
    }

    // 13. Links to the first film.
    p.sqAnchor = 0;
    p.sqOrigTitle = first.Title.str();
    p.sqOrigVDX = first.VaultNo.get();
    p.sqIsSequel = true;
    ClearProjectReleaseFields();
    p.RandomFactor = fortune;
    p.BuzzFactor = buzz;
    p.AutoCastDone = false;

    // 14. The story ratings are drawn again in part.
    for (int k = 1; k <= 7; ++k) {
        const int roll = Roll1To100();
        if (roll >= 31 && roll <= 40)
            p.StoryLevels[k] = 3;
        else if (roll >= 71 && roll <= 80)
            p.StoryLevels[k] = 4;
        else
            p.StoryLevels[k] = first.StoryLevels[k];
    }

    // 15. A new project of the studio.
    p.Status = 1;
    studio.SlotsInUse = studio.SlotsInUse + 1;
    Money nothing;
    PostLedgerEntry(kSequelLedger, nothing);
    WriteProjectRec(slot);

    // 16. The month's count of the players' new projects.
    if (HumanStudio()) CountPlayersNewProject();

    // 17. The first member of a pair waits for the second.
    if (IsPair() && SeqCount == 1) return;

    // 18. The project sheet's menu entry.
    if (HumanStudio() && MenuItems(kProjectSheetEntry).Enabled == 0) {
        MenuItems(kProjectSheetEntry).Enabled = -1;
        BlitMenuBar();
    }

    // 19. The trade paper.
    WriteSequelNews(first, follow);

    // 20. The members of a pair know each other.
    if (SeqCount == 2) {
        for (int m = 1; m <= 2; ++m) {
            ReadProjectRec(SeqSlots[m]);
            for (int k = 1; k <= 2; ++k) {
                CurProject.SiblingTitles[k] = SeqTitles[k].str();
                CurProject.SiblingSlots[k] = SeqSlots[k].get();
            }
            WriteProjectRec(SeqSlots[m]);
        }
    }

    // 21. A single sequel belongs to no set.
    if (CurProject.ShootingTwoSequels != Flag::True) {
        ProjectRec& q = CurProject;
        q.SequelScheduleByte = 0;
        for (int k = 1; k <= 3; ++k) {
            q.SiblingSlots[k] = 0;
            q.SiblingTitles[k] = "";
        }
        q.SequelScheduleAmount = Money();
        q.ShootingTrilogy = false;
        q.SequelScriptsFlag = false;
        WriteProjectRec(q.ProjectIdx);
    }

    // 22.
    ClearSeqCommandTexts();
}

void ResetSequelState() {
    SeqCount = 0;
    SeqNewSlot = 0;
    ClearSeqCommandTexts();
    SeqSetId = Money();
}

}  // namespace velmora
