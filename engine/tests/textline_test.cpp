/*
 * Tests ReadTextLine, which reads one line at a time into a fixed buffer, and WriteLineEnd. A line
 * ends at LF or CR LF, and a CR elsewhere is text. Lines too long for the buffer are either split
 * into pieces or cut, as the caller chooses. A table of streams covers the combinations, and
 * single tests cover the stream state, buffers that are too small, and a CR at the edge of a file
 * buffer.
 */
#include "engine/textline.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Every line ReadTextLine gives for the stream, checking that each ends in a NUL at its length.
std::vector<std::string> ReadAll(std::istream& in, int size, LongLine overflow) {
    std::vector<std::string> lines;
    // Filling with X makes sure that a NUL found later was put there by ReadTextLine.
    std::vector<char> buffer(static_cast<size_t>(size) + 1, 'X');
    // The bound turns a reader that never reports the end into a failed test instead of an endless
    // loop. It also limits a case to fewer than 100 lines.
    for (int guard = 0; guard < 100; ++guard) {
        int length = ReadTextLine(in, buffer.data(), size, overflow);
        if (length < 0) {
            // At the end the buffer holds an empty text, not the previous line.
            EXPECT_EQ(buffer[0], '\0');
            return lines;
        }
        EXPECT_LT(length, size);
        EXPECT_EQ(buffer[static_cast<size_t>(length)], '\0');
        lines.emplace_back(buffer.data(), static_cast<size_t>(length));
    }
    ADD_FAILURE() << "no end of stream";
    return lines;
}

// The size includes the terminating NUL, so a size of 4 leaves room for three bytes of text.
struct LineCase {
    std::string input;
    int size;
    LongLine overflow;
    std::vector<std::string> lines;
};

// GoogleTest finds this by its name and parameter type and uses it to show a failing case, with CR
// and LF made visible.
void PrintTo(const LineCase& c, std::ostream* os) {
    *os << "size " << c.size << (c.overflow == LongLine::Split ? " split" : " cut") << " of '";
    for (char ch : c.input) *os << (ch == '\r' ? "\\r" : ch == '\n' ? "\\n" : std::string(1, ch));
    *os << "'";
}

class ReadTextLineCases : public ::testing::TestWithParam<LineCase> {};

TEST_P(ReadTextLineCases, GivesTheLines) {
    const LineCase& c = GetParam();
    std::istringstream in(c.input, std::ios::binary);
    EXPECT_EQ(ReadAll(in, c.size, c.overflow), c.lines);
    // ReadAll stops only at -1, and by then the stream must really have been read to its end.
    EXPECT_TRUE(in.eof());
}

const auto S = LongLine::Split;
const auto C = LongLine::Cut;

// With size 4, "abcdefg" splits into abc, def and g, or is cut to abc with the rest skipped up to
// the line end. A line of exactly three bytes takes its CR LF along and leaves no empty piece
// behind. In "abc\rd" the CR is text: it opens the next piece when splitting and is dropped when
// cutting.
INSTANTIATE_TEST_SUITE_P(
    Streams, ReadTextLineCases,
    ::testing::Values(LineCase{"a\r\nb\r\n", 16, S, {"a", "b"}}, LineCase{"a\nb\n", 16, S, {"a", "b"}},
                      LineCase{"a\rb\r\n", 16, S, {"a\rb"}}, LineCase{"a\r\r\n", 16, S, {"a\r"}},
                      LineCase{"a\r", 16, S, {"a\r"}}, LineCase{"last", 16, S, {"last"}},
                      LineCase{"", 16, S, {}}, LineCase{"\n\r\n", 16, C, {"", ""}},
                      LineCase{"\x82\xE1\r\n", 16, S, {"\x82\xE1"}},
                      // over-long lines
                      LineCase{"abcdefg\r\nh", 4, S, {"abc", "def", "g", "h"}},
                      LineCase{"abcdefg\r\nh", 4, C, {"abc", "h"}}, LineCase{"abcdef", 4, S, {"abc", "def"}},
                      LineCase{"abcdef", 4, C, {"abc"}},
                      LineCase{"abcdefgh\n", 2, S, {"a", "b", "c", "d", "e", "f", "g", "h"}},
                      // a line that just fits, and a CR at the point where the buffer is full
                      LineCase{"abc\r\nd", 4, S, {"abc", "d"}}, LineCase{"abc\nd", 4, C, {"abc", "d"}},
                      LineCase{"abc\rd\n", 4, S, {"abc", "\rd"}}, LineCase{"abc\rd\nz", 4, C, {"abc", "z"}},
                      LineCase{"abc\r", 4, S, {"abc", "\r"}}, LineCase{"abc\r", 4, C, {"abc"}}));

TEST(ReadTextLine, LastLineWithoutEndIsNotAFailure) {
    std::istringstream in("one\r\ntwo", std::ios::binary);
    char buffer[16];
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Split), 3);
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Split), 3);
    // The last line meets the end of the stream, so eof is set although the read succeeded. A loop
    // must therefore test the returned length; testing eof would lose "two".
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Split), -1);
    EXPECT_TRUE(in.fail());
}

TEST(ReadTextLine, EmptyLineIsToldApartFromTheEnd) {
    std::istringstream in("\r\n", std::ios::binary);
    char buffer[8];
    // An empty line gives 0 and the end gives -1, so a loop has to run while the result is >= 0.
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Cut), 0);
    EXPECT_FALSE(in.fail());
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Cut), -1);
}

TEST(ReadTextLine, TooSmallBufferReadsNothing) {
    std::istringstream in("abc\n", std::ios::binary);
    char one = 'X';
    // One byte has room for the NUL only. Answering 0 would look like an empty line and could
    // repeat forever, so -1 is given and the stream stays where it was, as the last read shows.
    EXPECT_EQ(ReadTextLine(in, &one, 1, LongLine::Split), -1);
    EXPECT_EQ(one, '\0');
    EXPECT_EQ(ReadTextLine(in, nullptr, 0, LongLine::Split), -1);
    char buffer[8];
    EXPECT_EQ(ReadTextLine(in, buffer, sizeof buffer, LongLine::Split), 3);
}

// A lone CR as the last byte of the file buffer, where the buffer is full: it must come back as the start
// of the next piece also when the stream's own buffer had to be refilled to look past it.
TEST(ReadTextLine, LoneCrAtABufferBoundaryOfAFile) {
    const auto path =
        std::filesystem::temp_directory_path() / ("qv_textline_" + std::to_string(std::random_device{}()));
    // The CR lands at offset fill, the last byte of a block of fill + 1 bytes, and the line buffer
    // is full just before it. The sizes stand for common block lengths.
    for (int fill : {BUFSIZ - 1, 4095, 1023}) {
        {
            // The inner block closes the file, which flushes it before it is opened for reading.
            std::ofstream out(path, std::ios::binary);
            out << std::string(static_cast<size_t>(fill), 'a') << "\rx\r\n";
        }
        std::ifstream in(path, std::ios::binary);
        auto lines = ReadAll(in, fill + 1, LongLine::Split);
        // An assertion that ends the test is needed here, as the next lines index both entries.
        ASSERT_EQ(lines.size(), 2u) << fill;
        EXPECT_EQ(lines[0], std::string(static_cast<size_t>(fill), 'a'));
        EXPECT_EQ(lines[1], "\rx");
    }
    std::filesystem::remove(path);
}

TEST(WriteLineEnd, WritesCrLf) {
    std::ostringstream out(std::ios::binary);
    // Its signature lets it serve as a stream manipulator as well as a plain function.
    out << "a" << WriteLineEnd;
    WriteLineEnd(out);
    EXPECT_EQ(out.str(), "a\r\n\r\n");
}

} // namespace
