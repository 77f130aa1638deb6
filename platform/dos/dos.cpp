// Files, byte locks, file status, directories and the environment on POSIX.
#include "platform/dos/dos.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// Wraps POSIX calls so that a failure comes back as a plain result, such as -1, false or an empty
// string. Reads and writes all go through transfer_all, which continues after interruptions and
// partial transfers; writes first pass the failure seam, whose counters write_bytes and write_at
// share. Locking and unlocking use one fcntl helper for byte 0. The pause between lock tries is
// atomic, so one thread may change it while another reads it.
std::atomic<int> lock_pause_us{2000};

// F_OFD_SETLK does not wait: a lock held through another handle makes it fail, and that gives -1
// at once. Only an interrupted call is repeated.
int set_byte0_lock(int handle, short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    // A length of 0 would mean everything up to the end of the file, however far it grows. Byte 0
    // can be locked even while the file is empty.
    lock.l_len = 1;
    lock.l_pid = 0; // required for open-file-description locks
    while (fcntl(handle, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return -1;
    }
    return 0;
}

// Test seam: the write that fail_write_at names fails (and, after fail_writes_from, every later one).
int g_fail_write = 0;
int g_write_count = 0;
bool g_fail_later_writes = false;

// Counts every call, also with the seam off. After fail_write_at(2), write 1 passes, write 2 fails
// and clears g_fail_write, and write 3 passes. After fail_writes_from(2), the number stays, so
// write 3 fails too.
bool injected_write_failure() {
    ++g_write_count;
    if (g_fail_write == 0 || g_write_count < g_fail_write) return false;
    if (g_write_count == g_fail_write || g_fail_later_writes) {
        if (!g_fail_later_writes) g_fail_write = 0;
        return true;
    }
    return false;
}

// Moves n bytes by repeated calls of step(bytes done so far), retrying interrupted and partial
// transfers; the bytes moved (fewer than n only when a call moved nothing), -1 on an error before any.
template <typename Step>
int64_t transfer_all(std::size_t n, Step step) {
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = step(done);
        if (r < 0) {
            if (errno == EINTR) continue;
            // An error after some progress reports the progress: if 4096 of 10000 bytes were
            // written before the disk filled up, the result is 4096. Callers therefore have to
            // compare the result with n, not just test for -1.
            return done > 0 ? static_cast<int64_t>(done) : -1;
        }
        // A read returns 0 at the end of the file; without this exit the loop would never finish.
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    return static_cast<int64_t>(done);
}

} // namespace

int create_file(const char* path) {
    if (path == nullptr) return kNoHandle;
    int h;
    do {
        // O_CLOEXEC keeps the handle out of programs started by exec. An inherited descriptor
        // shares the open file description, so it would keep the byte lock alive after this
        // process closed its own.
        h = ::open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    } while (h < 0 && errno == EINTR);
    return h < 0 ? kNoHandle : h;
}

int open_shared(const char* path) {
    if (path == nullptr) return kNoHandle;
    int h;
    do {
        h = ::open(path, O_RDWR | O_CLOEXEC);
    } while (h < 0 && errno == EINTR);
    return h < 0 ? kNoHandle : h;
}

int close_file(int handle) {
    if (handle < 0) return -1;
    // The descriptor is released even when close reports EINTR, so it is never retried.
    return ::close(handle) == 0 || errno == EINTR ? 0 : -1;
}

int64_t seek(int handle, int64_t offset) {
    if (handle < 0 || offset < 0) return -1;
    off_t r = ::lseek(handle, static_cast<off_t>(offset), SEEK_SET);
    return r < 0 ? -1 : static_cast<int64_t>(r);
}

int64_t read_bytes(int handle, void* buffer, std::size_t n) {
    if (handle < 0 || (buffer == nullptr && n > 0)) return -1;
    auto* p = static_cast<unsigned char*>(buffer);
    // The system advances the file position with each partial read, so only the buffer pointer and
    // the remaining length depend on done.
    return transfer_all(n, [&](std::size_t done) { return ::read(handle, p + done, n - done); });
}

int64_t write_bytes(int handle, const void* buffer, std::size_t n) {
    if (handle < 0 || (buffer == nullptr && n > 0)) return -1;
    // Stands after the argument check, so a call with a bad handle or buffer is not counted. A
    // whole call counts as one write, however many system calls it takes.
    if (injected_write_failure()) return -1;
    const auto* p = static_cast<const unsigned char*>(buffer);
    return transfer_all(n, [&](std::size_t done) { return ::write(handle, p + done, n - done); });
}

int64_t read_at(int handle, int64_t offset, void* buffer, std::size_t n) {
    if (handle < 0 || offset < 0 || (buffer == nullptr && n > 0)) return -1;
    auto* p = static_cast<unsigned char*>(buffer);
    // pread leaves the handle's position alone, so the offset has to move on by done for each
    // further part.
    return transfer_all(n, [&](std::size_t done) {
        return ::pread(handle, p + done, n - done, static_cast<off_t>(offset + done));
    });
}

int64_t write_at(int handle, int64_t offset, const void* buffer, std::size_t n) {
    if (handle < 0 || offset < 0 || (buffer == nullptr && n > 0)) return -1;
    if (injected_write_failure()) return -1;
    const auto* p = static_cast<const unsigned char*>(buffer);
    return transfer_all(n, [&](std::size_t done) {
        return ::pwrite(handle, p + done, n - done, static_cast<off_t>(offset + done));
    });
}

int64_t handle_size(int handle) {
    struct stat st {};
    if (handle < 0 || ::fstat(handle, &st) != 0) return -1;
    return static_cast<int64_t>(st.st_size);
}

int lock_byte0(int handle) {
    if (handle < 0) return -1;
    return set_byte0_lock(handle, F_WRLCK);
}

int unlock_byte0(int handle) {
    if (handle < 0) return -1;
    return set_byte0_lock(handle, F_UNLCK);
}

void set_lock_pause(int microseconds) {
    lock_pause_us.store(microseconds < 0 ? 0 : microseconds);
}

int lock_pause_setting() {
    return lock_pause_us.load();
}

void lock_pause() {
    int us = lock_pause_us.load();
    if (us > 0) ::usleep(static_cast<useconds_t>(us));
}

bool exists(const char* path) {
    struct stat st {};
    // lstat does not follow a symbolic link, so a link whose target is missing still exists here,
    // while file_size and is_directory look at the target.
    return path != nullptr && ::lstat(path, &st) == 0;
}

int64_t file_size(const char* path) {
    struct stat st {};
    if (path == nullptr || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<int64_t>(st.st_size);
}

int remove_file(const char* path) {
    return path != nullptr && ::unlink(path) == 0 ? 0 : -1;
}

bool is_directory(const char* path) {
    struct stat st {};
    return path != nullptr && ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

int make_directory(const char* path) {
    return path != nullptr && ::mkdir(path, 0777) == 0 ? 0 : -1;
}

int change_directory(const char* path) {
    return path != nullptr && ::chdir(path) == 0 ? 0 : -1;
}

std::string current_directory() {
    char buffer[PATH_MAX];
    // A path that does not fit into PATH_MAX bytes fails as well and gives the empty string.
    if (::getcwd(buffer, sizeof buffer) == nullptr) return {};
    return buffer;
}

const char* get_env(const char* name) {
    return name == nullptr ? nullptr : std::getenv(name);
}

int set_env(const char* name, const char* value) {
    if (name == nullptr || *name == '\0') return -1;
    // Null removes the variable, while an empty string sets it to an empty value.
    if (value == nullptr) return ::unsetenv(name) == 0 ? 0 : -1;
    return ::setenv(name, value, 1) == 0 ? 0 : -1;
}

void fail_write_at(int n) {
    g_fail_write = n > 0 ? n : 0;
    g_fail_later_writes = false;
    g_write_count = 0;
}

void fail_writes_from(int n) {
    fail_write_at(n);
    // Must follow fail_write_at, which clears this flag. With n of 0 or less the seam stays off.
    g_fail_later_writes = g_fail_write != 0;
}

int write_count() {
    return g_write_count;
}

} // namespace dos
