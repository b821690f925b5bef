// The opening-credits design of a project: its three records (settings, background pictures,
// element texts), the buffers that hold the current design, and storing and finding it by
// the project's id in the working folder's three files.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/fields.h"
#include "base/grid.h"
#include "base/money.h"

namespace velmora {

// Credit types 1-35 (entry 0 of every per-type array belongs to none), text elements 1-11,
// picture elements 1-6. Two-index arrays run the credit type fastest.
constexpr int kCreditTypes = 35;
constexpr int kTextElements = 11;
constexpr int kPictureElements = 6;
template <typename T>
using PerCreditType = ArrayRange<T, 0, kCreditTypes>;
template <typename T>
using PerTextElement = Grid<T, 0, kCreditTypes, 0, kTextElements>;
template <typename T>
using PerPictureElement = Grid<T, 0, kCreditTypes, 0, kPictureElements>;

// The settings of a design (oc1.dat, and every element file). Positions are pixels of the
// credits picture; colours are 0x00BBGGRR.
struct CreditsRec {
    Money ProjectId;  // the project the design belongs to; the key it is found by
    Int16 RecNo;      // own record number in the file; 0 = not yet stored
    Flag FadeIn;
    Byte FadeInSpeed;  // pause between fade-in steps, ms
    Byte FadeInStep;
    Flag FadeOut;
    Byte FadeOutSpeed;  // pause between fade-out steps, ms
    Byte FadeOutStep;
    PerCreditType<Flag> TypeInUse;   // the type is part of the film's opening credits
    PerCreditType<Int32> DimColor;   // laid over the type's background; -1 = no dim
    PerCreditType<Byte> DimOpacity;  // 0-255
    PerTextElement<Int16> TextX;
    PerTextElement<Int16> TextY;
    PerTextElement<Int16> FontSize;  // points
    PerTextElement<Flag> FontBold;
    PerTextElement<Flag> FontItalic;
    PerTextElement<Flag> FontUnderline;
    PerTextElement<Flag> FontStrikethru;
    PerTextElement<Int32> FontColor;
    PerTextElement<Byte> DrawOrder;           // 1-11, the element's place in drawing order
    PerTextElement<Int16> HighlightDistance;  // pixels; 0 = no highlight
    PerTextElement<Int32> HighlightColor;
    PerTextElement<Int16> ShadowDistance;  // pixels; 0 = no shadow
    PerTextElement<Int32> ShadowColor;
    PerTextElement<Flag> HighlightFullBorder;  // set: the highlight surrounds the text
    PerCreditType<Byte> TextAlignH;            // 0 free, 1 left, 2 centred, 3 right
    PerCreditType<Byte> TextAlignV;  // 0 free, 2 default layout, 4 stacked from top, 5 from bottom
    PerTextElement<FixedText<25>> FontName;
    Flag NeverIncludeImages;  // element files: never bring background pictures along
    Flag RandomizeImages;     // pick random background pictures
    Flag DelayDisplay;        // pause after each credit type
    Int16 DelayMs;
    PerPictureElement<FixedText<25>> PictureName;
    PerPictureElement<Int16> PictureX;
    PerPictureElement<Int16> PictureY;
};
#define VELMORA_AT(field, offset) static_assert(offsetof(CreditsRec, field) == (offset), #field)
static_assert(sizeof(CreditsRec) == 32714);
VELMORA_AT(RecNo, 8);
VELMORA_AT(FadeIn, 10);
VELMORA_AT(FadeInSpeed, 12);
VELMORA_AT(FadeInStep, 13);
VELMORA_AT(FadeOut, 14);
VELMORA_AT(FadeOutSpeed, 16);
VELMORA_AT(FadeOutStep, 17);
VELMORA_AT(TypeInUse, 18);
VELMORA_AT(DimColor, 90);
VELMORA_AT(DimOpacity, 234);
VELMORA_AT(TextX, 270);
VELMORA_AT(TextY, 1134);
VELMORA_AT(FontSize, 1998);
VELMORA_AT(FontBold, 2862);
VELMORA_AT(FontItalic, 3726);
VELMORA_AT(FontUnderline, 4590);
VELMORA_AT(FontStrikethru, 5454);
VELMORA_AT(FontColor, 6318);
VELMORA_AT(DrawOrder, 8046);
VELMORA_AT(HighlightDistance, 8478);
VELMORA_AT(HighlightColor, 9342);
VELMORA_AT(ShadowDistance, 11070);
VELMORA_AT(ShadowColor, 11934);
VELMORA_AT(HighlightFullBorder, 13662);
VELMORA_AT(TextAlignH, 14526);
VELMORA_AT(TextAlignV, 14562);
VELMORA_AT(FontName, 14598);
VELMORA_AT(NeverIncludeImages, 25398);
VELMORA_AT(RandomizeImages, 25400);
VELMORA_AT(DelayDisplay, 25402);
VELMORA_AT(DelayMs, 25404);
VELMORA_AT(PictureName, 25406);
VELMORA_AT(PictureX, 31706);
VELMORA_AT(PictureY, 32210);
#undef VELMORA_AT

// The background picture of each credit type (oc2.dat): a file name in \PicCreditsBG\.
struct CreditsImagesRec {
    Money ProjectId;
    Int16 RecNo;
    PerCreditType<FixedText<50>> BackgroundName;  // empty = none
};
static_assert(sizeof(CreditsImagesRec) == 1810 && offsetof(CreditsImagesRec, RecNo) == 8 &&
              offsetof(CreditsImagesRec, BackgroundName) == 10);

// The words of each text element (oc3.dat).
struct CreditsElementsRec {
    Money ProjectId;
    Int16 RecNo;
    PerTextElement<FixedText<50>> ElementText;  // empty = the element is not drawn
};
static_assert(sizeof(CreditsElementsRec) == 21610 && offsetof(CreditsElementsRec, RecNo) == 8 &&
              offsetof(CreditsElementsRec, ElementText) == 10);

// The design being drawn or edited.
extern CreditsRec CreditsDesign;
extern CreditsImagesRec CreditsImages;
extern CreditsElementsRec CreditsElements;
// A second settings record: the designer's copy of a full reset.
extern CreditsRec CreditsDesignCopy;
// The credit type (1-35) being drawn or edited.
extern std::uint8_t CurCreditType;

// The folder of the three files, and their names. They are live files of the running game:
// a save copies them into its slot with the others and a load copies them back.
inline constexpr const char* kOpeningCreditsFolder = "\\SavedGames\\SG000";
inline constexpr std::array<const char*, 3> kOpeningCreditsFiles = {"oc1.dat", "oc2.dat",
                                                                    "oc3.dat"};
// The most records a file holds (a record number is a 16-bit integer).
constexpr int kMaxOpeningCreditsRecords = 32767;

// A text field as the credits read it: empty when blank or never written (first byte zero),
// otherwise trimmed of blanks.
template <std::size_t N>
std::string CreditFieldText(const FixedText<N>& field) {
    return field[0] == '\0' ? std::string() : field.trimmed();
}

// Creates the three buffers afresh, every byte zero; sets RandomizeImages -1 and
// NeverIncludeImages 0; then creates CreditsDesignCopy afresh.
void AllocOpeningCreditsRecs();
// The reset values: no fades (fade-in pace 25, step 10), a 1000 ms pause switched off,
// random pictures, every type off with its texts blank, draw order e for element e,
// centred default layout, and no dim on any type (entry 0 too). Everything else stays.
void ResetOpeningCredits();
// Stores the three buffers: each at its RecNo, or appended after the last whole record
// (setting RecNo) when RecNo is 0. An append that would pass record 32,767 in any file is
// refused with a message and nothing is written. A failing write raises the run-time error.
void WriteOpeningCredits();
// Loads CurProject's design: in each file the first record whose ProjectId equals the
// project's, with RecNo set to its place in the file. When a file holds none, that buffer is
// made afresh with the project's id and RecNo 0. A file error ends the read quietly.
void ReadOpeningCredits();
// Whether the design file holds a design of the project with this id (0: none has one). Reads
// no buffer and creates no file.
bool OpeningCreditsDesignStored(const Money& projectId);

// The byte lengths of the three files now (0 for a missing one), and the files cut back to
// such lengths: a film start that is undone takes back the design it appended.
std::array<long long, 3> OpeningCreditsFileLengths();
void ShortenOpeningCredits(const std::array<long long, 3>& lengths);

// Returns the buffers and the credits' shared values to their start state (test support).
void ResetOpeningCreditsState();

}  // namespace velmora
