// Word-list import and export of the private dictionary, and the copy of one dictionary into another.
#include <chrono>
#include <istream>
#include <ostream>
#include <string>
#include <thread>

#include "engine/textline.h"
#include "userdict/userdict.h"
#include "userdict/wordline.h"

namespace {

using Traits = std::istream::traits_type;

// A field is kept up to one byte beyond what a card can hold, so that a longer one still makes its card
// too long to be stored, without the rest of it being kept in memory.
constexpr std::size_t kFieldLimit = UserCard::kMaxLength + 1;

// Feeds one line of in, of any length, to scanner: LF ends the line and a CR directly before it is dropped;
// a last line may lack its LF. False when no byte could be read (the end of the stream, or the stream had
// failed): the stream's failbit is then set.
bool ReadLine(std::istream& in, WordLineScanner& scanner) {
    std::istream::sentry guard(in, true);
    if (!guard) return false;
    std::streambuf& source = *in.rdbuf();
    bool any = false;
    for (;;) {
        Traits::int_type c = source.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(any ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return any;
        }
        any = true;
        if (c == '\n') return true;
        if (c == '\r' && source.sgetc() == '\n') {
            source.sbumpc();
            return true;
        }
        scanner.Take(static_cast<unsigned char>(Traits::to_char_type(c)));
    }
}

// The result of an operation that stopped after count successes: -count, or -1 when there was none.
int32_t Failed(int32_t count) {
    return count > 0 ? -count : -1;
}

} // namespace

int32_t UserDict::Export(std::ostream& out, int limit) {
    if (!db_.IsOpen()) return -1;
    UserCard card;
    int32_t count = 0;
    db_.First();
    while (Get(card) == 0) {
        // A record without any field (an empty index gives one) is no card.
        if (card.FieldCount() > 0 && !IsMetaCard(&card)) {
            card.ExportLine(out, limit);
            WriteLineEnd(out);
            if (!out) return Failed(count);
            ++count;
        }
        db_.Next();
    }
    // The walk ends at the end of the index, or early when a record could not be read.
    if (db_.LastLength() == -1 || !out.flush()) return Failed(count);
    return count;
}

int32_t UserDict::Import(std::istream& in) {
    UserCard card;
    int32_t count = 0;
    for (;;) {
        WordLineScanner scanner(card, kFieldLimit);
        if (!ReadLine(in, scanner)) break;
        if (scanner.Finish() <= 0) continue; // no quoted field, or one left open
        if (InsertWaiting(card) != 0) return Failed(count);
        ++count;
    }
    return count;
}

int UserDict::InsertWaiting(UserCard& card) {
    using Clock = std::chrono::steady_clock;
    int result = Insert(card);
    const Clock::time_point start = Clock::now();
    while (result != 0 && db_.Busy() && Clock::now() - start < kBusyWait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        result = Insert(card);
    }
    return result;
}

int32_t UserDict::CopyCardsFrom(UserDict& other) {
    if (&other == this) return -999;
    UserCard* card = other.First();
    // The empty record of a database without any has no record number; a stored card without fields has.
    if (card != nullptr && card->FieldCount() == 0 && card->RecNo() < 1) {
        delete card;
        card = nullptr;
    }
    if (card == nullptr) return -2;
    int32_t count = 0;
    for (;;) {
        // More cards than other holds records: a damaged index leads the walk round.
        if (count >= other.Count()) {
            delete card;
            return Failed(count);
        }
        const int32_t recno = card->RecNo(); // Insert gives the card its number in this dictionary
        const int inserted = Insert(*card);
        delete card;
        if (inserted != 0) return Failed(count);
        ++count;
        card = other.Next(recno);
        if (card == nullptr) return count;
    }
}
