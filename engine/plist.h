// PList<T>: a list of pointers to T with an ownership flag. When owning, the list deletes its items (on
// Clear, Delete, Replace and destruction) and copying it copies every item with T's copy constructor;
// when not owning it only borrows them. A new list owns its items and has room for 7.
//
// Item equality is T's operator== (for sNumbers: same values in the same order; for a word card: the very
// card). Capacities follow MList's rule (8k + 7, at most 32767 items); a growth or shrink whose array
// cannot be had leaves the list as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

#include "engine/countedarray.h"
#include "engine/mlist.h"

template <class T>
class PList {
public:
    PList() { Reallocate(CapacityFor(0)); }
    PList(const PList& other) { CopyFrom(other); }
    ~PList() { Clear(); }

    static int CapacityFor(int n) { return MList<T*>::CapacityFor(n); }

    int16_t Count() const { return count; }
    int16_t Capacity() const { return capacity; }
    bool Owns() const { return owns != 0; }

    // Item i, null when i is outside 0 to count-1.
    T* GetItem(int i) const { return i >= 0 && i < count ? items[i] : nullptr; }

    // Stores item at the end, first growing by one step when the list is full; when the larger array
    // cannot be had, nothing is appended (and an owning list does not take the item).
    PList& Append(T* item) {
        if (count == capacity && !Reallocate(CapacityFor(capacity + 1))) return *this;
        items[count++] = item;
        return *this;
    }

    // Searching from the end: the very pointer first, else an item equal to it; -1 when neither.
    int16_t IndexOf(const T* item) const {
        for (int i = count - 1; i >= 0; --i)
            if (items[i] == item) return static_cast<int16_t>(i);
        if (item == nullptr) return -1;
        for (int i = count - 1; i >= 0; --i)
            if (items[i] != nullptr && *items[i] == *item) return static_cast<int16_t>(i);
        return -1;
    }
    bool Contains(const T* item) const { return IndexOf(item) >= 0; }
    bool ContainsAll(const PList& other) const {
        for (int i = 0; i < other.count; ++i)
            if (!Contains(other.items[i])) return false;
        return true;
    }
    bool operator==(const PList& other) const {
        if (count != other.count) return false;
        for (int i = 0; i < count; ++i) {
            const T* a = items[i];
            const T* b = other.items[i];
            if (a != b && (a == nullptr || b == nullptr || !(*a == *b))) return false;
        }
        return true;
    }

    // Takes out the item that IndexOf finds and returns it (not deleted); null when there is none. The
    // array shrinks to CapacityFor(count - 1) when that is smaller; when that array cannot be had the list
    // stays as it was and the result is null.
    T* Remove(const T* item) {
        int at = IndexOf(item);
        if (at < 0) return nullptr;
        T* taken = items[at];
        return EraseAt(items, count, capacity, at, CapacityFor(count - 1)) ? taken : nullptr;
    }

    // Remove, and delete the removed item when owning.
    void Delete(const T* item) {
        T* taken = Remove(item);
        if (owns) delete taken;
    }

    // Puts replacement in the slot that IndexOf(old) finds, deleting the item there when owning; nothing
    // when there is no such slot or the slot already holds replacement.
    void Replace(const T* old, T* replacement) {
        int at = IndexOf(old);
        if (at < 0 || items[at] == replacement) return;
        if (owns) delete items[at];
        items[at] = replacement;
    }

    // Grows to CapacityFor(count + n) when the capacity is below count + n. Returns the capacity.
    int16_t Reserve(int n) {
        if (capacity < count + n) Reallocate(CapacityFor(count + n));
        return capacity;
    }

    // Replaces the list by a copy of other: its count, capacity and ownership, with new copies of its
    // items when owning, else the same pointers. When storage cannot be had, the list ends empty (items
    // whose copy cannot be had are left out). Copying a list from itself leaves it as it is.
    void CopyFrom(const PList& other) {
        if (&other == this) return;
        Clear();
        owns = other.owns;
        if (other.capacity == 0) return;
        items = new (std::nothrow) T*[other.capacity];
        if (items == nullptr) return;
        capacity = other.capacity;
        for (int i = 0; i < other.count; ++i) {
            T* item = other.items[i];
            if (owns && item != nullptr) {
                item = new (std::nothrow) T(*item);
                if (item == nullptr) continue;
            }
            items[count++] = item;
        }
    }

    PList& operator=(const PList& other) {
        CopyFrom(other);
        return *this;
    }

    // Deletes the items when owning, last first, and frees the array: count and capacity 0.
    void Clear() {
        if (items == nullptr) return;
        if (owns)
            while (count > 0) delete items[--count];
        delete[] items;
        items = nullptr;
        count = 0;
        capacity = 0;
    }

    // Sorts the item pointers with a three-way comparison of two const T* (negative, 0, positive); equal
    // items may end in any order. The comparison must be a consistent order.
    template <class Compare>
    void Sort(Compare compare) {
        if (count > 0)
            std::sort(items, items + count, [&](const T* a, const T* b) { return compare(a, b) < 0; });
    }

private:
    bool Reallocate(int newCapacity) {
        if (newCapacity > INT16_MAX || newCapacity < count) return false;
        T** fresh = new (std::nothrow) T*[newCapacity];
        if (fresh == nullptr) return false;
        if (items != nullptr) std::copy(items, items + count, fresh);
        delete[] items;
        items = fresh;
        capacity = static_cast<int16_t>(newCapacity);
        return true;
    }

    T** items = nullptr;
    int16_t count = 0;
    int16_t capacity = 0;
    int16_t owns = 1;
};
