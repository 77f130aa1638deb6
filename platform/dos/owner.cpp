// Owner ids of the running copies: a registry of one locked file per id.
#include "platform/dos/dos.h"

#include "platform/dos/byte0lock.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace dos {

namespace {

constexpr const char* kDefaultRegistry = "/tmp/quilvera-owners";

struct OwnerState {
    std::mutex mutex;
    pid_t pid = 0;   // the process that took the id (a forked child takes its own)
    int16_t id = 0;  // 0 = none taken yet
    int handle = -1; // the registry file whose lock keeps the id
};

// The calling process's id, asked of the system once and again in a forked child (which has an id of its
// own), so that the owner checks of every lock cost no system call.
std::atomic<pid_t> known_pid{0};

void forget_pid() {
    known_pid.store(0, std::memory_order_relaxed);
}

pid_t current_pid() {
    static const int registered = ::pthread_atfork(nullptr, nullptr, forget_pid);
    (void)registered;
    pid_t pid = known_pid.load(std::memory_order_relaxed);
    if (pid == 0) {
        pid = ::getpid();
        known_pid.store(pid, std::memory_order_relaxed);
    }
    return pid;
}

OwnerState& state() {
    static OwnerState s;
    return s;
}

std::string id_path(const std::string& dir, int id) {
    return dir + "/" + std::to_string(id);
}

// A directory that others may write to keeps our files only with the sticky bit: without it anybody could
// remove a held id's file and put an unlocked one in its place, so that the id would look ended.
bool registry_safe(const struct stat& st) {
    if (!S_ISDIR(st.st_mode)) return false;
    return (st.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (st.st_mode & S_ISVTX) != 0;
}

// The registry directory exists as a real directory (not a symbolic link), made for everybody when this
// process makes it.
bool ensure_registry(const std::string& dir) {
    struct stat st {};
    if (::lstat(dir.c_str(), &st) == 0) return registry_safe(st);
    if (errno != ENOENT) return false;
    // Made closed and opened to all with the sticky bit, so that it is never writable without it.
    if (::mkdir(dir.c_str(), 0700) == 0)
        ::chmod(dir.c_str(), 01777);
    else if (errno != EEXIST)
        return false;
    return ::lstat(dir.c_str(), &st) == 0 && registry_safe(st);
}

// Opens the id's file read-write, making it when absent. Only a regular file of this user serves: a file
// that another user made could be removed by its maker while this process holds the id; a symbolic link,
// a pipe or a device is no id file at all.
int open_id_file(const std::string& path) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        int h = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (h >= 0) {
            struct stat st {};
            if (::fstat(h, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid()) return h;
            ::close(h);
            return -1;
        }
        if (errno == EINTR) continue;
        if (errno != ENOENT) return -1;
        h = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
        if (h >= 0) {
            ::fchmod(h, 0644); // other users may test the lock, not take the file
            return h;
        }
        if (errno != EEXIST && errno != EINTR) return -1;
    }
    return -1;
}

bool try_lock(int handle) {
    return detail::set_byte0_lock(handle, F_WRLCK) == 0;
}

void claim(OwnerState& s) {
    std::string dir = owner_registry_dir();
    if (!ensure_registry(dir)) return;
    pid_t pid = current_pid();
    int start = static_cast<int>(pid % kMaxOwnerId);
    for (int k = 0; k < kMaxOwnerId; ++k) {
        int id = (start + k) % kMaxOwnerId + 1;
        int h = open_id_file(id_path(dir, id));
        if (h < 0) continue;
        if (try_lock(h)) {
            s.pid = pid;
            s.id = static_cast<int16_t>(id);
            s.handle = h;
            return;
        }
        ::close(h);
    }
}

} // namespace

std::string owner_registry_dir() {
    const char* env = std::getenv("QV_OWNER_DIR");
    return env != nullptr && *env != '\0' ? std::string(env) : std::string(kDefaultRegistry);
}

int16_t owner_id() {
    OwnerState& s = state();
    std::lock_guard<std::mutex> guard(s.mutex);
    if (s.id != 0 && s.pid == current_pid()) return s.id;
    if (s.id != 0) {
        // Inherited from the parent: this copy of the handle goes, the parent keeps its lock.
        ::close(s.handle);
        s.id = 0;
        s.handle = -1;
    }
    claim(s);
    return s.id;
}

bool owner_running(int16_t id) {
    if (id < 1) return false;
    {
        OwnerState& s = state();
        std::lock_guard<std::mutex> guard(s.mutex);
        if (s.id == id && s.pid == current_pid()) return true;
    }
    // Non-blocking: a pipe put in the registry must not stop the test.
    int h = ::open(id_path(owner_registry_dir(), id).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (h < 0) return errno != ENOENT;
    struct stat st {};
    if (::fstat(h, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(h); // no id file: whoever the id belongs to is taken to run
        return true;
    }
    struct flock probe = detail::byte0_lock(F_RDLCK);
    int r;
    do {
        r = ::fcntl(h, F_OFD_GETLK, &probe);
    } while (r != 0 && errno == EINTR);
    ::close(h);
    if (r != 0) return true;
    return probe.l_type != F_UNLCK;
}

} // namespace dos
