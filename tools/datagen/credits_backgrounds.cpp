// The opening-credits background pictures: night skies, sunsets, searchlights, deco panels,
// stages, seas, mountain ridges, soft lights, film strips and desert roads.
#include "credits_backgrounds.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <array>
#include <cmath>

#include "painting.h"

namespace velmora::datagen {
namespace {

// Paints the opening-credits backgrounds, each 560 by 315 pixels, from a picture number.
// CreditsBackgroundScene turns the number into one of ten scene painters and a variant, and gives
// the painter a canvas and dice seeded from the same number. The scenes paint from back to front,
// so the order of their calls decides what covers what. The variant mainly shifts the hues, while
// the dice place and size things; adding or moving a throw changes what the later throws in that
// scene give.
constexpr double kW = 560;
constexpr double kH = 315;

// A colour by hue (any whole number of degrees), saturation and value.
QColor Tint(int hue, int saturation, int value) {
    // The remainder of a negative number is negative in C++, so 360 is added before the second
    // remainder: -40 becomes 320, and 725 becomes 5. Mountains relies on this when it subtracts
    // 240.
    return QColor::fromHsv(((hue % 360) + 360) % 360, saturation, value);
}

// Layered ridges from the horizon down, each darker than the one behind it.
void Ridges(QPainter& p, double top, int layers, int hue, Dice& dice) {
    p.save();
    p.setPen(Qt::NoPen);
    for (int k = 0; k < layers; ++k) {
        // Dividing by one more than the number of layers keeps the last ridge above the bottom
        // edge. With a top of 126 and four layers the bases are 126, 163.8, 201.6 and 239.4.
        const double base = top + k * (kH - top) / (layers + 1);
        QPainterPath path(QPointF(0, kH));
        path.lineTo(0, base);
        // The ridge runs one step past the right edge, to 600, so its last slope leaves the
        // picture instead of dropping inside it.
        for (double x = 0; x <= kW + 40; x += 40)
            path.lineTo(x, base - dice.Between(0, 55 - k * 8));
        path.lineTo(kW, kH);
        path.closeSubpath();
        // The brightness goes 110, 85, 60, 35, 10 and would be negative for a sixth layer, so at
        // most five layers can be asked for.
        p.setBrush(Tint(hue, 90, 110 - k * 25));
        p.drawPath(path);
    }
    p.restore();
}

void NightSky(QPainter& p, int v, Dice& dice) {
    Gradient(p, QRectF(0, 0, kW, kH), Tint(215 + v * 25, 200, 25), Tint(255 + v * 20, 160, 70));
    Stars(p, QRectF(0, 0, kW, kH * 0.75), 180 + v * 30, dice);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 225));
    const QPointF moon(dice.Between(60, 500), dice.Between(40, 110));
    p.drawEllipse(moon, 18, 18);
    // A smaller disc in nearly the sky's colour, set right and up, covers most of the moon and
    // leaves the lower left lit.
    p.setBrush(Tint(215 + v * 25, 200, 30));
    p.drawEllipse(moon + QPointF(7, -4), 16, 16);  // a crescent
    Skyline(p, QRectF(0, kH * 0.55, kW, kH * 0.45), Tint(240, 60, 25), QColor(255, 214, 120), dice);
}

void Sunset(QPainter& p, int v, Dice& dice) {
    const int hue = 4 + v * 8;
    Gradient(p, QRectF(0, 0, kW, kH), Tint(230 + v * 22, 150, 90), Tint(hue, 220, 200));
    QRadialGradient sun(QPointF(dice.Between(140, 420), kH * 0.62), 90);
    sun.setColorAt(0, QColor(255, 236, 170));
    sun.setColorAt(0.35, QColor(255, 190, 110, 220));
    // The outer colour is fully transparent and carries on beyond the radius, so filling the whole
    // picture leaves the sky away from the sun as it was.
    sun.setColorAt(1, QColor(255, 150, 80, 0));
    p.fillRect(QRectF(0, 0, kW, kH), sun);
    // The ridges start at the height of the sun's centre and are painted after it, so the sun
    // sinks behind them.
    Ridges(p, kH * 0.62, 3, 220 + v * 25, dice);
}

void SearchlightNight(QPainter& p, int v, Dice& dice) {
    Gradient(p, QRectF(0, 0, kW, kH), Tint(200 + v * 20, 180, 20), Tint(230 + v * 15, 120, 80));
    // Gives two to five beams by variant, starting again at two for variant 4. The skyline comes
    // later and stands in front of them.
    Searchlights(p, QRectF(0, 0, kW, kH), 2 + v % 4, dice);
    Skyline(p, QRectF(0, kH * 0.6, kW, kH * 0.4), QColor(12, 12, 22), QColor(250, 220, 140), dice);
}

// The dice are unused but stay in the signature, since the scenes share one function type in the
// table.
void Deco(QPainter& p, int v, Dice&) {
    const int hue = 35 + v * 60;
    DecoPattern(p, QRectF(0, 0, kW, kH), Tint(hue, 120, 150), Tint(hue + 10, 160, 35));
}

void Stage(QPainter& p, int v, Dice&) {
    // The variant picks only the curtain's hue here, and the list repeats after six.
    const int curtain[] = {350, 275, 220, 5, 320, 160};
    p.fillRect(QRectF(0, 0, kW, kH), QColor(12, 8, 8));
    QRadialGradient spot(QPointF(kW / 2, kH * 0.7), 200);
    spot.setColorAt(0, QColor(255, 240, 200, 150));
    spot.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(QRectF(0, 0, kW, kH), spot);
    Curtains(p, QRectF(0, 0, kW, kH), Tint(curtain[v % 6], 200, 120));
    Seats(p, QRectF(0, kH * 0.82, kW, kH * 0.18), QColor(60, 18, 22), 2);
}

void Sea(QPainter& p, int v, Dice& dice) {
    const int hue = 180 + v * 12;
    const double horizon = kH * dice.Between(0.45, 0.6);
    Gradient(p, QRectF(0, 0, kW, horizon), Tint(hue + 30, 170, 35), Tint(hue, 120, 120));
    Gradient(p, QRectF(0, horizon, kW, kH - horizon), Tint(hue, 180, 90), Tint(hue + 10, 200, 25));
    p.setPen(Qt::NoPen);
    // The moon is 22 in radius and its centre at least 40 above the horizon, so it stays clear of
    // the water.
    const QPointF moon(dice.Between(100, 460), horizon - dice.Between(40, 90));
    p.setBrush(QColor(245, 240, 220));
    p.drawEllipse(moon, 22, 22);
    // The moon's road on the water and the waves.
    for (int k = 0; k < 40; ++k) {
        const double y = horizon + 4 + k * (kH - horizon) / 40;
        // The strips widen from 8 to about 94 pixels towards the viewer while their opacity falls
        // from 160 to 43.
        const double w = 8 + k * 2.2;
        p.setBrush(QColor(250, 240, 200, 160 - k * 3));
        p.drawRect(QRectF(moon.x() - w / 2 + dice.Between(-6, 6), y, w, 1.5));
    }
    p.setPen(QPen(QColor(200, 220, 240, 60), 1));
    for (int k = 0; k < 30; ++k) {
        const double y = dice.Between(horizon + 5, kH);
        const double x = dice.Between(0, kW);
        p.drawLine(QPointF(x, y), QPointF(x + dice.Between(10, 40), y));
    }
}

void Mountains(QPainter& p, int v, Dice& dice) {
    const int hue = 200 + v * 30;
    Gradient(p, QRectF(0, 0, kW, kH), Tint(hue, 120, 60), Tint(hue - 240, 140, 170));
    Stars(p, QRectF(0, 0, kW, kH * 0.35), 60, dice);
    Ridges(p, kH * 0.4, 4, hue, dice);
}

void SoftLights(QPainter& p, int v, Dice& dice) {
    const int hue = 10 + v * 60;
    Gradient(p, QRectF(0, 0, kW, kH), Tint(hue, 150, 40), Tint(hue + 40, 170, 80));
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 45; ++k) {
        const QPointF c(dice.Between(0, kW), dice.Between(0, kH));
        const double r = dice.Between(8, 45);
        QRadialGradient g(c, r);
        const QColor tint = Tint(hue + static_cast<int>(dice.Between(-40, 60)), 120, 255);
        g.setColorAt(0, QColor(tint.red(), tint.green(), tint.blue(), 90));
        // The rim keeps the light's own colour and only loses its opacity, so the light fades out
        // without a dark edge.
        g.setColorAt(1, QColor(tint.red(), tint.green(), tint.blue(), 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
}

void FilmStrips(QPainter& p, int v, Dice& dice) {
    const int hue = 20 + v * 55;
    Gradient(p, QRectF(0, 0, kW, kH), Tint(hue, 130, 70), Tint(hue + 20, 160, 25));
    p.save();
    // The origin moves to the middle first, so the strips tilt about the picture's centre. They
    // reach 420 to each side, while a corner is only about 321 away, so their ends stay out of
    // sight.
    p.translate(kW / 2, kH / 2);
    p.rotate(dice.Between(-28, 28));
    for (int k = -1; k <= 1; ++k)
        FilmStrip(p, QRectF(-420, k * 120 - 22, 840, 44), QColor(15, 12, 10, 220), false);
    p.restore();
    Reel(p, QPointF(dice.Between(60, 500), dice.Between(60, 250)), 42, Tint(hue, 40, 200));
}

void DesertRoad(QPainter& p, int v, Dice& dice) {
    const int hue = 18 + v * 5;
    const double horizon = kH * 0.5;
    Gradient(p, QRectF(0, 0, kW, horizon), Tint(hue + 180, 110, 120), Tint(hue, 130, 220));
    Gradient(p, QRectF(0, horizon, kW, kH - horizon), Tint(hue, 150, 150), Tint(hue - 10, 170, 60));
    p.setPen(Qt::NoPen);
    // Dunes and the road running to the vanishing point.
    for (int k = 0; k < 3; ++k) {
        QPainterPath dune(QPointF(0, horizon + 10 + k * 25));
        dune.cubicTo(QPointF(kW * 0.3, horizon - 10 + k * 30 + dice.Between(-10, 10)),
                     QPointF(kW * 0.7, horizon + 30 + k * 20), QPointF(kW, horizon + k * 25));
        dune.lineTo(kW, kH);
        dune.lineTo(0, kH);
        dune.closeSubpath();
        p.setBrush(Tint(hue, 160, 140 - k * 30));
        p.drawPath(dune);
    }
    const double vx = dice.Between(220, 340);
    p.setBrush(QColor(40, 36, 34));
    // The road is 4 pixels wide at the horizon and runs from 112 to 448 at the bottom, whatever
    // the vanishing point.
    p.drawPolygon(QPolygonF{{vx - 2, horizon}, {vx + 2, horizon}, {kW * 0.8, kH}, {kW * 0.2, kH}});
    p.setBrush(QColor(240, 220, 120));
    for (int k = 0; k < 8; ++k) {
        // The power squeezes the dashes together near the horizon: the first is about 2 pixels
        // long, the last about 15.
        const double t0 = std::pow(k / 8.0, 1.6), t1 = std::pow((k + 0.5) / 8.0, 1.6);
        const double y0 = horizon + t0 * (kH - horizon), y1 = horizon + t1 * (kH - horizon);
        // Follows the road's middle line from the vanishing point to 280 at the bottom, so the
        // dashes stay centred on the road.
        const double x0 = vx + (kW * 0.5 - vx) * t0, x1 = vx + (kW * 0.5 - vx) * t1;
        p.drawPolygon(QPolygonF{{x0 - 0.5 - t0 * 3, y0},
                                {x0 + 0.5 + t0 * 3, y0},
                                {x1 + 0.5 + t1 * 3, y1},
                                {x1 - 0.5 - t1 * 3, y1}});
    }
}

}  // namespace

QImage CreditsBackgroundScene(int n) {
    using Scene = void (*)(QPainter&, int, Dice&);
    // The order is part of the numbering: moving an entry gives existing numbers another scene.
    static const std::array<Scene, 10> kScenes = {
        NightSky, Sunset,    SearchlightNight, Deco,       Stage,
        Sea,      Mountains, SoftLights,       FilmStrips, DesertRoad};
    QImage image = NewImage(static_cast<int>(kW), static_cast<int>(kH));
    QPainter p(&image);
    Smooth(p);
    Dice dice(4000 + static_cast<std::uint32_t>(n) * 17);
    // Numbers count from 1, and a smaller one would index outside the table. Number 23 gives index
    // 2, SearchlightNight, in variant 2, with seed 4391.
    kScenes[static_cast<std::size_t>((n - 1) % 10)](p, (n - 1) / 10, dice);
    p.end();
    return image;
}

}  // namespace velmora::datagen
