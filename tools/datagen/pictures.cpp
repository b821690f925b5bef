// The pictures of the image: sprite sheet and menu strips on their exact grids, the award
// statue, portraits, offices, logos, backgrounds and the screens' replaceable pictures.
#include "pictures.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <array>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

#include "award_stage.h"
#include "credits_backgrounds.h"
#include "fame_hall_art.h"
#include "painting.h"
#include "sources.h"
#include "text_codec.h"

namespace velmora::datagen {
namespace {

namespace fs = std::filesystem;

void Save(const QImage& image, const fs::path& file) {
    fs::create_directories(file.parent_path());
    std::string ext = file.extension().string();
    bool ok = ext == ".bmp" ? image.convertToFormat(QImage::Format_RGB32)
                                  .save(QString::fromStdString(file.string()), "BMP")
                            : image.save(QString::fromStdString(file.string()), "JPG", 88);
    if (!ok) throw std::runtime_error(file.string() + ": cannot save the picture");
}

// A darker copy, as the dimmed variants of pictures are.
QImage Dimmed(const QImage& image, int alpha) {
    QImage copy = image.copy();
    QPainter p(&copy);
    p.fillRect(copy.rect(), QColor(0, 0, 0, alpha));
    return copy;
}

// ---- Button sprite sheet --------------------------------------------------------------

constexpr int kSheetWidth = 120;
constexpr int kSheetHeight = 460;

// A star with five points.
QPainterPath StarPath(const QPointF& c, double outer, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5;
        double rad = i % 2 == 0 ? outer : inner;
        QPointF pt(c.x() + std::cos(a) * rad, c.y() + std::sin(a) * rad);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// One star-rating strip: a dark bar, a "none" box and five stars, the first `stars` lit.
void StarStrip(QPainter& p, double y, int stars, int style) {
    QColor bar = style == 0   ? QColor(48, 36, 18)
                 : style == 6 ? QColor(22, 30, 52)
                              : QColor(34, 34, 34);
    QColor lit = style == 0   ? QColor(255, 204, 40)
                 : style == 6 ? QColor(210, 225, 255)
                              : QColor(250, 180, 60);
    QColor unlit = style == 0   ? QColor(110, 88, 50)
                   : style == 6 ? QColor(70, 82, 110)
                                : QColor(90, 80, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(bar);
    p.drawRoundedRect(QRectF(0, y, 113, 16), 4, 4);
    // Box 0: a small ring that stands for "no stars".
    p.setPen(QPen(stars == 0 ? lit : unlit, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, y + 8), 4, 4);
    p.setPen(Qt::NoPen);
    double outer = style == 12 ? 5.5 : 7.2;
    for (int k = 1; k <= 5; ++k) {
        QPointF c(5 + 18 * k + 9, y + 8.3);
        p.setBrush(k <= stars ? lit : unlit);
        p.drawPath(StarPath(c, outer, outer * 0.45));
    }
}

// A rounded button face with a gradient.
void Face(QPainter& p, const QRectF& r, const QColor& colour) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, colour.lighter(150));
    g.setColorAt(0.5, colour);
    g.setColorAt(1, colour.darker(160));
    p.setPen(QPen(colour.darker(220), 1));
    p.setBrush(g);
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

// The glyph of a single button face.
void Glyph(QPainter& p, const QRectF& r, int type) {
    QPointF c = r.center();
    QPen ink(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(ink);
    p.setBrush(Qt::white);
    auto triangle = [&](QPointF a, QPointF b, QPointF d) {
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF{a, b, d});
        p.setPen(ink);
    };
    auto text = [&](const QString& s, int px) {
        QFont f("Liberation Sans");
        f.setPixelSize(px);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, s);
    };
    switch (type) {
        case 18:
            triangle({c.x() - 3, c.y() - 5}, {c.x() + 5, c.y()}, {c.x() - 3, c.y() + 5});
            break;
        case 19:  // play or stop a sound: a musical note
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(c.x() - 2, c.y() + 3.5), 2.8, 2.2);
            p.drawRect(QRectF(c.x() + 0.2, c.y() - 5, 1.6, 8.5));
            p.drawPolygon(QPolygonF{
                {c.x() + 1.8, c.y() - 5}, {c.x() + 5, c.y() - 3}, {c.x() + 1.8, c.y() - 1.5}});
            break;
        case 30:
            p.drawPolyline(
                QPolygonF{{c.x() - 5, c.y()}, {c.x() - 1, c.y() + 4}, {c.x() + 5, c.y() - 4}});
            break;
        case 20:  // a yes/no toggle: a track with its knob
            p.setPen(QPen(Qt::white, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(c.x() - 6.5, c.y() - 3.5, 13, 7), 3.5, 3.5);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(c.x() + 3, c.y()), 2.6, 2.6);
            break;
        case 21:
        case 31:
            text("?", 13);
            break;
        case 22: {  // an amount: the left half raises it (up), the right half lowers it (down)
            const double up = r.left() + 4.75, down = r.left() + 14.25;
            triangle({up - 3.5, c.y() + 3}, {up + 3.5, c.y() + 3}, {up, c.y() - 4});
            triangle({down - 3.5, c.y() - 3}, {down + 3.5, c.y() - 3}, {down, c.y() + 4});
            break;
        }
        case 23:  // opens a page or a chooser: a face with three dots
            p.setPen(Qt::NoPen);
            for (int k = -1; k <= 1; ++k)
                p.drawEllipse(QPointF(c.x() + k * 4, c.y() + 1), 1.4, 1.4);
            break;
        case 26:
            p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() + 4, c.y()));
            p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
            break;
        case 27:
            triangle({c.x() - 4, c.y() - 1}, {c.x() + 4, c.y() - 1}, {c.x(), c.y() - 6});
            triangle({c.x() - 4, c.y() + 1}, {c.x() + 4, c.y() + 1}, {c.x(), c.y() + 6});
            break;
        case 28:
            triangle({c.x() - 4, c.y() - 2}, {c.x() + 4, c.y() - 2}, {c.x(), c.y() + 3});
            break;
        case 29:
            text("i", 12);
            break;
        case 32:
            triangle({c.x() - 6, c.y()}, {c.x() - 1, c.y() - 4}, {c.x() - 1, c.y() + 4});
            triangle({c.x() - 1, c.y()}, {c.x() + 4, c.y() - 4}, {c.x() + 4, c.y() + 4});
            break;
        case 33:
            triangle({c.x() + 6, c.y()}, {c.x() + 1, c.y() - 4}, {c.x() + 1, c.y() + 4});
            triangle({c.x() + 1, c.y()}, {c.x() - 4, c.y() - 4}, {c.x() - 4, c.y() + 4});
            break;
        case 103:
            triangle({c.x() - 5, c.y() + 3}, {c.x() + 5, c.y() + 3}, {c.x(), c.y() - 4});
            break;
        case 104:
            triangle({c.x() - 5, c.y() - 3}, {c.x() + 5, c.y() - 3}, {c.x(), c.y() + 4});
            break;
        case 105:  // a requirement not met
            text("!", 12);
            break;
        default:
            break;
    }
}

struct SpriteCell {
    int type, x, y, w;
    QColor colour;
};

// Where each single button lies on the sheet (the grid the sprite routines address).
const std::array<SpriteCell, 17> kButtons = {{
    {18, 0, 306, 19, QColor(40, 120, 60)},
    {19, 19, 306, 19, QColor(120, 70, 150)},
    {20, 38, 306, 19, QColor(70, 90, 140)},
    {21, 57, 306, 19, QColor(40, 80, 170)},
    {22, 76, 306, 19, QColor(120, 100, 40)},
    {23, 95, 306, 19, QColor(180, 140, 40)},
    {26, 0, 323, 19, QColor(40, 120, 60)},
    {30, 19, 323, 19, QColor(30, 150, 110)},
    {27, 57, 323, 19, QColor(90, 90, 120)},
    {28, 76, 323, 15, QColor(90, 90, 120)},
    {29, 95, 323, 19, QColor(40, 80, 170)},
    {103, 0, 340, 19, QColor(90, 90, 120)},
    {104, 19, 340, 19, QColor(90, 90, 120)},
    {31, 38, 340, 19, QColor(170, 130, 30)},
    {32, 57, 340, 19, QColor(90, 90, 120)},
    {33, 76, 340, 19, QColor(90, 90, 120)},
    {105, 96, 340, 19, QColor(180, 40, 40)},
}};

QImage ButtonSheet() {
    QImage sheet(kSheetWidth, kSheetHeight, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter p(&sheet);
    Smooth(p);
    for (int block = 0; block < 3; ++block) {
        for (int stars = 0; stars <= 5; ++stars) {
            StarStrip(p, 17.0 * stars + 102.0 * block, stars, block * 6);
        }
    }
    for (const SpriteCell& cell : kButtons) {
        QRectF r(cell.x, cell.y, cell.w, 16);
        Face(p, r, cell.colour);
        Glyph(p, r, cell.type);
    }
    // The buzz strip of the project list: five bursts 14 pixels apart at y 442 (the list cuts
    // as many as the project's buzz).
    for (int k = 0; k < 5; ++k) {
        const QPointF c(7 + 14 * k, 442 + 8);
        QPainterPath burst;
        for (int i = 0; i < 16; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 8;
            const double rad = i % 2 == 0 ? 6.8 : 3.6;
            const QPointF pt(c.x() + std::cos(a) * rad, c.y() + std::sin(a) * rad);
            if (i == 0)
                burst.moveTo(pt);
            else
                burst.lineTo(pt);
        }
        burst.closeSubpath();
        p.fillPath(burst, QColor(235, 110, 40));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 215, 90));
        p.drawEllipse(c, 2.6, 2.6);
    }
    p.end();
    return KeyOut(sheet);
}

// ---- Menu icon strips -----------------------------------------------------------------

constexpr int kCell = 34;
constexpr int kEntries = 26;

// The glyph of menu entry n (the screen it opens), drawn in ink inside a 34 x 34 cell.
void MenuGlyph(QPainter& p, const QRectF& cell, int entry, const QColor& ink) {
    QRectF r = cell.adjusted(7, 7, -7, -7);
    QPointF c = r.center();
    QPen pen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    auto fill = [&](const QPainterPath& path) { p.fillPath(path, ink); };
    auto label = [&](const QString& s, int px) {
        QFont f("Liberation Sans");
        f.setPixelSize(px);
        f.setBold(true);
        p.setFont(f);
        p.drawText(r.adjusted(-3, -3, 3, 3), Qt::AlignCenter, s);
    };
    switch (entry) {
        case 0: {  // file: a folder
            QPainterPath f;
            f.addRoundedRect(QRectF(r.left(), r.top() + 5, r.width(), r.height() - 6), 2, 2);
            f.addRect(QRectF(r.left(), r.top() + 2, r.width() * 0.45, 5));
            fill(f);
            break;
        }
        case 1: {  // main menu: the studio gate
            p.drawLine(QPointF(r.left(), r.bottom()), QPointF(r.left(), r.top() + 6));
            p.drawLine(QPointF(r.right(), r.bottom()), QPointF(r.right(), r.top() + 6));
            p.drawArc(QRectF(r.left(), r.top(), r.width(), 12), 0, 180 * 16);
            p.drawLine(QPointF(r.left(), r.top() + 10), QPointF(r.right(), r.top() + 10));
            break;
        }
        case 2: {  // game over: a chequered flag
            p.drawLine(QPointF(r.left() + 2, r.bottom()), QPointF(r.left() + 2, r.top()));
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 3; ++j)
                    if ((i + j) % 2 == 0)
                        p.fillRect(QRectF(r.left() + 3 + i * 4, r.top() + j * 4, 4, 4), ink);
            break;
        }
        case 3: {  // project sheet: script pages
            p.drawRect(QRectF(r.left() + 3, r.top(), r.width() - 6, r.height()));
            for (int i = 0; i < 4; ++i)
                p.drawLine(QPointF(r.left() + 6, r.top() + 5 + i * 4),
                           QPointF(r.right() - 6, r.top() + 5 + i * 4));
            break;
        }
        case 4: {  // production: a camera
            QPainterPath cam;
            cam.addRoundedRect(QRectF(r.left(), r.top() + 7, r.width() * 0.7, r.height() - 8), 2,
                               2);
            cam.addEllipse(QPointF(r.left() + 4, r.top() + 4), 4, 4);
            cam.addEllipse(QPointF(r.left() + 12, r.top() + 4), 4, 4);
            QPolygonF lens{{r.right() - 5, r.top() + 10},
                           {r.right(), r.top() + 7},
                           {r.right(), r.bottom()},
                           {r.right() - 5, r.bottom() - 3}};
            cam.addPolygon(lens);
            fill(cam);
            break;
        }
        case 5: {  // story sources: an open book
            QPainterPath book;
            book.moveTo(c.x(), r.top() + 4);
            book.quadTo(r.left() + 4, r.top(), r.left(), r.top() + 3);
            book.lineTo(r.left(), r.bottom() - 2);
            book.quadTo(r.left() + 4, r.bottom() - 5, c.x(), r.bottom());
            book.quadTo(r.right() - 4, r.bottom() - 5, r.right(), r.bottom() - 2);
            book.lineTo(r.right(), r.top() + 3);
            book.quadTo(r.right() - 4, r.top(), c.x(), r.top() + 4);
            p.drawPath(book);
            p.drawLine(QPointF(c.x(), r.top() + 4), QPointF(c.x(), r.bottom()));
            break;
        }
        case 6: {  // studio office: the studio building with its door and windows
            p.drawRect(QRectF(r.left() + 1, r.top() + 6, r.width() - 2, r.height() - 6));
            p.drawLine(QPointF(r.left() - 1, r.top() + 6), QPointF(c.x(), r.top()));
            p.drawLine(QPointF(c.x(), r.top()), QPointF(r.right() + 1, r.top() + 6));
            p.fillRect(QRectF(c.x() - 2.5, r.bottom() - 7, 5, 7), ink);
            for (int i : {-1, 1}) p.fillRect(QRectF(c.x() + i * 6 - 2, r.top() + 9, 4, 3.5), ink);
            break;
        }
        case 7: {  // reports: a bar chart
            for (int i = 0; i < 4; ++i) {
                double h = 5 + i * 4;
                p.fillRect(QRectF(r.left() + 1 + i * 5, r.bottom() - h, 3.5, h), ink);
            }
            p.drawLine(QPointF(r.left(), r.bottom() + 1), QPointF(r.right(), r.bottom() + 1));
            break;
        }
        case 8: {  // department heads: a person with a star
            QPainterPath who;
            who.addEllipse(QPointF(c.x() - 2, r.top() + 5), 4.5, 4.5);
            who.addRoundedRect(QRectF(c.x() - 9, r.top() + 11, 14, 10), 5, 5);
            fill(who);
            p.fillPath(StarPath(QPointF(r.right() - 2, r.top() + 3), 5, 2.2), ink);
            break;
        }
        case 9: {  // release calendar: a calendar page
            p.drawRect(QRectF(r.left(), r.top() + 3, r.width(), r.height() - 3));
            p.fillRect(QRectF(r.left(), r.top() + 3, r.width(), 4), ink);
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    p.fillRect(QRectF(r.left() + 3 + i * 5.5, r.top() + 9 + j * 4, 2.5, 2), ink);
            break;
        }
        case 10: {  // bank: a pillared hall under its pediment
            QPainterPath roof;
            roof.moveTo(r.left() - 1, r.top() + 6);
            roof.lineTo(c.x(), r.top());
            roof.lineTo(r.right() + 1, r.top() + 6);
            roof.closeSubpath();
            fill(roof);
            for (int i = 0; i < 4; ++i)
                p.fillRect(QRectF(r.left() + 1 + i * 5.3, r.top() + 8, 2.6, r.height() - 11), ink);
            p.fillRect(QRectF(r.left() - 1, r.bottom() - 2, r.width() + 2, 2.5), ink);
            break;
        }
        case 11: {  // the trade paper
            p.drawRect(r);
            p.fillRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, 4), ink);
            p.drawLine(QPointF(r.left() + 3, r.top() + 10), QPointF(c.x() - 1, r.top() + 10));
            p.drawLine(QPointF(r.left() + 3, r.top() + 14), QPointF(c.x() - 1, r.top() + 14));
            p.fillRect(QRectF(c.x() + 1, r.top() + 9, r.width() / 2 - 3, 7), ink);
            break;
        }
        case 12: {  // production deals: a contract and a pen
            p.drawRect(QRectF(r.left(), r.top(), r.width() - 6, r.height()));
            p.drawLine(QPointF(r.left() + 3, r.top() + 5), QPointF(r.right() - 9, r.top() + 5));
            p.drawLine(QPointF(r.left() + 3, r.top() + 9), QPointF(r.right() - 9, r.top() + 9));
            p.drawLine(QPointF(r.right(), r.top() + 4), QPointF(r.left() + 8, r.bottom() - 2));
            break;
        }
        case 13: {  // standings: the podium of the first three
            p.fillRect(QRectF(r.left(), r.bottom() - 7, 6, 7), ink);
            p.fillRect(QRectF(c.x() - 3, r.bottom() - 12, 6, 12), ink);
            p.fillRect(QRectF(r.right() - 6, r.bottom() - 5, 6, 5), ink);
            p.fillPath(StarPath(QPointF(c.x(), r.top() + 3), 4.5, 2), ink);
            break;
        }
        case 14: {  // hall of fame: a trophy
            QPainterPath cup;
            cup.moveTo(r.left() + 3, r.top());
            cup.lineTo(r.right() - 3, r.top());
            cup.quadTo(r.right() - 3, c.y() + 2, c.x(), c.y() + 3);
            cup.quadTo(r.left() + 3, c.y() + 2, r.left() + 3, r.top());
            cup.addRect(QRectF(c.x() - 1.5, c.y() + 3, 3, 5));
            cup.addRect(QRectF(c.x() - 6, r.bottom() - 3, 12, 3));
            fill(cup);
            p.drawArc(QRectF(r.left() - 1, r.top() + 1, 6, 8), 90 * 16, 180 * 16);
            p.drawArc(QRectF(r.right() - 5, r.top() + 1, 6, 8), -90 * 16, 180 * 16);
            break;
        }
        case 15:
            label("$", 20);
            break;  // personal wealth
        case 16: {  // award history: a medal on its ribbon
            QPainterPath ribbon;
            ribbon.moveTo(c.x() - 7, r.top());
            ribbon.lineTo(c.x() - 1, c.y());
            ribbon.lineTo(c.x() + 1, c.y());
            ribbon.lineTo(c.x() + 7, r.top());
            ribbon.lineTo(c.x() + 3, r.top());
            ribbon.lineTo(c.x(), c.y() - 4);
            ribbon.lineTo(c.x() - 3, r.top());
            ribbon.closeSubpath();
            fill(ribbon);
            p.drawEllipse(QPointF(c.x(), c.y() + 4), 6.5, 6.5);
            p.fillPath(StarPath(QPointF(c.x(), c.y() + 4), 4.5, 2), ink);
            break;
        }
        case 17:
            Reel(p, c, 9.5, ink);
            break;  // film vault
        case 18: {  // talent pool: a crowd of three, the middle one in front
            for (int k : {-1, 1, 0}) {
                QPainterPath who;
                double x = c.x() + k * 6.5;
                double y = k == 0 ? 0 : -2;
                who.addEllipse(QPointF(x, r.top() + 6 + y), 3.5, 3.5);
                who.addRoundedRect(QRectF(x - 5, r.top() + 11 + y, 10, 9), 4, 4);
                if (k == 0) p.strokePath(who, QPen(QColor(0, 0, 0, 90), 2));
                fill(who);
            }
            break;
        }
        case 19: {  // manual: the red book with a question mark, red in every scheme
            p.setPen(QPen(QColor(90, 10, 10), 1.2));
            p.setBrush(QColor(200, 30, 30));
            p.drawRoundedRect(r.adjusted(2, 0, -2, 0), 2, 2);
            p.fillRect(QRectF(r.left() + 2, r.top(), 3, r.height()), QColor(130, 15, 15));
            p.setPen(Qt::white);
            label("?", 15);
            break;
        }
        case 20: {  // companion: a heart
            QPainterPath heart;
            heart.moveTo(c.x(), r.bottom() - 1);
            heart.cubicTo(r.left() - 4, c.y(), r.left() + 2, r.top() - 2, c.x(), r.top() + 5);
            heart.cubicTo(r.right() - 2, r.top() - 2, r.right() + 4, c.y(), c.x(), r.bottom() - 1);
            fill(heart);
            break;
        }
        case 21: {  // agenda: the assistant's speech bubble
            QPainterPath bubble;
            bubble.addRoundedRect(QRectF(r.left(), r.top(), r.width(), r.height() - 6), 6, 6);
            bubble.moveTo(r.left() + 5, r.bottom() - 7);
            bubble.lineTo(r.left() + 3, r.bottom());
            bubble.lineTo(r.left() + 11, r.bottom() - 7);
            fill(bubble);
            break;
        }
        case 22: {  // end turn: an arrow round to the next month
            p.drawArc(r.adjusted(1, 1, -1, -1), 60 * 16, 280 * 16);
            QPainterPath head;
            head.moveTo(r.right() - 1, r.top() - 1);
            head.lineTo(r.right() + 1, r.top() + 8);
            head.lineTo(r.right() - 8, r.top() + 5);
            fill(head);
            break;
        }
        case 23:
            label("10", 14);
            p.drawRect(r);
            break;  // top ten
        case 24: {  // welcome: a key
            p.drawEllipse(QPointF(r.left() + 5, c.y()), 4.5, 4.5);
            p.drawLine(QPointF(r.left() + 9.5, c.y()), QPointF(r.right(), c.y()));
            p.drawLine(QPointF(r.right() - 3, c.y()), QPointF(r.right() - 3, c.y() + 5));
            p.drawLine(QPointF(r.right() - 7, c.y()), QPointF(r.right() - 7, c.y() + 4));
            break;
        }
        case 25: {  // about: an "i" in a circle
            p.drawEllipse(r);
            label("i", 14);
            break;
        }
        default:
            break;
    }
}

struct Scheme {
    const char* file;
    QColor tile, ink, markTile, markInk;
};

const std::array<Scheme, 6> kSchemes = {{
    {"mBar.bmp", QColor(124, 127, 19), QColor(250, 246, 200), QColor(203, 207, 66),
     QColor(40, 30, 0)},
    {"mBarBlack.bmp", QColor(30, 30, 30), QColor(220, 220, 220), QColor(120, 120, 120),
     QColor(255, 255, 255)},
    {"mBarBlue.bmp", QColor(30, 60, 130), QColor(220, 232, 255), QColor(90, 150, 240),
     QColor(10, 20, 60)},
    {"mBarGreen.bmp", QColor(30, 100, 50), QColor(220, 255, 220), QColor(90, 200, 110),
     QColor(10, 50, 20)},
    {"mBarRed.bmp", QColor(130, 30, 30), QColor(255, 225, 215), QColor(230, 90, 80),
     QColor(60, 10, 10)},
    {"mBarSoftGold.bmp", QColor(170, 140, 80), QColor(70, 50, 20), QColor(240, 215, 140),
     QColor(90, 60, 10)},
}};

// One icon: an aliased rounded tile (so its edge meets the key colour cleanly) with a
// bevel and the glyph drawn smooth inside it.
void MenuIcon(QPainter& p, const QRectF& cell, int entry, const QColor& tile, const QColor& ink,
              bool marked) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(tile.darker(170));
    p.drawRoundedRect(cell.adjusted(1, 1, -1, -1), 6, 6);
    QLinearGradient g(cell.topLeft(), cell.bottomLeft());
    g.setColorAt(0, tile.lighter(135));
    g.setColorAt(1, tile.darker(115));
    p.setBrush(g);
    p.drawRoundedRect(cell.adjusted(2, 2, -2, -2), 5, 5);
    Smooth(p);
    if (marked) {
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cell.adjusted(3, 3, -3, -3), 4, 4);
    }
    MenuGlyph(p, cell, entry, ink);
}

QImage MenuStrip(const Scheme& scheme) {
    QImage strip(kCell * kEntries, 36 + kCell, QImage::Format_RGB32);
    strip.fill(kKey);
    QPainter p(&strip);
    for (int n = 0; n < kEntries; ++n) {
        MenuIcon(p, QRectF(n * kCell, 0, kCell, kCell), n, scheme.tile, scheme.ink, false);
        MenuIcon(p, QRectF(n * kCell, 36, kCell, kCell), n, scheme.markTile, scheme.markInk, true);
    }
    return strip;
}

// A menu icon on its own (the welcome screen's legend pictures), on the panel's black.
QImage LegendIcon(int entry) {
    QImage icon = NewImage(kCell, kCell, Qt::black);
    QPainter p(&icon);
    MenuIcon(p, QRectF(0, 0, kCell, kCell), entry, kSchemes[0].tile, kSchemes[0].ink, false);
    return icon;
}

// ---- Statue, portraits, people ------------------------------------------------------------

QImage AwardStatue() {
    QImage image(25, 70, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Statuette(p, QRectF(0, 1, 25, 69), QColor(220, 170, 40));
    p.end();
    return KeyOut(image);
}

// A portrait on a studio backdrop: a soft-lit wall, a hint of a film poster.
QImage Portrait(int w, int h, std::uint32_t seed, bool female, const QColor& backdrop) {
    QImage image = NewImage(w, h);
    QPainter p(&image);
    Smooth(p);
    Dice dice(seed);
    QRadialGradient light(w * 0.4, h * 0.3, w * 0.9);
    light.setColorAt(0, backdrop.lighter(160));
    light.setColorAt(1, backdrop.darker(180));
    p.fillRect(image.rect(), light);
    if (w >= 300) {
        FilmStrip(p, QRectF(w * 0.78, 0, w * 0.16, h), QColor(30, 30, 30, 140), true);
    }
    Person(p, QRectF(w * 0.05, h * 0.06, w * 0.9, h * 0.94), RandomLook(dice, female));
    return image;
}

// The fallback portrait: a grey silhouette with "No Photo".
QImage NoPhoto(int w, int h, const QString& text) {
    QImage image = NewImage(w, h);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(110, 110, 120), QColor(50, 50, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 160));
    p.drawEllipse(QPointF(w / 2.0, h * 0.36), w * 0.18, w * 0.2);
    p.drawChord(QRectF(w * 0.14, h * 0.58, w * 0.72, h * 0.7), 0, 180 * 16);
    Caption(p, QRectF(0, h * 0.8, w, h * 0.2), text, "Liberation Sans", h * 0.08, Qt::white);
    return image;
}

QImage AssistantPicture(int n) {
    static const QColor kBackdrops[] = {QColor(70, 80, 110), QColor(100, 70, 60),
                                        QColor(60, 90, 80),  QColor(90, 80, 40),
                                        QColor(80, 60, 100), QColor(50, 70, 100)};
    bool female = n % 2 == 0;
    return Portrait(350, 450, 500 + n * 37, female, kBackdrops[n % 6]);
}

QImage CompanionPicture() {
    QImage image = NewImage(350, 450);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(60, 20, 50), QColor(200, 90, 70));
    Dice dice(4242);
    Stars(p, QRectF(0, 0, 350, 200), 60, dice);
    // A sunset over the studio town behind the companion.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 120, 160));
    p.drawEllipse(QPointF(260, 260), 70, 70);
    Skyline(p, QRectF(0, 230, 350, 120), QColor(40, 20, 40), QColor(255, 210, 130), dice);
    Look look = RandomLook(dice, true);
    look.hairStyle = 1;
    look.clothes = QColor(150, 30, 60);
    Person(p, QRectF(20, 40, 310, 410), look);
    return image;
}

// ---- Rooms and screens ----------------------------------------------------------------

QImage OfficePicture(int n) {
    static const QColor kWalls[] = {
        QColor(150, 130, 90),  QColor(90, 110, 130), QColor(130, 90, 80),   QColor(100, 120, 90),
        QColor(160, 150, 130), QColor(80, 80, 100),  QColor(140, 110, 120), QColor(110, 100, 70),
        QColor(90, 120, 120),  QColor(150, 120, 70)};
    QImage image = NewImage(1022, 500);
    QPainter p(&image);
    Dice dice(9000 + n);
    Office(p, image.rect(), dice, kWalls[(n - 1) % 10], QColor(110, 80, 55));
    return image;
}

// One office layer for the office builder: the screen's width by 500 pixels, magenta where
// the layers below show through.
QImage OfficeLayer(const std::function<void(QPainter&, const QRectF&)>& draw) {
    QImage layer(1024, 500, QImage::Format_ARGB32);
    layer.fill(Qt::transparent);
    QPainter p(&layer);
    draw(p, QRectF(0, 0, 1024, 500));
    p.end();
    return KeyOut(layer);
}

// Two of each layer, in styles that mix well.
void OfficeLayers(const fs::path& office) {
    Dice dice(4711);
    OfficeStyle day = RandomOfficeStyle(dice, QColor(150, 130, 90), QColor(110, 80, 55));
    day.night = false;
    day.windowLeft = 0.55;
    OfficeStyle night = RandomOfficeStyle(dice, QColor(80, 95, 120), QColor(120, 40, 45));
    night.night = true;
    night.windowLeft = 0.55;
    night.wood = QColor(60, 40, 30);
    const std::pair<const char*, OfficeStyle> styles[] = {{"sand", day}, {"blue", night}};
    for (const auto& [name, style] : styles) {
        std::string n = name;
        Save(OfficeLayer([&](QPainter& p, const QRectF& r) { OfficeView(p, r, style); }),
             office / "Office_BG" / (style.night ? "town_by_night.bmp" : "town_by_day.bmp"));
        Save(OfficeLayer([&](QPainter& p, const QRectF& r) { OfficeFloor(p, r, style); }),
             office / "Office_Floor" / (n == "sand" ? "oak_boards.bmp" : "red_carpet.bmp"));
        Save(OfficeLayer([&](QPainter& p, const QRectF& r) { OfficeWalls(p, r, style); }),
             office / "Office_Walls" / ("panelled_" + n + ".bmp"));
        Save(OfficeLayer([&](QPainter& p, const QRectF& r) { OfficeOther(p, r, style); }),
             office / "Office_Other" /
                 (n == "sand" ? "posters_and_books.bmp" : "premiere_posters.bmp"));
        Save(OfficeLayer([&](QPainter& p, const QRectF& r) { OfficeFurniture(p, r, style); }),
             office / "Office_Furniture" / (n == "sand" ? "oak_desk.bmp" : "walnut_desk.bmp"));
    }
}

// framed: the stepped frame and the corner chevrons of a whole screen are drawn too.
QImage GoldBackground(int w, int h, double darken, bool framed = true) {
    QImage image = NewImage(w, h);
    QPainter p(&image);
    DecoPattern(p, image.rect(), QColor(200, 190, 90).darker(static_cast<int>(100 * darken)),
                QColor(60, 58, 12).darker(static_cast<int>(100 * darken)), framed);
    return image;
}

// The skin: the backdrop of the small windows (the paper, saved games, choosers), which show
// its top-left corner with their labels on it in the skin's text colour, black. A light gold
// sunburst, so that the black labels read on it, without the frame and corner ornaments of a
// whole screen, which ran through those labels.
QImage SkinBackground() {
    QImage image = NewImage(1024, 768);
    QPainter p(&image);
    DecoPattern(p, image.rect(), QColor(238, 220, 140), QColor(184, 160, 72), false);
    return image;
}

// The assistant window's backdrop (724 x 484): the skin's light gold, on which the skin's black
// texts read, with a thin rule round its edge. The window's text panel shows the part of it
// that lies behind the panel, so no frame line or ornament may cross that part.
QImage AssistantBackground() {
    QImage image = NewImage(724, 484);
    QPainter p(&image);
    DecoPattern(p, image.rect(), QColor(238, 220, 140), QColor(184, 160, 72), false);
    p.setPen(QColor(136, 138, 38));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 723, 483);
    return image;
}

QImage MidStrip() {
    QImage image = NewImage(1022, 29);
    QPainter p(&image);
    Gradient(p, image.rect(), QColor(203, 207, 66), QColor(136, 138, 38));
    p.setPen(QColor(230, 232, 140));
    p.drawLine(0, 0, 1021, 0);
    p.setPen(QColor(90, 92, 20));
    p.drawLine(0, 28, 1021, 28);
    for (int x = 8; x < 1022; x += 24) {
        p.fillRect(QRectF(x, 12, 4, 4), QColor(124, 127, 19));
    }
    return image;
}

// The background designer's frame over a whole 1024 x 768 screen: magenta (clear) except the
// gold rules round the menu bar, project list, tab strip and main panel, the black title
// blocks, the two corner buttons and the project list's mark. Every pixel is set exactly.
QImage DesignerFrame() {
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QColor gold(212, 175, 55);
    const QColor dark(0, 0, 0);
    auto fill = [&](int x1, int y1, int x2, int y2, QColor c) {  // corners included
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) image.setPixelColor(x, y, c);
    };
    for (int row : {0, 63, 236, 266, 767}) fill(0, row, 1023, row, gold);
    fill(0, 0, 0, 767, gold);
    fill(1023, 0, 1023, 767, gold);
    fill(312, 1, 711, 26, dark);
    fill(32, 5, 306, 26, dark);
    fill(717, 5, 992, 26, dark);
    for (int left : {5, 998}) {
        fill(left, 5, left + 21, 26, dark);
        fill(left, 5, left + 21, 5, gold);
        fill(left, 26, left + 21, 26, gold);
        fill(left, 5, left, 26, gold);
        fill(left + 21, 5, left + 21, 26, gold);
        for (int k = 6; k <= 15; ++k) {  // a cross on the left button, a bar on the right one
            if (left == 5) {
                image.setPixelColor(left + k, 5 + k, gold);
                image.setPixelColor(left + 21 - k, 5 + k, gold);
            } else {
                image.setPixelColor(left + k, 20, gold);
            }
        }
    }
    fill(978, 117, 988, 121, gold);
    return image;
}

// The designer's frame for an assistant picture, 724 x 484: a two-pixel gold border, a
// two-pixel rule under the title rows and two pairs of rules down from it; magenta elsewhere.
QImage DesignerAssistantFrame() {
    QImage image(724, 484, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    const QColor gold(212, 175, 55);
    auto fill = [&](int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) image.setPixelColor(x, y, gold);
    };
    fill(0, 0, 723, 1);
    fill(0, 482, 723, 483);
    fill(0, 0, 1, 483);
    fill(722, 0, 723, 483);
    fill(0, 30, 723, 31);
    fill(352, 32, 353, 481);
    fill(370, 32, 371, 481);
    return image;
}

QImage NightTown(int w, int h, std::uint32_t seed, const QString& sign) {
    QImage image = NewImage(w, h);
    QPainter p(&image);
    Smooth(p);
    Dice dice(seed);
    Gradient(p, image.rect(), QColor(8, 10, 35), QColor(70, 40, 80));
    Stars(p, QRectF(0, 0, w, h * 0.6), w / 6, dice);
    if (!sign.isEmpty()) HillSign(p, QRectF(0, h * 0.3, w * 0.8, h * 0.4), sign);
    Searchlights(p, QRectF(0, 0, w, h * 0.85), 4, dice);
    Skyline(p, QRectF(0, h * 0.45, w, h * 0.55), QColor(18, 18, 34), QColor(255, 214, 120), dice);
    return image;
}

QImage Theater(bool lightsOn) {
    QImage image = NewImage(1024, 768);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), lightsOn ? QColor(90, 40, 40) : QColor(15, 8, 8),
             lightsOn ? QColor(40, 15, 15) : QColor(5, 2, 2));
    // The premiere plays its credits on a black panel 560 x 315 pixels, centred across the
    // window and 27 pixels from its top, over this picture stretched to the window. The screen
    // holds that panel both at 1024 x 768 (232-792 by 27-342 here) and at 1280 x 1024 (288-736
    // by 20-257 here); the curtains hang beside it and their valance above the picture.
    QRectF screen(222, 14, 580, 336);
    Curtains(p, QRectF(40, -60, 944, 520), lightsOn ? QColor(170, 20, 30) : QColor(70, 8, 14));
    QRadialGradient beam(screen.center(), 420);
    beam.setColorAt(0, lightsOn ? QColor(240, 240, 230) : QColor(200, 210, 255));
    beam.setColorAt(1, lightsOn ? QColor(180, 180, 170) : QColor(60, 70, 110));
    p.fillRect(screen, beam);
    if (!lightsOn) {
        QPainterPath cone;
        cone.moveTo(512, 768);
        cone.lineTo(screen.left() + 40, screen.bottom());
        cone.lineTo(screen.right() - 40, screen.bottom());
        cone.closeSubpath();
        p.fillPath(cone, QColor(200, 210, 255, 20));
    }
    Seats(p, QRectF(0, 470, 1024, 300), lightsOn ? QColor(200, 40, 50) : QColor(90, 20, 25), 6);
    // Wall lamps.
    for (int x : {60, 964}) {
        QRadialGradient lamp(x, 250, 60);
        lamp.setColorAt(0, lightsOn ? QColor(255, 220, 150, 230) : QColor(255, 200, 120, 60));
        lamp.setColorAt(1, QColor(255, 220, 150, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(lamp);
        p.drawEllipse(QPointF(x, 250), 60, 60);
    }
    return image;
}

QImage Marquee() {
    // The premiere screen prints the stars' names and the title into this picture, stretched to
    // the panel: names from y 405 (450 with two names), the title below them, between x 305 and
    // 716 of the 1024 x 768 picture. The sign's face is drawn around that band.
    QImage image = NightTown(1024, 768, 31, QString());
    QPainter p(&image);
    Smooth(p);
    const QRectF front(200, 210, 624, 558);
    const QRectF sign(262, 330, 500, 190);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(25, 20, 30));
    p.drawRect(front);
    Caption(p, QRectF(front.left(), 230, front.width(), 70), "THE VELMORA", "Liberation Serif", 52,
            QColor(255, 210, 90));
    QLinearGradient face(sign.topLeft(), sign.bottomLeft());
    face.setColorAt(0, QColor(250, 240, 210));
    face.setColorAt(1, QColor(220, 205, 170));
    p.setBrush(face);
    p.drawRect(sign);
    // Bulbs around the sign.
    p.setBrush(QColor(255, 230, 120));
    for (double x = sign.left() - 10; x <= sign.right() + 10; x += 20) {
        for (double y : {sign.top() - 12, sign.bottom() + 12}) p.drawEllipse(QPointF(x, y), 5, 5);
    }
    for (double y = sign.top(); y <= sign.bottom(); y += 20) {
        for (double x : {sign.left() - 12, sign.right() + 12}) p.drawEllipse(QPointF(x, y), 5, 5);
    }
    Caption(p, QRectF(sign.left(), sign.top() + 12, sign.width(), 44), "NOW SHOWING",
            "Liberation Sans", 22, QColor(150, 40, 40));
    // The doors under the marquee.
    for (int d = 0; d < 4; ++d) {
        QRectF door(262 + d * 130, 600, 90, 168);
        Gradient(p, door, QColor(200, 150, 60), QColor(90, 60, 20));
        p.fillRect(door.adjusted(10, 10, -10, -70), QColor(255, 230, 170, 180));
    }
    return image;
}

QImage AwardStage() {
    QImage image = NewImage(1024, 501);
    QPainter p(&image);
    Smooth(p);
    Dice dice(77);
    Gradient(p, image.rect(), QColor(20, 10, 40), QColor(80, 20, 40));
    Searchlights(p, QRectF(0, 0, 1024, 501), 5, dice);
    Curtains(p, QRectF(0, 0, 1024, 501), QColor(120, 20, 60),
             static_cast<double>(award_stage::kRailY) / award_stage::kHeight);
    // Stage and podium.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 30));
    const int floorTop = award_stage::kStageEdge.top + award_stage::kStageEdge.height;
    p.drawRect(QRectF(0, floorTop, 1024, 501 - floorTop));
    p.setBrush(QColor(190, 150, 60));
    const auto rect = [](const award_stage::Box& b) {
        return QRectF(b.left, b.top, b.width, b.height);
    };
    p.drawRect(rect(award_stage::kStageEdge));
    Gradient(p, rect(award_stage::kLectern), QColor(180, 140, 50), QColor(90, 60, 20));
    // A giant statuette at each side of the stage.
    for (const award_stage::Box& statue : award_stage::kStatues)
        Statuette(p, rect(statue), QColor(230, 180, 50));
    return image;
}

QImage Bank() {
    // The bank at night: the screen's lines are drawn straight onto this picture, so it stays
    // dark enough for the player's text colours.
    QImage image = NewImage(1024, 501);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(8, 12, 32), QColor(30, 26, 42));
    p.setPen(Qt::NoPen);
    // Steps, columns and pediment of the bank.
    p.setBrush(QColor(62, 64, 78));
    QPolygonF pediment{{200, 150}, {512, 50}, {824, 150}};
    p.drawPolygon(pediment);
    p.fillRect(QRectF(210, 150, 604, 24), QColor(54, 56, 70));
    for (int i = 0; i < 7; ++i) {
        QRectF column(236 + i * 86, 174, 40, 220);
        QLinearGradient g(column.topLeft(), column.topRight());
        g.setColorAt(0, QColor(38, 40, 50));
        g.setColorAt(0.5, QColor(88, 90, 104));
        g.setColorAt(1, QColor(34, 36, 46));
        p.fillRect(column, g);
    }
    for (int s = 0; s < 4; ++s)
        p.fillRect(QRectF(180 - s * 20, 394 + s * 18, 664 + s * 40, 18),
                   QColor(58 - s * 8, 58 - s * 8, 68 - s * 8));
    // Lamps on the steps; the middle, where the lines stand, stays plain.
    for (const int x : {150, 874}) {
        QRadialGradient glow(QPointF(x, 380), 60);
        glow.setColorAt(0, QColor(255, 220, 140, 160));
        glow.setColorAt(1, QColor(255, 220, 140, 0));
        p.setBrush(glow);
        p.drawEllipse(QPointF(x, 380), 60, 60);
        p.fillRect(QRectF(x - 3, 380, 6, 70), QColor(30, 30, 36));
    }
    return image;
}

QImage EditingSuite() {
    QImage image = NewImage(1024, 501);
    QPainter p(&image);
    Smooth(p);
    Dice dice(55);
    Gradient(p, image.rect(), QColor(30, 30, 40), QColor(10, 10, 15));
    // Monitors on a console.
    for (int i = 0; i < 3; ++i) {
        QRectF monitor(150 + i * 250, 90, 220, 150);
        p.fillRect(monitor.adjusted(-8, -8, 8, 8), QColor(50, 50, 55));
        Gradient(p, monitor, QColor::fromHsv(dice.Below(360), 120, 200), QColor(20, 20, 40));
        Skyline(p, QRectF(monitor.left(), monitor.top() + 60, monitor.width(), 90),
                QColor(20, 20, 30), QColor(255, 220, 130), dice);
    }
    p.fillRect(QRectF(0, 300, 1024, 201), QColor(60, 50, 45));
    p.fillRect(QRectF(0, 300, 1024, 10), QColor(90, 80, 70));
    Reel(p, QPointF(180, 390), 70, QColor(170, 170, 180));
    Reel(p, QPointF(844, 390), 70, QColor(170, 170, 180));
    FilmStrip(p, QRectF(250, 380, 524, 40), QColor(40, 30, 20), false);
    // Slider rows of the mixing desk.
    for (int i = 0; i < 16; ++i) {
        p.fillRect(QRectF(330 + i * 24, 440, 4, 50), QColor(30, 30, 30));
        p.fillRect(QRectF(325 + i * 24, 450 + dice.Below(30), 14, 8), QColor(200, 200, 210));
    }
    return image;
}

QImage FameHall() {
    QImage image = NewImage(1024, 501);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(50, 30, 20), QColor(20, 10, 5));
    // A marble floor in perspective with stars set in it.
    QPolygonF floor{{0, 501}, {300, 300}, {724, 300}, {1024, 501}};
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 50));
    p.drawPolygon(floor);
    for (int i = 0; i < 5; ++i) {
        double y = 320 + i * 38;
        double scale = 0.6 + i * 0.25;
        for (int k = -2; k <= 2; ++k) {
            QPointF c(512 + k * 150 * scale, y);
            p.fillPath(StarPath(c, 14 * scale, 6 * scale), QColor(230, 190, 90));
        }
    }
    // Columns with plaques.
    for (int i = 0; i < 6; ++i) {
        double x = 40 + i * 180;
        Gradient(p, QRectF(x, 20, 50, 290), QColor(200, 170, 110), QColor(110, 80, 40));
        p.fillRect(QRectF(x - 6, 20, 62, 12), QColor(220, 190, 130));
        if (i < 5) {
            QRectF plaque(x + 70, 100, 90, 120);
            p.setBrush(QColor(170, 130, 50));
            p.drawRoundedRect(plaque, 8, 8);
            p.fillPath(StarPath(plaque.center(), 26, 11), QColor(255, 230, 150));
        }
    }
    // The title in the one band the hall's figures leave empty: the top row over the second
    // and third columns.
    const fame_hall_art::Box& t = fame_hall_art::kTitle;
    Caption(p, QRectF(t.left, t.top, t.width, t.height), "HALL OF FAME", "Liberation Serif", 14,
            QColor(255, 220, 130));
    return image;
}

// A world map of rounded land masses on a blue ocean with a grid.
QImage WorldMap(int w, int h, bool faded) {
    QImage image = NewImage(w, h);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(20, 60, 120), QColor(10, 30, 80));
    p.setPen(QPen(QColor(120, 170, 230, 70), 1));
    for (int x = 0; x < w; x += w / 16) p.drawLine(x, 0, x, h);
    for (int y = 0; y < h; y += h / 8) p.drawLine(0, y, w, y);
    struct Blob {
        double x, y, rx, ry;
    };
    static const Blob kLand[] = {
        {0.18, 0.28, 0.11, 0.14}, {0.24, 0.46, 0.05, 0.1},  {0.28, 0.7, 0.06, 0.16},
        {0.12, 0.2, 0.06, 0.07},  {0.5, 0.26, 0.07, 0.08},  {0.52, 0.58, 0.08, 0.18},
        {0.66, 0.3, 0.16, 0.15},  {0.72, 0.48, 0.07, 0.08}, {0.84, 0.74, 0.07, 0.07},
        {0.46, 0.18, 0.04, 0.05}, {0.82, 0.3, 0.05, 0.1},   {0.36, 0.12, 0.04, 0.05}};
    // Each land mass is a cluster of overlapping ovals, so the coasts are irregular.
    Dice dice(21);
    QPainterPath land;
    for (const Blob& b : kLand) {
        for (int k = 0; k < 9; ++k) {
            double a = dice.Between(0, 2 * M_PI);
            double d = dice.Between(0.0, 0.55);
            QPointF c(b.x * w + std::cos(a) * d * b.rx * w, b.y * h + std::sin(a) * d * b.ry * h);
            land.addEllipse(c, b.rx * w * dice.Between(0.35, 0.7),
                            b.ry * h * dice.Between(0.35, 0.7));
        }
    }
    // Ovals that overlap join into one coast (the default odd-even rule would cut rings).
    land.setFillRule(Qt::WindingFill);
    land = land.simplified();
    p.setPen(QPen(QColor(230, 210, 140), 1.5));
    p.setBrush(faded ? QColor(90, 120, 80) : QColor(70, 140, 70));
    p.drawPath(land);
    // Premiere cities as golden dots.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 80));
    for (const Blob& b : kLand) p.drawEllipse(QPointF(b.x * w + 4, b.y * h - 3), 4, 4);
    if (faded) p.fillRect(image.rect(), QColor(0, 0, 0, 120));
    return image;
}

// The wealth map: a town seen from above with an airfield, a harbour, hills and a gallery.
QImage Freeway() {
    QImage image = NewImage(1024, 501);
    QPainter p(&image);
    Smooth(p);
    p.fillRect(image.rect(), QColor(120, 150, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 100, 170));
    QPainterPath sea;
    sea.moveTo(0, 501);
    sea.lineTo(0, 330);
    sea.cubicTo(200, 300, 300, 420, 460, 400);
    sea.cubicTo(600, 380, 700, 501, 700, 501);
    sea.closeSubpath();
    p.drawPath(sea);
    p.setBrush(QColor(90, 120, 60));
    p.drawEllipse(QPointF(830, 120), 180, 110);  // the hills
    // Freeways.
    QPen road(QColor(70, 70, 75), 18, Qt::SolidLine, Qt::RoundCap);
    p.setPen(road);
    p.drawLine(QPointF(0, 250), QPointF(1024, 200));
    p.drawLine(QPointF(520, 0), QPointF(480, 501));
    p.setPen(QPen(QColor(240, 220, 80), 2, Qt::DashLine));
    p.drawLine(QPointF(0, 250), QPointF(1024, 200));
    p.drawLine(QPointF(520, 0), QPointF(480, 501));
    // Airfield.
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(80, 60, 300, 110), QColor(160, 160, 150));
    p.fillRect(QRectF(90, 105, 280, 20), QColor(60, 60, 60));
    // Harbour piers and boats.
    for (int i = 0; i < 4; ++i) {
        p.fillRect(QRectF(180 + i * 60, 360, 10, 60), QColor(150, 120, 80));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(205 + i * 60, 430), 12, 5);
    }
    // Houses on the hills.
    Dice dice(8);
    for (int i = 0; i < 14; ++i) {
        QPointF at(700 + dice.Below(260), 60 + dice.Below(130));
        p.setBrush(QColor(230, 220, 200));
        p.drawRect(QRectF(at.x(), at.y(), 16, 12));
        p.setBrush(QColor(170, 60, 50));
        p.drawPolygon(
            QPolygonF{{at.x() - 2, at.y()}, {at.x() + 8, at.y() - 7}, {at.x() + 18, at.y()}});
    }
    // The gallery.
    p.setBrush(QColor(240, 235, 220));
    p.drawRect(QRectF(760, 330, 120, 70));
    p.setBrush(QColor(200, 190, 170));
    p.drawPolygon(QPolygonF{{750, 330}, {820, 300}, {890, 330}});
    auto tag = [&](const QRectF& r, const QString& s) {
        Caption(p, r, s, "Liberation Sans", 15, Qt::white);
    };
    tag(QRectF(80, 30, 300, 26), "AIRFIELD");
    tag(QRectF(160, 460, 260, 26), "HARBOUR");
    tag(QRectF(700, 20, 260, 26), "THE HILLS");
    tag(QRectF(730, 405, 180, 26), "GALLERY");
    return image;
}

// The year-end bonus cheque, 710 x 490: a statement stub on top (the game prints its lines at
// y 10 to 80, with "Close" in white at the top right) and the cheque below, with the date line,
// the payee line, the amount box, the words line and the memo where the game prints them.
QImage Cheque() {
    QImage image = NewImage(710, 490);
    QPainter p(&image);
    Smooth(p);
    // The stub.
    Gradient(p, QRectF(0, 0, 710, 118), QColor(246, 244, 232), QColor(232, 229, 212));
    p.fillRect(QRectF(652, 2, 56, 24), QColor(40, 90, 60));  // behind "Close"
    // The perforation between stub and cheque.
    p.setPen(QPen(QColor(120, 120, 110), 1, Qt::DashLine));
    p.drawLine(0, 118, 710, 118);
    // The cheque.
    Gradient(p, QRectF(0, 119, 710, 371), QColor(225, 240, 225), QColor(190, 215, 195));
    p.setPen(QPen(QColor(120, 160, 130, 60), 1));
    for (int y = 122; y < 490; y += 6) p.drawLine(0, y, 710, y + 20);
    p.setPen(QPen(QColor(40, 90, 60), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 125, 698, 359));
    p.setPen(QPen(QColor(40, 90, 60), 1));
    p.drawRect(QRectF(13, 132, 684, 345));
    Caption(p, QRectF(30, 145, 360, 36), "VELMORA BANK & TRUST", "Liberation Serif", 24,
            QColor(40, 90, 60), true, false);
    Caption(p, QRectF(30, 180, 360, 18), "Studio Row Branch", "Liberation Serif", 13,
            QColor(60, 100, 75), false, false);
    Caption(p, QRectF(560, 150, 120, 20), "No. 1001", "Liberation Mono", 14, QColor(60, 90, 70),
            true, false);
    p.setPen(QPen(QColor(60, 90, 70), 1));
    p.drawLine(555, 302, 680, 302);  // under the date
    p.drawLine(150, 352, 555, 352);  // under the payee
    p.drawLine(30, 380, 610, 380);   // under the amount in words
    p.drawLine(55, 475, 380, 475);   // under the memo
    p.drawLine(430, 450, 680, 450);  // the signature line
    Caption(p, QRectF(430, 452, 250, 16), "AUTHORIZED SIGNATURE", "Liberation Sans", 10,
            QColor(60, 90, 70), false, false);
    p.setBrush(QColor(248, 252, 246));
    p.drawRect(QRectF(560, 318, 112, 30));  // the amount box
    return image;
}

// The trade paper's page, 400 x 264: the masthead left of the date (which the paper prints
// right-aligned between y 22 and 63), the text area from y 67 to 213 kept plain, small print
// at the foot.
QImage Newspaper() {
    QImage image = NewImage(400, 264);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(242, 236, 218), QColor(228, 220, 198));
    const QColor ink(40, 30, 20);
    Caption(p, QRectF(6, 3, 388, 14), "ALL THE NEWS OF THE PICTURE BUSINESS", "Liberation Sans", 9,
            QColor(90, 75, 60), false, false);
    p.setPen(QPen(ink, 1));
    p.drawLine(6, 19, 394, 19);
    Caption(p, QRectF(6, 20, 300, 44), "The Daily Flix", "Liberation Serif", 34, ink, true, false);
    p.setPen(QPen(ink, 2));
    p.drawLine(6, 65, 394, 65);
    p.setPen(QPen(ink, 1));
    p.drawLine(6, 216, 394, 216);
    // Columns of small print below the stories.
    Dice dice(3);
    for (int col = 0; col < 3; ++col) {
        const double x = 8 + col * 130;
        for (double y = 222; y < 258; y += 6) {
            const double len = 120 - dice.Below(30) * (dice.Below(5) == 0 ? 1 : 0);
            p.fillRect(QRectF(x, y, len, 2), QColor(150, 140, 125));
        }
    }
    return image;
}

// The about screen lays it over its first column at its own size, above the column's seven
// rows (which start 384 pixels down a panel of at least 501).
QImage BuzzPicture() {
    QImage image = NewImage(250, 360);
    QPainter p(&image);
    Smooth(p);
    Dice dice(12);
    Gradient(p, image.rect(), QColor(40, 10, 30), QColor(10, 5, 10));
    Searchlights(p, QRectF(0, 0, 250, 360), 2, dice);
    Statuette(p, QRectF(85, 100, 80, 210), QColor(235, 185, 55));
    Caption(p, QRectF(0, 12, 250, 80), "AWARD\nBUZZ", "Liberation Serif", 30,
            QColor(255, 220, 120));
    Caption(p, QRectF(0, 318, 250, 36), "Who will take one home?", "Liberation Sans", 14,
            QColor(240, 230, 210), false);
    return image;
}

QImage OwnIdeas() {
    QImage image = NewImage(350, 450);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(110, 80, 50), QColor(60, 40, 25));
    // The sheet's heading, question and choices stand on the plain wood from the top down to
    // y 340 (twelve rows of the tallest line height): the notepad with its printed heading and
    // lines lies below them, with a pencil across its corner.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 248, 235));
    p.drawRect(QRectF(30, 352, 290, 92));
    p.setPen(QPen(QColor(150, 180, 220), 1));
    for (int y = 386; y < 444; y += 14) p.drawLine(36, y, 314, y);
    p.setPen(QPen(QColor(220, 120, 120), 1));
    p.drawLine(60, 354, 60, 442);
    Caption(p, QRectF(64, 354, 200, 28), "My Own Ideas", "Liberation Serif", 18, QColor(40, 40, 90),
            true, false);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    QFont f("Liberation Mono");
    f.setPixelSize(11);
    p.setFont(f);
    const char* lines[] = {"FADE IN: A rooftop at dawn.", "Two rivals, one camera,",
                           "no permit. ...what if?"};
    for (int i = 0; i < 3; ++i) p.drawText(QPointF(66, 397 + i * 14), lines[i]);
    p.save();
    p.translate(248, 436);
    p.rotate(-30);
    p.fillRect(QRectF(0, 0, 100, 10), QColor(240, 190, 40));
    p.fillRect(QRectF(100, 0, 12, 10), QColor(230, 150, 150));
    p.setBrush(QColor(230, 200, 150));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{{0, 0}, {-15, 5}, {0, 10}});
    p.restore();
    return image;
}

QImage DesignerPicture() {
    QImage image = NewImage(600, 400);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(60, 60, 70), QColor(30, 30, 35));
    // A photograph being cut into a window background: a frame with handles.
    QImage photo = NightTown(420, 260, 5, "VELMORA");
    p.drawImage(QPointF(90, 60), photo);
    p.setPen(QPen(QColor(255, 230, 90), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(140, 90, 300, 180));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 90));
    for (QPointF c : {QPointF(140, 90), QPointF(440, 90), QPointF(140, 270), QPointF(440, 270)})
        p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
    Caption(p, QRectF(0, 335, 600, 40), "Background Designer", "Liberation Sans", 22, Qt::white);
    return image;
}

// A studio logo: an emblem with searchlights and the studio's name on a ribbon.
QImage Logo(const QString& name, int n) {
    QImage image = NewImage(560, 315);
    QPainter p(&image);
    Smooth(p);
    Dice dice(700 + n);
    QColor hue = QColor::fromHsv((n * 37) % 360, 150, 130);
    Gradient(p, image.rect(), hue.darker(300), QColor(8, 8, 12));
    Searchlights(p, QRectF(0, 0, 560, 300), 3, dice);
    QPointF c(280, 130);
    p.setPen(QPen(QColor(240, 200, 90), 5));
    p.setBrush(hue);
    switch (n % 4) {
        case 0:
            p.drawEllipse(c, 95, 95);
            break;
        case 1:
            p.drawPolygon(QPolygonF{{280, 30}, {380, 130}, {280, 230}, {180, 130}});
            break;
        case 2:
            p.drawRoundedRect(QRectF(185, 40, 190, 180), 20, 20);
            break;
        default:
            p.drawPath(StarPath(c, 110, 50));
            break;
    }
    Reel(p, c, 42, QColor(230, 190, 80));
    // The name on a ribbon.
    QRectF ribbon(40, 225, 480, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 25, 30));
    p.drawRect(ribbon);
    p.setBrush(QColor(120, 15, 20));
    p.drawPolygon(QPolygonF{{40, 225}, {15, 257}, {40, 289}});
    p.drawPolygon(QPolygonF{{520, 225}, {545, 257}, {520, 289}});
    double size = 40;
    QFont f("Liberation Serif");
    f.setBold(true);
    do {
        f.setPixelSize(static_cast<int>(size));
        size -= 2;
    } while (QFontMetricsF(f).horizontalAdvance(name) > 450 && size > 10);
    Caption(p, ribbon, name, "Liberation Serif", size + 2, QColor(255, 225, 140));
    return image;
}

QImage CreditsBackground(int kind) {
    QImage image = NewImage(560, 315);
    QPainter p(&image);
    Smooth(p);
    Dice dice(900 + kind);
    switch (kind) {
        case 0:
            Gradient(p, image.rect(), QColor(2, 2, 12), QColor(20, 10, 40));
            Stars(p, image.rect(), 300, dice);
            break;
        case 1:
            p.fillRect(image.rect(), QColor(20, 5, 5));
            Curtains(p, image.rect(), QColor(140, 20, 30));
            p.fillRect(QRectF(112, 50, 336, 265), QColor(10, 5, 5));
            break;
        default:
            Gradient(p, image.rect(), QColor(250, 150, 80), QColor(80, 30, 70));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 220, 130));
            p.drawEllipse(QPointF(280, 220), 60, 60);
            Skyline(p, QRectF(0, 180, 560, 135), QColor(40, 20, 40), QColor(255, 200, 120), dice);
            break;
    }
    return image;
}

// The opening-credits designer's colour chart: a hue spectrum from left to right fading to grey
// from top to bottom, with a grey scale along the bottom. Magenta, the refused colour, stands in
// its top row.
QImage CreditsColourChart() {
    QImage image(175, 185, QImage::Format_RGB32);
    for (int y = 0; y < 165; ++y) {
        for (int x = 0; x < 175; ++x) {
            const int hue = x * 360 / 175;
            const int sat = 255 - y * 255 / 165;
            image.setPixelColor(x, y, QColor::fromHsv(hue, sat, 255 - y / 3));
        }
    }
    for (int y = 165; y < 185; ++y)
        for (int x = 0; x < 175; ++x)
            image.setPixelColor(x, y, QColor(x * 255 / 174, x * 255 / 174, x * 255 / 174));
    return image;
}

// A small picture element of the opening credits on a magenta ground (the key colour).
QImage CreditsElement(int kind) {
    QImage image(64, 64, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    const QColor gold(230, 190, 80);
    p.setPen(QPen(gold.darker(140), 2));
    p.setBrush(gold);
    const QPointF c(32, 32);
    switch (kind) {
        case 0:
            p.drawPath(StarPath(c, 28, 12));
            break;
        case 1:
            Reel(p, c, 26, gold);
            break;
        case 2:
            p.drawPolygon(QPolygonF{{32, 4}, {60, 32}, {32, 60}, {4, 32}});
            break;
        case 3:
            p.drawRoundedRect(QRectF(4, 18, 56, 28), 6, 6);
            break;  // a ticket
        case 4:
            p.drawEllipse(c, 26, 26);
            break;
        case 5:  // a clapper board
            p.setBrush(QColor(30, 30, 30));
            p.drawRect(QRectF(8, 24, 48, 32));
            p.setBrush(QColor(240, 240, 240));
            p.drawRect(QRectF(8, 12, 48, 10));
            break;
        case 6:
            p.drawPath(StarPath(c, 20, 20 * 0.4));
            break;
        case 7:  // a spotlight cone
            p.setBrush(QColor(255, 250, 200));
            p.drawPolygon(QPolygonF{{28, 4}, {36, 4}, {60, 60}, {4, 60}});
            break;
        case 8:
            p.drawRect(QRectF(6, 20, 52, 24));
            break;  // a film frame
        default:    // a laurel: two arcs of leaves
            for (int k = 0; k < 6; ++k) {
                p.drawEllipse(QPointF(16 + k * 2, 52 - k * 8), 5, 3);
                p.drawEllipse(QPointF(48 - k * 2, 52 - k * 8), 5, 3);
            }
            break;
    }
    p.end();
    return KeyOut(image);
}

// The sound-system card shown while the intro sound of the end credits plays.
QImage SoundSystemCard() {
    QImage image = NewImage(560, 315);
    QPainter p(&image);
    Smooth(p);
    Gradient(p, image.rect(), QColor(5, 5, 10), QColor(30, 30, 45));
    p.setPen(QPen(QColor(200, 200, 215), 3));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) p.drawEllipse(QPointF(280, 120), 30.0 + 22 * k, 30.0 + 22 * k);
    p.setBrush(QColor(200, 200, 215));
    p.drawEllipse(QPointF(280, 120), 14, 14);
    Caption(p, QRectF(0, 220, 560, 50), "DRAVIK SOUND SYSTEM", "Liberation Sans", 30,
            QColor(225, 225, 240));
    Caption(p, QRectF(0, 265, 560, 30), "in selected theatres", "Liberation Serif", 16,
            QColor(150, 150, 170));
    return image;
}

// The portrait file of an agent: the name in lower case, dots and blanks made "_".
QString AgentPictureName(const QString& name) {
    QString file = name.trimmed().toLower();
    file.replace('.', '_').replace(' ', '_');
    return file + ".jpg";
}

// An end-credits design: a frame drawn over the background, magenta where it shows through.
QImage CreditsDesign(int kind) {
    QImage image(560, 315, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    Smooth(p);
    if (kind == 0) {  // film strips along the top and the bottom
        FilmStrip(p, QRectF(0, 0, 560, 36), QColor(25, 20, 15), false);
        FilmStrip(p, QRectF(0, 279, 560, 36), QColor(25, 20, 15), false);
    } else {  // a gold frame with stepped corners
        QPen pen(QColor(220, 180, 70), 3);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(6 + k * 6, 6 + k * 6, 548 - k * 12, 303 - k * 12));
        for (QPointF c : {QPointF(24, 24), QPointF(536, 24), QPointF(24, 291), QPointF(536, 291)}) {
            p.fillPath(StarPath(c, 12, 5), QColor(240, 200, 90));
        }
    }
    p.end();
    return KeyOut(image);
}

// Studio names 1-10 from the player dictionary source, for the logos.
std::array<QString, 10> StudioNames(const fs::path& data) {
    std::array<QString, 10> names;
    for (int i = 0; i < 10; ++i)
        names[static_cast<std::size_t>(i)] = QString("Studio %1").arg(i + 1);
    for (const NumberedText& e : ReadNumberedTexts(data / "dict" / "plyrdict.txt", 50).entries) {
        if (e.number >= 1 && e.number <= 10) {
            names[static_cast<std::size_t>(e.number - 1)] =
                QString::fromStdString(FromCp1252(e.text));
        }
    }
    return names;
}

}  // namespace

void DrawPictures(const fs::path& data, const fs::path& out) {
    const fs::path mst = out / "MstPics";
    Save(ButtonSheet(), mst / "buttons.bmp");
    for (const Scheme& scheme : kSchemes)
        Save(MenuStrip(scheme), out / "PicMenuIcons" / scheme.file);
    Save(AwardStatue(), out / "PicOther" / "award.bmp");

    Save(NoPhoto(154, 154, "Agent"), mst / "Agent000.jpg");
    // A portrait for every shipped agent, under the name the game looks it up by.
    std::set<std::string> womensNames;
    for (const PatternText& n : ReadPatternList(data / "names" / "female_first_names.txt", 15, 0)) {
        womensNames.insert(n.text);
    }
    for (const NumberedText& agent : ReadNumberedTexts(data / "names" / "agents.txt", 50).entries) {
        QString name = AgentPictureName(QString::fromStdString(FromCp1252(agent.text)));
        bool woman = womensNames.count(agent.text.substr(0, agent.text.find(' '))) > 0;
        static const QColor kOffices[] = {QColor(60, 70, 90), QColor(90, 70, 60),
                                          QColor(70, 85, 70)};
        Save(Portrait(154, 154, 3000 + static_cast<std::uint32_t>(agent.number), woman,
                      kOffices[agent.number % 3]),
             out / "PicAgent" / name.toStdString());
    }
    Save(NoPhoto(125, 150, "No Photo"), mst / "NoTalentImage.jpg");
    QImage asst0 = AssistantPicture(0);
    Save(asst0, mst / "Asst0000.jpg");
    for (int n = 0; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "Asst%04d.jpg", n);
        Save(n == 0 ? asst0 : AssistantPicture(n), out / "PicAsst" / name);
    }
    QImage love = CompanionPicture();
    Save(love, mst / "Love0000.jpg");
    Save(love, out / "PicLove" / "Love0000.jpg");

    QImage defaultD = Dimmed(NightTown(1024, 501, 1, "VELMORA"), 110);
    Save(defaultD, mst / "DefaultD.jpg");
    QImage freeway = Freeway();
    Save(freeway, mst / "freeway.jpg");
    // Dark enough that the pages' lists read over it and no light place stands out.
    Save(Dimmed(freeway, 200), mst / "freewayD.jpg");
    Save(Cheque(), mst / "QVRcheck.jpg");
    Save(Newspaper(), mst / "DailyFlix.jpg");
    Save(OwnIdeas(), mst / "myowndb.jpg");
    Save(BuzzPicture(), mst / "OscarBuzz.jpg");
    Save(SoundSystemCard(), mst / "draviksoundsystem.jpg");
    Save(WorldMap(1024, 501, false), mst / "world.jpg");
    Save(WorldMap(1024, 501, true), mst / "world_f.jpg");
    Save(WorldMap(1024, 500, false), mst / "World500.jpg");

    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "office%02d.jpg", n);
        Save(OfficePicture(n), out / "PicOffice" / name);
    }
    OfficeLayers(out / "PicOffice");
    std::array<QString, 10> studios = StudioNames(data);
    for (int n = 1; n <= 10; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "QVRlogo%02d.jpg", n);
        Save(Logo(studios[static_cast<std::size_t>(n - 1)], n), out / "PicLogo" / name);
    }
    Save(Logo("Velmora Pictures", 0), out / "PicLogo" / "Logo000.jpg");

    Save(SkinBackground(), out / "PicBG" / "DefaultGold.jpg");
    // The game background shows only in the band above the screens, where the date, the menu
    // bar and the project list stand on it: its frame and corner chevrons stood under the menu
    // icons or, lowered, under the list's rows, so it is the sunburst alone.
    Save(GoldBackground(1024, 768, 1.6, false), out / "PicGameBG" / "GameBG_DefaultGold.jpg");
    Save(AssistantBackground(), out / "PicAsstBG" / "AsstBG_DefaultGold.jpg");
    Save(MidStrip(), out / "PicMidStrip" / "MidMenu_DefaultGold.jpg");

    const fs::path other = out / "PicOther";
    Save(AwardStage(), other / "awards500.jpg");
    Save(Bank(), other / "bank.jpg");
    Save(EditingSuite(), other / "editfilm.jpg");
    Save(FameHall(), other / "FameHall.jpg");
    Save(Marquee(), other / "Marquee.jpg");
    Save(Theater(true), other / "theater.jpg");
    Save(Theater(false), other / "theater02.jpg");

    const char* credits[] = {"starfield.jpg", "curtain.jpg", "sunset.jpg"};
    for (int k = 0; k < 3; ++k) Save(CreditsBackground(k), out / "PicCreditsBG" / credits[k]);
    for (int n = 1; n <= kCreditsBackgroundCount; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "background%02d.jpg", n);
        Save(CreditsBackgroundScene(n), out / "PicCreditsBG" / name);
    }
    Save(CreditsDesign(0), out / "PicCreditsBG" / "Fyrandel" / "film_strips.bmp");
    Save(CreditsDesign(1), out / "PicCreditsBG" / "Fyrandel" / "gold_frame.bmp");
    const char* elements[] = {"star.bmp",       "reel.bmp",    "diamond.bmp",    "ticket.bmp",
                              "disc.bmp",       "clapper.bmp", "small_star.bmp", "spotlight.bmp",
                              "film_frame.bmp", "laurel.bmp"};
    for (int k = 0; k < 10; ++k)
        Save(CreditsElement(k), out / "PicCreditsBG" / "Fyrandel" / elements[k]);
    Save(CreditsColourChart(), mst / "ocColors.bmp");
    Save(DesignerFrame(), mst / "bgMainBack.bmp");
    Save(DesignerAssistantFrame(), mst / "bgAsstBack.bmp");

    // The manual's designer picture and the welcome screen's legend pictures.
    Save(DesignerPicture(), out / "Manual" / "bgDesigner.jpg");
    Save(LegendIcon(24), out / "Manual" / "mbKey.jpg");
    Save(LegendIcon(19), out / "Manual" / "mbManual.jpg");
    Save(LegendIcon(21), out / "Manual" / "mbAsst.jpg");
    Save(LegendIcon(3), out / "Manual" / "mbAddMP.jpg");
    Save(LegendIcon(17), out / "Manual" / "mbMovie.jpg");
}

}  // namespace velmora::datagen
