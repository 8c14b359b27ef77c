#pragma once
// Code page 936 (GBK) <-> UTF-8. Texts live as UTF-8 in memory and as GBK in
// the files the programs share with Windows programs.
#include <string>
#include <string_view>

namespace gui::platform {

// A character that GBK cannot hold becomes '?', as the Windows conversion does.
std::string utf8ToGbk(std::string_view utf8);

// A byte sequence that is not valid GBK becomes '?'; never fails.
std::string gbkToUtf8(std::string_view gbk);

} // namespace gui::platform
