// The neighbour list of the main input line when a private dictionary exists: the word database's words
// around the typed word merged with the private dictionary's key words (UserDict::NeighbourList).
#pragma once

#include <cstdint>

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
