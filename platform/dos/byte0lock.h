// The byte lock on offset 0 of an open file as an open-file-description lock (fcntl F_OFD_*), shared by
// the file services and the owner registry of this folder.
#pragma once

#include <cerrno>
#include <fcntl.h>

namespace dos::detail {

// The lock record of the byte at offset 0, of the type given (F_RDLCK, F_WRLCK or F_UNLCK).
inline struct flock byte0_lock(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 1;
    lock.l_pid = 0; // required for open-file-description locks
    return lock;
}

// Sets the lock of that type without waiting, trying again after an interruption: 0, or -1 when another
// handle holds a conflicting lock or the call fails.
inline int set_byte0_lock(int handle, short type) {
    struct flock lock = byte0_lock(type);
    while (::fcntl(handle, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return -1;
    }
    return 0;
}

} // namespace dos::detail
