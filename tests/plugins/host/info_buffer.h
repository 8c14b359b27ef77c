// The engine's key/value texts ("\key\value\key\value"): player user info,
// server info and localinfo.
#pragma once

#include <string>
#include <string_view>

namespace testhost {

// The value of key, or the empty text when the key is missing.
std::string InfoValue(std::string_view buffer, std::string_view key);

// Sets key to value (an empty value removes the key). Keys and values that
// hold a backslash or a double quote are refused, as the engine does.
void SetInfoValue(std::string& buffer, std::string_view key, std::string_view value);

void RemoveInfoKey(std::string& buffer, std::string_view key);

}  // namespace testhost
