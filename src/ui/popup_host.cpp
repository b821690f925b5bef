// The default entries of the pop-up panels' host.
#include "ui/popup_host.h"

#include "gfx/main_window_boxes.h"
#include "ui/screen_handlers.h"

namespace velmora {

namespace {

// Gives every hook of the host a callable, because calling an empty std::function throws.
// ShowTalList and InNegotiation use the real globals, which are read at the call and not while the
// record is built; CurRole answers 1. A reset replaces the whole record, so PopBox becomes null
// too.
PopUpHostRec DefaultPopUpHost() {
    PopUpHostRec h;
    h.ApplyPopUpChoice = [] {};
    h.SetTalListEnabled = [](bool) {};
    h.ShowTalList = [] { TalList.Visible = true; };
    h.CurRole = [] { return 1; };
    h.NegotiatedTerms = [] { return NegotiatedPerkTerms{}; };
    h.InCasting = [] { return false; };
    h.InNegotiation = [] { return InNegotiation[1] != 0; };
    h.ClearProjectPanelUp = [] {};
    h.LoadAgentPicture = [] {};
    h.ShowSourceDBRecord = [] {};
    h.DrawProductionDealScreen = [] {};
    h.DrawAwardIconGrid = [] {};
    h.ApplyChangeChoice = [] {};
    h.ReloadTalentDBRecord = [] {};
    h.SetListCode = [](int) {};
    return h;
}

}  // namespace

PopUpHostRec PopUpHost = DefaultPopUpHost();

void ResetPopUpHost() {
    PopUpHost = DefaultPopUpHost();
}

}  // namespace velmora
