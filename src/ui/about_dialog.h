// "О программе ...": the program's icon, name, version and date, the people who made it and how
// to reach them. The four names change colour every quarter of a second while the box is open.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;

namespace marevold::ui {

class WindowSettings;

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(WindowSettings& settings, QWidget* parent = nullptr);

    // The colour cycle: red, blue, yellow, green; each name one step behind the one above it.
    static constexpr int kCreditCount = 4;
    static constexpr int kStepMilliseconds = 250;
    static QColor CycleColour(int step);

    QLabel& Credit(int index) { return *credits_[static_cast<size_t>(index)]; }
    QLabel& Contact() { return *contact_; }
    const QTimer& Cycle() const { return timer_; }
    int Step() const { return step_; }
    // One tick of the cycle.
    void Advance();

  signals:
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void Paint();

    WindowSettings& settings_;
    std::array<QLabel*, kCreditCount> credits_{};
    QLabel* contact_;
    QTimer timer_;
    int step_ = 0;
};

}  // namespace marevold::ui
