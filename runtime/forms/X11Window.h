// What the window manager is told about a window beyond what the toolkit says itself.
#pragma once

class QString;
class QWindow;

namespace rt {

// Marks a window, before it is first shown, as one that has no task-bar button and no place
// in the pager (_NET_WM_STATE_SKIP_TASKBAR and _NET_WM_STATE_SKIP_PAGER). Only on X11; on
// another platform it does nothing.
void markSkipTaskbar(QWindow* window);

// Gives a window, once its native window exists, exactly the caption text as its name
// (_NET_WM_NAME), also when the text is empty: the toolkit would put the application's name
// in place of an empty caption, and a task list or window switcher would show it. Only on
// X11; on another platform it does nothing.
void nameWindow(QWindow* window, const QString& caption);

} // namespace rt
