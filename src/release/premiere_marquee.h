// The premiere marquee: the marquee picture over the whole screen with the film's title and the
// names of its first two or three roles lettered onto it, and "Click Screen Anywhere" below.
#pragma once

namespace velmora {

// Draws the marquee once on mb(ActivePanel), shows the panel in front and returns; the
// premiere waits for the press that ends it. A marquee picture that cannot be loaded shows the
// missing-picture message once and the texts are drawn on the bare panel.
void ShowPremiereMarquee();

}  // namespace velmora
