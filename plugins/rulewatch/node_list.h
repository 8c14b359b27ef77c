// NodeList: the plugin's singly linked list that owns its nodes.
//
// Lists here are short (a rule file's lines, a player's traps), so there is no
// tail pointer: appending walks to the last node.
#pragma once

template <typename T>
class NodeList {
public:
    struct Node {
        Node* next = nullptr;
        T value;
    };

    NodeList() = default;
    NodeList(const NodeList&) = delete;
    NodeList& operator=(const NodeList&) = delete;
    virtual ~NodeList() { Clear(); }

    Node* Head() const { return m_head; }
    int Count() const { return m_count; }

    void Append(const T& value)
    {
        Node* node = new Node{nullptr, value};
        if (!m_head) {
            m_head = node;
        } else {
            Node* last = m_head;
            while (last->next)
                last = last->next;
            last->next = node;
        }
        ++m_count;
    }

    // Unlinks and frees node; a node that is not in this list is left alone.
    void Remove(Node* node)
    {
        if (!m_head || !node)
            return;
        if (node == m_head) {
            m_head = node->next;
        } else {
            Node* before = m_head;
            while (before->next && before->next != node)
                before = before->next;
            if (!before->next)
                return;
            before->next = node->next;
        }
        --m_count;
        delete node;
    }

    void Clear()
    {
        while (m_head)
            Remove(m_head);
    }

private:
    Node* m_head = nullptr;
    int m_count = 0;
};
