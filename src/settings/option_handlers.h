// What the option items of the "&Настройка" menu do to a running game, shared by the window and
// the text front-end.
#pragma once

#include "core/game.h"

namespace marevold {

// "С&лабый" / "С&редний" / "С&ильный": stepping down from a stronger level also lowers the
// level the game is scored at, so a player cannot collect a strong win against a weak opponent.
void SelectIntelligenceLevel(Game& game, int level);
// "&Простановка точек": the dots pass on both fields, redraw, labels.
void SetDotsOption(Game& game, bool on);
// "&Разделение океана от суши": the ocean/land pass on both fields, full redraw, the project
// in placement, labels.
void SetSeparationOption(Game& game, bool on);

}  // namespace marevold
