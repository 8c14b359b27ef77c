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

// Like utf8ToGbk, but two different texts never give the same bytes: a
// character that code page 936 holds keeps its code page 936 bytes (so text
// that code page 936 holds gives exactly what utf8ToGbk gives); any other
// character becomes four bytes in GB18030's four-byte form
//   b1 0x81-0xFE, b2 0x30-0x39, b3 0x81-0xFE, b4 0x30-0x39,
// the form's number being ((b1-0x81)*10 + b2-0x30)*1260 + (b3-0x81)*10 + b4-0x30.
// The number is 189000 + c - 0x10000 for code point c: the number GB18030
// gives a character above U+FFFF, so those (emoji, rarer Han characters) get
// their GB18030 bytes; a character up to U+FFFF lands in 123464..188999, a
// range GB18030 leaves unassigned. Each byte b of a sequence that is not
// UTF-8 is numbered as the code point 0x110000 + b would be, also unassigned.
// Code page 936 never uses 0x30-0x39 as a second byte, so the output splits
// back into its characters in one way only.
// The rule is computed, not looked up in the system's GB18030 table: that
// table differs between GB18030-2005 and -2022 (and gives some characters
// two bytes that code page 936 gives another one), and the bytes must not
// change with the C library. Tag characters (U+E0000-U+E007F), which the
// code page 936 converter drops, count as not held.
std::string utf8ToGbkDistinct(std::string_view utf8);

} // namespace gui::platform
