#include "userdict/userdict.h"

#include <cstring>
#include <new>

namespace {

// Record numbers of stored records are 1 and up; the object layer reads -1 as "the current record" and 0
// as "none", which must never stand for a card's own record.
bool IsStoredNumber(int32_t recno) {
    return recno > 0;
}

} // namespace

UserDict::UserDict(const char* name) : db_(nullptr, 0x801) {
    Open(name);
}

UserDict::~UserDict() {
    Close();
}

bool UserDict::Exists(const char* name) {
    return DBFile::Exists(name);
}

int UserDict::Create(const char* name) {
    UserCard prototype;
    db_.Describe(prototype);
    return db_.Create(name);
}

int UserDict::Open(const char* name) {
    if (name == nullptr) return 1;
    UserCard prototype;
    db_.Describe(prototype);
    return db_.Open(name, kOpenFlags) == 0 ? 0 : 1;
}

void UserDict::Close() {
    db_.Close();
}

int32_t UserDict::Count() {
    SettleRelease();
    return db_.Count();
}

bool UserDict::IsReadOnly() const {
    return db_.IsReadOnly();
}

// Reading and navigation ------------------------------------------------------------------------------

bool UserDict::IsMetaCard(const UserCard* card) {
    return card != nullptr && std::strncmp(card->Field(0), MetaPrefix(), 3) == 0;
}

int UserDict::Get(UserCard& card) {
    return db_.Get(card);
}

UserCard* UserDict::ReadCurrent() {
    if (db_.Status() != 0) return nullptr;
    UserCard* card = new (std::nothrow) UserCard;
    if (card != nullptr && Get(*card) != 0) {
        delete card;
        card = nullptr;
    }
    return card;
}

bool UserDict::StepInto(UserCard& card, int direction) {
    int status = direction > 0 ? db_.Next() : db_.Prev();
    return status == 0 && Get(card) == 0;
}

UserCard* UserDict::LocateCard(const char* word, bool exact) {
    UserCard* card = new (std::nothrow) UserCard;
    if (card == nullptr) return nullptr;
    card->SetField(0, word != nullptr ? word : "");
    if (db_.Find(*card, *card, 0) != 0 || (exact && card->CompareWord(word) != 0)) {
        delete card;
        return nullptr;
    }
    return card;
}

UserCard* UserDict::SkipMetaCards(UserCard* card, int direction) {
    if (card == nullptr) return nullptr;
    const int32_t start = card->RecNo();
    const int first = direction < 0 ? -1 : +1;
    while (IsMetaCard(card)) {
        if (!StepInto(*card, first)) {
            delete card;
            card = nullptr;
            break;
        }
    }
    if (card != nullptr || direction != 0) return card;
    // Nothing ordinary after the start: look backward from it.
    if (db_.GoTo(start) != 0) return nullptr;
    card = ReadCurrent();
    while (IsMetaCard(card)) {
        if (!StepInto(*card, -1)) {
            delete card;
            return nullptr;
        }
    }
    return card;
}

UserCard* UserDict::SkipToWord(UserCard* card, int direction, const char* text) {
    while (card != nullptr) {
        if (IsMetaCard(card) && std::strcmp(card->Field(0), text) == 0) return card;
        if (!StepInto(*card, direction) || card->CompareWord(text) != 0) {
            delete card;
            return nullptr;
        }
    }
    return nullptr;
}

UserCard* UserDict::Find(const char* word, bool exact) {
    SettleRelease();
    UserCard* card = SkipMetaCards(LocateCard(word, exact), exact ? +1 : 0);
    if (card != nullptr && exact && card->CompareWord(word) != 0) {
        delete card;
        return nullptr;
    }
    return card;
}

UserCard* UserDict::First() {
    SettleRelease();
    if (db_.First() != 0) return nullptr;
    return SkipMetaCards(ReadCurrent(), +1);
}

UserCard* UserDict::Last() {
    SettleRelease();
    if (db_.Last() != 0) return nullptr;
    return SkipMetaCards(ReadCurrent(), -1);
}

UserCard* UserDict::Next(int32_t recno) {
    SettleRelease();
    if (!IsStoredNumber(recno) || db_.GoTo(recno) != 0 || db_.Next() != 0) return nullptr;
    return SkipMetaCards(ReadCurrent(), +1);
}

UserCard* UserDict::Prev(int32_t recno) {
    SettleRelease();
    if (!IsStoredNumber(recno) || db_.GoTo(recno) != 0 || db_.Prev() != 0) return nullptr;
    return SkipMetaCards(ReadCurrent(), -1);
}

UserCard* UserDict::FindMetaCard(const char* text) {
    if (text == nullptr) return nullptr;
    return SkipToWord(LocateCard(text, true), +1, text);
}

// Changing --------------------------------------------------------------------------------------------

int UserDict::Insert(UserCard& card) {
    SettleRelease();
    return db_.Insert(card);
}

void UserDict::GiveUpLock() {
    if (db_.IsLocked()) db_.Release();
    release_pending_ = db_.IsLocked();
}

void UserDict::SettleRelease() {
    if (release_pending_) GiveUpLock();
}

int UserDict::Lock(UserCard* card) {
    if (!db_.IsOpen() || card == nullptr) return 9;
    SettleRelease();
    // One lock at a time (the one held stays); a card that was never stored has no record to lock.
    if (db_.IsLocked() || !IsStoredNumber(card->RecNo())) return 1;
    if (db_.Lock(card) == 0) return 0;
    // The lock may have been granted before the reread failed: give it up again.
    GiveUpLock();
    return db_.Status() == 9 ? 9 : 1;
}

int UserDict::Update(UserCard* card) {
    if (card == nullptr || !db_.IsOpen()) return 1;
    const int status = db_.Update(card);
    // Status 2: stored, and only the record lock could not be given up (another copy held the header lock
    // all that time); it goes at this dictionary's next operation.
    if (status != 0) GiveUpLock();
    if (status != 0 && status != 2) return 1;
    UserCard* listed = CardListCardOf(card->RecNo());
    if (listed != nullptr) *listed = *card;
    return 0;
}

int UserDict::Release(UserCard*) {
    int status = db_.Release();
    release_pending_ = db_.IsOpen() && db_.IsLocked();
    return status;
}

int UserDict::Delete(UserCard& card) {
    if (!db_.IsOpen()) return 1;
    SettleRelease();
    if (db_.IsLocked() || !IsStoredNumber(card.RecNo())) return 1;
    // The record must be there to be deleted: the object layer reads it under the delete's lock.
    db_.Delete(card);
    // A lock that could not be given up after a failed delete goes at the next operation.
    if (db_.IsLocked()) GiveUpLock();
    if (!db_.Deleted()) return 1;
    UserCard* listed = CardListCardOf(card.RecNo());
    if (listed != nullptr) cards_.Delete(listed);
    return 0;
}

// Field names -----------------------------------------------------------------------------------------

int UserDict::SetFieldName(int i, const char* text) {
    if (i < 0) return 1;
    int result = 0;
    UserCard* card = FindMetaCard(FieldNamesKey());
    if (card != nullptr) {
        if (Lock(card) != 0) {
            result = 1;
        } else {
            card->SetField(i + 1, text);
            if (Update(card) != 0) result = 3;
        }
    } else {
        card = new (std::nothrow) UserCard;
        if (card == nullptr) return 2;
        card->SetField(0, FieldNamesKey());
        card->SetField(i + 1, text);
        if (Insert(*card) != 0) result = 2;
    }
    delete card;
    return result;
}

int UserDict::GetFieldName(int i, char* buffer, int n) {
    UserCard* card = FindMetaCard(FieldNamesKey());
    if (card == nullptr) return 1;
    if (buffer != nullptr && n >= 1) {
        std::strncpy(buffer, i >= 0 ? card->Field(i + 1) : "", static_cast<std::size_t>(n));
        buffer[n - 1] = '\0';
    }
    delete card;
    return 0;
}

int16_t UserDict::FieldNameCount() {
    UserCard* card = FindMetaCard(FieldNamesKey());
    int16_t count = card != nullptr ? card->FieldCount() : 0;
    delete card;
    return count;
}

// Card list -------------------------------------------------------------------------------------------

UserCard* UserDict::CardListCardOf(int32_t recno) const {
    for (int i = 0; i < cards_.Count(); ++i)
        if (cards_.GetItem(i)->RecNo() == recno) return cards_.GetItem(i);
    return nullptr;
}

int16_t UserDict::FillCardList(const char* word) {
    cards_.Clear();
    UserCard* card = Find(word, true);
    while (card != nullptr && card->CompareWord(word) == 0) {
        // More cards than records: a damaged index leads the walk round; the list is not to be trusted.
        if (cards_.Count() >= Count()) {
            delete card;
            cards_.Clear();
            return 0;
        }
        int16_t before = cards_.Count();
        cards_.Append(card);
        if (cards_.Count() == before) break; // the list could not grow: card is still ours
        card = Next(card->RecNo());
    }
    delete card;
    return cards_.Count();
}
