// The plugin's own text type: ownership, concatenation and comparison.
#include <gtest/gtest.h>

#include <cstring>

#include "text_value.h"

namespace {

// The default value, "" and nullptr must all report length 0, be empty, yield "" from Text() and
// compare equal to each other in both orders.
TEST(TextValueTest, EmptyAndTextWithoutCharactersAreTheSame)
{
    const TextValue none;
    const TextValue blank("");
    const TextValue null(nullptr);
    for (const TextValue* v : {&none, &blank, &null}) {
        EXPECT_EQ(v->Length(), 0u);
        EXPECT_TRUE(v->IsEmpty());
        EXPECT_STREQ(v->Text(), "");
    }
    EXPECT_TRUE(none == blank);
    EXPECT_TRUE(blank == none);
    EXPECT_FALSE(none == TextValue("x"));
    EXPECT_FALSE(TextValue("x") == none);
}

TEST(TextValueTest, CopiesNeverShareTheirBlock)
{
    char source[] = "abc";
    TextValue a(source);
    source[0] = 'z';  // the value took its own copy
    EXPECT_STREQ(a.Text(), "abc");

    TextValue b(a);
    TextValue c;
    c = a;
    // Distinct Text() pointers for the copy-constructed and the copy-assigned value show that each
    // holds its own block even while comparing equal.
    EXPECT_NE(a.Text(), b.Text());
    EXPECT_NE(a.Text(), c.Text());
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == c);

    // Reassigning a afterwards leaves b and c unchanged, which a shared block would not.
    a = TextValue("other");  // copies keep their own characters
    EXPECT_STREQ(b.Text(), "abc");
    EXPECT_STREQ(c.Text(), "abc");
}

TEST(TextValueTest, AssignmentEdgeCases)
{
    // Self-assignment must keep the very same block pointer and text, so the assignment may not
    // release or replace its own characters when source and target are one object.
    TextValue v("held");
    const char* before = v.Text();
    const TextValue& same = v;
    v = same;  // assigned to itself
    EXPECT_EQ(v.Text(), before);
    EXPECT_STREQ(v.Text(), "held");

    // Assigning a default value turns a held text back into the empty value, with Text() still
    // returning "" and not null.
    v = TextValue();
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_STREQ(v.Text(), "");
}

TEST(TextValueTest, Concatenation)
{
    const TextValue empty;
    // Concatenation with an empty side returns a fresh block (the pointers differ from x's), and
    // neither operand is changed.
    EXPECT_TRUE((empty + empty).IsEmpty());

    const TextValue x("x");
    const TextValue leftEmpty = empty + x;
    const TextValue rightEmpty = x + empty;
    EXPECT_STREQ(leftEmpty.Text(), "x");
    EXPECT_STREQ(rightEmpty.Text(), "x");
    EXPECT_NE(leftEmpty.Text(), x.Text());
    EXPECT_NE(rightEmpty.Text(), x.Text());

    const TextValue ab("ab");
    const TextValue cd("cd");
    const TextValue abcd = ab + cd;
    EXPECT_STREQ(abcd.Text(), "abcd");
    EXPECT_EQ(abcd.Length(), 4u);
    EXPECT_STREQ(ab.Text(), "ab");
    EXPECT_STREQ(cd.Text(), "cd");

    // A C string on the left of + also works and yields a TextValue.
    EXPECT_STREQ(("alias " + cd).Text(), "alias cd");
}

TEST(TextValueTest, ComparisonIsExactBytes)
{
    // Comparison is byte for byte: it is case-sensitive, a prefix never equals the longer text in
    // either order, and bytes above 0x7F count as one character each, giving length 2.
    EXPECT_TRUE(TextValue("s_disable_a3d") == TextValue("s_disable_a3d"));
    EXPECT_FALSE(TextValue("s_disable_a3d") == TextValue("S_DISABLE_A3D"));
    EXPECT_FALSE(TextValue("ab") == TextValue("abc"));
    EXPECT_FALSE(TextValue("abc") == TextValue("ab"));
    EXPECT_TRUE(TextValue("\xc4\xe3") == TextValue("\xc4\xe3"));
    EXPECT_EQ(TextValue("\xc4\xe3").Length(), 2u);
}

} // namespace
