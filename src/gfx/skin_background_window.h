// Drawing a skin picture as the background of a window of its own (Qt): the part that
// SkinPictureCut chooses, scaled over the window.
#pragma once

#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>

namespace velmora {

// Paints the cut of `skin` over `area`; black when there is no picture.
void PaintSkinBackground(QPainter& painter, const QRect& area, const QPixmap& skin);
// The cut of `skin` at `size`, for a window that shows its background as a palette brush.
QPixmap SkinBackgroundPixmap(const QPixmap& skin, const QSize& size);

}  // namespace velmora
