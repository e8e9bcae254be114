/*
 * Emits PointerLeftBackground when the pointer leaves this widget or enters any watched control,
 * treating both as leaving the background.
 */
#include "ui/client_area.h"

#include <QEvent>

namespace marevold::ui {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    // Mouse tracking lets the widget see movement without a pressed button.
    setMouseTracking(true);
}

void ClientArea::Watch(QWidget& control) {
    control.installEventFilter(this);
}

void ClientArea::leaveEvent(QEvent* event) {
    emit PointerLeftBackground();
    QWidget::leaveEvent(event);
}

bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
    // The filter only observes: the event still reaches the control.
    if (event->type() == QEvent::Enter) emit PointerLeftBackground();
    return QWidget::eventFilter(watched, event);
}

}  // namespace marevold::ui
