// Drawing a skin picture as the background of a window of its own.
#include "gfx/skin_background_window.h"

#include "gfx/backgrounds.h"

namespace velmora {

namespace {

// Both functions below take their source rectangle from here, so equal sizes show the same part of
// the skin.
QRect CutOf(const QPixmap& skin, const QSize& size) {
    const PictureCut c = SkinPictureCut(skin.width(), skin.height(), size.width(), size.height());
    return QRect(c.left, c.top, c.width, c.height);
}

}  // namespace

void PaintSkinBackground(QPainter& painter, const QRect& area, const QPixmap& skin) {
    // This keeps zero widths and heights out of SkinPictureCut.
    if (skin.isNull() || area.isEmpty()) {
        painter.fillRect(area, Qt::black);
        return;
    }
    painter.drawPixmap(area, skin, CutOf(skin, area.size()));
}

QPixmap SkinBackgroundPixmap(const QPixmap& skin, const QSize& size) {
    // An empty size gives back the whole skin, unscaled.
    if (skin.isNull() || size.isEmpty()) return skin;
    // IgnoreAspectRatio makes the result exactly `size`.
    return skin.copy(CutOf(skin, size))
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace velmora
