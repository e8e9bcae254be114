// The game-log window snaps against the main window when it is dropped close to one of its
// sides, and then travels with it.
#pragma once

namespace marevold::ui {

inline constexpr int kDockTolerance = 25;

struct WindowBox {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
};

struct DockResult {
    int Left = 0;  // where the log window stands after snapping
    int Top = 0;
    bool Docked = false;
    int OffsetLeft = 0;  // main window's left minus the log window's left
    int OffsetTop = 0;   // main window's top minus the log window's top
};

// Below, above, right, left: each test works on the position the previous one left.
DockResult DockLogWindow(const WindowBox& main, const WindowBox& log);

}  // namespace marevold::ui
