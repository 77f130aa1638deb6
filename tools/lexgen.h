// Synthetic lexicon sources for benchmarks and large tests: deterministic for a seed, in the format of
// tools/lexicon.h. Every language gets its own vocabulary of made-up words (code-page-437 letters with
// accents, ß, capitals, a few multi-word entries and folded-equal spelling variants); the word
// memberships are spread over the concepts so that many words belong to several concepts, some with
// member numbers, with sense codes, attribute items, morphology codes and synonym rings.
#pragma once

#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct LexGenOptions {
    int concepts = 32767;          // 1 .. 32767: concept numbers are signed 16-bit
    int wordsPerLanguage = 400000; // word memberships per language (about 3/4 as many distinct words)
    int languages = 6;             // words for the first n languages (nl en fr de es it); none for the rest
    uint32_t seed = 1;
};

// The benchmarks' large word databases: as many concepts as the format holds, four word memberships each
// (131,068 per language), Dutch and English only, a fixed seed, so that every benchmark measures the same
// databases.
inline LexGenOptions LargeBenchmarkDatabases() {
    LexGenOptions gen;
    gen.concepts = 32767;
    gen.wordsPerLanguage = 4 * 32767;
    gen.languages = 2;
    gen.seed = 20240601;
    return gen;
}

// Writes the source text to out.
void WriteSyntheticLexicon(std::ostream& out, const LexGenOptions& options);
std::string SyntheticLexicon(const LexGenOptions& options);

// Builds the synthetic lexicon of the options and writes the word databases of its first
// options.languages languages (<stem>.wdb) into dir. On success the parsed lexicon is in lexicon and each
// database's figures in stats (one per language, in order); false with a message in error otherwise.
bool BuildSyntheticDatabases(const LexGenOptions& options, const std::string& dir, Lexicon& lexicon,
                             std::vector<WdbStats>& stats, std::string& error);
