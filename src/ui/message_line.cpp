#include "ui/message_line.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace marevold::ui {
namespace {

constexpr double kStepPoints = 0.5;

}  // namespace

MessageLine::MessageLine(QWidget* parent) : QLabel(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setIndent(2);
    setTextFormat(Qt::PlainText);
}

void MessageLine::ShowMessage(const QString& text) {
    full_ = text;
    Fit();
}

int MessageLine::TextRoom() const {
    // A left-aligned label keeps its margin on both sides and its indent on the left.
    return contentsRect().width() - 2 * margin() - std::max(indent(), 0);
}

QFont MessageLine::BaseFont() const {
    return parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
}

bool MessageLine::Fits(const QFont& font, const QString& text) const {
    // The label lays its text out in whole pixels, the glyphs are placed in fractions: the
    // larger of the two must fit.
    const double exact = std::ceil(QFontMetricsF(font, this).horizontalAdvance(text));
    const int whole = QFontMetrics(font, this).horizontalAdvance(text);
    return std::max(exact, static_cast<double>(whole)) <= TextRoom();
}

void MessageLine::Fit() {
    if (fitting_) return;
    fitting_ = true;
    QFont font = BaseFont();
    const double base = font.pointSizeF();
    double points = base;
    if (base > 0) {
        while (!Fits(font, full_) && points - kStepPoints >= kSmallestPoints - 1e-9) {
            points -= kStepPoints;
            font.setPointSizeF(points);
        }
    }
    shortened_ = !Fits(font, full_);
    QString shown = full_;
    if (shortened_) {
        // Shortened at the window's own size: a cut text should at least read easily.
        font = BaseFont();
        shown = QFontMetrics(font, this).elidedText(full_, Qt::ElideRight, TextRoom());
    }
    // Only a changed size is set on the line, so that it keeps following the window's font.
    if (font.pointSizeF() == base) {
        setFont(QFont());
    } else {
        setFont(font);
    }
    setText(shown);
    setToolTip(shortened_ ? full_ : QString());
    fitting_ = false;
}

void MessageLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void MessageLine::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::ParentChange ||
        (event->type() == QEvent::FontChange && !fitting_)) {
        Fit();
    }
}

}  // namespace marevold::ui
