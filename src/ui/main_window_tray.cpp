// Hiding the game to the notification area and bringing it back.
#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/main_window.h"
#include "ui/toolbar_icons.h"

namespace marevold::ui {

// Remembers whether the log window is open before anything can hide it, so that RestoreFromTray
// can bring it back.
void MainWindow::HideToTray() {
    logOpenBeforeTray_ = logWindowShown_;
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        // Without a notification area the program goes to the task bar instead.
        showMinimized();
        return;
    }
    if (logWindowShown_) HideLogWindowNow();
    // The icon and its menu are built on the first hide only and then reused; both are parented to
    // the window.
    if (tray_ == nullptr) {
        tray_ = new QSystemTrayIcon(ProgramIcon(), this);
        auto* menu = new QMenu(this);
        QAction* restore = menu->addAction(QStringLiteral("&Восстановить"));
        menu->setDefaultAction(restore);
        connect(restore, &QAction::triggered, this, &MainWindow::RestoreFromTray);
        connect(menu->addAction(QStringLiteral("&Закрыть")), &QAction::triggered, this, [this] {
            // Restores before close(), so the close runs on a shown window with its log window
            // back.
            RestoreFromTray();
            close();
        });
        tray_->setContextMenu(menu);
        connect(tray_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    // Only a double click restores; other activation reasons are ignored here.
                    if (reason == QSystemTrayIcon::DoubleClick) RestoreFromTray();
                });
    }
    hide();
    tray_->setToolTip(QStringLiteral("Marevold PRO for Windows."));
    tray_->show();
}

void MainWindow::RestoreFromTray() {
    if (tray_ != nullptr) {
        tray_->setToolTip(QString());
        tray_->hide();
    }
    showNormal();
    // The log window reopens only if it was open at hiding time and is not already shown, so it is
    // never opened twice.
    if (logOpenBeforeTray_ && !logWindowShown_) ShowLogWindowNow();
    raise();
    activateWindow();
}

}  // namespace marevold::ui
