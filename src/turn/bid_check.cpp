// The bid check.
#include "turn/bid_check.h"

#include "agenda/agenda.h"
#include "base/money.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/mouse_pointer.h"
#include "projects/project_list.h"
#include "release/project_bids.h"
#include "sources/offer_meetings.h"
#include "ui/player_wait.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

constexpr int kQuestionHelp = 60;
constexpr int kBidAgendaKind = 423;
constexpr int kAfterBidPopUp = -1451;

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

// Shows the open request of slot p of studio s to the studio whose turn it is, when the
// player agrees to look, and waits until the bid pop-up is left. True when it was shown.
bool OfferRequest(int s, int p) {
    GameRec& g = CurGame;
    const bool domestic = IsSet(g.ProjectBids(s, p));
    const bool foreign = IsSet(g.ProjectBids2(s, p));
    g.BidChecks1(s, p) = true;
    g.BidChecks2(s, p) = true;
    TargetPlayer = s;
    // The question and the pop-up take the person's clicks: the arrow over them, not the
    // hourglass of the turn's start (or of the pop-up left before), which comes back after.
    struct ArrowMeanwhile {
        PointerShape before = MousePointer();
        ArrowMeanwhile() { SetMousePointer(PointerShape::Arrow); }
        ~ArrowMeanwhile() { SetMousePointer(before); }
        ArrowMeanwhile(const ArrowMeanwhile&) = delete;
        ArrowMeanwhile& operator=(const ArrowMeanwhile&) = delete;
    } arrow;
    Hooks.ShowAsstHelp(kQuestionHelp);
    if (UserChoice != 0) return false;

    CurSlot = p;
    BidSlot = p;
    OtherStudio = s;
    WorkText = Players[s].StudioName.trimmed();
    if (domestic && !foreign) ActionCode = 1;
    if (!domestic && foreign) ActionCode = 2;
    if (domestic && foreign) ActionCode = 3;
    {
        const KeepCurPlayer asOwner(s);
        int slot = p;
        ReadProjectRec(slot);
    }
    ShowBidListPopup();
    SubMenuText(8).Visible = true;
    WaitForPlayer({"bid pop-up", [] { return UserChoice == kAnswerGiven; },
                   [] { return CurScreen == kBidScreen; }, BidRequestWayOn});
    return UserChoice == kAnswerGiven;
}

// Every bid above 0 on one market of the project in CurProject becomes an agenda item.
void TellBids(const Flag& wanted, int partner, const Flag& received, Money minimum,
              const Array1<Money, 10>& bids) {
    if (!IsSet(wanted) || partner != 0 || !IsSet(received)) return;
    ScratchCyB = minimum;
    for (int k = 1; k <= 10; ++k) {
        ErrLoop2 = k;
        if (bids[k] <= Money()) continue;
        ScratchCyA = bids[k];
        WorkText = Players[k].StudioName.trimmed();
        UserChoice = k;
        SetAgendaItem(kBidAgendaKind);
    }
}

// The office back after a bid pop-up. The menu bar and the list get back the gates they had
// before the pop-up shut them: at a turn's start they stay shut, and the end of the turn opens
// them once the pitch meeting, the agent's package and the agenda have had their turn. Opened
// here, an End Turn clicked meanwhile ran inside this unfinished turn start.
void CloseBidPopUp(Flag menuBarReady, Flag listReady) {
    GameRec& g = CurGame;
    UserChoice = kAfterBidPopUp;
    ActionCode = 0;
    ResetMainScreenSelection();
    DrawOfficePicture();
    if (PictureBox* list = Hooks.ProjList) {
        list->Cls();
        list->SetVisible(false);
    }
    if (Hooks.SubMenu) Hooks.SubMenu->SetVisible(false);
    g.MenuBarReady = menuBarReady;
    g.ListReady = listReady;
    CurScreen = -1;
}

}  // namespace

void CheckForBids() try {
    ErrorGuard guard("Check For Bids");
    GameRec& g = CurGame;
    const int v = CurPlayer;
    ErrPlayer = v;
    const Flag menuBarReady = g.MenuBarReady;
    const Flag listReady = g.ListReady;

    ErrCallLine = 1;
    bool answered = false;
    for (int s = 1; s <= g.NumStudios; ++s) {
        if (s == v) continue;
        ErrLoop1 = s;
        for (int p = 1; p <= kProjectSlots; ++p) {
            ErrLoop2 = p;
            const bool domesticNew = IsSet(g.ProjectBids(s, p)) && !IsSet(g.BidChecks1(s, p));
            const bool foreignNew = IsSet(g.ProjectBids2(s, p)) && !IsSet(g.BidChecks2(s, p));
            if (!domesticNew && !foreignNew) continue;
            if (OfferRequest(s, p)) answered = true;
        }
    }

    ErrCallLine = 2;
    for (int p = 1; p <= kProjectSlots; ++p) {
        ErrLoop1 = p;
        int slot = p;
        ReadProjectRec(slot);
        const ProjectRec& r = CurProject;
        TellBids(r.BidFlag1, r.DomesticPartner, r.BidFlag3, r.MarketBid1, r.BidAmount);
        TellBids(r.BidFlag2, r.ForeignPartner, r.BidFlag4, r.MarketBid2, r.BidAmount2);
    }

    ErrCallLine = 3;
    ScratchCyA = Money();
    WorkText.clear();
    ScratchCyB = Money();
    // The office comes back whenever a pop-up was answered, even when agenda items posted
    // after it have used UserChoice.
    if (answered) CloseBidPopUp(menuBarReady, listReady);
    TargetPlayer = 0;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
