// The compressor: the header it writes, the stream it chooses for inputs whose best encoding is known,
// compressed names, and its file front end. (Expansion of its output: platform/lz/tests.)
#include "tools/szdd.h"

#include <gtest/gtest.h>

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
    std::ifstream in(dir / "quilvera.hl_", std::ios::binary);
    Bytes written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, Packed("help text help text help text", 'p'));

    EXPECT_FALSE(szddpack::CompressFile((dir / "absent").string(), "", error));
    EXPECT_NE(error.find("absent"), std::string::npos);
    EXPECT_FALSE(szddpack::CompressFile((dir / "quilvera.hlp").string(), (dir / "adir").string(), error));
    EXPECT_NE(error.find("adir"), std::string::npos);
    fs::remove_all(dir);
}

} // namespace
