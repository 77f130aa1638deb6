// The neighbour list of the main input line when a private dictionary exists: the word database's words
// around the typed word merged with the private dictionary's key words (UserDict::NeighbourList).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/conceptlib.h"
#include "userdict/userdict.h"

static_assert(UserDict::kNeighbourSize == ConceptLib::kNeighbourSize, "both lists fill the same slots");

// Fills slots (2n + 1 buffers of 80 bytes) with up to 2n + 1 consecutive words of the merged list in
// collation order (FoldCompareExact; a word that both lists hold stands once, in the word database's
// form), n before the nearest word where the list allows, then empty slots. The nearest word is the first
// word of the merged list not folded-below word, or its last word when there is none. Returns its index;
// the word database's list and index alone when the private dictionary yields nothing; -1 with every slot
// empty when neither has a word.
int16_t MergedWordList(ConceptLib& library, UserDict& dictionary, const char* word,
                       char slots[][UserDict::kNeighbourSize], int16_t n);

// The private part of a merged list, as UserDict::NeighbourList(word, slots, before, after, lower, upper)
// gives it: up to before words, the centre and after words in its slots (before + 1 + after), bounded by
// lower and upper where they are not null; the centre's index, or a negative value when there is nothing.
using PrivateNeighbours =
    std::function<int16_t(const char* word, char slots[][UserDict::kNeighbourSize], int16_t before,
                          int16_t after, const char* lower, const char* upper)>;
// As above, with the private words from privateList (a benchmark gives another store's words this way).
int16_t MergedWordList(ConceptLib& library, const PrivateNeighbours& privateList, const char* word,
                       char slots[][UserDict::kNeighbourSize], int16_t n);
