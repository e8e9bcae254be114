// "Лог игры ...": the game log as the player reads it, following every new line while open.
#pragma once

#include <QWidget>
#include <filesystem>
#include <string_view>

class QPlainTextEdit;

namespace marevold::ui {

class LogWindow : public QWidget {
    Q_OBJECT
  public:
    explicit LogWindow(std::filesystem::path logFile, QWidget* parent = nullptr);

    // Adds an entry at the end; an entry may span several lines.
    void AppendEntry(std::string_view utf8);
    void ClearText();
    // Reads the whole log file (Windows-1251) into the window.
    void Reload();
    QString Text() const;

  signals:
    // The player closed the window himself.
    void ClosedByPlayer();
    // The window has been moved (by the player or by the window system).
    void Moved();
    // Space: the main window comes to the front.
    void SpaceTyped();
    // F1 released: the help on the game log, when the help file is there.
    void HelpRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::filesystem::path logFile_;
    QPlainTextEdit* text_;
};

}  // namespace marevold::ui
