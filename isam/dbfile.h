// The object layer of the record database: DBRecord, the abstract record that packs itself into a byte
// buffer and describes its keys, and DBFile, one open variable-kind database of such records with the status
// of its last operation.
//
// DBFile status values:
//   0  success
//   1  Open or Create failed; First or Last failed; Next at the end or Prev at the beginning (or their
//      failure, also a step beyond as many steps in a row in one direction as there are records, which only
//      a damaged index gives); GoTo read another record than the one asked for, or failed; Lock refused;
//      Update failed to write; Delete refused the lock, or could not read the record that became current
//   2  Find found nothing (or failed); Insert failed (also for a duplicate); Update wrote but failed to
//      release the lock; Delete failed
//   3  Update failed to read the locked record again
//   8  Create without keys; a record whose PackedSize exceeds the maximum length in Insert, Update or Find
//      (returned, the stored status unchanged)
//   9  the database is not open; Insert without the write flag
//   11 Update of a record other than the locked one (the lock is released)
//
// Open flags: 0x002 write (ISAM read-write), 0x001 read (read-only), 0x800 exclusive, 0x400 shared, 0x200
// never create. Keys of the record type 3 (folded text) are compared by CollateKeys, within the key's length.
//
// Open (name, 0x202) gives 0 with the database open read-write and shared, or open read-only when its store
// was not closed cleanly by a program that kept no journal (IsReadOnly tells); 1 leaves it closed and
// creates nothing. Every change is whole or absent when it returns, and when its process dies (isamv3.h):
// a status other than 0 (and 2 for Update) means the change is not there.
#pragma once

#include <cstdint>
#include <ostream>

struct isam_db;
struct isam_place;

class DBRecord {
public:
    DBRecord() = default;

    int32_t RecNo() const { return recno_; }
    void SetRecNo(int32_t n) { recno_ = n; }

    // 1 when PackedSize exceeds size (nothing written); else zeroes size bytes and returns Pack's result.
    int PackTo(uint8_t* buffer, int size);
    int UnpackFrom(const uint8_t* buffer, int length) { return Unpack(buffer, length); }

    // The virtual operations, in slot order.
    virtual int Pack(uint8_t* buffer, int size) = 0;
    virtual int Unpack(const uint8_t* buffer, int length) = 0;
    virtual int KeyCount() = 0;
    virtual int KeyOffset(int i) = 0;
    virtual int KeyLength(int i) = 0;
    virtual int KeyType(int i) = 0; // 0 int16, 1 int32, 2 text, 3 folded text
    virtual int MinLength() { return 40; }
    virtual int MaxLength() { return 400; }
    virtual int SizeStep() { return 20; }
    virtual int PackedSize() = 0;
    virtual int Parse(const char* text) = 0;
    virtual int Print(std::ostream& out) = 0;

    // Packing helpers: store the value (a text with its NUL; null as the empty text) and return the address
    // behind it, or read a value and return the address behind it. GetString stores a new copy (new[]) of the
    // text, null for an empty one; DupString copies (null for null). The copies belong to the caller.
    static uint8_t* PutShort(uint8_t* buffer, int16_t value);
    static uint8_t* PutLong(uint8_t* buffer, int32_t value);
    static uint8_t* PutChar(uint8_t* buffer, uint8_t value);
    static uint8_t* PutString(uint8_t* buffer, const char* text);
    static const uint8_t* GetShort(const uint8_t* buffer, int16_t* place);
    static const uint8_t* GetLong(const uint8_t* buffer, int32_t* place);
    static const uint8_t* GetChar(const uint8_t* buffer, uint8_t* place);
    static const uint8_t* GetString(const uint8_t* buffer, char** place);
    static char* DupString(const char* text);

protected:
    // Records are deleted as their own class.
    ~DBRecord() = default;

private:
    int32_t recno_ = -1;
};

// Program-wide: 1 = folded-text keys compare exactly (FoldCompareExact), 0 = by their folded form only.
extern int16_t CollateExact;

// The comparator of the tree module for the key types it does not compare itself: type 8 (low 4 bits) by
// the folded comparison of the texts within the key's length; any other type compares equal.
int16_t CollateKeys(int16_t length, int16_t type, const uint8_t* a, const uint8_t* b);

class DBFile {
public:
    struct KeyInfo {
        int16_t offset;
        int16_t length;
        int16_t type;
    };

    DBFile(const char* name, int flags);
    ~DBFile();
    DBFile(const DBFile&) = delete;
    DBFile& operator=(const DBFile&) = delete;

    void Describe(DBRecord& prototype);
    void ClearKeys();
    // The ISAM key list (new[]; the caller deletes it), null without keys.
    int16_t* MakeKeyList() const;
    static int MapKeyType(int type);

    int Create(const char* name);
    int Open(const char* name, int flags);
    void Close();
    void CloseFiles();
    static bool Exists(const char* name);
    static int Remove(const char* name);
    int Flush();
    int32_t Count();
    int32_t CurrentRecNo() const { return current_; }
    void SetIndex(int index);

    int Find(DBRecord& key, DBRecord& result, int exact);
    int First();
    int Last();
    int Next();
    int Prev();
    int GoTo(int32_t recno);
    int Get(DBRecord& record);
    int Insert(DBRecord& record);
    int Lock(DBRecord* record);
    int Update(DBRecord* record);
    int Release();
    int Delete(DBRecord& record);
    int LockRecNo(int32_t recno);
    int UnlockRecord();
    int Unlock();
    void SyncRecNo();
    void Unpack(DBRecord& record);

    // A series of operations under one hold of the database's data lock (ismu.h): the lock is taken and the
    // files' headers read once, and written back once at EndHold when anything changed. Hold: false when
    // the lock is not had (nothing is held then). A change made under the hold ends as it would without it.
    bool Hold();
    void EndHold();
    // One step of the current index (+1 forward, else backward) that reads no record: 1 with the record
    // number reached and its key's bytes (the index's key bytes, at most size; the rest of key zeroed) given,
    // 0 at the end (beginning), -1 on failure or when the database is not open. The record reached becomes
    // the current one (GoTo reads it).
    int StepKey(int direction, int32_t* recno, uint8_t* key, int size);
    // Reads record recno into record without moving the position; 0, or the status 1 when it cannot be read.
    int Read(int32_t recno, DBRecord& record);
    // Keeps the current record's place in the current index; ReturnToPlace goes back to it without a search
    // (its record not read again) within the same Hold: 0, or -1 when no place is kept or the index changed
    // since (GoTo then does it).
    void KeepPlace();
    int ReturnToPlace();

    int Status() const { return status_; }
    bool IsOpen() const { return open_ != 0; }
    bool IsLocked() const { return locked_ != 0; }
    int16_t LastLength() const { return last_length_; }
    // Open, but read-only: its data part was found not closed cleanly by a program that kept no journal
    // (isamv3.h); every change fails.
    bool IsReadOnly() const;
    // Whether the last Delete deleted the record (also when its status is 1 because the record that became
    // current could not be read).
    bool Deleted() const { return deleted_ != 0; }
    // Whether the last Insert failed because another running copy held a lock of the database: the insert
    // may succeed when tried again.
    bool Busy() const { return busy_ != 0; }

private:
    int ResultOfStep(int result, int16_t end_position);
    // Reads record recno into the buffer and makes it the current one, without the index's check of GoTo
    // and without moving the index position: for a record this object holds locked or is locking under the
    // data lock. 0, or the status 1.
    int Reread(int32_t recno);

    isam_db* handle_ = nullptr;
    uint8_t* buffer_ = nullptr;
    int16_t last_length_ = 0;
    int32_t current_ = 0;
    KeyInfo* keys_ = nullptr;
    uint8_t open_ = 0;
    int16_t status_ = 0;
    int16_t minimum_ = 0;
    int16_t maximum_ = 0;
    int16_t step_ = 0;
    uint8_t locked_ = 0;
    int32_t locked_record_ = 0;
    int16_t key_count_ = 0;
    int16_t current_index_ = 0;
    int16_t open_flags_ = 0;
    int16_t flush_after_change_ = 1;
    uint8_t deleted_ = 0;
    uint8_t busy_ = 0;
    int hold_ = -1;               // the locks Hold took (ismu), -1 while none is held
    isam_place* place_ = nullptr; // KeepPlace's, made at its first use
    // Steps in one direction (walk_direction_: 1 Next, -1 Prev, 0 none) since the last First, Last, Find or
    // GoTo, the step that reached an end, or a step the other way; the most records counted meanwhile.
    int32_t walk_steps_ = 0;
    int32_t walk_records_ = 0;
    int8_t walk_direction_ = 0;
};
