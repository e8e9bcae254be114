// The square pictures: each one pixel for pixel as its mask and the scheme say, and recolouring.
#include "ui/square_images.h"

#include <QtTest>
#include <array>
#include <string_view>

using marevold::ColourScheme;
using marevold::kDefaultColours;
using namespace marevold::ui;

namespace {

// The eight masks as the game's artwork shows them (X outline, . background).
using Mask = std::array<std::string_view, 15>;
// Each mask has 15 rows of 15 characters, and every mask starts and ends with a full row of X. An
// X pixel must be drawn in the outline colour and a dot pixel in the picture's background colour.
const std::array<Mask, 8> kArtwork = {{
    {"XXXXXXXXXXXXXXX", "X.............X", "X.............X", "X.............X", "X.............X",
     "X.............X", "X.............X", "X.............X", "X.............X", "X.............X",
     "X.............X", "X.............X", "X.............X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X.............X", "X.............X", "X.....XXX.....X",
     "X....XXXXX....X", "X...XXXXXXX...X", "X...XXXXXXX...X", "X...XXXXXXX...X", "X....XXXXX....X",
     "X.....XXX.....X", "X.............X", "X.............X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X.XX.......XX.X", "X..XX.....XX..X", "X...XX...XX...X",
     "X....XX.XX....X", "X.....XXX.....X", "X......X......X", "X.....XXX.....X", "X....XX.XX....X",
     "X...XX...XX...X", "X..XX.....XX..X", "X.XX.......XX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X.XXXXXXXXXXX.X", "X.XXXXXXXXXXX.X", "X.XX.......XX.X",
     "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X",
     "X.XX.......XX.X", "X.XXXXXXXXXXX.X", "X.XXXXXXXXXXX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X......X......X", "X.....XXX.....X", "X....XX.XX....X", "X...XX...XX...X",
     "X..XX.....XX..X", "X.XX.......XX.X", "XXX.........XXX", "X.XX.......XX.X", "X..XX.....XX..X",
     "X...XX...XX...X", "X....XX.XX....X", "X.....XXX.....X", "X......X......X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X....XXXXX....X", "X...XXXXXXX...X", "X..XXX...XXX..X",
     "X.XXX.....XXX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XX.......XX.X", "X.XXX.....XXX.X",
     "X..XXX...XXX..X", "X...XXXXXXX...X", "X....XXXXX....X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X......X......X", "X......X......X", "X.....XXX.....X",
     "X.....XXX.....X", "X....XX.XX....X", "X....XX.XX....X", "X...XX...XX...X", "X...XX...XX...X",
     "X..XX.....XX..X", "X..XXXXXXXXX..X", "X.XXXXXXXXXXX.X", "X.............X", "XXXXXXXXXXXXXXX"},
    {"XXXXXXXXXXXXXXX", "X.............X", "X......X......X", "X.....XXX.....X", "X.....XXX.....X",
     "X...XXXXXXX...X", "X..XXXXXXXXX..X", "X.XXXXXXXXXXX.X", "X.XXX.XXX.XXX.X", "X.XX..XXX..XX.X",
     "X.....XXX.....X", "X....XXXXX....X", "X...XXXXXXX...X", "X.............X", "XXXXXXXXXXXXXXX"},
}};

// The enumerators index kArtwork in order: kNone selects the first mask, which has only the
// border, and kPlane selects the eighth. The eight enumerators match the eight masks one for one.
enum Art { kNone, kDot, kMiss, kFrame, kDiamond, kRing, kTriangle, kPlane };

// One row of kPictures, giving the mask and the background colour for one picture code.
struct Expected {
    Art art;
    // This is an index into a ColourScheme. Entry 1 is never used here, because Mismatch always
    // takes the outline from entry 1.
    int background;  // scheme entry
};

// Picture code -> symbol and background, as the legend describes them.
const std::array<Expected, 29> kPictures = {{
    {kDot, 2},     {kDot, 0},     {kFrame, 5}, {kDiamond, 5},  {kRing, 5},     {kTriangle, 5},
    {kNone, 2},    {kNone, 0},    {kMiss, 2},  {kMiss, 0},     {kFrame, 4},    {kFrame, 0},
    {kDiamond, 4}, {kDiamond, 0}, {kRing, 4},  {kRing, 0},     {kTriangle, 4}, {kTriangle, 0},
    {kFrame, 6},   {kDiamond, 6}, {kRing, 6},  {kTriangle, 6}, {kDot, 3},      {kNone, 3},
    {kMiss, 3},    {kPlane, 4},   {kPlane, 5}, {kPlane, 6},    {kPlane, 0},
}};

// The stored colour keeps red in the lowest byte, then green, then blue, and the top byte is
// dropped. For example, 0x00305080 gives qRgb(0x80, 0x50, 0x30).
QRgb Rgb(std::uint32_t bgr) {
    return qRgb(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

// Compares one picture with its artwork in a scheme; returns the first wrong pixel as text.
QString Mismatch(const QImage& image, int code, const ColourScheme& scheme) {
    // The size is checked before any pixel is read, so the loops below can assume coordinates 0 to
    // 14 in both directions.
    if (image.size() != QSize(15, 15)) return QStringLiteral("size");
    // The code is not range-checked. Every caller passes a value from 0 to 28, matching the 29
    // entries.
    const Expected& expected = kPictures[static_cast<size_t>(code)];
    const Mask& mask = kArtwork[static_cast<size_t>(expected.art)];
    for (int y = 0; y < 15; ++y) {
        for (int x = 0; x < 15; ++x) {
            const bool outline = mask[static_cast<size_t>(y)][static_cast<size_t>(x)] == 'X';
            // Outline pixels take scheme entry 1 in every picture. Only the background entry
            // differs from one picture to another.
            const QRgb want =
                Rgb(outline ? scheme[1] : scheme[static_cast<size_t>(expected.background)]);
            // Only the low 24 bits are compared, so the alpha of the image and of qRgb cannot
            // cause a false mismatch.
            if ((image.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) {
                // Only the first wrong pixel is reported, for example "code 6 pixel (7, 7)", which
                // is enough to locate the difference.
                return QStringLiteral("code %1 pixel (%2, %3)").arg(code).arg(x).arg(y);
            }
        }
    }
    // An empty string means every pixel matched. The tests compare the result against QString() so
    // that a failure prints the mismatch text.
    return {};
}

// Seven distinct colours, none of them a default one.
constexpr ColourScheme kOtherScheme = {0x00EEEEEE, 0x00101010, 0x00800000, 0x00008000,
                                       0x0000C0C0, 0x00305080, 0x00000080};

}  // namespace

class SquareImagesTest : public QObject {
    Q_OBJECT
  private slots:
    void EveryPictureMatchesItsArtworkInTheDefaultColours() {
        // A SquareImages that has just been constructed must hold all 29 pictures in
        // kDefaultColours.
        const SquareImages images;
        for (int code = 0; code < 29; ++code) {
            QCOMPARE(Mismatch(images.Image(static_cast<marevold::CellCode>(code)), code,
                              kDefaultColours),
                     QString());
        }
    }

    void PicturesDrawnInAnotherSchemeUseItsColours() {
        for (int code = 0; code < 29; ++code) {
            // DrawSquareImage draws a single picture straight in the given scheme, without a
            // SquareImages object.
            QCOMPARE(Mismatch(DrawSquareImage(static_cast<marevold::CellCode>(code), kOtherScheme),
                              code, kOtherScheme),
                     QString());
        }
    }

    void RecolouringGivesThePicturesOfTheNewScheme() {
        SquareImages images;
        // Recolour is given both the old scheme and the new one. The test then expects every
        // picture in the new scheme and Applied() to report it.
        images.Recolour(kDefaultColours, kOtherScheme);
        for (int code = 0; code < 29; ++code) {
            QCOMPARE(
                Mismatch(images.Image(static_cast<marevold::CellCode>(code)), code, kOtherScheme),
                QString());
        }
        QCOMPARE(images.Applied(), kOtherScheme);
    }

    void ExchangedColoursChangeEachPixelOnlyOnce() {
        // Ocean and land trade places: a pixel turned from ocean to land must not turn back.
        ColourScheme swapped = kDefaultColours;
        // Swapping entries 2 and 3 makes each of them both a source and a target colour. A pixel
        // recoloured once must therefore not be matched again by the second replacement.
        std::swap(swapped[2], swapped[3]);
        SquareImages images;
        images.Recolour(kDefaultColours, swapped);
        // Picture 6 is kNone on entry 2, and (7, 7) lies inside its plain background. After the
        // swap it must hold the old entry 3 colour. Picture 23 is the same picture on entry 3, so
        // the reverse applies.
        QCOMPARE(images.Image(6).pixel(7, 7) & 0xFFFFFF, Rgb(kDefaultColours[3]) & 0xFFFFFF);
        QCOMPARE(images.Image(23).pixel(7, 7) & 0xFFFFFF, Rgb(kDefaultColours[2]) & 0xFFFFFF);
        QCOMPARE(Mismatch(images.Image(0), 0, swapped), QString());
    }

    void StartUpReadsTheSchemeFromThePicturesAndMovesToTheConfiguredOne() {
        SquareImages images;
        // FoundScheme is read back from the pictures and starts as the defaults. After
        // ApplyStartUpScheme it must equal the configured scheme, and the pictures must follow it.
        QCOMPARE(images.FoundScheme(), kDefaultColours);
        images.ApplyStartUpScheme(kOtherScheme);
        QCOMPARE(images.FoundScheme(), kOtherScheme);
        for (int code = 0; code < 29; ++code) {
            QCOMPARE(
                Mismatch(images.Image(static_cast<marevold::CellCode>(code)), code, kOtherScheme),
                QString());
        }
    }

    void TheTopByteOfAStoredColourIsIgnored() {
        // SchemeRgb orders the bytes as Rgb above does. 0xFF0040BC gives red 0xBC, green 0x40 and
        // blue 0x00, and the 0xFF in the top byte plays no part.
        QCOMPARE(SchemeRgb(0xFF0040BCu) & 0xFFFFFF, qRgb(0xBC, 0x40, 0x00) & 0xFFFFFF);
    }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(SquareImagesTest)
#include "square_images_test.moc"
