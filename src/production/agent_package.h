// An agent's package offer at the start of a person's turn: a screenplay from the master pool
// with the agent's clients for its leading roles, director and producer.
#pragma once

namespace velmora {

// With agent packages on, a person's studio holding at most 20 projects and a roll of 40-69
// or 140-178 (of 1-200), builds a package on screen 123: a free kind-1 master screenplay
// (records 1000-2999, a story type of 2 or more put back, up to 100 draws), rated and priced;
// the first free slot reserved (kept free until bought); the performers of 1-1,200 matched to
// roles 1-5 (by rank band, age window, gender and genre rating above 40, the first fitting
// role); the agent with the most matches who has a performer for role 1, needing roles 1-3;
// his best director and producer for the screenplay's genre class; each at the agent's
// opening demands with both approvals No. The assistant announces it (help 520), the meeting
// waits for the purchase page; bought, the project starts in the slot (price, news) with the
// talent booked and agenda 39; refused, the screenplay returns to the master pool and the slot
// stays empty. Every run-time error inside ends the offer without a package and without a
// report.
void OfferAgentPackage();

}  // namespace velmora
