// TextValue: the plugin's own owned byte string.
//
// Every text the plugin keeps (rules, messages, traps) lives in one of these.
// Each value owns its heap block outright; copies never share storage, so a
// value can be destroyed or reassigned without touching any other.
#pragma once

#include <cstddef>

class TextValue {
public:
    TextValue() = default;
    TextValue(const char* text);  // NOLINT: implicit on purpose, "a" + value reads naturally
    TextValue(const TextValue& other);
    TextValue& operator=(const TextValue& other);
    virtual ~TextValue();

    std::size_t Length() const;
    bool IsEmpty() const { return Length() == 0; }
    // Always a valid NUL-terminated text; "" when the value holds nothing.
    const char* Text() const { return m_block ? m_block : ""; }

    friend TextValue operator+(const TextValue& a, const TextValue& b);
    friend bool operator==(const TextValue& a, const TextValue& b);

private:
    static char* CopyBlock(const char* text, std::size_t length);

    char* m_block = nullptr;  // characters and closing NUL, or none
};

// "text" + value goes through the implicit conversion above.
TextValue operator+(const TextValue& a, const TextValue& b);
bool operator==(const TextValue& a, const TextValue& b);
