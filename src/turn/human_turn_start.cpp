// The start of a person's turn.
#include "turn/human_turn_start.h"

#include <string>
#include <string_view>

#include "agenda/agenda.h"
#include "base/runtime_error.h"
#include "core/award_files.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "turn/award_considerations.h"
#include "turn/date_label.h"
#include "turn/turn_helpers.h"
#include "turn/turn_phases.h"
#include "turn/yearly_upkeep.h"
#include "ui/panel_styles.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr const char* kFallbackAssistant = "Asst0000.jpg";

// Tells the recorder the step's name, then runs it (an empty slot does nothing). False once
// the game is over: after a step that may end it (a posting in the ledger's last year, the
// last debt stage) the turn start stops there.
bool Step(std::string_view name, const PhaseBody& body) {
    if (TurnPhaseRecorder) TurnPhaseRecorder(name);
    if (body) body();
    return CurGame.GameOver != Flag::True;
}
bool Step(std::string_view name, void (*body)()) {
    if (TurnPhaseRecorder) TurnPhaseRecorder(name);
    body();
    return CurGame.GameOver != Flag::True;
}

// Loads the named picture of PicAsst into the assistant window (or, without the window, reads
// it); false when the name is refused or the picture cannot be read.
bool LoadAssistantPictureFile(const std::string& name) {
    std::string path;
    try {
        path = SafeJoin(DataPath + "\\PicAsst", name);
    } catch (const RuntimeError&) {
        return false;
    }
    if (Hooks.AsstPic) return Hooks.AsstPic->LoadPicture(path);
    return !Picture::Load(path).Empty();
}

}  // namespace

void LoadTurnAssistantPicture() {
    PlayerRec& p = Players[CurPlayer];
    if (LoadAssistantPictureFile(p.AssistantPicture.trimmed())) return;
    p.AssistantPicture = kFallbackAssistant;
    LoadAssistantPictureFile(kFallbackAssistant);
}

void StartHumanTurn() {
    GameRec& g = CurGame;
    PlayerRec& p = Players[CurPlayer];
    const TurnPhaseSet& slots = TurnPhases;

    g.MonthProjectCount = 0;
    // The person's own screen style from his turn's first screen: the panels kept the font of
    // the person whose turn came before.
    ApplyPlayerStyleToPanels();
    DoEvents();
    // The questions of this turn start (bids, pitches, packages) stand under this month's date.
    ShowDateLabel();
    ShowPlayerCash();
    SetMenuBarEntry3Flag();
    BlitMenuBar();
    LoadTurnAssistantPicture();
    if (Hooks.ShowManualStudioName) Hooks.ShowManualStudioName(p.StudioName.trimmed());

    DoEvents();
    Step("ClearMonthCounters", slots.ClearMonthCounters);
    DrawOfficePicture();
    if (!g.SingleHuman.isSet()) SetAgendaItem(11);

    DoEvents();
    if (!Step("CheckWritingStatus", slots.CheckWritingStatus)) return;
    DoEvents();
    if (!Step("CheckProductionStatus", slots.CheckProductionStatus)) return;
    DoEvents();
    DoEvents();
    if (p.OutstandingLoan > Money() && !Step("ChargeNegativeCash", ChargeNegativeCash)) return;
    DoEvents();

    const bool fromYearTwo = g.YearsPlayed > 0;
    if (g.GameMonth[1] == 1 && fromYearTwo) {
        // The first person's turn of the year gathers the considerations for every studio.
        if (!AwardCon[1].Gathered.isSet()) {
            Step("GetAwardsForConsiderations", slots.GetAwardsForConsiderations);
            DoEvents();
        }
        SetAgendaItem(187);
        if (p.AwardEntriesThisYear > 0) SetAgendaItem(5);
    }
    if (g.GameMonth[1] == 2 && fromYearTwo && g.YearReleaseCounts[2] > 0) {
        // The first person's turn of February makes the nominations; every person is told.
        if (!g.AwardStepsDone.isSet()) {
            Step("ClearAwardRec", ClearAwardRec);
            Step("TransferConToNom", slots.TransferConToNom);
            g.AwardStepsDone = true;
        }
        SetAgendaItem(6);
    }

    DoEvents();
    if (!Step("CheckPersonalCash", slots.CheckPersonalCash)) return;
    DoEvents();
    if (!Step("CheckForBids", slots.CheckForBids)) return;
    DoEvents();
    if (!Step("CheckForPitchMeeting", slots.CheckForPitchMeeting)) return;
    CurScreen = -1;
    if (!Step("OfferAgentPackage", slots.OfferAgentPackage)) return;
    CurScreen = -1;

    if (p.StudioCash < Money()) SetAgendaItem(450);
    DoEvents();
    if (SoundOn == 0 && AgendaCount > 0) SetAgendaItem(19);
    DoEvents();
    OpenTurnScreen();
}

void OpenTurnScreen() {
    if (AgendaHoldsItems())
        Step("OpenAgendaScreen", Hooks.OpenAgendaScreen);
    else
        Step("DrawOfficePicture", DrawOfficePicture);
}

}  // namespace velmora
