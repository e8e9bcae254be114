// The toolbar pictures (16 x 16) and the program's icon, drawn by the program itself in the
// colours of its battlefields.
#pragma once

#include <QIcon>

class QStyle;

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

// The window's style with the game's own picture on the tool bar's overflow button (two
// chevrons), so that building a tool bar reads no picture files (which would load every image
// format plugin of the toolkit before the first frame). Takes `base` over.
QStyle* WithGamePictures(QStyle* base);

}  // namespace marevold::ui
