// The dimmed office picture of a studio: its office picture with the studio's panel colour
// blended over it, kept in \PicDim for the screens drawn over the office.
#pragma once

#include <string>

namespace velmora {

// DataPath + "\PicDim\OffcDnn.bmp" for studio j.
std::string DimmedOfficePath(int j);
// Makes studio j's dimmed office picture from its OfficePicture: stretched over mb(0), the
// panel blended over it, saved in \PicDim. A name that is not one plain file name, or a
// picture that cannot be loaded, is replaced by \MstPics\defaultD.jpg.
void MakeDimmedOffice(int j);

}  // namespace velmora
