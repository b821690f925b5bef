// What the pop-up kinds and the applying of a pop-up choice ask of the screens that own the
// chosen fields: their redraws, their follow-up steps and the fields of records they keep
// themselves. Each owner installs PopUpOwnerHooks.Run (and the readers below) when it is built;
// until then a step does nothing (or goes to the routers' screen handler of that redraw) and a
// reader answers "nothing there".
#pragma once

#include <functional>
#include <string>

#include "base/money.h"

namespace velmora {

// One redraw or step of an owner screen. The comment names the arguments Run passes (a, b,
// amount); steps without a comment take none.
enum class OwnerStep {
    // Redraws.
    DrawDevelopmentSheet,
    ShowSourceDBRecord,
    DrawProductionSheet,
    DrawMarketingScreen,
    DrawTestScreenPage,
    BuildAgentNegotiationText,
    DrawDeptHeadOptions,
    DrawAdvancedOptionsPanel,
    FillSortedTalentList,
    DrawCastingScreen,
    DrawProductionDealScreen,
    BuildTalentPoolList,
    DrawGameOptionsPanel,
    DrawAdvancedGameOptions,
    DrawBankScreen,
    DrawHouseScreen,
    DrawSourceInfoSheet,  // a = the source kind
    RefreshProjectList,
    DrawVaultScreen,
    DrawFinancialStatement,
    DrawStudioComparison,
    DrawHallOfFame,
    DrawAwardHistory,
    ShowPersonalAssetsReport,
    DrawWelcomeScreen,
    ShowTutorialPage,
    ShowMainMenuPanel,
    BuildCreditsDesigner,
    // Follow-up steps.
    IsSourceGenreAllowed,
    CheckSourceGenreAllowed,
    RecalcProjectBudget,
    ComputeProjectStatus,
    EditCustomLocationName,  // a = the set entry 1-5 that chose the custom location
    BlendCreditsPanel,       // reads ScratchCyB
    LoadCreditsBackground,
    SetDefaultSkin,            // a = the colour scheme
    LoadSavedGamePictures,     // a = 100
    SelectSubMenuItem,         // a = the item
    ClearStageEntry,           // a = the stage 1-30
    BookStage,                 // a = the stage 1-30, b = the project slot (CurSlot)
    PostLedgerEntry,           // a = the category, amount
    WriteNewsMarketBid,        // a = the buyer kind, b = the buyer studio, amount
    SetCalendarBookingStatus,  // a = the status, b = the project slot
    // Fields of records their owners keep.
    SetStudioPerkLevel,        // negotiation: a = the perk, b = the level
    SetStudioSequelMinimum,    // negotiation: amount
    SetStudioSequelSalary,     // negotiation: amount
    MatchAgentSequelSalary,    // negotiation: the agent's sequel salary becomes the studio's
    SetStudioSequelPoints,     // negotiation: b = the points
    SetDeptHeadSequelMinimum,  // a = the section 1-3, amount
    SetDeptHeadSequelSalary,   // a = the section 1-3, amount
    SetDeptHeadSequelPoints,   // a = the section 1-3, b = the points
    SetDeptHeadRestriction,    // a = the section 1-3, b = the code
    SetDeptHeadAgeRange,       // a = 1 plus, 2 minus; b = the years
    SetCastingListAgeRange,    // a = 1 plus, 2 minus; b = the years
    SetSourceSortOrder,        // b = the order
    SetProjectListView,        // b = the view
    SetVaultSortOrder,         // b = the order 1-5
    SetVaultSwitch,            // b = 0 or -1
    SetHouseStyle,             // b = the style 1-6
    SetHouseDesign,            // b = the design code 1-3 (element 1)
};

struct PopUpOwnerHooks {
    // Runs one step of an owner screen; the start value hands the redraws that the routers'
    // screen handlers offer to those handlers.
    std::function<void(OwnerStep step, int a, int b, Money amount)> Run;
    // The highest release screen code the current project's budget allows.
    std::function<int()> CalcMaxScreenCount;
    // A running time in minutes as the release screens show it.
    std::function<std::string(int minutes)> FormatRunningTime;
    // The current player's audition result byte for the current talent in role 1-10; 0 none.
    std::function<int(int role)> AuditionResult;
    // Whether stage 1-30 is booked by a project slot, and then its 30-character name.
    std::function<bool(int stage, std::string& name)> StageOccupant;
    // Writes the trade-paper item of a changed bonus percentage.
    std::function<void(int newsType, const std::string& line1, const std::string& line3,
                       const std::string& line4)>
        WriteBonusNews;
};
extern PopUpOwnerHooks PopUpOwners;

// Runs step `step` of its owner screen.
void RunOwnerStep(OwnerStep step, int a = 0, int b = 0, Money amount = Money());

// Returns the hooks to entries that do nothing.
void ResetPopUpOwnerHooks();

}  // namespace velmora
