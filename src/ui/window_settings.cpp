/*
 * Keeps values in an INI file through QSettings, opening it anew for each read or write. The typed
 * readers rest on ReadInteger and ReadText, and every writer goes through the private Write, which
 * skips unchanged values and reports a failed write once through the error sink. ReadPlacement and
 * WritePlacement store a window's Left and Top, with a default that centres the window on its
 * screen.
 */
#include "ui/window_settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <cmath>

namespace marevold::ui {
namespace {

// QSettings in IniFormat maps "section/key" to the key inside the [section] group.
QString KeyOf(const QString& section, const QString& key) {
    return section + '/' + key;
}

}  // namespace

int CentredPosition(int screenExtent, int windowExtent) {
    // Example: screen 1024, window 301 gives 361.5, which the default rounding mode rounds to the
    // even 362; a window larger than the screen gives a negative position.
    return static_cast<int>(std::nearbyint((screenExtent - windowExtent) * 0.5));
}

QSize ScreenSizeOf(const QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) screen = QGuiApplication::primaryScreen();
    // Used when neither the window nor the application has a screen.
    return screen != nullptr ? screen->geometry().size() : QSize(1024, 768);
}

WindowSettings::WindowSettings(QString iniPath, ErrorSink onError)
    : path_(std::move(iniPath)), onError_(std::move(onError)) {}

int WindowSettings::ReadInteger(const QString& section, const QString& key,
                                int defaultValue) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QVariant value = file.value(KeyOf(section, key));
    if (!value.isValid()) return defaultValue;
    bool isNumber = false;
    // A value of " 12 " reads as 12, while "12abc" or an empty value gives the default.
    const int number = value.toString().trimmed().toInt(&isNumber);
    return isNumber ? number : defaultValue;
}

bool WindowSettings::ReadYesNo(const QString& section, const QString& key,
                               bool defaultValue) const {
    // A stored "2" reads as yes; text that is not a number falls back to the default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QString WindowSettings::ReadText(const QString& section, const QString& key,
                                 const QString& defaultValue) const {
    const QSettings file(path_, QSettings::IniFormat);
    const QVariant value = file.value(KeyOf(section, key));
    return value.isValid() ? value.toString() : defaultValue;
}

bool WindowSettings::Write(const QString& section, const QString& key, const QString& value) {
    QSettings file(path_, QSettings::IniFormat);
    // The same value again leaves the file alone: the start and every move of a window would
    // otherwise write it whole and flush it to disk each time.
    const QString where = KeyOf(section, key);
    // If the file could not be read, the shortcut is skipped and the write is tried, so any
    // failure is still reported.
    if (file.status() == QSettings::NoError && file.contains(where) &&
        file.value(where).toString() == value)
        return true;
    file.setValue(where, value);
    // sync writes to disk now and sets the status that is checked next.
    file.sync();
    if (file.status() == QSettings::NoError) return true;
    if (onError_) {
        onError_(QStringLiteral("Не удалось записать файл \"%1\" (раздел [%2], ключ %3).")
                     .arg(path_, section, key));
    }
    return false;
}

bool WindowSettings::WriteInteger(const QString& section, const QString& key, int value) {
    return Write(section, key, QString::number(value));
}

bool WindowSettings::WriteYesNo(const QString& section, const QString& key, bool value) {
    return Write(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool WindowSettings::WriteText(const QString& section, const QString& key, const QString& value) {
    return Write(section, key, value);
}

void WindowSettings::ReadPlacement(const QString& section, QWidget& window) const {
    const QSize screen = ScreenSizeOf(window);
    const QSize size = window.frameGeometry().size();
    const int left =
        ReadInteger(section, QStringLiteral("Left"), CentredPosition(screen.width(), size.width()));
    const int top = ReadInteger(section, QStringLiteral("Top"),
                                CentredPosition(screen.height(), size.height()));
    window.move(left, top);
}

bool WindowSettings::WritePlacement(const QString& section, const QWidget& window) {
    const QPoint position = window.pos();
    // && stops after a failed Left, so Top is not tried and the sink gets a single message.
    return WriteInteger(section, QStringLiteral("Left"), position.x()) &&
           WriteInteger(section, QStringLiteral("Top"), position.y());
}

}  // namespace marevold::ui
