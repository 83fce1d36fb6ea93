#pragma once

// The main window keeps its fixed size where the screen holds it. On a screen whose free area
// (without panels and docks) is smaller than the window and its frame, the window's content goes
// into a scroll area and the window shrinks to the free area, so every part of it can be reached.

#include <QRect>

class QMainWindow;

namespace gui {

// Fits `window` into `available` (a screen's free area, in its coordinates). Returns whether the
// content must scroll there; when the window fits and has never scrolled, nothing about it
// changes (one that scrolled before takes its own size again).
bool FitToArea(QMainWindow& window, const QRect& available);

// Fits `window` into the free area of the screen it will show on. A platform without a real
// screen (offscreen rendering) leaves the window as it is.
void FitToScreen(QMainWindow& window);

}  // namespace gui
