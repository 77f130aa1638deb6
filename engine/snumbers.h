// sNumbers: a growable set of signed 16-bit numbers with a text form of numbers and ranges.
//
// Text form read by Parse: decimal numbers (digits only, no sign) separated by commas and/or white space
// (0x09-0x0D, blank); "n-m" (m not below n, blanks allowed around the '-') stands for n, n+1, ..., m.
// So "1,3-5 7" is 1, 3, 4, 5, 7. Print writes the values in their order separated by ',', a run of three
// or more consecutive values as "first-last": 1, 3, 4, 5, 7 prints as "1,3-5,7".
//
// Values keep the order in which they were added; AddUnique and Parse keep them free of duplicates,
// Append does not. Capacities are 16k + 14 (14, 30, 46, ...; at most 32766 values); a growth or shrink
// whose array cannot be had leaves the set as it was.
//
// Status: 0 when all is well; after Parse its result (ParseBadStart, ParseBadSeparator, ParseBadRangeEnd,
// ParseTooMany, ParseDanglingDash); BadIndex after an element access outside 0 to count-1.
#pragma once

#include <cstdint>
#include <ostream>

class sNumbers {
public:
    static constexpr int16_t ParseBadStart = 1;     // a '-' or a bad character where a number belongs
    static constexpr int16_t ParseBadSeparator = 2; // a bad character after a number
    static constexpr int16_t ParseBadRangeEnd = 3;  // no number after '-', or one below the range start
    static constexpr int16_t ParseTooMany = 4;      // the set cannot take another value (32766 held)
    static constexpr int16_t ParseDanglingDash = 9; // the text ends after a '-'
    static constexpr int16_t BadIndex = 1;

    // An empty set with CapacityFor(capacity) slots (no array when that is 0).
    explicit sNumbers(int capacity = 0);
    // An empty set, then Parse(text); the status holds the parse result.
    explicit sNumbers(const char* text);
    sNumbers(const sNumbers& other);
    ~sNumbers() { FreeStorage(); }
    // Nothing when other is this set; else FreeStorage, then CopyFrom.
    sNumbers& operator=(const sNumbers& other);

    // The capacity for n values: 0 for a negative n, else the smallest 16k + 14 not below n.
    static int CapacityFor(int n);

    // Replaces the values by other's in a new array of CapacityFor(other's count) slots; status 0. When
    // that array cannot be had, the set ends empty.
    void CopyFrom(const sNumbers& other);
    // Frees the array: count and capacity 0.
    void FreeStorage();

    int16_t Count() const { return count; }
    int16_t Capacity() const { return capacity; }
    int16_t Status() const { return status; }

    // Value i; outside 0 to count-1 it flags a bad index (status 1) and yields 0.
    int16_t operator[](int i) const;
    void FlagBadIndex() const { status = BadIndex; }

    // Adds v at the end; false, with the set unchanged, when the larger array cannot be had.
    bool Append(int16_t v);
    // Append unless v is present; true when v is in the set afterwards.
    bool AddUnique(int16_t v);
    // Takes out the last occurrence of v (nothing when absent).
    void Remove(int16_t v);
    // Index of the last occurrence of v, -1 when absent.
    int16_t IndexOf(int16_t v) const;
    bool Contains(int16_t v) const { return IndexOf(v) >= 0; }
    bool ContainsAll(const sNumbers& other) const;
    // Same count and the same values in the same order.
    bool Equals(const sNumbers& other) const;
    bool operator==(const sNumbers& other) const { return Equals(other); }
    bool operator!=(const sNumbers& other) const { return !Equals(other); }

    // Sorts the values ascending.
    void Sort();
    // Every value equal to a becomes -b.
    void ReplaceByNegative(int16_t a, int16_t b);
    // Every negative value becomes its negation (-32768 stays, having none).
    void MakePositive();

    // Adds the values of the text form to the set (null is an empty success), in time linear in the
    // values added. Stops at the first error, also at the first value that the set cannot take
    // (ParseTooMany); the values added until then stay. Returns the status.
    int16_t Parse(const char* text);
    void Print(std::ostream& out) const;

private:
    bool Reallocate(int newCapacity);

    int16_t* items = nullptr;
    int16_t count = 0;
    int16_t capacity = 0;
    mutable int16_t status = 0;
};

std::ostream& operator<<(std::ostream& out, const sNumbers& numbers);
