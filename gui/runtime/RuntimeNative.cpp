// The native-window operations: handles, window words, layered windows,
// window messages, the screen.
#include <QBitmap>
#include <QGuiApplication>
#include <QScreen>

#include "gui/runtime/NativeWindow.h"
#include "gui/runtime/Runtime.h"
#include "gui/runtime/WindowDrag.h"
#include "gui/runtime/WindowWidget.h"

namespace gui {

int Runtime::ScreenWidth() const { return QGuiApplication::primaryScreen()->geometry().width(); }
int Runtime::ScreenHeight() const { return QGuiApplication::primaryScreen()->geometry().height(); }

int Runtime::GetWindowHandle(WindowRef ref)
{
    auto state = findLoaded(ref.window);
    return state && state->def->unitId == ref.unit ? state->handle : 0;
}

int Runtime::GetWindowHandle(ControlRef ref)
{
    ControlInstance* instance = control(ref);
    return instance ? instance->handle : 0;
}

WindowState* Runtime::windowForHandle(int handle)
{
    for (const auto& state : loaded_)
        if (state->handle == handle && handle != 0)
            return state.get();
    return nullptr;
}

int Runtime::GetWindowLongA(int handle, int index)
{
    std::uint32_t* word = nullptr;
    if (WindowState* window = windowForHandle(handle))
        word = index == native::kGwlStyle ? &window->style : index == native::kGwlExStyle ? &window->exStyle : nullptr;
    return word ? static_cast<int>(*word) : 0;
}

int Runtime::SetWindowLongA(int handle, int index, int newLong)
{
    WindowState* window = windowForHandle(handle);
    if (!window || (index != native::kGwlStyle && index != native::kGwlExStyle))
        return 0;
    std::uint32_t& word = index == native::kGwlStyle ? window->style : window->exStyle;
    const std::uint32_t previous = word;
    word = static_cast<std::uint32_t>(newLong);
    if (index == native::kGwlExStyle && !(word & native::kWsExLayered) && window->colourKey) {
        window->colourKey.reset();  // no longer layered: opaque again
        applyColourKey(*window);
    }
    return static_cast<int>(previous);
}

int Runtime::SetLayeredWindowAttributes(int handle, std::uint32_t colourKey, int alpha, int flags)
{
    WindowState* window = windowForHandle(handle);
    if (!window || !(window->exStyle & native::kWsExLayered) || !window->widget)
        return 0;
    if (flags & native::kLwaColorKey) {
        window->colourKey = colourKey;
        applyColourKey(*window);
    }
    if (flags & native::kLwaAlpha)
        window->widget->setWindowOpacity(std::clamp(alpha, 0, 255) / 255.0);
    return 1;
}

// Pixels of the key colour become see-through and let the mouse through:
// the window's shape leaves them out.
void Runtime::applyColourKey(WindowState& window)
{
    WindowWidget* widget = window.widget;
    if (!widget)
        return;
    if (!window.colourKey) {
        widget->clearMask();
        return;
    }
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb key = 0xFF000000u | native::colorRefToRgb(*window.colourKey);
    // The mask image marks key pixels with index 1 (white); a bitmap keeps
    // the black pixels, so everything but the key colour stays.
    widget->setMask(QBitmap::fromImage(image.createMaskFromColor(key, Qt::MaskInColor)));
}

int Runtime::SendWindowMessage(WindowRef ref, int message, int wparam, int lparam)
{
    auto state = findLoaded(ref.window);
    if (ending_ || !state || state->def->unitId != ref.unit || !state->widget)
        return 0;
    // The caption-bar press that the login windows fake from a label: the
    // window follows the mouse until the button is released.
    if (message == native::kWmNcLButtonDown && wparam == native::kHtCaption && currentPress_)
        drag_->start(state->widget, *currentPress_);
    return 0;
}

} // namespace gui
