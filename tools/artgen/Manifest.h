#pragma once
// One line of an asset manifest: "file<TAB>size<TAB>role".
#include <optional>
#include <string>
#include <vector>

namespace artgen {

struct Entry {
    std::string file;   // asset name; its extension gives the format
    int width = 0;      // pictures
    int height = 0;
    int frames = 1;     // GIF frames
    long long dataBytes = 0;  // WAV: PCM data byte count
    int rate = 44100;
    int channels = 2;
    int bits = 16;
    std::string role;   // text drawn on the placeholder
    // "WxH panel L,T,W,H" (BMP only): the picture is the colour key, magenta
    // #FF00FF, outside this rectangle, for windows whose key colour is
    // see-through.
    bool keyed = false;
    int panelLeft = 0;
    int panelTop = 0;
    int panelWidth = 0;
    int panelHeight = 0;
};

struct ParseResult {
    std::vector<Entry> entries;
    std::vector<std::string> errors;  // "line N: ..."
};

ParseResult parseManifest(const std::string& text);

} // namespace artgen
