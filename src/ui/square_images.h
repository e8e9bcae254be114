// The 29 square pictures of the battlefields: a frame, a background and a symbol, each in a
// colour of the seven-colour scheme. They are drawn once from pixel masks and recoloured in
// place when the player changes the scheme.
#pragma once

#include <QImage>
#include <array>

#include "core/cell_codes.h"
#include "core/game_settings.h"

namespace marevold::ui {

inline constexpr int kSquarePixels = 15;

// Positions in the colour scheme.
enum SchemeEntry : int {
    kHighlight = 0,
    kOutline = 1,
    kOceanColour = 2,
    kLandColour = 3,
    kWholeColour = 4,
    kWoundedColour = 5,
    kKilledColour = 6,
};

enum class Symbol { None, Dot, Miss, Frame, Diamond, Ring, Triangle, Plane };

struct SquareLook {
    Symbol SymbolShape;
    SchemeEntry Background;
};

// What each picture 0..28 shows.
const SquareLook& LookOf(CellCode code);
// Whether the symbol's mask has an outline pixel at (x, y), both 0..14 from the top left.
bool MaskPixel(Symbol symbol, int x, int y);
// A 0x00BBGGRR scheme colour as a Qt colour; the top byte is ignored.
QRgb SchemeRgb(std::uint32_t colour);

class SquareImages {
  public:
    // The pictures in the built-in (default) colours.
    SquareImages();

    const QImage& Image(CellCode code) const { return images_[code < kImageCount ? code : 0]; }
    // The colours the pictures carry now.
    const ColourScheme& Applied() const { return applied_; }

    // Repaints every pixel whose colour is an entry that changes from `from` to `to`; each
    // pixel changes at most once, the first changing entry wins.
    void Recolour(const ColourScheme& from, const ColourScheme& to);
    // The scheme as found in the pictures themselves, in the order the colours first appear
    // (pictures 0..28, pixels column by column), put into scheme order.
    ColourScheme FoundScheme() const;
    // At start-up the pictures move from the colours they were drawn in to the configured ones.
    void ApplyStartUpScheme(const ColourScheme& configured);

  private:
    std::array<QImage, kImageCount> images_;
    ColourScheme applied_;
};

// One picture drawn from its mask in the given scheme.
QImage DrawSquareImage(CellCode code, const ColourScheme& scheme);

}  // namespace marevold::ui
