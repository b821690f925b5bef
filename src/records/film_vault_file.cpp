// The film vault file.
#include "records/film_vault_file.h"

#include "platform/files.h"

namespace velmora {

int VaultFileNo = 0;
int VaultCount = 0;

void CloseFilmVaultFile() {
    if (VaultFileNo > 0) CloseFile(VaultFileNo);
    VaultFileNo = 0;
}

void ResetFilmVaultFileState() {
    VaultFileNo = 0;
    VaultCount = 0;
}

}  // namespace velmora
