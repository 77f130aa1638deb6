// Resource texts: the keyed texts of the resource file "quilvera.rsc" (attribute descriptions, labels of
// the morphology forms, other texts), one part per language.
//
// The resource file is a chunk file (engine/chunkfile.h) whose part chunks are named "part0" ..
// "part5" after the language index (engine/language.h); any part may be missing and other chunks may
// exist. A part chunk holds, from its offset:
// 1. an index block (engine/indexreader.h; either tag, the letter table is not used);
// 2. at chunk offset + index length, a Huffman block in line mode (engine/huffman.h) of LF-ended lines
//    "key:value", sorted ascending by their bytes (unsigned, a text before its longer continuations),
//    every line shorter than 1000 characters.
// Both blocks must lie inside the chunk. A key is everything up to and including the first ':'; the
// value is the rest of the line.
//
// Key forms: a name key is the name followed by ':'; the key of an attribute item (letter, number) is
// the decimal digits of the number from the least significant to the most significant (a single 0 for
// 0), then the letter, then ':' — ('h', 12) is "21h:", ('f', 7) "7f:", ('x', 0) "0x:".
#pragma once

#include "engine/attributes.h"
#include "engine/chunkfile.h"
#include "engine/huffman.h"
#include "engine/indexreader.h"
#include "engine/language.h"

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RscMan {
public:
    static constexpr int kLineSize = 1000;
    // Room that MakeItemKey needs: a sign, five digits, the letter and the NUL.
    static constexpr int kItemKeySize = 8;

    // Closed; Open(name) when a name is given.
    explicit RscMan(const char* name = nullptr);
    ~RscMan() { Close(); }
    RscMan(const RscMan&) = delete;
    RscMan& operator=(const RscMan&) = delete;

    // 9 for a null name; closes an open file; 1 when name cannot be opened or is not a chunk file.
    // Otherwise marks the parts present, loads the directory's first chunk as a part (no part is
    // selected), and returns 0: the file is ready.
    int Open(const char* name);
    // When open: closes the file, clears the part flags; no current part; closed.
    void Close();

    // Makes the part of that language index current: the index when it is (or already was) current;
    // -1 when the file has no such part (the loaded part stays); -2 when the part cannot be read (the
    // current part number stays, the loaded blocks hold what could be read, and selecting the current
    // part again loads it anew instead of answering from the blocks of the failed part).
    int SelectPart(int language);

    // Looks key up in the loaded part: the value (the line just after the key, NUL-ended) or null when
    // the key is absent or the file is not ready. Only the key's own length is compared, so a key
    // without its ':' also matches a longer key that begins with it. Valid until the next look-up.
    const char* Find(const char* key);
    // Find(name + ":").
    const char* FindName(const char* name);
    // FindName, then at most size - 1 bytes of the value and a NUL into buffer: 0 found, 1 absent (the
    // buffer then unchanged). A null buffer or a size below 1 receives nothing.
    int GetText(const char* name, char* buffer, int size);
    const char* FindItem(const AttributeItem& item) { return FindItem(item.letter, item.number); }
    const char* FindItem(char letter, int16_t number);
    int GetItemText(const AttributeItem& item, char* buffer, int size) {
        return GetItemText(item.letter, item.number, buffer, size);
    }
    int GetItemText(char letter, int16_t number, char* buffer, int size);
    // Writes the item key without its ':' into out (kItemKeySize bytes): the decimal text of the
    // number reversed (a negative number thus ends in '-'), then the letter.
    static void MakeItemKey(const AttributeItem& item, char* out) {
        MakeItemKey(item.letter, item.number, out);
    }
    static void MakeItemKey(char letter, int16_t number, char* out);

    // The directory entry "part?" of a language index 0 .. PartCount()-1; null when absent.
    const ChunkInfo* FindPart(int language) const;
    // Sets the flag of every language whose part exists; 1 when none exists, else 0.
    int MarkParts();
    // 1 not open, 2 no entry, 3 the index block is bad or leaves the chunk, 4 the Huffman block is bad,
    // not in line mode or leaves the chunk; 0 loaded.
    int LoadPart(const ChunkInfo* entry);
    int LoadFirstPart() { return LoadPart(directory_.GetEntry(0)); }

    bool IsOpen() const { return open_ != 0; }
    int PartCount() const { return parts_.Count(); }
    bool HasPart(int language) const { return parts_.GetFlag(language) != 0; }
    int CurrentPart() const { return currentPart_; }
    void SetCacheLimit(uint16_t n) { text_.SetCacheLimit(n); }
    uint16_t GetCacheLimit() const { return text_.GetCacheLimit(); }
    uint32_t GetDataLength() const { return text_.GetDataLength(); }

private:
    int16_t ReadLine();
    static int ComparePrefix(const char* key, std::size_t length, const char* line);

    FileContents directory_;
    IndexReader index_;
    H_UnCompress text_;
    LanguageID parts_;
    std::vector<char> line_;
    int16_t currentPart_ = -1;
    bool currentLoaded_ = false; // the index and decoder hold the current part
    std::unique_ptr<std::ifstream> stream_;
    std::optional<std::string> fileName_;
    int16_t open_ = 0;
    int16_t state_ = 1; // 1 closed, 0 ready
};
