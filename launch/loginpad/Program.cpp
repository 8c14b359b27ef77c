/*
 * Joins the window catalogue with a dispatcher over one Context.
 */
#include "Program.h"

#include <memory>

#include "catalogue/Windows.h"
#include "handlers/Handlers.h"

namespace loginpad {

gui::Program makeProgram(Options options)
{
    auto context = std::make_shared<Context>();
    context->hashIterations = options.hashIterations;
    // The lambda holds the Context, so it lives as long as the dispatcher and persists between
    // handler calls.
    return gui::Program{
        .name = "loginpad",
        .catalogue = catalogue(),
        .dispatch = [context](gui::Operations& ops, gui::HandlerId id) { dispatch(*context, ops, id); },
    };
}

} // namespace loginpad
