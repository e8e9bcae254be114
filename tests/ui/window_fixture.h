// A main window on a data folder of its own, for the widget tests.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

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

}  // namespace marevold::ui::testing
