// Locking of a variable-length store shared by several running copies: the header lock (the byte lock on
// byte 0 of NAME.mp, under which the 234-byte map header is reread and written back) and record locks, kept
// in the 30-entry lock table of that header. Reports go to the library's error record under "vlmu".
//
// Owners that no longer run hold nothing: their record locks and their exclusive ownership count as free.
#pragma once

#include <cstdint>

struct vlen_store;

// 1 when the lock was taken now, 0 when this program holds it already or the store is read-only (then the
// header is only reread), -1 with 13 (10 tries refused), 3 (read-only reread failed), 19 (another owner holds
// the store exclusively) or the header read's own cause.
int vlmu_lock_header(vlen_store* s);
// With taken non-zero and the lock held: writes the header with mark 42 and releases the lock. 0; -1 when
// the write failed (the lock then stays held and the header image keeps the change).
int vlmu_unlock_header(vlen_store* s, int taken);
// With taken non-zero and the lock held: releases it without writing. 0.
int vlmu_release_header(vlen_store* s, int taken);
// vlmu_release_header, then the error report; -1.
int vlmu_fail(vlen_store* s, int taken, const char* module, int function, int code, int line);

// Shared store only (else 0 at once). 0 when this program now holds the record's lock; -1 when another
// running owner holds it (no code), or with 13, 18 (table full), 16, 20 (the record holds no data: a freed
// or unwritten number is never locked).
int vlmu_lock_record(vlen_store* s, int32_t recno);
// 0 when no other running owner holds the record's lock, -1 when one does (or 13).
int vlmu_check_record(vlen_store* s, int32_t recno);
// Removes this program's lock of the record (0: all its locks). 0; -1 when another running owner holds it.
int vlmu_unlock_record(vlen_store* s, int32_t recno);

int vlmu_lock_file(vlen_store* s);
int vlmu_unlock_file(vlen_store* s);

// Empties the lock table, clears the exclusive owner and sets the open count to 1. 0 or -1.
int vlmu_reset(vlen_store* s);
