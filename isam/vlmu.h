// Locking of a variable-length store shared by several running copies: the header lock (the byte lock on
// byte 0 of NAME.mp, under which the 234-byte map header is reread and written back) and record locks, kept
// in the 30-entry lock table of that header. Reports go to the library's error record under "vlmu.cpp".
//
// Owners that no longer run hold nothing: their record locks and their exclusive ownership count as free.
// A change of the store holds the header lock from its first write to its end (vlen3.h); a journal that a
// change cut short left beside the store is played back by the next copy that takes the lock.
#pragma once

#include <cstdint>

struct vlen_store;

// 1 when the lock was taken now (a journal left beside the store played back, the header reread), 0 when
// this program holds it already or the store is read-only (then the header is only reread, after playing
// back a journal left when the lock can be had for that moment), -1 with kLockRefused (10 tries refused),
// kReread (the read-only reread, or the playback, failed), kExclusive (another running owner holds the
// store exclusively) or the header read's own cause.
int vlmu_lock_header(vlen_store* s);
// With taken non-zero and the lock held: writes the header with mark 42, the change's last write, and
// releases the lock. 0; -1 when the write failed: the change is then undone, the header image read again
// and the lock given up.
int vlmu_unlock_header(vlen_store* s, int taken);
// With taken non-zero and the lock held: releases it without writing; a change under way is undone first
// and the header image read again. 0.
int vlmu_release_header(vlen_store* s, int taken);
// vlmu_release_header, then the error report; -1.
int vlmu_fail(vlen_store* s, int taken, const char* module, int function, int code, int line);

// Shared store only (else 0 at once). 0 when this program now holds the record's lock; -1 when another
// running owner holds it (no code), or with kLockRefused, kTableFull, kUnlockAfter, kArgument (the record
// holds no data: a freed or unwritten number is never locked).
int vlmu_lock_record(vlen_store* s, int32_t recno);
// 0 when no other running owner holds the record's lock, -1 when one does (or kLockRefused).
int vlmu_check_record(vlen_store* s, int32_t recno);
// Removes this program's lock of the record (0: all its locks). 0; -1 when another running owner holds it.
int vlmu_unlock_record(vlen_store* s, int32_t recno);

int vlmu_lock_file(vlen_store* s);
int vlmu_unlock_file(vlen_store* s);

// Empties the lock table, clears the exclusive owner and sets the open count to 1. 0 or -1.
int vlmu_reset(vlen_store* s);
