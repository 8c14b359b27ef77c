/*
 * Reads and edits backslash-separated key/value texts by parsing them into an ordered list of
 * pairs, changing that list and joining it back into one text.
 */
#include "info_buffer.h"

#include <vector>
#include <utility>

namespace testhost {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Parse(std::string_view buffer)
{
    Pairs pairs;
    std::size_t pos = 0;
    // Reads one field: skips a single leading backslash and takes text up to the next one; at the
    // end it gives an empty field, so "\a\1\b" parses as (a,1) and (b,"").
    auto next = [&]() {
        if (pos < buffer.size() && buffer[pos] == '\\')
            ++pos;
        std::size_t end = buffer.find('\\', pos);
        if (end == std::string_view::npos)
            end = buffer.size();
        std::string part(buffer.substr(pos, end - pos));
        pos = end;
        return part;
    };
    while (pos < buffer.size()) {
        std::string key = next();
        std::string value = next();
        pairs.emplace_back(std::move(key), std::move(value));
    }
    return pairs;
}

std::string Join(const Pairs& pairs)
{
    std::string buffer;
    for (const auto& [key, value] : pairs)
        buffer += '\\' + key + '\\' + value;
    return buffer;
}

bool Acceptable(std::string_view text)
{
    return text.find('\\') == std::string_view::npos && text.find('"') == std::string_view::npos;
}

}  // namespace

std::string InfoValue(std::string_view buffer, std::string_view key)
{
    // When a buffer holds the same key twice, the first pair wins.
    for (const auto& [k, v] : Parse(buffer)) {
        if (k == key)
            return v;
    }
    return {};
}

void SetInfoValue(std::string& buffer, std::string_view key, std::string_view value)
{
    if (!Acceptable(key) || !Acceptable(value) || key.empty())
        return;
    Pairs pairs = Parse(buffer);
    // Every existing copy of the key is dropped and the new pair goes last, so setting a key that
    // was already there moves it to the end of the buffer.
    std::erase_if(pairs, [&](const auto& pair) { return pair.first == key; });
    if (!value.empty())
        pairs.emplace_back(std::string(key), std::string(value));
    buffer = Join(pairs);
}

void RemoveInfoKey(std::string& buffer, std::string_view key)
{
    Pairs pairs = Parse(buffer);
    std::erase_if(pairs, [&](const auto& pair) { return pair.first == key; });
    buffer = Join(pairs);
}

}  // namespace testhost
