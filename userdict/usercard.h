// UserCard: one word card of the private dictionary, an ordered list of text fields of which field 0 is
// the key word. It is the record type of the dictionary's database (DBRecord): it packs itself into the
// database's buffer and back, and gives the database its one key and its record-size limits.
//
// Fields are NUL-ended byte strings in code page 437, stored as they are. Each slot of the card's array
// is null (the field is absent) or the card's own copy of a text. The number of slots (FieldCount) is a
// capacity: slots after the last text may be null.
//
//   trailing absent slots  null slots at the end, counted down from the last slot and stopping at the first
//                          non-null slot or at slot 1 (slot 0 is never counted)
//   used fields            FieldCount minus the trailing absent slots; at least 1 when FieldCount >= 1
//
// An absent field and an empty text read alike (Field gives "") and pack alike; they differ only in the
// count of trailing absent slots.
//
// Packed card (the stored record):
//   the texts of the used fields in field order, each followed by one NUL byte; an absent field gives
//   just its NUL. Length: sum of the used texts' lengths plus the number of used fields (0 for a card
//   without slots). Example: 'huis', absent, 'house' -> "huis\0\0house\0" (12 bytes).
//   Key 0: the first 50 bytes of the packed card (the key word, its NUL and what follows within the 50
//   bytes), folded text (FoldCompare / FoldCompareExact), duplicates allowed. Records of 50 to 800 bytes in
//   steps of 25; a card that packs into more than 800 bytes cannot be stored.
//
// Word-list line (one card per line of a word-list file; the line end is not part of it):
//   each used field as a double quote, its text with a backslash before every double quote and every
//   backslash, and a double quote; fields separated by commas. On reading, everything outside the double
//   quotes is ignored (commas, blanks, a CR, other text), a backslash inside quotes takes the next byte
//   literally, and a line whose last quoted field is not closed is unusable. Example: the fields 'huis',
//   absent, 'house, home', 'say "hi"' are the line
//       "huis","","house, home","say \"hi\""
//
// One-line text form (Parse / Print): fields separated by '|'; Parse trims white space around each piece,
// Print writes " | " between slots and "-" for a null slot.
#pragma once

#include <cstdint>
#include <ostream>

#include "isam/dbfile.h"

class UserCard final : public DBRecord {
public:
    static constexpr int kKeyLength = 50;
    static constexpr int kMinLength = 50;
    static constexpr int kMaxLength = 800;
    static constexpr int kSizeStep = 25;
    static constexpr int kKeyType = 3; // folded text
    static constexpr int kMaxSlots = INT16_MAX;

    // No slots, record number -1.
    UserCard() = default;
    // Copies of all of other's slots (null slots stay null); record number -1.
    UserCard(const UserCard& other);
    // Nothing for the card itself; otherwise Resize(other's count) and a copy of every slot. The record
    // number stays the target's.
    UserCard& operator=(const UserCard& other);
    ~UserCard();

    // Slots of an array for n needed (n below 1 counts as 1): the largest multiple of 4 not above n, plus
    // 3 (3, 7, 11, ...).
    static int CapacityFor(int n);

    // Slot i's text; "" when i is outside the slots or the slot is null. Belongs to the card.
    const char* Field(int i) const;
    // True when slot i holds a text (also an empty one).
    bool HasField(int i) const { return i >= 0 && i < count_ && fields_[i] != nullptr; }
    // Stores a copy of text in slot i (null: the slot becomes null; "" is kept as an empty text), growing
    // the array as needed. Nothing for i below 0, and nothing changes when storage cannot be had.
    void SetField(int i, const char* text);
    int16_t FieldCount() const { return count_; }
    // Grows the array to CapacityFor(n) slots when it has fewer than n (the new ones null); 0, or 1 with
    // nothing changed when the array cannot be had (also beyond kMaxSlots slots).
    int Reserve(int n);
    // Exactly n null slots (texts freed; the array is kept when it has n slots already). 0, or 1 when the
    // array cannot be had (also for n above kMaxSlots): the card then has no slots.
    int Resize(int n);
    // Every slot null; the array stays.
    void Clear();
    int16_t TrailingEmpty() const;
    int UsedFields() const { return count_ - TrailingEmpty(); }
    // FoldCompare of field 0 with word (null reads as ""): 0 folded-equal, negative before, positive after.
    int16_t CompareWord(const char* word) const;
    // Identity: a copy of a card is another card. This is the item equality of PList<UserCard>.
    bool operator==(const UserCard& other) const { return this == &other; }
    bool operator!=(const UserCard& other) const { return this != &other; }
    // Whether the packed card is not longer than kMaxLength.
    bool Fits() { return PackedSize() <= MaxLength(); }

    // The record interface.
    int Pack(uint8_t* buffer, int size) override;           // 0; 1 when the card needs more than size
    int Unpack(const uint8_t* buffer, int length) override; // one slot per NUL among length bytes; 0
    int KeyCount() override { return 1; }
    int KeyOffset(int) override { return 0; }
    int KeyLength(int) override { return kKeyLength; }
    int KeyType(int) override { return kKeyType; }
    int MinLength() override { return kMinLength; }
    int MaxLength() override { return kMaxLength; }
    int SizeStep() override { return kSizeStep; }
    int PackedSize() override;
    int Parse(const char* text) override;  // 0
    int Print(std::ostream& out) override; // 0

    // Replaces the card's texts by the fields of one word-list line (Clear, then SetField 0, 1, ...): the
    // number of fields read (at most kMaxSlots), or -1 when the line ends inside a quoted field (the
    // fields closed before stay stored). The line is not changed.
    int16_t ImportLine(const char* line);
    // Writes the card as one word-list line without its line end. limit above 0: exactly limit fields (the
    // first ones, then empty ones "" as needed); 0 or below: the used fields. A card without used fields
    // and a limit of 0 or below writes nothing.
    void ExportLine(std::ostream& out, int limit) const;
    // Writes text with a backslash before every double quote and every backslash; nothing for null.
    static void WriteEscaped(std::ostream& out, const char* text);

private:
    void FreeTexts();

    char** fields_ = nullptr;
    int16_t count_ = 0;
};
