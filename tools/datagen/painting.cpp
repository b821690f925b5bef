// Scene pieces drawn with QPainter: every picture of the image is built from these.
#include "painting.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

namespace velmora::datagen {

// The state steps by a linear congruential rule, whose low bits repeat quickly, so the lowest
// eight are dropped before the remainder is taken. The result runs from 0 to n - 1, and n must be
// above zero. Each call moves the shared sequence one step, so adding, removing or reordering
// calls changes everything drawn from the same dice afterwards.
int Dice::Below(int n) {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<int>((state_ >> 8) % static_cast<std::uint32_t>(n));
}

// Takes one step of the same sequence as Below. The shifted state is divided by 2^24, which gives
// a share from 0 up to but not including 1: a shifted state of 8388608 gives 0.5, so Between(0.6,
// 1.8) returns 1.2.
double Dice::Between(double lo, double hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<double>(state_ >> 8) / 16777216.0;
}

// Format_RGB32 has no alpha channel, so what is painted later blends straight onto this fill. The
// fill can't be dropped, since a new QImage starts with undefined pixels.
QImage NewImage(int w, int h, const QColor& fill) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

// The hints stay on the painter until its state is restored, so the painters here call this after
// their own save(). Stars, Searchlights, Skyline and FilmStrip don't call it and take whatever
// hints the caller has set.
void Smooth(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// The colours run straight down from the top edge to the bottom edge of r. fillRect ignores the
// pen and leaves the painter's brush as it was, so no save() is needed and callers may use this
// between their own brush changes.
void Gradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

// Each star uses four draws, for x, y, size and opacity, in separate statements so that their
// order is fixed. The size is a radius, and only the centre is kept inside r, so a star at the
// edge can reach almost 1.8 beyond it.
void Stars(QPainter& p, const QRectF& r, int count, Dice& dice) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        double x = dice.Between(r.left(), r.right());
        double y = dice.Between(r.top(), r.bottom());
        double size = dice.Between(0.6, 1.8);
        p.setBrush(QColor(255, 255, 230, 80 + dice.Below(170)));
        p.drawEllipse(QPointF(x, y), size, size);
    }
    p.restore();
}

// Spaces the lamps evenly along the bottom edge, each in the middle of its share: three lamps over
// a width of 300 stand at 50, 150 and 250. The beams aren't clipped, so they can run out of r at
// the top and the sides.
void Searchlights(QPainter& p, const QRectF& r, int count, Dice& dice) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        QPointF base(r.left() + r.width() * (i + 0.5) / count, r.bottom());
        // The angle is in radians from straight up, with positive values leaning right. Even at
        // 0.6 the beam rises 1.3 * cos(0.6), about 1.07 times the height of r, so it still passes
        // the top edge.
        double angle = dice.Between(-0.6, 0.6);
        double length = r.height() * 1.3;
        QPointF tip(base.x() + std::sin(angle) * length, base.y() - std::cos(angle) * length);
        // This vector is at right angles to the beam, so the far end is cut square at any lean. It
        // is half the far width, which makes that end a tenth of r wide against 6 units at the
        // lamp.
        QPointF side(std::cos(angle) * r.width() * 0.05, std::sin(angle) * r.width() * 0.05);
        QPainterPath beam;
        beam.moveTo(base.x() - 3, base.y());
        beam.lineTo(tip - side);
        beam.lineTo(tip + side);
        beam.lineTo(base.x() + 3, base.y());
        beam.closeSubpath();
        // The gradient follows the beam from lamp to tip and ends fully transparent, so the cut
        // end of the beam doesn't show.
        QLinearGradient g(base, tip);
        g.setColorAt(0, QColor(255, 250, 210, 110));
        g.setColorAt(1, QColor(255, 250, 210, 0));
        p.setBrush(g);
        p.drawPath(beam);
    }
    p.restore();
}

// Sets buildings side by side from the left until the right edge is passed. Nothing is clipped:
// the first may start up to 20 before r and the last may overhang it. The number of draws depends
// on the size of r, through the count of buildings and window cells, so what a caller draws next
// from the same dice changes with the size too.
void Skyline(QPainter& p, const QRectF& r, const QColor& body, const QColor& lights, Dice& dice) {
    p.save();
    double x = r.left() - dice.Between(0, 20);
    while (x < r.right()) {
        double w = dice.Between(r.width() * 0.03, r.width() * 0.08);
        double h = dice.Between(r.height() * 0.25, r.height() * 0.95);
        QRectF building(x, r.bottom() - h, w, h);
        p.setPen(Qt::NoPen);
        p.setBrush(body.darker(100 + dice.Below(40)));
        p.drawRect(building);
        // This must come before the windows, while the brush still holds the wall colour. A spire
        // adds 15% of the building's height, so on a building of 0.95 it ends at about 1.09 times
        // the height of r, above its top edge.
        if (dice.Below(4) == 0) {  // a spire or a water tower
            p.drawRect(QRectF(x + w / 2 - 1.5, building.top() - h * 0.15, 3, h * 0.15));
        }
        // The window grid scales with the building but never goes below 5. A building 60 wide has
        // cells of 10, with columns at 6, 20, 34 and 48 from its left side. About a third of the
        // windows are lit, and the others are simply not drawn.
        double cell = std::max(5.0, w / 6);
        for (double wy = building.top() + cell; wy < r.bottom() - cell; wy += cell * 1.6) {
            for (double wx = x + cell * 0.6; wx < x + w - cell; wx += cell * 1.4) {
                if (dice.Below(3) == 0) {
                    p.setBrush(lights);
                    p.drawRect(QRectF(wx, wy, cell * 0.6, cell * 0.7));
                }
            }
        }
        x += w + dice.Between(0, 4);
    }
    p.restore();
}

// The outline has a broad hill on the left and a lower one on the right, meeting at 60% of the
// width. The text box spans 12% to 62% of the width, so the letters stand on the left hill.
void HillSign(QPainter& p, const QRectF& r, const QString& text) {
    p.save();
    Smooth(p);
    QPainterPath hills;
    hills.moveTo(r.bottomLeft());
    hills.cubicTo(r.left() + r.width() * 0.2, r.top(), r.left() + r.width() * 0.45,
                  r.top() + r.height() * 0.1, r.left() + r.width() * 0.6,
                  r.top() + r.height() * 0.4);
    hills.cubicTo(r.left() + r.width() * 0.75, r.top() + r.height() * 0.2, r.right(),
                  r.top() + r.height() * 0.3, r.right(), r.bottom());
    hills.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(46, 40, 58));
    p.drawPath(hills);
    QFont f("Liberation Sans");
    // The size is cut to a whole number and Qt needs it above zero, so r has to be at least 5
    // high: 5 * 0.22 gives 1.
    f.setPixelSize(static_cast<int>(r.height() * 0.22));
    f.setBold(true);
    f.setLetterSpacing(QFont::PercentageSpacing, 140);
    p.setFont(f);
    p.setPen(QColor(235, 232, 220));
    p.drawText(QRectF(r.left() + r.width() * 0.12, r.top() + r.height() * 0.28, r.width() * 0.5,
                      r.height() * 0.3),
               Qt::AlignCenter, text);
    p.restore();
}

void DecoPattern(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark,
                 bool framed) {
    p.save();
    Smooth(p);
    // The glow is centred on the bottom edge. Beyond its radius of 1.1 heights the gradient holds
    // its last colour, so the far corners of a wide r are plain dark.
    QRadialGradient glow(r.center().x(), r.bottom(), r.height() * 1.1);
    glow.setColorAt(0, light);
    glow.setColorAt(1, dark);
    p.fillRect(r, glow);
    // Rays of a rising sun from the bottom centre.
    QPointF sun(r.center().x(), r.bottom() + r.height() * 0.05);
    // The half circle is split into 36 slots of 5 degrees, and each ray fills the first half of
    // its slot. Angles count from the left over the top: i = 0 starts level to the left and i = 18
    // starts straight up. The rays aren't clipped to r.
    for (int i = 0; i < 36; ++i) {
        double a0 = M_PI * i / 36.0, a1 = M_PI * (i + 0.5) / 36.0;
        double len = r.width() * 1.2;
        QPainterPath ray;
        ray.moveTo(sun);
        ray.lineTo(sun.x() - std::cos(a0) * len, sun.y() - std::sin(a0) * len);
        ray.lineTo(sun.x() - std::cos(a1) * len, sun.y() - std::sin(a1) * len);
        ray.closeSubpath();
        p.fillPath(ray, QColor(255, 240, 170, 18));
    }
    // The early exit has to restore as well, or the save() at the top would stay open on the
    // caller's painter.
    if (!framed) {
        p.restore();
        return;
    }
    // Stepped frame lines.
    const QRectF& frame = r;
    QPen pen(light.lighter(130));
    pen.setWidthF(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 3; ++k) {
        // The three frames lie 10, 17 and 24 units inside r. These are fixed units, so they don't
        // scale with the picture.
        double inset = 10 + k * 7;
        p.drawRect(frame.adjusted(inset, inset, -inset, -inset));
    }
    // Chevrons in the corners.
    for (int c = 0; c < 4; ++c) {
        double sx = (c % 2 == 0) ? frame.left() + 40 : frame.right() - 40;
        double sy = (c < 2) ? frame.top() + 40 : frame.bottom() - 40;
        double dx = (c % 2 == 0) ? 1 : -1, dy = (c < 2) ? 1 : -1;
        for (int k = 0; k < 4; ++k) {
            double o = k * 9;
            p.drawLine(QPointF(sx + dx * o, sy), QPointF(sx + dx * o, sy + dy * (60 - o)));
            p.drawLine(QPointF(sx, sy + dy * o), QPointF(sx + dx * (60 - o), sy + dy * o));
        }
    }
    p.restore();
}

// Works in two lengths, along and across the strip, so that one set of proportions serves both
// directions. The size across must be above zero, because both loops step by fractions of it. The
// holes and frames are lighter shades of the film colour, and lighter() leaves pure black black,
// so the film needs some brightness for them to show.
void FilmStrip(QPainter& p, const QRectF& r, const QColor& film, bool vertical) {
    p.save();
    p.fillRect(r, film);
    double along = vertical ? r.height() : r.width();
    double across = vertical ? r.width() : r.height();
    double hole = across * 0.12;
    p.setPen(Qt::NoPen);
    p.setBrush(film.lighter(260));
    for (double t = hole; t < along - hole; t += hole * 2.2) {
        QRectF a, b;
        if (vertical) {
            a = QRectF(r.left() + hole * 0.4, r.top() + t, hole, hole * 1.2);
            b = QRectF(r.right() - hole * 1.4, r.top() + t, hole, hole * 1.2);
        } else {
            a = QRectF(r.left() + t, r.top() + hole * 0.4, hole * 1.2, hole);
            b = QRectF(r.left() + t, r.bottom() - hole * 1.4, hole * 1.2, hole);
        }
        p.drawRoundedRect(a, 1.5, 1.5);
        p.drawRoundedRect(b, 1.5, 1.5);
    }
    // Frames between the rows of holes.
    p.setBrush(film.lighter(160));
    // The frames and holes share the width without touching. On a strip 100 across, one row of
    // holes covers 4.8 to 16.8, the frames 19 to 81, and the other row 83.2 to 95.2.
    double frame = across * 0.62;
    // The loop stops a full frame before the end. A frame takes at most 0.96 of that length along
    // the strip, so no frame is cut off.
    for (double t = hole; t < along - frame; t += frame * 1.25) {
        QRectF f = vertical
                       ? QRectF(r.left() + across * 0.19, r.top() + t, frame, frame * 0.8)
                       : QRectF(r.left() + t, r.top() + across * 0.19, frame * 0.8 * 1.2, frame);
        p.drawRect(f);
    }
    p.restore();
}

// The five openings lie between 0.33 and 0.77 of the radius, which keeps them clear of both the
// hub at 0.14 and the rim. The outline is centred on the edge, so the reel reaches 2.5% beyond the
// given radius.
void Reel(QPainter& p, const QPointF& c, double radius, const QColor& colour) {
    p.save();
    Smooth(p);
    p.setPen(QPen(colour.darker(160), radius * 0.05));
    p.setBrush(colour);
    p.drawEllipse(c, radius, radius);
    p.setBrush(colour.darker(230));
    for (int i = 0; i < 5; ++i) {
        double a = 2 * M_PI * i / 5;
        p.drawEllipse(
            QPointF(c.x() + std::cos(a) * radius * 0.55, c.y() + std::sin(a) * radius * 0.55),
            radius * 0.22, radius * 0.22);
    }
    p.setBrush(colour.lighter(130));
    p.drawEllipse(c, radius * 0.14, radius * 0.14);
    p.restore();
}

void Clapper(QPainter& p, const QRectF& r, const QString& label) {
    p.save();
    Smooth(p);
    QRectF board(r.left(), r.top() + r.height() * 0.28, r.width(), r.height() * 0.72);
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(QColor(32, 32, 36));
    p.drawRoundedRect(board, 3, 3);
    // Striped top arm, slightly open.
    QTransform t;
    t.translate(r.left(), r.top() + r.height() * 0.26);
    t.rotate(-12);
    p.setTransform(t, true);
    QRectF arm(0, -r.height() * 0.16, r.width(), r.height() * 0.16);
    p.setBrush(QColor(32, 32, 36));
    p.drawRect(arm);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 240));
    // Each stripe is a twelfth of the width and leans right by the same amount. On an arm 120
    // wide, stripe 1 covers 20 to 30 at the top and 30 to 40 at the bottom. The last one ends
    // exactly at the arm's right end.
    for (int i = 0; i < 6; ++i) {
        QPolygonF stripe;
        double x = i * r.width() / 6;
        stripe << QPointF(x, arm.top()) << QPointF(x + r.width() / 12, arm.top())
               << QPointF(x + r.width() / 6, arm.bottom())
               << QPointF(x + r.width() / 12, arm.bottom());
        p.drawPolygon(stripe);
    }
    p.resetTransform();
    p.setPen(QColor(230, 230, 230));
    QFont f("Liberation Sans");
    // The minimum of 6 keeps the font size valid on a very small board.
    f.setPixelSize(std::max(6, static_cast<int>(board.height() * 0.22)));
    f.setBold(true);
    p.setFont(f);
    p.drawText(board.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, label);
    p.restore();
}

void Statuette(QPainter& p, const QRectF& r, const QColor& gold) {
    p.save();
    Smooth(p);
    double w = r.width(), h = r.height();
    // The gradient spans the whole of r rather than each shape, so the upper step, head and body
    // share one highlight, a little left of centre.
    QLinearGradient shine(r.topLeft(), r.topRight());
    shine.setColorAt(0, gold.darker(150));
    shine.setColorAt(0.45, gold.lighter(150));
    shine.setColorAt(1, gold.darker(170));
    p.setPen(Qt::NoPen);
    // Base in two steps.
    p.setBrush(QColor(40, 30, 20));
    p.drawRect(QRectF(r.left() + w * 0.1, r.bottom() - h * 0.1, w * 0.8, h * 0.1));
    p.setBrush(shine);
    p.drawRect(QRectF(r.left() + w * 0.2, r.bottom() - h * 0.16, w * 0.6, h * 0.06));
    // Figure: head, shoulders, body narrowing to the feet, arms holding a star.
    double cx = r.center().x();
    p.drawEllipse(QPointF(cx, r.top() + h * 0.1), w * 0.13, h * 0.055);
    QPainterPath body;
    // The outline is symmetric about cx and ends 16% above the bottom of r, exactly on the upper
    // step of the base. Changing the height of either step means moving these feet too.
    body.moveTo(cx - w * 0.24, r.top() + h * 0.2);
    body.quadTo(cx, r.top() + h * 0.15, cx + w * 0.24, r.top() + h * 0.2);
    body.lineTo(cx + w * 0.16, r.top() + h * 0.5);
    body.lineTo(cx + w * 0.11, r.bottom() - h * 0.16);
    body.lineTo(cx - w * 0.11, r.bottom() - h * 0.16);
    body.lineTo(cx - w * 0.16, r.top() + h * 0.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setPen(QPen(gold.darker(200), std::max(1.0, w * 0.04)));
    p.drawLine(QPointF(cx, r.top() + h * 0.3), QPointF(cx, r.bottom() - h * 0.2));
    p.restore();
}

// The valance is the share of the height that the top cloth covers, from 0 to 1. It is drawn after
// the side drapes so that it hides their upper ends.
void Curtains(QPainter& p, const QRectF& r, const QColor& cloth, double valance) {
    p.save();
    Smooth(p);
    auto drape = [&](bool left) {
        double w = r.width() * 0.2;
        double x0 = left ? r.left() : r.right() - w;
        for (int i = 0; i < 8; ++i) {
            // Each fold is one unit wider than its eighth so that rounding leaves no gap between
            // neighbours. The last fold therefore reaches one unit past the drape, which on the
            // right is one unit outside r.
            QRectF fold(x0 + i * w / 8, r.top(), w / 8 + 1, r.height());
            QLinearGradient g(fold.topLeft(), fold.topRight());
            g.setColorAt(0, cloth.darker(190));
            g.setColorAt(0.5, cloth.lighter(115));
            g.setColorAt(1, cloth.darker(190));
            p.fillRect(fold, g);
        }
    };
    drape(true);
    drape(false);
    QRectF top(r.left(), r.top(), r.width(), r.height() * valance);
    QLinearGradient g(top.topLeft(), top.bottomLeft());
    g.setColorAt(0, cloth.darker(170));
    g.setColorAt(1, cloth);
    p.fillRect(top, g);
    p.setPen(QPen(QColor(214, 176, 70), 3));
    p.drawLine(top.bottomLeft(), top.bottomRight());
    p.setPen(Qt::NoPen);
    p.setBrush(cloth);
    for (double x = r.left(); x < r.right(); x += r.width() / 16) {
        // QPainter counts arc angles in sixteenths of a degree, anticlockwise from the right.
        // Starting at 180 and spanning 180 gives the lower half of each ellipse, a scallop that
        // hangs 12 units below the valance.
        p.drawChord(QRectF(x, top.bottom() - 12, r.width() / 16, 24), 180 * 16, 180 * 16);
    }
    p.restore();
}

// Paints from the back row to the front, so nearer seats cover farther ones as they get larger and
// lighter. With four rows, t goes from 0 to 0.75, the seat size from 0.8 to 1.25 row heights and
// the darkening from 200 to 133. The front row then ends an eighth of the height below r. Zero
// rows draw nothing.
void Seats(QPainter& p, const QRectF& r, const QColor& seat, int rows) {
    p.save();
    Smooth(p);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row) {
        double t = static_cast<double>(row) / rows;
        double y = r.top() + r.height() * t;
        double size = r.height() / rows * (0.8 + t * 0.6);
        QColor c = seat.darker(200 - static_cast<int>(t * 90));
        p.setBrush(c);
        // Only whole seats are placed, and the space left over is split between both ends. With r
        // 400 wide, 200 high and four rows, the back seats are 40 in size at a pitch of 42, so
        // nine fit and 11 is left at each side.
        int count = static_cast<int>(r.width() / (size * 1.05));
        double startX = r.left() + (r.width() - count * size * 1.05) / 2;
        for (int i = 0; i < count; ++i) {
            p.drawRoundedRect(QRectF(startX + i * size * 1.05, y, size * 0.95, size * 1.2),
                              size * 0.3, size * 0.3);
        }
    }
    p.restore();
}

// The limits given to Below must match the lengths of the three tables: a colour added without
// raising its limit is never picked. The number of draws varies with longHairLikely and with the
// hair result, so the looks that follow from the same dice shift with it.
Look RandomLook(Dice& dice, bool longHairLikely) {
    static const QColor kSkins[] = {QColor(255, 224, 196), QColor(241, 194, 160),
                                    QColor(224, 172, 128), QColor(198, 140, 98),
                                    QColor(160, 106, 70),  QColor(110, 72, 46)};
    static const QColor kHair[] = {QColor(30, 24, 20),  QColor(70, 45, 25),
                                   QColor(130, 80, 40), QColor(200, 160, 90),
                                   QColor(160, 60, 30), QColor(170, 170, 170)};
    static const QColor kClothes[] = {
        QColor(40, 50, 90),   QColor(90, 30, 40),    QColor(30, 30, 34),  QColor(60, 80, 60),
        QColor(120, 100, 70), QColor(150, 150, 160), QColor(80, 40, 100), QColor(20, 90, 110)};
    Look look;
    look.skin = kSkins[dice.Below(6)];
    look.hair = kHair[dice.Below(6)];
    look.clothes = kClothes[dice.Below(8)];
    look.accent = QColor::fromHsv(dice.Below(360), 160, 200);
    // With longHairLikely, styles 1, 2 and 3 come up a third of the time each. Otherwise style 4,
    // which Person draws without hair, comes up one time in five, and styles 0 and 5 share the
    // rest equally.
    look.hairStyle = longHairLikely ? (dice.Below(3) == 0 ? 2 : (dice.Below(2) ? 1 : 3))
                                    : (dice.Below(5) == 0 ? 4 : (dice.Below(2) ? 0 : 5));
    look.glasses = dice.Below(4) == 0;
    // The && skips the draw when longHairLikely is set, so neither this line nor the next one uses
    // the dice in that case.
    look.beard = !longHairLikely && dice.Below(4) == 0;
    look.tie = !longHairLikely && dice.Below(2) == 0;
    return look;
}

// Paints a head and shoulders from back to front, each layer covering part of the one before, so
// the order of the blocks matters. Nearly all measures are shares of r, so the figure scales with
// it. The blocks also hand the pen on: filled shapes rely on NoPen, and a block that sets a pen
// has to clear it before the next fill.
void Person(QPainter& p, const QRectF& r, const Look& look) {
    p.save();
    Smooth(p);
    double w = r.width(), h = r.height();
    double cx = r.center().x();
    QRectF head(cx - w * 0.17, r.top() + h * 0.18, w * 0.34, h * 0.36);
    // Long hair falls behind the shoulders.
    p.setPen(Qt::NoPen);
    if (look.hairStyle == 1 || look.hairStyle == 2) {
        p.setBrush(look.hair);
        p.drawRoundedRect(QRectF(head.left() - w * 0.05, head.top() + h * 0.05,
                                 head.width() + w * 0.1, h * (look.hairStyle == 1 ? 0.55 : 0.42)),
                          w * 0.12, w * 0.12);
    }
    // Shoulders and clothes.
    QPainterPath shoulders;
    shoulders.moveTo(r.left() + w * 0.05, r.bottom());
    shoulders.cubicTo(r.left() + w * 0.08, r.top() + h * 0.68, cx - w * 0.2, r.top() + h * 0.64, cx,
                      r.top() + h * 0.64);
    shoulders.cubicTo(cx + w * 0.2, r.top() + h * 0.64, r.right() - w * 0.08, r.top() + h * 0.68,
                      r.right() - w * 0.05, r.bottom());
    shoulders.closeSubpath();
    QLinearGradient cloth(r.left(), 0, r.right(), 0);
    cloth.setColorAt(0, look.clothes.darker(150));
    cloth.setColorAt(0.5, look.clothes.lighter(115));
    cloth.setColorAt(1, look.clothes.darker(150));
    p.setBrush(cloth);
    p.drawPath(shoulders);
    // Neck, collar and tie or necklace.
    p.setBrush(look.skin.darker(115));
    p.drawRect(QRectF(cx - w * 0.07, head.bottom() - h * 0.04, w * 0.14, h * 0.12));
    QPolygonF collar;
    collar << QPointF(cx - w * 0.1, r.top() + h * 0.64) << QPointF(cx, r.top() + h * 0.75)
           << QPointF(cx + w * 0.1, r.top() + h * 0.64);
    p.setBrush(QColor(240, 240, 240));
    p.drawPolygon(collar);
    if (look.tie) {
        QPolygonF tie;
        tie << QPointF(cx - w * 0.025, r.top() + h * 0.68)
            << QPointF(cx + w * 0.025, r.top() + h * 0.68)
            << QPointF(cx + w * 0.04, r.top() + h * 0.9) << QPointF(cx, r.top() + h * 0.95)
            << QPointF(cx - w * 0.04, r.top() + h * 0.9);
        p.setBrush(look.accent.darker(130));
        p.drawPolygon(tie);
    } else {
        p.setPen(QPen(look.accent, w * 0.012));
        p.setBrush(Qt::NoBrush);
        // The arc runs from 200 to 340 degrees, the lower part of the ellipse, so it hangs like a
        // chain. The mouth further down uses the same angles, which makes it a smile.
        p.drawArc(QRectF(cx - w * 0.1, r.top() + h * 0.6, w * 0.2, h * 0.12), 200 * 16, 140 * 16);
        p.setPen(Qt::NoPen);
    }
    // Face.
    QRadialGradient face(head.center() - QPointF(w * 0.04, h * 0.05), head.width() * 0.7);
    face.setColorAt(0, look.skin.lighter(108));
    face.setColorAt(1, look.skin.darker(118));
    p.setBrush(face);
    p.drawEllipse(head);
    // Ears.
    p.setBrush(look.skin.darker(110));
    p.drawEllipse(
        QRectF(head.left() - w * 0.025, head.center().y() - h * 0.03, w * 0.05, h * 0.08));
    p.drawEllipse(
        QRectF(head.right() - w * 0.025, head.center().y() - h * 0.03, w * 0.05, h * 0.08));
    // Hair on top.
    p.setBrush(look.hair);
    // Styles 1 and 2 already have their back hair and get only the front here. Style 5 has the
    // front of style 1 with nothing behind, and style 4 falls to the default and stays bald.
    switch (look.hairStyle) {
        case 0:
            // The upper half of this ellipse ends 0.11 h below the top of the head. The eyes lie
            // at about 0.17 h and the brows above 0.13 h, so the hair stays clear of both.
            p.drawChord(head.adjusted(-w * 0.01, -h * 0.02, w * 0.01, -h * 0.12), 0, 180 * 16);
            break;
        case 1:
        case 5: {
            QPainterPath top;
            top.moveTo(head.left() - w * 0.01, head.top() + h * 0.14);
            top.cubicTo(head.left(), head.top() - h * 0.06, head.right(), head.top() - h * 0.07,
                        head.right() + w * 0.01, head.top() + h * 0.16);
            top.quadTo(cx + w * 0.02, head.top() + h * 0.02, head.left() - w * 0.01,
                       head.top() + h * 0.14);
            p.drawPath(top);
            break;
        }
        case 2:
            for (int i = 0; i < 9; ++i) {
                // With y growing downwards, angles from 0.95 to 2.05 pi run from just below the
                // left temple over the crown to the right one. The nine curls are evenly spaced
                // along that arc.
                double a = M_PI * (0.95 + i * 1.1 / 8);
                p.drawEllipse(QPointF(cx + std::cos(a) * head.width() * 0.5,
                                      head.center().y() + std::sin(a) * head.height() * 0.5),
                              w * 0.07, w * 0.07);
            }
            break;
        case 3:
            p.drawChord(head.adjusted(0, -h * 0.01, 0, -h * 0.14), 0, 180 * 16);
            p.drawEllipse(QPointF(cx, head.top() - h * 0.02), w * 0.08, h * 0.05);
            break;
        default:
            break;
    }
    // Eyes, brows, nose, mouth.
    double eyeY = head.top() + head.height() * 0.47;
    double eyeDx = head.width() * 0.2;
    p.setBrush(Qt::white);
    for (int s : {-1, 1}) p.drawEllipse(QPointF(cx + s * eyeDx, eyeY), w * 0.03, h * 0.014);
    p.setBrush(QColor(50, 40, 30));
    // The pupils use w for both radii so that they stay round in an r that isn't square.
    for (int s : {-1, 1}) p.drawEllipse(QPointF(cx + s * eyeDx, eyeY), w * 0.014, w * 0.014);
    p.setPen(QPen(look.hair.darker(120), w * 0.012, Qt::SolidLine, Qt::RoundCap));
    for (int s : {-1, 1}) {
        p.drawLine(QPointF(cx + s * (eyeDx - w * 0.04), eyeY - h * 0.03),
                   QPointF(cx + s * (eyeDx + w * 0.04), eyeY - h * 0.035));
    }
    p.setPen(QPen(look.skin.darker(140), w * 0.01, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(cx, eyeY + h * 0.02), QPointF(cx - w * 0.015, eyeY + h * 0.07));
    p.setPen(QPen(QColor(150, 60, 60), w * 0.014, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(cx - w * 0.07, eyeY + h * 0.06, w * 0.14, h * 0.06), 200 * 16, 140 * 16);
    if (look.beard) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(look.hair.red(), look.hair.green(), look.hair.blue(), 200));
        // The chord keeps the lower half of an ellipse that ends just under the chin. It covers
        // the smile drawn above, so a small mouth is painted again on top of it. The opacity of
        // 200 lets some skin show through.
        p.drawChord(QRectF(head.left() + w * 0.02, head.top() + head.height() * 0.45,
                           head.width() - w * 0.04, head.height() * 0.58),
                    180 * 16, 180 * 16);
        p.setBrush(QColor(150, 60, 60));
        p.drawEllipse(QPointF(cx, eyeY + h * 0.095), w * 0.045, h * 0.012);
    }
    if (look.glasses) {
        p.setPen(QPen(QColor(30, 30, 30), w * 0.01));
        p.setBrush(Qt::NoBrush);
        for (int s : {-1, 1})
            p.drawRoundedRect(
                QRectF(cx + s * eyeDx - w * 0.055, eyeY - h * 0.025, w * 0.11, h * 0.05), 3, 3);
        // The bridge joins the inner rims. The eyes are 0.068 w from the middle and each lens is
        // 0.055 w to a side, which leaves a bridge of 0.026 w.
        p.drawLine(QPointF(cx - eyeDx + w * 0.055, eyeY), QPointF(cx + eyeDx - w * 0.055, eyeY));
    }
    p.restore();
}

namespace {

// Where the parts of an office lie, shared by the layers so that they fit together.
struct OfficeFrame {
    // The horizon is a y coordinate that includes the top of r, while w and h are plain lengths.
    // It is the line where the wall meets the floor.
    double w, h, horizon;
    QRectF window;
    QRectF deskFront;
};

// The office layers must be given the same r and style, or the hole in the wall, the view and the
// desk no longer line up. For r at the origin and 500 high, the horizon is at 340, the window
// spans 40 to 250, and the desk front 330 to 430.
OfficeFrame FrameOf(const QRectF& r, const OfficeStyle& style) {
    OfficeFrame f;
    f.w = r.width();
    f.h = r.height();
    f.horizon = r.top() + f.h * 0.68;
    f.window =
        QRectF(r.left() + f.w * style.windowLeft, r.top() + f.h * 0.08, f.w * 0.34, f.h * 0.42);
    f.deskFront = QRectF(r.left() + f.w * 0.22, f.horizon - f.h * 0.02, f.w * 0.5, f.h * 0.2);
    return f;
}

}  // namespace

// Makes all the random choices of an office at once, so the layers can be painted one by one and
// still agree. The window starts at half the width or later, which leaves the left wall to the
// posters, whose last one ends at 40%.
OfficeStyle RandomOfficeStyle(Dice& dice, const QColor& wall, const QColor& floor) {
    OfficeStyle style;
    style.wall = wall;
    style.floor = floor;
    style.rug = QColor::fromHsv(dice.Below(360), 110, 110);
    style.wood = QColor::fromHsv(25 + dice.Below(15), 170, 110 + dice.Below(40));
    style.night = dice.Below(2) == 0;
    style.windowLeft = dice.Between(0.5, 0.6);
    style.seed = static_cast<std::uint32_t>(dice.Below(100000));
    return style;
}

void OfficeView(QPainter& p, const QRectF& r, const OfficeStyle& style) {
    p.save();
    Smooth(p);
    // The dice start from the stored seed, not the caller's sequence, so painting the same style
    // again at the same size gives the same town and stars.
    Dice dice(style.seed);
    OfficeFrame f = FrameOf(r, style);
    Gradient(p, r, style.night ? QColor(10, 14, 40) : QColor(120, 170, 230),
             style.night ? QColor(60, 40, 90) : QColor(250, 210, 160));
    if (style.night) Stars(p, r, 200, dice);
    // The skyline stands on the window sill, so the window always shows the town.
    double skyTop = f.window.top() + f.window.height() * 0.1;
    Skyline(p, QRectF(r.left(), skyTop, r.width(), f.window.bottom() + 10 - skyTop),
            style.night ? QColor(45, 48, 80) : QColor(90, 100, 130),
            style.night ? QColor(255, 220, 120) : QColor(200, 220, 240), dice);
    p.restore();
}

// Covers only the part above the horizon. The view has to be on the picture already, because the
// window is an opening through which it shows.
void OfficeWalls(QPainter& p, const QRectF& r, const OfficeStyle& style) {
    p.save();
    Smooth(p);
    OfficeFrame f = FrameOf(r, style);
    // The wall with a hole for the window, panelling and a picture rail.
    QPainterPath wall;
    wall.addRect(QRectF(r.left(), r.top(), f.w, f.horizon - r.top()));
    QPainterPath hole;
    hole.addRect(f.window);
    QLinearGradient g(r.topLeft(), QPointF(r.left(), f.horizon));
    g.setColorAt(0, style.wall.lighter(115));
    g.setColorAt(1, style.wall.darker(120));
    // Cutting the window out of the path, rather than painting over it, is what leaves the view
    // visible.
    p.fillPath(wall.subtracted(hole), g);
    p.setPen(QPen(style.wall.darker(140), 2));
    for (double x = r.left(); x < r.right(); x += f.w / 14) {
        p.drawLine(QPointF(x, f.horizon - f.h * 0.2), QPointF(x, f.horizon));
    }
    p.drawLine(QPointF(r.left(), f.horizon - f.h * 0.2), QPointF(r.right(), f.horizon - f.h * 0.2));
    // The window frame.
    p.setPen(QPen(QColor(60, 45, 30), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.window);
    p.setPen(QPen(QColor(60, 45, 30), 3));
    p.drawLine(QPointF(f.window.center().x(), f.window.top()),
               QPointF(f.window.center().x(), f.window.bottom()));
    p.drawLine(QPointF(f.window.left(), f.window.center().y()),
               QPointF(f.window.right(), f.window.center().y()));
    p.restore();
}

void OfficeFloor(QPainter& p, const QRectF& r, const OfficeStyle& style) {
    p.save();
    Smooth(p);
    OfficeFrame f = FrameOf(r, style);
    Gradient(p, QRectF(r.left(), f.horizon, f.w, r.bottom() - f.horizon), style.floor.lighter(110),
             style.floor.darker(150));
    p.setPen(QPen(style.floor.darker(130), 1));
    // The boards meet the horizon at 35% of their spacing at the bottom, and the one at w / 2 runs
    // straight. For a width of 1200, x = 0 goes from 390 at the horizon to 0 at the bottom.
    // Starting at -w puts the first upper end at -0.025 w, so the fan fills the upper corners as
    // well. The lower ends go far outside r, as nothing clips them.
    for (double x = -f.w; x < f.w * 2; x += f.w / 12) {  // boards running away from us
        p.drawLine(QPointF(r.left() + f.w / 2 + (x - f.w / 2) * 0.35, f.horizon),
                   QPointF(r.left() + x, r.bottom()));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.rug);
    QPolygonF rug;
    rug << QPointF(r.left() + f.w * 0.2, r.bottom() - f.h * 0.02)
        << QPointF(r.left() + f.w * 0.3, f.horizon + f.h * 0.04)
        << QPointF(r.right() - f.w * 0.3, f.horizon + f.h * 0.04)
        << QPointF(r.right() - f.w * 0.2, r.bottom() - f.h * 0.02);
    p.drawPolygon(rug);
    p.restore();
}

void OfficeOther(QPainter& p, const QRectF& r, const OfficeStyle& style) {
    p.save();
    Smooth(p);
    // A separate seed keeps the posters and books independent of how many draws the view used. The
    // poster hues come first because the number of books depends on the shelf's size, so the
    // posters keep their colours at any size.
    Dice dice(style.seed + 1);
    OfficeFrame f = FrameOf(r, style);
    double w = f.w, h = f.h;
    // Posters of the studio's films on the left wall.
    for (int i = 0; i < 3; ++i) {
        QRectF poster(r.left() + w * (0.04 + i * 0.13), r.top() + h * 0.1, w * 0.1, h * 0.27);
        QColor tone = QColor::fromHsv(dice.Below(360), 190, 170);
        Gradient(p, poster, tone, tone.darker(260));
        p.setPen(QPen(QColor(200, 170, 80), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(poster);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(poster.center().x(), poster.top() + poster.height() * 0.4),
                      poster.width() * 0.22, poster.width() * 0.22);
        p.fillRect(QRectF(poster.left() + 6, poster.bottom() - poster.height() * 0.22,
                          poster.width() - 12, 4),
                   QColor(255, 255, 255, 200));
        p.fillRect(QRectF(poster.left() + 10, poster.bottom() - poster.height() * 0.14,
                          poster.width() - 20, 3),
                   QColor(255, 255, 255, 150));
    }
    // Bookshelf at the right.
    QRectF shelf(r.right() - w * 0.08, r.top() + h * 0.12, w * 0.07,
                 f.horizon - r.top() - h * 0.12);
    p.fillRect(shelf, QColor(90, 60, 35));
    for (int s = 0; s < 5; ++s) {
        double y = shelf.top() + 6 + s * (shelf.height() - 12) / 5;
        double x = shelf.left() + 4;
        // Book widths are in fixed units, so a larger picture gets more books, not thicker ones.
        // The last book may pass the side of the shelf by less than one unit.
        while (x < shelf.right() - 6) {
            double bw = dice.Between(3, 7);
            // Each book ends at the y where its shelf board begins. With a shelf 280 high, a
            // compartment is 53.6: the books start 4 down, are 47.6 high and end at 51.6, the top
            // of the board.
            p.fillRect(QRectF(x, y + 4, bw, (shelf.height() - 12) / 5 - 6),
                       QColor::fromHsv(dice.Below(360), 120, 90 + dice.Below(80)));
            x += bw + 1;
        }
        p.fillRect(QRectF(shelf.left(), y + (shelf.height() - 12) / 5 - 2, shelf.width(), 3),
                   QColor(60, 40, 22));
    }
    // A plant in the corner.
    QPointF pot(r.left() + w * 0.12, f.horizon + h * 0.12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 80, 50));
    p.drawRect(QRectF(pot.x() - w * 0.02, pot.y() - h * 0.05, w * 0.04, h * 0.06));
    p.setBrush(QColor(40, 120, 50));
    for (int i = 0; i < 7; ++i) {
        // The leaves fan from 27 to 153 degrees in steps of 21, and the negative rotation turns
        // them upwards. The inner save and restore returns each leaf to the unrotated origin,
        // otherwise the turns would add up.
        double a = M_PI * (0.15 + i * 0.7 / 6);
        p.save();
        p.translate(pot.x(), pot.y() - h * 0.05);
        p.rotate(-a * 180 / M_PI);
        p.drawEllipse(QRectF(0, -h * 0.012, w * 0.06, h * 0.024));
        p.restore();
    }
    p.restore();
}

void OfficeFurniture(QPainter& p, const QRectF& r, const OfficeStyle& style) {
    p.save();
    Smooth(p);
    OfficeFrame f = FrameOf(r, style);
    double w = f.w, h = f.h;
    const QRectF& desk = f.deskFront;
    // The chair behind the desk.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 20, 25));
    // The chair goes first so that the desk covers its foot. Its lower edge is 0.08 h above the
    // front edge of the desk top and the far edge is at 0.09 h, so the two overlap by 0.01 h and
    // no gap shows.
    p.drawRoundedRect(
        QRectF(desk.center().x() - w * 0.05, desk.top() - h * 0.22, w * 0.1, h * 0.14), 8, 8);
    // The desk with its top in perspective.
    QPolygonF top;
    top << QPointF(desk.left() - w * 0.03, desk.top())
        << QPointF(desk.left() + w * 0.04, desk.top() - h * 0.09)
        << QPointF(desk.right() - w * 0.04, desk.top() - h * 0.09)
        << QPointF(desk.right() + w * 0.03, desk.top());
    p.setBrush(style.wood.lighter(120));
    p.drawPolygon(top);
    Gradient(p, desk, style.wood, style.wood.darker(170));
    p.fillRect(QRectF(desk.left() + w * 0.03, desk.top() + h * 0.04, w * 0.12, h * 0.05),
               style.wood.darker(130));
    p.fillRect(QRectF(desk.right() - w * 0.15, desk.top() + h * 0.04, w * 0.12, h * 0.05),
               style.wood.darker(130));
    // A script on the desk.
    p.setBrush(QColor(245, 245, 235));
    p.drawPolygon(QPolygonF{QPointF(desk.left() + w * 0.12, desk.top() - h * 0.02),
                            QPointF(desk.left() + w * 0.14, desk.top() - h * 0.07),
                            QPointF(desk.left() + w * 0.22, desk.top() - h * 0.07),
                            QPointF(desk.left() + w * 0.21, desk.top() - h * 0.02)});
    // A desk lamp: base, arm and shade, with a pool of light.
    QPointF base(desk.right() - w * 0.08, desk.top() - h * 0.045);
    QPointF elbow = base + QPointF(-w * 0.01, -h * 0.1);
    QPointF head = elbow + QPointF(-w * 0.035, -h * 0.015);
    QRadialGradient glow(base + QPointF(-w * 0.04, h * 0.01), w * 0.07);
    glow.setColorAt(0, QColor(255, 240, 180, 130));
    glow.setColorAt(1, QColor(255, 240, 180, 0));
    p.setBrush(glow);
    p.drawEllipse(base + QPointF(-w * 0.04, h * 0.01), w * 0.07, h * 0.035);
    p.setBrush(QColor(40, 90, 60));
    p.drawEllipse(base, w * 0.015, h * 0.008);
    p.setPen(QPen(QColor(40, 90, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPolyline(QPolygonF{base, elbow, head});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 110, 70));
    QPolygonF shade{head + QPointF(w * 0.01, -h * 0.01), head + QPointF(-w * 0.005, h * 0.035),
                    head + QPointF(-w * 0.045, h * 0.035), head + QPointF(-w * 0.02, -h * 0.015)};
    p.drawPolygon(shade);
    p.restore();
}

// The order matters: the view fills all of r, the floor and walls then cover it except for the
// window, and the other pieces stand in front. The caller's dice advance by the six draws of the
// style alone, whatever the size of r, because the layers run on the style's own seed.
void Office(QPainter& p, const QRectF& r, Dice& dice, const QColor& wall, const QColor& floor) {
    OfficeStyle style = RandomOfficeStyle(dice, wall, floor);
    OfficeView(p, r, style);
    OfficeFloor(p, r, style);
    OfficeWalls(p, r, style);
    OfficeOther(p, r, style);
    OfficeFurniture(p, r, style);
}

// The shadow is the same text in a box of the same size moved by 2, so it wraps at the same words
// as the text over it. It has to be drawn first. The font size is cut to a whole number and held
// at 1 or more, since Qt needs a positive size.
void Caption(QPainter& p, const QRectF& r, const QString& text, const QString& family,
             double pixelSize, const QColor& colour, bool bold, bool shadow) {
    p.save();
    Smooth(p);
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    f.setBold(bold);
    p.setFont(f);
    if (shadow) {
        p.setPen(QColor(0, 0, 0, 170));
        p.drawText(r.translated(2, 2), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap, text);
    p.restore();
}

// Turns transparency into a single key colour for pictures without an alpha channel. Each pixel
// becomes either fully solid or the key: alpha 128 stays and 127 goes. Soft edges therefore turn
// hard, and a half-transparent pixel that stays keeps its own colour unmixed.
QImage KeyOut(const QImage& argb) {
    // The conversion also undoes premultiplied alpha, so the colours read below are the full ones
    // and not darkened by their opacity. It fixes the layout at 32 bits a pixel, which the QRgb
    // pointers rely on.
    QImage in = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    for (int y = 0; y < in.height(); ++y) {
        const QRgb* src = reinterpret_cast<const QRgb*>(in.constScanLine(y));
        QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < in.width(); ++x) {
            QRgb c = src[x];
            // qRgb sets the alpha to 255, as QColor::rgb() does, so the comparison with the key
            // looks at the colour alone. If the key colour changes, the replacement must still
            // differ from it.
            QRgb opaque = qRgb(qRed(c), qGreen(c), qBlue(c));
            // A drawn pixel that happens to be the key colour is nudged so it stays visible.
            if (opaque == kKey.rgb()) opaque = qRgb(254, 0, 254);
            dst[x] = qAlpha(c) >= 128 ? opaque : kKey.rgb();
        }
    }
    return out;
}

}  // namespace velmora::datagen
