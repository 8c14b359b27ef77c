// The plugin's owning singly linked list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "node_list.h"
#include "text_value.h"

namespace {

// Collects the texts from head to tail and checks that the number of nodes reached through next
// equals Count(), so a broken link or a stale count fails the calling test.
std::vector<std::string> Walk(const NodeList<TextValue>& list)
{
    std::vector<std::string> texts;
    int reachable = 0;
    for (auto* node = list.Head(); node; node = node->next, ++reachable)
        texts.emplace_back(node->value.Text());
    EXPECT_EQ(reachable, list.Count());
    return texts;
}

class NodeListTest : public ::testing::Test {
protected:
    void AppendAbc()
    {
        for (const char* text : {"a", "b", "c"})
            list.Append(TextValue(text));
    }
    // Follows next index times from Head() with no bounds check, so index must stay below Count();
    // After(1) is only used while two nodes remain.
    NodeList<TextValue>::Node* At(int index)
    {
        auto* node = list.Head();
        while (index-- > 0)
            node = node->next;
        return node;
    }

    NodeList<TextValue> list;
};

// b is reassigned after being appended, yet the list still reads "b", so Append must store its own
// copy and not refer to the caller's value.
TEST_F(NodeListTest, AppendKeepsOrderAndCopiesTheValue)
{
    TextValue b("b");
    list.Append(TextValue("a"));
    list.Append(b);
    list.Append(TextValue("c"));
    b = TextValue("changed");
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(list.Count(), 3);
}

TEST_F(NodeListTest, RemoveTheOnlyNode)
{
    list.Append(TextValue("a"));
    list.Remove(list.Head());
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(NodeListTest, RemoveEachPositionOfThree)
{
    const std::vector<std::vector<std::string>> expected{{"b", "c"}, {"a", "c"}, {"a", "b"}};
    // Each pass rebuilds a, b, c and removes the node at one position; expected[position] lists
    // the two survivors, e.g. position 1 leaves {"a", "c"}.
    for (int position = 0; position < 3; ++position) {
        list.Clear();
        AppendAbc();
        list.Remove(At(position));
        EXPECT_EQ(Walk(list), expected[position]) << "removed position " << position;
        // Two nodes always remain, so the second node's next must be null; this catches a tail
        // link that is not rewired when the last node is removed.
        EXPECT_EQ(At(1)->next, nullptr);
    }
}

// Remove given null, or a node that belongs to another list, must leave both lists whole and their
// counts unchanged.
TEST_F(NodeListTest, RemoveOfAForeignOrMissingNodeDoesNothing)
{
    list.Remove(nullptr);  // empty list, no node
    EXPECT_EQ(list.Count(), 0);

    AppendAbc();
    NodeList<TextValue> other;
    other.Append(TextValue("x"));
    list.Remove(other.Head());
    list.Remove(nullptr);
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Walk(other), (std::vector<std::string>{"x"}));
}

// Clear on an empty list is harmless, and the list accepts appends again after being cleared.
TEST_F(NodeListTest, ClearEmptiesAndCanBeRepeated)
{
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
    AppendAbc();
    list.Clear();
    EXPECT_EQ(list.Head(), nullptr);
    EXPECT_EQ(list.Count(), 0);
    list.Append(TextValue("again"));
    EXPECT_EQ(Walk(list), (std::vector<std::string>{"again"}));
}

} // namespace
