/*
 * Keeps one shared Picture per asset name, decoding each on its first get and returning that same
 * object on every later get.
 */
#include "PictureCache.h"

#include "EmbeddedAssets.h"

namespace gui::assets {

std::shared_ptr<const Picture> PictureCache::get(std::string_view name)
{
    if (auto it = pictures_.find(name); it != pictures_.end())
        return it->second;
    auto picture = std::make_shared<Picture>();
    // A name with no embedded asset still gets an empty picture cached, so it is not looked up
    // again.
    if (const auto bytes = findEmbedded(program_, name))
        *picture = decodePicture(*bytes, name);
    pictures_.emplace(std::string(name), picture);
    return picture;
}

} // namespace gui::assets
