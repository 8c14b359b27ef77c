/*
 * Assembles lobbyhost: the stored catalogue, the handlers bound onto it, and the dispatch that
 * runs them.
 */
#include "Program.h"

#include "catalogue/Catalogue.h"
#include "handlers/Dispatch.h"

namespace lobbyhost {

gui::Program makeProgram()
{
    gui::Program program;
    program.name = "lobbyhost";
    program.catalogue = storedCatalogue();
    bindHandlers(program.catalogue);
    program.dispatch = &dispatchHandler;
    return program;
}

} // namespace lobbyhost
