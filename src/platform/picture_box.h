// The picture box: a drawing surface with a background picture, a persistent image and drawing
// state, and the blits (copy, AND, XOR, stretch, colour key, constant alpha) between them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// A colour as the game writes it: 0x00BBGGRR.
using Colour = std::int32_t;

constexpr Colour RGB(int r, int g, int b) {
    return (r & 255) | ((g & 255) << 8) | ((b & 255) << 16);
}
constexpr int RedOf(Colour c) {
    return c & 255;
}
constexpr int GreenOf(Colour c) {
    return (c >> 8) & 255;
}
constexpr int BlueOf(Colour c) {
    return (c >> 16) & 255;
}

// The transparent key colour of every colour-keyed picture.
constexpr Colour KeyMagenta = RGB(255, 0, 255);

// Raster operations of the blits (the published codes).
enum RasterOp : std::uint32_t {
    SRCCOPY = 0x00CC0020,    // destination = source
    SRCAND = 0x008800C6,     // destination = destination AND source
    SRCINVERT = 0x00660046,  // destination = destination XOR source
};

// Flags of DrawText, added together.
enum TextFlag : int {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,  // single-line mode only
    DT_BOTTOM = 0x8,   // single-line mode only
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,  // measure only: the rectangle's right and bottom become the text's
    DT_NOPREFIX = 0x800,  // "&" is an ordinary character
};

// A rectangle with exclusive right and bottom edges, in pixels.
struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const TextRect&) const = default;
};

// A font as the game asks for it: a design name and a size in points.
struct FontSpec {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethru = false;
    bool operator==(const FontSpec&) const = default;
};

// The installed family that stands in for a design font name (Arial -> Liberation Sans,
// Times New Roman -> Liberation Serif, Courier New -> Liberation Mono, Verdana -> DejaVu Sans,
// Small Fonts -> Liberation Sans; any other name is asked for as it is).
std::string MappedFontFamily(std::string_view designName);
// The font names the screen offers, numbered from 0: the design names above, then the
// installed families (those with a Windows-1252 spelling).
std::vector<std::string> ScreenFontFamilies();
// A size in points as pixels at 96 dots per inch (rounded).
int FontPixelSize(double points);

// A loaded picture (shared, never changed once made).
class Picture {
  public:
    Picture();
    // Loads a JPEG, BMP, GIF or PNG file named as the game names it; empty when the file is
    // missing or unreadable.
    static Picture Load(std::string_view gamePath);
    // A picture of one colour (fixtures and fills).
    static Picture Solid(int width, int height, Colour colour);
    bool Empty() const;
    int Width() const;
    int Height() const;
    // The colour at (x, y); -1 outside.
    Colour Pixel(int x, int y) const;

    struct Data;
    explicit Picture(std::shared_ptr<const Data> data);
    const std::shared_ptr<const Data>& data() const { return data_; }

  private:
    std::shared_ptr<const Data> data_;
};

class PictureBox;

// One text draw, as handed to an installed recorder.
struct TextDrawCall {
    enum Kind { Print, DrawText };
    Kind kind = Print;
    const PictureBox* box = nullptr;
    std::string text;  // Windows-1252, as asked (prefix characters not yet taken out)
    TextRect rect;     // DrawText: the rectangle given; Print: the measured text cell
    int flags = 0;     // DrawText flags; 0 for Print
    Colour colour = 0;
    FontSpec font;
};
using TextRecorder = std::function<void(const TextDrawCall&)>;
// Installs a recorder that receives every text drawn from now on (tests check calls rather
// than font pixels); an empty recorder removes it. Text is still drawn. One recorder at a time:
// installing one while another is installed throws std::logic_error and keeps the first.
void SetTextRecorder(TextRecorder recorder);

// One picture copied onto a box (a blit of any kind), as handed to an installed recorder.
struct BlitCall {
    const PictureBox* box = nullptr;  // the destination
    TextRect rect;                    // the destination rectangle, right and bottom exclusive
    // Every pixel of the rectangle replaced (a plain copy, the box cleared to its background or
    // a box filled with a colour), so nothing drawn there before shows any more; a blend, a
    // colour-keyed or masked blit leaves some of it.
    bool covers = false;
    bool fill = false;  // a box filled with one colour (or cleared), no picture of its own
};
using BlitRecorder = std::function<void(const BlitCall&)>;
// Installs a recorder that receives every blit drawn from now on (tests check where pictures
// and buttons stand), a covering fill of the whole box when the box is cleared (Cls) or takes a
// new back colour or picture, and a covering fill for each filled box; an empty recorder
// removes it. The blit is still drawn. One recorder at a time, as with SetTextRecorder.
void SetBlitRecorder(BlitRecorder recorder);

// Fill styles of a box outline's inside.
enum FillStyleValue : int { FillSolid = 0, FillTransparent = 1 };

// A picture box. Drawing goes to the persistent image while AutoRedraw is on and straight to
// the screen while it is off; a repaint shows the persistent image again, so only what was drawn
// with AutoRedraw on survives it. Clearing brings the background back: the back colour with the
// box's picture at its top-left corner. Coordinates are pixels.
class PictureBox {
  public:
    explicit PictureBox(std::string name = {}, int width = 1, int height = 1);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    const std::string& Name() const;

    // Place and size. A new size keeps what the image holds at the top-left and fills the rest
    // with the background.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void Move(int left, int top, int width, int height);
    bool Visible() const;
    void SetVisible(bool visible);
    // Brings the box to the front of its siblings (its widget raises itself).
    void ZOrder();
    // Counts the calls of ZOrder (the widget raises itself when it changes).
    unsigned ZOrderCount() const;

    // Drawing state.
    Colour BackColor() const;
    // A new back colour erases everything drawn, persistent drawing included (the picture stays).
    void SetBackColor(Colour colour);
    Colour ForeColor() const;
    void SetForeColor(Colour colour);
    Colour FillColor() const;
    void SetFillColor(Colour colour);
    int FillStyle() const;
    void SetFillStyle(int style);
    int DrawWidth() const;
    void SetDrawWidth(int width);
    const FontSpec& Font() const;
    void SetFont(const FontSpec& font);
    double CurrentX() const;
    double CurrentY() const;
    void SetCurrentX(double x);
    void SetCurrentY(double y);
    bool AutoRedraw() const;
    void SetAutoRedraw(bool on);
    bool AutoSize() const;
    // With AutoSize on, the box takes the size of its picture (now and whenever it changes).
    void SetAutoSize(bool on);

    // The background picture. Setting it redraws the persistent image as the new background.
    const Picture& GetPicture() const;
    void SetPicture(const Picture& picture);
    // Loads the picture from a file; false (and nothing changed) when it is missing or unreadable.
    bool LoadPicture(std::string_view gamePath);
    void ClearPicture();
    // A copy of the persistent image.
    Picture Image() const;
    // Makes the persistent image the background picture (so clearing brings it back).
    void PictureFromImage();

    // Clears the surface drawn on to the background (AutoRedraw on) or the screen to the
    // persistent image (AutoRedraw off); CurrentX and CurrentY become 0.
    void Cls();
    // A line from (x1, y1) up to, not including, (x2, y2); CurrentX/Y become (x2, y2).
    void Line(int x1, int y1, int x2, int y2, Colour colour);
    // A box outline with both corners included; the inside is filled with FillColor when
    // FillStyle is solid.
    void Box(int x1, int y1, int x2, int y2, Colour colour);
    // A filled box with both corners included.
    void FilledBox(int x1, int y1, int x2, int y2, Colour colour);
    void PSet(int x, int y, Colour colour);
    // Prints at (CurrentX, CurrentY) in ForeColor; then moves to the start of the next line, or
    // (keepLine) just after the text.
    void Print(std::string_view text, bool keepLine = false);
    // Measured width of the widest line and height of all lines of a text in the box's font.
    int TextWidth(std::string_view text) const;
    int TextHeight(std::string_view text) const;
    // Word-wrapped text in ForeColor within a rectangle; returns the text's height (for
    // DT_VCENTER or DT_BOTTOM the offset from the top to the text's bottom). With DT_CALCRECT
    // nothing is drawn and the rectangle's right and bottom are set to the text's.
    int DrawText(std::string_view text, TextRect& rect, int flags);

    // Shows the persistent image on the screen now (a repaint).
    void Refresh();

    // The colour at (x, y) of the surface drawn on (the image with AutoRedraw on, else the
    // screen); -1 outside.
    Colour Point(int x, int y) const;
    // The colour at (x, y) of what the screen shows; -1 outside.
    Colour ShownPixel(int x, int y) const;
    // Writes what the screen shows to a PNG file (native path); false on failure.
    bool SaveShownPng(const std::string& nativePath) const;
    // Writes the persistent image as a BMP file named as the game names it; false on failure.
    bool SaveImageBmp(std::string_view gamePath) const;

    // Called after every change of what the screen shows or of place, size or visibility.
    void SetChangeListener(std::function<void()> listener);
    // Expires when the box is destroyed: a view that may outlive its box (a window whose
    // boxes go before its child widgets) asks before it touches the box again.
    std::weak_ptr<const void> Lifetime() const;

    struct Impl;
    Impl& impl() const { return *d_; }

  private:
    std::unique_ptr<Impl> d_;
};

// What the screen of a box shows, as rows of 32-bit 0xffRRGGBB pixels, for a window to paint.
// The pixels stay valid until the box next changes.
struct ShownPixels {
    const unsigned char* bits = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
};
ShownPixels ShownScreen(const PictureBox& box);

// The font the boxes draw a font spec with, in the window toolkit's own text form, so that
// window code builds the very same font.
std::string FontDescription(const FontSpec& spec);

// Copies a rectangle of the source's drawing surface onto the destination's with a raster
// operation; the part outside the source is left alone. False for a missing box.
bool BitBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
            std::uint32_t rop);
// Like BitBlt, stretching the source rectangle to the destination's (nearest pixel).
bool StretchBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
                int srcW, int srcH, std::uint32_t rop);
// Like StretchBlt with a plain copy in the halftone stretch mode: each destination pixel is the
// average of the source pixels it covers (smooth shrinking).
bool HalftoneStretchBlt(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX,
                        int srcY, int srcW, int srcH);
// Copies the source rectangle onto the destination's (stretched alike when sizes differ); source
// pixels of the key colour leave the destination untouched. Source pixels outside the source
// surface count as black. False for a missing box or an empty rectangle.
bool KeyedBlit(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
               int srcW, int srcH, Colour key);
// Blends the source rectangle over the destination's with the constant alpha of a blend
// function (bytes from the lowest: operation 0, flags 0, constant alpha, alpha format 0):
// each channel becomes (alpha x source + (255 - alpha) x destination) / 255, rounded to the
// nearest. False (nothing drawn) for a missing box, an empty rectangle, a source rectangle
// outside the source surface or a blend function other than a constant alpha.
bool AlphaBlend(PictureBox* dest, int x, int y, int w, int h, PictureBox* src, int srcX, int srcY,
                int srcW, int srcH, std::int32_t blendFunction);
// The blend function of a constant alpha (alpha x 65,536).
constexpr std::int32_t ConstantAlphaBlend(int alpha) {
    return (alpha & 255) << 16;
}

}  // namespace velmora
