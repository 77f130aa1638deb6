// UserDict: the private dictionary, an indexed record database of word cards (userdict/usercard.h) in the
// files NAME.mp, NAME.st and NAME.nx, keyed by the card's key word.
//
// Key order: the first 50 bytes of the packed card compared with FoldCompareExact (the folded key word,
// then its raw bytes); duplicate keys are allowed. Searches compare with FoldCompare only, so they land on
// the first card of a group of folded-equal key words.
//
// Meta cards: cards whose key word begins with "~@~" (MetaPrefix). Every search and every step of
// navigation passes over them. The fold table ignores '~' and '@', so a meta card sorts by the rest of its
// key: the field-names card "~@~the field names" sorts like 'the field names'. The field-names card holds
// the name of card field i in its field i + 1; when there are several, the first in key order is used.
//
// Cards handed out are new cards that the caller owns and deletes; null means none. A card carries the
// record number of its record, by which Next, Prev, Lock, Update and Delete find the record again.
//
// A change of a stored card: Lock (rereads the record into the card), change the card, then Update (writes
// and releases the lock) or Release. At most one record of a dictionary is locked at a time. A record that
// another running copy holds locked can be neither locked, written nor deleted here. A change that reports
// success is stored whole; one that reports failure is not stored at all; a copy killed in the middle of one
// leaves nothing of it (the record database's journal, isamv3.h). A record lock that a Lock, Update,
// Release or Delete wants to give up while another copy holds the database's header lock for longer than
// its tries is given up by the dictionary's next operation.
//
// Every search and step moves the database's one current position; Next and Prev set it again from a
// record number first.
#pragma once

#include <chrono>
#include <cstdint>
#include <istream>
#include <ostream>

#include "engine/plist.h"
#include "isam/dbfile.h"
#include "userdict/usercard.h"

class UserDict {
public:
    static constexpr int kNeighbourSize = 80; // bytes of one neighbour-list slot (79 characters and a NUL)
    static constexpr int kOpenFlags = 0x202;  // read-write, shared, never created by the open

    // Builds the database object, then Open(name) (a null name opens nothing).
    explicit UserDict(const char* name);
    ~UserDict();
    UserDict(const UserDict&) = delete;
    UserDict& operator=(const UserDict&) = delete;

    // Opening and closing -----------------------------------------------------------------------------

    // True when NAME is a database of the variable kind (NAME.mp exists, NAME.dt does not).
    static bool Exists(const char* name);
    // Creates the database files without opening them: 0, 1 creating failed, 8 no key table.
    int Create(const char* name);
    // Opens read-write and shared, never creating: 0, or 1 (also for a null name), leaving it closed. A
    // dictionary whose store was left not closed cleanly by a program that kept no journal opens read-only:
    // 0, and IsReadOnly says so; every change then fails.
    int Open(const char* name);
    // Closes the database; a held record lock is released.
    void Close();
    bool IsOpen() const { return db_.IsOpen(); }
    // Open, but only for reading (see Open).
    bool IsReadOnly() const;
    // Records, meta cards included; -1 when not open.
    int32_t Count();

    // Reading and navigation (new cards or null) --------------------------------------------------------

    // exact false: the first ordinary card not folded-below word, else the last ordinary card; null only
    // when there is no ordinary card. exact true: the first ordinary card folding equal to word, or null.
    UserCard* Find(const char* word, bool exact);
    // First and last ordinary card. On a database without any record: a card without slots.
    UserCard* First();
    UserCard* Last();
    // The ordinary card after (before) the record recno; null at the end (beginning) or when record recno
    // cannot be read.
    UserCard* Next(int32_t recno);
    UserCard* Prev(int32_t recno);
    // The meta card whose field 0 is exactly text; null when none.
    UserCard* FindMetaCard(const char* text);
    // The record at the current position as a new card; null when the last database operation failed.
    UserCard* ReadCurrent();
    // Reads the record at the current position into card; the status of the last database operation
    // (0 success, 9 not open).
    int Get(UserCard& card);
    // Whether field 0 of card begins with "~@~"; false for null.
    static bool IsMetaCard(const UserCard* card);
    static const char* MetaPrefix() { return "~@~"; }
    static const char* FieldNamesKey() { return "~@~the field names"; }

    // Changing --------------------------------------------------------------------------------------

    // Stores card as a new record and gives it its record number: 0, 2 the database refused it, 8 the
    // card packs into more than 800 bytes, 9 not open or not writable.
    int Insert(UserCard& card);
    // Takes the lock of card's record and reads the record again into card: 0; 1 refused (this dictionary
    // holds a lock already, another running copy holds this one, or the record cannot be read; no lock is
    // then taken); 9 not open or a null card.
    int Lock(UserCard* card);
    // Rewrites the locked record from card and releases the lock; on success the card list's card of the
    // same record takes card's texts. 0 when the record is stored as card (also when only the lock's
    // release had to wait, see above); 1 when it is not (card's record is not the locked one, the record
    // cannot be reread or written, card is too long, not open). After a failure the lock is given up.
    int Update(UserCard* card);
    // Gives up the record lock without writing: 0, or 9 when not open.
    int Release(UserCard* card);
    // Deletes card's record (taking its lock for the time of the delete); on success the card list's card
    // of the same record goes out of the list and is deleted. 0 when the record was deleted (also when it
    // was the last one, or the record that follows it cannot be read); 1 when it was not: the record cannot
    // be read, its lock is refused (this dictionary or another running copy holds a lock), or the delete
    // failed.
    int Delete(UserCard& card);

    // Field names ------------------------------------------------------------------------------------

    // Sets the name of card field i (field i + 1 of the field-names card), creating that card when there
    // is none. 0 done; 1 not done: the field-names card could not be locked, or i is below 0; 2 there was
    // none and its insert failed; 3 the field-names card could not be rewritten (its lock is released).
    int SetFieldName(int i, const char* text);
    // Copies the name of card field i into buffer: at most n - 1 bytes, NUL-ended, the rest of the n bytes
    // zeroed ("" when the card has no such field or i is below 0). 0 done (nothing written when n < 1);
    // 1 there is no field-names card (buffer unchanged).
    int GetFieldName(int i, char* buffer, int n);
    // Slots of the field-names card, 0 when there is none.
    int16_t FieldNameCount();

    // Card list: every card of one key word at once ----------------------------------------------------

    // Empties the list and fills it with every ordinary card folding equal to word, in key order; their
    // number. A walk that would take more cards than the dictionary holds records (a damaged index) leaves
    // the list empty: 0.
    int16_t FillCardList(const char* word);
    int16_t CardListCount() const { return cards_.Count(); }
    // Card i of the list (owned by the list), null outside the list.
    UserCard* CardListItem(int i) const { return cards_.GetItem(i); }

    // Neighbour list (userdict/neighbours.cpp) -------------------------------------------------------

    // Fills slots (2n + 1 buffers of kNeighbourSize bytes) with the distinct key words around word: at most
    // n before the centre (Find not exact), the centre, at most n after it, each cut to 79 bytes, then
    // empty slots. Words at or below lower and not below upper in key order (FoldCompareExact) are left out
    // (null: no bound); a centre not below upper leaves the centre empty and takes no word after it. A word
    // equal byte for byte to the word taken just before it is taken once; meta cards and cards without key
    // word never (a centre without key word leaves its slot to the first word after it). Returns the number
    // of words before the centre (the centre's index); -1 with the slots untouched when there is no ordinary
    // card.
    int16_t NeighbourList(const char* word, char slots[][kNeighbourSize], int16_t n, const char* lower,
                          const char* upper);
    // As NeighbourList, with at most n words before the centre and at most after words after it, in n + 1 +
    // after slots (the merged list of the main input line needs more words after the centre than before it).
    int16_t NeighbourList(const char* word, char slots[][kNeighbourSize], int16_t n, int16_t after,
                          const char* lower, const char* upper);

    // Word lists (userdict/wordlist.cpp; the line format is in userdict/usercard.h) ----------------------

    // Writes every ordinary card with at least one slot, in key order, as a word-list line (ExportLine with
    // limit) ended by CR LF, and flushes out. The number of cards written; when a record cannot be read (also
    // when the walk would take more steps than there are records: a damaged index), the stream fails or the
    // database is not open: minus the number of cards written before, or -1 when none was.
    int32_t Export(std::ostream& out, int limit);
    // Reads word-list lines (of any length; LF ends a line) until the stream fails and inserts one card per
    // line with at least one closed quoted field. The number of cards inserted; when an insert is refused
    // the import ends there: minus the number inserted before, or -1 when it was the first. An insert that
    // another copy's lock keeps waiting is tried again, for up to kBusyWait (a copy repairing the indexes
    // of a large dictionary holds its lock that long).
    int32_t Import(std::istream& in);
    static constexpr std::chrono::seconds kBusyWait{30};
    // Inserts a copy of every ordinary card of other, in other's key order: the number copied; -999 when
    // other is this dictionary; -2 other has no ordinary card; -1 the first insert failed; minus the number
    // copied (-1 for none) when a later insert fails or the walk over other would take more cards than other
    // holds records (a damaged index).
    int32_t CopyCardsFrom(UserDict& other);

private:
    UserCard* LocateCard(const char* word, bool exact);
    UserCard* SkipMetaCards(UserCard* card, int direction);
    UserCard* SkipToWord(UserCard* card, int direction, const char* text);
    // One step of the database in direction (+1 Next, else Prev) and a read into card; false (card
    // unchanged) when that does not succeed.
    bool StepInto(UserCard& card, int direction);
    UserCard* CardListCardOf(int32_t recno) const;
    // Gives up the record lock held; when that cannot be done now, the next operation tries again.
    void GiveUpLock();
    // The next operation's try.
    void SettleRelease();
    // Insert, tried again while another copy holds a lock of the database (up to kBusyWait).
    int InsertWaiting(UserCard& card);

    DBFile db_;
    PList<UserCard> cards_;
    bool release_pending_ = false;
};
