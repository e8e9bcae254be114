/*
 * A non-modal name-and-password dialog whose answers go to ConfirmYes or ConfirmNo, through the
 * runner when one is set. Open fills it from a ConfirmRequest and applies its stored placement. A
 * hide that does not come from the window system stores the placement and emits Closed. Closing
 * from the window frame counts as "&Нет".
 */
#include "ui/user_confirm_dialog.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "players/scramble.h"
#include "players/users_window.h"
#include "ui/window_settings.h"

namespace marevold::ui {
namespace {

const QString kSection = QStringLiteral("UserForm");

QString FromUtf8(const std::string& text) {
    // The explicit length reads the whole string, including any zero bytes inside it.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

UserConfirmDialog::UserConfirmDialog(Game& game, WindowSettings& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game),
      settings_(settings),
      name_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      yes_(new QPushButton(QStringLiteral("&Да"), this)),
      no_(new QPushButton(QStringLiteral("&Нет"), this)) {
    setModal(false);
    // The typing limits come from kNameWidth and kPasswordWidth.
    name_->setMaxLength(static_cast<int>(kNameWidth));
    password_->setMaxLength(static_cast<int>(kPasswordWidth));
    password_->setEchoMode(QLineEdit::Password);
    name_->setMinimumWidth(200);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    fields->addRow(new QLabel(QStringLiteral(" Имя (ник, логин) "), this), name_);
    fields->addRow(new QLabel(QStringLiteral(" Пароль "), this), password_);
    layout->addLayout(fields);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(yes_);
    buttons->addWidget(no_);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    yes_->setDefault(true);
    connect(yes_, &QPushButton::clicked, this, &UserConfirmDialog::accept);
    connect(no_, &QPushButton::clicked, this, &UserConfirmDialog::reject);
}

void UserConfirmDialog::Open(const ConfirmRequest& request) {
    setWindowTitle(FromUtf8(request.Caption));
    name_->setText(FromUtf8(request.Name));
    name_->setEnabled(request.NameEditable);
    password_->clear();
    // The size is fitted to the new caption and name first, and then the stored placement is read.
    adjustSize();
    settings_.ReadPlacement(kSection, *this);
    show();
    raise();
    activateWindow();
    if (request.NameEditable) {
        name_->setFocus();
        name_->selectAll();
    } else {
        password_->setFocus();
    }
}

void UserConfirmDialog::Run(std::function<void()> action) {
    // With a runner, the action is handed to it; without one, it runs at once.
    runner_ ? runner_(action) : action();
}

// Neither accept nor reject calls QDialog's own, so a button press does not hide the dialog by
// itself.
void UserConfirmDialog::accept() {
    // The texts are read now and captured by value, so a runner that runs the action later still
    // gets what was typed when "&Да" was pressed.
    const std::string name = name_->text().toStdString();
    const std::string password = password_->text().toStdString();
    Run([this, name, password] { ConfirmYes(game_, name, password); });
}

void UserConfirmDialog::reject() {
    Run([this] { ConfirmNo(game_); });
}

void UserConfirmDialog::closeEvent(QCloseEvent* event) {
    // Ignoring the close event keeps the frame from hiding the dialog; the answer goes through
    // reject, as "&Нет" does.
    event->ignore();
    reject();
}

void UserConfirmDialog::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // Hides from the window system (such as minimizing) neither store the placement nor emit
    // Closed.
    if (event->spontaneous()) return;
    settings_.WritePlacement(kSection, *this);
    emit Closed();
}

}  // namespace marevold::ui
