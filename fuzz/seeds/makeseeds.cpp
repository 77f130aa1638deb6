// Writes the seed inputs of the fuzzing corpora: fuzz_make_seeds <data directory> <corpus directory>
// writes <corpus directory>/<harness>/seed-<name> for every harness, from slices of the demo data
// sources (data/) built with the project's own writers. Seeds are small (a few KB each) so that the
// corpora can stay in the repository; inputs that the fuzzers add are merged in beside them.
#include "fuzz/support/fuzzsupport.h"
#include "isam/isamv3.h"
#include "tools/chunkwriter.h"
#include "tools/huffwriter.h"
#include "tools/indexedtext.h"
#include "tools/indexwriter.h"
#include "tools/lexicon.h"
#include "tools/mrfasm.h"
#include "tools/rscsource.h"
#include "tools/rscwriter.h"
#include "tools/szdd.h"
#include "tools/wdbwriter.h"
#include "userdict/userdict.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set once by main before the first seed function runs. Source reads dataDir and Seed reads
// corpusDir, so neither helper may be called earlier.
std::string dataDir;
std::string corpusDir;
int written = 0;

// Ends the whole run with status 1. Seeds already written stay on disk, and std::exit runs no
// destructors of local objects, so a dictionary that is open in a caller is not closed by its
// destructor.
[[noreturn]] void Die(const std::string& message) {
    std::fprintf(stderr, "fuzz_make_seeds: %s\n", message.c_str());
    std::exit(1);
}

std::string Source(const std::string& relative) {
    const std::string text = qvfuzz::ReadFile(dataDir + "/" + relative);
    // Only the text is looked at, so an empty source file is refused just like one that cannot be
    // read.
    if (text.empty()) Die("cannot read " + dataDir + "/" + relative);
    return text;
}

void Seed(const std::string& harness, const std::string& name, const std::string& bytes) {
    const fs::path dir = fs::path(corpusDir) / harness;
    fs::create_directories(dir);
    if (!qvfuzz::WriteFile((dir / ("seed-" + name)).string(), bytes))
        Die("cannot write a seed of " + harness);
    // Reached only after a successful write, so the total that main prints counts real files.
    ++written;
}

// The position of a string in the list is its part number in the harness, so the order at each
// call must follow the order in which that harness takes its parts.
std::string Parts(const std::vector<std::string>& parts) {
    return qvfuzz::JoinParts(parts);
}

// The text of a lexicon file up to (not including) its concept number `concepts` + 1.
std::string LexiconSlice(const std::string& file, int concepts) {
    const std::string text = Source("lexicon/" + file);
    size_t at = 0;
    // Runs concepts + 1 times: for 12 it steps over twelve concepts and stops at the line feed in
    // front of the thirteenth. The search begins behind the previous match, or the same concept
    // would be found again. A concept on the very first line has no line feed before it and is not
    // counted.
    for (int n = 0; n <= concepts; ++n) {
        at = text.find("\nconcept ", at + 1);
        // A file with no further concept is returned whole, so asking for too many is no error.
        if (at == std::string::npos) return text;
    }
    // The + 1 keeps the line feed, so the last line of the slice is still ended.
    return text.substr(0, at + 1);
}

Lexicon ParseLexicon(const std::string& text) {
    LexiconParser parser;
    if (!parser.ParseText(text, "slice.lex")) Die("lexicon slice: " + parser.Error());
    return parser.Result();
}

std::string Database(const Lexicon& lexicon, int language, const WdbOptions& options = {}) {
    std::string bytes, error;
    if (!BuildWordDatabase(lexicon, language, options, bytes, error)) Die("word database: " + error);
    return bytes;
}

std::string ResourceFile(const ResourceFileOptions& options) {
    RscSourceParser parser;
    // The source is the same for every caller; seeds made here differ only by the options given.
    if (!parser.Parse(Source("rsc/dutch.txt"), "dutch.txt")) Die("resource source refused");
    std::string error;
    const auto file = BuildResourceFile(parser.Parts(), options, &error);
    if (!file) Die("resource file: " + error);
    return *file;
}

std::string MorphologyFile(const std::string& source) {
    const AsmOutput out = AssembleMorphology(source, "seed.mrfs");
    // A source that assembles without errors but yields no book is refused too, as it would make a
    // seed with nothing to run.
    if (out.HasErrors() || out.books.empty()) Die("morphology source refused");
    std::string error;
    const std::string file = BuildMorphologyFile(out.books, {}, &error);
    if (file.empty()) Die("morphology file: " + error);
    return file;
}

// The files of a database in a scratch directory, as the harness parts take them.
std::string Files(const std::string& name, const std::vector<std::string>& suffixes) {
    std::vector<std::string> parts;
    // The suffixes set the order of the parts: the isam seeds begin with .nx, the userdict seeds
    // with .mp.
    for (const std::string& suffix : suffixes) parts.push_back(qvfuzz::ReadFile(name + suffix));
    return Parts(parts);
}

// A private dictionary with a field-names card and cards of a few words.
std::string PrivateDictionary(const std::string& name, const std::vector<std::string>& cards,
                              std::string* wordList) {
    UserDict creator(nullptr);
    if (creator.Create(name.c_str()) != 0) Die("cannot create a private dictionary");
    {
        // The inner block ends the life of dict before Files reads its files from disk by name.
        // Without it they would be read while the dictionary is still open.
        UserDict dict(name.c_str());
        if (!dict.IsOpen()) Die("cannot open a private dictionary");
        dict.SetFieldName(0, "Woord");
        dict.SetFieldName(1, "Vertaling");
        for (const std::string& text : cards) {
            UserCard card;
            card.Parse(text.c_str());
            if (dict.Insert(card) != 0) Die("cannot insert a card");
        }
        std::ostringstream out(std::ios::binary);
        dict.Export(out, -1);
        // The word list is optional; the empty dictionary is made with a null pointer here.
        if (wordList) *wordList = out.str();
    }
    return Files(name, {".mp", ".st", ".nx"});
}

void SettingsSeeds() {
    Seed("settings", "program",
         "QvX = 12\r\nQvY = 40\r\nQvW = 900\r\nQvH = 640\r\nSource = 0\r\nTarget = 1\r\n"
         "User = /home/gebruiker/mijn woorden\r\nMrfX = 52\r\nMrfY = 80\r\nMrfW = 500\r\nMrfH = 400\r\n");
    // Nearly every line is an edge case: padding, a second '=', a missing value, a missing key, no
    // '=' at all, keys that differ only in case, signs without digits, tabs, and 300 letters in
    // one line. Both settings seeds end in a line feed, so the harness removes their settings by
    // copies of the keys, not by the list's own texts.
    Seed("settings", "rules",
         "; comment\r\n  QvX = 12  \r\nKey=a=b\r\nKey =\r\n= 5\r\nKey 5\r\n\r\nUser = a\r\nuser = b\r\n"
         "Source = -12\r\nTarget = 12a\r\nQvW = +5\r\nQvH = -\r\nKey = 5 ; note\n\tTab\t=\tvalue\t\n" +
             std::string(300, 'a') + "\r\nlast = line\r\n");
}

void ChunkSeeds() {
    Seed("chunk", "resources", ResourceFile({}));
    // The directory holds one name twice and an entry with neither name nor contents, and the
    // chunks follow a preamble.
    Seed("chunk", "preamble",
         BuildChunkFile({{"part0", "abc"}, {"", ""}, {"M0N1", std::string(10, '\x01')}, {"part0", "x"}},
                        "Quilvera chunk file\r\n"));
}

void HuffmanSeeds() {
    const std::string text = Source("rsc/dutch.txt").substr(0, 1500);
    // Three bytes in front of the block; seek 0, a line of 2001 bytes to LF, Tell, a line of 17 bytes to
    // LF, no cache, seek 0, the whole block, a line of 65 bytes without stop character.
    const std::string control = {3,    0, 0, 0, 0, 0, 1, '\xd0', 7, '\xfe', 2, 1,  16, 0,
                                 '\n', 3, 0, 0, 0, 0, 0, 0,      0, 4,      1, 64, 0,  '\xff'};
    for (uint16_t mode : {1, 2, 0}) {
        HuffmanOptions options;
        options.mode = mode;
        // Extra header bytes are asked for in mode 0 only; the other two modes keep the plain
        // header.
        options.extraHeaderBytes = mode == 0 ? 3 : 0;
        const auto block = EncodeHuffmanBlock(text, options);
        if (!block) Die("Huffman block");
        Seed("huffman", "mode" + std::to_string(mode), Parts({block->bytes, control}));
    }
    const auto empty = EncodeHuffmanBlock("", {});
    if (!empty) Die("empty Huffman block");
    Seed("huffman", "empty", empty->bytes);
}

void IndexSeeds() {
    std::vector<std::string> lines;
    const Lexicon lexicon = ParseLexicon(LexiconSlice("01-people.lex", 40));
    for (const LexiconConcept& c : lexicon.concepts)
        for (const LexiconWord& w : c.words[0]) lines.push_back(w.word);
    // The letter table below is built from the lines in their sorted order, so sorting has to come
    // first.
    std::sort(lines.begin(), lines.end());
    IndexBlockLayout layout;
    layout.letterTable = true;
    layout.linesPerBlock = 4;
    // The 4 here, linesPerBlock and the step of the loop below must stay equal, or table and
    // positions would describe different blocks.
    layout.letters = BuildLetterTable(lines, 4);
    // One position for each block begun: ten lines would give 0, 37 and 74. The distance of 37 is
    // made up and not measured from the lines.
    for (size_t i = 0; i * 4 < lines.size(); ++i) layout.positions.push_back(static_cast<uint32_t>(i * 37));
    const auto withLetters = WriteIndexBlock(layout);
    // Letters and positions stay in the layout as they are; only the flag and the line count
    // change for the second block.
    layout.letterTable = false;
    layout.linesPerBlock = 10;
    const auto without = WriteIndexBlock(layout);
    if (!withLetters || !without) Die("index block");
    // The literal is split after \x81 because the b and e that follow are hexadecimal digits and
    // would be drawn into the escape. The last part is built with an explicit length of 8, since
    // its zero bytes would otherwise end the string.
    Seed("index", "letters",
         Parts({*withLetters,
                "persoon\nzoon\nArts\n\x81"
                "ber\n",
                std::string("\x05\x00\x00\x00\x30\x00\x00\x00", 8)}));
    Seed("index", "plain", Parts({*without, "mens\n", std::string("\x0a\x00\x00\x00\xff\xff\xff\x7f", 8)}));
}

void ResourceSeeds() {
    Seed("rsc", "demo", Parts({ResourceFile({}), "4h:\n21h:\nVerleden tijd:\n0n:\nz\n"}));
    ResourceFileOptions options;
    options.linesPerBlock = 2;
    options.letterTable = true;
    options.preamble = "Quilvera resources";
    options.extraChunks = {{"part9", "x"}};
    // No part with keys follows, so the harness looks up only its own fixed keys.
    Seed("rsc", "options", ResourceFile(options));
}

void WordDatabaseSeeds() {
    const Lexicon people = ParseLexicon(LexiconSlice("01-people.lex", 12));
    Seed("wdb", "people",
         Parts({Database(people, 0), Database(people, 1), "persoon\nman\nvrouw\nMENS\nzz\n"}));
    WdbOptions options;
    options.header = false;
    options.letterTable = false;
    options.wordLinesPerBlock = 2;
    options.conceptLinesPerBlock = 3;
    const Lexicon verbs = ParseLexicon(LexiconSlice("10-verbs-common.lex", 10));
    Seed("wdb", "verbs", Parts({Database(verbs, 3, options), Database(verbs, 4, options)}));
    Seed("wdb", "adjectives", Database(ParseLexicon(LexiconSlice("20-adjectives.lex", 8)), 5));
}

void MorphologySeeds() {
    // The last part is the two control bytes: 1 gives language 1 (1 % 6), and N is the word class
    // letter.
    Seed("morph", "english-nouns",
         Parts({MorphologyFile(Source("morph/english-nouns.mrfs")), "person", "N54,N1", "\x01N"}));
    // Without control bytes the harness takes language and word class letter from the name of the
    // file's first chunk.
    Seed("morph", "dutch-nouns", Parts({MorphologyFile(Source("morph/dutch-nouns.mrfs")), "huis", "N5"}));
    // The control bytes are two literals because A is a hexadecimal digit: written together, \x01A
    // would be one byte instead of two.
    Seed("morph", "english-adjectives",
         Parts({MorphologyFile(Source("morph/english-adjectives.mrfs")), "big", "A2",
                "\x01"
                "A"}));
}

void RecordDatabaseSeeds() {
    const std::string dict = qvfuzz::WorkFile("dict");
    std::string ignored;
    // The joined files it returns are dropped, because the isam harness wants them in another
    // order; Files reads them again below.
    PrivateDictionary(dict, {"huis | house | maison", "boom | tree", "appel | apple", "Appel | pomme"},
                      &ignored);
    Seed("isam", "variable", Files(dict, {".nx", ".mp", ".st"}));

    // The fixed kind: 24-byte records with a text key and a 32-bit key, and an added index.
    const std::string fixed = qvfuzz::WorkFile("fixed");
    // Each key is a triple of offset, length and kind, and -1 ends the list. The fill loop keeps
    // to it: text in the ten bytes from 0, a number in the four bytes from 12.
    const int16_t keys[] = {0, 10, 1, 12, 4, 4 | kIsamKeyDuplicates, -1};
    if (isam_create(fixed.c_str(), 24, keys) != 0) Die("cannot create a fixed database");
    isam_db* db = isam_open(fixed.c_str(), kIsamReadWrite | kIsamExclusive);
    if (db == nullptr) Die("cannot open a fixed database");
    uint8_t* record = isam_alloc_record(db, 0);
    const char* words[] = {"koe", "paard", "schaap", "geit", "kip", "eend", "gans", "varken"};
    for (int i = 0; i < 8; ++i) {
        std::snprintf(reinterpret_cast<char*>(record), 10, "%s", words[i]);
        // Stores the number low byte first. For i from 0 to 7 it is 0, 2, 4, 1, 3, 0, 2, 4: out of
        // order and with repeats, which is why the key has to allow duplicates.
        for (int b = 0; b < 4; ++b) record[12 + b] = static_cast<uint8_t>((i * 7 % 5) >> (8 * b));
        if (isam_insert(db, record) < 0) Die("cannot insert a fixed record");
    }
    // The same four bytes as the second key, now descending. The index is added after the inserts,
    // so it has to be built from eight existing records.
    const int16_t added[] = {12, 4, 4 | kIsamKeyDuplicates | kIsamKeyDescending, -1};
    if (isam_add_index(db, added, 0, nullptr) != 0) Die("cannot add an index");
    isam_free_record(record);
    isam_close(db);
    Seed("isam", "fixed", Files(fixed, {".nx", ".mp", ".st", ".dt", ".nx$"}));
}

void PrivateDictionarySeeds() {
    std::string wordList;
    const std::string files = PrivateDictionary(
        qvfuzz::WorkFile("private"),
        {"huis | house | maison", "boom | tree", "Boom | arbre", "b\xa2k | - | book", "~@~note | meta"},
        &wordList);
    // files already holds three joined parts, so the seed has five, as the list-only seed below
    // spells out. The lines added to the exported list bring a blank line, text without quotes, an
    // unclosed quote and escaped quotes.
    Seed("userdict", "cards",
         Parts({files,
                wordList + "\"appel\",\"apple\"\r\n\r\ntext without quotes\n\"open\n\"say \\\"hi\\\"\",\"\"",
                "boom\nhu\n"}));
    Seed("userdict", "empty", PrivateDictionary(qvfuzz::WorkFile("empty"), {}, nullptr));
    Seed("userdict", "list-only", Parts({"", "", "", "\"a\",\"b\"\n\"a\"\n\"\\\\\",\"x\"\n", "a"}));
}

void SzddSeeds() {
    const std::map<std::string, std::string> files = {
        {"text", Source("rsc/dutch.txt").substr(0, 1200)},
        {"repeats", std::string(600, 'a') + std::string(300, ' ') + "abcabcabcabc"},
        {"empty", ""},
    };
    for (const auto& [name, text] : files) {
        std::vector<uint8_t> compressed;
        // An empty text goes through here as well, so its seed is whatever Compress makes of no
        // input.
        if (!szddpack::Compress(reinterpret_cast<const uint8_t*>(text.data()), text.size(), 'e', compressed))
            Die("cannot compress");
        Seed("szdd", name, std::string(compressed.begin(), compressed.end()));
    }
    Seed("szdd", "plain", "not compressed at all");
}

void SourceSeeds() {
    Seed("lexicon", "people", LexiconSlice("01-people.lex", 14));
    Seed("lexicon", "verbs", LexiconSlice("10-verbs-common.lex", 8));
    Seed("lexicon", "function-words", LexiconSlice("30-function-words.lex", 12));
    // The sources that the morph seeds hold assembled go in here as text, since this harness does
    // the assembling itself.
    Seed("mrfasm", "english-nouns", Source("morph/english-nouns.mrfs"));
    Seed("mrfasm", "english-adjectives", Source("morph/english-adjectives.mrfs"));
    Seed("mrfasm", "dutch-nouns", Source("morph/dutch-nouns.mrfs"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data directory> <corpus directory>\n", argv[0]);
        // Status 2 marks a wrong call, apart from the 1 of a failed run.
        return 2;
    }
    dataDir = argv[1];
    corpusDir = argv[2];
    // Clears the scratch directory before dictionaries and databases are created in it. Within a
    // run their names differ (dict, fixed, private, empty), so the seed functions do not depend on
    // each other's order.
    qvfuzz::ClearWork();
    SettingsSeeds();
    ChunkSeeds();
    HuffmanSeeds();
    IndexSeeds();
    ResourceSeeds();
    WordDatabaseSeeds();
    MorphologySeeds();
    RecordDatabaseSeeds();
    PrivateDictionarySeeds();
    SzddSeeds();
    SourceSeeds();
    std::printf("%d seeds written to %s\n", written, corpusDir.c_str());
    return 0;
}
