// The award ceremony.
#include "events/award_ceremony.h"

#include "core/registers.h"
#include "turn/agenda.h"

namespace velmora {

namespace {
constexpr int kNoCeremony = 10;
}  // namespace

void StartAwardCeremony() {
    SetAgendaItem(286);
    UserChoice = kNoCeremony;
}

}  // namespace velmora
