/*
 * Holds a card's texts in one owned array of pointers, where a null pointer is an absent field,
 * and converts the card to and from packed bytes, bar-separated text and word-list lines. Reserve
 * and Resize are where the array is allocated, and SetField stores copies through Reserve. Packing
 * and line export stop at the last used field, so spare capacity never reaches the output.
 * Allocation failure is reported by return codes or leaves a slot as it was, never by an exception
 * from the array or text copies.
 */
#include "userdict/usercard.h"

#include <cstring>
#include <new>
#include <string>

#include "engine/fold.h"
#include "engine/textfuncs.h"
#include "userdict/wordline.h"

namespace {

// A new copy of text (new[]), null for null or when storage cannot be had.
char* CopyText(const char* text, std::size_t length) {
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

} // namespace

// The array gets exactly as many slots as the source, so SetField never has to grow it here and
// TrailingEmpty gives the same count for both cards.
UserCard::UserCard(const UserCard& other) : DBRecord() {
    if (other.count_ == 0 || Resize(other.count_) != 0) return;
    for (int i = 0; i < other.count_; ++i) SetField(i, other.fields_[i]);
}

UserCard& UserCard::operator=(const UserCard& other) {
    if (&other == this) return *this;
    if (Resize(other.count_) != 0) return *this;
    for (int i = 0; i < other.count_; ++i) SetField(i, other.fields_[i]);
    return *this;
}

UserCard::~UserCard() {
    FreeTexts();
    delete[] fields_;
}

// The result is never below n, because the remainder dropped by n / 4 * 4 is at most 3: 3 gives 3,
// while 4 and 5 both give 7.
int UserCard::CapacityFor(int n) {
    if (n < 1) n = 1;
    return n / 4 * 4 + 3;
}

void UserCard::FreeTexts() {
    for (int i = 0; i < count_; ++i) {
        delete[] fields_[i];
        fields_[i] = nullptr;
    }
}

const char* UserCard::Field(int i) const {
    if (i < 0 || i >= count_ || fields_[i] == nullptr) return "";
    return fields_[i];
}

void UserCard::SetField(int i, const char* text) {
    if (i < 0 || Reserve(i + 1) != 0) return;
    char* copy = nullptr;
    if (text != nullptr) {
        // The copy is made before the old text is freed, so text may point at this same slot's
        // current contents.
        copy = CopyText(text, std::strlen(text));
        if (copy == nullptr) return;
    }
    delete[] fields_[i];
    fields_[i] = copy;
}

int UserCard::Reserve(int n) {
    if (count_ >= n) return 0;
    int capacity = CapacityFor(n);
    if (capacity > kMaxSlots) return 1;
    char** fresh = new (std::nothrow) char*[capacity];
    if (fresh == nullptr) return 1;
    // The text pointers move to the new array, so only the old array is deleted, not the texts.
    for (int i = 0; i < capacity; ++i) fresh[i] = i < count_ ? fields_[i] : nullptr;
    delete[] fields_;
    fields_ = fresh;
    count_ = static_cast<int16_t>(capacity);
    return 0;
}

int UserCard::Resize(int n) {
    if (n < 0) n = 0;
    FreeTexts();
    if (n == count_) return 0;
    delete[] fields_;
    fields_ = nullptr;
    count_ = 0;
    if (n == 0) return 0;
    if (n > kMaxSlots) return 1;
    fields_ = new (std::nothrow) char*[n]();
    if (fields_ == nullptr) return 1;
    count_ = static_cast<int16_t>(n);
    return 0;
}

void UserCard::Clear() {
    FreeTexts();
}

int16_t UserCard::TrailingEmpty() const {
    int16_t n = 0;
    // Stopping at slot 1 keeps the key field counted even when null: a card with three null slots
    // gives 2 here, so it has one used field and packs to a single NUL.
    for (int i = count_ - 1; i >= 1 && fields_[i] == nullptr; --i) ++n;
    return n;
}

int16_t UserCard::CompareWord(const char* word) const {
    return FoldCompare(Field(0), word != nullptr ? word : "");
}

int UserCard::PackedSize() {
    int used = UsedFields();
    // One byte per used field for its NUL; the text lengths are added below.
    int size = used;
    for (int i = 0; i < used; ++i)
        if (fields_[i] != nullptr) size += static_cast<int>(std::strlen(fields_[i]));
    return size;
}

int UserCard::Pack(uint8_t* buffer, int size) {
    if (PackedSize() > size) return 1;
    int used = UsedFields();
    for (int i = 0; i < used; ++i) buffer = PutString(buffer, fields_[i]);
    return 0;
}

int UserCard::Unpack(const uint8_t* buffer, int length) {
    if (buffer == nullptr || length < 0) length = 0;
    int n = 0;
    // Counting NULs first fixes the slot count and bounds the strlen calls below; bytes after the
    // last NUL are ignored.
    for (int i = 0; i < length; ++i)
        if (buffer[i] == 0) ++n;
    if (Resize(n) != 0) return 1;
    const char* text = reinterpret_cast<const char*>(buffer);
    for (int i = 0; i < n; ++i) {
        std::size_t len = std::strlen(text); // ends at one of the n NUL bytes within length
        // An empty text comes back as a null slot, so a card stored with "" at its end has fewer
        // used fields once read.
        if (len > 0) fields_[i] = CopyText(text, len);
        text += len + 1;
    }
    return 0;
}

int UserCard::Parse(const char* text) {
    if (text == nullptr) text = "";
    int bars = 0;
    for (const char* p = text; *p; ++p)
        if (*p == '|') ++bars;
    // One piece more than there are bars: "a||b" has 2 bars and gets 3 slots, the middle one
    // holding an empty text rather than null.
    Resize(bars + 1);
    int index = 0;
    const char* start = text;
    for (;;) {
        const char* bar = std::strchr(start, '|');
        std::string piece(start, bar ? static_cast<std::size_t>(bar - start) : std::strlen(start));
        TrimSpace(piece.data());
        SetField(index++, piece.c_str());
        if (bar == nullptr) break;
        start = bar + 1;
    }
    return 0;
}

int UserCard::Print(std::ostream& out) {
    for (int i = 0; i < count_; ++i) {
        if (i > 0) out << " | ";
        out << (fields_[i] != nullptr ? fields_[i] : "-");
    }
    return 0;
}

int16_t UserCard::ImportLine(const char* line) {
    WordLineScanner scanner(*this, 0);
    // The cast keeps code page bytes from 128 up from arriving as negative values where char is
    // signed.
    if (line != nullptr)
        for (const char* p = line; *p; ++p) scanner.Take(static_cast<unsigned char>(*p));
    return scanner.Finish();
}

void UserCard::ExportLine(std::ostream& out, int limit) const {
    int n = UsedFields();
    if (limit > 0 && limit < n) n = limit;
    for (int i = 0; i < n; ++i) {
        if (i > 0) out << ',';
        out << '"';
        WriteEscaped(out, fields_[i]);
        out << '"';
    }
    // Pads up to limit: one used field with limit 3 adds ,"" twice. The comma is left out only
    // when the card gave no field at all.
    for (int i = n; i < limit; ++i) out << (i > 0 ? ",\"\"" : "\"\"");
}

void UserCard::WriteEscaped(std::ostream& out, const char* text) {
    if (text == nullptr) return;
    const char* run = text;
    for (const char* p = text;; ++p) {
        // Text is written in runs between special bytes: a"b goes out as a, then a backslash, then
        // "b when the NUL flushes the last run.
        if (*p == '"' || *p == '\\' || *p == '\0') {
            out.write(run, p - run);
            if (*p == '\0') return;
            out.put('\\');
            run = p; // the quote or backslash itself starts the next run
        }
    }
}
