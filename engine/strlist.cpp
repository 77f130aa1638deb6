/*
 * Keeps a list of owned C strings on top of a pointer array and moves them to and from streams and
 * files. Texts enter through Add, which stores a private copy, so AddAll, assignment and loading
 * yield lists that share no text. Loading goes from LoadFile through ReadLines to Add; saving goes
 * through WriteLines into memory, then replaces the file in one call. Lookups and comparisons work
 * on bytes, while Delete works on pointer identity.
 */
#include "engine/strlist.h"

#include <cstring>
#include <fstream>
#include <locale>
#include <sstream>

#include "engine/textfuncs.h"
#include "engine/textline.h"
#include "platform/dos/dos.h"

bool StrList::Add(const char* text) {
    if (text == nullptr) return false;
    char* copy = DupString(text);
    if (copy == nullptr) return false;
    // Ownership passes to the list only when Append succeeds; until then the copy must be freed
    // here.
    if (!Append(copy)) {
        delete[] copy;
        return false;
    }
    return true;
}

void StrList::Delete(char* text) {
    // The base Contains is named because StrList::Contains compares bytes: an equal text at
    // another address must not pass, since the pointer itself is freed below.
    if (text == nullptr || !MList::Contains(text)) return;
    Remove(text);
    delete[] text;
}

void StrList::AddAll(const StrList& other) {
    // The count is taken first: adding a list to itself doubles it once.
    const int n = other.count;
    for (int i = 0; i < n; ++i) Add(other.array[i]);
}

StrList& StrList::operator=(const StrList& other) {
    // Without this test Clear would free the very texts that AddAll is about to copy.
    if (&other == this) return *this;
    Clear();
    AddAll(other);
    return *this;
}

void StrList::Clear() {
    while (count > 0) delete[] array[--count];
}

int16_t StrList::Find(const char* text) const {
    if (text == nullptr) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(array[i], text) == 0) return static_cast<int16_t>(i);
    return -1;
}

bool StrList::ContainsAll(const StrList& other) const {
    for (int i = 0; i < other.count; ++i)
        if (!Contains(other.array[i])) return false;
    return true;
}

bool StrList::operator==(const StrList& other) const {
    if (count != other.count) return false;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(array[i], other.array[i]) != 0) return false;
    return true;
}

// strcmp compares bytes as unsigned values.
void StrList::Sort() {
    MList::Sort([](const char* a, const char* b) { return std::strcmp(a, b); });
}

void StrList::ReadLines(std::istream& in) {
    char line[1024];
    // A result of 0 does not end the loop, so reading goes on past empty lines.
    while (ReadTextLine(in, line, sizeof line, LongLine::Split) >= 0) {
        if (TrimSpace(line) > 0) Add(line);
    }
}

void StrList::WriteLines(std::ostream& out) const {
    for (int i = 0; i < count; ++i) out << array[i] << WriteLineEnd;
}

StrList& StrList::LoadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    if (!in) return *this;
    in.imbue(std::locale::classic());
    int declared = 0;
    if (!(in >> declared)) return *this;
    in >> std::ws;
    // The count comes from the file: it only reserves room, and never more than a list can hold.
    if (declared > 0) Reserve(std::min(declared, INT16_MAX - static_cast<int>(capacity)));
    ReadLines(in);
    return *this;
}

bool StrList::SaveFile(const char* name) const {
    std::ostringstream out(std::ios::binary);
    out << count << WriteLineEnd;
    WriteLines(out);
    const std::string bytes = std::move(out).str();
    return dos::replace_file_whole(name, bytes.data(), bytes.size()) == 0;
}

void StrList::Print(std::ostream& out) const {
    for (int i = 0; i < count; ++i) out << (i > 0 ? " " : "") << array[i];
    out << '\n';
}
