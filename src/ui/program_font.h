// The program's font. The classic window was drawn in an 8-point "MS Sans Serif"; its nearest
// free match in width is DejaVu Sans Condensed (Debian: fonts-dejavu-extra), which the set-up
// scripts install.
#pragma once

#include <QFont>

namespace marevold::ui {

inline constexpr const char* kProgramFontFamily = "DejaVu Sans Condensed";
inline constexpr int kProgramFontPoints = 8;

// The font every window of the game uses unless an element asks for bold or a larger size.
QFont ProgramFont();
// Makes it the application's font; call before the first window is built.
void ApplyProgramFont();
// Whether the system really has the program's face (and not a wider substitute).
bool ProgramFontInstalled();

}  // namespace marevold::ui
