// The negotiation record's stored form.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "talent/contract_record.h"

namespace velmora {
namespace {

// The length is passed along with the pointer because the stored form holds zero bytes, which
// would end a plain C string early.
std::string Bytes(const ContractRec& rec) {
    const auto stored = StoredContractRec(rec);
    return std::string(reinterpret_cast<const char*>(stored.data()), stored.size());
}

TEST(ContractRecord, MoneyTermsAreTaggedValuesAheadOfTheFurtherTerms) {
    ResetContractRec();
    EXPECT_EQ(Bytes(NegotiationRec), std::string(898, '\0')) << "a fresh record";

    ContractRec rec;
    rec.MoneyTerms[2] = {true, Money(1500000)};
    rec.FurtherTerms[1] = 0x41;
    rec.FurtherTerms[482] = 0x42;
    const std::string b = Bytes(rec);
    // Term 1 empty (tag 0), term 2 tag 6 and its eight bytes, terms 3-26 empty.
    std::string expected(2, '\0');
    expected += std::string("\x06\x00", 2);
    const std::int64_t raw = Money(1500000).raw();
    expected.append(reinterpret_cast<const char*>(&raw), 8);
    expected += std::string(48, '\0');
    // Further terms 1 and 482 are the two ends of one run: 'A' (0x41), 480 zero bytes, 'B' (0x42).
    // The run starts at byte 60 (2 + 10 + 48) and ends before byte 542; the resize fills the rest
    // up to 898 with zeros.
    expected += 'A' + std::string(480, '\0') + 'B';
    expected.resize(898, '\0');
    EXPECT_EQ(b, expected);
}

}  // namespace
}  // namespace velmora
