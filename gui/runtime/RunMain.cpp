#include <unistd.h>

#include <QApplication>
#include <QEventLoop>

#include "gui/platform/ProgramFolder.h"
#include "gui/runtime/Program.h"
#include "gui/runtime/RealClock.h"
#include "gui/runtime/Runtime.h"

namespace gui {

int runMain(int argc, char** argv, Program program)
{
    QApplication app(argc, argv);
    // The runtime decides when the program ends (hidden windows count as
    // loaded); a closing message box must not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    // The run directory is the program's own folder, and the current
    // directory from the start on, so relative paths resolve there. It stays
    // the bytes the system gave: a round trip through text would lose bytes
    // that are not UTF-8.
    const std::string runDirectory = platform::ownProgramFolder();
    // A folder that cannot be entered still names the handlers' files: each
    // of their paths is built from the run directory itself.
    [[maybe_unused]] const int entered = ::chdir(runDirectory.c_str());

    RealClock clock;
    QEventLoop mainLoop;
    RuntimeOptions options;
    options.runDirectory = runDirectory;
    options.clock = &clock;
    options.hooks.ended = [&mainLoop](int) { mainLoop.exit(); };
    Runtime runtime(std::move(program), std::move(options));
    if (runtime.start()) {
        runtime.setMainLoopStarted();
        mainLoop.exec();
    }
    return runtime.exitCode();
}

} // namespace gui
