// Test fixtures of the morphology tests: books built word by word, and runs of them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "morph/mbook.h"
#include "morph/menviron.h"
#include "tools/mrfasm.h"
#include "tools/mrfimage.h"

// Builds a book image from instruction words. The code blocks are added in index order (the first is
// block number -1).
class BookMaker {
public:
    // The string-table offset of text (added when new).
    uint16_t Str(const char* text);
    BookMaker& Component(const char* name);
    BookMaker& Variant(const char* name, uint16_t forms);
    BookMaker& Code(std::vector<uint16_t> words);
    BookMaker& Rule(std::vector<uint16_t> words);
    std::string Bytes() const;
    // The book read from the bytes; the test fails when the image is refused.
    std::unique_ptr<MBook> Load() const;

    MrfImage image;
};

struct RunOutcome {
    int16_t result = 0;
    std::vector<std::string> forms; // "<none>" for an empty slot
};

// Runs book on a fresh environment with the given word parts and start code.
RunOutcome RunBook(const MBook& book, const char* part1, int16_t startCode = -1, const char* part2 = "");

// The book read from bytes, and Read's result.
std::unique_ptr<MBook> BookFromBytes(const std::string& bytes, int* result = nullptr);

// The first book of an assembler source; the test fails on assembler errors.
std::unique_ptr<MBook> AssembleBook(const std::string& source);
