// News writers for the events of a film, each composing its item from CurProject (with
// CurTalent and CurRole for a hire, CurSource for a purchase) and appending it.
#pragma once

#include <string>

#include "base/money.h"

namespace velmora {

// Type 50: a project taken on for the price, worded by ModeCode: below 20 a source bought,
// 20 a project bought out of another studio's turnaround (CurSource names the seller), 40 an
// own idea.
void WriteNewsBuysTurnaroundProject(Money price);
// Type 50: a project that comes with CurTalent's production deal, for the amount.
void WriteNewsProductionDealWith(Money amount);
// Type 52: the studio buys the project out of turnaround at its turnaround price.
void WriteNewsTurnaroundBought();
// Type 53: the film is shot with two sequels or as a trilogy.
void WriteNewsSequelsShooting();
// Type 86 with the talent ids of the film's roles, then type 54 with its pre-production
// budget.
void WriteNewsCastInPlace();
// Type 55: the film's release date is booked.
void WriteNewsReleaseDateSet();
// Type 56: the film's release date is withdrawn.
void WriteNewsReleaseDateCleared();
// Type 57: the named writer is put on the project, or replaces its previous writer.
void WriteNewsWriterReplaced(const std::string& writerName);
// Type 58: CurTalent signs for role CurRole, in one role or, when he holds several roles of
// the film, in all of them.
void WriteNewsTalentDeal();
// Type 59: the film starts shooting.
void WriteNewsProductionStarted();
// Type 60: the film finishes shooting.
void WriteNewsFilmingWrapped();
// Type 61: the film finishes post-production.
void WriteNewsPostProductionDone();
// Type 62: the screenplay is finished.
void WriteNewsScriptFinished();
// Type 80: a market deal for the film: buyer kind 1 a studio's domestic offer, 2 a studio's
// foreign offer (buyer = the studio), 3 a territory's offer (buyer = the territory 1-20).
void WriteNewsMarketBid(int buyerKind, int buyer, Money amount);
// Type 88: a pitch deal for the amount with the talent named in WorkText.
void WriteNewsPitchDeal(Money amount);
// Type 90: an agent's package deal for the amount.
void WriteNewsPackageDeal(Money amount);

}  // namespace velmora
