#include "userdict/neighbours.h"

#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/fold.h"

namespace {

constexpr int kSlot = UserDict::kNeighbourSize;
constexpr int kMaxOwnWords = 16383; // words on either side of the private list's centre, at most
using Slot = char[kSlot];

// Copies at most 79 bytes of text into slot, NUL-ended.
void CopyWord(char* slot, const char* text) {
    std::strncpy(slot, text, kSlot - 1);
    slot[kSlot - 1] = '\0';
}

// The filled slots at the start of a list: up to the first empty one.
int FilledSlots(const Slot* slots, int size) {
    int filled = 0;
    while (filled < size && slots[filled][0] != '\0') ++filled;
    return filled;
}

// Whether an ordinary card's key word, as cut into a slot, is taken after the word last taken: a word of its
// own (a card without key word is none, and an empty slot would end the list), not a repeat.
bool TakesWord(const char* cut, const char* last) {
    return cut[0] != '\0' && std::strcmp(cut, last) != 0;
}

} // namespace

namespace {

// The key word of the index entry reached by a step: the key's text up to its NUL; false when the key holds
// no NUL (a key word of 50 bytes or more, which only the card holds whole).
bool KeyWord(const uint8_t* key, std::string* word) {
    const void* end = std::memchr(key, 0, UserCard::kKeyLength);
    if (end == nullptr) return false;
    word->assign(reinterpret_cast<const char*>(key), static_cast<const uint8_t*>(end) - key);
    return true;
}

} // namespace

int16_t UserDict::NeighbourList(const char* word, char slots[][kNeighbourSize], int16_t n, const char* lower,
                                const char* upper) {
    if (n < 0) n = 0;
    return NeighbourList(word, slots, n, n, lower, upper);
}

int16_t UserDict::NeighbourList(const char* word, char slots[][kNeighbourSize], int16_t n, int16_t after,
                                const char* lower, const char* upper) {
    if (n < 0) n = 0;
    if (after < 0) after = 0;
    SettleRelease();
    // One walk of the index under one hold of the database's lock: the centre found, then the words before
    // it and after it stepped to in the index, their key words read from the index entries (a card is read
    // only for a key word that fills its whole key).
    if (!db_.Hold()) return -1;
    struct EndHold {
        DBFile& db;
        ~EndHold() { db.EndHold(); }
    } end_hold{db_};
    UserCard* centre = Find(word, false);
    if (centre == nullptr) return -1;
    db_.KeepPlace(); // the walk after the centre starts from there again
    // The list is made apart and copied into the slots at the end: a walk that goes round a damaged index
    // leaves them untouched. Each step in one direction passes one record, so more steps than records go
    // round.
    const int size = n + 1 + after;
    std::unique_ptr<Slot[]> list(new (std::nothrow) Slot[size]());
    if (!list) {
        delete centre;
        return -1;
    }
    const int32_t records = Count();
    // The bounds come from a list in key order, so they are compared in key order too: a key word that
    // folds equal to a bound but sorts after the lower (before the upper) one lies within the bounds.
    // A centre without key word gives its slot to the first word after it.
    const bool keyless = centre->Field(0)[0] == '\0';
    const bool centreEmpty = keyless || (upper != nullptr && FoldCompareExact(centre->Field(0), upper) >= 0);
    CopyWord(list[n], centreEmpty ? "" : centre->Field(0));
    const int32_t centreNo = centre->RecNo();
    delete centre;

    // The ordinary card after (before) the position, as UserDict::Next (Prev) would give it: its key word in
    // *text, false at the end or when a step fails.
    UserCard card;
    std::string text;
    uint8_t key[UserCard::kKeyLength];
    int32_t steps = 0;
    bool round = false;
    auto step = [&](int direction) {
        for (;;) {
            int32_t r = 0;
            if (db_.StepKey(direction, &r, key, sizeof key) != 1) return false;
            if (++steps > records) {
                round = true;
                return false;
            }
            if (!KeyWord(key, &text)) {
                if (db_.Read(r, card) != 0) return false;
                text = card.Field(0);
            }
            if (text.compare(0, 3, MetaPrefix()) != 0) return true;
        }
    };

    // Words are compared as they stand in the slots, so a long word of duplicate cards is taken once.
    char word_cut[kSlot];
    const char* last = list[n];
    int before = 0;
    while (before < n && step(-1)) {
        if (lower != nullptr && FoldCompareExact(text.c_str(), lower) <= 0) break;
        CopyWord(word_cut, text.c_str());
        if (TakesWord(word_cut, last)) {
            char* slot = list[n - 1 - before];
            std::strcpy(slot, word_cut);
            last = slot;
            ++before;
        }
    }
    if (round) return -1;

    // Slots from n on: the centre when it has a word, then the words after it.
    int fromCentre = centreEmpty ? 0 : 1;
    const auto back_to_centre = [&] {
        return (db_.ReturnToPlace() == 0 && db_.CurrentRecNo() == centreNo) || db_.GoTo(centreNo) == 0;
    };
    if ((!centreEmpty || keyless) && back_to_centre()) {
        last = list[n];
        steps = 0;
        while (fromCentre <= after && step(+1)) {
            if (upper != nullptr && FoldCompareExact(text.c_str(), upper) >= 0) break;
            CopyWord(word_cut, text.c_str());
            if (TakesWord(word_cut, last)) {
                char* slot = list[n + fromCentre];
                std::strcpy(slot, word_cut);
                last = slot;
                ++fromCentre;
            }
        }
        if (round) return -1;
    }

    const int total = before + fromCentre;
    const int shift = n - before;
    for (int s = 0; s < size; ++s) {
        if (s < total)
            std::strcpy(slots[s], list[s + shift]);
        else
            slots[s][0] = '\0';
    }
    return static_cast<int16_t>(before);
}

int16_t MergedWordList(ConceptLib& library, UserDict& dictionary, const char* word,
                       char slots[][UserDict::kNeighbourSize], int16_t n) {
    return MergedWordList(
        library,
        [&dictionary](const char* w, Slot* own, int16_t before, int16_t after, const char* lower,
                      const char* upper) {
            return dictionary.NeighbourList(w, own, before, after, lower, upper);
        },
        word, slots, n);
}

int16_t MergedWordList(ConceptLib& library, const PrivateNeighbours& privateList, const char* word,
                       char slots[][UserDict::kNeighbourSize], int16_t n) {
    if (n < 0) n = 0;
    if (word == nullptr) word = "";
    const int size = 2 * n + 1;
    // Near the start of the word list the window holds up to 2n words after the nearest one, so the private
    // list is asked for 2n words after its centre. Before it n are enough: the window shows at most n words
    // before the nearest one (n and the nearest itself, all of them below the typed word, when every word
    // is), and every private word before the centre is below the typed word, as the centre is the first
    // card that is not (or the last card).
    const int16_t ownN = static_cast<int16_t>(n <= kMaxOwnWords / 2 ? 2 * n : kMaxOwnWords);
    const int16_t ownBefore = static_cast<int16_t>(n <= kMaxOwnWords ? n : kMaxOwnWords);
    const int ownSize = ownBefore + 1 + ownN;
    std::unique_ptr<Slot[]> main(new (std::nothrow) Slot[size]);
    std::unique_ptr<Slot[]> own(new (std::nothrow) Slot[ownSize]);
    if (!main || !own) return library.NeighbourList(word, slots, n);
    // Both start empty: the word database's list leaves its buffers untouched when no language is open.
    for (int s = 0; s < size; ++s) main[s][0] = '\0';
    for (int s = 0; s < ownSize; ++s) own[s][0] = '\0';

    const int16_t j = library.NeighbourList(word, main.get(), n);
    const int mainCount = FilledSlots(main.get(), size);
    // Private words beyond the word database's full window cannot enter the result. The window is full
    // after its nearest word only when that word is not below the typed one (past the end of the word
    // list the nearest is the last word, and with n = 0 it would otherwise bound the list at itself) and
    // n words stand before it: with fewer, the result reaches up to 2n words past its nearest word, beyond
    // the last word of a word list shorter than the window.
    const char* lower = j == n ? main[0] : nullptr;
    const char* upper =
        j == n && mainCount - 1 - j == n && FoldCompare(main[j], word) >= 0 ? main[mainCount - 1] : nullptr;
    if (privateList(word, own.get(), ownBefore, ownN, lower, upper) < 0) {
        for (int s = 0; s < size; ++s) std::strcpy(slots[s], main[s]);
        return j;
    }
    const int ownCount = FilledSlots(own.get(), ownSize);

    std::vector<const char*> merged;
    merged.reserve(static_cast<std::size_t>(mainCount + ownCount));
    int a = 0, b = 0;
    while (a < mainCount || b < ownCount) {
        if (a < mainCount && b < ownCount) {
            const int16_t c = FoldCompareExact(main[a], own[b]);
            if (c < 0) {
                merged.push_back(main[a++]);
            } else if (c > 0) {
                merged.push_back(own[b++]);
            } else {
                merged.push_back(main[a++]);
                ++b; // the same word: it stands once, as the word database has it
            }
        } else if (a < mainCount) {
            merged.push_back(main[a++]);
        } else {
            merged.push_back(own[b++]);
        }
    }

    // The words before index j are all below the typed word, since the word database's list had j such.
    const int total = static_cast<int>(merged.size());
    int m = j < 0 ? 0 : j;
    while (m < total && FoldCompare(merged[m], word) < 0) ++m;
    if (m == total) m = total - 1;
    const int start = m - n > 0 ? m - n : 0;
    for (int u = 0; u < size; ++u) {
        if (start + u < total)
            std::strcpy(slots[u], merged[start + u]);
        else
            slots[u][0] = '\0';
    }
    return static_cast<int16_t>(m - start);
}
