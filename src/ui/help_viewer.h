// The text viewer of the help and the rules: a resizable window with a read-only rich text and
// a scroll bar, opened at a topic. The fleet's pictures in the text are the battlefield's own
// square pictures, in the colours the player has chosen.
#pragma once

#include <QTextBrowser>
#include <QWidget>

namespace marevold::ui {

class SquareImages;
class WindowSettings;

inline constexpr int kHelpDefaultWidth = 560;
inline constexpr int kHelpDefaultHeight = 420;

// The browser behind the viewer. Besides files it knows two picture addresses:
// "square:N" — square picture N (0..28), and "object:K:M:R" — the object of kind K (1..10) in
// modification M and rotation R, standing on ocean.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(const SquareImages& images, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

  private:
    const SquareImages& images_;
};

class HelpViewer : public QWidget {
    Q_OBJECT
  public:
    HelpViewer(const SquareImages& images, WindowSettings& settings, QWidget* parent = nullptr);

    // `ShowTextFile`: loads the file, sets the caption and shows it at the topic (the top of
    // the text when the topic is empty). A file that cannot be read throws, and the command
    // that asked ends with the general error message.
    void ShowTextFile(const QString& path, const QString& caption, const QString& topic);

    HelpBrowser& Browser() { return *browser_; }
    // The anchor the text was last opened at.
    const QString& Topic() const { return topic_; }

  signals:
    // Hidden, its size and place stored.
    void Closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    WindowSettings& settings_;
    HelpBrowser* browser_;
    QString topic_;
};

}  // namespace marevold::ui
