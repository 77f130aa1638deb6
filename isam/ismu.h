// ismu: locks the parts of an indexed database together (the data part's header lock, then NAME.nx's, then
// NAME.nx$'s) and locks single records of the data part.
//
// ismu_lock returns the locks it took, as bits (0x02 data part, 0x01 NAME.nx, 0x04 NAME.nx$); a lock that
// an outer operation of this program already holds is left to it.
//
// While the data part's lock is held, the index files write through the data part's journal (journal.h):
// everything a database's change writes, to the data part and the indexes, is one change, which
// ismu_unlock ends (the indexes' headers written back, then the data part's as the last write) and ismu_drop
// undoes. A change cut short by the death of its process is played back by the next copy that takes the data
// part's lock.
#pragma once

#include <cstdint>

struct isam_db;

constexpr int kIsmuIndex = 0x01;
constexpr int kIsmuData = 0x02;
constexpr int kIsmuAdded = 0x04;

// which: kIsmuData and/or kIsmuIndex. The bits of the locks taken now, or -1 (nothing held then).
int ismu_lock(isam_db* db, int which);
// Writes back and releases the locks in bits; with the data part's lock, the end of the database's change
// (see above). 0, or -1 when a write-back failed: the change is then undone, and every lock in bits given up.
int ismu_unlock(isam_db* db, int bits);
// Releases the locks in bits without writing; with the data part's lock, a change under way is undone (the
// index files' header images read again) before the index files are released.
void ismu_drop(isam_db* db, int bits);
// End of a read: ismu_unlock when the data part locks records on read, else ismu_drop and 0.
int ismu_release(isam_db* db, int bits);
// ismu_drop, then the error report; -1.
int ismu_fail(isam_db* db, int bits, const char* module, int function, int code, int line);
int ismu_lock_data(isam_db* db);
int ismu_unlock_data(isam_db* db);

// The current record's lock: 0, or -1 (kNoCurrent without a current record; refused by another owner).
int ismu_lock_record(isam_db* db);
// 0, or -1 (no current record, or another owner holds it).
int ismu_unlock_record(isam_db* db);
int ismu_lock_recno(isam_db* db, int32_t recno);
int ismu_unlock_recno(isam_db* db, int32_t recno);
// Empties the data part's lock table, clears its exclusive owner, open count 1.
int ismu_reset(isam_db* db);
