#pragma once
// The frame that a window manager draws around a top-level window, asked
// for before the window is first mapped, so that the window can be mapped
// at its final size and place (no visible jump).
#include <QMargins>
#include <QSize>

#include <chrono>
#include <optional>

class QWidget;

namespace gui {

// Creates the widget's native window if need be and asks the window manager
// for the frame it will give it (_NET_REQUEST_FRAME_EXTENTS), waiting for
// the answer at most `deadline`. None: not on an X server, no running
// window manager that offers the request, or no answer in time. A window
// manager that once let the deadline pass is not asked again by this
// process: it would cost every later window the same wait.
std::optional<QMargins> requestFrameExtents(QWidget& window, std::chrono::milliseconds deadline);

// Whether frame extents (as read from the X server: 32-bit cardinals, so a
// value above INT_MAX shows as a negative int) can be the frame of a window
// whose outer size, frame included, is `outer`: none negative, and a client
// area of at least one pixel left inside. Anything else is a window
// manager's garbage and counts as no frame reported.
bool plausibleFrame(const QMargins& frame, const QSize& outer);

} // namespace gui
