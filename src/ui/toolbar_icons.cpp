/*
 * Draws every toolbar picture and the program's icon in code with QPainter, so no picture file is
 * read for them. Each picture is a painter function on a square grid of `units` units (16 for
 * toolbar pictures, 32 for the program icon). IconFrom wraps a painter in a PaintedIconEngine,
 * which draws it through Render at the pixel size Qt asks for and keeps each result per size and
 * mode. kPainters is indexed by the ToolbarPicture value, so its order must follow the enum's.
 * GamePictureStyle, returned by WithGamePictures, swaps in painted chevrons for the toolbar's
 * overflow button and leaves every other standard picture to its base style.
 */
#include "ui/toolbar_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <utility>

namespace marevold::ui {
namespace {

// The battlefield's own colours.
const QColor kOcean(0, 0, 255);
const QColor kLand(0, 160, 0);
const QColor kWhole(255, 255, 0);
const QColor kWounded(255, 188, 64);
const QColor kKilled(255, 0, 0);
const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kNavy(0, 0, 128);
const QColor kAqua(0, 255, 255);
const QColor kGrey(128, 128, 128);

using Painter = std::function<void(QPainter&)>;

// A page with its top-right corner cut from (10,1) to (13,4); the two lines draw the fold. It sets
// its own pen and brush, and callers set theirs again before drawing the page's content.
void Sheet(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPolygon(
        QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
}

// For r = (1,1,13,13) the white label is 9 wide (13 - 4) and 5 high (13 / 2 - 1) at (3,1), and the
// grey slot is 7 wide and 4 high at (4,9), since r.bottom() is 13. Shapes scale with r, so the
// same code draws the small disk at (8,8,7,7).
void Disk(QPainter& p, const QRect& r) {
    p.setPen(kInk);
    p.setBrush(kNavy);
    p.drawRect(r);
    p.setBrush(kPaper);
    p.drawRect(r.left() + 2, r.top(), r.width() - 4, r.height() / 2 - 1);
    p.setBrush(kGrey);
    p.drawRect(r.left() + 3, r.bottom() - 4, r.width() - 6, 4);
}

// The back of the folder is drawn first and the yellow front flap over it, so the flap covers the
// back where they overlap.
void Folder(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(QColor(200, 160, 0));
    p.drawPolygon(QPolygon(
        {QPoint(1, 3), QPoint(5, 3), QPoint(6, 5), QPoint(12, 5), QPoint(12, 13), QPoint(1, 13)}));
    p.setBrush(kWhole);
    p.drawPolygon(QPolygon({QPoint(3, 7), QPoint(15, 7), QPoint(12, 13), QPoint(1, 13)}));
}

// The fills are drawn with no pen, so the land block and the yellow mark have no outline. The pen
// is left as NoPen, so any caller that draws lines afterwards must set its own pen.
void MapSheet(QPainter& p, const QRect& r) {
    p.setPen(kInk);
    p.setBrush(kOcean);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kLand);
    p.drawRect(r.left() + 1, r.top() + 1, r.width() / 2, r.height() / 2);
    p.setBrush(kWhole);
    p.drawRect(r.right() - 3, r.bottom() - 3, 3, 2);
}

// The head is at `bottom` when `down`, else at `top`, and its two strokes run 3 units back and 3
// units to each side. For Arrow(p, 12, 1, 6, true) the tip is at y 6 and the strokes end at (9,3)
// and (15,3).
void Arrow(QPainter& p, int x, int top, int bottom, bool down) {
    p.setPen(QPen(kKilled, 2));
    p.drawLine(x, top, x, bottom);
    const int tip = down ? bottom : top;
    const int back = down ? tip - 3 : tip + 3;
    p.drawLine(x, tip, x - 3, back);
    p.drawLine(x, tip, x + 3, back);
}

// Even `a` gives a horizontal stroke and odd `a` a vertical one, each reaching r + 2 from the
// centre, so the spikes stand 2 units beyond the body. For (6, 6, 3) they span x and y from 1 to
// 11.
void Mine(QPainter& p, int cx, int cy, int r) {
    p.setPen(QPen(kInk, 1));
    for (int a = 0; a < 4; ++a) {
        const int dx = (a % 2 == 0) ? r + 2 : 0;
        const int dy = (a % 2 == 0) ? 0 : r + 2;
        p.drawLine(cx - dx, cy - dy, cx + dx, cy + dy);
    }
    p.setBrush(kInk);
    p.drawEllipse(QPoint(cx, cy), r, r);
    p.setPen(kPaper);
    p.drawPoint(cx - 1, cy - 1);
}

// Pictures are listed in ToolbarPicture's order, because ToolbarIcon uses the enum's value as the
// index. Too many entries fail to compile, but too few still compile and leave empty functions at
// the end.
const std::array<Painter, kToolbarPictureCount> kPainters = {{
    // New game: a clean sheet with a fresh sea on it.
    [](QPainter& p) {
        Sheet(p);
        p.setPen(kOcean);
        // y takes 7, 9 and 11: three lines of sea.
        for (int y = 7; y <= 12; y += 2) p.drawLine(5, y, 11, y);
    },
    // Save game: the disk.
    [](QPainter& p) { Disk(p, QRect(1, 1, 13, 13)); },
    // Load game: the open folder.
    [](QPainter& p) { Folder(p); },
    // Map generation: a map with a spark of chance.
    [](QPainter& p) {
        MapSheet(p, QRect(1, 3, 11, 11));
        p.setPen(kKilled);
        // A vertical, a horizontal and two diagonal strokes cross near (13,3), right of the map.
        p.drawLine(13, 0, 13, 6);
        p.drawLine(10, 3, 15, 3);
        p.drawLine(11, 1, 15, 5);
        p.drawLine(11, 5, 15, 1);
    },
    // Save map: the map going down to disk.
    [](QPainter& p) {
        // The disk is drawn after the map, so it covers the map's bottom-right corner. The arrow
        // at x 12 runs above the disk, from y 1 to 6.
        MapSheet(p, QRect(1, 1, 9, 9));
        Disk(p, QRect(8, 8, 7, 7));
        Arrow(p, 12, 1, 6, true);
    },
    // Load map: the map coming up from disk.
    [](QPainter& p) {
        MapSheet(p, QRect(1, 1, 9, 9));
        Disk(p, QRect(8, 8, 7, 7));
        // Same picture as saving a map; only the arrow's direction differs.
        Arrow(p, 12, 1, 6, false);
    },
    // Users: two players.
    [](QPainter& p) {
        // The player behind (right) is drawn first, so the front player (left) covers it where
        // they overlap.
        p.setPen(kInk);
        p.setBrush(kWounded);
        p.drawEllipse(QRect(8, 1, 5, 5));
        p.setBrush(kNavy);
        p.drawRoundedRect(QRect(6, 7, 9, 8), 3, 3);
        p.setBrush(kWhole);
        p.drawEllipse(QRect(2, 3, 5, 5));
        p.setBrush(kLand);
        p.drawRoundedRect(QRect(0, 9, 9, 6), 3, 3);
    },
    // Exit: an open door.
    [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kGrey);
        p.drawRect(3, 1, 9, 14);
        // The door leaf is fixed on the frame's left edge and narrows to x 8. The yellow point
        // sits on the leaf.
        p.setBrush(QColor(160, 82, 45));
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(8, 3), QPoint(8, 15), QPoint(3, 15)}));
        p.setPen(kWhole);
        p.drawPoint(7, 9);
    },
    // Mine failure probability: a mine and a per cent sign.
    [](QPainter& p) {
        Mine(p, 6, 6, 3);
        p.setPen(kKilled);
        // A slash from (10,15) to (15,9), with a small square at each side of it.
        p.drawLine(10, 15, 15, 9);
        p.drawRect(10, 9, 1, 1);
        p.drawRect(14, 14, 1, 1);
    },
    // Colours: the scheme's colours side by side.
    [](QPainter& p) {
        const std::array<QColor, 6> colours = {kOcean, kLand, kWhole, kWounded, kKilled, kPaper};
        p.setPen(kInk);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(colours[static_cast<size_t>(i)]);
            // i % 3 picks the column (x 0, 5 or 10) and i / 3 the row (y 2 or 8). For example, i =
            // 4 (kKilled) is at (5,8). Swatches 5 apart share their outline.
            p.drawRect((i % 3) * 5, 2 + (i / 3) * 6, 5, 5);
        }
    },
    // Hints: a bubble with a question.
    [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kWhole);
        p.drawRoundedRect(QRect(1, 1, 14, 10), 3, 3);
        p.drawPolygon(QPolygon({QPoint(4, 11), QPoint(8, 11), QPoint(3, 15)}));
        p.setPen(QPen(kNavy, 2));
        // Arc angles are in sixteenths of a degree: 0 to 180 * 16 is the top half of the circle,
        // the hook. The line is the stem and the point is the dot.
        p.drawArc(QRect(6, 3, 4, 4), 0, 180 * 16);
        p.drawLine(10, 5, 8, 7);
        p.drawPoint(8, 9);
    },
    // Dots: squares known to hold nothing.
    [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kOcean);
        p.drawRect(0, 0, 15, 15);
        p.setBrush(kInk);
        // x and y both take 3 and 8 (13 passes 12), so four dots stand on a 2 x 2 grid.
        for (int x = 3; x <= 12; x += 5) {
            for (int y = 3; y <= 12; y += 5) p.drawEllipse(QPoint(x, y), 1, 1);
        }
    },
    // Separation of ocean from land.
    [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(kOcean);
        // The triangles run to 16 because they have no pen. The outline comes last with no brush,
        // so it does not cover the two fills.
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(16, 0), QPoint(0, 16)}));
        p.setBrush(kLand);
        p.drawPolygon(QPolygon({QPoint(16, 0), QPoint(16, 16), QPoint(0, 16)}));
        p.setPen(kInk);
        p.setBrush(Qt::NoBrush);
        p.drawRect(0, 0, 15, 15);
    },
    // Save settings: a cog on the disk.
    [](QPainter& p) {
        // The disk takes the top-left 11 units, and the cog is centred on its bottom-right corner.
        Disk(p, QRect(0, 0, 11, 11));
        p.setPen(kInk);
        p.setBrush(kGrey);
        for (int a = 0; a < 8; ++a) {
            // Each tooth is drawn in a system moved to the cog's centre and turned a * 45 degrees.
            // save and restore bring back the scale Render set, so every tooth starts from the
            // same transform.
            p.save();
            p.translate(11.5, 11.5);
            p.rotate(a * 45.0);
            p.drawRect(-1, -5, 2, 2);
            p.restore();
        }
        p.setBrush(kWhole);
        // The hub is drawn after the teeth, so it covers their inner ends.
        p.drawEllipse(QPointF(11.5, 11.5), 3.0, 3.0);
    },
    // Help: the question mark.
    [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kNavy);
        p.drawEllipse(QRect(0, 0, 15, 15));
        p.setPen(QPen(kPaper, 2));
        // The arc starts at -30 degrees and sweeps 210 degrees, making the hook of the white
        // question mark.
        p.drawArc(QRect(5, 3, 6, 5), -30 * 16, 210 * 16);
        p.drawLine(10, 7, 8, 9);
        p.drawPoint(8, 12);
    },
    // Rules: the book.
    [](QPainter& p) {
        p.setPen(kInk);
        p.setBrush(kKilled);
        // The book has a red cover, a white label with one line of text, and a spine line at x 3.
        p.drawRect(2, 1, 11, 14);
        p.setBrush(kPaper);
        p.drawRect(4, 3, 7, 4);
        p.setPen(kInk);
        p.drawLine(5, 5, 9, 5);
        p.drawLine(3, 1, 3, 15);
    },
    // Game log: a written sheet.
    [](QPainter& p) {
        Sheet(p);
        p.setPen(kNavy);
        // y takes 6, 8, 10 and 12: four navy lines, under one red line at y 4.
        for (int y = 6; y <= 12; y += 2) p.drawLine(5, y, 11, y);
        p.setPen(kKilled);
        p.drawLine(5, 4, 8, 4);
    },
}};

// `size / units` maps the painter's grid onto the pixmap: size 32 with units 16 doubles every
// coordinate, so a 16-unit picture fills a 32-pixel icon. Antialiasing is off, so edges stay hard
// at every size.
QPixmap Render(int size, const Painter& paint, int units) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(static_cast<double>(size) / units, static_cast<double>(size) / units);
    paint(painter);
    return pixmap;
}

// A picture drawn at the size asked for, when it is first asked for: the tool bar shows its
// buttons at 16 pixels, so the 32 and 48 pixel pictures (for dense screens and the window
// manager) are not drawn at every start for nothing. The other modes (a greyed button) are
// made from the drawn picture by the style, as for any icon.
class PaintedIconEngine : public QIconEngine {
  public:
    PaintedIconEngine(Painter paint, int units) : paint_(std::move(paint)), units_(units) {}

    // The copy takes the cache too, so a clone starts with every picture already drawn.
    QIconEngine* clone() const override { return new PaintedIconEngine(*this); }
    QString key() const override { return QStringLiteral("marevold-painted"); }

    // The answer is a square of the smaller side: 16 x 24 gives 16 x 16.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    // These are only the sizes reported when asked. scaledPixmap draws any other size too.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48)};
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        // The device's pixel ratio sets the pixel size: a 16-point rect on a ratio-2 screen gets a
        // 32-pixel picture, not an enlarged 16-pixel one. A painter with no device uses ratio 1.
        const qreal scale =
            painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1;
        painter->drawPixmap(rect, scaledPixmap(rect.size(), mode, state, scale));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        // The pixel side is the smaller side times the scale, rounded and at least 1: 16 x 16 at
        // 1.5 gives 24. The cache key is (side, mode), and the state is ignored, so On and Off
        // share one entry. Entries are never removed.
        const int side = std::max(1, qRound(std::min(size.width(), size.height()) * scale));
        const auto key = std::make_pair(side, static_cast<int>(mode));
        if (const auto found = drawn_.find(key); found != drawn_.end()) return found->second;
        QPixmap picture;
        if (mode == QIcon::Normal) {
            picture = Render(side, paint_, units_);
        } else {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            picture = QApplication::style()->generatedIconPixmap(
                mode, scaledPixmap(size, QIcon::Normal, QIcon::Off, scale), &option);
        }
        // The ratio lets the picture be drawn at the logical size asked, not at its pixel size.
        picture.setDevicePixelRatio(scale);
        drawn_.emplace(key, picture);
        return picture;
    }

  private:
    Painter paint_;
    int units_;
    std::map<std::pair<int, int>, QPixmap> drawn_;
};

QIcon IconFrom(const Painter& paint, int units) {
    // QIcon takes ownership of the engine.
    return QIcon(new PaintedIconEngine(paint, units));
}

// Two chevrons pointing along the bar: right for a horizontal bar, down for a vertical one.
void Chevrons(QPainter& p, bool horizontal) {
    p.setPen(QPen(QColor(64, 64, 64), 1));
    // Chevrons start at 4 and 8, each 3 units deep and 6 long. The horizontal ones point right and
    // the vertical ones point down.
    for (int at : {4, 8}) {
        if (horizontal) {
            p.drawPolyline(QPolygon({QPoint(at, 4), QPoint(at + 3, 7), QPoint(at, 10)}));
        } else {
            p.drawPolyline(QPolygon({QPoint(4, at), QPoint(7, at + 3), QPoint(10, at)}));
        }
    }
}

class GamePictureStyle : public QProxyStyle {
  public:
    explicit GamePictureStyle(QStyle* base) : QProxyStyle(base) {}
    QIcon standardIcon(StandardPixmap picture, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Only the two extension-button pictures are replaced. Each call builds a new icon with an
        // empty cache.
        switch (picture) {
            case SP_ToolBarHorizontalExtensionButton:
                return IconFrom([](QPainter& p) { Chevrons(p, true); }, 16);
            case SP_ToolBarVerticalExtensionButton:
                return IconFrom([](QPainter& p) { Chevrons(p, false); }, 16);
            default:
                return QProxyStyle::standardIcon(picture, option, widget);
        }
    }
};

// The program's icon: a ship on the battlefield's ocean, its part marked as in the game.
void PaintProgramIcon(QPainter& p) {
    // Drawn on a 32-unit grid. The ocean fills all 32 units, and the border is drawn from 0 to 31
    // with no brush, so it stays inside the icon.
    p.setPen(Qt::NoPen);
    p.setBrush(kOcean);
    p.drawRect(0, 0, 32, 32);
    p.setPen(kInk);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, 31, 31);
    p.setPen(kAqua);
    for (int y = 25; y <= 29; y += 4) {
        // y takes 25 and 29, and x takes 2, 8, 14, 20 and 26. Each arc is 6 wide, so the five arcs
        // in a row touch end to end. The angles from 0 to -180 * 16 give the lower half of each
        // ellipse.
        for (int x = 2; x < 30; x += 6) p.drawArc(QRect(x, y - 2, 6, 4), 0, -180 * 16);
    }
    p.setPen(kInk);
    p.setBrush(kWhole);
    // Drawn in order: hull, cabin, then the mast, so later shapes cover earlier ones.
    p.drawPolygon(QPolygon({QPoint(3, 17), QPoint(29, 17), QPoint(25, 23), QPoint(7, 23)}));
    p.drawRect(10, 12, 12, 5);
    p.drawLine(16, 3, 16, 12);
    p.setBrush(kKilled);
    p.drawPolygon(QPolygon({QPoint(16, 3), QPoint(23, 5), QPoint(16, 7)}));
    p.setBrush(kInk);
    // Two black windows, at x 12 and 18.
    for (int x = 12; x <= 18; x += 6) p.drawRect(x, 14, 2, 1);
}

}  // namespace

QIcon ToolbarIcon(ToolbarPicture picture) {
    // Each call builds a separate engine with its own cache.
    return IconFrom(kPainters[static_cast<size_t>(picture)], 16);
}

QIcon ProgramIcon() {
    // On a 32-unit grid, so a 16-pixel request draws it at half scale.
    return IconFrom(PaintProgramIcon, 32);
}

QStyle* WithGamePictures(QStyle* base) {
    // QProxyStyle takes ownership of `base`.
    return new GamePictureStyle(base);
}

}  // namespace marevold::ui
