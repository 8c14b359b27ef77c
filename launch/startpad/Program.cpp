/*
 * Describes startpad for the runtime: its one-window catalogue and the dispatch that runs its
 * handlers.
 */
#include "Program.h"

#include "catalogue/ReleaseNotesWindow.h"
#include "handlers/Handlers.h"

namespace startpad {

gui::Program makeProgram()
{
    return gui::Program{
        .name = "startpad",
        .catalogue = catalogue(),
        .dispatch = &dispatch,
    };
}

} // namespace startpad
