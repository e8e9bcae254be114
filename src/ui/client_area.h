// The main window's own background, between its controls. When the pointer leaves it, onto a
// control or out of the window, the fields drop their hover highlight and preview.
#pragma once

#include <QWidget>

namespace marevold::ui {

class ClientArea : public QWidget {
    Q_OBJECT
  public:
    explicit ClientArea(QWidget* parent = nullptr);

    // Watches a control placed on the background, so that entering it counts as leaving.
    void Watch(QWidget& control);

  signals:
    void PointerLeftBackground();

  protected:
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace marevold::ui
