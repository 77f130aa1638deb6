/*
 * Turns ring text into a kind or a list of number sets, prints it back and renumbers it. Parse
 * sets kind_ and error_ and fills the list; Print then relies on kind_ to choose between a single
 * sign and the rings.
 */
#include "engine/synrings.h"

#include <cstring>
#include <new>
#include <string>

SynRings::SynRings(const char* text, char separator) : separator_(separator) {
    Parse(text);
}

int16_t SynRings::Parse(const char* text) {
    if (!text) return 0;
    Clear();
    error_ = 0;
    switch (text[0]) {
    case '-':
        kind_ = KindNone;
        return 0;
    case '*':
        kind_ = KindAll;
        return 0;
    case '?':
        kind_ = KindNotStated;
        return 0;
    default:
        kind_ = KindList;
        break;
    }
    const char* start = text;
    // Empty pieces count as rings: with ';' the text "1,2;" gives two, the second without values,
    // and an empty text gives one.
    while (true) {
        const char* end = std::strchr(start, separator_);
        std::string ringText = end ? std::string(start, end) : std::string(start);
        sNumbers* ring = new (std::nothrow) sNumbers(ringText.c_str());
        const int16_t before = Count();
        // An unchanged count shows that Append did not store the ring, which is then still owned
        // here and must be freed.
        if (!ring || ring->Status() != 0 || Append(ring).Count() == before) {
            delete ring;
            error_ = 1;
            return error_;
        }
        if (!end) break;
        start = end + 1;
    }
    return error_;
}

void SynRings::Print(std::ostream& out) const {
    switch (kind_) {
    case KindAll:
        out << '*';
        return;
    case KindNone:
        out << '-';
        return;
    case KindNotStated:
        out << '?';
        return;
    default:
        break;
    }
    for (int i = 0; i < Count(); ++i) {
        if (i > 0) out << separator_;
        if (const sNumbers* ring = GetItem(i)) ring->Print(out);
    }
}

int16_t SynRings::Filter(const sNumbers& numbers) {
    for (int i = 0; i < Count(); ++i) {
        sNumbers* ring = GetItem(i);
        if (!ring) continue;
        // With numbers 4, 7, 9 a ring 0, 5, 7 becomes 0, 2: 7 is at position 2, 5 is dropped, and
        // 0 stays because it is below 1.
        sNumbers filtered;
        for (int k = 0; k < ring->Count(); ++k) {
            const int16_t v = (*ring)[k];
            int16_t position = -1;
            for (int p = 0; p < numbers.Count() && position < 0; ++p) {
                if (numbers[p] == v) position = static_cast<int16_t>(p + 1);
            }
            if (position > 0)
                filtered.Append(position);
            else if (v < 1)
                filtered.Append(v);
        }
        *ring = filtered;
    }
    return 0;
}

std::ostream& operator<<(std::ostream& out, const SynRings& rings) {
    rings.Print(out);
    return out;
}
