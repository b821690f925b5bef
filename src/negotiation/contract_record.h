// The negotiation record of a talent's contract in memory, and its stored form in
// contract.dat.
#pragma once

#include <array>
#include <cstddef>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kContractRecLength = 898;  // the stored record
constexpr int kPerkKinds = 13;           // perk cost cells per term column
constexpr int kContractMoneyTerms = 26;  // 13 per term column
constexpr int kContractFurtherBytes = 482;

// Term columns of the record: element 1 the studio's offer, element 2 the agent's demands.
constexpr int kOfferColumn = 1;
constexpr int kAgentColumn = 2;
template <typename T>
using TermColumns = Array1<T, 2>;

// A money term of the negotiation: empty until an amount is set.
struct ContractMoneyTerm {
    bool IsSet = false;
    Money Amount;
};

// The terms after the perk cost cells, as stored while every cell is empty (bytes 52-533 of
// contract.dat). Each *Met flag marks whether the offer meets that demand.
struct ContractTerms {
    Flag DemandsFilled;
    Flag OfferAccepted;  // the last round found every demand met
    Flag AgentWalked;    // the agent broke off the negotiation
    Int16 ContractTalentId;
    Byte PayOrPlayPercent;
    Byte RoundCount;                   // negotiation rounds held
    TermColumns<Money> PointsPrice;    // the agent's price of one point
    TermColumns<Money> NudityPremium;  // extra salary for nude scenes beyond level 2
    unsigned char Reserved94[68]{};
    TermColumns<Flag> ColumnActive;
    TermColumns<Byte> SpareByte;
    TermColumns<Flag> PayOrPlay;
    TermColumns<Flag> PayOrPlayMet;
    TermColumns<Money> Salary;
    TermColumns<Flag> SalaryMet;
    TermColumns<Money> PerDiem;  // per production month
    TermColumns<Flag> PerDiemMet;
    TermColumns<Byte> Points;  // percent of the film's revenue
    TermColumns<Flag> PointsMet;
    // Perk levels, priced by perk kind (nude scenes 1 ... transportation 13).
    TermColumns<Byte> NudeScenes;
    TermColumns<Flag> NudeScenesMet;
    TermColumns<Byte> Stunts;
    TermColumns<Flag> StuntsMet;
    TermColumns<Byte> Trailer;
    TermColumns<Flag> TrailerMet;
    TermColumns<Money> DecoratingBudget;  // an amount, not a level
    TermColumns<Flag> DecoratingBudgetMet;
    TermColumns<Byte> HairStylist;
    TermColumns<Flag> HairStylistMet;
    TermColumns<Byte> MakeUp;
    TermColumns<Flag> MakeUpMet;
    TermColumns<Byte> WardrobeBudget;  // a level
    TermColumns<Flag> WardrobeBudgetMet;
    TermColumns<Byte> Food;
    TermColumns<Flag> FoodMet;
    TermColumns<Byte> Fitness;
    TermColumns<Flag> FitnessMet;
    TermColumns<Byte> Transportation;
    TermColumns<Flag> TransportationMet;
    // Three further levels, never priced, copied into the role slot with the perks.
    TermColumns<Byte> SparePerk1;
    TermColumns<Flag> SparePerk1Met;
    TermColumns<Byte> SparePerk2;
    TermColumns<Flag> SparePerk2Met;
    TermColumns<Byte> SparePerk3;
    TermColumns<Flag> SparePerk3Met;
    TermColumns<Flag> NameAboveTitle;
    TermColumns<Flag> NameAboveTitleMet;
    TermColumns<Flag> FinalCut;
    TermColumns<Flag> FinalCutMet;
    TermColumns<Flag> CastingApproval;
    TermColumns<Flag> CastingApprovalMet;
    TermColumns<Flag> DirectorApproval;
    TermColumns<Flag> DirectorApprovalMet;
    TermColumns<Flag> SpareFlag1;
    TermColumns<Flag> WillDirectMet;
    TermColumns<Flag> SpareFlag2;
    TermColumns<Flag> WillProduceMet;
    TermColumns<Flag> SequelContract;  // the role's character is needed for a sequel
    TermColumns<Int16> SpareFlag3;
    TermColumns<Money> SequelMinimum;
    TermColumns<Flag> SequelMinimumMet;
    TermColumns<Money> SequelSalary;
    TermColumns<Flag> SequelSalaryMet;
    TermColumns<Byte> SequelPoints;
    TermColumns<Flag> SequelPointsMet;
    TermColumns<Money> TotalContractCost;  // salary + total perks cost
    TermColumns<Money> TotalPerksCost;     // the sum of the column's perk costs
    Array1<TermColumns<Flag>, 12> SpareFlags;
    TermColumns<Money> SpareAmount;
    TermColumns<Byte> SpareLevel;
    TermColumns<Flag> SpareFlag4;
    TermColumns<Flag> WillAct;  // the talent acts on the project
    TermColumns<Flag> WillDirect;
    TermColumns<Flag> WillWrite;
    TermColumns<Flag> WillProduce;
};
static_assert(sizeof(ContractTerms) == kContractFurtherBytes && alignof(ContractTerms) == 1);

// Stored offsets hold while every perk cost cell is empty (each empty cell is 2 bytes).
#define VELMORA_AT(field, offset) \
    static_assert(offsetof(ContractTerms, field) + 52 == (offset), #field)
VELMORA_AT(DemandsFilled, 52);
VELMORA_AT(RoundCount, 61);
VELMORA_AT(PointsPrice, 62);
VELMORA_AT(NudityPremium, 78);
VELMORA_AT(ColumnActive, 162);
VELMORA_AT(PayOrPlay, 168);
VELMORA_AT(Salary, 176);
VELMORA_AT(PerDiem, 196);
VELMORA_AT(Points, 216);
VELMORA_AT(NudeScenes, 222);
VELMORA_AT(DecoratingBudget, 240);
VELMORA_AT(HairStylist, 260);
VELMORA_AT(WardrobeBudget, 272);
VELMORA_AT(Transportation, 290);
VELMORA_AT(SparePerk1, 296);
VELMORA_AT(SparePerk3Met, 310);
VELMORA_AT(NameAboveTitle, 314);
VELMORA_AT(FinalCut, 322);
VELMORA_AT(DirectorApprovalMet, 342);
VELMORA_AT(WillDirectMet, 350);
VELMORA_AT(WillProduceMet, 358);
VELMORA_AT(SequelContract, 362);
VELMORA_AT(SequelMinimum, 370);
VELMORA_AT(SequelSalary, 390);
VELMORA_AT(SequelPoints, 410);
VELMORA_AT(TotalContractCost, 416);
VELMORA_AT(TotalPerksCost, 432);
VELMORA_AT(SpareFlags, 448);
VELMORA_AT(SpareAmount, 496);
VELMORA_AT(SpareLevel, 512);
VELMORA_AT(WillAct, 518);
VELMORA_AT(WillDirect, 522);
VELMORA_AT(WillWrite, 526);
VELMORA_AT(WillProduce, 530);
#undef VELMORA_AT

// The one negotiation record: the perk cost cells of both term columns, then the terms.
struct ContractRec : ContractTerms {
    // Cell (k, c), perk kind k of column c, is element (c - 1) x 13 + k.
    Array1<ContractMoneyTerm, kContractMoneyTerms> PerkCostCells;

    // The cost of perk kind k (1-13) in column c (1-2); an empty cell reads as 0.
    Money PerkCost(int k, int c) const;
    void SetPerkCost(int k, int c, Money amount);
};

// The record in memory.
extern ContractRec NegotiationRec;
// The record as the opening demands left it (the negotiation screen's Reset restores the
// studio's column from it).
extern ContractRec SavedNegotiationRec;

// Makes NegotiationRec a fresh record: every perk cost cell empty, every other term 0.
void ResetContractRec();

// The stored form of a record: each perk cost cell as a tagged value (a 2-byte type tag,
// then the value; an empty cell is the tag 0 alone), then the terms, then zeros up to the
// record length.
std::array<unsigned char, kContractRecLength> StoredContractRec(const ContractRec& rec);

}  // namespace velmora
