#pragma once
// How lobbyhost numbers its handlers: the family in the high byte, the
// index into that family's table in the rest.
#include <cstddef>
#include <cstdint>

#include "gui/model/WindowDefinition.h"

namespace lobbyhost {

enum class HandlerFamily : std::uint8_t {
    Navigation = 1,
    Selector = 2,
    Recipe = 3,
    ConverterLaunch = 4,
    ArmoryGiftActions = 5,
    LuckyDraw = 6,
};

constexpr gui::HandlerId handlerId(HandlerFamily family, std::size_t index)
{
    return (static_cast<gui::HandlerId>(family) << 24) | static_cast<gui::HandlerId>(index & 0xffffffu);
}

constexpr HandlerFamily familyOf(gui::HandlerId id)
{
    return static_cast<HandlerFamily>(id >> 24);
}

constexpr std::size_t tableIndexOf(gui::HandlerId id)
{
    return id & 0xffffffu;
}

} // namespace lobbyhost
