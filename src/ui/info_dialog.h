// "Информация ...": the box in which the program gives its notices and refusals, one at a time.
// While it is open the window that was active stands disabled behind it; closing it hands the
// keys back to that window, to the field that had them.
#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;

namespace marevold::ui {

class WindowSettings;

class InfoDialog : public QDialog {
    Q_OBJECT
  public:
    explicit InfoDialog(WindowSettings& settings, QWidget* parent = nullptr);

    // The main window and the game-log window: enabled again when the box closes over them.
    void SetMainWindows(QWidget* mainWindow, QWidget* logWindow);

    // `ShowInfo`: shows the notice and returns once the player has closed the box. A notice
    // that arrives while the box is open joins the text already there.
    void ShowInfo(const QString& text);
    bool Showing() const { return showing_; }
    QString Text() const;
    QPushButton& OkButton() { return *ok_; }

  protected:
    void hideEvent(QHideEvent* event) override;

  private:
    void HandBack();

    WindowSettings& settings_;
    QLabel* text_;
    QPushButton* ok_;
    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> logWindow_;
    QPointer<QWidget> returnTo_;
    QPointer<QWidget> returnFocus_;
    bool showing_ = false;
};

}  // namespace marevold::ui
