// The bank (screen 10): the studio's credit and loan, borrowing and repaying, moving money
// between the studio and its owner, the owner's yearly salary and bonus percent, and the
// trade-paper items these write.
#pragma once

#include <cstdint>
#include <string>

#include "base/money.h"

namespace velmora {

struct PlayerRec;

constexpr int kBankScreen = 10;

// The chosen transfer direction while the bank is shown: 0 none, 1 from the studio to the
// owner, 2 from the owner to the studio. The amounts being prepared live in the registers:
// ScratchCyA to borrow, ScratchCyC to repay, ScratchCyE to transfer, ScratchCyD the new salary
// (0: not set yet).
extern std::int16_t BankTransferMode;

// What the bank still lends the studio: its credit limit less its outstanding loan. Below
// zero when the loan is past the limit.
Money CreditAvailable(const PlayerRec& p);

// Menu-bar entry 10: shows the bank picture, clears the working state and draws the screen.
void OpenBankScreen();
// Fills the bank's item list and layout from the current studio and the working state, and
// draws it on the active panel.
void DrawBankScreen();
// A click on item CurItem of the bank (EditAmount holds an amount line's edited amount).
void BankScreenClick();
// Writes one money item of the trade paper (bank and owner): lines 1 to 4 of the type, for a
// studio (0 = none); lines 5 and 6 stay empty.
void WriteBankNews(int type, int studio, const std::string& headline, const std::string& line2,
                   const std::string& line3, const std::string& line4);
// Writes the trade-paper item of a changed bonus percent (types 66 and 67) for CurPlayer.
void WriteNewsOwnerBonus(int newsType, const std::string& headline, const std::string& line3,
                         const std::string& line4);

void ResetBankState();

}  // namespace velmora
