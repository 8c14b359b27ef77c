#include <QApplication>
#include <QEventLoop>

#include <thread>

#include "gui/testing/DriverCore.h"

namespace gui::testing {
namespace {

// The offscreen platform says so for every window it shows; nothing a test
// can act on, and it would bury the messages that matter.
QtMessageHandler previousHandler = nullptr;

void quietOffscreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

struct Driver::Impl {
    Program program;
    DriverOptions options;
    std::unique_ptr<RunDirectory> ownDirectory;  // when the test gave none
    std::unique_ptr<QApplication> app;
    int argc = 1;
    char arg0[16] = "launcher-test";
    char* argv[2] = {arg0, nullptr};
};

Driver::Driver(Program program, DriverOptions options) : impl_(std::make_unique<Impl>())
{
    impl_->program = std::move(program);
    impl_->options = std::move(options);
    if (impl_->options.runDirectory.empty()) {
        impl_->ownDirectory = std::make_unique<RunDirectory>();
        impl_->options.runDirectory = impl_->ownDirectory->path();
    }
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // The plain Unix dispatcher tells exactly when nothing is pending,
        // which is how the driver knows that the GUI is idle.
        qputenv("QT_NO_GLIB", "1");
        impl_->app = std::make_unique<QApplication>(impl_->argc, impl_->argv);
        if (!previousHandler)
            previousHandler = qInstallMessageHandler(quietOffscreenWarnings);
    }
}

Driver::~Driver() = default;

void Driver::run(const std::function<void(Session&)>& script)
{
    const std::filesystem::path previousDirectory = std::filesystem::current_path();
    std::filesystem::current_path(impl_->options.runDirectory);

    QApplication::setQuitOnLastWindowClosed(false);  // the runtime decides when the program ends
    std::exception_ptr failure;
    {
        auto core = std::make_unique<DriverCore>(impl_->program, impl_->options.runDirectory);
        QEventLoop driverLoop;
        std::thread worker([&] {
            try {
                // Program start as runMain does it, then the script.
                core->act([&core] {
                    if (core->runtime().start())
                        core->runtime().setMainLoopStarted();
                });
                Session session(*core);
                script(session);
            } catch (...) {
                failure = std::current_exception();
            }
            // Tear down from the GUI thread: end the program, unwind its waits.
            QMetaObject::invokeMethod(
                core.get(),
                [&] {
                    core->shutDown();
                    driverLoop.exit();
                },
                Qt::QueuedConnection);
        });
        driverLoop.exec();
        worker.join();
        core.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::filesystem::current_path(previousDirectory);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace gui::testing
