// Removing one item from a counted array of the engine's containers (PList, sNumbers): the items after it
// move up, into a new array when the container's capacity rule gives a smaller one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>

// Removes items[at] (0 <= at < count) and lowers count. When newCapacity differs from capacity the items go
// into a new array of newCapacity slots, which replaces the old one. False, with nothing changed, when that
// array cannot be had.
template <class T>
bool EraseAt(T*& items, int16_t& count, int16_t& capacity, int at, int newCapacity) {
    if (newCapacity == capacity) {
        std::copy(items + at + 1, items + count, items + at);
    } else {
        T* fresh = new (std::nothrow) T[newCapacity];
        if (fresh == nullptr) return false;
        std::copy(items, items + at, fresh);
        std::copy(items + at + 1, items + count, fresh + at);
        delete[] items;
        items = fresh;
        capacity = static_cast<int16_t>(newCapacity);
    }
    --count;
    return true;
}
