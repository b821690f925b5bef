// The negotiation record and its stored form.
#include "talent/contract_record.h"

#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

// Keeps the single negotiation record and turns a record into its fixed-length bytes.
// StoredContractRec appends tagged money terms and then the further terms, so the place of
// everything after a term depends on which earlier terms are set.
constexpr std::int16_t kEmptyTag = 0;
constexpr std::int16_t kMoneyTag = 6;  // the type tag of a money amount

}  // namespace

ContractRec NegotiationRec;

void ResetContractRec() {
    NegotiationRec = ContractRec();
}

std::array<unsigned char, kContractRecLength> StoredContractRec(const ContractRec& rec) {
    std::array<unsigned char, kContractRecLength> bytes{};
    std::size_t at = 0;
    // Appends at the running position without a bounds check. The largest record fits: 26 set
    // terms of 10 bytes plus 482 further bytes make 742 of 898.
    auto put = [&](const void* data, std::size_t n) {
        std::memcpy(bytes.data() + at, data, n);
        at += n;
    };
    for (const ContractMoneyTerm& term : rec.MoneyTerms) {
        if (!term.IsSet) {
            put(&kEmptyTag, 2);
            continue;
        }
        put(&kMoneyTag, 2);
        const std::int64_t raw = term.Amount.raw();
        put(&raw, 8);
    }
    put(RecordBytes(rec.FurtherTerms), sizeof rec.FurtherTerms);
    return bytes;
}

}  // namespace velmora
