// The compressor: the header it writes, the stream it chooses for inputs whose best encoding is known,
// compressed names, and its file front end. (Expansion of its output: platform/lz/tests.)
#include "tools/szdd.h"

#include "platform/dos/dos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Packed(const std::string& text, uint8_t missing = 0) {
    Bytes out;
    EXPECT_TRUE(szddpack::Compress(Bytes(text.begin(), text.end()), missing, out));
    return out;
}

Bytes ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& p, const Bytes& data) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

Bytes Stream(const Bytes& packed) {
    return Bytes(packed.begin() + 14, packed.end());
}

TEST(SzddCompress, HeaderCarriesMagicModeNameCharacterAndLength) {
    Bytes out;
    ASSERT_TRUE(szddpack::Compress(Bytes(70000, 'x'), 'e', out));
    const Bytes header(out.begin(), out.begin() + 14);
    EXPECT_EQ(header,
              (Bytes{0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A', 'e', 0x70, 0x11, 0x01, 0x00}));
    EXPECT_EQ(Packed(""), (Bytes{0x53, 0x5A, 0x44, 0x44, 0x88, 0xF0, 0x27, 0x33, 'A', 0, 0, 0, 0, 0}));
}

TEST(SzddCompress, ChoosesTheLongestNearestMatches) {
    // Three literals, then the rest as one match that overlaps what it writes: from window position
    // 4080 (where "a" went), 6 bytes: F0 F3.
    EXPECT_EQ(Stream(Packed("abcabcabc")), (Bytes{0x07, 'a', 'b', 'c', 0xF0, 0xF3}));
    // Blanks match the window's initial blanks: 18 from the nearest slot, 4079 (EF FF), then two
    // literals (too short for a match).
    EXPECT_EQ(Stream(Packed(std::string(20, ' '))), (Bytes{0x06, 0xEF, 0xFF, ' ', ' '}));
    // Two bytes are always literals; a ninth item starts a second control byte.
    EXPECT_EQ(Stream(Packed("ab")), (Bytes{0x03, 'a', 'b'}));
    EXPECT_EQ(Stream(Packed("qwertyuio")), (Bytes{0xFF, 'q', 'w', 'e', 'r', 't', 'y', 'u', 'i', 0x01, 'o'}));
}

TEST(SzddCompress, CompressedNames) {
    struct Case {
        const char* name;
        const char* compressed;
        uint8_t missing;
    } cases[] = {
        {"quilvera.hlp", "quilvera.hl_", 'p'},
        {"quilvera", "quilvera._", 0},
        {"demo.do", "demo.do_", 0},
        {"bin/quilvera", "bin/quilvera._", 0},
        {"dir.d/readme", "dir.d/readme._", 0},
        {"german.mrfs", "german.mrf_", 's'},
    };
    for (const Case& c : cases) {
        uint8_t missing = 0xFF;
        EXPECT_EQ(szddpack::CompressedName(c.name, &missing), c.compressed) << c.name;
        EXPECT_EQ(missing, c.missing) << c.name;
    }
}

TEST(SzddCompress, FileFrontEnd) {
    fs::path dir = fs::temp_directory_path() / "qv-szddpack-test";
    fs::remove_all(dir);
    fs::create_directories(dir / "adir");
    { std::ofstream(dir / "quilvera.hlp", std::ios::binary) << "help text help text help text"; }
    std::string error;
    ASSERT_TRUE(szddpack::CompressFile((dir / "quilvera.hlp").string(), "", error)) << error;
    EXPECT_EQ(ReadFile(dir / "quilvera.hl_"), Packed("help text help text help text", 'p'));
    // The encoder streams, so an input far larger than its window comes out as the in-memory one does.
    Bytes large;
    for (int i = 0; i < 300000; ++i)
        large.push_back(static_cast<uint8_t>(
            (static_cast<uint64_t>(i) * static_cast<uint64_t>(i)) % 251 < 90 ? 'k' : i % 256));
    WriteFile(dir / "large", large);
    ASSERT_TRUE(szddpack::CompressFile((dir / "large").string(), (dir / "large.pk").string(), error))
        << error;
    Bytes expected;
    ASSERT_TRUE(szddpack::Compress(large, 0, expected));
    EXPECT_EQ(ReadFile(dir / "large.pk"), expected);

    const std::string hlp = (dir / "quilvera.hlp").string();
    const std::string kept = (dir / "quilvera.hl_").string();
    struct Case {
        const char* what;
        std::string input, output;
        dos::Fault fault;
        int at;
        const char* named; // what the message must name
    } cases[] = {
        {"a missing input", (dir / "absent").string(), "", dos::Fault::open, 0, "absent"},
        {"a directory as input", (dir / "adir").string(), (dir / "x._").string(), dos::Fault::open, 0,
         "adir is a directory"},
        {"a directory as output", hlp, (dir / "adir").string(), dos::Fault::open, 0, "adir"},
        {"an output in a missing directory", hlp, (dir / "none" / "x._").string(), dos::Fault::open, 0,
         "none"},
        {"a failed read", hlp, kept, dos::Fault::read, 1, "cannot read"},
        {"a failed write", hlp, kept, dos::Fault::write, 1, "cannot write"},
    };
    for (const Case& c : cases) {
        dos::fail_at(c.fault, c.at);
        error.clear();
        EXPECT_FALSE(szddpack::CompressFile(c.input, c.output, error)) << c.what;
        dos::clear_faults();
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
    // The failed runs left the earlier output whole and no temporary file behind.
    EXPECT_EQ(ReadFile(dir / "quilvera.hl_"), Packed("help text help text help text", 'p'));
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"adir", "large", "large.pk", "quilvera.hl_", "quilvera.hlp"}));
    fs::remove_all(dir);
}

} // namespace
