// The scan of one word-list line (format in userdict/usercard.h), fed one byte at a time, so that a line
// can be read from a stream in pieces of any size: UserCard::ImportLine feeds a whole line, the import
// feeds the bytes as they come from the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class UserCard;

class WordLineScanner {
public:
    // Clears card (its array stays); the fields found go into slots 0, 1, ... . field_limit above 0 keeps
    // at most that many bytes of one field (the rest of the field is passed over); 0 keeps every byte.
    WordLineScanner(UserCard& card, std::size_t field_limit);

    // The next byte of the line. A NUL byte ends the line's text: the bytes after it are passed over.
    void Take(unsigned char c);
    // The number of fields stored (at most UserCard::kMaxSlots), or -1 when the line ended inside a quoted
    // field.
    int16_t Finish() const;

private:
    UserCard& card_;
    std::size_t limit_;
    std::string field_;
    int fields_ = 0;
    bool in_quotes_ = false;
    bool escape_ = false;
    bool ended_ = false;
};
