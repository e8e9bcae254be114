#include "ui/square_images.h"

#include <string_view>
#include <vector>

namespace marevold::ui {
namespace {

using Mask = std::array<std::string_view, kSquarePixels>;

// X is an outline pixel, a full stop shows the background. The frame belongs to every mask.
constexpr std::array<Mask, 8> kMasks = {{
    // none
    {"XXXXXXXXXXXXXXX", "X.............X", "X.............X", "X.............X", "X.............X",
     "X.............X", "X.............X", "X.............X", "X.............X", "X.............X",
     "X.............X", "X.............X", "X.............X", "X.............X", "XXXXXXXXXXXXXXX"},
    // dot
    {"XXXXXXXXXXXXXXX", "X.............X", "X.............X", "X.............X", "X.....XXX.....X",
     "X....XXXXX....X", "X...XXXXXXX...X", "X...XXXXXXX...X", "X...XXXXXXX...X", "X....XXXXX....X",
     "X.....XXX.....X", "X.............X", "X.............X", "X.............X", "XXXXXXXXXXXXXXX"},
    // miss mark
    {"XXXXXXXXXXXXXXX", "X.............X", "X.XX.......XX.X", "X..XX.....XX..X", "X...XX...XX...X",
     "X....XX.XX....X", "X.....XXX.....X", "X......X......X", "X.....XXX.....X", "X....XX.XX....X",
     "X...XX...XX...X", "X..XX.....XX..X", "X.XX.......XX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    // square frame
    {"XXXXXXXXXXXXXXX", "X.............X", "X.XXXXXXXXXXX.X", "X.XXXXXXXXXXX.X", "X.XX.......XX.X",
     "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X",
     "X.XX.......XX.X", "X.XXXXXXXXXXX.X", "X.XXXXXXXXXXX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    // diamond
    {"XXXXXXXXXXXXXXX", "X......X......X", "X.....XXX.....X", "X....XX.XX....X", "X...XX...XX...X",
     "X..XX.....XX..X", "X.XX.......XX.X", "XXX.........XXX", "X.XX.......XX.X", "X..XX.....XX..X",
     "X...XX...XX...X", "X....XX.XX....X", "X.....XXX.....X", "X......X......X", "XXXXXXXXXXXXXXX"},
    // ring
    {"XXXXXXXXXXXXXXX", "X.............X", "X....XXXXX....X", "X...XXXXXXX...X", "X..XXX...XXX..X",
     "X.XXX.....XXX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XXX.....XXX.X",
     "X..XXX...XXX..X", "X...XXXXXXX...X", "X....XXXXX....X", "X.............X", "XXXXXXXXXXXXXXX"},
    // triangle
    {"XXXXXXXXXXXXXXX", "X.............X", "X......X......X", "X......X......X", "X.....XXX.....X",
     "X.....XXX.....X", "X....XX.XX....X", "X....XX.XX....X", "X...XX...XX...X", "X...XX...XX...X",
     "X..XX.....XX..X", "X..XXXXXXXXX..X", "X.XXXXXXXXXXX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    // plane
    {"XXXXXXXXXXXXXXX", "X.............X", "X......X......X", "X.....XXX.....X", "X.....XXX.....X",
     "X...XXXXXXX...X", "X..XXXXXXXXX..X", "X.XXXXXXXXXXX.X", "X.XXX.XXX.XXX.X", "X.XX..XXX..XX.X",
     "X.....XXX.....X", "X....XXXXX....X", "X...XXXXXXX...X", "X.............X", "XXXXXXXXXXXXXXX"},
}};

constexpr std::array<SquareLook, kImageCount> kLooks = {{
    {Symbol::Dot, kOceanColour},         // 0 dot, ocean
    {Symbol::Dot, kHighlight},           // 1 lit dot
    {Symbol::Frame, kWoundedColour},     // 2 wounded part
    {Symbol::Diamond, kWoundedColour},   // 3 wounded bomber
    {Symbol::Ring, kWoundedColour},      // 4 wounded mine
    {Symbol::Triangle, kWoundedColour},  // 5 wounded anti-radar
    {Symbol::None, kOceanColour},        // 6 ocean
    {Symbol::None, kHighlight},          // 7 lit empty square
    {Symbol::Miss, kOceanColour},        // 8 miss in the ocean
    {Symbol::Miss, kHighlight},          // 9 lit miss
    {Symbol::Frame, kWholeColour},       // 10 whole part
    {Symbol::Frame, kHighlight},         // 11 lit part
    {Symbol::Diamond, kWholeColour},     // 12 whole bomber
    {Symbol::Diamond, kHighlight},       // 13 lit bomber
    {Symbol::Ring, kWholeColour},        // 14 whole mine
    {Symbol::Ring, kHighlight},          // 15 lit mine
    {Symbol::Triangle, kWholeColour},    // 16 whole anti-radar
    {Symbol::Triangle, kHighlight},      // 17 lit anti-radar
    {Symbol::Frame, kKilledColour},      // 18 destroyed part
    {Symbol::Diamond, kKilledColour},    // 19 destroyed bomber
    {Symbol::Ring, kKilledColour},       // 20 destroyed mine
    {Symbol::Triangle, kKilledColour},   // 21 destroyed anti-radar
    {Symbol::Dot, kLandColour},          // 22 dot on land
    {Symbol::None, kLandColour},         // 23 land
    {Symbol::Miss, kLandColour},         // 24 miss on land
    {Symbol::Plane, kWholeColour},       // 25 whole plane
    {Symbol::Plane, kWoundedColour},     // 26 wounded plane
    {Symbol::Plane, kKilledColour},      // 27 destroyed plane
    {Symbol::Plane, kHighlight},         // 28 lit plane
}};

// The colours in the order the pictures first show them, and where each belongs in the scheme:
// black outline, ocean, white highlight, wounded, whole, killed, land.
constexpr std::array<SchemeEntry, 7> kFirstAppearance = {
    kOutline, kOceanColour, kHighlight, kWoundedColour, kWholeColour, kKilledColour, kLandColour};

}  // namespace

const SquareLook& LookOf(CellCode code) {
    return kLooks[code < kImageCount ? code : 0];
}

bool MaskPixel(Symbol symbol, int x, int y) {
    return kMasks[static_cast<size_t>(symbol)][static_cast<size_t>(y)][static_cast<size_t>(x)] ==
           'X';
}

QRgb SchemeRgb(std::uint32_t colour) {
    return qRgb(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

QImage DrawSquareImage(CellCode code, const ColourScheme& scheme) {
    const SquareLook& look = LookOf(code);
    const QRgb outline = SchemeRgb(scheme[kOutline]);
    const QRgb background = SchemeRgb(scheme[static_cast<size_t>(look.Background)]);
    QImage image(kSquarePixels, kSquarePixels, QImage::Format_RGB32);
    for (int y = 0; y < kSquarePixels; ++y) {
        // A row at a time: setPixel checks and converts every pixel, and the start draws all
        // the pictures.
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < kSquarePixels; ++x) {
            row[x] = MaskPixel(look.SymbolShape, x, y) ? outline : background;
        }
    }
    return image;
}

SquareImages::SquareImages() : applied_(kDefaultColours) {
    for (int code = 0; code < kImageCount; ++code) {
        images_[static_cast<size_t>(code)] = DrawSquareImage(static_cast<CellCode>(code), applied_);
    }
}

void SquareImages::Recolour(const ColourScheme& from, const ColourScheme& to) {
    // The same colours: nothing to change (the start with the default scheme).
    if (from == to) {
        applied_ = to;
        return;
    }
    std::array<QRgb, 7> oldRgb{};
    std::array<QRgb, 7> newRgb{};
    for (size_t i = 0; i < 7; ++i) {
        oldRgb[i] = SchemeRgb(from[i]);
        newRgb[i] = SchemeRgb(to[i]);
    }
    for (QImage& image : images_) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                for (size_t i = 0; i < 7; ++i) {
                    if (oldRgb[i] != newRgb[i] && oldRgb[i] == pixel) {
                        image.setPixel(x, y, newRgb[i]);
                        break;
                    }
                }
            }
        }
    }
    applied_ = to;
}

ColourScheme SquareImages::FoundScheme() const {
    std::vector<QRgb> found;
    for (const QImage& image : images_) {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
                bool seen = false;
                for (QRgb known : found) seen = seen || known == pixel;
                if (!seen) found.push_back(pixel);
            }
        }
    }
    // Pictures that no longer hold seven distinct colours cannot be read back into a scheme;
    // the colours they were given are then the best knowledge there is.
    if (found.size() != kFirstAppearance.size()) return applied_;
    ColourScheme scheme{};
    for (size_t i = 0; i < found.size(); ++i) {
        const QRgb rgb = found[i];
        scheme[static_cast<size_t>(kFirstAppearance[i])] =
            static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8 |
            static_cast<std::uint32_t>(qBlue(rgb)) << 16;
    }
    return scheme;
}

void SquareImages::ApplyStartUpScheme(const ColourScheme& configured) {
    Recolour(FoundScheme(), configured);
}

}  // namespace marevold::ui
