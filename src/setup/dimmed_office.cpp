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
    // A name that is not one plain file name, or a picture that does not load, gives way to
    // the default dimmed background, which is then blended and kept as this studio's.
    const std::string office = Players[j].OfficePicture.trimmed();
    std::string path;
    if (IsSafeName(office)) path = SafeJoin(DataPath + "\\PicOffice", office);
    if (path.empty() || Picture::Load(path).Empty()) path = DataPath + "\\MstPics\\defaultD.jpg";
    PictureBox* mb0 = Panel(0);
    if (mb0) mb0->LoadPicture(path);
    StretchPictureToPanel(path, 0);
    BlendPanelOverBack();
    if (mb0) mb0->SaveImageBmp(DimmedOfficePath(j));
}

}  // namespace velmora
