// The object layer: DBRecord and DBFile over one variable-kind indexed database.
#include "isam/dbfile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/fold.h"
#include "isam/dbbytes.h"
#include "isam/isamv3.h"
#include "isam/ismu.h"
#include "isam/mu.h"

// Packs record objects into a byte buffer and moves them between that buffer and an indexed
// database. Describe copies the lengths and keys of a prototype record, which Open and Create then
// use. An open DBFile works with one buffer, one current record and at most one locked record: a
// search or step fills the buffer and Unpack hands it to a record object, while Insert and Update
// pack into the same buffer. Update needs the lock that Lock or LockRecNo took before.
// CollateExact is program-wide state that Find switches for the length of its own search.
int16_t CollateExact = 1;

// DBRecord -------------------------------------------------------------------------------------------------

int DBRecord::PackTo(uint8_t* buffer, int size) {
    if (PackedSize() > size) return 1;
    // DBFile packs one record after another into the same buffer, so the zeros keep the tail of a
    // longer earlier record from standing behind a shorter one.
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    return Pack(buffer, size);
}

uint8_t* DBRecord::PutShort(uint8_t* buffer, int16_t value) {
    db_put16(buffer, value);
    return buffer + 2;
}

uint8_t* DBRecord::PutLong(uint8_t* buffer, int32_t value) {
    db_put32(buffer, value);
    return buffer + 4;
}

uint8_t* DBRecord::PutChar(uint8_t* buffer, uint8_t value) {
    *buffer = value;
    return buffer + 1;
}

uint8_t* DBRecord::PutString(uint8_t* buffer, const char* text) {
    if (!text) text = "";
    std::size_t n = std::strlen(text) + 1;
    std::memcpy(buffer, text, n);
    return buffer + n;
}

const uint8_t* DBRecord::GetShort(const uint8_t* buffer, int16_t* place) {
    *place = db_get16(buffer);
    return buffer + 2;
}

const uint8_t* DBRecord::GetLong(const uint8_t* buffer, int32_t* place) {
    *place = db_get32(buffer);
    return buffer + 4;
}

const uint8_t* DBRecord::GetChar(const uint8_t* buffer, uint8_t* place) {
    *place = *buffer;
    return buffer + 1;
}

const uint8_t* DBRecord::GetString(const uint8_t* buffer, char** place) {
    const char* text = reinterpret_cast<const char*>(buffer);
    std::size_t n = std::strlen(text);
    *place = n ? DupString(text) : nullptr;
    // Steps over the NUL as well, as PutString does: "abc" takes 4 bytes and an empty text 1.
    return buffer + n + 1;
}

char* DBRecord::DupString(const char* text) {
    if (!text) return nullptr;
    std::size_t n = std::strlen(text) + 1;
    char* copy = new (std::nothrow) char[n];
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// CollateKeys ----------------------------------------------------------------------------------------------

int16_t CollateKeys(int16_t length, int16_t type, const uint8_t* a, const uint8_t* b) {
    if ((type & 0x0F) != 8) return 0;
    // A key that fills its whole length has no NUL of its own: the comparison stops at the key's end, in a
    // copy; a text that ends within the key is compared where it stands.
    int n = length < 0 ? 0 : (length > kIsamKeyBuffer ? kIsamKeyBuffer : length);
    char x[kIsamKeyBuffer + 1], y[kIsamKeyBuffer + 1];
    const char* p = reinterpret_cast<const char*>(a);
    const char* q = reinterpret_cast<const char*>(b);
    if (std::memchr(a, 0, static_cast<std::size_t>(n)) == nullptr) {
        std::memcpy(x, a, static_cast<std::size_t>(n));
        x[n] = '\0';
        p = x;
    }
    if (std::memchr(b, 0, static_cast<std::size_t>(n)) == nullptr) {
        std::memcpy(y, b, static_cast<std::size_t>(n));
        y[n] = '\0';
        q = y;
    }
    return CollateExact ? FoldCompareExact(p, q) : FoldCompare(p, q);
}

// DBFile ---------------------------------------------------------------------------------------------------

namespace {

constexpr int kWrite = 0x002, kRead = 0x001, kExclusive = 0x800, kShared = 0x400, kNeverCreate = 0x200;

int isam_mode(int flags) {
    int mode = 0;
    if (flags & kWrite)
        mode |= kIsamReadWrite;
    else if (flags & kRead)
        mode |= kIsamReadOnly;
    if (flags & kExclusive)
        mode |= kIsamExclusive;
    else if (flags & kShared)
        mode |= kIsamShared;
    return mode;
}

} // namespace

DBFile::DBFile(const char* name, int flags) {
    Open(name, flags);
}

DBFile::~DBFile() {
    CloseFiles();
    delete[] keys_;
    delete place_;
}

// Types 3 and 4 are the trees' 2-byte and 4-byte number keys; type 8 is the one CollateKeys
// compares. An unknown type becomes 0.
int DBFile::MapKeyType(int type) {
    switch (type) {
    case 0:
        return 3;
    case 1:
        return 4;
    case 2:
        return 1;
    case 3:
        return 8;
    default:
        return 0;
    }
}

// Call this while the database is closed: Open sizes buffer_ by maximum_, and later packing zeroes
// maximum_ bytes of it.
void DBFile::Describe(DBRecord& p) {
    minimum_ = static_cast<int16_t>(p.MinLength());
    maximum_ = static_cast<int16_t>(p.MaxLength());
    step_ = static_cast<int16_t>(p.SizeStep());
    int count = p.KeyCount();
    delete[] keys_;
    keys_ = nullptr;
    key_count_ = 0;
    if (count <= 0) return;
    keys_ = new (std::nothrow) KeyInfo[count];
    if (!keys_) return;
    for (int i = 0; i < count; ++i)
        keys_[i] = {static_cast<int16_t>(p.KeyOffset(i)), static_cast<int16_t>(p.KeyLength(i)),
                    static_cast<int16_t>(p.KeyType(i))};
    // Set last, so that a failed allocation leaves a consistent state without keys.
    key_count_ = static_cast<int16_t>(count);
}

void DBFile::ClearKeys() {
    key_count_ = 0;
}

int16_t* DBFile::MakeKeyList() const {
    if (!keys_ || key_count_ < 1) return nullptr;
    int16_t* list = new (std::nothrow) int16_t[3 * key_count_ + 1];
    if (!list) return nullptr;
    for (int i = 0; i < key_count_; ++i) {
        list[3 * i] = keys_[i].offset;
        list[3 * i + 1] = keys_[i].length;
        list[3 * i + 2] = static_cast<int16_t>(MapKeyType(keys_[i].type) | kIsamKeyDuplicates);
    }
    list[3 * key_count_] = -1;
    return list;
}

int DBFile::Create(const char* name) {
    int16_t* list = MakeKeyList();
    if (!list) return status_ = 8;
    status_ = isam_create_var(name, list, minimum_, maximum_, step_) == 0 ? 0 : 1;
    delete[] list;
    return status_;
}

int DBFile::Open(const char* name, int flags) {
    if (!name) return 1;
    CloseFiles();
    isam_set_comparator(CollateKeys);
    CollateExact = 1;
    int mode = isam_mode(flags);
    open_flags_ = static_cast<int16_t>(flags);
    handle_ = isam_open(name, mode);
    // Made here, or by another copy that was making it at the same time.
    if (!handle_ && (flags & kWrite) && !(flags & kNeverCreate) &&
        (Create(name) == 0 || isam_exists(name) == 2))
        handle_ = isam_open(name, mode);
    if (handle_) {
        open_ = 1;
        current_index_ = 0;
        current_ = 0;
        locked_ = 0;
        buffer_ = isam_alloc_record(handle_, maximum_);
        if (!buffer_) CloseFiles();
    }
    return status_ = open_ ? 0 : 1;
}

void DBFile::Close() {
    CloseFiles();
}

void DBFile::CloseFiles() {
    if (!open_) return;
    EndHold();
    Unlock();
    Flush();
    isam_free_record(buffer_);
    buffer_ = nullptr;
    isam_close(handle_);
    handle_ = nullptr;
    open_ = 0;
}

bool DBFile::Exists(const char* name) {
    return name && isam_exists(name) == 2;
}

int DBFile::Remove(const char* name) {
    return isam_remove(name);
}

int DBFile::Flush() {
    return open_ ? isam_flush(handle_) : 0;
}

int32_t DBFile::Count() {
    return open_ ? isam_count(handle_) : -1;
}

void DBFile::SetIndex(int index) {
    if (!open_ || index == current_index_) return;
    current_index_ = static_cast<int16_t>(index);
    isam_select_index(handle_, index);
    if (flush_after_change_) Flush();
}

void DBFile::SyncRecNo() {
    current_ = isam_current(handle_);
}

void DBFile::Unpack(DBRecord& record) {
    // A negative result of the last read is passed on as length 0.
    record.UnpackFrom(buffer_, last_length_ > 0 ? last_length_ : 0);
    record.SetRecNo(current_);
}

int DBFile::Find(DBRecord& key, DBRecord& result, int exact) {
    if (!open_) return status_ = 9;
    if (key.PackTo(buffer_, maximum_) == 1) return 8;
    CollateExact = static_cast<int16_t>(exact ? 1 : 0);
    int r = exact ? isam_find_exact(handle_, buffer_) : isam_find_ge(handle_, buffer_);
    CollateExact = 1;
    walk_direction_ = 0;
    last_length_ = static_cast<int16_t>(r);
    if (r > 0) { // also -4, a record without data, finds nothing
        status_ = 0;
        SyncRecNo();
        Unpack(result);
    } else {
        status_ = 2;
    }
    if (flush_after_change_) Flush();
    return status_;
}

int DBFile::ResultOfStep(int result, int16_t end_position) {
    // Steps one after another in one direction pass each record once: more of them than there are records go
    // round a damaged index, and the walk fails. A step the other way, or one that ends the walk, starts
    // anew. The records are counted anew at each step (as the step's lock read them), and the most of them
    // counts: another copy's deletes do not cut a walk short.
    const int8_t direction = end_position == kIsamAtEnd ? 1 : end_position == kIsamAtBeginning ? -1 : 0;
    const int32_t records = isam_count(handle_);
    if (direction == 0 || direction != walk_direction_) {
        walk_steps_ = 0;
        walk_records_ = 0;
    }
    walk_direction_ = direction;
    walk_records_ = std::max(walk_records_, records);
    if (direction != 0 && result != -1 && isam_position(handle_) == end_position)
        walk_direction_ = 0; // the walk ended
    else if (direction != 0 && ++walk_steps_ > walk_records_)
        result = -1;
    last_length_ = static_cast<int16_t>(result);
    if (result == -1 || (end_position != 0 && isam_position(handle_) == end_position) ||
        (end_position != 0 && isam_current(handle_) == 0))
        return status_ = 1;
    SyncRecNo();
    return status_ = 0;
}

int DBFile::First() {
    if (!open_) return status_ = 9;
    return ResultOfStep(isam_first(handle_, buffer_), 0);
}

int DBFile::Last() {
    if (!open_) return status_ = 9;
    return ResultOfStep(isam_last(handle_, buffer_), 0);
}

int DBFile::Next() {
    if (!open_) return status_ = 9;
    return ResultOfStep(isam_next(handle_, buffer_), kIsamAtEnd);
}

int DBFile::Prev() {
    if (!open_) return status_ = 9;
    return ResultOfStep(isam_prev(handle_, buffer_), kIsamAtBeginning);
}

int DBFile::GoTo(int32_t recno) {
    if (!open_) return status_ = 9;
    bool again = recno == -1;
    if (again) recno = isam_current(handle_);
    int r = isam_read(handle_, recno, buffer_);
    walk_direction_ = 0;
    last_length_ = static_cast<int16_t>(r);
    if (r == -1) return status_ = 1;
    current_ = isam_current(handle_);
    return status_ = (again || current_ == recno) ? 0 : 1;
}

bool DBFile::Hold() {
    if (!open_ || hold_ >= 0) return false;
    hold_ = ismu_lock(handle_, kIsmuData);
    return hold_ >= 0;
}

void DBFile::EndHold() {
    if (hold_ < 0) return;
    if (open_) ismu_unlock(handle_, hold_);
    hold_ = -1;
    if (place_ != nullptr) place_->current = 0; // a place stands only within its hold
}

int DBFile::StepKey(int direction, int32_t* recno, uint8_t* key, int size) {
    if (!open_) return -1;
    uint8_t bytes[kIsamKeyBuffer] = {};
    int32_t r = isam_step_entry(handle_, direction, bytes);
    if (r <= 0) return r < 0 ? -1 : 0;
    current_ = r;
    if (recno) *recno = r;
    if (key && size > 0)
        std::memcpy(key, bytes, static_cast<std::size_t>(std::min<int>(size, kIsamKeyBuffer)));
    return 1;
}

void DBFile::KeepPlace() {
    if (!open_) return;
    if (place_ == nullptr) place_ = new (std::nothrow) isam_place{};
    if (place_ != nullptr) isam_keep_place(handle_, place_);
}

int DBFile::ReturnToPlace() {
    if (!open_ || place_ == nullptr || hold_ < 0 || isam_return_to(handle_, place_) != 0) return -1;
    current_ = place_->current;
    walk_direction_ = 0;
    return 0;
}

int DBFile::Read(int32_t recno, DBRecord& record) {
    if (!open_ || recno < 1) return 1;
    uint8_t* into = isam_alloc_record(handle_, maximum_);
    if (!into) return 1;
    int r = isam_fetch(handle_, recno, into);
    int status = r >= 0 ? 0 : 1;
    if (status == 0) {
        record.UnpackFrom(into, r);
        record.SetRecNo(recno);
    }
    isam_free_record(into);
    return status;
}

int DBFile::Reread(int32_t recno) {
    int r = isam_fetch(handle_, recno, buffer_);
    last_length_ = static_cast<int16_t>(r);
    if (r < 0) return status_ = 1;
    current_ = recno;
    return status_ = 0;
}

// Unpacks what the last operation left in buffer_ without reading the file, and returns that
// operation's status.
int DBFile::Get(DBRecord& record) {
    if (!open_) return 9;
    Unpack(record);
    return status_;
}

bool DBFile::IsReadOnly() const {
    return open_ && isam_read_only(handle_);
}

int DBFile::Insert(DBRecord& record) {
    busy_ = 0;
    if (!open_ || !(open_flags_ & kWrite)) return status_ = 9;
    if (record.PackTo(buffer_, maximum_) == 1) return 8;
    int length = record.PackedSize();
    uint32_t reports = mu_error_reports();
    if (isam_insert_var(handle_, buffer_, length) == length) {
        status_ = 0;
        SyncRecNo();
        record.SetRecNo(current_);
    } else {
        status_ = 2;
        busy_ = mu_error_reports() != reports && mu_error.code == dbcode::kLockRefused;
    }
    if (flush_after_change_) Flush();
    return status_;
}

int DBFile::LockRecNo(int32_t recno) {
    // A record never stored (number -1) is not taken for the current one: it has no lock to get.
    if (locked_ || recno < 1) return 1;
    // The record has to become current first, because ismu_lock_record gets only the handle and no
    // number.
    if (GoTo(recno) != 0) return 1;
    if (ismu_lock_record(handle_) != 0) return 2;
    locked_record_ = recno;
    locked_ = 1;
    return 0;
}

// Moves the current record to the locked one and changes status_ through GoTo, which is why Update
// and Release set their status afterwards. If the release fails, locked_ stays 1.
int DBFile::UnlockRecord() {
    if (!locked_) return 1;
    // The record is read again as it is stored; the lock goes by its number, also when that read fails.
    GoTo(locked_record_);
    if (ismu_unlock_recno(handle_, locked_record_) != 0) return 1;
    locked_ = 0;
    return 0;
}

int DBFile::Unlock() {
    UnlockRecord();
    return 0;
}

int DBFile::Lock(DBRecord* record) {
    if (!open_ || !record) return status_ = 9;
    const int32_t recno = record->RecNo();
    int16_t result = 1;
    // The record is read and its lock taken under one hold of the data lock: the record read is the one
    // stored when the lock was granted, and the lock's entry is written once. The read is the store's
    // alone: a record that the store holds has its index entry (every change of both is one change), and
    // nothing after the lock steps from the index position a search would set.
    int bits = locked_ || recno < 1 ? -1 : ismu_lock(handle_, kIsmuData);
    if (bits >= 0) {
        bool granted = Reread(recno) == 0 && ismu_lock_recno(handle_, recno) == 0;
        if (!granted) {
            ismu_drop(handle_, bits);
        } else if (ismu_unlock(handle_, bits) == 0) {
            locked_record_ = recno;
            locked_ = 1;
            result = 0;
            Unpack(*record);
        }
    }
    status_ = result;
    if (flush_after_change_) Flush();
    return status_;
}

int DBFile::Update(DBRecord* record) {
    if (!open_) return status_ = 9;
    if (!record) return status_;
    if (!locked_ || record->RecNo() != locked_record_) {
        Unlock();
        return status_ = 11;
    }
    // The record is read again, written and its lock given up under one hold of the data lock: the write
    // and the lock's release reach the file together.
    // The record is read as stored (its serial and keys into the handle's buffer); while this copy holds its
    // lock nobody else changes or deletes it, so its index entry stays as the lock found it.
    int bits = ismu_lock(handle_, kIsmuData);
    if (bits < 0 || Reread(record->RecNo()) != 0) {
        if (bits >= 0) ismu_drop(handle_, bits);
        status_ = 3;
        if (flush_after_change_) Flush();
        return status_;
    }
    if (record->PackTo(buffer_, maximum_) == 1) {
        ismu_drop(handle_, bits);
        return 8;
    }
    int length = record->PackedSize();
    const bool written = isam_update_var(handle_, buffer_, length) == length;
    // A write in place of a change that wrote nothing before is a whole change of its own (vlen3.h), ended
    // already: a failed write-back below then takes back only the release.
    const bool ended = written && !isam_change_pending(handle_);
    if (!written) {
        // The change is undone as a whole; the record is read again as stored and its lock given up, so
        // that no caller takes a lost change for a stored one.
        ismu_drop(handle_, bits);
        status_ = 1;
        UnlockRecord();
        status_ = 1;
        if (flush_after_change_) Flush();
        return status_;
    }
    bool released = ismu_unlock_recno(handle_, locked_record_) == 0;
    if (ismu_unlock(handle_, bits) != 0) {
        // The write-back failed: the change is undone, the release with it (the record stays locked); a
        // write that had ended before stays stored.
        status_ = ended ? 2 : 1;
    } else {
        // 2 says the record was written and only its release failed.
        if (released) locked_ = 0;
        status_ = released ? 0 : 2;
    }
    if (flush_after_change_) Flush();
    return status_;
}

int DBFile::Release() {
    if (!open_) return status_ = 9;
    Unlock();
    return status_ = 0;
}

int DBFile::Delete(DBRecord& record) {
    deleted_ = 0;
    if (!open_) return status_ = 9;
    int32_t recno = record.RecNo();
    // The record's lock, the delete and the read of the record that becomes current, under one hold of the
    // data lock: one change, written back once.
    int bits = locked_ || recno < 1 ? -1 : ismu_lock(handle_, kIsmuData);
    if (bits < 0 || GoTo(recno) != 0 || ismu_lock_record(handle_) != 0) {
        if (bits >= 0) ismu_drop(handle_, bits);
        status_ = 1;
    } else if (isam_delete(handle_) == -1) {
        ismu_drop(handle_, bits); // undone, the lock's entry with it
        status_ = 2;
    } else {
        // The store dropped the deleted record's lock itself.
        int16_t next = static_cast<int16_t>(GoTo(-1));
        if (ismu_unlock(handle_, bits) == 0) {
            deleted_ = 1;
            status_ = next;
        } else {
            status_ = 2;
        }
    }
    if (flush_after_change_) Flush();
    return status_;
}
