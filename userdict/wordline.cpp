/*
 * Bytes drive a small state machine that skips text outside quotes and stores a field in the card
 * only at its closing quote.
 */
#include "userdict/wordline.h"

#include "userdict/usercard.h"

WordLineScanner::WordLineScanner(UserCard& card, std::size_t field_limit) : card_(card), limit_(field_limit) {
    card_.Clear();
}

void WordLineScanner::Take(unsigned char c) {
    if (ended_) return;
    if (c == '\0') {
        ended_ = true;
        return;
    }
    if (!in_quotes_) {
        if (c == '"') {
            in_quotes_ = true;
            field_.clear();
        }
        return;
    }
    if (!escape_ && c == '\\') {
        escape_ = true;
        return;
    }
    if (!escape_ && c == '"') {
        card_.SetField(fields_, field_.c_str());
        if (fields_ < UserCard::kMaxSlots) ++fields_;
        in_quotes_ = false;
        return;
    }
    escape_ = false;
    if (limit_ == 0 || field_.size() < limit_) field_.push_back(static_cast<char>(c));
}

int16_t WordLineScanner::Finish() const {
    // The open field itself never reached the card, but earlier closed ones did.
    return in_quotes_ ? int16_t{-1} : static_cast<int16_t>(fields_);
}
