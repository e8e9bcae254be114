// The toolbar pictures (16 x 16) and the program's icon, drawn by the program itself in the
// colours of its battlefields.
#pragma once

#include <QIcon>

namespace marevold::ui {

enum class ToolbarPicture {
    NewGame,
    SaveGame,
    LoadGame,
    MapGenerate,
    MapSave,
    MapLoad,
    Users,
    Exit,
    MineProbability,
    Colours,
    Hints,
    Dots,
    Separation,
    SaveSettings,
    Help,
    Rules,
    GameLog,
};

inline constexpr int kToolbarPictureCount = 17;

QIcon ToolbarIcon(ToolbarPicture picture);
QIcon ProgramIcon();

}  // namespace marevold::ui
