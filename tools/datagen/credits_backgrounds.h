// The opening-credits background pictures that films draw from at random.
#pragma once

#include <QImage>

namespace velmora::datagen {

// How many of them the image holds (background01.jpg onwards).
constexpr int kCreditsBackgroundCount = 60;

// Background n (1 onwards): a 560 x 315 scene of one of ten kinds, kind (n - 1) % 10 in the
// colours of variant (n - 1) / 10 and an arrangement of its own.
QImage CreditsBackgroundScene(int n);

}  // namespace velmora::datagen
