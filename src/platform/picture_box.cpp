// The picture box on QImage surfaces: persistent image and screen, lines, text and blits.
#include "platform/picture_box.h"

#include <QByteArray>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// Draws lines, boxes, text and blits in software onto two images per box, a persistent one and the
// one shown. AutoRedraw decides which of them receives drawing. Drawing methods take their target
// from Surface(), change its pixels and then call Drawn(), which marks the screen out of date
// where needed and tells the listener; code that reads the screen calls SyncScreen() first. The
// recorders are shared by all boxes and hear of text drawing, fills and blits. Fonts, text widths
// and decoded pictures are cached for the whole process.
TextRecorder gTextRecorder;
BlitRecorder gBlitRecorder;

QRgb ToQRgb(Colour c) {
    return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}
Colour FromQRgb(QRgb p) {
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QString ToQString(std::string_view text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

QString NativeName(const std::filesystem::path& p) {
    return QString::fromStdString(p.string());
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

}  // namespace

namespace {

QFont MakeFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(Cp1252ToUtf8(MappedFontFamily(spec.name))));
    f.setPixelSize(std::max(1, FontPixelSize(spec.size)));
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    f.setUnderline(spec.underline);
    f.setStrikeOut(spec.strikethru);
    return f;
}

// A font and its metrics, built once per font spec: building them is what text drawing
// spends most of its time on, and the game uses only a handful of fonts. Entries are never
// dropped, so a reference stays valid while a caller draws.
struct CachedFont {
    FontSpec spec;
    QFont font;
    QFontMetrics metrics;
    // Widths measured in this font: the screens measure the same labels and words again on
    // every draw, and shaping a text is the dearest part of measuring it.
    mutable std::unordered_map<QString, int> widths;

    // Returns the advance width in pixels, measured once per text. The table is emptied when it
    // holds 8192 texts, so changing text such as numbers cannot grow it without end; the price is
    // measuring the current labels again.
    int Width(const QString& text) const {
        const auto hit = widths.find(text);
        if (hit != widths.end()) return hit->second;
        constexpr std::size_t kMostWidthsKept = 8192;
        if (widths.size() >= kMostWidthsKept) widths.clear();
        const int w = metrics.horizontalAdvance(text);
        widths.emplace(text, w);
        return w;
    }
};

const CachedFont& FontFor(const FontSpec& spec) {
    // Each entry sits behind its own unique_ptr, so growing the vector moves pointers and not
    // fonts, and references handed out earlier keep pointing at the same object.
    static std::vector<std::unique_ptr<CachedFont>> cache;
    for (const auto& c : cache)
        if (c->spec == spec) return *c;
    QFont f = MakeFont(spec);
    cache.push_back(std::make_unique<CachedFont>(CachedFont{spec, f, QFontMetrics(f), {}}));
    return *cache.back();
}

// Splits a text into lines at CR LF, a lone CR or a lone LF.
std::vector<QString> SplitLines(const QString& text) {
    // The result has at least one line: "" gives one empty line, and "a" followed by CR LF gives
    // "a" and an empty line. TextHeight counts that last line, and Print relies on lines.back().
    std::vector<QString> lines;
    QString cur;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(cur);
            cur.clear();
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else {
            cur.append(c);
        }
    }
    lines.push_back(cur);
    return lines;
}

// A line of laid-out text with the position of its prefix-underlined character (-1: none).
struct LaidLine {
    QString text;
    int underline = -1;
};

// Takes the "&" prefixes out of a line: "&x" shows x underlined, "&&" shows one "&".
LaidLine StripPrefixes(const QString& raw) {
    // "&File" becomes "File" with underline 0, and "A&&B" becomes "A&B" with none. When several
    // characters are marked, the first keeps the underline. A single "&" at the end has nothing to
    // mark and is dropped.
    LaidLine out;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        if (raw[i] == u'&') {
            if (i + 1 >= raw.size()) break;
            ++i;
            if (raw[i] != u'&' && out.underline < 0)
                out.underline = static_cast<int>(out.text.size());
        }
        out.text.append(raw[i]);
    }
    return out;
}

// Greedy word wrap at blanks; a word wider than the line stays whole on a line of its own.
void WrapLine(const LaidLine& para, int width, const CachedFont& font, std::vector<LaidLine>& out) {
    const QString& s = para.text;
    const qsizetype n = s.size();
    if (n == 0) {
        out.push_back(para);
        return;
    }
    qsizetype start = 0;
    bool first = true;
    while (start < n) {
        if (!first) {
            while (start < n && s[start] == u' ') ++start;
            if (start >= n) break;
        }
        // best is the end of the longest run of words that fits, and pos is where the search for
        // the next word begins. If "aa bb" fits and "aa bb cc" does not, best stays at 5 and the
        // next line starts from the blank there, which is then skipped. best ends up beyond start
        // in each round, so the outer loop finishes.
        qsizetype best = -1;
        qsizetype pos = start;
        while (true) {
            // The end of the next word after pos.
            qsizetype end = pos;
            while (end < n && s[end] == u' ') ++end;
            while (end < n && s[end] != u' ') ++end;
            QString candidate = s.mid(start, end - start);
            while (candidate.endsWith(u' ')) candidate.chop(1);
            if (font.Width(candidate) > width) {
                if (best < 0) best = end;  // the first word alone is too wide: it overflows
                break;
            }
            best = end;
            pos = end;
            if (end >= n) break;
        }
        LaidLine line;
        line.text = s.mid(start, best - start);
        while (line.text.endsWith(u' ')) line.text.chop(1);
        // Shifts the mark from a paragraph position to a line position: mark 7 in a line starting
        // at 6 becomes 1. A mark on a blank dropped at the wrap goes to no line.
        if (para.underline >= start && para.underline < start + line.text.size())
            line.underline = static_cast<int>(para.underline - start);
        out.push_back(line);
        start = best;
        first = false;
    }
}

}  // namespace

std::vector<std::string> ScreenFontFamilies() {
    // The design names the game asks for come first: the screen offers them through their
    // stand-ins.
    std::vector<std::string> names = {"Arial", "Courier New", "Times New Roman", "Verdana"};
    // QFontDatabase needs a QGuiApplication; without one only the four design names are offered.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return names;
    for (const QString& family : QFontDatabase::families()) {
        const std::string utf8 = family.toStdString();
        if (FitsCp1252(utf8)) names.push_back(Utf8ToCp1252(utf8));
    }
    return names;
}

std::string MappedFontFamily(std::string_view designName) {
    struct Pair {
        const char* design;
        const char* family;
    };
    static const Pair kMap[] = {{"Arial", "Liberation Sans"},
                                {"Times New Roman", "Liberation Serif"},
                                {"Courier New", "Liberation Mono"},
                                {"Verdana", "DejaVu Sans"},
                                {"Small Fonts", "Liberation Sans"}};
    for (const auto& p : kMap)
        if (SameNameIgnoringCase(designName, p.design)) return p.family;
    return std::string(designName);
}

int FontPixelSize(double points) {
    // A point is 1/72 inch and the screen is taken as 96 dots per inch. 8 points give 10.67, and
    // adding 0.5 before truncating makes that 11.
    return static_cast<int>(points * 96.0 / 72.0 + 0.5);
}

namespace {

// A recorder put in place of another would leave the first one blind, and its checks would then
// pass on what it never saw: the second is refused until the first is removed.
template <typename Recorder>
void InstallRecorder(Recorder& slot, Recorder recorder, const char* kind) {
    if (slot && recorder)
        throw std::logic_error(std::string("a ") + kind +
                               " recorder is already installed: remove it before installing "
                               "another");
    slot = std::move(recorder);
}

}  // namespace

void SetTextRecorder(TextRecorder recorder) {
    InstallRecorder(gTextRecorder, std::move(recorder), "text");
}

void SetBlitRecorder(BlitRecorder recorder) {
    InstallRecorder(gBlitRecorder, std::move(recorder), "blit");
}

namespace {

// Hands the recorder a box cleared to its background: the whole box covered.
void RecordCleared(const PictureBox* box) {
    if (gBlitRecorder) gBlitRecorder({box, {0, 0, box->Width(), box->Height()}, true, true});
}

// Hands the recorder a rectangle filled with one colour, both corners included.
void RecordFilled(const PictureBox* box, int l, int t, int r, int b) {
    // The recorder's rectangle leaves out its right and bottom edges, hence the + 1: corners 3 and
    // 5 become 3 to 6. An empty fill, such as the inside of a box two pixels wide, is not
    // reported.
    if (gBlitRecorder && l <= r && t <= b) gBlitRecorder({box, {l, t, r + 1, b + 1}, true, true});
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Picture

struct Picture::Data {
    // Each maker below stores an RGB32 image or a null one. Pictures share it as const through a
    // shared_ptr, so it must not change once a Picture holds it.
    QImage image;
};

Picture::Picture() = default;
Picture::Picture(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

namespace {

// The pictures decoded last, most recent first, each with the bytes of the file it was decoded
// from. A turn shows the same office, assistant and background pictures again and again; a
// picture whose file still holds the same bytes is the same picture, so it is not decoded
// again. Reading the file to compare costs little beside decoding it.
struct DecodedPicture {
    QString file;
    QByteArray bytes;
    std::shared_ptr<const Picture::Data> data;
};
// Holds at most one entry per file, because Load removes a file's older entry before inserting a
// new one. Dropping an entry does not affect pictures already handed out, which share its data.
std::vector<DecodedPicture> gDecoded;
constexpr std::size_t kDecodedKept = 8;

}  // namespace

Picture Picture::Load(std::string_view gamePath) {
    if (gamePath.empty()) return {};
    const QString file = NativeName(ResolvePath(gamePath));
    QFile in(file);
    QByteArray bytes;
    const bool read = in.open(QIODevice::ReadOnly);
    if (read) bytes = in.readAll();
    in.close();
    if (read) {
        for (auto it = gDecoded.begin(); it != gDecoded.end(); ++it) {
            if (it->file != file || it->bytes != bytes) continue;
            // Moves the hit to the front and shifts those before it back by one: a hit on C in A,
            // B, C gives C, A, B. The last entry is therefore the one used longest ago, and that
            // is the one cut off when the list is full.
            std::rotate(gDecoded.begin(), it, it + 1);
            return Picture(gDecoded.front().data);
        }
    }
    QImage img(file);
    if (img.isNull()) return {};
    auto d = std::make_shared<Data>();
    d->image = img.convertToFormat(QImage::Format_RGB32);
    if (read) {
        std::erase_if(gDecoded, [&](const DecodedPicture& p) { return p.file == file; });
        gDecoded.insert(gDecoded.begin(), DecodedPicture{file, std::move(bytes), d});
        if (gDecoded.size() > kDecodedKept) gDecoded.resize(kDecodedKept);
    }
    return Picture(d);
}

Picture Picture::Solid(int width, int height, Colour colour) {
    auto d = std::make_shared<Data>();
    // A width or height of zero or less gives a null QImage, which Empty() reports as an empty
    // picture.
    d->image = QImage(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
    d->image.fill(ToQRgb(colour));
    return Picture(d);
}

bool Picture::Empty() const {
    return !data_ || data_->image.isNull();
}
int Picture::Width() const {
    return Empty() ? 0 : data_->image.width();
}
int Picture::Height() const {
    return Empty() ? 0 : data_->image.height();
}
Colour Picture::Pixel(int x, int y) const {
    if (Empty() || x < 0 || y < 0 || x >= Width() || y >= Height()) return -1;
    return FromQRgb(data_->image.pixel(x, y));
}

// ---------------------------------------------------------------------------------------------
// PictureBox

struct PictureBox::Impl {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
    bool visible = true;
    QImage image;              // the persistent image
    // May be null while screenStale is set, so read it only after SyncScreen().
    QImage screen;             // what the screen shows
    bool screenStale = false;  // the screen is due a repaint from the persistent image
    Picture picture;
    Colour back = RGB(240, 240, 240);
    Colour fore = 0;
    Colour fill = 0;
    int fillStyle = FillTransparent;
    int drawWidth = 1;
    FontSpec font;
    double cx = 0;
    double cy = 0;
    bool autoRedraw = false;
    bool autoSize = false;
    unsigned zOrderCount = 0;
    std::function<void()> listener;
    // Lifetime() hands out a weak pointer to this. The box holds the owning pointer, so the weak
    // one expires when the box is destroyed.
    std::shared_ptr<const void> alive = std::make_shared<char>();

    QImage Background(int w, int h) const {
        QImage img(std::max(0, w), std::max(0, h), QImage::Format_RGB32);
        PaintBackground(img);
        return img;
    }
    void PaintBackground(QImage& img) const {
        if (img.isNull()) return;
        img.fill(ToQRgb(back));
        if (!picture.Empty()) {
            QPainter p(&img);
            p.drawImage(0, 0, picture.data()->image);
        }
    }
    // Makes img the background at w by h. An image of that size that no other image shares is
    // painted over where it lies: a box is cleared and given pictures again and again at one
    // size, and a new image each time costs fresh memory to allocate and fault in.
    void ToBackground(QImage& img, int w, int h) const {
        w = std::max(0, w);
        h = std::max(0, h);
        if (!img.isNull() && img.width() == w && img.height() == h &&
            img.format() == QImage::Format_RGB32 && img.isDetached())
            PaintBackground(img);
        else
            img = Background(w, h);
    }
    void Notify() {
        if (listener) listener();
    }
    void SyncScreen() {
        if (screenStale) {
            screen = image;
            screenStale = false;
        }
    }
    // The surface drawing goes to.
    QImage& Surface() {
        if (autoRedraw) {
            // The screen takes the persistent image again at its next sync; while it shares
            // the image's pixels, drawing would first copy them all, so the image keeps them
            // alone until then.
            if (!screen.isNull() && screen.constBits() == image.constBits()) {
                screen = QImage();
                screenStale = true;
            }
            return image;
        }
        // Drawing goes straight onto what is shown. If the screen still shares the image's pixels,
        // the first write gives it its own copy and the persistent image stays as it was.
        SyncScreen();
        return screen;
    }
    // After drawing on the surface.
    void Drawn() {
        // The listener is called synchronously from here, so a QPainter on the surface has to be
        // finished by now.
        if (autoRedraw) screenStale = true;
        Notify();
    }
    // Throws away the drawing on both surfaces and leaves them equal. A Picture taken with Image()
    // keeps its content, because ToBackground paints over the old pixels only when no other image
    // shares them.
    void ResetToBackground() {
        screen = QImage();  // so the persistent image is the only holder of its pixels
        ToBackground(image, width, height);
        screen = image;
        screenStale = false;
    }
    // Keeps what was drawn, anchored at the top left: growing reveals background at the right and
    // bottom, shrinking cuts there.
    void Resize(int w, int h) {
        w = std::max(0, w);
        h = std::max(0, h);
        if (w == width && h == height) return;
        // The screen may be null or behind the image here. Syncing first gives grow real content
        // to copy and lets the test for shared pixels below work.
        SyncScreen();
        auto grow = [&](const QImage& old) {
            QImage img = Background(w, h);
            if (!img.isNull() && !old.isNull()) {
                QPainter p(&img);
                p.drawImage(0, 0, old);
            }
            return img;
        };
        // A screen sharing the persistent image's pixels grows to the same image.
        const bool shared = !screen.isNull() && screen.constBits() == image.constBits();
        image = grow(image);
        screen = shared ? image : grow(screen);
        width = w;
        height = h;
        Notify();
    }
    void PlotSquare(QImage& img, int x, int y, int size, QRgb c) {
        // Size 3 covers x - 1 to x + 1, while size 2 covers x and x + 1, as the odd pixel goes
        // right and down. Clipping is done for each pixel, so x and y may lie outside the image.
        const int x0 = x - (size - 1) / 2;
        const int y0 = y - (size - 1) / 2;
        for (int j = 0; j < size; ++j)
            for (int i = 0; i < size; ++i) {
                const int px = x0 + i;
                const int py = y0 + j;
                if (px >= 0 && py >= 0 && px < img.width() && py < img.height())
                    img.setPixel(px, py, c);
            }
    }
    // Bresenham from (x1, y1) up to, not including, (x2, y2); with includeLast the end too.
    void RawLine(QImage& img, int x1, int y1, int x2, int y2, QRgb c, bool includeLast) {
        const int dx = std::abs(x2 - x1);
        const int dy = -std::abs(y2 - y1);
        const int sx = x1 < x2 ? 1 : -1;
        const int sy = y1 < y2 ? 1 : -1;
        // Trace (0, 0) to (3, 1): dx is 3, dy -1 and err 2. It plots (0, 0) and (1, 0); there e2
        // is 2 and passes both tests, so x and y step together to (2, 1). The next point is the
        // end, plotted only with includeLast.
        int err = dx + dy;
        int x = x1;
        int y = y1;
        const int size = std::max(1, drawWidth);
        while (true) {
            const bool atEnd = (x == x2 && y == y2);
            if (atEnd && !includeLast) break;
            PlotSquare(img, x, y, size, c);
            if (atEnd) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y += sy;
            }
        }
    }
};

PictureBox::PictureBox(std::string name, int width, int height) : d_(std::make_unique<Impl>()) {
    d_->name = std::move(name);
    d_->width = std::max(0, width);
    d_->height = std::max(0, height);
    d_->ResetToBackground();
}

PictureBox::~PictureBox() = default;

const std::string& PictureBox::Name() const {
    return d_->name;
}
int PictureBox::Left() const {
    return d_->left;
}
int PictureBox::Top() const {
    return d_->top;
}
int PictureBox::Width() const {
    return d_->width;
}
int PictureBox::Height() const {
    return d_->height;
}
void PictureBox::SetLeft(int left) {
    d_->left = left;
    d_->Notify();
}
void PictureBox::SetTop(int top) {
    d_->top = top;
    d_->Notify();
}
void PictureBox::SetWidth(int width) {
    d_->Resize(width, d_->height);
}
void PictureBox::SetHeight(int height) {
    d_->Resize(d_->width, height);
}
void PictureBox::Move(int left, int top, int width, int height) {
    d_->left = left;
    d_->top = top;
    d_->Resize(width, height);
    d_->Notify();
}
bool PictureBox::Visible() const {
    return d_->visible;
}
void PictureBox::SetVisible(bool visible) {
    d_->visible = visible;
    d_->Notify();
}
void PictureBox::ZOrder() {
    ++d_->zOrderCount;
    d_->Notify();
}
unsigned PictureBox::ZOrderCount() const {
    return d_->zOrderCount;
}

Colour PictureBox::BackColor() const {
    return d_->back;
}
void PictureBox::SetBackColor(Colour colour) {
    d_->back = colour;
    // Wipes the drawing on both surfaces even when the colour is the one already set. The picture
    // is painted again over the colour, and the current position stays.
    d_->ResetToBackground();
    RecordCleared(this);
    d_->Notify();
}
Colour PictureBox::ForeColor() const {
    return d_->fore;
}
void PictureBox::SetForeColor(Colour colour) {
    d_->fore = colour;
}
Colour PictureBox::FillColor() const {
    return d_->fill;
}
void PictureBox::SetFillColor(Colour colour) {
    d_->fill = colour;
}
int PictureBox::FillStyle() const {
    return d_->fillStyle;
}
void PictureBox::SetFillStyle(int style) {
    d_->fillStyle = style;
}
int PictureBox::DrawWidth() const {
    return d_->drawWidth;
}
void PictureBox::SetDrawWidth(int width) {
    d_->drawWidth = std::max(1, width);
}
const FontSpec& PictureBox::Font() const {
    return d_->font;
}
void PictureBox::SetFont(const FontSpec& font) {
    d_->font = font;
}
double PictureBox::CurrentX() const {
    return d_->cx;
}
double PictureBox::CurrentY() const {
    return d_->cy;
}
void PictureBox::SetCurrentX(double x) {
    d_->cx = x;
}
void PictureBox::SetCurrentY(double y) {
    d_->cy = y;
}
bool PictureBox::AutoRedraw() const {
    return d_->autoRedraw;
}
void PictureBox::SetAutoRedraw(bool on) {
    if (on == d_->autoRedraw) return;
    // Brings drawing that waits in the image onto the screen before drawing goes there directly.
    // In the other direction, drawing made only on the screen stays until a later sync replaces it
    // with the image.
    if (!on) d_->SyncScreen();
    d_->autoRedraw = on;
}
bool PictureBox::AutoSize() const {
    return d_->autoSize;
}
void PictureBox::SetAutoSize(bool on) {
    d_->autoSize = on;
    if (on && !d_->picture.Empty()) d_->Resize(d_->picture.Width(), d_->picture.Height());
}

const Picture& PictureBox::GetPicture() const {
    return d_->picture;
}
void PictureBox::SetPicture(const Picture& picture) {
    d_->picture = picture;
    // The size is set directly and not through Resize, because the reset below rebuilds both
    // surfaces and no old drawing is carried over. An empty picture leaves the size alone, so
    // ClearPicture does not shrink the box.
    if (d_->autoSize && !picture.Empty()) {
        d_->width = picture.Width();
        d_->height = picture.Height();
    }
    d_->ResetToBackground();
    RecordCleared(this);
    d_->Notify();
}
bool PictureBox::LoadPicture(std::string_view gamePath) {
    Picture p = Picture::Load(gamePath);
    if (p.Empty()) return false;
    SetPicture(p);
    return true;
}
void PictureBox::ClearPicture() {
    SetPicture(Picture());
}
// A picture shares the image's pixels until either side draws (QImage copies on write).
Picture PictureBox::Image() const {
    auto data = std::make_shared<Picture::Data>();
    data->image = d_->image;
    return Picture(data);
}
// Makes the persistent drawing the new background, so a later Cls with AutoRedraw on brings it
// back. Nothing shown changes, so neither surface is rebuilt and the listener is not called.
// Drawing made with AutoRedraw off is not in the image and is not taken along.
void PictureBox::PictureFromImage() {
    auto data = std::make_shared<Picture::Data>();
    data->image = d_->image;
    d_->picture = Picture(data);
}

void PictureBox::Cls() {
    if (d_->autoRedraw) {
        d_->ToBackground(d_->image, d_->width, d_->height);
        d_->screenStale = true;
    } else {
        d_->screen = d_->image;
        d_->screenStale = false;
    }
    d_->cx = 0;
    d_->cy = 0;
    // Without AutoRedraw the screen goes back to the persistent image, which keeps its drawing.
    if (d_->autoRedraw) RecordCleared(this);
    d_->Notify();
}

void PictureBox::Line(int x1, int y1, int x2, int y2, Colour colour) {
    QImage& s = d_->Surface();
    // The end point is left uncoloured but becomes the current position, so a Line starting there
    // continues without drawing the joint twice.
    d_->RawLine(s, x1, y1, x2, y2, ToQRgb(colour), false);
    d_->cx = x2;
    d_->cy = y2;
    d_->Drawn();
}

void PictureBox::Box(int x1, int y1, int x2, int y2, Colour colour) {
    QImage& s = d_->Surface();
    const int l = std::min(x1, x2), r = std::max(x1, x2);
    const int t = std::min(y1, y2), b = std::max(y1, y2);
    // The fill leaves out the outline: corners (2, 2) and (6, 5) fill x 3 to 5 and y 3 to 4. It
    // comes first, so that an outline thicker than one pixel lies over its edge.
    if (d_->fillStyle == FillSolid) {
        const QRgb f = ToQRgb(d_->fill);
        for (int y = t + 1; y < b; ++y)
            for (int x = l + 1; x < r; ++x)
                if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.setPixel(x, y, f);
    }
    if (d_->fillStyle == FillSolid) RecordFilled(this, l + 1, t + 1, r - 1, b - 1);
    const QRgb c = ToQRgb(colour);
    d_->RawLine(s, l, t, r, t, c, true);
    d_->RawLine(s, r, t, r, b, c, true);
    d_->RawLine(s, r, b, l, b, c, true);
    d_->RawLine(s, l, b, l, t, c, true);
    d_->cx = x2;
    d_->cy = y2;
    d_->Drawn();
}

void PictureBox::FilledBox(int x1, int y1, int x2, int y2, Colour colour) {
    // The recorder gets the rectangle as asked for, before it is clipped to the surface. Unlike in
    // Box, the edges belong to the fill, and neither the fill style nor the draw width matters.
    RecordFilled(this, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    QImage& s = d_->Surface();
    const QRgb c = ToQRgb(colour);
    const int l = std::max(0, std::min(x1, x2)), r = std::min(s.width() - 1, std::max(x1, x2));
    const int t = std::max(0, std::min(y1, y2)), b = std::min(s.height() - 1, std::max(y1, y2));
    const QImage::Format f = s.format();
    const bool argbWords = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
                           f == QImage::Format_ARGB32_Premultiplied;
    // l <= r guards std::fill: a box from column 100 on a surface 50 wide gives l = 100 and r =
    // 49, a range that runs backwards. The loop for single pixels does nothing in that case.
    if (argbWords && qAlpha(c) == 255 && l <= r) {
        // An opaque colour on a 32-bit surface: whole runs of each row at once.
        for (int y = t; y <= b; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(s.scanLine(y));
            std::fill(row + l, row + r + 1, c);
        }
    } else {
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x) s.setPixel(x, y, c);
    }
    d_->cx = x2;
    d_->cy = y2;
    d_->Drawn();
}

void PictureBox::PSet(int x, int y, Colour colour) {
    QImage& s = d_->Surface();
    if (x >= 0 && y >= 0 && x < s.width() && y < s.height()) s.setPixel(x, y, ToQRgb(colour));
    d_->cx = x;
    d_->cy = y;
    d_->Drawn();
}

int PictureBox::TextWidth(std::string_view text) const {
    const CachedFont& cached = FontFor(d_->font);
    int w = 0;
    for (const QString& line : SplitLines(ToQString(text))) w = std::max(w, cached.Width(line));
    return w;
}

int PictureBox::TextHeight(std::string_view text) const {
    const QFontMetrics& fm = FontFor(d_->font).metrics;
    return fm.height() * static_cast<int>(SplitLines(ToQString(text)).size());
}

void PictureBox::Print(std::string_view text, bool keepLine) {
    const CachedFont& cached = FontFor(d_->font);
    const QFont& font = cached.font;
    const QFontMetrics& fm = cached.metrics;
    const std::vector<QString> lines = SplitLines(ToQString(text));
    const int x0 = static_cast<int>(d_->cx + 0.5);
    const int y0 = static_cast<int>(d_->cy + 0.5);
    if (gTextRecorder) {
        TextDrawCall call;
        call.kind = TextDrawCall::Print;
        call.box = this;
        call.text = std::string(text);
        call.rect = {x0, y0, x0 + TextWidth(text), y0 + TextHeight(text)};
        call.colour = d_->fore;
        call.font = d_->font;
        gTextRecorder(call);
    }
    QImage& s = d_->Surface();
    {
        // The painter ends with this block, before Drawn() lets the listener read the surface.
        // drawText takes the baseline, hence the ascent added to the top of each line.
        QPainter p(&s);
        p.setFont(font);
        p.setPen(QColor(ToQRgb(d_->fore)));
        int y = y0;
        for (const QString& line : lines) {
            p.drawText(x0, y + fm.ascent(), line);
            y += fm.height();
        }
    }
    if (keepLine) {
        // Every line starts at x0, so the next text is placed after the last line: its width is
        // added to x, and y goes down by one line fewer than were drawn. For "ab" CR LF "c", x
        // grows by the width of "c" and y by one line.
        d_->cx += cached.Width(lines.back());
        d_->cy += fm.height() * static_cast<double>(lines.size() - 1);
    } else {
        d_->cx = 0;
        d_->cy += fm.height() * static_cast<double>(lines.size());
    }
    d_->Drawn();
}

int PictureBox::DrawText(std::string_view text, TextRect& rect, int flags) {
    const CachedFont& cached = FontFor(d_->font);
    const QFont& font = cached.font;
    const QFontMetrics& fm = cached.metrics;
    const bool single = flags & DT_SINGLELINE;
    const bool prefix = !(flags & DT_NOPREFIX);

    std::vector<QString> paragraphs;
    if (single) {
        QString joined = ToQString(text);
        // Line breaks are removed without a blank in their place, so "a" CR LF "b" reads "ab".
        joined.remove(u'\r');
        joined.remove(u'\n');
        paragraphs.push_back(joined);
    } else {
        paragraphs = SplitLines(ToQString(text));
    }
    std::vector<LaidLine> lines;
    for (const QString& raw : paragraphs) {
        LaidLine para = prefix ? StripPrefixes(raw) : LaidLine{raw, -1};
        // DT_SINGLELINE overrides DT_WORDBREAK. Wrapping uses the width of the rectangle as passed
        // in, so a caller with DT_CALCRECT has to set it first.
        if ((flags & DT_WORDBREAK) && !single)
            WrapLine(para, rect.Width(), cached, lines);
        else
            lines.push_back(para);
    }

    const int lineH = fm.height();
    const int totalH = lineH * static_cast<int>(lines.size());
    int maxW = 0;
    for (const auto& l : lines) maxW = std::max(maxW, cached.Width(l.text));

    int y = rect.top;
    if (single && (flags & DT_VCENTER))
        y = rect.top + (rect.Height() - lineH) / 2;
    else if (single && (flags & DT_BOTTOM))
        y = rect.bottom - lineH;
    // With a rectangle from 10 to 40 and a line height of 16, DT_VCENTER gives y = 10 + (30 - 16)
    // / 2 = 17 and the result 17 - 10 + 16 = 23, the distance from the rectangle's top to the
    // text's bottom. DT_BOTTOM gives y = 24 and the result 30. Both count only for a single line,
    // and DT_VCENTER wins if both are set.
    const int result =
        (single && (flags & (DT_VCENTER | DT_BOTTOM))) ? y - rect.top + lineH : totalH;

    // Measuring ends here: left and top stay, right and bottom are fitted to the text, and nothing
    // is drawn, recorded or notified.
    if (flags & DT_CALCRECT) {
        rect.right = rect.left + maxW;
        rect.bottom = rect.top + totalH;
        return totalH;
    }

    if (gTextRecorder) {
        TextDrawCall call;
        call.kind = TextDrawCall::DrawText;
        call.box = this;
        call.text = std::string(text);
        call.rect = rect;
        call.flags = flags;
        call.colour = d_->fore;
        call.font = d_->font;
        gTextRecorder(call);
    }

    QImage& s = d_->Surface();
    {
        QPainter p(&s);
        if (!(flags & DT_NOCLIP))
            p.setClipRect(
                QRect(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height())));
        p.setFont(font);
        const QColor colour(ToQRgb(d_->fore));
        p.setPen(colour);
        for (const auto& l : lines) {
            const int w = cached.Width(l.text);
            int x = rect.left;
            // DT_CENTER wins over DT_RIGHT. With either, a line wider than the rectangle starts
            // left of it, and the clip cuts the overhang unless DT_NOCLIP is given.
            if (flags & DT_CENTER)
                x = rect.left + (rect.Width() - w) / 2;
            else if (flags & DT_RIGHT)
                x = rect.right - w;
            p.drawText(x, y + fm.ascent(), l.text);
            if (l.underline >= 0) {
                // The mark is a bar one pixel high below the baseline, placed by measuring the
                // text before the marked character: for "Save" with mark 2 it starts after the
                // width of "Sa" and is as wide as "v".
                const int ux = x + cached.Width(l.text.left(l.underline));
                const int uw = cached.Width(l.text.mid(l.underline, 1));
                p.fillRect(QRect(ux, y + fm.ascent() + 1, uw, 1), colour);
            }
            y += lineH;
        }
    }
    d_->Drawn();
    return result;
}

void PictureBox::Refresh() {
    // Takes the image even when the screen is not due a repaint, which drops drawing made directly
    // on the screen with AutoRedraw off.
    d_->screen = d_->image;
    d_->screenStale = false;
    d_->Notify();
}

Colour PictureBox::Point(int x, int y) const {
    // Reads the surface that drawing goes to, so with AutoRedraw on it sees drawing the screen has
    // yet to take. Surface() may drop a shared screen here although the method is const; the next
    // sync restores it.
    const QImage& s = d_->Surface();
    if (x < 0 || y < 0 || x >= s.width() || y >= s.height()) return -1;
    return FromQRgb(s.pixel(x, y));
}

Colour PictureBox::ShownPixel(int x, int y) const {
    d_->SyncScreen();
    const QImage& s = d_->screen;
    if (x < 0 || y < 0 || x >= s.width() || y >= s.height()) return -1;
    return FromQRgb(s.pixel(x, y));
}

bool PictureBox::SaveShownPng(const std::string& nativePath) const {
    // The path is native and used as given, unlike in SaveImageBmp, which resolves a game path.
    // The PNG holds the screen and the BMP the persistent image, and the two differ after drawing
    // with AutoRedraw off.
    d_->SyncScreen();
    return d_->screen.save(QString::fromStdString(nativePath), "PNG");
}

bool PictureBox::SaveImageBmp(std::string_view gamePath) const {
    return d_->image.save(NativeName(ResolvePath(gamePath)), "BMP");
}

ShownPixels ShownScreen(const PictureBox& box) {
    box.impl().SyncScreen();
    const QImage& s = box.impl().screen;
    // The pointer leads into the screen's own pixels, so use it before the box is drawn on,
    // cleared, resized or destroyed. Rows lie bytesPerLine apart.
    return {s.constBits(), s.width(), s.height(), static_cast<int>(s.bytesPerLine())};
}

std::string FontDescription(const FontSpec& spec) {
    return MakeFont(spec).toString().toStdString();
}

void PictureBox::SetChangeListener(std::function<void()> listener) {
    d_->listener = std::move(listener);
}

std::weak_ptr<const void> PictureBox::Lifetime() const {
    return d_->alive;
}

// ---------------------------------------------------------------------------------------------
// Blits

namespace {

// Walks the destination rectangle (clipped to the destination surface), picking for each pixel
// the source pixel it maps to when the source rectangle is stretched to w x h (nearest pixel),
// and stores op(source, destination) where op agrees. A pixel that maps outside the source is
// black when outsideIsBlack, otherwise left alone.
template <typename Op>
void BlitPixels(PictureBox& dest, int x, int y, int w, int h, PictureBox& src, int sx, int sy,
                int sw, int sh, bool outsideIsBlack, Op op) {
    // Both surfaces hold 32-bit RGB32 pixels, which the casts to QRgb below depend on.
    QImage& d = dest.impl().Surface();
    // Reading and writing the same surface: read from a copy, as if through a buffer.
    const QImage copy = (&dest == &src) ? d.copy() : QImage();
    const QImage& s = (&dest == &src) ? copy : src.impl().Surface();
    // i and j count within the requested rectangle, not on the surface. With x = -5, w = 20 and a
    // surface 10 wide, i runs from 5 to 14, so clipping does not shift which source pixel each
    // place gets.
    const int i0 = std::max(0, -x);
    const int i1 = std::min(w, d.width() - x);
    const int j0 = std::max(0, -y);
    const int j1 = std::min(h, d.height() - y);
    if (i0 >= i1 || j0 >= j1) {
        dest.impl().Drawn();
        return;
    }
    // The source column of each destination column, read once for the whole rectangle. The
    // columns grow with the destination's, so those inside the source are one run [ia, ib).
    const int sourceWidth = s.width();
    const int sourceHeight = s.height();
    std::vector<int> column(static_cast<std::size_t>(i1 - i0));
    int ia = i1;
    int ib = i0;
    for (int i = i0; i < i1; ++i) {
        // The division rounds down: 2 source columns over 4 give 0, 0, 1, 1, and 4 over 2 give 0,
        // 2. The product is made in 64 bits because i * sw can pass the range of int.
        const int px = sx + static_cast<int>(static_cast<long long>(i) * sw / w);
        column[static_cast<std::size_t>(i - i0)] = px;
        if (px >= 0 && px < sourceWidth) {
            ia = std::min(ia, i);
            ib = i + 1;
        }
    }
    // With no column inside, the loop leaves ia = i1 and ib = i0, and both calls to outside()
    // would cover the whole row and apply op twice. Setting both to i1 gives the row to the first
    // call alone.
    if (ia >= ib) ia = ib = i1;
    for (int j = j0; j < j1; ++j) {
        const int py = sy + static_cast<int>(static_cast<long long>(j) * sh / h);
        const bool rowInside = py >= 0 && py < sourceHeight;
        QRgb* drow = reinterpret_cast<QRgb*>(d.scanLine(y + j));
        const auto put = [&](int i, QRgb sp) {
            QRgb out;
            // Alpha is forced back to 255, since XOR of two opaque pixels clears it. Where op
            // declines, the destination is untouched.
            if (op(sp, drow[x + i], out)) drow[x + i] = 0xFF000000u | out;
        };
        const auto outside = [&](int from, int to) {
            if (!outsideIsBlack) return;
            // Black goes through op like a source pixel, so a keyed blit whose key is black leaves
            // these pixels alone.
            for (int i = from; i < to; ++i) put(i, 0xFF000000u);
        };
        if (!rowInside) {
            outside(i0, i1);
            continue;
        }
        const QRgb* srow = reinterpret_cast<const QRgb*>(s.constScanLine(py));
        outside(i0, ia);
        for (int i = ia; i < ib; ++i) put(i, srow[column[static_cast<std::size_t>(i - i0)]]);
        outside(ib, i1);
    }
    dest.impl().Drawn();
}

// Hands a blit to the installed recorder.
void RecordBlit(const PictureBox* dest, int x, int y, int w, int h, bool covers) {
    if (gBlitRecorder) gBlitRecorder({dest, {x, y, x + w, y + h}, covers});
}

bool RasterCombine(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int sx, int sy,
                   int sw, int sh, std::uint32_t rop) {
    // Sizes of zero or less are refused, so w and h can serve as divisors and there is no
    // mirroring. Refusals come before anything is recorded or drawn.
    if (!dest || !src || w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return false;
    if (rop != SRCCOPY && rop != SRCAND && rop != SRCINVERT) return false;
    RecordBlit(dest, x, y, w, h, rop == SRCCOPY);
    // One walk per operation, so the choice is not made again for every pixel.
    if (rop == SRCAND)
        BlitPixels(*dest, x, y, w, h, *src, sx, sy, sw, sh, false, [](QRgb sp, QRgb dp, QRgb& out) {
            out = sp & dp;
            return true;
        });
    else if (rop == SRCINVERT)
        BlitPixels(*dest, x, y, w, h, *src, sx, sy, sw, sh, false, [](QRgb sp, QRgb dp, QRgb& out) {
            out = sp ^ dp;
            return true;
        });
    else
        BlitPixels(*dest, x, y, w, h, *src, sx, sy, sw, sh, false, [](QRgb sp, QRgb, QRgb& out) {
            out = sp;
            return true;
        });
    return true;
}

}  // namespace

bool BitBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
            std::uint32_t rop) {
    return RasterCombine(dest, x, y, w, h, src, srcX, srcY, w, h, rop);
}

bool StretchBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
                int srcW, int srcH, std::uint32_t rop) {
    return RasterCombine(dest, x, y, w, h, src, srcX, srcY, srcW, srcH, rop);
}

bool HalftoneStretchBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX,
                        int srcY, int srcW, int srcH) {
    if (!dest || !src || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return false;
    RecordBlit(dest, x, y, w, h, true);
    // copy() gives the part its own pixels, so src and dest may be the same box. Where the
    // rectangle reaches past the source, Qt fills with zero, which is black in RGB32.
    const QImage part = src->impl().Surface().copy(srcX, srcY, srcW, srcH);
    const QImage scaled = part.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_RGB32);
    QImage& d = dest->impl().Surface();
    {
        QPainter p(&d);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(x, y, scaled);
    }
    dest->impl().Drawn();
    return true;
}

bool KeyedBlit(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
               int srcW, int srcH, Colour key) {
    if (!dest || !src || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return false;
    RecordBlit(dest, x, y, w, h, false);
    // Surface pixels carry alpha 255, so only the low 24 bits are compared, here and in the
    // lambda. A pixel must match the key exactly to be left out.
    const QRgb k = ToQRgb(key) & 0xFFFFFF;
    BlitPixels(*dest, x, y, w, h, *src, srcX, srcY, srcW, srcH, true,
               [k](QRgb sp, QRgb, QRgb& out) {
                   if ((sp & 0xFFFFFF) == k) return false;
                   out = sp;
                   return true;
               });
    return true;
}

bool AlphaBlend(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
                int srcW, int srcH, std::int32_t blendFunction) {
    if (!dest || !src || w <= 0 || h <= 0 || srcW <= 0 || srcH <= 0) return false;
    const std::uint32_t bf = static_cast<std::uint32_t>(blendFunction);
    // The value packs four bytes, lowest first: operation, flags, constant alpha and alpha format,
    // as in the BLENDFUNCTION of Win32. The other three have to be zero, so 0x00800000 is accepted
    // and means alpha 128.
    if ((bf & 0xFF) != 0 || ((bf >> 8) & 0xFF) != 0 || ((bf >> 24) & 0xFF) != 0) return false;
    const int alpha = static_cast<int>((bf >> 16) & 0xFF);
    const QImage& ss = src->impl().Surface();
    // Unlike in the other blits, a source rectangle that leaves the source is refused whole.
    if (srcX < 0 || srcY < 0 || srcX + srcW > ss.width() || srcY + srcH > ss.height()) return false;
    RecordBlit(dest, x, y, w, h, false);
    BlitPixels(*dest, x, y, w, h, *src, srcX, srcY, srcW, srcH, false,
               [alpha](QRgb sp, QRgb dp, QRgb& out) {
                   auto mix = [alpha](int sc, int dc) {
                       // Adding 127 rounds to the nearest value: source 200 over 100 at alpha 128
                       // gives (25600 + 12700 + 127) / 255 = 150. Alpha 0 keeps the destination
                       // and 255 gives the source exactly.
                       return (sc * alpha + dc * (255 - alpha) + 127) / 255;
                   };
                   out = qRgb(mix(qRed(sp), qRed(dp)), mix(qGreen(sp), qGreen(dp)),
                              mix(qBlue(sp), qBlue(dp)));
                   return true;
               });
    return true;
}

}  // namespace velmora
