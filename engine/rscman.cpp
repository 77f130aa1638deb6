/*
 * Keeps one resource file open and answers text look-ups from the single part loaded at a time.
 * Open reads the chunk directory and loads the first chunk; SelectPart goes through LoadPart to
 * put another part's index and decoder into the same two members. Name and item look-ups build a
 * key and end in Find, which decodes line after line into the shared buffer line_ and returns a
 * pointer into it.
 */
#include "engine/rscman.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// At most size - 1 bytes of value and a NUL into buffer; nothing for a null buffer or a size below 1.
void CopyValue(const char* value, char* buffer, int size) {
    // Tested before size - 1 is cast: for size 0 the -1 would become the largest size_t and
    // nothing would be cut. With size 4, "noun" is stored as "nou".
    if (!buffer || size < 1) return;
    const std::size_t n = std::min(std::strlen(value), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, value, n);
    buffer[n] = '\0';
}

} // namespace

RscMan::RscMan(const char* name) {
    if (name) Open(name);
}

int RscMan::Open(const char* name) {
    if (!name) return 9;
    // The old file is closed before the new one is tried, so a failed open leaves the object
    // closed; a null name has already returned and leaves an open file alone.
    Close();
    auto stream = std::make_unique<std::ifstream>(name, std::ios::binary);
    if (!stream->is_open()) return 1;
    if (directory_.Read(*stream) != FileContents::kOk) {
        directory_.Clear();
        return 1;
    }
    stream_ = std::move(stream);
    fileName_ = name;
    // Set, like stream_, before LoadFirstPart, because LoadPart returns 1 while open_ is 0 and
    // reads through stream_.
    open_ = 1;
    MarkParts();
    LoadFirstPart();
    line_.assign(kLineSize, '\0');
    state_ = 0;
    return 0;
}

void RscMan::Close() {
    if (!open_) return;
    text_.Detach();
    index_ = IndexReader();
    directory_.Clear();
    stream_.reset();
    fileName_.reset();
    line_.clear();
    parts_.SetAll(0);
    currentPart_ = -1;
    currentLoaded_ = false;
    open_ = 0;
    state_ = 1;
}

const ChunkInfo* RscMan::FindPart(int language) const {
    // The limit of 9 keeps the number to one digit.
    if (language < 0 || language >= PartCount() || language > 9) return nullptr;
    char name[10];
    std::snprintf(name, sizeof name, "part%d", language);
    return directory_.Find(name);
}

int RscMan::MarkParts() {
    parts_.SetAll(0);
    for (int i = 0; i < PartCount(); ++i)
        if (FindPart(i)) parts_.SetFlag(i, 1);
    return parts_.CountSet() == 0 ? 1 : 0;
}

int RscMan::LoadPart(const ChunkInfo* entry) {
    if (!open_) return 1;
    if (!entry) return 2;
    currentLoaded_ = false; // from here on the blocks no longer hold the current part
    std::istream& in = *stream_;
    const int64_t start = entry->GetOffset();
    const int64_t length = entry->GetLength();
    // An earlier read that met the end of the file leaves failure bits set, and seekg would then
    // not move.
    in.clear();
    in.seekg(start);
    if (index_.Read(in) != IndexReader::kOk || index_.GetLength() > length) {
        text_.Detach();
        return 3;
    }
    in.clear();
    // The text follows the index directly: for a chunk at 1000 of length 5000 with an index of 200
    // bytes, it starts at 1200 and may take at most 4800.
    in.seekg(start + index_.GetLength());
    if (text_.Attach(in) != H_UnCompress::kOk) return 4;
    // The look-up seeks to byte positions of lines: only line mode has them.
    if (!text_.IsLineMode() || text_.GetBlockLength() > length - index_.GetLength()) {
        text_.Detach();
        return 4;
    }
    return 0;
}

int RscMan::SelectPart(int language) {
    if (language == currentPart_ && currentLoaded_) return language;
    const ChunkInfo* entry = FindPart(language);
    if (!entry) return -1;
    if (LoadPart(entry) != 0) return -2;
    currentPart_ = static_cast<int16_t>(language);
    currentLoaded_ = true;
    return language;
}

int16_t RscMan::ReadLine() {
    return text_.GetLine(line_.data(), kLineSize, '\n');
}

int RscMan::ComparePrefix(const char* key, std::size_t length, const char* line) {
    return std::strncmp(key, line, length); // compares unsigned bytes, stops after a NUL
}

const char* RscMan::Find(const char* key) {
    if (state_ != 0 || !key) return nullptr;
    const std::size_t k = std::strlen(key);

    int lower = 0;
    int upper = index_.Count();
    // Binary search over the first lines of blocks. Block 0 is not probed, so lower == 0 means
    // that no probed block starts at or below the key, and the scan below begins at the start of
    // the text.
    while (upper - lower > 1) {
        const int middle = (lower + upper) / 2;
        text_.Seek(static_cast<uint32_t>(index_.EntryPosition({static_cast<int16_t>(middle), 0, 1})));
        ReadLine();
        const int c = ComparePrefix(key, k, line_.data());
        if (c < 0) {
            upper = middle;
        } else {
            lower = middle;
            if (c == 0) break;
        }
    }

    const int32_t start = lower == 0 ? 0 : index_.EntryPosition({static_cast<int16_t>(lower), 0, 1});
    text_.Seek(static_cast<uint32_t>(start));
    while (ReadLine() >= 0) {
        const int c = ComparePrefix(key, k, line_.data());
        // The lines ascend, so once one sorts above the key no later line can match.
        if (c < 0) return nullptr;
        if (c == 0) return line_.data() + k;
    }
    return nullptr;
}

const char* RscMan::FindName(const char* name) {
    if (!name) return nullptr;
    return Find((std::string(name) + ":").c_str());
}

int RscMan::GetText(const char* name, char* buffer, int size) {
    const char* value = FindName(name);
    if (!value) return 1;
    CopyValue(value, buffer, size);
    return 0;
}

void RscMan::MakeItemKey(char letter, int16_t number, char* out) {
    std::string key = std::to_string(number);
    std::reverse(key.begin(), key.end());
    key += letter;
    std::memcpy(out, key.c_str(), key.size() + 1);
}

const char* RscMan::FindItem(char letter, int16_t number) {
    // One byte more than the item key for the ':': -32768 with 'h' gives "86723-h:", eight
    // characters and the NUL.
    char key[kItemKeySize + 1];
    MakeItemKey(letter, number, key);
    std::strcat(key, ":");
    return Find(key);
}

int RscMan::GetItemText(char letter, int16_t number, char* buffer, int size) {
    const char* value = FindItem(letter, number);
    if (!value) return 1;
    CopyValue(value, buffer, size);
    return 0;
}
