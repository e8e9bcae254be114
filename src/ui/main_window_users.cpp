// The users windows of the main window: "П&ользователи ..." and the confirmation dialog that
// the rules open, the caption that names the connected user, and the reveal mode's keys.
#include <QPushButton>
#include <QWindow>

#include "players/statistics.h"
#include "players/users_file.h"
#include "ui/log_window.h"
#include "ui/main_window.h"
#include "ui/toolbar_icons.h"
#include "ui/user_confirm_dialog.h"
#include "ui/users_window.h"

namespace marevold::ui {

namespace {

void StandOver(QWidget& window, QWidget& owner) {
    window.winId();
    if (QWindow* handle = window.windowHandle()) handle->setTransientParent(owner.windowHandle());
}

}  // namespace

// The users window is filled from the users file read at the start.
UsersWindow* MainWindow::UsersWin() {
    if (usersWindow_ || !secondaryWindows_) return usersWindow_.get();
    usersWindow_ = std::make_unique<UsersWindow>(game_, ini_, nullptr);
    usersWindow_->setWindowIcon(ProgramIcon());
    usersWindow_->SetRunner([this](std::function<void()> action) { RunHandler(action); });
    connect(usersWindow_.get(), &UsersWindow::Closed, this, [this] { SecondaryClosed(); });
    connect(usersWindow_.get(), &UsersWindow::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p29")); });
    usersWindow_->Fill();
    return usersWindow_.get();
}

UserConfirmDialog* MainWindow::UserConfirmWin() {
    if (confirmDialog_ || !secondaryWindows_) return confirmDialog_.get();
    confirmDialog_ = std::make_unique<UserConfirmDialog>(game_, ini_, nullptr);
    confirmDialog_->setWindowIcon(ProgramIcon());
    confirmDialog_->SetRunner([this](std::function<void()> action) { RunHandler(action); });
    connect(confirmDialog_.get(), &UserConfirmDialog::Closed, this, [this] {
        if (usersWindow_ && usersWindow_->isVisible()) {
            usersWindow_->setEnabled(true);
            usersWindow_->activateWindow();
            usersWindow_->SelectButton().setFocus();
            return;
        }
        // The main window and the game log both take the input again.
        SecondaryClosed();
    });
    return confirmDialog_.get();
}

void MainWindow::OpenUsers() {
    if (UsersWin() == nullptr) return;
    RunWhenIdle([this] {
        OpenSecondary(*usersWindow_);
        usersWindow_->Open();
    });
}

void MainWindow::OpenUserConfirm(const ConfirmRequest& request) {
    if (UserConfirmWin() == nullptr) return;
    if (usersWindow_ && usersWindow_->isVisible()) {
        usersWindow_->setEnabled(false);
        StandOver(*confirmDialog_, *usersWindow_);
    } else {
        OpenSecondary(*confirmDialog_);
    }
    confirmDialog_->Open(request);
}

void MainWindow::HideUserConfirm() {
    if (confirmDialog_) confirmDialog_->hide();
}

void MainWindow::RefreshUsers() {
    if (usersWindow_) usersWindow_->Fill();
}

void MainWindow::ShowCaption(const QString& text) {
    setWindowTitle(text);
}

// Letters and digits typed in the main window; a click being resolved lets them pass by.
void MainWindow::RevealKeyTyped(QChar key) {
    if (Busy()) return;
    const char typed = static_cast<char>(key.unicode());
    RunHandler([this, typed] { ::marevold::RevealKeyTyped(game_, typed); });
}

}  // namespace marevold::ui
