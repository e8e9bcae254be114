// A main window on a data folder of its own, for the widget tests.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "ui/info_dialog.h"
#include "ui/main_window.h"

namespace marevold::ui::testing {

class WindowFixture {
  public:
    QTemporaryDir Dir;
    std::unique_ptr<MainWindow> Window;
    // The sound plugin of this build.
    std::filesystem::path SoundPlugin = MAREVOLD_SOUND_PLUGIN;

    // Builds the window (which starts a new game), shows it and lets it complete its start
    // (the sound, the default map) as it does after its first frame.
    MainWindow& Open() {
        Window.reset();
        Window = std::make_unique<MainWindow>(
            StartOptions{std::filesystem::path(Dir.path().toStdString()), 12345u, SoundPlugin});
        Window->CreateSecondaryWindows();
        Window->show();
        QCoreApplication::processEvents();
        Window->CompleteStartUp();
        return *Window;
    }
    QString DataFile(const QString& name) const { return Dir.filePath(name); }
    // The window as the next start finds it: the old one closes first.
    MainWindow& Reopen() {
        if (Window) Window->close();
        return Open();
    }
};

// Closes the message box that the next action opens, and keeps its text.
inline void CloseNextMessageBox(QString* text = nullptr) {
    QTimer::singleShot(20, [text] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            if (text != nullptr) {
                const auto labels = box->findChildren<QLabel*>();
                for (QLabel* label : labels) *text += label->text();
            }
            box->close();
        }
    });
}

// Answers the information box that the next action opens: once it is up with the keys on its OK
// button (the platform hands the keys over in its own time, later on a busy machine), or after
// ten seconds, shows the box to `look` and presses OK. The box never stays open, so a fault fails
// the test instead of hanging it.
inline void AnswerInfoBox(MainWindow& window, std::function<void(InfoDialog&)> look) {
    auto* poll = new QTimer(&window);
    poll->setInterval(10);
    const QDeadlineTimer deadline(10000);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &window, deadline, look] {
        InfoDialog* box = window.InfoWindow();
        const bool up = box != nullptr && box->isVisible();
        if (!(up && box->OkButton().hasFocus()) && !deadline.hasExpired()) return;
        poll->stop();
        poll->deleteLater();
        QVERIFY2(up, "no information box opened");
        look(*box);
        box->OkButton().click();
    });
    poll->start();
}

// The same, keeping the box's text.
inline void AnswerInfoBox(MainWindow& window, QString* text) {
    AnswerInfoBox(window, [text](InfoDialog& box) { *text = box.Text(); });
}

}  // namespace marevold::ui::testing
