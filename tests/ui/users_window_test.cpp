// "Пользователи ..." and its confirmation dialog in the window: reached from the menu, a user
// added and connected through the dialog with the caption following, a refusal shown over the
// users window, and the main window and the game log both enabled again when the dialog hides.
#include "ui/users_window.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "players/users_file.h"
#include "players/users_window.h"
#include "ui/commands.h"
#include "ui/info_dialog.h"
#include "ui/log_window.h"
#include "ui/user_confirm_dialog.h"
#include "window_fixture.h"

using namespace marevold;
using namespace marevold::ui;
using marevold::ui::testing::AnswerInfoBox;
using marevold::ui::testing::WindowFixture;

class UsersWindowTest : public QObject {
    Q_OBJECT
  private slots:
    void AddConnectAndTheCaption() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        QAction& users = window.Action(Command::Users);
        QVERIFY(users.isEnabled());
        users.trigger();
        UsersWindow* list = window.UsersWin();
        QVERIFY(list != nullptr && list->isVisible());
        // While the users window is open, the main window stays disabled until Exit is clicked.
        QVERIFY(!window.isEnabled());
        QCOMPARE(list->windowTitle(), QStringLiteral("Пользователи ..."));
        // Row 0 holds the bold column headings and column 0 holds each row's number, which leaves
        // 100 rows for users.
        QCOMPARE(list->Grid().rowCount(), 101);
        QCOMPARE(list->Grid().columnCount(), 9);
        QCOMPARE(list->Grid().item(0, 1)->text(), QStringLiteral("Имя (ник, логин)"));
        QVERIFY(list->Grid().item(0, 1)->font().bold());
        QCOMPARE(list->Grid().item(7, 0)->text(), QStringLiteral("7"));
        QCOMPARE(list->Grid().columnWidth(1), 240);
        QCOMPARE(list->Status().text(), QStringLiteral("Текущий пользователь  -  Неизвестный"));

        list->AddButton().click();
        UserConfirmDialog* dialog = window.UserConfirmWin();
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // While the confirmation dialog is shown, the users window is disabled, and it is enabled
        // again when the dialog hides.
        QVERIFY(!list->isEnabled());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Добавление пользователя"));
        // The name field starts with the same name that the status line uses for no user, and the
        // steps below show that this name is refused.
        QCOMPARE(dialog->NameField().text(), QStringLiteral("Неизвестный"));
        QCOMPARE(dialog->NameField().maxLength(), 20);
        QCOMPARE(dialog->PasswordField().maxLength(), 10);
        QCOMPARE(dialog->PasswordField().echoMode(), QLineEdit::Password);

        // The reserved name is refused and the dialog stays.
        dialog->PasswordField().setText(QStringLiteral("secret"));
        QString info;
        // The answer must be set up before the click, so that the information box raised during
        // the click is answered and its text stored in info.
        AnswerInfoBox(window, &info);
        dialog->YesButton().click();
        QCOMPARE(info,
                 QStringLiteral(
                     "Действие отменено. Данное имя (ник, логин) зарезервировано программой."));
        QVERIFY(dialog->isVisible());

        dialog->NameField().setText(QStringLiteral("Немо"));
        dialog->YesButton().click();
        QVERIFY(!dialog->isVisible());
        QVERIFY(list->isEnabled());
        // The new user appears in row 1, and the grid shows the name after a leading space.
        QCOMPARE(list->Grid().item(1, 1)->text(), QStringLiteral(" Немо"));

        list->Grid().setCurrentCell(1, 1);
        list->SelectButton().click();
        // Selecting a row reopens the same dialog object in the confirm-choice mode, with the name
        // locked.
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Подтверждение выбора пользователя"));
        QVERIFY(!dialog->NameField().isEnabled());
        dialog->PasswordField().setText(QStringLiteral("secret"));
        dialog->YesButton().click();
        // A successful confirmation appends the user's name to the main window's caption and
        // updates the status line.
        QCOMPARE(window.windowTitle(), QStringLiteral("Marevold PRO 2.0 for Windows - Немо"));
        QCOMPARE(list->Status().text(), QStringLiteral("Текущий пользователь  -  Немо"));

        list->ExitButton().click();
        QVERIFY(!list->isVisible());
        QVERIFY(window.isEnabled());
        // The users are in the file and come back at the next start.
        MainWindow& again = fixture.Reopen();
        QCOMPARE(again.CurrentGame().Users.UserCount(), 1);
        QCOMPARE(QString::fromStdString(again.CurrentGame().Users.User(1).Name),
                 QStringLiteral("Немо"));
    }

    void HidingTheDialogEnablesMainAndLogWindows() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        // Opened by the rules with the users window closed (as for a saved game's author).
        window.CurrentGame().Players.AuthorPending = 1;
        OpenConfirmDialog(window.CurrentGame(), ConfirmMode::Add,
                          "Добавление и подключение пользователя", "Неизвестный", true);
        UserConfirmDialog* dialog = window.UserConfirmWin();
        QVERIFY(dialog->isVisible());
        QVERIFY(!window.isEnabled());
        // The game log window is disabled together with the main window, and both must be enabled
        // again once the dialog hides.
        QVERIFY(!window.GameLogWindow()->isEnabled());
        dialog->NoButton().click();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(int(window.CurrentGame().Players.AuthorPending), 0);
        QVERIFY(window.isEnabled());
        QVERIFY(window.GameLogWindow()->isEnabled());
    }

    void PlusAndMinusInTheGrid() {
        WindowFixture fixture;
        MainWindow& window = fixture.Open();
        window.Action(Command::Users).trigger();
        UsersWindow* list = window.UsersWin();
        QString info;
        AnswerInfoBox(window, &info);
        // Minus with no registered users only shows the information box. Plus opens the add
        // dialog, just like the Add button.
        QTest::keyClick(&list->Grid(), Qt::Key_Minus, Qt::NoModifier);
        QCOMPARE(info,
                 QStringLiteral("Удаление не возможно по причине отсутствия зарегистрированных "
                                "пользователей."));
        QTest::keyClick(&list->Grid(), Qt::Key_Plus, Qt::NoModifier);
        QVERIFY(window.UserConfirmWin()->isVisible());
        window.UserConfirmWin()->NoButton().click();
        // Answering No hides the dialog and enables the users window again, and Exit then closes
        // it.
        QVERIFY(list->isEnabled());
        list->ExitButton().click();
    }
};

QTEST_MAIN(UsersWindowTest)
#include "users_window_test.moc"
