/*
 * Checks the dos layer's file, byte-lock, directory, environment and fault calls by their return
 * values and by what they leave on the real file system. The tests that make files or directories
 * each work in a TempDir of their own, so none depends on entries another one made. read_whole and
 * write_whole go through the same layer, so a break in open_shared, create_file, read_at or
 * write_at also shows up in tests of other calls. The lock pause, the current directory, the
 * environment variable and the armed faults belong to the whole process, so the tests that change
 * them set them back for whatever runs next.
 */
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using dostest::Child;
using dostest::TempDir;

TEST(DosFiles, CreateWriteSeekReadAndStatus) {
    TempDir dir;
    std::string path = dir.file("a.bin");
    EXPECT_FALSE(dos::exists(path.c_str()));
    // Opening does not create: an absent name gives kNoHandle. file_size answers -1 for it, since
    // 0 would mean an empty file.
    EXPECT_EQ(dos::open_shared(path.c_str()), dos::kNoHandle);
    EXPECT_EQ(dos::file_size(path.c_str()), -1);

    int h = dos::create_file(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos::write_bytes(h, "0123456789", 10), 10);
    // Reads move the handle's position: from 3, four bytes give 3456 and leave it at 7, so the
    // next request for 16 finds only the three bytes 789.
    EXPECT_EQ(dos::seek(h, 3), 3);
    char buf[16] = {};
    EXPECT_EQ(dos::read_bytes(h, buf, 4), 4);
    EXPECT_EQ(std::string(buf, 4), "3456");
    // A read past the end returns what there is; at the end, nothing.
    EXPECT_EQ(dos::read_bytes(h, buf, 16), 3);
    EXPECT_EQ(dos::read_bytes(h, buf, 16), 0);
    // The file ends at 10, so writing two bytes at 12 makes it 14 long and leaves bytes 10 and 11
    // unwritten. Reading four from 10 then gives two zeros, x and y.
    EXPECT_EQ(dos::write_at(h, 12, "xy", 2), 2);
    EXPECT_EQ(dos::handle_size(h), 14);
    EXPECT_EQ(dos::read_at(h, 10, buf, 4), 4);
    EXPECT_EQ(buf[0], '\0'); // the gap reads as zeros
    EXPECT_EQ(buf[2], 'x');
    EXPECT_EQ(dos::seek(h, -1), -1);
    EXPECT_EQ(dos::close_file(h), 0);

    EXPECT_TRUE(dos::exists(path.c_str()));
    EXPECT_EQ(dos::file_size(path.c_str()), 14);
    EXPECT_EQ(dos::file_size(dir.path().c_str()), -1); // a directory has no file size

    // Creating again truncates.
    h = dos::create_file(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos::handle_size(h), 0);
    dos::close_file(h);
    EXPECT_EQ(dos::remove_file(path.c_str()), 0);
    EXPECT_EQ(dos::remove_file(path.c_str()), -1);
}

TEST(DosFiles, SharedOpenersSeeEachOthersWrites) {
    TempDir dir;
    std::string path = dir.file("s.bin");
    // The file has to be made first, because open_shared finds only what exists.
    int c = dos::create_file(path.c_str());
    ASSERT_GE(c, 0);
    dos::close_file(c);
    int a = dos::open_shared(path.c_str());
    int b = dos::open_shared(path.c_str());
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // The write through a has to reach b while both stay open, so the layer may not hold written
    // bytes back in a buffer of its own. The fourth byte of buf stays zero and ends the string for
    // the comparison.
    EXPECT_EQ(dos::write_at(a, 0, "abc", 3), 3);
    char buf[4] = {};
    EXPECT_EQ(dos::read_at(b, 0, buf, 3), 3);
    EXPECT_STREQ(buf, "abc");
    dos::close_file(a);
    dos::close_file(b);
    EXPECT_EQ(dos::close_file(-1), -1);
    EXPECT_EQ(dos::read_bytes(-1, buf, 1), -1);
    EXPECT_EQ(dos::write_bytes(-1, buf, 1), -1);
}

// Classic POSIX record locks would fail this test: they belong to the process, so a and b would
// not conflict, and closing c would drop the lock taken through a. The expectations need a lock
// that belongs to one open of the file.
TEST(DosByteLock, TwoHandlesOfOneProcessConflictAndCloseDropsOnlyItsOwn) {
    TempDir dir;
    std::string path = dir.file("l.bin");
    dos::close_file(dos::create_file(path.c_str()));
    int a = dos::open_shared(path.c_str());
    int b = dos::open_shared(path.c_str());
    int c = dos::open_shared(path.c_str());
    ASSERT_GE(c, 0);

    EXPECT_EQ(dos::lock_byte0(a), 0);
    EXPECT_EQ(dos::lock_byte0(a), 0); // the holder may lock again
    EXPECT_EQ(dos::lock_byte0(b), -1);
    // Closing another handle of the same file leaves a's lock in place.
    dos::close_file(c);
    EXPECT_EQ(dos::lock_byte0(b), -1);
    // Success here says only that the call went through; the refused lock on the next line shows
    // that a still holds the byte.
    EXPECT_EQ(dos::unlock_byte0(b), 0); // unlocking what b does not hold changes nothing
    EXPECT_EQ(dos::lock_byte0(b), -1);
    EXPECT_EQ(dos::unlock_byte0(a), 0);
    EXPECT_EQ(dos::lock_byte0(b), 0);
    // Closing the holder frees the byte.
    dos::close_file(b);
    EXPECT_EQ(dos::lock_byte0(a), 0);
    dos::close_file(a);
    EXPECT_EQ(dos::lock_byte0(-1), -1);
}

TEST(DosByteLock, AnotherProcessIsRefusedUntilTheHolderEnds) {
    TempDir dir;
    std::string path = dir.file("p.bin");
    dos::close_file(dos::create_file(path.c_str()));
    // The child opens the file itself, because a handle shared across a fork would share its lock
    // too. It reports L only once it holds the lock and then blocks in receive, so the parent's
    // refused attempt cannot come too early or too late.
    Child child([&](dostest::Channel& ch) {
        int h = dos::open_shared(path.c_str());
        if (h < 0 || dos::lock_byte0(h) != 0) return 1;
        ch.send('L');
        ch.receive();
        return 0; // ends holding the lock
    });
    ASSERT_TRUE(child.started());
    ASSERT_EQ(child.receive(), 'L');
    int h = dos::open_shared(path.c_str());
    EXPECT_EQ(dos::lock_byte0(h), -1);
    child.send('x');
    // The wait comes before the next attempt because the lock goes only when the child has ended;
    // trying sooner would be a race.
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(dos::lock_byte0(h), 0);
    dos::close_file(h);
}

TEST(DosLockPause, SettingDecidesTheWait) {
    int saved = dos::lock_pause_setting();
    // A negative pause is stored as 0, not refused.
    dos::set_lock_pause(-5);
    EXPECT_EQ(dos::lock_pause_setting(), 0);
    // The setting counts microseconds: 30000 is 30 ms, tested against 29 to allow for rounding.
    // There is no upper bound, since a busy machine may wake the process late.
    dos::set_lock_pause(30000);
    auto t0 = std::chrono::steady_clock::now();
    dos::lock_pause();
    auto waited = std::chrono::steady_clock::now() - t0;
    EXPECT_GE(waited, std::chrono::milliseconds(29));
    dos::set_lock_pause(saved);
}

TEST(DosDirectories, MakeEnterAndCheck) {
    TempDir dir;
    std::string sub = dir.file("sub");
    EXPECT_FALSE(dos::is_directory(sub.c_str()));
    EXPECT_EQ(dos::make_directory(sub.c_str()), 0);
    EXPECT_EQ(dos::make_directory(sub.c_str()), -1); // exists already
    EXPECT_TRUE(dos::is_directory(sub.c_str()));
    EXPECT_TRUE(dos::exists(sub.c_str()));
    // The starting directory is kept so that the process can leave sub again before dir goes out
    // of scope.
    std::string before = dos::current_directory();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(dos::change_directory(sub.c_str()), 0);
    // Only the last four characters are compared, because the system may report the temporary
    // directory under another spelling when a symbolic link leads to it.
    EXPECT_EQ(dos::current_directory().substr(dos::current_directory().size() - 4), "/sub");
    EXPECT_EQ(dos::change_directory(before.c_str()), 0);
    EXPECT_EQ(dos::change_directory(dir.file("none").c_str()), -1);
}

TEST(DosEnvironment, SetGetRemove) {
    EXPECT_EQ(dos::set_env("QV_DOS_TEST_VAR", "a b"), 0);
    ASSERT_NE(dos::get_env("QV_DOS_TEST_VAR"), nullptr);
    EXPECT_STREQ(dos::get_env("QV_DOS_TEST_VAR"), "a b");
    // A null value removes the variable, after which get_env gives null and not an empty string.
    // An empty name is refused.
    EXPECT_EQ(dos::set_env("QV_DOS_TEST_VAR", nullptr), 0);
    EXPECT_EQ(dos::get_env("QV_DOS_TEST_VAR"), nullptr);
    EXPECT_EQ(dos::set_env("", "x"), -1);
    EXPECT_EQ(dos::get_env(nullptr), nullptr);
}

// Takes a single read of at most 256 bytes, so it suits short files only. The marker texts keep a
// failed open or read from passing for an empty file.
std::string read_whole(const std::string& path) {
    int h = dos::open_shared(path.c_str());
    if (h < 0) return "<none>";
    char buf[256];
    int64_t n = dos::read_at(h, 0, buf, sizeof buf);
    dos::close_file(h);
    return n < 0 ? "<error>" : std::string(buf, static_cast<std::size_t>(n));
}

// A failed ASSERT returns from the function it stands in, which therefore has to be void. It ends
// this helper but not the calling test, which goes on to its own checks.
void write_whole(const std::string& path, const std::string& text) {
    int h = dos::create_file(path.c_str());
    ASSERT_GE(h, 0);
    ASSERT_EQ(dos::write_at(h, 0, text.data(), text.size()), static_cast<int64_t>(text.size()));
    dos::close_file(h);
}

TEST(DosFiles, ReadOnlyOpenReadsAFileItCannotWrite) {
    TempDir dir;
    std::string path = dir.file("r.bin");
    write_whole(path, "read me");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    int h = dos::open_read(path.c_str());
    ASSERT_GE(h, 0);
    char buf[8] = {};
    EXPECT_EQ(dos::read_bytes(h, buf, 7), 7);
    EXPECT_STREQ(buf, "read me");
    // The handle reads only, whoever runs the test (a superuser may open any file for writing).
    EXPECT_EQ(dos::write_at(h, 0, "x", 1), -1);
    dos::close_file(h);
    // read_whole uses open_shared, so this also expects a shared open to serve for reading when
    // the file's mode grants nobody write access.
    EXPECT_EQ(read_whole(path), "read me");
    EXPECT_EQ(dos::open_read(dir.file("absent").c_str()), dos::kNoHandle);
    EXPECT_EQ(dos::open_read(nullptr), dos::kNoHandle);
}

// Reads through either open leave the access time of this user's file as it was, also when the mount's
// relatime rule would update it (an access time older than the modification time); a write still sets the
// modification time.
TEST(DosFiles, ReadsLeaveTheAccessTimeOfOwnFiles) {
    TempDir dir;
    std::string path = dir.file("t.bin");
    write_whole(path, "some bytes");
    const struct timespec old_times[2] = {{1000000000, 0}, {UTIME_OMIT, 0}}; // 2001: before the mtime
    for (bool shared : {true, false}) {
        SCOPED_TRACE(shared ? "open_shared" : "open_read");
        // The first entry is the access time and the second, omitted, keeps the modification time.
        // It is set again in each round so that the second open is judged on its own.
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old_times, 0), 0);
        int h = shared ? dos::open_shared(path.c_str()) : dos::open_read(path.c_str());
        ASSERT_GE(h, 0);
        char buf[4];
        EXPECT_EQ(dos::read_at(h, 0, buf, sizeof buf), 4);
        EXPECT_EQ(dos::read_bytes(h, buf, sizeof buf), 4);
        dos::close_file(h);
        struct stat st {};
        ASSERT_EQ(::stat(path.c_str(), &st), 0);
        EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
    }
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    // Moving the modification time back to 2001 makes the later write visible in whole seconds;
    // otherwise it could fall in the same second as the file's creation.
    const struct timespec old_mtime[2] = {{UTIME_OMIT, 0}, {1000000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), old_mtime, 0), 0);
    int h = dos::open_shared(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos::write_at(h, 0, "S", 1), 1);
    dos::close_file(h);
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_GT(after.st_mtim.tv_sec, 1000000000);
    // Only the first letter changed, so the shared open did not truncate the file.
    EXPECT_EQ(read_whole(path), "Some bytes");
}

TEST(DosFiles, CreateNewNeverTruncatesAnExistingEntry) {
    TempDir dir;
    std::string path = dir.file("n.bin");
    int h = dos::create_new(path.c_str());
    ASSERT_GE(h, 0);
    EXPECT_EQ(dos::write_at(h, 0, "kept", 4), 4);
    dos::close_file(h);
    EXPECT_EQ(dos::create_new(path.c_str()), dos::kNoHandle);
    EXPECT_EQ(errno, EEXIST);
    EXPECT_EQ(read_whole(path), "kept");
    // A dangling symbolic link is an entry too: nothing is created through it.
    std::string link = dir.file("dangling");
    ASSERT_EQ(::symlink(dir.file("target").c_str(), link.c_str()), 0);
    EXPECT_EQ(dos::create_new(link.c_str()), dos::kNoHandle);
    EXPECT_FALSE(dos::exists(dir.file("target").c_str()));
}

TEST(DosFiles, SameFileSeesLinksAndSpellingsButNotCopies) {
    TempDir dir;
    std::string a = dir.file("a");
    std::string copy = dir.file("copy");
    write_whole(a, "x");
    write_whole(copy, "x");
    ASSERT_EQ(::link(a.c_str(), dir.file("hard").c_str()), 0);
    ASSERT_EQ(::symlink(a.c_str(), dir.file("soft").c_str()), 0);
    // sub has to exist, because the system walks into it before it follows the two dots in
    // sub/../a.
    ASSERT_EQ(dos::make_directory(dir.file("sub").c_str()), 0);
    struct Case {
        std::string other;
        bool same;
    } cases[] = {
        {a, true},     {dir.file("hard"), true},     {dir.file("soft"), true}, {dir.file("sub/../a"), true},
        {copy, false}, {dir.file("missing"), false},
    };
    // Identity counts, not content: copy holds the same single x and is still another file. A
    // missing name gives false.
    for (const Case& c : cases) EXPECT_EQ(dos::same_file(a.c_str(), c.other.c_str()), c.same) << c.other;
    EXPECT_EQ(dos::real_path(dir.file("sub/../soft").c_str()), dos::real_path(a.c_str()));
    EXPECT_EQ(dos::real_path(dir.file("missing").c_str()), "");
}

TEST(DosFiles, ExecutablePathIsThisTestProgram) {
    std::string exe = dos::executable_path();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.front(), '/');
    // This ties the test to the program's file name, which has to contain dos_test.
    EXPECT_NE(exe.find("dos_test"), std::string::npos) << exe;
}

TEST(DosReplace, TemporaryFileRenamedOverTheTargetReplacesItWhole) {
    TempDir dir;
    std::string target = dir.file("settings.ini");
    write_whole(target, "old");
    std::string temp;
    int h = dos::create_temp_beside(target.c_str(), &temp);
    ASSERT_GE(h, 0);
    // The temporary file has to lie in the target's own directory, since a rename cannot cross
    // file systems.
    EXPECT_EQ(temp.substr(0, dir.path().size() + 1), dir.path() + "/");
    EXPECT_NE(temp, target);
    EXPECT_EQ(read_whole(target), "old"); // untouched until the rename
    EXPECT_EQ(dos::write_at(h, 0, "new!", 4), 4);
    // Syncing before the rename keeps a crash from leaving the target's name on data that never
    // reached the disk.
    EXPECT_EQ(dos::sync_file(h), 0);
    dos::close_file(h);
    EXPECT_EQ(dos::replace_file(temp.c_str(), target.c_str()), 0);
    EXPECT_EQ(read_whole(target), "new!");
    EXPECT_FALSE(dos::exists(temp.c_str()));

    // Two temporaries for one target are distinct files.
    std::string t1, t2;
    int h1 = dos::create_temp_beside(target.c_str(), &t1);
    int h2 = dos::create_temp_beside(target.c_str(), &t2);
    ASSERT_GE(h1, 0);
    ASSERT_GE(h2, 0);
    EXPECT_NE(t1, t2);
    dos::close_file(h1);
    dos::close_file(h2);
    dos::remove_file(t1.c_str());
    dos::remove_file(t2.c_str());

    // A failed rename leaves both files as they were.
    h = dos::create_temp_beside(target.c_str(), &temp);
    ASSERT_GE(h, 0);
    dos::close_file(h);
    // The rename counts as a write for the fault seam, so arming the first write makes
    // replace_file fail.
    dos::fail_write_at(1);
    EXPECT_EQ(dos::replace_file(temp.c_str(), target.c_str()), -1);
    dos::clear_faults();
    EXPECT_EQ(read_whole(target), "new!");
    EXPECT_TRUE(dos::exists(temp.c_str()));

    // No temporary beside a target in a directory that does not exist, and none for a bare directory.
    EXPECT_EQ(dos::create_temp_beside(dir.file("none/x").c_str(), &temp), dos::kNoHandle);
    // temp still held the previous name before this call, so the empty string shows that a failure
    // clears it.
    EXPECT_EQ(temp, "");
    EXPECT_EQ(dos::create_temp_beside((dir.path() + "/").c_str(), &temp), dos::kNoHandle);
}

TEST(DosFaultSeam, EachKindFailsOnItsOwnCount) {
    TempDir dir;
    std::string path = dir.file("f.bin");
    write_whole(path, "abc");
    char buf[4] = {};

    // Of the three opens that follow, the second fails with EIO without touching the file. The
    // count of 3 includes that refused call.
    dos::fail_at(dos::Fault::open, 2);
    int h = dos::open_shared(path.c_str());
    EXPECT_GE(h, 0);
    EXPECT_EQ(dos::open_shared(path.c_str()), dos::kNoHandle);
    EXPECT_EQ(errno, EIO);
    int h2 = dos::open_shared(path.c_str()); // only the second one failed
    EXPECT_GE(h2, 0);
    EXPECT_EQ(dos::call_count(dos::Fault::open), 3);

    // Unlike fail_at, this keeps failing from the second call on. read_at and read_bytes share one
    // count, so the third read fails as well.
    dos::fail_from(dos::Fault::read, 2);
    EXPECT_EQ(dos::read_at(h, 0, buf, 1), 1);
    EXPECT_EQ(dos::read_at(h, 0, buf, 1), -1);
    EXPECT_EQ(dos::read_bytes(h, buf, 1), -1);
    EXPECT_EQ(dos::write_at(h, 0, "x", 1), 1); // writes are not armed

    // The armed failure takes no lock, so the second call gets the byte for h. The refusal of h2
    // then comes from that lock and not from the seam.
    dos::fail_at(dos::Fault::lock, 1);
    EXPECT_EQ(dos::lock_byte0(h), -1);
    EXPECT_EQ(dos::lock_byte0(h), 0);
    EXPECT_EQ(dos::lock_byte0(h2), -1); // the real lock, held by h

    dos::clear_faults();
    EXPECT_EQ(dos::read_at(h, 0, buf, 3), 3);
    // Clearing also sets the counts back: the three reads made earlier are gone, and the one just
    // made is counted although nothing is armed.
    EXPECT_EQ(dos::call_count(dos::Fault::read), 1);
    dos::close_file(h);
    dos::close_file(h2);
}

} // namespace
