// The owner's yearly upkeep and the loan interest, posted through the ledger.
#include "turn/yearly_upkeep.h"

#include "agenda/agenda.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "finance/ledger.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// The owner's home: where it stands, its tax, its value and its staff.
int HomeLocation(const PlayerRec& p) {
    return p.Home.HomeLocation;
}
Money& HomeTax(PlayerRec& p) {
    return p.Home.HomePropertyTax;
}
Money& HomeMarketValue(PlayerRec& p) {
    return p.Home.HomeMarketValue;
}
int HomeStaff(const PlayerRec& p) {
    return p.Home.HomeOutdoorStaff + p.Home.HomeIndoorServants;  // outdoor staff, indoor servants
}

// Charges owned(k) x upkeep(k) for the five kinds under the ledger category, storing each
// charge as paid; returns the total as posted.
Money ChargeUpkeep(const Array1<Money, 5>& upkeep, const Array1<Int16, 5>& owned,
                   Array1<Money, 5>& paid, int category) {
    Money total;
    for (int k = 1; k <= 5; ++k) {
        Money charge = upkeep[k] * static_cast<double>(owned[k]);
        paid[k] = charge;
        PostLedgerEntry(category, charge);
        total += charge;
    }
    return total;
}

}  // namespace

void MaintenanceCheck() try {
    ErrorGuard guard("Maintenance Check");
    GameRec& g = CurGame;
    PlayerRec& p = Players[CurPlayer];

    ErrCallLine = 1;
    g.MaintenanceRiseCount = ToByte(g.MaintenanceRiseCount + 1);
    if (g.MaintenanceRiseCount >= kUpkeepRiseEvery) {
        g.MaintenanceRiseCount = 0;
        for (int k = 1; k <= 5; ++k) {
            g.AircraftUpkeep[k] += kUpkeepRise;
            g.ShipUpkeep[k] += kUpkeepRise;
        }
    }

    ErrCallLine = 2;
    const Money aircraft = ChargeUpkeep(g.AircraftUpkeep, p.AircraftOwned, p.AircraftUpkeepPaid,
                                        Ledger::AircraftMaintenance);
    if (aircraft > Money()) {
        ScratchCyA = aircraft;
        SetAgendaItem(149);
    }

    ErrCallLine = 3;
    ScratchCyA = Money();
    const Money ships =
        ChargeUpkeep(g.ShipUpkeep, p.YachtsOwned, p.YachtUpkeepPaid, Ledger::YachtMaintenance);
    if (ships > Money()) {
        ScratchCyA = ships;
        SetAgendaItem(150);
    }

    ErrCallLine = 4;
    ScratchCyA = Money();
    if (HomeLocation(p) <= 0) return;
    Money& value = HomeMarketValue(p);
    ScratchCyD = value;
    const int percent = Roll3To14();
    UserChoice = percent;
    // The percentage is a single-precision factor; the gain is rounded to money.
    const float factor = static_cast<float>(percent) / 100.0f;
    ScratchCyE = value * static_cast<double>(factor);
    value += ScratchCyE;
    ScratchCyA = value;
    SetAgendaItem(153);
    ScratchCyD = Money();
    ScratchCyA = Money();
    ScratchCyE = Money();
    UserChoice = 0;

    ErrCallLine = 5;
    Money tax = value * 0.1;
    HomeTax(p) = tax;
    PostLedgerEntry(Ledger::PropertyTax, tax);
    Money staff = kHomeStaffCost * static_cast<double>(HomeStaff(p));
    PostLedgerEntry(Ledger::HouseStaffCost, staff);
    const Money home = tax + staff;
    if (home > Money()) {
        ScratchCyA = home;
        SetAgendaItem(152);
    }
} catch (...) {
    GuardedProcedureFailed();
}

void ChargeNegativeCash() {
    Money interest = Players[CurPlayer].OutstandingLoan * 0.01;
    ScratchCyA = interest;
    PostLedgerEntry(Ledger::LoanInterest, interest);
    SetAgendaItem(69);
}

}  // namespace velmora
