/*
 * Renders a Value as text: a bool as 真 or 假, an int in decimal, and otherwise the held string.
 */
#include "gui/runtime/Operations.h"

namespace gui {

std::string ToText(const Value& value)
{
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? "真" : "假";
    if (const auto* i = std::get_if<int>(&value))
        return std::to_string(*i);
    return std::get<std::string>(value);
}

} // namespace gui
