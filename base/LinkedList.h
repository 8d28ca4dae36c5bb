#pragma once

#include <cstddef>
#include <iterator>

// Linked list of object pointers, used for the scene's bodies and
// constellations, a constellation's stars and a planet's trail. Whoever holds
// the list owns the elements: the list itself only frees its entries.
// Entries also link back, so that a trail drops its oldest point without a
// walk along its 200 entries on every step.
template <class T>
class CLinkedList
{
public:
    CLinkedList() = default;
    CLinkedList(const CLinkedList&) = delete;
    CLinkedList& operator=(const CLinkedList&) = delete;
    ~CLinkedList() { RemoveAll(); }

    void AddTail(T* element)
    {
        Entry* entry = new Entry{nullptr, m_tail, element};
        if (m_tail)
            m_tail->next = entry;
        else
            m_head = entry;
        m_tail = entry;
        ++m_count;
    }

    void AddHead(T* element)
    {
        Entry* entry = new Entry{m_head, nullptr, element};
        if (m_head)
            m_head->previous = entry;
        else
            m_tail = entry;
        m_head = entry;
        ++m_count;
    }

    // Unlinks the last entry and hands its element to the caller, who deletes
    // it; none from an empty list.
    T* RemoveTail()
    {
        if (!m_tail)
            return nullptr;
        Entry* before = m_tail->previous;
        T* element = m_tail->element;
        delete m_tail;
        m_tail = before;
        if (before)
            before->next = nullptr;
        else
            m_head = nullptr;
        --m_count;
        return element;
    }

    // The index-th element from the head; none outside 0..count-1.
    T* GetAt(int index) const
    {
        if (index < 0 || index >= m_count)
            return nullptr;
        Entry* e = m_head;
        while (index-- > 0)
            e = e->next;
        return e->element;
    }

    int GetCount() const { return m_count; }

    // Frees the entries, not the elements.
    void RemoveAll()
    {
        while (m_head) {
            Entry* next = m_head->next;
            delete m_head;
            m_head = next;
        }
        m_tail = nullptr;
        m_count = 0;
    }

    // For owners: deletes every element, then the entries.
    void DeleteAll()
    {
        for (T* element : *this)
            delete element;
        RemoveAll();
    }

private:
    struct Entry
    {
        Entry* next;
        Entry* previous;
        T* element;
    };

public:
    // Head-to-tail iteration over the elements.
    class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T*;
        using difference_type = std::ptrdiff_t;
        using pointer = T**;
        using reference = T*;

        explicit Iterator(Entry* entry = nullptr)
            : m_entry(entry)
        {
        }
        T* operator*() const { return m_entry->element; }
        Iterator& operator++()
        {
            m_entry = m_entry->next;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++*this;
            return old;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        Entry* m_entry;
    };

    Iterator begin() const { return Iterator(m_head); }
    Iterator end() const { return Iterator(); }

private:
    Entry* m_head = nullptr;
    Entry* m_tail = nullptr;
    int m_count = 0;
};
