// The expansion library's file calls: opening, copying with and without expansion, and the quiet
// failures on handles that are not open.
#include "platform/lz/lzexpand.h"

#include "platform/dos/dos.h"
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

// Gives each test an empty directory of its own, named after the test, so the tests of this
// fixture do not meet each other's files.
class LzFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("qv-lz-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Leftovers of a run that was broken off would otherwise count as existing files.
        fs::remove_all(dir);
        fs::create_directories(dir);
        LZStart();
    }
    void TearDown() override {
        // A fault can still be armed when a test ends, and would then hit the next one.
        dos::clear_faults();
        LZDone();
        fs::remove_all(dir);
    }
    std::string Path(const char* name) const { return (dir / name).string(); }
    void Write(const char* name, const Bytes& data) const {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    Bytes Read(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // Opens source and a created destination, copies, closes both; returns CopyLZFile's result.
    int32_t Copy(const char* source, const char* destination) {
        OFSTRUCT ofs, ofd;
        // The handles are passed on unchecked: a failed open reaches CopyLZFile as a negative
        // number, and the destination is created even when the source is missing.
        HFILE in = LZOpenFile(Path(source).c_str(), &ofs, OF_READ);
        HFILE out = LZOpenFile(Path(destination).c_str(), &ofd, OF_CREATE);
        int32_t r = CopyLZFile(in, out);
        LZClose(in);
        LZClose(out);
        return r;
    }
    fs::path dir;
};

// 50000 bytes, the same in every run, mixing letters with other values: i = 17 gives 119 < 120 and
// so 'D', i = 18 gives 126 and so the byte 18. The size stays below the library's 64 KiB buffer,
// so an expansion is written in one piece.
Bytes Program() {
    Bytes b;
    for (int i = 0; i < 50000; ++i)
        b.push_back(static_cast<uint8_t>((i * 7) % 251 < 120 ? 'A' + i % 7 : i % 256));
    return b;
}

TEST_F(LzFiles, CompressedFileIsExpandedAndPlainFileCopiedUnchanged) {
    Bytes program = Program();
    Bytes packed;
    ASSERT_TRUE(szddpack::Compress(program, 0, packed));
    Write("quilvera._", packed);
    // The zero byte, 0xFF and the CR LF pair would show a copy that stops at a terminator or
    // changes line ends.
    Bytes plain = {'d', 'e', ' ', 'k', 'a', 't', 0x00, 0xFF, 0x0D, 0x0A};
    Write("dutch.wdb", plain);
    Write("empty.doc", {});

    EXPECT_EQ(Copy("quilvera._", "quilvera"), static_cast<int32_t>(program.size()));
    EXPECT_EQ(Read("quilvera"), program);
    EXPECT_EQ(Copy("dutch.wdb", "copy.wdb"), static_cast<int32_t>(plain.size()));
    EXPECT_EQ(Read("copy.wdb"), plain);
    EXPECT_EQ(Copy("empty.doc", "copy.doc"), 0);
    EXPECT_TRUE(fs::exists(dir / "copy.doc"));
    EXPECT_EQ(fs::file_size(dir / "copy.doc"), 0u);
}

// Without the truncation, the target would read "ab" followed by 4998 old bytes.
TEST_F(LzFiles, CreateTruncatesAnExistingFile) {
    Write("target", Bytes(5000, 'z'));
    Write("source", {'a', 'b'});
    EXPECT_EQ(Copy("source", "target"), 2);
    EXPECT_EQ(Read("target"), (Bytes{'a', 'b'}));
}

TEST_F(LzFiles, FailuresAreReportedAndBadHandlesFailQuietly) {
    Bytes packed;
    ASSERT_TRUE(szddpack::Compress(Bytes(3000, 'q'), 0, packed));
    // Only the stream loses its last byte; the header is whole, so opening succeeds and the error
    // first shows in the copy.
    packed.resize(packed.size() - 1);
    Write("cut._", packed);
    Bytes otherMode = packed;
    // Offset 8 is the mode byte, refused at the open before the stream is looked at.
    otherMode[8] = 'B';
    Write("other._", otherMode);
    fs::create_directories(dir / "adir");

    OFSTRUCT of;
    EXPECT_EQ(LZOpenFile(Path("missing").c_str(), &of, OF_READ), LZERROR_BADINHANDLE);
    EXPECT_NE(of.nErrCode, 0);
    // Holds as long as the path has at most 127 characters; a longer one is cut in the struct.
    EXPECT_EQ(std::string(of.szPathName), Path("missing"));
    EXPECT_EQ(LZOpenFile(Path("other._").c_str(), &of, OF_READ), LZERROR_UNKNOWNALG);
    EXPECT_EQ(LZOpenFile(Path("adir").c_str(), &of, OF_CREATE), LZERROR_BADINHANDLE);
    EXPECT_EQ(LZOpenFile(nullptr, &of, OF_READ), LZERROR_BADVALUE);

    // A stream cut short is a read error; the destination then holds what came before the cut.
    EXPECT_EQ(Copy("cut._", "cut"), LZERROR_READ);
    // No exact size is asked for: bytes still in the output buffer when the decoder stops with an
    // error are not written.
    EXPECT_LT(fs::file_size(dir / "cut"), 3000u);
    // The destination cannot be created: the source handle is good, the destination handle is not.
    EXPECT_EQ(Copy("cut._", "adir"), LZERROR_BADOUTHANDLE);
    EXPECT_EQ(Copy("missing", "out"), LZERROR_BADINHANDLE);

    // Negative and unknown handles, a destination opened for reading, a source opened for writing.
    HFILE in = LZOpenFile(Path("cut._").c_str(), &of, OF_READ);
    ASSERT_GT(in, 0);
    HFILE out = LZOpenFile(Path("fresh").c_str(), &of, OF_CREATE);
    ASSERT_GT(out, 0);
    EXPECT_EQ(CopyLZFile(-3, out), LZERROR_BADINHANDLE);
    EXPECT_EQ(CopyLZFile(999, out), LZERROR_BADINHANDLE);
    EXPECT_EQ(CopyLZFile(in, -1), LZERROR_BADOUTHANDLE);
    EXPECT_EQ(CopyLZFile(in, in), LZERROR_BADOUTHANDLE);
    // A handle made with OF_CREATE alone is not readable.
    EXPECT_EQ(CopyLZFile(out, in), LZERROR_BADINHANDLE);
    LZClose(in);
    LZClose(out);
    LZClose(in);
    LZClose(-7);
    // Both are closed by now; the source is looked up first, so its code is returned.
    EXPECT_EQ(CopyLZFile(in, out), LZERROR_BADINHANDLE);
}

TEST_F(LzFiles, ATakenOverHandleIsADestinationAndASource) {
    Bytes program = Program();
    Bytes packed;
    ASSERT_TRUE(szddpack::Compress(program, 0, packed));
    Write("quilvera._", packed);
    std::string temp;
    int file = dos::create_temp_beside(Path("quilvera").c_str(), &temp, 0755);
    ASSERT_GE(file, 0);
    // The new file is still empty, so the header check finds no magic and the handle becomes a
    // plain one, marked writable.
    HFILE out = LZInit(file);
    ASSERT_GT(out, 0);
    HFILE in = LZOpenFile(Path("quilvera._").c_str(), nullptr, OF_READ);
    EXPECT_EQ(CopyLZFile(in, out), static_cast<int32_t>(program.size()));
    LZClose(in);
    LZClose(out);
    EXPECT_EQ(dos::close_file(file), -1); // LZClose closed it
    ASSERT_EQ(dos::replace_file(temp.c_str(), Path("quilvera").c_str()), 0);
    EXPECT_EQ(Read("quilvera"), program);

    // A compressed file taken over reads expanded.
    int packedFile = dos::open_read(Path("quilvera._").c_str());
    HFILE source = LZInit(packedFile);
    HFILE copy = LZOpenFile(Path("again").c_str(), nullptr, OF_CREATE);
    EXPECT_EQ(CopyLZFile(source, copy), static_cast<int32_t>(program.size()));
    LZClose(source);
    LZClose(copy);
    EXPECT_EQ(Read("again"), program);

    // Refused: no handle, and a damaged header (the handle then stays the caller's).
    EXPECT_EQ(LZInit(-1), LZERROR_BADINHANDLE);
    Bytes otherMode = packed;
    otherMode[8] = 'B';
    Write("other._", otherMode);
    int other = dos::open_read(Path("other._").c_str());
    EXPECT_EQ(LZInit(other), LZERROR_UNKNOWNALG);
    EXPECT_EQ(dos::close_file(other), 0);
}

TEST_F(LzFiles, ReadAndWriteFailuresAndAShortStatedLengthAreReported) {
    Bytes program = Program();
    Bytes packed;
    ASSERT_TRUE(szddpack::Compress(program, 0, packed));
    Write("quilvera._", packed);
    Write("plain", program);
    // The header says less than the stream holds.
    Bytes shortLength = packed;
    // Offset 10 is the low byte of the length: 50000 is 0xC350, so 0x50 becomes 0x4F and the
    // header says 49999, with no borrow from the next byte.
    shortLength[10] = static_cast<uint8_t>(shortLength[10] - 1);
    Write("short._", shortLength);

    // The calls are counted from the start of Copy: read 1 is the header check of the open, read 2
    // the first block of the copy. A fault on read 1 would make the open fail and give
    // LZERROR_BADINHANDLE instead. The last row's error comes from the file's own header.
    struct Case {
        const char* what;
        const char* source;
        dos::Fault fault;
        int at;
        int32_t expected;
    } cases[] = {
        {"a read of the compressed stream", "quilvera._", dos::Fault::read, 2, LZERROR_READ},
        {"a read of a plain file", "plain", dos::Fault::read, 2, LZERROR_READ},
        {"a write of the expansion", "quilvera._", dos::Fault::write, 1, LZERROR_WRITE},
        {"a write of a plain copy", "plain", dos::Fault::write, 1, LZERROR_WRITE},
        {"a stated length one short", "short._", dos::Fault::read, 0, LZERROR_READ},
    };
    for (const Case& c : cases) {
        dos::fail_at(c.fault, c.at);
        EXPECT_EQ(Copy(c.source, "out"), c.expected) << c.what;
        dos::clear_faults();
    }
    // An open that fails is a bad handle, as a missing file is.
    dos::fail_at(dos::Fault::open, 1);
    EXPECT_EQ(LZOpenFile(Path("plain").c_str(), nullptr, OF_READ), LZERROR_BADINHANDLE);
}

TEST_F(LzFiles, AtMostSixteenHandlesAreOpen) {
    Write("f", {'1'});
    std::vector<HFILE> open;
    for (int i = 0; i < 16; ++i) {
        HFILE h = LZOpenFile(Path("f").c_str(), nullptr, OF_READ);
        ASSERT_GT(h, 0);
        open.push_back(h);
    }
    EXPECT_EQ(LZOpenFile(Path("f").c_str(), nullptr, OF_READ), LZERROR_GLOBALLOC);
    LZClose(open.back());
    // OF_EXIST takes no slot: the one freed above is still there for the next open.
    EXPECT_GT(LZOpenFile(Path("f").c_str(), nullptr, OF_EXIST), 0);
    HFILE again = LZOpenFile(Path("f").c_str(), nullptr, OF_READ);
    // Only the slot just closed is free, so the same number returns.
    EXPECT_EQ(again, open.back());
    open.back() = again;
    for (HFILE h : open) LZClose(h);
}

} // namespace
