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

// Creating the users window reads the users file.
void MainWindow::CreateUsersWindows() {
    const auto runner = [this](std::function<void()> action) { RunHandler(action); };
    usersWindow_ = std::make_unique<UsersWindow>(game_, ini_, nullptr);
    usersWindow_->setWindowIcon(ProgramIcon());
    usersWindow_->SetRunner(runner);
    connect(usersWindow_.get(), &UsersWindow::Closed, this, [this] { SecondaryClosed(); });
    connect(usersWindow_.get(), &UsersWindow::HelpRequested, this,
            [this] { OpenDialogHelp(QStringLiteral("p29")); });
    confirmDialog_ = std::make_unique<UserConfirmDialog>(game_, ini_, nullptr);
    confirmDialog_->setWindowIcon(ProgramIcon());
    confirmDialog_->SetRunner(runner);
    connect(confirmDialog_.get(), &UserConfirmDialog::Closed, this, [this] {
        if (usersWindow_->isVisible()) {
            usersWindow_->setEnabled(true);
            usersWindow_->activateWindow();
            usersWindow_->SelectButton().setFocus();
            return;
        }
        // The main window and the game log both take the input again.
        SecondaryClosed();
    });
    ReportErrors([this] { LoadUsers(game_); });
    usersWindow_->Fill();
}

void MainWindow::OpenUsers() {
    if (!usersWindow_) return;
    RunWhenIdle([this] {
        OpenSecondary(*usersWindow_);
        usersWindow_->Open();
    });
}

void MainWindow::OpenUserConfirm(const ConfirmRequest& request) {
    if (!confirmDialog_) return;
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
