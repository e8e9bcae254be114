// The two boxes under the fields, " Компьютер " and " Игрок ", with three labels each: shots
// and the last shot, objects still afloat, the opponent's objects destroyed. Resting the mouse
// on a label shows what the number is made of, when hints are on.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <array>

namespace marevold::ui {

class InfoLabel : public QLabel {
    Q_OBJECT
  public:
    explicit InfoLabel(const QString& text, QWidget* parent = nullptr);

    // The hint text kept whether or not hints are shown.
    void SetHint(const QString& hint);
    void SetHintsShown(bool shown);
    const QString& Hint() const { return hint_; }
    bool Hovered() const { return hovered_; }

  protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

  private:
    void ApplyLook();

    QString hint_;
    bool hintsShown_ = true;
    bool hovered_ = false;
    // The look last applied: the font follows the pointer, the colour the pointer and the hints.
    bool lookApplied_ = false;
    bool appliedHovered_ = false;
    bool appliedBlue_ = false;
};

class InfoPanel : public QGroupBox {
    Q_OBJECT
  public:
    InfoPanel(const QString& title, const QString& hint, QWidget* parent = nullptr);

    // 0: shots, 1: remaining, 2: destroyed.
    InfoLabel& Label(int index) { return *labels_[static_cast<size_t>(index)]; }
    // Hints on: the box and its labels explain themselves and the labels turn blue under the
    // mouse; off: no hints, black text.
    void SetHintsShown(bool shown);

  protected:
    // The classic box, drawn here rather than through a style sheet (whose machinery would be
    // the first frame's costliest part): a thin rounded frame with the title on its top line.
    void paintEvent(QPaintEvent* event) override;

  private:
    QString hint_;
    std::array<InfoLabel*, 3> labels_{};
};

// A hint that carries a line break: "Суда:" and "из них целесообразных - " start new lines.
QString HintText(const std::string& hint);

}  // namespace marevold::ui
