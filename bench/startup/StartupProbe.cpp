// A program built as it ships (its own catalogue, the runtime's runMain)
// with marks at the phases of its start. When its first window has been
// painted it prints the marks (CLOCK_MONOTONIC, ns) on one line and ends at
// once; startup_bench starts it and reads the line:
//   main <ns> catalogue <ns> qt <ns> shown <ns> painted <ns> cpu <ns> faults <n> decode <ns>
// "cpu" is the processor time the process used up to the first paint (what
// the start costs on an idle machine, whatever else runs), "faults" its page
// faults (mapping the libraries in is most of them); "decode" is the
// start window's pictures decoded once more, outside the start, so the share
// of picture decoding can be told.
#include STARTUP_PROGRAM_HEADER

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <string>
#include <vector>

#include "gui/assets/PictureCache.h"

namespace {

long long now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}

struct Marks {
    long long main = 0;
    long long catalogue = 0;
    long long qt = 0;
    long long shown = 0;
    long long painted = 0;
};
Marks marks;

// The pictures the start window shows (every state of its picture buttons).
std::vector<std::string> startPictures(const gui::Program& program)
{
    std::vector<std::string> names;
    const gui::WindowDefinition* window = program.catalogue.find(program.catalogue.startWindow.window);
    if (!window)
        return names;
    names.push_back(window->backgroundPicture);
    for (const gui::ControlDefinition& control : window->controls) {
        std::visit(
            [&](const auto& props) {
                if constexpr (requires { props.picture; })
                    names.push_back(props.picture);
                if constexpr (requires { props.normal; props.hover; props.pressed; props.disabled; })
                    names.insert(names.end(), {props.normal, props.hover, props.pressed, props.disabled});
            },
            control.props);
    }
    std::erase(names, std::string());
    return names;
}

long long decodeStartPictures()
{
    const gui::Program program = STARTUP_MAKE_PROGRAM();
    gui::assets::PictureCache cache(program.name);
    const long long start = now();
    for (const std::string& name : startPictures(program))
        cache.get(name);
    return now() - start;
}

void report()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ns = [](const timeval& t) { return t.tv_sec * 1000000000LL + t.tv_usec * 1000LL; };
    const long long cpu = ns(usage.ru_utime) + ns(usage.ru_stime);
    const long long faults = usage.ru_minflt + usage.ru_majflt;
    const long long decode = decodeStartPictures();
    std::printf("main %lld catalogue %lld qt %lld shown %lld painted %lld cpu %lld faults %lld decode %lld\n",
                marks.main, marks.catalogue, marks.qt, marks.shown, marks.painted, cpu, faults, decode);
    std::fflush(stdout);
    std::_Exit(0);  // the figures are taken; the rest of the program's life is not measured
}

bool isTopLevel(QObject* object)
{
    return object->isWidgetType() && static_cast<QWidget*>(object)->isWindow();
}

// Sees the first top-level window shown and painted. The paint event is
// seen before it is handled: the mark is taken in the next turn of the event
// loop, once the painting (and the flush to the screen) is done.
class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !marks.shown && isTopLevel(object))
            marks.shown = now();
        if (event->type() == QEvent::Paint && !seen_ && isTopLevel(object)) {
            seen_ = true;
            QTimer::singleShot(0, [] {
                marks.painted = now();
                report();
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void applicationCreated()
{
    marks.qt = now();
    qApp->installEventFilter(new FirstPaint);
}
Q_COREAPP_STARTUP_FUNCTION(applicationCreated)

} // namespace

int main(int argc, char** argv)
{
    marks.main = now();
    gui::Program program = STARTUP_MAKE_PROGRAM();
    marks.catalogue = now();
    return gui::runMain(argc, argv, std::move(program));
}
