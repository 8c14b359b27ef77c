/*
 * Owned, NUL-terminated heap text. Each constructor and each assignment copies its source into a
 * fresh block through CopyBlock, and the destructor frees that block. A null block stands for the
 * empty text, and concatenation and equality treat a null block and one holding "" alike.
 */
#include "text_value.h"

#include <cstring>

char* TextValue::CopyBlock(const char* text, std::size_t length)
{
    char* block = new char[length + 1];
    std::memcpy(block, text, length);
    block[length] = '\0';
    return block;
}

TextValue::TextValue(const char* text)
    : m_block(text ? CopyBlock(text, std::strlen(text)) : nullptr)
{
}

TextValue::TextValue(const TextValue& other)
    : m_block(other.m_block ? CopyBlock(other.m_block, std::strlen(other.m_block)) : nullptr)
{
}

// Self-assignment returns early, because deleting m_block first would free the very text about to
// be copied.
TextValue& TextValue::operator=(const TextValue& other)
{
    if (this == &other)
        return *this;
    delete[] m_block;
    m_block = nullptr;
    if (other.m_block)
        m_block = CopyBlock(other.m_block, std::strlen(other.m_block));
    return *this;
}

TextValue::~TextValue()
{
    delete[] m_block;
}

std::size_t TextValue::Length() const
{
    return m_block ? std::strlen(m_block) : 0;
}

TextValue operator+(const TextValue& a, const TextValue& b)
{
    // When one side is empty, the result is a copy of the other side, so "" + "ab" allocates just
    // one block.
    if (a.IsEmpty() && b.IsEmpty())
        return TextValue();
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;

    const std::size_t lengthA = a.Length();
    const std::size_t lengthB = b.Length();
    TextValue result;
    result.m_block = new char[lengthA + lengthB + 1];
    std::memcpy(result.m_block, a.m_block, lengthA);
    // b's NUL is copied too, which closes the joined text; "ab" + "cd" fills five bytes.
    std::memcpy(result.m_block + lengthA, b.m_block, lengthB + 1);
    return result;
}

bool operator==(const TextValue& a, const TextValue& b)
{
    // Sharing a block, or both being empty, counts as equal, so a null value equals one holding
    // "".
    if (a.m_block == b.m_block || (a.IsEmpty() && b.IsEmpty()))
        return true;
    if (a.IsEmpty() || b.IsEmpty())
        return false;
    return std::strcmp(a.m_block, b.m_block) == 0;
}
