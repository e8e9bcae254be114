/*
 * Builds the program's font from the family and size declared in the header, sets it as the
 * application default, and checks whether the system resolves that family itself.
 */
#include "ui/program_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

namespace marevold::ui {

QFont ProgramFont() {
    QFont font(QString::fromLatin1(kProgramFontFamily), kProgramFontPoints);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void ApplyProgramFont() {
    QApplication::setFont(ProgramFont());
}

bool ProgramFontInstalled() {
    return QFontInfo(ProgramFont()).family() == QString::fromLatin1(kProgramFontFamily);
}

}  // namespace marevold::ui
