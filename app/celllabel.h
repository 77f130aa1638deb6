// Splitting a form text that may begin with a label in square brackets, such as "[wij] lopen".
#pragma once

#include <cstddef>

namespace quilvera {

// Splits text into label and rest, each into a buffer of the given size (at least 1 byte; longer parts
// are cut, always NUL-ended):
// 1. text beginning with '[': the characters after it up to the first ']' or the end are the label;
//    every following ']' and ' ' is skipped; the rest is the remaining text, or " - " when nothing
//    remains;
// 2. otherwise the label is empty and the rest is the whole text, or " - " when the text is empty;
// 3. one blank at the end of the rest is removed (so the placeholder arrives as " -").
// A null text is read as "".
void SplitCellLabel(const char* text, char* label, size_t labelSize, char* rest, size_t restSize);

} // namespace quilvera
