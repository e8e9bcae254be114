/*
 * Shows the help and rules HTML in a window whose browser can draw the game's own pictures. Image
 * references of the form square:N or object:K:M:R are answered from SquareImages rather than from
 * disk. HelpViewer loads a file and jumps to a topic anchor. It also keeps its size, state and
 * place in the HelpForm settings section from one showing to the next.
 */
#include "ui/help_viewer.h"

#include <QFile>
#include <QHideEvent>
#include <QPainter>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "core/catalogue.h"
#include "core/projects.h"
#include "ui/square_images.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("HelpForm");
// A single square is shown twice the battlefield's size so that its symbol reads in the text;
// an object stands as large as on the battlefield. Pixel for pixel, never blurred.
constexpr int kSquareZoom = 2;
constexpr int kObjectZoom = 1;

// The factor is max(1, round(zoom × device ratio)), and a device pixel ratio of factor/zoom then
// lays the image out at zoom times its size. Example: zoom 2 on a 1.5 screen gives factor 3, so
// the image is scaled 3× with ratio 1.5, which shows at 2× with each source pixel a sharp 3×3
// block.
QImage Enlarged(const QImage& image, int zoom, qreal deviceRatio) {
    const int factor = std::max(1, qRound(zoom * deviceRatio));
    QImage large =
        image.scaled(image.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    large.setDevicePixelRatio(static_cast<qreal>(factor) / zoom);
    return large;
}

// An object's shape on ocean, one square of water round it.
QImage ObjectPicture(const SquareImages& images, int kind, int modification, int rotation) {
    const auto parts = ShapeParts(kind, modification, rotation);
    if (parts.empty()) return QImage();
    // The bounds start at 0, so square 0,0 is always inside the box even when no part lies there.
    int minColumn = 0, maxColumn = 0, minRow = 0, maxRow = 0;
    for (const ShapePart& part : parts) {
        minColumn = std::min(minColumn, part.Column);
        maxColumn = std::max(maxColumn, part.Column);
        minRow = std::min(minRow, part.Row);
        maxRow = std::max(maxRow, part.Row);
    }
    // Of the +3, the +1 turns a span into a count and the other 2 are the ocean border on each
    // side. Parts in columns 0..2 of a single row give a picture of 5 × 3 squares.
    const int columns = maxColumn - minColumn + 3;
    const int rows = maxRow - minRow + 3;
    QImage picture(columns * kSquarePixels, rows * kSquarePixels, QImage::Format_RGB32);
    QPainter painter(&picture);
    // Ocean is drawn under every square first, so the border and any gap in the shape show water.
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            painter.drawImage(c * kSquarePixels, r * kSquarePixels, images.Image(kOcean));
        }
    }
    // Every square of the object uses the same picture of the whole kind.
    const QImage& part = images.Image(KindWholeCode(kind));
    for (const ShapePart& square : parts) {
        painter.drawImage((square.Column - minColumn + 1) * kSquarePixels,
                          (square.Row - minRow + 1) * kSquarePixels, part);
    }
    return picture;
}

}  // namespace

HelpBrowser::HelpBrowser(const SquareImages& images, QWidget* parent)
    : QTextBrowser(parent), images_(images) {
    setReadOnly(true);
    // Links to outside pages open in the system's browser instead of inside the viewer.
    setOpenExternalLinks(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// A resource name is split at ':' into a word and up to three integers, and any of them that is
// not a number makes the name invalid. 'square:7' draws picture 7 when it is below kImageCount,
// and 'object:K:M:R' draws that shape. Anything else, including a shape with no parts, goes to
// QTextBrowser's own loading.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    if (type == QTextDocument::ImageResource) {
        const QStringList parts = name.toString().split(QLatin1Char(':'));
        bool valid = true;
        std::array<int, 3> numbers{};
        // Parts after the third number are not parsed, but the size checks below then reject the
        // name anyway.
        for (qsizetype i = 1; i < parts.size() && i <= 3; ++i) {
            bool isNumber = false;
            numbers[static_cast<size_t>(i - 1)] = parts[i].toInt(&isNumber);
            valid = valid && isNumber;
        }
        const qreal ratio = devicePixelRatioF();
        if (valid && parts.size() == 2 && parts[0] == QStringLiteral("square") && numbers[0] >= 0 &&
            numbers[0] < kImageCount) {
            return Enlarged(images_.Image(static_cast<CellCode>(numbers[0])), kSquareZoom, ratio);
        }
        if (valid && parts.size() == 4 && parts[0] == QStringLiteral("object")) {
            const QImage picture = ObjectPicture(images_, numbers[0], numbers[1], numbers[2]);
            if (!picture.isNull()) return Enlarged(picture, kObjectZoom, ratio);
        }
    }
    return QTextBrowser::loadResource(type, name);
}

HelpViewer::HelpViewer(const SquareImages& images, WindowSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window), settings_(settings), browser_(new HelpBrowser(images, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    // This default size holds until showEvent reads the stored one.
    resize(kHelpDefaultWidth, kHelpDefaultHeight);
}

void HelpViewer::ShowTextFile(const QString& path, const QString& caption, const QString& topic) {
    // The file is opened only to prove it can be read. A missing file thus becomes an exception
    // naming the path before the window changes at all.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(
            QStringLiteral("Не удается прочитать файл \"%1\".").arg(path).toStdString());
    }
    file.close();
    setWindowTitle(caption);
    // The same file again starts from its top: the browser keeps its place otherwise.
    browser_->clearHistory();
    browser_->setSource(QUrl());
    browser_->setSource(QUrl::fromLocalFile(path));
    topic_ = topic;
    // Showing a hidden viewer runs showEvent, which restores the stored geometry, while a viewer
    // already up is only brought to the front.
    if (!isVisible()) show();
    raise();
    activateWindow();
    // An empty topic means the top of the file.
    if (topic.isEmpty()) {
        browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->scrollToAnchor(topic);
    }
}

void HelpViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only shows the program asks for restore the stored geometry. Spontaneous ones from the
    // window system, such as un-minimising, keep the current geometry.
    if (event->spontaneous()) return;
    const bool maximised =
        settings_.ReadText(kSection, QStringLiteral("State"), QStringLiteral("Normal")) ==
        QStringLiteral("Maximized");
    if (maximised) {
        setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    // Stored sizes are raised to at least 200×150, so a tiny or damaged entry still gives a usable
    // window.
    resize(
        std::max(200, settings_.ReadInteger(kSection, QStringLiteral("Width"), kHelpDefaultWidth)),
        std::max(150,
                 settings_.ReadInteger(kSection, QStringLiteral("Height"), kHelpDefaultHeight)));
    settings_.ReadPlacement(kSection, *this);
}

// Writes back what showEvent reads. A maximised window stores only its state, which leaves the
// last normal size and place for the next unmaximised showing.
void HelpViewer::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (event->spontaneous()) return;
    const bool maximised = isMaximized();
    settings_.WriteText(kSection, QStringLiteral("State"),
                        maximised ? QStringLiteral("Maximized") : QStringLiteral("Normal"));
    if (!maximised) {
        settings_.WriteInteger(kSection, QStringLiteral("Width"), width());
        settings_.WriteInteger(kSection, QStringLiteral("Height"), height());
        settings_.WritePlacement(kSection, *this);
    }
    // Closed is emitted on every hide the program makes, but not on spontaneous ones.
    emit Closed();
}

}  // namespace marevold::ui
