// The premiere road.
#include "release/premiere.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "credits/end_credit_lines.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "base/text_utils.h"
#include "core/award_files.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "release/box_office.h"
#include "release/box_office_display.h"
#include "release/market_split.h"
#include "release/premiere_marquee.h"
#include "release/premiere_ratings.h"
#include "projects/project_costs.h"
#include "release/project_bids.h"
#include "projects/project_defaults.h"
#include "release/release_rules.h"
#include "release/release_summary.h"
#include "release/revenue_posting.h"
#include "release/stored_result.h"
#include "release/talent_careers.h"
#include "release/top_ten_check.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "agenda/agenda.h"
#include "ui/player_wait.h"
#include "ui/screen_items.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {

PremiereServiceSet PremiereServices;
int FreshResultFlag = -1;

namespace {

constexpr const char* kTitle = "Start Premiere";

constexpr int kReleaseSummaryScreen = 113;
constexpr int kBoxOfficeScreen = 120;
constexpr int kMarqueeWaiting = 98493;  // ActionCode while the marquee waits for a press
constexpr int kMarqueePressed = 98491;  // ActionCode once a picture panel was pressed
constexpr int kRevenueBreakdownChoice = 1929;
constexpr int kBoxOfficeNews = 83;
constexpr int kTopTenNews = 84;
constexpr int kAgendaReleased = 435;
constexpr int kAgendaDomesticPartner = 436;
constexpr int kAgendaForeignPartner = 437;
constexpr int kTheaterPictureKind = 4;  // missing-image remedies
constexpr int kMasterPictureKind = 5;
constexpr int kGenres = 82;
constexpr int kStoriesMenuEntry = 5;
constexpr int kStudios = 10;

void RunStep(const PremiereStep& step) {
    if (step) step();
}

// Posts a release cost for the studio that carries it: the partner when the film has one on
// that side (the partner becomes CurPlayer for the posting), else the premiering studio.
void PostReleaseCost(int category, Money& amount, Money partnerFee, int partner) {
    if (partnerFee == Money()) {
        PostLedgerEntry(category, amount);
        return;
    }
    const KeepCurPlayer asPartner(partner);
    PostLedgerEntry(category, amount);
}

// A partner fee whose partner is no studio 1-10 (a damaged saved game) has nobody to carry the
// release costs or take the share: that side premieres as the studio's own.
void DropUnknownPartners(ProjectRec& p) {
    const auto known = [](int partner) { return partner >= 1 && partner <= kStudios; };
    if (p.DomesticPartnerAmount > Money() && !known(p.DomesticPartner)) {
        p.DomesticPartnerAmount = Money();
        p.DomesticPartner = 0;
    }
    if (p.ForeignPartnerAmount > Money() && !known(p.ForeignPartner)) {
        p.ForeignPartnerAmount = Money();
        p.ForeignPartner = 0;
    }
}

// Step 18: the talent are paid their points once, as the participation expense, and the film
// revenue posted beside them is the studio's whole revenue from the film before the points,
// the sum of the revenue lines the film has just added to the accounts. So the cash moves by
// the revenue less the points, and the statement's revenue total and its participation line
// give the net. The points and the net stay in the film as the whole dollars the cash moved by.
void PostFilmMoney(ProjectRec& p) {
    PostLedgerEntry(Ledger::TalentParticipation, p.RevenueTotal3);
    Money revenue = p.RevenueTotal8;
    PostLedgerEntry(Ledger::FilmRevenue, revenue);
    p.RevenueTotal10 = revenue - p.RevenueTotal3;
}

// Steps 1-5: the release charges and the release counters (the breach count lowered with them).
void ChargeRelease(PlayerRec& owner) {
    ProjectRec& p = CurProject;
    TopTenEntered = 0;
    ErrCallLine = 1;
    CalcDvdReleaseCost();
    RecalcProjectReleaseCosts();
    ErrProcName = kTitle;
    ErrCallLine = 2;
    PostLedgerEntry(Ledger::SoundTrackCost, p.SoundtrackCost);
    Money formats = p.DvdCostsC[1] + p.DvdCostsC[2];
    Money discs = p.DvdCost - formats;
    PostLedgerEntry(Ledger::DvdCost, discs);
    PostLedgerEntry(Ledger::NextGenDvdCost, formats);
    PostReleaseCost(Ledger::PandACost, p.DomesticPA, p.DomesticPartnerAmount, p.DomesticPartner);
    // A foreign partner pays the whole foreign release cost; without one the studio pays its
    // share, the regional partners the rest. ForeignPA keeps the whole cost until the totals
    // store the studio's share in it.
    if (p.ForeignPartnerAmount > Money()) {
        PostReleaseCost(Ledger::ForeignPandACost, p.ForeignPA, p.ForeignPartnerAmount,
                        p.ForeignPartner);
    } else {
        Money own = StudioForeignPandA(p);
        PostLedgerEntry(Ledger::ForeignPandACost, own);
    }
    ErrProcName = kTitle;
    // The counters count a premiere that goes on: a charge that ended the game ends it here.
    if (CurGame.GameOver == Flag::True) return;
    if (owner.BreachCount > 0) owner.BreachCount = ToByte(owner.BreachCount - 1);
    CurGame.TotalReleases = ToInt16(CurGame.TotalReleases + 1);
    CurGame.YearReleaseCounts[1] = ToInt16(CurGame.YearReleaseCounts[1] + 1);
}

// Steps 6-8: the result, stored or computed now, then the split, the revenue and the talent.
std::int16_t ObtainResult(bool human) {
    std::int16_t fresh = -1;
    ErrCallLine = 3;
    if (human) FindStoredResult(fresh);
    if (fresh == -1) {
        RunStep(PremiereServices.RateRolePerformance);
        RunStep(PremiereServices.RateMoviePerformance);
        RunStep(PremiereServices.RunBoxOfficeResults);
    }
    SplitForeignMarkets();
    UpdateRevenueFields();
    RunStep(PremiereServices.UpdateTalentAttributes);
    return fresh;
}

using TopTenLists = Array1<TopTenRec, kTopTenLists>;

// Step 10: the 23 lists a new result enters, worked out now (the places it takes go into the
// news and the agenda item) and kept for WriteSharedRecords; a reused result tests none.
std::unique_ptr<TopTenLists> WorkOutTopTenLists(bool fresh) {
    ErrCallingSub = "Read Top Ten List";
    ReadTopTenFile();
    std::unique_ptr<TopTenLists> entered;
    if (fresh) {
        ErrCallingSub = "Top Ten Check";
        TopTenCheck();
        entered = std::make_unique<TopTenLists>(TopTen);
    } else {
        TopTenPositions = {};
    }
    TopTen = {};
    return entered;
}

// The records every game on this computer shares, written last, once the game's own files hold
// the release and its slot is free: a premiere given up before (a full disk) leaves them as
// they were, and the game, gone back to its last save, premieres the film again as new. The
// history of released movies goes first: once it holds the film, its premiere again reuses the
// result and tests no list, so no list takes the film twice. Only for a new result.
void WriteSharedRecords(const ProjectRec& film, const TopTenLists* lists) {
    if (lists == nullptr) return;
    const ProjectRec freed = CurProject;
    CurProject = film;
    AppendMovieListRec();
    CurProject = freed;
    ErrCallingSub = "Write Top Ten List";
    TopTen = *lists;
    WriteTopTenFile();
    TopTen = {};
}

// Step 13: each best is replaced only by a strictly higher gross.
void RaiseBests(PlayerRec& owner, Money domestic, Money foreign) {
    const std::array<Money, 3> grosses = {domestic, foreign, domestic + foreign};
    for (int k = 1; k <= 3; ++k)
        if (grosses[static_cast<std::size_t>(k - 1)] > owner.PremiereAmounts[k])
            owner.PremiereAmounts[k] = grosses[static_cast<std::size_t>(k - 1)];
}

// Steps 14-15: the box-office item and, when the film entered a list, one top-ten item.
void WritePremiereNews(Money domestic, Money foreign) {
    const ProjectRec& p = CurProject;
    ClearNewsRec();
    CurNews.Headline = p.Title;
    CurNews.Line2 = FormatMoney(domestic);
    CurNews.Line3 = FormatMoney(foreign);
    CurNews.Line4 = FormatMoney(domestic + foreign);
    CurNews.NewsType = kBoxOfficeNews;
    CurNews.SubType = p.Genre;
    CurNews.FinanceFlag = 0;
    CurNews.Prominence = 6;
    WriteNewsRec();

    ClearNewsRec();
    for (int n = 1; n <= kTopTenLists; ++n) CurNews.Slots[n] = TopTenPositions[n];
    for (int n = 1; n <= kTopTenLists; ++n) {
        if (TopTenPositions[n] == 0) continue;
        CurNews.Headline = p.Title;
        CurNews.Prominence = 5;
        CurNews.NewsType = kTopTenNews;
        WriteNewsRec();
        return;
    }
}

// The path of a picture a record names, joined only when the name is one plain file name;
// empty when it cannot be used, after the missing-image message.
std::string PictureOrMessage(const std::string& folder, const std::string& name, int kind) {
    std::string path = folder + name;
    if (IsSafeName(name) && FileExists(SafeJoin(folder, name))) return SafeJoin(folder, name);
    ShowMissingImageMsg(path, kind);
    return path;
}

void RefreshPanel(int n) {
    if (PictureBox* box = Panel(n)) box->Refresh();
}
void ClearPanel(int n) {
    if (PictureBox* box = Panel(n)) box->Cls();
}

// Step 17c: mb(4) hidden, over the whole window, in the premiere's light-green type.
void PreparePremierePanel() {
    PictureBox* box = Panel(4);
    if (!box) return;
    box->SetVisible(false);
    box->Move(0, 0, ScrWidth, ScrHeight);
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    box->SetFont(font);
    box->SetForeColor(RGB(0, 255, 0));
}

// Step 17e: the theatre picture, a pause, and the end credits on mb(5).
void PlayPremiereCredits(int creditsChoice) {
    SetBoxOfficePanelSize();
    if (PictureBox* credits = Panel(5)) {
        credits->ClearPicture();
        credits->SetAutoRedraw(true);
        credits->Cls();
        credits->ZOrder();
    }
    ActivePanel = 4;
    const std::string theater = PictureOrMessage(
        DataPath + "\\PicOther\\", TrimBlanks(CurGame.TheaterPicFile.str()), kTheaterPictureKind);
    if (!theater.empty()) StretchPictureToPanel(theater, 4);
    if (PictureBox* box = Panel(4)) {
        box->SetAutoRedraw(false);
        box->Refresh();
    }
    DoEvents();
    Sleep(1500);
    if (PictureBox* credits = Panel(5)) {
        credits->ZOrder();
        credits->SetVisible(true);
    }
    WaitActive = -1;
    if (PremiereServices.BuildEndCreditLines) PremiereServices.BuildEndCreditLines(creditsChoice);
    RunStep(PremiereServices.LayoutEndCredits);
    RunStep(PremiereServices.PlayEndCredits);
}

// How the marquee and the box-office display go on, for a menu-bar entry or key tried while
// they wait: they say "Click Screen Anywhere" on the screen.
std::string ClickAnywhereWayOn() {
    return "Go on with the premiere by a click anywhere on the screen.";
}

// Step 17f: the box-office display over the world map until the player leaves it. Until the
// display is built there is nothing to show the map for.
void ShowBoxOfficeDisplay() {
    HidePanel5();
    if (PremiereServices.RunBoxOfficeDisplay) {
        ClearPanel(ActivePanel);
        const std::string map =
            PictureOrMessage(DataPath + "\\MstPics\\", "world.jpg", kMasterPictureKind);
        if (!map.empty()) StretchPictureToPanel(map, ActivePanel);
        ClearPanel(ActivePanel);
        CurScreen = kBoxOfficeScreen;
        DoEvents();
        if (PictureBox* box = Panel(ActivePanel)) {
            box->ZOrder();
            box->SetVisible(true);
        }
        PremiereServices.RunBoxOfficeDisplay();
        WaitForPlayer({"box-office display", [] { return CurScreen != kBoxOfficeScreen; }, {},
                       ClickAnywhereWayOn});
        if (CurScreen == kBoxOfficeScreen) CurScreen = -1;
        if (PictureBox* box = Panel(ActivePanel)) box->SetVisible(false);
    }
    HidePanel4();
    ActivePanel = 0;
}

// Step 17: a person's release summary, marquee, end credits and box-office display. Returns
// early when the summary could not be drawn or the film went straight to DVD.
void ShowPremiereScreens() {
    RefreshPanel(0);
    DoEvents();
    CurScreen = kReleaseSummaryScreen;
    Run(Hooks.ShowReleaseSummary);
    CurGame.MenuBarReady = 0;
    // A summary that could not be drawn is not on the screen either: its screen code would
    // send the player's next clicks to a page that is not there.
    if (DrawFailed == -1) {
        CurScreen = -1;
        return;
    }
    if (Hooks.ShowReleaseSummary)
        WaitForPlayer({"release summary", [] { return CurScreen != kReleaseSummaryScreen; }, {},
                       ReleaseSummaryWayOn});
    // An unanswered summary (or none built) is over all the same.
    if (CurScreen == kReleaseSummaryScreen) CurScreen = -1;
    if (CurProject.Screens < 1) return;  // straight to DVD

    CurGame.MenuBarReady = -1;
    const int creditsChoice = EventFlag;
    SoundFile = DataPath + "\\MstFiles\\Intro.mp3";
    PlaySoundFile();
    ClearPanel(0);
    ActionCode = kMarqueeWaiting;
    ActivePanel = 4;
    PreparePremierePanel();
    if (PremiereServices.ShowPremiereMarquee) {
        PremiereServices.ShowPremiereMarquee();
        WaitForPlayer({"premiere marquee", [] { return ActionCode == kMarqueePressed; }, {},
                       ClickAnywhereWayOn});
    }
    ActionCode = 0;
    // The theatre and its pause belong to the end credits: none to play, none to show.
    if (creditsChoice == -1 && PremiereServices.PlayEndCredits) PlayPremiereCredits(creditsChoice);
    ShowBoxOfficeDisplay();
    DoEvents();
}

// Step 22 for a computer studio: the lists the film entered, as one sentence.
std::string TopTenSentence() {
    std::string text;
    auto append = [&](const std::string& name, int place) {
        text += name + " #" + std::to_string(place) + " | ";
    };
    for (int n = 1; n <= kForeignTerritories; ++n) {
        if (TopTenPositions[n] == 0) continue;
        if (text.empty()) text = "This movie entered the Top Ten at ";
        std::string name;
        TerritoryText(n, name);
        append(name, TopTenPositions[n]);
    }
    static constexpr std::array<const char*, 3> kOverall = {"Domestic", "Foreign", "Worldwide"};
    for (int n = kForeignTerritories + 1; n <= kTopTenLists; ++n)
        if (TopTenPositions[n] != 0)
            append(kOverall[static_cast<std::size_t>(n - kForeignTerritories - 1)],
                   TopTenPositions[n]);
    return text;
}

void PostReleaseAgendaItem() {
    const ProjectRec& p = CurProject;
    WorkText = TopTenSentence();
    int kind = kAgendaReleased;
    if (p.DomesticPartnerAmount > Money()) {
        kind = kAgendaDomesticPartner;
        OtherStudio = p.DomesticPartner;
    } else if (p.ForeignPartnerAmount > Money()) {
        kind = kAgendaForeignPartner;
        OtherStudio = p.ForeignPartner;
    }
    if (kind != kAgendaReleased && !TrimBlanks(WorkText).empty())
        WorkText = "This movie entered the Top Ten.";
    SetAgendaItem(kind);
    OtherStudio = 0;
}

// Steps 19-21: the genre counts, the released films and the film's place in the vault (the
// history of released movies is written with the lists, by WriteSharedRecords).
void RecordRelease(PlayerRec& owner) {
    const int genre = CurProject.Genre;
    // A genre code outside the tables counts in no genre.
    if (genre >= 1 && genre <= kGenres) {
        owner.PremiereTableA[genre] = ToInt16(owner.PremiereTableA[genre] + 1);
        owner.PremiereTableB[genre] = ToInt16(owner.PremiereTableB[genre] + 1);
    }
    owner.PremiereCount = ToInt16(owner.PremiereCount + 1);
    Money none;
    PostLedgerEntry(Ledger::FilmReleased, none);
    owner.SlotsInUse = ToInt16(owner.SlotsInUse - 1);
    AddFilmToVault();
    if (VaultFileNo > 0) CloseFilmVaultFile();
}

// Steps 23-25: the slot emptied and written back, its auditions cleared, the stories entry.
void FreeSlot(PlayerRec& owner, int studio, int slot, bool human) {
    owner.SlotFlags[slot] = Flag::True;
    CurProject = ProjectRec{};
    ClearProjectRecord();
    WriteProjectRec(slot);
    ClearSlotAuditionEntries(studio, slot);
    if (human && owner.SlotsInUse < kProjectSlots) MenuItems(kStoriesMenuEntry).Enabled = -1;
}

}  // namespace

PremiereServiceSet DefaultPremiereServices() {
    PremiereServiceSet s;
    s.RateRolePerformance = RateRolePerformance;
    s.RateMoviePerformance = RateMoviePerformance;
    s.RunBoxOfficeResults = RunBoxOfficeResults;
    s.UpdateTalentAttributes = UpdateTalentAttributes;
    s.ShowPremiereMarquee = ShowPremiereMarquee;
    s.RunBoxOfficeDisplay = RunBoxOfficeDisplay;
    s.BuildEndCreditLines = [](int randomCrew) { BuildEndCreditLines(ToInt16(randomCrew)); };
    s.LayoutEndCredits = LayoutEndCredits;
    s.PlayEndCredits = PlayEndCredits;
    return s;
}

void StartPremiere() try {
    ErrorGuard guard(kTitle);
    const int studio = CurPlayer;
    PlayerRec& owner = Players[studio];
    const bool human = CurGame.HumanFlags[studio] == Flag::True;
    const int slot = CurProject.ProjectIdx;

    DropUnknownPartners(CurProject);
    ChargeRelease(owner);
    // Once the game is over, or a charge has ended it (the ledger's last year), the premiere
    // ends here: the film stays booked in its slot, and neither the game's records nor those
    // every game on this computer shares hear of it.
    if (CurGame.GameOver == Flag::True) return;
    const std::int16_t result = ObtainResult(human);
    const bool fresh = result == -1;

    ClearErrorContext();
    ErrProcName = kTitle;
    ErrPlayer = studio;
    ErrCallLine = 10;
    const std::unique_ptr<TopTenLists> lists = WorkOutTopTenLists(fresh);
    ErrCallLine = 11;
    WriteProjectRec(slot);
    ClearSlotBids(studio, slot);
    const Money domestic = CurProject.RevenueA[1];
    const Money foreign = CurProject.RevenueB[1];
    RaiseBests(owner, domestic, foreign);
    ErrCallLine = 14;
    WritePremiereNews(domestic, foreign);
    FreshResultFlag = result;
    ErrCallingSub = "Calculate Breakdown Totals";
    ComputeFilmRevenueTotals();

    if (human) {
        ErrCallLine = 17;
        ShowPremiereScreens();
        ErrProcName = kTitle;
    }

    ErrCallLine = 18;
    PostFilmMoney(CurProject);
    ShowPlayerCash();
    ErrCallLine = 19;
    RecordRelease(owner);
    ErrProcName = kTitle;
    ErrCallLine = 22;
    if (human) {
        UserChoice = kRevenueBreakdownChoice;
        Run(Hooks.OpenRevenueBreakdown);
    } else {
        PostReleaseAgendaItem();
    }
    ErrProcName = kTitle;
    ErrCallLine = 23;
    const auto released = std::make_unique<ProjectRec>(CurProject);
    FreeSlot(owner, studio, slot, human);
    ErrCallLine = 21;
    WriteSharedRecords(*released, lists.get());
    ErrCallLine = 26;
    CheckReleaseGoal();
    FreshResultFlag = -1;
    // The summary that could not be drawn cost this premiere its screens only: the release
    // check goes on with the next film.
    DrawFailed = 0;
    ClearErrorContext();
} catch (...) {
    GuardedProcedureFailed();
}

void ResetPremiereState() {
    PremiereServices = DefaultPremiereServices();
    FreshResultFlag = -1;
    ResetTopTenCheckState();
}

}  // namespace velmora
