// StrList: a list of texts that owns them. Every text added is copied into storage of its own (new[]);
// every text removed, or left at destruction, is freed. A null text is never stored.
//
// Text file of LoadFile / SaveFile (DOS text: lines end in CR LF when written; on reading LF ends a line
// and a CR before it is dropped):
//   line 1      the number of texts, decimal (on loading it only reserves room)
//   lines 2..   one text per line; on loading each line is trimmed and kept when not empty, however many
//               there are; a line of more than 1023 bytes is read as pieces of 1023 bytes, each a text
#pragma once

#include <iostream>

#include "engine/mlist.h"

class StrList : public MList<char*> {
public:
    StrList() = default;
    StrList(const StrList& other) : MList<char*>() { AddAll(other); }
    ~StrList() { Clear(); }

    // Appends a copy of text; null is ignored. False when the text was not stored (null, or no storage).
    bool Add(const char* text);
    // Removes the stored pointer text from the list and frees it; a pointer the list does not hold is
    // neither removed nor freed.
    void Delete(char* text);
    void AddAll(const StrList& other);
    // Clear, then AddAll(other); assigning a list to itself leaves it as it is.
    StrList& operator=(const StrList& other);
    // Frees every text, last first; count 0, the array stays.
    void Clear();

    // Index of the first text byte-equal to text, -1 when none (also for null).
    int16_t Find(const char* text) const;
    bool Contains(const char* text) const { return Find(text) >= 0; }
    bool ContainsAll(const StrList& other) const;
    bool operator==(const StrList& other) const;
    bool operator!=(const StrList& other) const { return !(*this == other); }
    // Byte order of unsigned bytes; a text sorts before its longer continuations.
    void Sort();

    // Reads lines until the end of the stream (or the first read that fails) in pieces of at most 1023
    // bytes; each is trimmed and added when not empty.
    void ReadLines(std::istream& in);
    // Writes every text followed by CR LF.
    void WriteLines(std::ostream& out) const;
    // Loads the text file above: nothing when it cannot be opened or its first line holds no number.
    StrList& LoadFile(const char* name);
    // Writes the text file above, replacing the file whole (dos::replace_file_whole); false when it cannot
    // be created or written, and an old file is then as it was.
    bool SaveFile(const char* name) const;
    // Writes the texts separated by single blanks, then a line end.
    void Print(std::ostream& out = std::cout) const;

private:
    // These would store or share pointers that the list does not own.
    using MList<char*>::Append;
    using MList<char*>::SetItems;
    using MList<char*>::CopyItems;
    using MList<char*>::CopyFrom;
};
