/*
 * Hides the main window to a notification-area icon and brings it back. Hide notes whether the log
 * dock was open and closes it, then builds the icon and its menu on first use. Restore hides the
 * icon, shows the window again and reopens the dock only if it was open before. Without a
 * notification area, Hide only minimizes.
 */
#include "ui/tray_hiding.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/log_dock.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {

TrayHiding::TrayHiding(QMainWindow& window, LogDock& log)
    : QObject(&window), window_(window), log_(log) {}

void TrayHiding::Hide() {
    logOpenBefore_ = log_.Shown();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Without a notification area the program goes to the task bar instead.
        window_.showMinimized();
        return;
    }
    if (log_.Shown()) log_.Hide();
    // Built once and kept, so later hides reuse the icon and menu without connecting the handlers
    // again.
    if (icon_ == nullptr) {
        icon_ = new QSystemTrayIcon(ProgramIcon(), this);
        auto* menu = new QMenu(&window_);
        QAction* restore = menu->addAction(QStringLiteral("&Восстановить"));
        menu->setDefaultAction(restore);
        connect(restore, &QAction::triggered, this, [this] { Restore(); });
        connect(menu->addAction(QStringLiteral("&Закрыть")), &QAction::triggered, this, [this] {
            // The window is restored before it closes, so the icon is hidden and the window is
            // shown when close runs.
            Restore();
            window_.close();
        });
        icon_->setContextMenu(menu);
        connect(icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    if (reason == QSystemTrayIcon::DoubleClick) Restore();
                });
    }
    window_.hide();
    icon_->setToolTip(QStringLiteral("Marevold PRO for Windows."));
    icon_->show();
}

void TrayHiding::Restore() {
    if (icon_ != nullptr) {
        icon_->setToolTip(QString());
        icon_->hide();
    }
    window_.showNormal();
    if (logOpenBefore_ && !log_.Shown()) log_.Show();
    window_.raise();
    window_.activateWindow();
}

void TrayHiding::RemoveIcon() {
    // Only hides the icon; the icon object stays a child of this object.
    if (icon_ != nullptr) icon_->hide();
}

}  // namespace marevold::ui
