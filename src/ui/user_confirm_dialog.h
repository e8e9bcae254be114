// The users' confirmation dialog: a name (at most 20 characters, typed only when the rules
// let it) and a password (at most 10, shown as "*"), "&Да" and "&Нет". It opens for the users
// window and for a loaded game's author; what "&Да" does is the players' rule.
#pragma once

#include <QDialog>
#include <functional>

#include "core/frontend.h"
#include "core/game.h"

class QLineEdit;
class QPushButton;

namespace marevold::ui {

class WindowSettings;

class UserConfirmDialog : public QDialog {
    Q_OBJECT
  public:
    UserConfirmDialog(Game& game, WindowSettings& settings, QWidget* parent = nullptr);

    // `OpenConfirmDialog`: caption, name and whether it may be typed over; the password empty.
    void Open(const ConfirmRequest& request);
    void SetRunner(std::function<void(std::function<void()>)> runner) {
        runner_ = std::move(runner);
    }

    QLineEdit& NameField() { return *name_; }
    QLineEdit& PasswordField() { return *password_; }
    QPushButton& YesButton() { return *yes_; }
    QPushButton& NoButton() { return *no_; }

    void accept() override;
    void reject() override;

  signals:
    // The dialog has been hidden and its place stored.
    void Closed();

  protected:
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Run(std::function<void()> action);

    Game& game_;
    WindowSettings& settings_;
    QLineEdit* name_;
    QLineEdit* password_;
    QPushButton* yes_;
    QPushButton* no_;
    std::function<void(std::function<void()>)> runner_;
};

}  // namespace marevold::ui
