// Scene pieces the pictures are drawn from: skies, skylines, rooms, people, props, icons.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <cstdint>

namespace velmora::datagen {

// The transparent key colour of sprites, menu icons and the award statue.
inline const QColor kKey(255, 0, 255);

// A small fixed random generator, so every build draws the same pictures.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    // A whole number from 0 to n - 1.
    int Below(int n);
    // A number from lo to hi.
    double Between(double lo, double hi);

  private:
    std::uint32_t state_;
};

// A new image of the size filled with a colour.
QImage NewImage(int w, int h, const QColor& fill = Qt::black);
// A painter with antialiasing on.
void Smooth(QPainter& p);

// Vertical gradient over a rectangle.
void Gradient(QPainter& p, const QRectF& r, const QColor& top, const QColor& bottom);
// Scattered stars.
void Stars(QPainter& p, const QRectF& r, int count, Dice& dice);
// Searchlight beams rising from the bottom of the rectangle.
void Searchlights(QPainter& p, const QRectF& r, int count, Dice& dice);
// A row of buildings along the bottom of the rectangle, with lit windows.
void Skyline(QPainter& p, const QRectF& r, const QColor& body, const QColor& lights, Dice& dice);
// Hills with a large lettered sign, the studio town's landmark.
void HillSign(QPainter& p, const QRectF& r, const QString& text);
// An art-deco sunburst and frame pattern in two tones.
// framed: the stepped frame lines and the corner chevrons of a whole screen are drawn too.
void DecoPattern(QPainter& p, const QRectF& r, const QColor& light, const QColor& dark,
                 bool framed = true);
// A strip of film with sprocket holes.
void FilmStrip(QPainter& p, const QRectF& r, const QColor& film, bool vertical);
// A film reel.
void Reel(QPainter& p, const QPointF& centre, double radius, const QColor& colour);
// A clapperboard.
void Clapper(QPainter& p, const QRectF& r, const QString& label);
// A gold statuette on a base.
void Statuette(QPainter& p, const QRectF& r, const QColor& gold);
// Stage curtains at both sides and a valance at the top.
// The valance's gold rail stands `valance` of the way down `r`.
void Curtains(QPainter& p, const QRectF& r, const QColor& cloth, double valance = 0.12);
// Rows of theatre seats seen from behind.
void Seats(QPainter& p, const QRectF& r, const QColor& seat, int rows);

// The look of a person: skin, hair and clothes colours, hair style, and so on.
struct Look {
    QColor skin, hair, clothes, accent;
    int hairStyle;  // 0 short, 1 long, 2 curly, 3 bun, 4 bald, 5 swept
    bool glasses;
    bool beard;
    bool tie;
};
// A look drawn from the dice.
Look RandomLook(Dice& dice, bool longHairLikely);
// A head-and-shoulders portrait filling the rectangle.
void Person(QPainter& p, const QRectF& r, const Look& look);
// The choices that make one office unlike another.
struct OfficeStyle {
    QColor wall, floor, rug, wood;
    bool night;          // the town outside the window by night
    double windowLeft;   // the window's left edge, a fraction of the width
    std::uint32_t seed;  // for the town, the posters and the books
};
OfficeStyle RandomOfficeStyle(Dice& dice, const QColor& wall, const QColor& floor);
// The five layers of an office, in the order the office builder stacks them: the town seen
// through the window (covers everything), the floor, the walls with the window opening, the
// other pieces (posters, shelf, plant) and the furniture (desk, chair, lamp).
void OfficeView(QPainter& p, const QRectF& r, const OfficeStyle& style);
void OfficeFloor(QPainter& p, const QRectF& r, const OfficeStyle& style);
void OfficeWalls(QPainter& p, const QRectF& r, const OfficeStyle& style);
void OfficeOther(QPainter& p, const QRectF& r, const OfficeStyle& style);
void OfficeFurniture(QPainter& p, const QRectF& r, const OfficeStyle& style);
// An office: all five layers; varied by the dice.
void Office(QPainter& p, const QRectF& r, Dice& dice, const QColor& wall, const QColor& floor);

// Text centred in a rectangle in the given font family, size (pixels) and colour.
void Caption(QPainter& p, const QRectF& r, const QString& text, const QString& family,
             double pixelSize, const QColor& colour, bool bold = true, bool shadow = true);

// Makes an image with transparency keyed: pixels at least half opaque keep their colour,
// the rest become the key colour; the result has no alpha.
QImage KeyOut(const QImage& argb);

}  // namespace velmora::datagen
