// "mrvd.ini": where the windows stand, the size and visibility of the game log, the view and
// sound switches. Every read and every write opens the file, does its work and closes it, so
// that whatever the player sees is already on disk.
#pragma once

#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace marevold::ui {

inline constexpr const char* kWindowSettingsFile = "mrvd.ini";

// The default position of a window: centred, halves rounded to even.
int CentredPosition(int screenExtent, int windowExtent);

class WindowSettings {
  public:
    // Receives the text of a write that failed (a read-only folder, a full disk).
    using ErrorSink = std::function<void(const QString&)>;

    WindowSettings(QString iniPath, ErrorSink onError);

    const QString& Path() const { return path_; }

    // A missing file or key, or a value that is not a number, gives the default.
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    // Any non-zero number is yes.
    bool ReadYesNo(const QString& section, const QString& key, bool defaultValue) const;
    QString ReadText(const QString& section, const QString& key, const QString& defaultValue) const;

    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteYesNo(const QString& section, const QString& key, bool value);
    bool WriteText(const QString& section, const QString& key, const QString& value);

    // Left and Top of a window from its section, centred on its screen when not stored.
    void ReadPlacement(const QString& section, QWidget& window) const;
    // Stores Left and Top; false, after its one message, when the file could not be written.
    bool WritePlacement(const QString& section, const QWidget& window);

  private:
    bool Write(const QString& section, const QString& key, const QString& value);

    QString path_;
    ErrorSink onError_;
};

// The screen extent a window is centred on.
QSize ScreenSizeOf(const QWidget& window);

}  // namespace marevold::ui
