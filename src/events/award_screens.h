// The award screens the agenda leads to: the year's consideration list (screen 100), the
// nominations (screen 111), and the nominee portraits that the ceremony shows as well.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/hooks.h"
#include "core/project_record.h"
#include "core/talent_record.h"

namespace velmora {

// The category the nominations screen shows and the ceremony announces (1-8; 0 shows 1). It
// keeps its value for the whole run.
extern std::int16_t NomCategory;

// The vault film whose consideration page is up. The page reads its film here, so the
// project the player was working on (CurProject) is never touched by this screen.
extern ProjectRec ConsideredFilm;

// Opens the consideration screen for CurPlayer: the own films of the table in the change
// list and the first one's page. Nothing when the player has no entry in the table.
void OpenAwardConsideration();
// Fills the change list with CurPlayer's entries (title, genre, release date; item data the
// film number) and picks its first row.
void ListConsideredFilms();
// A row of the change list picked on screen 100: the film `filmNo` of the vault becomes the
// page's film and its page is drawn. A film the vault does not hold changes nothing.
void ChooseConsideredFilm(int row, long long filmNo);
// Draws the page of the selected entry (ActionCode; a ScratchCyC naming an entry's film picks
// that entry first).
void DrawAwardConsideration();
// The click handler of screen 100: the clicked row switches between its category and "Do
// Not Consider", then the page is drawn again.
void AwardConsiderationClick();

// Draws the nominations screen for NomCategory; nothing when nothing premiered last year.
void DrawAwardNominations();
// The click handler of screen 111: a category name selects it, an empty item category 1.
void AwardNominationsClick();

// The portrait file of the talent in `t` for the nominee named `name`: its stored picture
// name under \PicTalent, else the name made a file name in the talent's picture folder (".jpg"
// then ".bmp"), else \MstPics\NoTalentImage.jpg. A name or folder that is not plain is
// refused and gives the no-talent picture too.
std::string NomineePicturePath(const TalentRec& t, std::string_view name);
// A nominee's framed portrait, in pixels.
constexpr int kPortraitWidth = 125;
constexpr int kPortraitHeight = 150;
// Where a portrait of mode 1 (nominations screen), 2 (ceremony nominees) or 3 (ceremony
// winner) stands for place 1-5; any other mode or place keeps the position given last.
void NomineePicturePosition(int mode, int place, int& x, int& y);
// Draws the framed 125 x 150 portrait of CurTalent for the nominee `name` at the place of
// mode and place. Nothing for a blank name.
void ShowNomineePicture(int mode, int place, std::string_view name);
// The ceremony's nominee of place 1-5 in category PopUpKind of CurAward: its talent read and
// its portrait shown in mode 2; the current talent is put back afterwards.
void ShowCeremonyNominee(int place);

// Fills the hook table's slots of the award screens: the clicks of screens 100, 111 and 112
// and the ceremony's nominee portraits.
void FillAwardSlots(HookTable& h);

// Returns the screens' values to their start state.
void ResetAwardScreensState();

}  // namespace velmora
