/*
 * Separates a bracketed label from the text after it, with both copies bounded by their buffers.
 */
#include "app/celllabel.h"

#include <cstring>

namespace quilvera {

namespace {

// Copies at most size - 1 bytes and adds the NUL; a size of 0 writes nothing.
void CopyBounded(char* out, size_t size, const char* from, size_t length) {
    if (size == 0) return;
    size_t n = length < size - 1 ? length : size - 1;
    std::memcpy(out, from, n);
    out[n] = '\0';
}

} // namespace

void SplitCellLabel(const char* text, char* label, size_t labelSize, char* rest, size_t restSize) {
    if (text == nullptr) text = "";
    if (labelSize > 0) label[0] = '\0';
    const char* p = text;
    if (*p == '[') {
        ++p;
        const char* end = std::strchr(p, ']');
        // Without a closing bracket everything after '[' becomes the label.
        size_t length = end != nullptr ? static_cast<size_t>(end - p) : std::strlen(p);
        CopyBounded(label, labelSize, p, length);
        p += length;
        while (*p == ']' || *p == ' ') ++p;
    }
    // For "[wij]" nothing remains, so the rest starts as " - " and ends as " -".
    const char* body = *p != '\0' ? p : " - ";
    CopyBounded(rest, restSize, body, std::strlen(body));
    if (restSize == 0) return;
    size_t n = std::strlen(rest);
    if (n > 0 && rest[n - 1] == ' ') rest[n - 1] = '\0';
}

} // namespace quilvera
