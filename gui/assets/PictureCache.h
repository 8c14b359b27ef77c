#pragma once
// Pictures of one program, decoded once and shared by every window that
// shows them (a page loaded again, or fifty stacked pages, decode nothing).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Picture.h"

namespace gui::assets {

class PictureCache {
public:
    explicit PictureCache(std::string program) : program_(std::move(program)) {}

    // The picture of that asset; a null picture when the program has no
    // such asset or it does not decode (remembered too: decoded once).
    std::shared_ptr<const Picture> get(std::string_view name);

private:
    std::string program_;
    std::map<std::string, std::shared_ptr<const Picture>, std::less<>> pictures_;
};

} // namespace gui::assets
