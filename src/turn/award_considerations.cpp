// The award consideration table: bounds-checked entries numbered from 1, never empty.
#include "turn/award_considerations.h"

#include "core/runtime_error.h"

namespace velmora {

AwardConTable AwardCon;

AwardConRec& AwardConTable::operator[](long long n) {
    if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
    return entries_[static_cast<std::size_t>(n - 1)];
}

const AwardConRec& AwardConTable::operator[](long long n) const {
    if (n < 1 || n > Count()) RaiseError(ErrSubscriptOutOfRange);
    return entries_[static_cast<std::size_t>(n - 1)];
}

void AwardConTable::Resize(int n) {
    entries_.resize(static_cast<std::size_t>(n < 1 ? 1 : n), AwardConRec());
}

void AwardConTable::Empty() {
    entries_.assign(1, AwardConRec());
}

void ResetAwardConState() {
    AwardCon.Empty();
}

}  // namespace velmora
