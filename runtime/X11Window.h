// What the window manager is told about a window beyond what the toolkit says itself.
#pragma once

class QWindow;

namespace rt {

// Marks a window, before it is first shown, as one that has no task-bar button and no place
// in the pager (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER). Only on X11; on
// another platform it does nothing.
void markSkipTaskbar(QWindow* window);

} // namespace rt
