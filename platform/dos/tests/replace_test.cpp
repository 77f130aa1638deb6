// Replacing a file whole with given bytes: the file holds either its old content or the new one, and no
// temporary file stays behind, whichever step fails.
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using dostest::TempDir;

std::string Content(const std::string& path) {
    int h = dos::open_read(path.c_str());
    if (h < 0) return "(none)";
    std::string bytes(static_cast<size_t>(dos::handle_size(h)), '\0');
    dos::read_bytes(h, bytes.data(), bytes.size());
    dos::close_file(h);
    return bytes;
}

std::vector<std::string> Entries(const TempDir& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.path().c_str());
    while (dirent* e = d != nullptr ? ::readdir(d) : nullptr)
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.emplace_back(e->d_name);
    if (d != nullptr) ::closedir(d);
    return names;
}

TEST(DosReplaceWhole, AFailedStepLeavesTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* what;
        dos::Fault kind;
        int n; // 0: no fault
        bool replaced;
    } cases[] = {
        {"the temporary file cannot be made", dos::Fault::open, 1, false},
        {"the bytes cannot be written", dos::Fault::write, 1, false},
        {"the rename fails", dos::Fault::write, 2, false},
        {"every step works", dos::Fault::write, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("list.txt");
        ASSERT_EQ(dos::replace_file_whole(path.c_str(), "old", 3), 0);
        if (c.n > 0) dos::fail_at(c.kind, c.n);
        const int result = dos::replace_file_whole(path.c_str(), "new\0text", 8);
        if (!c.replaced) {
            EXPECT_EQ(errno, EIO);
        }
        dos::clear_faults();
        EXPECT_EQ(result, c.replaced ? 0 : -1);
        EXPECT_EQ(Content(path), c.replaced ? std::string("new\0text", 8) : "old");
        EXPECT_EQ(Entries(dir), std::vector<std::string>{"list.txt"});
    }
}

TEST(DosReplaceWhole, MakesTheFileWithItsModeAndReplacesALinkNotItsTarget) {
    TempDir dir;
    const mode_t mask = ::umask(022);
    const std::string made = dir.file("made");
    EXPECT_EQ(dos::replace_file_whole(made.c_str(), "", 0, 0700), 0);
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(st.st_size, 0);
    ::umask(mask);

    // A symbolic link at the path becomes a file of its own; the file it pointed to stays.
    const std::string target = dir.file("target"), link = dir.file("link");
    ASSERT_EQ(dos::replace_file_whole(target.c_str(), "kept", 4), 0);
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    EXPECT_EQ(dos::replace_file_whole(link.c_str(), "mine", 4), 0);
    EXPECT_EQ(Content(target), "kept");
    EXPECT_EQ(Content(link), "mine");
    ASSERT_EQ(::lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));

    // Nothing can be made in a directory that does not exist, nor for a null path.
    EXPECT_EQ(dos::replace_file_whole(dir.file("no/such").c_str(), "x", 1), -1);
    EXPECT_EQ(dos::replace_file_whole(nullptr, "x", 1), -1);
    std::vector<std::string> entries = Entries(dir);
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, (std::vector<std::string>{"link", "made", "target"}));
}

} // namespace
