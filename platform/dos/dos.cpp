// Files, byte locks, file status, directories and the environment on POSIX.
#include "platform/dos/dos.h"

#include "platform/dos/byte0lock.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

// In microseconds. It is atomic so that one thread may change the setting while another is about
// to pause.
std::atomic<int> lock_pause_us{2000};

using detail::set_byte0_lock;

// Test seam: per kind of call, the call that fail_at names fails (and, after fail_from, every later one).
struct FaultPlan {
    // Counted from 1; 0 means that no failure is armed.
    int fail_at = 0;
    int count = 0;
    bool later_too = false;
};
// Indexed by the value of Fault, so the size must grow with that enumeration.
FaultPlan g_faults[4];

// Counts the call even when nothing is armed, which is what call_count reports. With fail_at(kind,
// 2), call 1 passes, call 2 fails and disarms the plan, and call 3 passes; with fail_from the plan
// stays armed and call 3 fails too.
bool injected_failure(Fault kind) {
    FaultPlan& plan = g_faults[static_cast<int>(kind)];
    ++plan.count;
    if (plan.fail_at == 0 || plan.count < plan.fail_at) return false;
    if (plan.count == plan.fail_at || plan.later_too) {
        if (!plan.later_too) plan.fail_at = 0;
        errno = EIO;
        return true;
    }
    return false;
}

// The one place where this file opens files, so the fault count and the retry after a signal apply
// to the whole open family. O_CLOEXEC keeps the descriptor from a program started by exec; an
// inherited copy would keep the open file description, and a byte lock on it, alive after this
// process closes its handle.
int open_retrying(const char* path, int flags, unsigned mode) {
    if (injected_failure(Fault::open)) return kNoHandle;
    int h;
    do {
        h = ::open(path, flags | O_CLOEXEC, static_cast<mode_t>(mode));
    } while (h < 0 && errno == EINTR);
    return h < 0 ? kNoHandle : h;
}

// Moves n bytes by repeated calls of step(bytes done so far), retrying interrupted and partial
// transfers; the bytes moved (fewer than n only when a call moved nothing), -1 on an error before any.
template <typename Step>
int64_t transfer_all(std::size_t n, Step step) {
    // With n = 10 and steps that move 4 and then 6 bytes, done goes 0, 4, 10. An interrupted step
    // is repeated from the same place. An error after some progress returns the bytes moved so
    // far, so callers must compare the result with n and not just test for -1.
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = step(done);
        if (r < 0) {
            if (errno == EINTR) continue;
            return done > 0 ? static_cast<int64_t>(done) : -1;
        }
        // Zero is the end of the file for a read; going on would loop forever.
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    return static_cast<int64_t>(done);
}

} // namespace

int create_file(const char* path) {
    if (path == nullptr) return kNoHandle;
    return open_retrying(path, O_RDWR | O_CREAT | O_TRUNC, 0666);
}

int create_new(const char* path, unsigned mode) {
    if (path == nullptr) return kNoHandle;
    return open_retrying(path, O_RDWR | O_CREAT | O_EXCL, mode);
}

namespace {

// Opens an existing file without updating its access time on each read where the system allows it (a file
// of this user), otherwise as it is.
int open_existing(const char* path, int flags) {
    if (path == nullptr) return kNoHandle;
    int h = open_retrying(path, flags | O_NOATIME, 0);
    // Linux refuses O_NOATIME with EPERM when the file belongs to another user, and only that
    // error leads to a second try. An injected failure sets EIO and so is not hidden by the retry,
    // but a real EPERM makes one call count as two opens in the fault seam.
    if (h >= 0 || errno != EPERM) return h;
    return open_retrying(path, flags, 0);
}

} // namespace

int open_shared(const char* path) {
    return open_existing(path, O_RDWR);
}

int open_read(const char* path) {
    return open_existing(path, O_RDONLY);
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
    // A null buffer is allowed for zero bytes. Bad arguments are turned down before the fault
    // check, so they do not use up a counted call; the other transfers keep the same order.
    if (handle < 0 || (buffer == nullptr && n > 0)) return -1;
    if (injected_failure(Fault::read)) return -1;
    auto* p = static_cast<unsigned char*>(buffer);
    return transfer_all(n, [&](std::size_t done) { return ::read(handle, p + done, n - done); });
}

int64_t write_bytes(int handle, const void* buffer, std::size_t n) {
    if (handle < 0 || (buffer == nullptr && n > 0)) return -1;
    if (injected_failure(Fault::write)) return -1;
    const auto* p = static_cast<const unsigned char*>(buffer);
    return transfer_all(n, [&](std::size_t done) { return ::write(handle, p + done, n - done); });
}

int64_t read_at(int handle, int64_t offset, void* buffer, std::size_t n) {
    if (handle < 0 || offset < 0 || (buffer == nullptr && n > 0)) return -1;
    if (injected_failure(Fault::read)) return -1;
    auto* p = static_cast<unsigned char*>(buffer);
    // pread takes its own offset, which must advance by done after a partial transfer, since the
    // handle's position does not move.
    return transfer_all(n, [&](std::size_t done) {
        return ::pread(handle, p + done, n - done, static_cast<off_t>(offset + done));
    });
}

int64_t write_at(int handle, int64_t offset, const void* buffer, std::size_t n) {
    if (handle < 0 || offset < 0 || (buffer == nullptr && n > 0)) return -1;
    if (injected_failure(Fault::write)) return -1;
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

int set_size(int handle, int64_t size) {
    if (handle < 0 || size < 0) return -1;
    if (injected_failure(Fault::write)) return -1;
    while (::ftruncate(handle, static_cast<off_t>(size)) != 0) {
        if (errno != EINTR) return -1;
    }
    return 0;
}

int lock_byte0(int handle) {
    if (handle < 0) return -1;
    // An injected failure looks to the caller like a lock held elsewhere. unlock_byte0 has no such
    // check, so an armed fault cannot keep a lock from being released.
    if (injected_failure(Fault::lock)) return -1;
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
    // lstat does not follow links, so a symbolic link whose target is gone still counts as an
    // entry. file_size and is_directory use stat and look at the target.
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

bool same_file(const char* a, const char* b) {
    struct stat sa {};
    struct stat sb {};
    if (a == nullptr || b == nullptr || ::stat(a, &sa) != 0 || ::stat(b, &sb) != 0) return false;
    // An inode number is unique only within its file system, so the device has to match as well.
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string real_path(const char* path) {
    if (path == nullptr) return {};
    // With a null buffer realpath allocates the result itself, so it is copied and then released
    // with free.
    char* resolved = ::realpath(path, nullptr);
    if (resolved == nullptr) return {};
    std::string result(resolved);
    std::free(resolved);
    return result;
}

std::string executable_path() {
    return real_path("/proc/self/exe");
}

int create_temp_beside(const char* target, std::string* temp_path, unsigned mode) {
    // Cleared before the first check, so each failing return leaves the path empty.
    if (temp_path != nullptr) temp_path->clear();
    if (target == nullptr || *target == '\0' || temp_path == nullptr) return kNoHandle;
    std::string path(target);
    std::size_t slash = path.rfind('/');
    // The slash stays with the directory part. Staying in the target's directory matters because a
    // rename cannot cross file systems. A target that ends in a slash has no name part and is
    // refused.
    std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) return kNoHandle;
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // For the target data/a.txt in process 42 with serial 1 this gives data/.a.txt.42.1.tmp.
        // The process number separates running programs, and the serial separates calls within
        // one.
        std::string candidate =
            dir + "." + name + "." + std::to_string(::getpid()) + "." + std::to_string(++serial) + ".tmp";
        int h = open_retrying(candidate.c_str(), O_RDWR | O_CREAT | O_EXCL, mode);
        if (h >= 0) {
            *temp_path = candidate;
            return h;
        }
        // Only a name already in use is worth another try with the next serial. Other errors, such
        // as a missing directory, would come back each time, so they end the loop with errno
        // intact.
        if (errno != EEXIST) return kNoHandle;
    }
    return kNoHandle;
}

int replace_file(const char* from, const char* to) {
    if (from == nullptr || to == nullptr) return -1;
    if (injected_failure(Fault::write)) return -1;
    return ::rename(from, to) == 0 ? 0 : -1;
}

int sync_file(int handle) {
    if (handle < 0) return -1;
    while (::fsync(handle) != 0) {
        if (errno != EINTR) return -1;
    }
    return 0;
}

int replace_file_whole(const char* path, const void* data, std::size_t n, unsigned mode) {
    if (path == nullptr || (data == nullptr && n > 0)) return -1;
    std::string temp;
    const int handle = create_temp_beside(path, &temp, mode);
    if (handle == kNoHandle) return -1;
    // A short write counts as a failure even though write_bytes returned no error. The sync comes
    // before the rename, because otherwise a crash could leave the new name on a file whose data
    // had not reached the disk.
    bool ok = write_bytes(handle, data, n) == static_cast<int64_t>(n) && sync_file(handle) == 0;
    // Saved now because the close and the removal below may overwrite errno.
    int error = errno;
    // The handle is closed whether or not the write succeeded; a close error is reported only when
    // no earlier step failed.
    if (close_file(handle) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && replace_file(temp.c_str(), path) == 0) return 0;
    // If ok is still true here, the rename was the step that failed, and its errno is the one to
    // report.
    if (ok) error = errno;
    remove_file(temp.c_str());
    errno = error;
    return -1;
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
    // A path that does not fit in PATH_MAX bytes makes getcwd fail, so the result is empty and not
    // cut short.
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

// Resetting the count makes n relative to this moment. Zero or a negative n disarms the kind.
void fail_at(Fault kind, int n) {
    FaultPlan& plan = g_faults[static_cast<int>(kind)];
    plan.fail_at = n > 0 ? n : 0;
    plan.later_too = false;
    plan.count = 0;
}

void fail_from(Fault kind, int n) {
    // fail_at has to run first because it clears later_too. With n = 0 nothing is armed and the
    // flag stays false.
    fail_at(kind, n);
    FaultPlan& plan = g_faults[static_cast<int>(kind)];
    plan.later_too = plan.fail_at != 0;
}

int call_count(Fault kind) {
    return g_faults[static_cast<int>(kind)].count;
}

void clear_faults() {
    for (FaultPlan& plan : g_faults) plan = FaultPlan{};
}

void fail_write_at(int n) {
    fail_at(Fault::write, n);
}

void fail_writes_from(int n) {
    fail_from(Fault::write, n);
}

int write_count() {
    return call_count(Fault::write);
}

} // namespace dos
