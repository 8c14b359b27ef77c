#pragma once
// Whole files as bytes, for tests that put a file in place and look at it
// after a write.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace gui::testing {

inline std::string contentOf(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

inline void put(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace gui::testing
