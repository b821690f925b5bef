// Opening the filmography window from the talent screens.
#include "casting/filmography_opener.h"

#include "core/dictionary.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "records/filmography.h"

namespace velmora {

void OpenFilmography() {
    CloseFilmVaultFile();
    OpenFilmVaultFile();  // counts the films
    CloseFilmVaultFile();
    if (VaultCount <= 0) {
        MsgBox(GetDictText(1992), MbOkOnly, AppTitle);  // no film in the vault yet
        return;
    }
    if (ShowFilmForm) ShowFilmForm();
}

}  // namespace velmora
