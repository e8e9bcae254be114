#include "ui/info_panel.h"

#include <QFontMetrics>
#include <QPainter>
#include <string>

namespace marevold::ui {
namespace {

constexpr int kRestingPoints = 8;
constexpr int kHoverPoints = 10;
// The frame's top line lies this far down the box, through the title; the title starts this
// far in from the left edge, with a pixel of room on either side.
constexpr int kFrameTop = 6;
constexpr int kTitleLeft = 9;

}  // namespace

QString HintText(const std::string& hint) {
    QString text = QString::fromStdString(hint);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

InfoLabel::InfoLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    ApplyLook();
}

void InfoLabel::SetHint(const QString& hint) {
    hint_ = hint;
    setToolTip(hintsShown_ ? hint_ : QString());
}

void InfoLabel::SetHintsShown(bool shown) {
    hintsShown_ = shown;
    setToolTip(hintsShown_ ? hint_ : QString());
    ApplyLook();
}

void InfoLabel::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    ApplyLook();
    QLabel::enterEvent(event);
}

void InfoLabel::leaveEvent(QEvent* event) {
    hovered_ = false;
    ApplyLook();
    QLabel::leaveEvent(event);
}

void InfoLabel::ApplyLook() {
    // Measuring the text again is the costly part; a look already applied is left as it is.
    const bool blue = hovered_ && hintsShown_;
    if (lookApplied_ && appliedHovered_ == hovered_ && appliedBlue_ == blue) return;
    lookApplied_ = true;
    appliedHovered_ = hovered_;
    appliedBlue_ = blue;
    QFont look = font();
    look.setBold(true);
    look.setPointSize(hovered_ ? kHoverPoints : kRestingPoints);
    setFont(look);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, blue ? QColor(0, 0, 255) : QColor(0, 0, 0));
    setPalette(colours);
    adjustSize();
}

InfoPanel::InfoPanel(const QString& title, const QString& hint, QWidget* parent)
    : QGroupBox(title, parent), hint_(hint) {
    setToolTip(hint_);
    const std::array<QPoint, 3> places = {QPoint(8, 16), QPoint(8, 40), QPoint(150, 40)};
    const std::array<QString, 3> initial = {QStringLiteral("Ходов - 0, последний: нет"),
                                            QStringLiteral("Осталось с/о: 22."),
                                            QStringLiteral("Убито с/о: 0.")};
    for (size_t i = 0; i < labels_.size(); ++i) {
        labels_[i] = new InfoLabel(initial[i], this);
        labels_[i]->move(places[i]);
    }
}

void InfoPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, kFrameTop + 0.5, -0.5, -0.5), 2, 2);
    // The title on the line, which it interrupts.
    const QFontMetrics metrics(font());
    const QRect titleRect(kTitleLeft, 0, metrics.horizontalAdvance(title()) + 2, metrics.height());
    painter.fillRect(titleRect, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleRect, Qt::AlignCenter, title());
}

void InfoPanel::SetHintsShown(bool shown) {
    setToolTip(shown ? hint_ : QString());
    for (InfoLabel* label : labels_) label->SetHintsShown(shown);
}

}  // namespace marevold::ui
