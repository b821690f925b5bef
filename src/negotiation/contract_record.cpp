// The negotiation record and its stored form.
#include "negotiation/contract_record.h"

#include <cstdint>
#include <cstring>

namespace velmora {

namespace {

// Keeps the negotiation record and its saved copy, turns a perk kind and a column into one cell
// number, and lays a record out as bytes for storage.
constexpr std::int16_t kEmptyTag = 0;
constexpr std::int16_t kMoneyTag = 6;  // the type tag of a money amount

// Kind 3 of column 2 is cell 13 + 3 = 16. The bounds are tested first, since kind 14 of column 1
// would otherwise land on kind 1 of column 2.
int CellIndex(int k, int c) {
    if (k < 1 || k > kPerkKinds || c < 1 || c > 2) RaiseError(ErrSubscriptOutOfRange);
    return (c - 1) * kPerkKinds + k;
}

}  // namespace

ContractRec NegotiationRec;
ContractRec SavedNegotiationRec;

Money ContractRec::PerkCost(int k, int c) const {
    const ContractMoneyTerm& cell = PerkCostCells[CellIndex(k, c)];
    return cell.IsSet ? cell.Amount : Money();
}

void ContractRec::SetPerkCost(int k, int c, Money amount) {
    PerkCostCells[CellIndex(k, c)] = {true, amount};
}

void ResetContractRec() {
    NegotiationRec = ContractRec();
}

std::array<unsigned char, kContractRecLength> StoredContractRec(const ContractRec& rec) {
    // Zeroed at the start, so the tail needs no filling. Even 26 filled cells of 10 bytes and 482
    // bytes of terms make 742, within the 898.
    std::array<unsigned char, kContractRecLength> bytes{};
    std::size_t at = 0;
    auto put = [&](const void* data, std::size_t n) {
        std::memcpy(bytes.data() + at, data, n);
        at += n;
    };
    for (const ContractMoneyTerm& term : rec.PerkCostCells) {
        if (!term.IsSet) {
            put(&kEmptyTag, 2);
            continue;
        }
        put(&kMoneyTag, 2);
        const std::int64_t raw = term.Amount.raw();
        put(&raw, 8);
    }
    const ContractTerms& terms = rec;
    put(RecordBytes(terms), sizeof terms);
    return bytes;
}

}  // namespace velmora
