#pragma once
// The registry of asset bytes embedded into a program. The code that
// launcher_add_assets() generates registers each program's table at start-up;
// the runtime looks assets up by program name and asset name.
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace gui::assets {

struct EmbeddedAsset {
    const char* name;            // "room_bg.bmp"
    const unsigned char* begin;  // the bytes, as linked into the program
    const unsigned char* end;
};

// Registers a program's table; the table must outlive the process (it is
// static data). Returns true so generated code can use it as an initializer.
bool registerEmbedded(std::string_view program, std::span<const EmbeddedAsset> assets);

// The bytes of one asset, or nothing when the program has no such asset.
std::optional<std::span<const std::byte>> findEmbedded(std::string_view program, std::string_view name);

} // namespace gui::assets
