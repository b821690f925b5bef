// The negotiation record of a talent's contract in memory, and its stored form in
// contract.dat.
#pragma once

#include <array>

#include "core/fields.h"
#include "core/money.h"

namespace velmora {

constexpr int kContractRecLength = 898;  // the stored record
constexpr int kContractMoneyTerms = 26;  // 13 per term column
constexpr int kContractFurtherBytes = 482;

// A money term of the negotiation: empty until an amount is set.
struct ContractMoneyTerm {
    bool IsSet = false;
    Money Amount;
};

// The one negotiation record: the money terms of both term columns and the further terms,
// kept as their stored bytes until the negotiation rules give them names.
struct ContractRec {
    Array1<ContractMoneyTerm, kContractMoneyTerms> MoneyTerms;
    Array1<Byte, kContractFurtherBytes> FurtherTerms;
};

// The record in memory.
extern ContractRec NegotiationRec;

// Makes NegotiationRec a fresh record: every money term empty, every other term 0.
void ResetContractRec();

// The stored form of a record: each money term as a tagged value (a 2-byte type tag, then
// the value; an empty term is the tag 0 alone), then the further terms, then zeros up to
// the record length.
std::array<unsigned char, kContractRecLength> StoredContractRec(const ContractRec& rec);

}  // namespace velmora
