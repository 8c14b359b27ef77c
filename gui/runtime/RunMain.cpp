#include <QApplication>
#include <QDir>
#include <QEventLoop>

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
    // directory from the start on, so relative paths resolve there.
    const QString runDirectory = QCoreApplication::applicationDirPath();
    QDir::setCurrent(runDirectory);

    RealClock clock;
    QEventLoop mainLoop;
    RuntimeOptions options;
    options.runDirectory = runDirectory.toStdString();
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
