// Programs, time, messages, settings and web addresses.
#include <QAbstractButton>
#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QUrl>

#include "gui/platform/CommandLine.h"
#include "gui/platform/IniFile.h"
#include "gui/platform/LocalPath.h"
#include "gui/platform/ProcessLauncher.h"
#include "gui/runtime/MessageBoxStyle.h"
#include "gui/runtime/Runtime.h"

namespace gui {

std::string Runtime::GetRunDirectory() const { return options_.runDirectory.string(); }

bool Runtime::RunProgram(std::string_view commandLine, bool wait, int /*showMode: no windows to show here*/)
{
    if (ending_)
        return false;
    bool started = false;
    // The handlers quote the run directory; a quote inside it would end the
    // program path early and name some other program, so refuse instead.
    const std::string runDirectory = GetRunDirectory();
    if (runDirectory.find('"') == std::string::npos) {
        if (const auto parsed = platform::parseCommandLine(commandLine)) {
            platform::LaunchRequest request;
            request.program = platform::localProgramPath(parsed->program, runDirectory);
            request.args = parsed->args;
            request.workingDirectory = runDirectory;
            started = platform::launchProcess(request, wait).has_value();
        }
    }
    if (options_.hooks.processStarted)
        options_.hooks.processStarted(std::string(commandLine), started);
    return started;
}

void Runtime::SleepMs(int milliseconds)
{
    if (!ending_ && milliseconds > 0)
        clock_->sleep(std::chrono::milliseconds(milliseconds));
}

void Runtime::DelayMs(int milliseconds) { delay(milliseconds, nullptr); }

bool Runtime::DelayMsWhileLoaded(WindowRef ref, int milliseconds)
{
    auto state = findLoaded(ref.window);
    if (!state || state->def->unitId != ref.unit)
        return false;
    delay(milliseconds, state);
    return !state->destroyed;
}

// A nested loop that sleeps in the event dispatcher until the time is up:
// window messages keep flowing and an idle program uses no processor. A
// wait tied to a window ends when that window is destroyed.
void Runtime::delay(int milliseconds, const std::shared_ptr<WindowState>& whileLoaded)
{
    if (ending_ || milliseconds <= 0)
        return;
    const auto gone = [&whileLoaded] { return whileLoaded && whileLoaded->destroyed; };
    // Timers may fire a little early; the wait lasts at least the full time.
    const auto deadline = clock_->now() + std::chrono::milliseconds(milliseconds);
    while (!ending_ && !gone() && clock_->now() < deadline) {
        QEventLoop loop;
        const Clock::TimerId timer = clock_->startTimer(deadline - clock_->now(), false, [&loop] { loop.exit(); });
        if (whileLoaded)
            whileLoaded->delays.push_back(&loop);
        runNested(loop);
        if (whileLoaded)
            std::erase(whileLoaded->delays, &loop);
        clock_->stopTimer(timer);
    }
}

int Runtime::RandomBetween(int lower, int upper) { return random_.between(lower, upper); }

int Runtime::ShowMessageBox(const Value& value, int style, std::string_view caption)
{
    if (ending_)
        return msgbox::kOk;
    return showBox(ToText(value), std::string(caption), style);
}

int Runtime::showBox(const std::string& text, const std::string& caption, int style)
{
    if (options_.hooks.messageBoxShown)
        options_.hooks.messageBoxShown(text, caption, style);
    if (ending_)
        return msgbox::kOk;
    QMessageBox box;
    box.setWindowTitle(QString::fromStdString(caption));
    box.setText(QString::fromStdString(text));
    box.setWindowModality(Qt::ApplicationModal);  // modal for the whole program, owned by no window
    const MessageBoxButtons buttons = setUpMessageBox(box, style);
    boxes_.push_back(&box);
    box.exec();
    std::erase(boxes_, &box);
    return buttons.resultOf(box.clickedButton());
}

std::string Runtime::ReadIniItem(std::string_view path, std::string_view section, std::string_view key,
                                 std::string_view defaultValue)
{
    return platform::readIniItem(platform::localPath(path, GetRunDirectory()), section, key, defaultValue);
}

bool Runtime::WriteIniItem(std::string_view path, std::string_view section, std::optional<std::string_view> key,
                           std::optional<std::string_view> value)
{
    if (ending_)
        return false;
    return platform::writeIniItem(platform::localPath(path, GetRunDirectory()), section, key, value);
}

void Runtime::OpenWebAddress(std::string_view address)
{
    if (ending_)
        return;
    const std::string text(address);
    if (options_.hooks.webAddressOpened) {
        options_.hooks.webAddressOpened(text);
        return;
    }
    // Only what a browser opens: a web address is never run as a program.
    const QUrl url = QUrl::fromUserInput(QString::fromStdString(text));
    if (url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")))
        QDesktopServices::openUrl(url);
}

} // namespace gui
