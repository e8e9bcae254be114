/*
 * Snaps the log window's box to a side of the main window when both of its relevant edges lie
 * within kDockTolerance pixels of that side. It then reports where the box ends up.
 */
#include "ui/docking.h"

#include <cstdlib>

namespace marevold::ui {
namespace {

// The test is inclusive, so a gap of exactly 25 pixels still counts.
bool Near(int a, int b) {
    return std::abs(a - b) <= kDockTolerance;
}

}  // namespace

// Example: a main window at 100,50 sized 400x300 has its bottom at 350. A log window at left 110,
// top 360 is 10 and 10 away, so it moves to 100,350, and the offsets are 0 and -300.
DockResult DockLogWindow(const WindowBox& main, const WindowBox& log) {
    WindowBox box = log;
    bool docked = false;
    if (Near(box.Top, main.Bottom()) && Near(box.Left, main.Left)) {
        box.Top = main.Bottom();
        box.Left = main.Left;
        docked = true;
    }
    if (Near(box.Bottom(), main.Top) && Near(box.Left, main.Left)) {
        box.Top = main.Top - box.Height;
        box.Left = main.Left;
        docked = true;
    }
    if (Near(box.Left, main.Right()) && Near(box.Top, main.Top)) {
        box.Left = main.Right();
        box.Top = main.Top;
        docked = true;
    }
    if (Near(box.Right(), main.Left) && Near(box.Top, main.Top)) {
        box.Left = main.Left - box.Width;
        box.Top = main.Top;
        docked = true;
    }
    return DockResult{box.Left, box.Top, docked, main.Left - box.Left, main.Top - box.Top};
}

}  // namespace marevold::ui
