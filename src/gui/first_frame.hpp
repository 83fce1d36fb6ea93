#pragma once

class QWidget;

namespace gui {

// For start-up measurements: once `window` has painted its first frame and handed it to the
// display, prints "first-frame <ns>" on the standard output (the monotonic clock, which every
// process on the machine shares) and ends the process at once with status 0. The process's
// peak memory and CPU time are then those of its start-up alone.
void ExitAfterFirstFrame(QWidget& window);

}  // namespace gui
