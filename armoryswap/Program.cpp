/*
 * Bundles the name, the window catalogue and the handler dispatcher into one gui::Program.
 */
#include "Program.h"

#include "catalogue/Windows.h"
#include "handlers/Handlers.h"

namespace armoryswap {

gui::Program makeProgram()
{
    return gui::Program{
        .name = "armoryswap",
        .catalogue = catalogue(),
        .dispatch = &dispatch,
    };
}

} // namespace armoryswap
