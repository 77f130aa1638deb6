// MList<T>: a growable array of items that the list borrows (for T a pointer type it never frees what
// the items point to, only its array). MList<char *> is the base of StrList.
//
// Capacities go in steps of 8 that fill whole 32-byte units less one slot: CapacityFor(n) is 0 for a
// negative n, else the smallest 8k + 7 not below n (7, 15, 23, ...). Capacity and count are signed 16-bit,
// so a list holds at most 32767 items; a growth beyond that, or one whose storage cannot be had, leaves
// the list as it was.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>

template <class T>
class MList {
public:
    MList() = default;
    MList(const MList& other) { CopyFrom(other); }
    ~MList() { delete[] array; }

    static int CapacityFor(int n) { return n < 0 ? 0 : n / 8 * 8 + 7; }

    int16_t Count() const { return count; }
    int16_t Capacity() const { return capacity; }

    // Slot i, or a shared null slot when i is outside 0 to count-1 (so a walk that stops at the first null
    // item stops at the end). The shared slot is null again at every such access.
    T& At(int i) {
        if (i >= 0 && i < count) return array[i];
        nullSlot = T();
        return nullSlot;
    }
    const T& At(int i) const { return const_cast<MList*>(this)->At(i); }

    // Stores p at the end, first growing by one step when the list is full. False, with the list
    // unchanged, when the larger array cannot be had.
    bool Append(const T& p) {
        if (count == capacity && !Reallocate(CapacityFor(capacity + 6))) return false;
        array[count++] = p;
        return true;
    }

    // Takes out the last occurrence of p; the later items move down and the capacity stays.
    void Remove(const T& p) {
        for (int i = count - 1; i >= 0; --i) {
            if (array[i] == p) {
                std::copy(array + i + 1, array + count, array + i);
                --count;
                return;
            }
        }
    }

    // First index holding p, -1 when none.
    int16_t IndexOf(const T& p) const {
        for (int i = 0; i < count; ++i)
            if (array[i] == p) return static_cast<int16_t>(i);
        return -1;
    }
    bool Contains(const T& p) const { return IndexOf(p) >= 0; }
    bool ContainsAll(const MList& other) const {
        for (int i = 0; i < other.count; ++i)
            if (!Contains(other.array[i])) return false;
        return true;
    }
    bool operator==(const MList& other) const {
        return count == other.count && std::equal(array, array + count, other.array);
    }

    // Capacity becomes CapacityFor(capacity + n) (a negative n counts as 0) and the items move to the new
    // array. Returns the capacity, unchanged when the new array cannot be had.
    int16_t Reserve(int n) {
        Reallocate(CapacityFor(capacity + std::max(n, 0)));
        return capacity;
    }

    // Replaces the items by n items copied from items, in an array of CapacityFor(n) slots. When that
    // array cannot be had, the list stays as it was.
    void SetItems(int n, const T* items) {
        n = std::max(n, 0);
        int newCapacity = CapacityFor(n);
        if (newCapacity > INT16_MAX) return;
        T* fresh = new (std::nothrow) T[newCapacity];
        if (fresh == nullptr) return;
        std::copy(items, items + n, fresh);
        delete[] array;
        array = fresh;
        capacity = static_cast<int16_t>(newCapacity);
        count = static_cast<int16_t>(n);
    }

    // count := n and n items copied into the existing array; n is limited to 0 .. capacity.
    void CopyItems(int n, const T* items) {
        n = std::clamp(n, 0, static_cast<int>(capacity));
        std::copy(items, items + n, array);
        count = static_cast<int16_t>(n);
    }

    // Replaces the items by other's, in a new array of CapacityFor(other's count) slots.
    void CopyFrom(const MList& other) {
        if (&other != this) SetItems(other.count, other.array);
    }

    MList& operator=(const MList& other) {
        CopyFrom(other);
        return *this;
    }

    // Sorts the items with a three-way comparison (negative, 0, positive); equal items may end in any
    // order. The comparison must be a consistent order.
    template <class Compare>
    void Sort(Compare compare) {
        if (count > 0)
            std::sort(array, array + count, [&](const T& a, const T& b) { return compare(a, b) < 0; });
    }

    void FreeStorage() {
        delete[] array;
        array = nullptr;
        capacity = 0;
        count = 0;
    }

    static void ReportError(std::ostream& out = std::cout) { out << "MList ERROR!?!\n"; }

protected:
    // Moves the items into a new array of newCapacity slots (never fewer than count). False when the
    // capacity would pass the 16-bit limit or the array cannot be had.
    bool Reallocate(int newCapacity) {
        if (newCapacity == capacity) return true;
        if (newCapacity > INT16_MAX || newCapacity < count) return false;
        T* fresh = new (std::nothrow) T[newCapacity];
        if (fresh == nullptr) return false;
        std::copy(array, array + count, fresh);
        delete[] array;
        array = fresh;
        capacity = static_cast<int16_t>(newCapacity);
        return true;
    }

    int16_t capacity = 0;
    T* array = nullptr;
    int16_t count = 0;

private:
    inline static T nullSlot{};
};
