// journal: the rollback journal that makes every change of the record database's files whole or absent
// when the process making it dies (killed, crashed) at any point.
//
// A journal serves the files of one header lock: a block file (flen3), or a store's NAME.mp and NAME.st
// (vlen3); an indexed database's index files join its data part's journal while the database's data lock
// is held (isamv3), so that one change of the store and the indexes is one change of one journal.
//
// A change is every write made to the journal's files from its first write to its end; its writer holds
// the lock all that time (or uses the files exclusively, flen3). Before a write alters bytes that a file
// held when the change began, those bytes go into the journal file beside the journal's first file,
// PATH-journal, together with each file's length at the change's start (bytes written past that length
// need no copy: the files' headers reach them only with the change's last write). A change that only
// appends, or whose one altering write is its last and lies within one page (a write within one page is
// whole or absent when its process dies), needs no journal. At a change's first need of the journal, in one
// write: the journal header with a salt of its own, the records of the files, the old bytes of the first
// file's header and those of the write at hand; then the first file's header mark is set to "changed" (38)
// in place, unless the change made that file. A change ends in one of two ways:
// - journal_finish: its last write (as a rule the first file's header, with mark 42; for another last write
//   the mark is set back to 42 after it, journal_end): from then on the change is whole. The journal file
//   stays beside the files, closed, for the next change: its records count no more, since the header says
//   42, and the next change writes over them with another salt (of the time it began, so that the records
//   that any copy's earlier change left behind the present change's do not pass for its own).
// - journal_abort: the old bytes are written back, the files cut to their lengths of the change's start
//   and files made by the change removed; then the journal file is removed. The files are as before.
// A first file whose header mark reads 38 to the next holder of the lock (journal_recover) belongs to a
// change that ended neither way: its writer died, or failed to write the old bytes back. Nobody writes the
// files without holding the lock, and the lock is held through a whole change, so such a change will never
// go on: it is played back like an abort, by any copy, the one that left it included. A change that makes
// its first file leaves no mark: a first file whose header cannot be read, with a journal beside it that
// names the file as made, belongs to a making cut short (journal_recover_making), and its playback removes
// what the making made; a making's journal goes at its end. The journal's lock is its first file's header
// lock; its other files (a database's index files) have header locks of their own, which a flush or close
// of such a file takes alone: the playback of a journal left behind takes them too, so that nobody reads or
// writes them half played back (an abort's caller holds them already). The journal file is removed when
// the files are closed (journal_remove, under the lock): nobody holds it open outside a change.
//
// Not covered: the loss of the operating system's page cache (a power cut, a system crash). Nothing is
// synced to the disk; the order of the writes holds for every process that reads the files, not for the
// disk.
//
// Journal file (little-endian):
//
//   offset size field
//        0    8 magic "QVJRNL03" ("QVJRNL02": a journal of the earlier build, its checks FNV-1a (32-bit) of
//        the
//                 salt (4 bytes) and the record's bytes; played back all the same)
//        8    4 salt: of the change that wrote the journal; records of other salts do not count
//       12    4 reserved, 0
//       16  ... records, each:
//               0    1 kind: 1 file, 2 old bytes
//               1    1 file number (given by the writer; the records of one journal agree on it)
//               2    2 reserved, 0
//               4    4 data length n
//               8    8 kind 1: the file's length when the change began, -1 for a file the change made;
//                      kind 2: offset of the old bytes in the file
//              16    n kind 1: the file's name, its last path component (the files lie in the journal's
//                      directory); kind 2: the old bytes
//            16+n    4 check: of the salt and the 16 + n bytes before it (journal.cpp, record_check: a 64-bit
//                      mix of each 8 bytes folded in turn, then of the rest and the length, folded to 32
//                      bits)
//
// A file's record comes before its first old bytes. A record that is cut short or fails its check ends the
// journal: it was written in full before the write it serves began, so nothing after it was written.
//
// Results: 0 (or the bytes written) on success, -1 on failure with the cause in the library's error record
// (mu.h) under "journal.cpp": kCreate the journal file cannot be made, kShortWrite a write was short,
// kShortRead a read was short, kOpen a file of the journal cannot be opened, kClose the journal file cannot
// be removed.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

constexpr int16_t kJournalMarkChanged = 38; // the first file's header mark while a change with a journal runs
constexpr int16_t kJournalMarkClean = 42;   // and otherwise

struct DbJournal {
    struct File {
        int handle = -1;       // the owner's handle; -1 when the file left the journal
        std::string path;      // as the owner opened it
        std::string name;      // its last path component
        int64_t start = -1;    // length when the change began (-1: not yet written in this change)
        bool made = false;     // the change made the file
        bool recorded = false; // its file record is in the journal file
        int header_size = 0;   // its header: saved whole when the change first writes the file
        const uint8_t* header_known =
            nullptr;                      // the header's bytes as the file holds them, when its owner knows
        std::map<int64_t, int64_t> saved; // byte ranges [first, end) whose old bytes are in the journal
    };
    std::string path;          // PATH-journal
    int handle = -1;           // the journal file while a change holds it open, else -1
    int64_t end = 0;           // where the next record goes
    bool changing = false;     // a change is under way (something was written)
    uint32_t salt = 0;         // the change's, while it holds the journal file
    int header_size = 0;       // the first file's header: saved at a change's first need of the journal
    int mark_offset = -1;      // its 16-bit header mark, set to kJournalMarkChanged then (-1: none)
    bool made = false;         // the change made a file: the journal goes at its end
    bool mark_pending = false; // the first file's mark is to be set before the next write
    bool marked = false;       // the first file's mark says "changed": the change's end sets it back
    bool written = false;      // records of the change under way are in the journal file
    bool created = false;      // the change under way made the journal file
    std::vector<File> files;
    std::vector<uint8_t> pending; // records not yet in the journal file: written before the write they serve
};

// The journal of the files whose first file is path (the journal file is path + "-journal").
void journal_init(DbJournal* j, const char* path);
// The first file's header: its size and the offset of its 16-bit header mark (see above).
void journal_set_header(DbJournal* j, int header_size, int mark_offset);
// Adds a file (its open handle and its path, and the size of its header, 0 for none); its number, by which
// the writes below name it. Once the journal file is in use in a change, the header of every file the change
// writes is saved whole with the file's first write (or at once, for a file written before): a change
// writes its files' headers last, and their old bytes then need no write of the journal of their own.
int journal_add_file(DbJournal* j, int handle, const char* path, int header_size = 0);
// Takes the file out (its handle is about to close); never in the middle of a change.
void journal_drop_file(DbJournal* j, int file);
// The number of the file that has this handle, or -1.
int journal_file_of(const DbJournal* j, int handle);

// Records the file as made by the change under way (right after it was made, before its first write): an
// abort, or the playback of the journal, removes it. 0, or -1 (the journal file cannot be made or written).
int journal_file_made(DbJournal* j, int file);

// Writes n bytes at offset of the file, first saving in the journal the old bytes that it alters (see
// above). n, or -1 (the journal or the file refused the write; when the journal refused, the file is
// unchanged).
int64_t journal_write(DbJournal* j, int file, int64_t offset, const void* data, std::size_t n);
// Saves the old bytes of n bytes at offset of the file, which the change is about to overwrite, so that
// they go into the journal file with the next write's records: a change that knows what it will overwrite
// writes the journal once. The journal file is then in use. 0, or -1 (kShortRead, kCreate).
int journal_save(DbJournal* j, int file, int64_t offset, std::size_t n);
// As journal_save, with the old bytes given (the caller knows them as the file holds them).
int journal_save_known(DbJournal* j, int file, int64_t offset, const void* old, std::size_t n);
// Gives the journal the bytes of the file's header as the file holds them, for the header's save (the
// owner's image of the header as read when it took the lock; valid while it holds the lock).
void journal_header_known(DbJournal* j, int file, const uint8_t* header);

// The change's last write and its end: the write (saved first when it alters bytes not saved yet and the
// journal file is in use or the write crosses a page), then the journal file closed (removed after a
// making). n, or -1: the change is then aborted (see journal_abort) and has left nothing, unless the abort
// failed too.
int64_t journal_finish(DbJournal* j, int file, int64_t offset, const void* data, std::size_t n);
// The end of a change without a last write of its own: the first file's mark set back to 42 when the change
// set it (the write that makes the change whole), then the journal file closed (removed after a making). 0,
// or -1 when the mark cannot be written: the change is then aborted.
int journal_end(DbJournal* j);
// Undoes the change under way (nothing when none is): 0, or -1 when the old bytes could not all be written
// back (the journal file then stays for the next holder of the lock).
int journal_abort(DbJournal* j);

// Plays back the journal file of a change cut short, for a holder of the lock that found the first file's
// header mark at kJournalMarkChanged, when no change of this journal is under way: 1 played back and
// removed, 0 there was none with records, -1 it could not be played back (it stays; kLockRefused when
// another copy held the header lock of one of its files through 10 tries).
int journal_recover(DbJournal* j);
// As journal_recover, for a first file whose header cannot be read: only a journal that names that file as
// made by its change (a making cut short) is played back.
int journal_recover_making(DbJournal* j);
// Whether a journal file lies at the journal's place.
bool journal_left(const DbJournal* j);
// Whether a change is under way.
bool journal_changing(const DbJournal* j);
// Whether the change under way has written records into the journal file.
bool journal_in_use(const DbJournal* j);
// Removes the journal file (no change under way): at the close of the files, under their lock.
void journal_remove(const DbJournal* j);

// Removes a journal file at path + "-journal" without playing it back: for a file that is being made
// anew, whose name an earlier file with a journal left behind may have had.
void journal_discard(const char* path);
