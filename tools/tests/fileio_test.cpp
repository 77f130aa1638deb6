// The tools' file outputs: a failure at any step of writing leaves the file that was there as it was and
// no other file behind; a complete write replaces it.
#include "tools/fileio.h"

#include "platform/dos/dos.h"
#include "tools/lexicon.h"
#include "tools/wdbwriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class ToolOutput : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("qv-toolout-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        dos::clear_faults();
        fs::remove_all(dir);
    }
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        return names;
    }
    static std::string Read(const fs::path& path) {
        std::string bytes;
        EXPECT_TRUE(ReadAll(path.string(), bytes)) << path;
        return bytes;
    }

    // Runs write with the n-th call of each fault kind failing, n = 1, 2, ... until a run succeeds: each
    // failed run leaves the old file alone; the first run fails (some step of the write goes through the
    // seam), and the successful one leaves the new content.
    void Sweep(const std::function<bool(const std::string&)>& write, const std::string& expected) {
        const fs::path file = dir / "out.bin";
        for (dos::Fault kind : {dos::Fault::open, dos::Fault::write}) {
            bool succeeded = false;
            for (int n = 1; n < 50 && !succeeded; ++n) {
                SCOPED_TRACE((kind == dos::Fault::open ? "open " : "write ") + std::to_string(n));
                ASSERT_TRUE(WriteAll(file.string(), "old"));
                dos::fail_at(kind, n);
                succeeded = write(file.string());
                dos::clear_faults();
                EXPECT_EQ(Entries(), std::vector<std::string>{"out.bin"}) << "nothing else is left";
                if (n == 1) {
                    EXPECT_FALSE(succeeded) << "the first call of the kind is the writer's";
                }
                EXPECT_EQ(Read(file), succeeded ? expected : "old");
            }
            EXPECT_TRUE(succeeded);
        }
    }

    fs::path dir;
};

TEST_F(ToolOutput, WriteAllReplacesTheFileWholeOrNotAtAll) {
    const std::string bytes = std::string("new\0bytes", 9);
    Sweep([&](const std::string& path) { return WriteAll(path, bytes); }, bytes);
    // A file in a directory that does not exist cannot be written; nothing appears.
    EXPECT_FALSE(WriteAll((dir / "no" / "such").string(), bytes));
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.bin"});
}

TEST_F(ToolOutput, AWordDatabaseReplacesTheFileWholeOrNotAtAll) {
    LexiconParser parser;
    ASSERT_TRUE(parser.ParseText("version 1 0 1\nconcept huis 7\nnl huis : 1\nen house : 1\n", "t.lex"));
    std::string expected, error;
    ASSERT_TRUE(BuildWordDatabase(parser.Result(), 0, WdbOptions{}, expected, error)) << error;
    Sweep(
        [&](const std::string& path) {
            std::string message;
            bool ok = WriteWordDatabase(parser.Result(), 0, WdbOptions{}, path, message);
            EXPECT_EQ(ok, message.empty()) << message;
            return ok;
        },
        expected);
}

} // namespace
