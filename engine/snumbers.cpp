/*
 * Holds a growing array of 16-bit numbers and converts it from and to text such as "1-3,7". Parse
 * and Print are the two ends of the text form; storage changes size through Reallocate, with sizes
 * chosen by CapacityFor. Append accepts duplicates, while AddUnique and Parse skip values already
 * present. Values keep the order in which they were added until Sort is called, and both Equals
 * and Print depend on that order.
 */
#include "engine/snumbers.h"

#include <algorithm>
#include <new>
#include <vector>

#include "engine/countedarray.h"
#include "engine/textfuncs.h"

sNumbers::sNumbers(int capacity) {
    Reallocate(CapacityFor(capacity));
}

sNumbers::sNumbers(const char* text) {
    Parse(text);
}

sNumbers::sNumbers(const sNumbers& other) {
    CopyFrom(other);
}

sNumbers& sNumbers::operator=(const sNumbers& other) {
    if (&other == this) return *this;
    FreeStorage();
    CopyFrom(other);
    return *this;
}

// Gives room for at least n values in steps of 16: n = 1 gives 6, rounded up to 32, so 14 values;
// n = 14 still gives 14; n = 15 gives 34, rounded up to 64, so 30. For n = 32767 the result is
// 32782, which Reallocate refuses, so a set grown by Append ends at 32766 values.
int sNumbers::CapacityFor(int n) {
    if (n < 0) return 0;
    int m = (2 * n + 4 + 31) / 32 * 32; // smallest multiple of 32 not below 2n + 4
    return (m - 4) / 2;
}

void sNumbers::CopyFrom(const sNumbers& other) {
    // Copying from itself must stop here, since FreeStorage would drop the values about to be
    // copied.
    if (&other == this) return;
    FreeStorage();
    status = 0;
    if (!Reallocate(CapacityFor(other.count))) return;
    std::copy(other.items, other.items + other.count, items);
    count = other.count;
}

void sNumbers::FreeStorage() {
    delete[] items;
    items = nullptr;
    count = 0;
    capacity = 0;
}

// Moves the values to a new array and frees the old one only afterwards, so a false result leaves
// the set as it was. A capacity below count is refused because values would be lost.
bool sNumbers::Reallocate(int newCapacity) {
    if (newCapacity > INT16_MAX || newCapacity < count) return false;
    int16_t* fresh = nullptr;
    if (newCapacity > 0) {
        fresh = new (std::nothrow) int16_t[newCapacity];
        if (fresh == nullptr) return false;
        std::copy(items, items + count, fresh);
    }
    delete[] items;
    items = fresh;
    capacity = static_cast<int16_t>(newCapacity);
    return true;
}

int16_t sNumbers::operator[](int i) const {
    if (i < 0 || i >= count) {
        FlagBadIndex();
        // A stored value may also be 0, so the result alone does not tell a bad index.
        return 0;
    }
    return items[i];
}

bool sNumbers::Append(int16_t v) {
    if (count == capacity && !Reallocate(CapacityFor(count + 1))) return false;
    items[count++] = v;
    return true;
}

bool sNumbers::AddUnique(int16_t v) {
    return Contains(v) || Append(v);
}

// Takes out one occurrence, the last, because IndexOf searches from the end; an absent value
// changes nothing. The capacity passed is the one for a value fewer: going from 15 values to 14 it
// is 14.
void sNumbers::Remove(int16_t v) {
    int at = IndexOf(v);
    if (at < 0) return;
    EraseAt(items, count, capacity, at, CapacityFor(count - 1));
}

int16_t sNumbers::IndexOf(int16_t v) const {
    for (int i = count - 1; i >= 0; --i)
        if (items[i] == v) return static_cast<int16_t>(i);
    return -1;
}

bool sNumbers::ContainsAll(const sNumbers& other) const {
    for (int i = 0; i < other.count; ++i)
        if (!Contains(other.items[i])) return false;
    return true;
}

bool sNumbers::Equals(const sNumbers& other) const {
    // Order counts: 1,2 and 2,1 are not equal.
    return count == other.count && std::equal(items, items + count, other.items);
}

// Values, never their 16-bit difference, decide the order: a difference would wrap for values far apart.
void sNumbers::Sort() {
    std::sort(items, items + count);
}

// Every a becomes -b in place: with a = 3 and b = 7, the values 3,5,3 become -7,5,-7, which
// MakePositive then turns into 7,5,7.
void sNumbers::ReplaceByNegative(int16_t a, int16_t b) {
    for (int i = 0; i < count; ++i)
        if (items[i] == a) items[i] = static_cast<int16_t>(-b);
}

void sNumbers::MakePositive() {
    // -32768 is left alone, as its positive counterpart does not fit in 16 bits.
    for (int i = 0; i < count; ++i)
        if (items[i] < 0 && items[i] != INT16_MIN) items[i] = static_cast<int16_t>(-items[i]);
}

namespace {

enum class Token { Number, Comma, Dash, Bad, End };

// The next token at cursor, past any white space; a number's value goes to value.
Token NextToken(const char*& cursor, int16_t& value) {
    while (IsAsciiSpace(static_cast<unsigned char>(*cursor))) ++cursor;
    char c = *cursor;
    // The cursor stays on the NUL, so a further call gives End again.
    if (c == '\0') return Token::End;
    if (IsAsciiDigit(static_cast<unsigned char>(c))) {
        cursor = ParseShort(cursor, value);
        return Token::Number;
    }
    ++cursor;
    if (c == ',') return Token::Comma;
    // A minus sign is always a token of its own, so the text form has no negative numbers: "-5"
    // ends in ParseBadStart.
    if (c == '-') return Token::Dash;
    return Token::Bad;
}

} // namespace

namespace {

// Which values a set holds, for a parse that adds many: a bit per 16-bit value, made from the set's
// values once they are more than a linear search should cover.
class Presence {
public:
    static constexpr int kLinearUpTo = 32;

    // Has and Set index into bits_, so they may be called only once Build has filled it.
    bool Known() const { return !bits_.empty(); }
    void Build(const int16_t* items, int count) {
        bits_.assign(65536 / 64, 0);
        for (int i = 0; i < count; ++i) Set(items[i]);
    }
    bool Has(int16_t v) const { return (bits_[Index(v) >> 6] >> (Index(v) & 63)) & 1u; }
    void Set(int16_t v) { bits_[Index(v) >> 6] |= uint64_t{1} << (Index(v) & 63); }

private:
    // The cast maps negative values to the upper half: -1 becomes 65535, which is bit 63 of word
    // 1023.
    static unsigned Index(int16_t v) { return static_cast<uint16_t>(v); }
    std::vector<uint64_t> bits_;
};

} // namespace

// Adds to the values already in the set, and those added before an error stay. A number is held in
// remembered until the next token shows whether it stands alone or starts a range. In "3,5-7 9"
// the comma adds 3, the 7 adds 5 to 7, and the end adds 9.
int16_t sNumbers::Parse(const char* text) {
    status = 0;
    if (text == nullptr) return status;
    Presence presence;
    // AddUnique; false when the set cannot take the value.
    auto add = [this, &presence](int16_t v) {
        // Built from the set's own values once it holds 33, so values from before this call are
        // covered too.
        if (!presence.Known() && count > Presence::kLinearUpTo) presence.Build(items, count);
        if (presence.Known() ? presence.Has(v) : Contains(v)) return true;
        if (!Append(v)) return false;
        if (presence.Known()) presence.Set(v);
        return true;
    };
    enum class State { ExpectNumber, AfterNumber, AfterDash } state = State::ExpectNumber;
    int16_t remembered = 0;
    const char* cursor = text;
    for (;;) {
        int16_t value = 0;
        Token token = NextToken(cursor, value);
        switch (state) {
        case State::ExpectNumber:
            if (token == Token::End) return status;
            if (token == Token::Number) {
                remembered = value;
                state = State::AfterNumber;
            } else if (token != Token::Comma) {
                return status = ParseBadStart;
            }
            break;
        case State::AfterNumber:
            if (token == Token::Dash) {
                state = State::AfterDash;
                break;
            }
            if (token == Token::End || token == Token::Comma || token == Token::Number) {
                if (!add(remembered)) return status = ParseTooMany;
                if (token == Token::End) return status;
                if (token == Token::Comma)
                    state = State::ExpectNumber;
                else
                    remembered = value;
                break;
            }
            return status = ParseBadSeparator;
        case State::AfterDash:
            if (token == Token::End) return status = ParseDanglingDash;
            // The end may equal the start, so "5-5" adds just 5, but "7-5" is refused.
            if (token != Token::Number || value < remembered) return status = ParseBadRangeEnd;
            // Counted in int: a range ending at 32767 must not wrap.
            for (int v = remembered; v <= value; ++v)
                if (!add(static_cast<int16_t>(v))) return status = ParseTooMany;
            // A range is complete here, so another number may follow with or without a comma, but
            // the second dash in "5-7-9" is a ParseBadStart.
            state = State::ExpectNumber;
            break;
        }
    }
}

void sNumbers::Print(std::ostream& out) const {
    for (int i = 0; i < count;) {
        int last = i; // end of the run of consecutive values that starts at i
        while (last + 1 < count && items[last + 1] == items[last] + 1) ++last;
        if (i > 0) out << ',';
        // Only runs of three or more are joined: 1,2,3,5,6 prints as "1-3,5,6". A run of two
        // prints its first value here and the second on the next pass.
        if (last - i >= 2) {
            out << items[i] << '-' << items[last];
            i = last + 1;
        } else {
            out << items[i];
            ++i;
        }
    }
}

std::ostream& operator<<(std::ostream& out, const sNumbers& numbers) {
    numbers.Print(out);
    return out;
}
