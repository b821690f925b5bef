// What the pop-up panels use of the main window and of the screens of other subsystems. The
// picture box PopBox and each hook are installed by their owner when it is built; until then a
// missing box is not drawn on and a hook does nothing (or answers "no").
#pragma once

#include <functional>
#include <string>

#include "base/money.h"
#include "platform/picture_box.h"

namespace velmora {

// The studio's terms column of the negotiation record, as the perks-cost pop-up reads it.
struct NegotiatedPerkTerms {
    Money Salary;
    Money PerDiem;  // per month
    Money DecoratingBudget;
    int Trailer = 0;         // perk 3
    int HairStylist = 0;     // perk 5
    int MakeUp = 0;          // perk 6
    int Wardrobe = 0;        // perk 7
    int Food = 0;            // perk 8
    int Fitness = 0;         // perk 10
    int Transportation = 0;  // perk 13
};

struct PopUpHostRec {
    // The list area inside PopBack (GfxHost.PopBack is the panel itself).
    PictureBox* PopBox = nullptr;

    // Applies the pop-up just closed (the pop-up kinds install it).
    std::function<void()> ApplyPopUpChoice;
    // The main window's talent list: its enabled state (the window installs it) and showing it.
    std::function<void(bool enabled)> SetTalListEnabled;
    std::function<void()> ShowTalList;
    // The role (1-12) of the current project being cast or negotiated.
    std::function<int()> CurRole;
    // The studio's terms column of the negotiation record.
    std::function<NegotiatedPerkTerms()> NegotiatedTerms;
    // Casting and negotiation state of the project sheet.
    std::function<bool()> InCasting;
    std::function<bool()> InNegotiation;
    // Lowers the talent or project panel flag (screen 12 closes it with the pop-up).
    std::function<void()> ClearProjectPanelUp;
    // Redraws of the screens that are not item lists.
    std::function<void()> LoadAgentPicture;
    std::function<void()> ShowSourceDBRecord;
    std::function<void()> DrawProductionDealScreen;
    std::function<void()> DrawAwardIconGrid;
    // The name-change screens: a chosen row of the visible lists.
    std::function<void()> ApplyChangeChoice;
    std::function<void()> ReloadTalentDBRecord;
    std::function<void(int code)> SetListCode;
};
extern PopUpHostRec PopUpHost;

// Returns the host to entries that do nothing.
void ResetPopUpHost();

}  // namespace velmora
