// The art gallery's table.
#include "finance/art_gallery.h"

namespace velmora {

ArtGalleryRec WealthTable;

void ResetArtGalleryState() {
    WealthTable = {};
}

}  // namespace velmora
