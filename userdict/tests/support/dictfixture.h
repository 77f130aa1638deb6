// Test support: private dictionaries in scratch directories, filled from cards written as bar-separated
// texts ("appel|apple|..." through UserCard::Parse), and their cards read back in key order.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"
#include "userdict/userdict.h"

namespace udtest {

// The cards of a dictionary as their Print texts, in key order as First and Next give them.
inline std::vector<std::string> Walk(UserDict& dict) {
    std::vector<std::string> cards;
    for (UserCard* card = dict.First(); card != nullptr;) {
        if (card->FieldCount() == 0) { // the empty record of a database without any
            delete card;
            break;
        }
        std::ostringstream text;
        card->Print(text);
        cards.push_back(text.str());
        UserCard* next = dict.Next(card->RecNo());
        delete card;
        card = next;
        if (cards.size() > 100000) break;
    }
    return cards;
}

// Field 0 of a card, "(none)" for null, so that results read well in failures.
inline std::string KeyOf(const UserCard* card) {
    return card != nullptr ? card->Field(0) : "(none)";
}

// A dictionary created in a directory of its own, with the cards given inserted in that order. Record
// numbers of the inserted cards are kept by their texts.
class TestDict {
public:
    explicit TestDict(const std::vector<std::string>& cards = {}) {
        dos::set_lock_pause(0);
        name_ = dir_.file("private");
        UserDict creator(nullptr);
        EXPECT_EQ(creator.Create(name_.c_str()), 0);
        dict_ = std::make_unique<UserDict>(name_.c_str());
        EXPECT_TRUE(dict_->IsOpen());
        for (const std::string& text : cards) Add(text);
    }

    UserDict& operator*() { return *dict_; }
    UserDict* operator->() { return dict_.get(); }
    const std::string& Name() const { return name_; }
    std::string File(const std::string& name) const { return dir_.file(name); }

    // Inserts a card parsed from text; its record number.
    int32_t Add(const std::string& text) {
        UserCard card;
        card.Parse(text.c_str());
        EXPECT_EQ(dict_->Insert(card), 0) << text;
        recnos_[text] = card.RecNo();
        return card.RecNo();
    }
    // The record number of the card inserted from text (0 when none was).
    int32_t RecNo(const std::string& text) const {
        auto it = recnos_.find(text);
        return it != recnos_.end() ? it->second : 0;
    }
    // A stored card read again through its record number (Next of its predecessor would do the same).
    std::unique_ptr<UserCard> Read(const std::string& text) {
        auto card = std::make_unique<UserCard>();
        card->SetRecNo(RecNo(text));
        if (dict_->Lock(card.get()) != 0) return nullptr;
        dict_->Release(card.get());
        return card;
    }

    void Reopen() {
        dict_.reset();
        dict_ = std::make_unique<UserDict>(name_.c_str());
        EXPECT_TRUE(dict_->IsOpen());
    }

private:
    dostest::TempDir dir_;
    std::string name_;
    std::unique_ptr<UserDict> dict_;
    std::map<std::string, int32_t> recnos_;
};

} // namespace udtest
