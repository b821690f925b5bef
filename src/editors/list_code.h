// The record the database editors show: the number of the chosen row of their record list.
#pragma once

#include <cstdint>

namespace velmora {

// On screen 103 the record 1-600 of the open talent database; on screens 104 and 107 the
// record of the open source database. Set through Hooks.SetListCode by the list's click. The
// top-ten editor sets it to the award category whose winner it asks for.
extern std::int16_t ListCode;

// Fills Hooks.SetListCode; ResetListCode puts ListCode back to 0.
void InstallListCodeHook();
void ResetListCode();

}  // namespace velmora
