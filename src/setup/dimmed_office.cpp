// The dimmed office pictures.
#include "setup/dimmed_office.h"

#include <cstdio>

#include "core/game_records.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "platform/paths.h"
#include "platform/picture_box.h"

namespace velmora {

std::string DimmedOfficePath(int j) {
    char name[16];
    std::snprintf(name, sizeof name, "OffcD%02d.bmp", j);
    return DataPath + "\\PicDim\\" + name;
}

void MakeDimmedOffice(int j) {
    const std::string office = Players[j].OfficePicture.trimmed();
    if (!IsSafeName(office)) return;
    const std::string path = SafeJoin(DataPath + "\\PicOffice", office);
    PictureBox* mb0 = Panel(0);
    if (mb0) mb0->LoadPicture(path);
    StretchPictureToPanel(path, 0);
    BlendPanelOverBack();
    if (mb0) mb0->SaveImageBmp(DimmedOfficePath(j));
}

}  // namespace velmora
