/*
 * Keeps the embedded assets of each program in one registry, keyed by program name and then asset
 * name, behind a single mutex. Both registration and lookup take that lock.
 */
#include "EmbeddedAssets.h"

#include <map>
#include <mutex>
#include <string>

namespace gui::assets {
namespace {

struct Registry {
    std::mutex mutex;
    // std::less<> lets both maps be searched with a string_view without building a std::string.
    std::map<std::string, std::map<std::string, std::span<const std::byte>, std::less<>>, std::less<>> programs;
};

// Function-local so registration from static initializers of other
// translation units finds it constructed.
Registry& registry()
{
    static Registry instance;
    return instance;
}

} // namespace

bool registerEmbedded(std::string_view program, std::span<const EmbeddedAsset> table)
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    // operator[] creates the program's entry even when every row is skipped.
    auto& assets = reg.programs[std::string(program)];
    for (const EmbeddedAsset& asset : table) {
        if (!asset.begin)
            continue;  // the placeholder row of an empty table
        auto size = static_cast<std::size_t>(asset.end - asset.begin);
        // A later row with the same name replaces an earlier one.
        assets[asset.name] = std::as_bytes(std::span(asset.begin, size));
    }
    return true;
}

std::optional<std::span<const std::byte>> findEmbedded(std::string_view program, std::string_view name)
{
    Registry& reg = registry();
    std::lock_guard lock(reg.mutex);
    auto p = reg.programs.find(program);
    if (p == reg.programs.end())
        return std::nullopt;
    auto a = p->second.find(name);
    if (a == p->second.end())
        return std::nullopt;
    // The span views the table's own bytes; nothing is copied.
    return a->second;
}

} // namespace gui::assets
