// The record number shared by the database editors and the hook that sets it.
#include "editors/list_code.h"

#include "base/fields.h"
#include "core/hooks.h"

namespace velmora {

std::int16_t ListCode = 0;

void InstallListCodeHook() {
    Hooks.SetListCode = [](int code) { ListCode = ToInt16(code); };
}

void ResetListCode() {
    ListCode = 0;
}

}  // namespace velmora
