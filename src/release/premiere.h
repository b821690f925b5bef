// The premiere of a film in its release month: the road from the release charges to the freed
// project slot, and the services it calls that other parts of the game provide.
#pragma once

#include <functional>

namespace velmora {

using PremiereStep = std::function<void()>;

// The services the premiere calls that belong to other parts of the game. A slot that is empty
// is skipped; its owner fills it in DefaultPremiereServices() with one line. Tests replace any
// slot with a recorder or put a result into the project instead.
struct PremiereServiceSet {
    PremiereStep RateRolePerformance;     // owned: the role performance ratings of CurProject
    PremiereStep RateMoviePerformance;    // owned: the film's star ratings
    PremiereStep RunBoxOfficeResults;     // the box-office computation of a new result
    PremiereStep UpdateTalentAttributes;  // owned: the careers of the film's talent
    // A person's studio only.
    PremiereStep ShowPremiereMarquee;  // owned: the marquee drawn on mb(4); a press ends it
    std::function<void(int creditsChoice)> BuildEndCreditLines;  // owned: the end credits
    PremiereStep LayoutEndCredits;                               // owned
    PremiereStep PlayEndCredits;                                 // owned: returns when over
    PremiereStep RunBoxOfficeDisplay;  // owned: the box-office display on screen 120
};

// The slots in use.
extern PremiereServiceSet PremiereServices;
// The slots as the game fills them, each with its owner's procedure.
PremiereServiceSet DefaultPremiereServices();

// -1 when the premiering film's result was computed at this premiere (and outside a premiere),
// 0 while a stored result is reused; the release summary tells the player so.
extern int FreshResultFlag;

// Holds the premiere of CurProject, the studio CurPlayer's film booked for this month: the
// release charges (partners pay the release costs of their side), the counters, the result
// (a human studio's film already released on this computer reuses its stored result), the
// market split, the revenue posting and the talent update; the top-ten places of a new result,
// the film written back, the bid requests of its slot cleared, the studio's bests, the
// trade-paper items; a human studio's screens, whose waits end when the player answers (a
// screen whose slot is empty ends its wait at once); the talent points and the film's revenue, the
// genre counts and released films, the film vault, the revenue breakdown (human) or an agenda
// item (computer); the slot emptied and written back, its auditions cleared; then the records
// every game on this computer shares, the history of released movies and the top-ten lists of
// a new result, so a premiere given up before them leaves them as they were; and the game-goal
// check. A release summary that cannot be drawn (DrawFailed -1) skips the remaining screens
// only: the closing steps run and DrawFailed is cleared, so the release check goes on. Once
// the game is over nothing premieres, and a release charge that ends it (the ledger's last
// year) ends the premiere there, the film still booked in its slot. Guarded ("Start Premiere").
void StartPremiere();

// The slots back to their defaults and the premiere's values to their start (test support).
void ResetPremiereState();

}  // namespace velmora
