#pragma once
#include "gui/model/WindowDefinition.h"

namespace startpad {

// The release notes with the start and exit buttons; startpad's only window.
gui::WindowDefinition releaseNotesWindow();

gui::Catalogue catalogue();

} // namespace startpad
