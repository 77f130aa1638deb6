// journal: rollback journal of the record database's files (see journal.h for the contract and the format).
#include "isam/journal.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <random>

#include "isam/dbbytes.h"
#include "isam/mu.h"
#include "platform/dos/dos.h"

namespace {

constexpr const char* kSource = "journal.cpp";
constexpr char kMagic[8] = {'Q', 'V', 'J', 'R', 'N', 'L', '0', '3'};
// The journal of the earlier build, whose records are checked by FNV-1a: still played back.
constexpr char kMagicFnv[8] = {'Q', 'V', 'J', 'R', 'N', 'L', '0', '2'};
constexpr int kJournalHead = 16; // magic, salt, reserved
constexpr int kHead = 16;
constexpr int kCheck = 4;
constexpr uint8_t kFileRecord = 1;
constexpr uint8_t kBytesRecord = 2;
constexpr int64_t kPage = 4096;
// Runs of altered bytes closer than this are saved as one.
constexpr int64_t kJoin = 16;

constexpr const char* kSuffix = "-journal";
constexpr int kLockTries = 10;

constexpr int kNoFunction = 0; // the journal's reports carry no function id

int fail(int code, int line) {
    return mu_set_error(kSource, kNoFunction, code, line);
}

// Byte 0 of the file in up to 10 tries (the header lock's protocol, mu.h).
bool take_lock(int handle) {
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        if (mu_lock_byte(handle) == 0) return true;
        mu_yield();
    }
    return false;
}

uint32_t fnv1a(const uint8_t* p, std::size_t n, uint32_t h = 2166136261u) {
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 16777619u;
    }
    return h;
}

// The check of a record in a journal of the earlier build: FNV-1a of the salt and the record's bytes.
uint32_t record_check_fnv(uint32_t salt, const uint8_t* record, std::size_t n) {
    uint8_t s[4];
    db_put32(s, static_cast<int32_t>(salt));
    return fnv1a(record, n, fnv1a(s, sizeof s));
}

uint64_t load64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

uint64_t mix64(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

// The check of a record (journal.h): each 8 bytes mixed on their own and folded into the running value,
// which only the fold's multiply chains; then the rest and the length.
uint32_t record_check(uint32_t salt, const uint8_t* record, std::size_t n) {
    constexpr uint64_t kPrime = 0x9e3779b97f4a7c15ull;
    uint64_t h = mix64(salt ^ (static_cast<uint64_t>(n) * kPrime));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) h = (h ^ mix64(load64(record + i) + kPrime)) * kPrime + 0x632be59bd9b4e019ull;
    uint64_t last = 0;
    for (std::size_t k = n; k > i; --k) last = last << 8 | record[k - 1];
    h = mix64(h ^ mix64(last ^ kPrime));
    return static_cast<uint32_t>(h ^ (h >> 32));
}

// A salt for each change. The records that earlier changes left in the journal file must not pass for the
// present one's: the changes of one journal take their salts one after another, under its lock, so the
// monotonic clock (one for every process of the machine) reads a later time for each; it is mixed with a
// random start of this process. A count on from a random start alone would not do: the copies that a process
// forks after it used the journal count on from the same start, so that their n-th changes share one salt.
uint32_t fresh_salt() {
    static const uint64_t start = [] {
        std::random_device source;
        return static_cast<uint64_t>(source()) << 32 | source();
    }();
    const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const uint64_t h = mix64(start ^ mix64(now));
    return static_cast<uint32_t>(h ^ (h >> 32));
}

void put64(uint8_t* p, int64_t v) {
    db_put32(p, static_cast<int32_t>(static_cast<uint64_t>(v) & 0xffffffffu));
    db_put32(p + 4, static_cast<int32_t>(static_cast<uint64_t>(v) >> 32));
}
int64_t get64(const uint8_t* p) {
    return static_cast<int64_t>(static_cast<uint64_t>(static_cast<uint32_t>(db_get32(p))) |
                                static_cast<uint64_t>(static_cast<uint32_t>(db_get32(p + 4))) << 32);
}

std::string last_component(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string directory_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Adds one record to the ones waiting for the journal file.
int append_record(DbJournal* j, uint8_t kind, int file, int64_t value, const void* data, std::size_t n) {
    std::size_t at = j->pending.size();
    j->pending.resize(at + kHead + n + kCheck);
    uint8_t* record = j->pending.data() + at;
    std::memset(record, 0, kHead);
    record[0] = kind;
    record[1] = static_cast<uint8_t>(file);
    db_put32(record + 4, static_cast<int32_t>(n));
    put64(record + 8, value);
    if (n > 0) std::memcpy(record + kHead, data, n);
    uint32_t check = record_check(j->salt, record, kHead + n);
    db_put32(record + kHead + n, static_cast<int32_t>(check));
    return 0;
}

// Writes the waiting records into the journal file, in one write.
int flush_records(DbJournal* j) {
    if (j->pending.empty()) return 0;
    int64_t n = static_cast<int64_t>(j->pending.size());
    if (dos::write_at(j->handle, j->end, j->pending.data(), j->pending.size()) != n)
        return fail(dbcode::kShortWrite, __LINE__);
    j->end += n;
    j->pending.clear();
    j->written = true;
    return 0;
}

int record_file(DbJournal* j, int file) {
    DbJournal::File& f = j->files[file];
    if (f.recorded) return 0;
    if (append_record(j, kFileRecord, file, f.made ? -1 : f.start, f.name.data(), f.name.size()) != 0)
        return -1;
    f.recorded = true;
    return 0;
}

int save_header(DbJournal* j, int file, int size);
std::vector<std::pair<int64_t, int64_t>> unsaved(const DbJournal::File& f, int64_t first, int64_t end);
void mark_saved(DbJournal::File& f, int64_t first, int64_t end);

// The first write of the file in this change records its length (and, with the journal file in use, saves
// its header).
int touch(DbJournal* j, int file) {
    DbJournal::File& f = j->files[file];
    j->changing = true;
    if (f.start >= 0) return 0;
    int64_t size = dos::handle_size(f.handle);
    if (size < 0) return fail(dbcode::kShortRead, __LINE__);
    f.start = size;
    if (j->handle >= 0) return record_file(j, file) == 0 && save_header(j, file, 0) == 0 ? 0 : -1;
    return 0;
}

// Appends the old bytes of [first, end) of the file that are not saved yet, read from the file now.
int save_range(DbJournal* j, int file, int64_t first, int64_t end) {
    DbJournal::File& f = j->files[file];
    end = std::min(end, f.start);
    if (first >= end) return 0;
    for (auto [at, last] : unsaved(f, first, end)) {
        std::vector<uint8_t> old(static_cast<std::size_t>(last - at));
        if (dos::read_at(f.handle, at, old.data(), old.size()) != static_cast<int64_t>(old.size()))
            return fail(dbcode::kShortRead, __LINE__);
        if (append_record(j, kBytesRecord, file, at, old.data(), old.size()) != 0) return -1;
    }
    mark_saved(f, first, end);
    return 0;
}

// Appends the old bytes of [first, first + n) of the file, given, that are not saved yet.
int save_known(DbJournal* j, int file, int64_t first, const uint8_t* old, int64_t n) {
    DbJournal::File& f = j->files[file];
    int64_t end = std::min(first + n, f.start);
    if (first >= end) return 0;
    for (auto [at, last] : unsaved(f, first, end))
        if (append_record(j, kBytesRecord, file, at, old + (at - first),
                          static_cast<std::size_t>(last - at)) != 0)
            return -1;
    mark_saved(f, first, end);
    return 0;
}

// A file's header, when it has one the change did not make.
int save_header(DbJournal* j, int file, int size = 0) {
    const DbJournal::File& f = j->files[file];
    if (size == 0) size = f.header_size;
    if (size <= 0 || f.made || f.handle < 0) return 0;
    if (f.header_known != nullptr) return save_known(j, file, 0, f.header_known, size);
    return save_range(j, file, 0, size);
}

// Ranges of [first, end) whose old bytes are not yet saved.
std::vector<std::pair<int64_t, int64_t>> unsaved(const DbJournal::File& f, int64_t first, int64_t end) {
    std::vector<std::pair<int64_t, int64_t>> out;
    auto it = f.saved.upper_bound(first);
    if (it != f.saved.begin()) --it;
    int64_t at = first;
    for (; it != f.saved.end() && it->first < end && at < end; ++it) {
        if (it->second <= at) continue;
        if (it->first > at) out.push_back({at, std::min(it->first, end)});
        at = std::max(at, it->second);
    }
    if (at < end) out.push_back({at, end});
    return out;
}

void mark_saved(DbJournal::File& f, int64_t first, int64_t end) {
    auto it = f.saved.upper_bound(first);
    if (it != f.saved.begin() && std::prev(it)->second >= first) {
        --it;
        first = it->first;
        end = std::max(end, it->second);
        it = f.saved.erase(it);
    }
    while (it != f.saved.end() && it->first <= end) {
        end = std::max(end, it->second);
        it = f.saved.erase(it);
    }
    f.saved[first] = end;
}

// Opens the journal file (made when there is none) for the change under way: the journal header with the
// change's salt, the records of the files written so far and the old bytes of the first file's header go
// before everything else, and the first file's mark is set to be written (see write_mark).
int open_journal(DbJournal* j) {
    if (j->handle >= 0) return 0;
    // The permissions of the record files themselves (0666 before the umask): every copy that may change
    // the files may have to play the journal back and remove it.
    int h = dos::open_shared(j->path.c_str());
    if (h < 0) {
        h = dos::create_new(j->path.c_str(), 0666);
        j->created = h >= 0;
    }
    if (h < 0) return fail(dbcode::kCreate, __LINE__);
    j->handle = h;
    j->end = 0;
    j->salt = fresh_salt();
    j->pending.assign(kJournalHead, 0);
    std::memcpy(j->pending.data(), kMagic, sizeof kMagic);
    db_put32(j->pending.data() + sizeof kMagic, static_cast<int32_t>(j->salt));
    for (std::size_t i = 0; i < j->files.size(); ++i) {
        if (j->files[i].start < 0) continue;
        if (record_file(j, static_cast<int>(i)) != 0 || save_header(j, static_cast<int>(i), 0) != 0)
            return -1;
    }
    DbJournal::File* first = j->files.empty() ? nullptr : &j->files[0];
    if (j->header_size > 0 && first != nullptr && first->handle >= 0 && !first->made) {
        if (touch(j, 0) != 0) return -1;
        if (first->start >= j->header_size) {
            if (save_header(j, 0, j->header_size) != 0) return -1;
            j->mark_pending = j->mark_offset >= 0 && j->mark_offset + 2 <= j->header_size;
        }
    }
    return 0;
}

// Sets the first file's header mark to "changed", once the records before it are in the journal file.
int write_mark(DbJournal* j) {
    if (!j->mark_pending) return 0;
    uint8_t mark[2];
    db_put16(mark, kJournalMarkChanged);
    if (dos::write_at(j->files[0].handle, j->mark_offset, mark, sizeof mark) != sizeof mark)
        return fail(dbcode::kShortWrite, __LINE__);
    j->mark_pending = false;
    j->marked = true;
    return 0;
}

// Saves the old bytes that a write of data at offset alters and that are not saved yet, for the part of the
// write before the file's length at the change's start.
int save_altered(DbJournal* j, int file, int64_t offset, const uint8_t* data, std::size_t n) {
    DbJournal::File& f = j->files[file];
    int64_t end = std::min(offset + static_cast<int64_t>(n), f.start);
    if (offset >= end) return 0;
    for (const std::pair<int64_t, int64_t>& span : unsaved(f, offset, end)) {
        const int64_t first = span.first, last = span.second;
        std::vector<uint8_t> old(static_cast<std::size_t>(last - first));
        if (dos::read_at(f.handle, first, old.data(), old.size()) != static_cast<int64_t>(old.size()))
            return fail(dbcode::kShortRead, __LINE__);
        // Runs of bytes that the write alters, joined across short equal stretches.
        int64_t run = -1, run_end = -1;
        auto flush_run = [&]() -> int {
            if (run < 0) return 0;
            if (open_journal(j) != 0) return -1;
            if (append_record(j, kBytesRecord, file, run, old.data() + (run - first),
                              static_cast<std::size_t>(run_end - run)) != 0)
                return -1;
            mark_saved(f, run, run_end);
            run = -1;
            return 0;
        };
        for (int64_t at = first; at < last; ++at) {
            if (old[static_cast<std::size_t>(at - first)] == data[at - offset]) continue;
            if (run >= 0 && at - run_end > kJoin && flush_run() != 0) return -1;
            if (run < 0) run = at;
            run_end = at + 1;
        }
        if (flush_run() != 0) return -1;
    }
    return 0;
}

void reset(DbJournal* j) {
    if (j->handle >= 0) dos::close_file(j->handle);
    j->handle = -1;
    j->end = 0;
    j->changing = false;
    j->made = false;
    j->mark_pending = false;
    j->marked = false;
    j->written = false;
    j->created = false;
    j->pending.clear();
    for (DbJournal::File& f : j->files) {
        f.start = -1;
        f.made = false;
        f.recorded = false;
        f.saved.clear();
    }
}

struct Saved {
    int file;
    int64_t offset;
    std::vector<uint8_t> bytes;
};

// Plays back the journal file at path: 1 done and removed, 0 none there with records (or, with made_only,
// none that made its first file), -1 failed (it stays). With lock, the header locks of the journal's files
// other than the caller's are taken for the time of the playback (the writer that left the journal held
// them; an abort's caller holds them still).
int play_back(const std::string& path, bool lock, bool made_only = false) {
    if (!dos::exists(path.c_str())) return 0;
    int h = dos::open_shared(path.c_str());
    if (h < 0) return fail(dbcode::kOpen, __LINE__);
    int64_t size = dos::handle_size(h);
    std::vector<uint8_t> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    bool whole = size >= 0 && dos::read_at(h, 0, bytes.data(), bytes.size()) == size;
    dos::close_file(h);
    if (!whole) return fail(dbcode::kShortRead, __LINE__);

    struct Target {
        std::string name;
        int64_t start;
        int handle = -1;
    };
    std::vector<Target> targets;
    std::map<int, std::size_t> current; // file number -> its latest file record
    std::vector<Saved> saved;
    const bool fnv =
        bytes.size() >= kJournalHead && std::memcmp(bytes.data(), kMagicFnv, sizeof kMagicFnv) == 0;
    if (bytes.size() >= kJournalHead && (fnv || std::memcmp(bytes.data(), kMagic, sizeof kMagic) == 0)) {
        const auto check_of = fnv ? record_check_fnv : record_check;
        const uint32_t salt = static_cast<uint32_t>(db_get32(bytes.data() + sizeof kMagic));
        std::size_t at = kJournalHead;
        while (at + kHead + kCheck <= bytes.size()) {
            const uint8_t* r = bytes.data() + at;
            uint32_t n = static_cast<uint32_t>(db_get32(r + 4));
            if (n > bytes.size() - at - kHead - kCheck) break;
            uint32_t check = static_cast<uint32_t>(db_get32(r + kHead + n));
            if (check_of(salt, r, kHead + n) != check) break;
            int file = r[1];
            if (r[0] == kFileRecord) {
                current[file] = targets.size();
                targets.push_back(
                    Target{std::string(reinterpret_cast<const char*>(r + kHead), n), get64(r + 8)});
            } else if (r[0] == kBytesRecord && current.count(file)) {
                saved.push_back({static_cast<int>(current[file]), get64(r + 8),
                                 std::vector<uint8_t>(r + kHead, r + kHead + n)});
            } else {
                break;
            }
            at += kHead + n + kCheck;
        }
    }
    std::string dir = directory_of(path);
    // The journal lies beside the file whose lock the caller holds: PATH-journal.
    std::string lock_name = last_component(path.substr(0, path.size() - std::strlen(kSuffix)));
    // A journal without records belongs to no change that wrote anything (it stays, for the next change).
    if (targets.empty()) return 0;
    if (made_only && std::none_of(targets.begin(), targets.end(),
                                  [&](const Target& t) { return t.name == lock_name && t.start < 0; }))
        return 0;
    // Every file is opened (once, also when the journal names it twice: it left the journal and came back)
    // and, but for the caller's, locked, before anything is written.
    std::map<std::string, int> handles;
    auto close_all = [&] {
        for (auto& [name, h] : handles)
            if (h >= 0) dos::close_file(h); // drops its lock too
    };
    for (Target& t : targets) {
        if (t.name.empty() || t.name.find('/') != std::string::npos) {
            close_all();
            return fail(dbcode::kOpen, __LINE__);
        }
        if (handles.count(t.name) || t.start < 0) continue; // made by the change: removed below
        std::string target = dir + t.name;
        int fh = -1;
        if (dos::exists(target.c_str())) {
            fh = dos::open_shared(target.c_str());
            if (fh < 0) {
                close_all();
                return fail(dbcode::kOpen, __LINE__);
            }
            // A file of the journal other than the one whose lock the caller holds has a header lock of its
            // own, which its other users (a flush or close of an index file) take without the caller's: the
            // playback waits for it.
            if (lock && t.name != lock_name && !take_lock(fh)) {
                dos::close_file(fh);
                close_all();
                return fail(dbcode::kLockRefused, __LINE__);
            }
        }
        handles[t.name] = fh;
    }
    bool ok = true;
    for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
        const Target& t = targets[static_cast<std::size_t>(it->file)];
        auto h = handles.find(t.name);
        if (h == handles.end() || h->second < 0) continue;
        if (dos::write_at(h->second, it->offset, it->bytes.data(), it->bytes.size()) !=
            static_cast<int64_t>(it->bytes.size()))
            ok = fail(dbcode::kShortWrite, __LINE__) == 0;
    }
    // Each file back to its length when the change began (the least, when named twice).
    std::map<std::string, int64_t> lengths;
    for (const Target& t : targets)
        if (t.start >= 0 && (!lengths.count(t.name) || t.start < lengths[t.name])) lengths[t.name] = t.start;
    for (auto& [name, length] : lengths) {
        int h = handles[name];
        if (h >= 0 && dos::handle_size(h) > length && dos::set_size(h, length) != 0)
            ok = fail(dbcode::kShortWrite, __LINE__) == 0;
    }
    close_all();
    if (!ok) return -1;
    for (const Target& t : targets) {
        std::string target = dir + t.name;
        if (t.start < 0 && dos::exists(target.c_str())) dos::remove_file(target.c_str());
    }
    if (!ok) return -1;
    if (dos::remove_file(path.c_str()) != 0) return fail(dbcode::kClose, __LINE__);
    return 1;
}

} // namespace

void journal_init(DbJournal* j, const char* path) {
    reset(j);
    j->files.clear();
    j->path = std::string(path) + kSuffix;
}

void journal_set_header(DbJournal* j, int header_size, int mark_offset) {
    j->header_size = header_size;
    j->mark_offset = mark_offset;
}

int journal_add_file(DbJournal* j, int handle, const char* path, int header_size) {
    DbJournal::File f;
    f.handle = handle;
    f.path = path;
    f.name = last_component(path);
    f.header_size = header_size;
    // A number stands for one file through a whole change: places are taken again only between changes.
    for (std::size_t i = 0; i < j->files.size() && !j->changing && j->handle < 0; ++i) {
        if (j->files[i].handle < 0) {
            j->files[i] = f;
            return static_cast<int>(i);
        }
    }
    j->files.push_back(f);
    return static_cast<int>(j->files.size() - 1);
}

void journal_drop_file(DbJournal* j, int file) {
    if (file < 0 || file >= static_cast<int>(j->files.size())) return;
    j->files[file] = DbJournal::File{};
}

int journal_file_of(const DbJournal* j, int handle) {
    for (std::size_t i = 0; i < j->files.size(); ++i)
        if (j->files[i].handle == handle && handle >= 0) return static_cast<int>(i);
    return -1;
}

int journal_file_made(DbJournal* j, int file) {
    if (file < 0 || file >= static_cast<int>(j->files.size()) || j->files[file].handle < 0)
        return fail(dbcode::kArgument, __LINE__);
    j->files[file].made = true;
    j->made = true;
    if (touch(j, file) != 0 || open_journal(j) != 0) return -1;
    if (flush_records(j) != 0) return -1;
    return write_mark(j);
}

int64_t journal_write(DbJournal* j, int file, int64_t offset, const void* data, std::size_t n) {
    if (file < 0 || file >= static_cast<int>(j->files.size()) || j->files[file].handle < 0)
        return fail(dbcode::kArgument, __LINE__);
    if (touch(j, file) != 0) return -1;
    DbJournal::File& f = j->files[file];
    if (f.made && open_journal(j) != 0) return -1;
    if (save_altered(j, file, offset, static_cast<const uint8_t*>(data), n) != 0) return -1;
    if (j->handle >= 0 && (flush_records(j) != 0 || write_mark(j) != 0)) return -1;
    return dos::write_at(f.handle, offset, data, n);
}

int journal_save(DbJournal* j, int file, int64_t offset, std::size_t n) {
    if (file < 0 || file >= static_cast<int>(j->files.size()) || j->files[file].handle < 0)
        return fail(dbcode::kArgument, __LINE__);
    if (touch(j, file) != 0) return -1;
    if (offset >= j->files[file].start) return 0; // past the file's start: nothing to save
    if (open_journal(j) != 0) return -1;
    return save_range(j, file, offset, offset + static_cast<int64_t>(n));
}

int journal_save_known(DbJournal* j, int file, int64_t offset, const void* old, std::size_t n) {
    if (file < 0 || file >= static_cast<int>(j->files.size()) || j->files[file].handle < 0)
        return fail(dbcode::kArgument, __LINE__);
    if (touch(j, file) != 0) return -1;
    if (offset >= j->files[file].start) return 0;
    if (open_journal(j) != 0) return -1;
    return save_known(j, file, offset, static_cast<const uint8_t*>(old), static_cast<int64_t>(n));
}

void journal_header_known(DbJournal* j, int file, const uint8_t* header) {
    if (file >= 0 && file < static_cast<int>(j->files.size())) j->files[file].header_known = header;
}

int64_t journal_finish(DbJournal* j, int file, int64_t offset, const void* data, std::size_t n) {
    if (file < 0 || file >= static_cast<int>(j->files.size()) || j->files[file].handle < 0)
        return fail(dbcode::kArgument, __LINE__);
    bool one_page = n > 0 && offset / kPage == (offset + static_cast<int64_t>(n) - 1) / kPage;
    int64_t written;
    if (j->handle < 0 && one_page) {
        // Nothing the change altered before needs its old bytes back: the one write decides.
        written = dos::write_at(j->files[file].handle, offset, data, n);
    } else {
        written = journal_write(j, file, offset, data, n);
    }
    if (written != static_cast<int64_t>(n)) {
        journal_abort(j);
        return -1;
    }
    // A last write over the first file's mark sets it back itself.
    if (file == 0 && offset <= j->mark_offset && offset + static_cast<int64_t>(n) >= j->mark_offset + 2)
        j->marked = false;
    if (journal_end(j) != 0) return -1;
    return written;
}

int journal_end(DbJournal* j) {
    if (j->marked) {
        uint8_t mark[2];
        db_put16(mark, kJournalMarkClean);
        if (dos::write_at(j->files[0].handle, j->mark_offset, mark, sizeof mark) != sizeof mark) {
            fail(dbcode::kShortWrite, __LINE__);
            journal_abort(j);
            return -1;
        }
    }
    // A making's journal names the files it made as made: the files are whole now, and it goes.
    bool made = j->made && j->handle >= 0;
    reset(j);
    if (made) dos::remove_file(j->path.c_str());
    return 0;
}

int journal_abort(DbJournal* j) {
    if (!j->changing && j->handle < 0) return 0;
    // The journal file may hold an earlier change's records: only the present one's are played back, and
    // when none of them reached it, no write of the change altered anything.
    bool had = j->written;
    if (!had) {
        // Nothing was altered: only what the change appended goes again, and what it made.
        for (DbJournal::File& f : j->files) {
            if (f.handle < 0 || f.start < 0) continue;
            if (f.made)
                dos::remove_file(f.path.c_str());
            else if (dos::handle_size(f.handle) > f.start)
                dos::set_size(f.handle, f.start);
        }
        // A journal file of a making, or one that this change made and never wrote, goes too.
        bool remove = j->made || j->created;
        reset(j);
        if (remove) dos::remove_file(j->path.c_str());
        return 0;
    }
    // What the change made goes also when the journal file does not yet say so.
    std::vector<std::string> made;
    for (const DbJournal::File& f : j->files)
        if (f.handle >= 0 && f.made) made.push_back(f.path);
    reset(j);
    int r = play_back(j->path, false);
    if (r >= 0)
        for (const std::string& path : made)
            if (dos::exists(path.c_str())) dos::remove_file(path.c_str());
    return r < 0 ? -1 : 0;
}

int journal_recover(DbJournal* j) {
    if (j->changing || j->handle >= 0) return 0;
    return play_back(j->path, true);
}

int journal_recover_making(DbJournal* j) {
    if (j->changing || j->handle >= 0) return 0;
    return play_back(j->path, true, true);
}

bool journal_left(const DbJournal* j) {
    return dos::exists(j->path.c_str());
}

bool journal_changing(const DbJournal* j) {
    return j->changing;
}

bool journal_in_use(const DbJournal* j) {
    return j->handle >= 0;
}

void journal_remove(const DbJournal* j) {
    if (!j->changing && j->handle < 0) dos::remove_file(j->path.c_str());
}

void journal_discard(const char* path) {
    std::string journal = std::string(path) + kSuffix;
    if (dos::exists(journal.c_str())) dos::remove_file(journal.c_str());
}
