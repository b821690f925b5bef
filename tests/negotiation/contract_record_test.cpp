// The negotiation record's stored form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "negotiation/contract_record.h"

namespace velmora {
namespace {

std::string Bytes(const ContractRec& rec) {
    const auto stored = StoredContractRec(rec);
    return std::string(reinterpret_cast<const char*>(stored.data()), stored.size());
}

TEST(ContractRecord, PerkCostsAreTaggedValuesAheadOfTheTerms) {
    ResetContractRec();
    EXPECT_EQ(Bytes(NegotiationRec), std::string(898, '\0')) << "a fresh record";
    EXPECT_EQ(NegotiationRec.PerkCost(11, 2), Money()) << "an empty cell reads as 0";

    ContractRec rec;
    rec.SetPerkCost(2, 1, Money(1500000));
    rec.DemandsFilled = true;
    rec.WillProduce[2] = true;
    const std::string b = Bytes(rec);
    // Cell (1, 1) empty (tag 0), cell (2, 1) tag 6 and its eight bytes, cells 3-26 empty.
    std::string expected(2, '\0');
    expected += std::string("\x06\x00", 2);
    const std::int64_t raw = Money(1500000).raw();
    expected.append(reinterpret_cast<const char*>(&raw), 8);
    expected += std::string(48, '\0');
    // The terms follow, 8 bytes later than in a record of empty cells.
    std::string terms(482, '\0');
    terms[0] = terms[1] = '\xff';                // DemandsFilled at 52
    terms[532 - 52] = terms[533 - 52] = '\xff';  // column 2 of WillProduce at 530
    expected += terms;
    expected.resize(898, '\0');
    EXPECT_EQ(b, expected);
}

}  // namespace
}  // namespace velmora
