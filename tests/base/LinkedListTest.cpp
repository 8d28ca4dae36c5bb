/*
 * Checks CLinkedList as a list of pointers to ints that stay the caller's: positions count from 0
 * at the head, and asking for an entry that isn't there gives null.
 */
#include "LinkedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LinkedList, AddAndGet)
{
    int a = 1, b = 2, c = 3;
    CLinkedList<int> list;
    EXPECT_EQ(list.GetAt(0), nullptr);
    list.AddHead(&b); // on an empty list: both head and tail
    EXPECT_EQ(list.GetAt(0), &b);
    list.AddTail(&c);
    list.AddHead(&a);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(0), &a);
    EXPECT_EQ(list.GetAt(2), &c);
    // With three entries the valid positions are 0 to 2, so one past the end and a negative one
    // both give null.
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);
    std::vector<int> seen;
    for (int* p : list)
        seen.push_back(*p);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(LinkedList, RemoveTailAndRemoveAll)
{
    int a = 1, b = 2;
    CLinkedList<int> list;
    // Removing from an empty list is allowed and gives null.
    EXPECT_EQ(list.RemoveTail(), nullptr);
    list.AddTail(&a);
    list.AddTail(&b);
    EXPECT_EQ(list.RemoveTail(), &b);
    EXPECT_EQ(list.GetCount(), 1);
    list.AddTail(&b); // the tail was re-linked correctly
    EXPECT_EQ(list.GetAt(1), &b);
    EXPECT_EQ(list.RemoveTail(), &b);
    EXPECT_EQ(list.RemoveTail(), &a);
    EXPECT_EQ(list.GetCount(), 0);
    list.AddTail(&a); // an emptied list takes entries again
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetAt(0), nullptr);
    EXPECT_EQ(a, 1); // elements still exist
}

} // namespace
