// DOS file services of the record database and the programs, on POSIX.
//
// Files are binary and opened read-write "denying nothing": any number of handles, in this or in other
// processes, may have one file open at once. Handles are small non-negative integers; -1 is no handle.
// An existing file that this user owns is opened without updating its access time on reads (O_NOATIME):
// a read costs no change of the file's status; writes still set its modification time.
//
// The byte lock is a non-blocking lock on the one byte at offset 0 of an open file. It is an
// open-file-description lock (fcntl F_OFD_SETLK), so it belongs to the handle, not to the process:
// two handles of one file in one process conflict exactly like two programs, and closing one handle
// drops only the lock that this handle holds.
//
// Owner ids tell the running copies of the program apart. Each process has one id in 1..32767, unique
// among all processes on the machine that hold one. The ids are kept in a registry directory (the
// environment variable QV_OWNER_DIR, else /tmp/quilvera-owners): one file per id, named by its decimal
// number, with a byte lock held by the owner for the life of the process. A process takes its id on
// first use by trying ids until it locks a file that nobody holds; a forked child takes an id of its
// own on first use. Whether an id's owner still runs is whether its registry lock is held.
// The registry is shared by all users, so it is used only when no one else can replace a held id's file:
// the directory (never a symbolic link) is refused when others may write to it without the sticky bit,
// and an id is taken only with a regular file of this user (made 0644 when absent; symbolic links, pipes
// and other users' files are passed over).
//
// Nothing here throws; failures are reported by the results stated below (errno is left as the system
// set it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace dos {

constexpr int kNoHandle = -1;

// Files ---------------------------------------------------------------------------------------------

// Creates (or truncates) the file with read and write permission and returns a read-write handle; -1 on
// failure.
int create_file(const char* path);

// Creates the file only when no entry of that name exists (O_EXCL, also against a symbolic link), with
// the permission bits given (before the umask); a read-write handle, or -1 (errno EEXIST when it exists).
// Two processes creating one name at once: exactly one succeeds, and neither truncates the other's file.
int create_new(const char* path, unsigned mode = 0666);

// Opens an existing file for reading and writing, binary, sharing it with every other opener; -1 when
// it does not exist or cannot be opened so.
int open_shared(const char* path);

// Opens an existing file for reading only (so also a file that this user may not write, or one on a
// read-only medium), binary; writes through the handle fail. -1 when it does not exist or cannot be read.
int open_read(const char* path);

// Closes the handle (and so drops its byte lock); 0, or -1 for a bad handle.
int close_file(int handle);

// Moves the handle's position to the absolute offset; returns the new position, -1 on failure.
int64_t seek(int handle, int64_t offset);

// Reads up to n bytes at the handle's position, retrying interrupted and partial reads; returns the
// bytes read (fewer than n only at the end of the file), -1 on an error.
int64_t read_bytes(int handle, void* buffer, std::size_t n);

// Writes n bytes at the handle's position; returns the bytes written (fewer than n when the system
// refuses the rest), -1 on an error before any byte was written.
int64_t write_bytes(int handle, const void* buffer, std::size_t n);

// Reads or writes at an absolute offset without moving the handle's position; results as above.
int64_t read_at(int handle, int64_t offset, void* buffer, std::size_t n);
int64_t write_at(int handle, int64_t offset, const void* buffer, std::size_t n);

// Size of the open file; -1 on failure.
int64_t handle_size(int handle);

// Cuts the open file to the size given (or makes it that long, the new bytes zero); 0, or -1. Counts as a
// write of the fault seam below.
int set_size(int handle, int64_t size);

// Byte lock on offset 0 (see above): 0 when this handle now holds it (also when it held it already),
// -1 at once when another handle holds it or the handle is bad. Unlocking a byte that the handle does
// not hold succeeds.
int lock_byte0(int handle);
int unlock_byte0(int handle);

// Pause between two tries of a lock that was refused. The setting is in microseconds (default 2000);
// tests set 0, which makes the pause return at once.
void set_lock_pause(int microseconds);
int lock_pause_setting();
void lock_pause();

// File status ---------------------------------------------------------------------------------------

// True when the path names an existing file system entry of any kind.
bool exists(const char* path);

// Size of the file at path; -1 when it does not exist or is not a regular file.
int64_t file_size(const char* path);

// Removes the file; 0, or -1 (also when it does not exist).
int remove_file(const char* path);

// True when both paths name one existing file (same device and inode, symbolic links followed): also for
// a hard link or a symbolic link to the file, or another spelling of its path. False when either does not
// exist.
bool same_file(const char* a, const char* b);

// The absolute path with every symbolic link, "." and ".." resolved; empty when the path does not exist
// or cannot be resolved.
std::string real_path(const char* path);

// The running program's own file, as an absolute path with links resolved (/proc/self/exe); empty when
// the system does not tell.
std::string executable_path();

// Replacing a file whole ------------------------------------------------------------------------------
//
// A file is replaced by writing its new content into a temporary file in the same directory and renaming
// that over the file, so a reader or a failure half-way sees either the old content or the new, never a
// cut file:
//     std::string temp;
//     int h = dos::create_temp_beside(path, &temp);
//     ... write through h ...; close_file(h);
//     ok ? dos::replace_file(temp.c_str(), path) : dos::remove_file(temp.c_str());

// Creates a new, empty temporary file in the directory of target (the current directory when target has
// no '/'), named from target's name, with the permission bits given (before the umask); a read-write
// handle and its path in *temp_path, or -1 (and *temp_path empty) when none can be made.
int create_temp_beside(const char* target, std::string* temp_path, unsigned mode = 0666);

// Renames from over to, atomically replacing what to named (the entry itself: a symbolic link at to is
// replaced, not the file it points to); 0, or -1, with from left in place. Counts as a write of the fault
// seam below.
int replace_file(const char* from, const char* to);

// Writes the handle's data to the disk (fsync); 0, or -1.
int sync_file(int handle);

// Replaces the file at path whole with the n bytes at data, in the way above: a temporary file beside it
// (with the permission bits given, before the umask), written, synced to the disk and renamed over it.
// 0, or -1 when a step fails: the file at path is then as it was and the temporary file is removed
// (errno as the failing step set it).
int replace_file_whole(const char* path, const void* data, std::size_t n, unsigned mode = 0666);

// Directories ---------------------------------------------------------------------------------------

// True when the path names a directory.
bool is_directory(const char* path);

// Makes the directory (mode 0777 before the umask); 0, or -1 (also when it exists already).
int make_directory(const char* path);

// Makes the directory the current directory of the process; 0, or -1.
int change_directory(const char* path);

// The current directory; empty when it cannot be had.
std::string current_directory();

// Environment ---------------------------------------------------------------------------------------

// The value of the variable, or null when it is not set. The pointer stays valid until the
// environment changes.
const char* get_env(const char* name);

// Sets (replacing) or, with a null value, removes the variable; 0, or -1.
int set_env(const char* name, const char* value);

// Owner ids -----------------------------------------------------------------------------------------

constexpr int kMaxOwnerId = 32767;

// This process's owner id, 1..32767, taken on first use (see above); 0 when no id could be had (the
// registry directory cannot be made, is refused or cannot be used, or every id is held).
int16_t owner_id();

// True when the owner of the id still runs: the id is this process's own, or its registry file is
// locked. False for ids outside 1..32767 and for ids whose file is absent or unlocked. When the
// registry cannot be read for an id (permissions), or its entry is no regular file, the owner is taken
// to run. Never blocks.
bool owner_running(int16_t id);

// The registry directory in use (QV_OWNER_DIR or the default).
std::string owner_registry_dir();

// Test seam (fault injection, used by tests only) ----------------------------------------------------
//
// Each kind of call is counted on its own, from 1 after the last arming of that kind:
//   open   create_file, create_new, create_temp_beside, open_shared, open_read
//   read   read_bytes, read_at
//   write  write_bytes, write_at, set_size, replace_file
//   lock   lock_byte0
// A failed call does nothing and returns -1 (errno EIO for opens, reads and writes; the lock reads as
// held by another). The seam serves one thread.

enum class Fault { open, read, write, lock };

// Makes the n-th call of the kind from now fail; later calls work again. 0 turns the kind off.
void fail_at(Fault kind, int n);

// Makes the n-th call of the kind from now and every later one fail, until the kind is armed again.
void fail_from(Fault kind, int n);

// Calls of the kind since it was last armed (the failed ones included).
int call_count(Fault kind);

// Turns every kind off and resets the counts.
void clear_faults();

// The write kind under its older names: fail_at(Fault::write, n), fail_from(Fault::write, n),
// call_count(Fault::write).
void fail_write_at(int n);
void fail_writes_from(int n);
int write_count();

} // namespace dos
