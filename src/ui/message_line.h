// The status line at the foot of the main window. A message is always shown whole: one that is
// too long for the line in the window's font is set a little smaller, down to a size that stays
// readable; one that does not fit even then is shortened with a visible "…" and its full text
// becomes the line's tooltip, so nothing is ever cut without a trace.
#pragma once

#include <QLabel>

namespace marevold::ui {

class MessageLine : public QLabel {
    Q_OBJECT
  public:
    // The smallest size, in points, a message is set in before it is shortened.
    static constexpr double kSmallestPoints = 7.0;

    explicit MessageLine(QWidget* parent = nullptr);

    void ShowMessage(const QString& text);
    const QString& FullText() const { return full_; }
    // The message did not fit at the smallest size and shows shortened.
    bool Shortened() const { return shortened_; }
    // The width, in pixels, the line has for its text.
    int TextRoom() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void Fit();
    // The font the line inherits from the window, before any shrinking.
    QFont BaseFont() const;
    bool Fits(const QFont& font, const QString& text) const;

    QString full_;
    bool shortened_ = false;
    bool fitting_ = false;
};

}  // namespace marevold::ui
