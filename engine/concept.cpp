/*
 * Builds the word list of one concept, then classifies, grades and orders its members for display.
 * Word and info are split into four NUL-ended texts, which a member either owns or borrows from a
 * block shared with its neighbours. A part links the members into a list; Classify sets their tags
 * against a reference member, the Rank methods turn tags and sense codes into grades, MarkSynonyms
 * sets the flags, and Order reads grades and flags to produce the indices. Each stage leaves its
 * result in the members, so tags must be set before a part serves as the other part in ranking,
 * and grades before Order is called.
 */
#include "engine/concept.h"

#include "engine/fold.h"
#include "engine/synrings.h"
#include "engine/textfuncs.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------------
// ConceptMember

// The head of a block of members that share it: how many of them have not been deleted yet. The
// members follow it, then their texts.
struct ConceptMember::SharedStorage {
    std::size_t members = 0;
};

void* ConceptMember::operator new(std::size_t size) {
    return ::operator new(size);
}

void* ConceptMember::operator new(std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}

// A destroying delete, because a member in shared storage is not the start of an allocation and
// must not be freed by its own address. Only the delete that brings the count to 0 frees the
// block, whose address is the storage head.
void ConceptMember::operator delete(ConceptMember* member, std::destroying_delete_t) {
    // Has to be read before the destructor runs, as the member's fields are gone afterwards.
    SharedStorage* storage = member->storage_;
    member->~ConceptMember();
    if (!storage) {
        ::operator delete(member);
    } else if (--storage->members == 0) {
        storage->~SharedStorage();
        ::operator delete(storage);
    }
}

// A new-expression whose constructor throws gives its memory back through this form: there is no
// finished member whose storage_ the destroying form could read.
void ConceptMember::operator delete(void* memory) noexcept {
    ::operator delete(memory);
}

void ConceptMember::operator delete(void* memory, const std::nothrow_t&) noexcept {
    ::operator delete(memory);
}

ConceptMember::ConceptMember(const char* word, const char* info) {
    Set(word, info);
}

void ConceptMember::Set(const char* word, const char* info) {
    Set(std::string_view(word ? word : ""), std::string_view(info ? info : ""));
}

// Borrowed texts are merely forgotten, since their bytes go with the shared block. The offsets in
// at_ may stay stale because GetText checks texts_ first.
void ConceptMember::FreeTexts() {
    if (ownsTexts_) delete[] texts_;
    texts_ = nullptr;
    ownsTexts_ = false;
}

// The 5 is one byte for each of the four NULs and one for the sense-code text outgrowing its run.
// The run "1" becomes "a1", one byte longer, while "12/13b/14" becomes "a12b13a14", the same
// length, because separators and 'b's make up for the letters.
std::size_t ConceptMember::PackedBound(std::string_view word, std::string_view info) {
    // The sense-code text takes one letter per number of the run and its digits, never more bytes than
    // the run plus one; the run, the attribute and the morphology text are parts of info.
    return word.size() + info.size() + 5;
}

// For the info "r12/13b/14v3mxy" the texts after the word are "a12b13a14", "v3" and "xy". All four
// NULs are written even when a text is empty, because Adopt finds the texts by counting NULs.
char* ConceptMember::PackInto(char* p, std::string_view word, std::string_view info) {
    std::string_view rest = info;
    std::string_view morphology;
    // The morphology is cut off at the first 'm' before 'r' is looked for, so an 'r' inside the
    // morphology text cannot start a run.
    if (size_t m = rest.find('m'); m != std::string_view::npos) {
        morphology = rest.substr(m + 1);
        rest = rest.substr(0, m);
    }
    std::string_view run;
    std::string_view attributes;
    if (size_t r = rest.find('r'); r != std::string_view::npos) {
        rest.remove_prefix(r + 1);
        size_t runEnd = 0;
        while (runEnd < rest.size() && (IsAsciiDigit(static_cast<unsigned char>(rest[runEnd])) ||
                                        rest[runEnd] == '/' || rest[runEnd] == 'b'))
            ++runEnd;
        run = rest.substr(0, runEnd);
        attributes = rest.substr(runEnd);
    }

    // An empty view may carry a null data pointer, which memcpy must not be given.
    auto put = [&p](std::string_view text) {
        if (!text.empty()) std::memcpy(p, text.data(), text.size());
        p += text.size();
        *p++ = '\0';
    };
    put(word);
    // Each number of the run becomes an item: 'b' when a 'b' follows it directly, else 'a'. A 'b' or
    // '/' that follows no number is passed over.
    for (size_t i = 0; i < run.size();) {
        if (!IsAsciiDigit(static_cast<unsigned char>(run[i]))) {
            ++i;
            continue;
        }
        // With "13b/14" the digits stop at 'b', so 'b' and then "13" are written; the next rounds
        // pass over 'b' and '/' and go on at 14.
        const size_t start = i;
        while (i < run.size() && IsAsciiDigit(static_cast<unsigned char>(run[i]))) ++i;
        *p++ = i < run.size() && run[i] == 'b' ? 'b' : 'a';
        std::memcpy(p, run.data() + start, i - start);
        p += i - start;
    }
    *p++ = '\0';
    put(attributes);
    put(morphology);
    return p;
}

// Grows out to the upper bound, packs in place and trims to the true end. The start is kept as an
// offset because resize may move the buffer; texts packed earlier stay in front.
void ConceptMember::Pack(std::string_view word, std::string_view info, std::string& out) {
    const std::size_t at = out.size();
    out.resize(at + PackedBound(word, info));
    char* end = PackInto(out.data() + at, word, info);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// For "go", "a1", "v3" and an empty morphology the offsets are 3, 6 and 9, and the result points
// 10 bytes on, where the next member's texts begin. The fields are set only once all four NULs are
// found. Texts held before are not freed here, and ownership is left to the caller.
const char* ConceptMember::Adopt(const char* texts, const char* end) {
    const char* p = texts;
    uint32_t at[3] = {};
    for (int k = 0; k < 4; ++k) {
        const void* nul = std::memchr(p, '\0', static_cast<std::size_t>(end - p));
        if (!nul) return nullptr;
        if (k > 0) at[k - 1] = static_cast<uint32_t>(p - texts);
        p = static_cast<const char*>(nul) + 1;
    }
    texts_ = texts;
    std::copy(std::begin(at), std::end(at), at_);
    return p;
}

// The arguments must not point into texts this member owns, as those are freed before they would
// be read. A member in shared storage may be set too: it then owns its new texts but still counts
// as one of the block's members.
void ConceptMember::Set(std::string_view word, std::string_view info) {
    FreeTexts();
    auto* texts = new char[PackedBound(word, info)];
    const char* end = PackInto(texts, word, info);
    Adopt(texts, end);
    ownsTexts_ = true;
}

const char* ConceptMember::GetText(int n) const {
    if (!texts_ || n < 0 || n > 3) return nullptr;
    return n == 0 ? texts_ : texts_ + at_[n - 1];
}

const char* ConceptMember::GetMorphology() const {
    const char* text = GetText(3);
    return text && *text ? text : nullptr;
}

int16_t ConceptMember::AttributeNumber(char letter) const {
    return GetAttributes().NumberOf(letter);
}

int16_t ConceptMember::GetVNumber() const {
    return AttributeNumber('v');
}
int16_t ConceptMember::GetWNumber() const {
    return AttributeNumber('w');
}

int16_t ConceptMember::IsMultiWord() const {
    const char* word = GetWord();
    return word && std::strchr(word, ' ') ? 1 : 0;
}

// Code 0 does not count, whatever n is.
int16_t ConceptMember::HasSenseCodeUpTo(int16_t n) const {
    Attributes codes = GetSenseCodes();
    for (int i = 0, count = codes.Count(); i < count; ++i) {
        int16_t c = codes.GetNumber(i);
        if (c > 0 && c <= n) return 1;
    }
    return 0;
}

int16_t ConceptMember::SharesSenseCode(const sNumbers& set) const {
    Attributes codes = GetSenseCodes();
    for (int i = 0, count = codes.Count(); i < count; ++i) {
        if (set.Contains(codes.GetNumber(i))) return 1;
    }
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// ConceptPart

namespace {

// A member's word, "" for a member without texts.
const char* WordOf(const ConceptMember* m) {
    const char* word = m->GetWord();
    return word ? word : "";
}

// The letter under which a sense-code text holds code: 'a' or 'b', 0 when it does not hold it.
char HeldUnder(const Attributes& codes, int16_t code) {
    // Classify passes -1 when the reference has no sense codes; the answer 0 then leads to the tag
    // 'c'.
    if (code < 0 || !codes.HasNumber(code)) return 0;
    char letter = codes.LetterOf(code);
    return letter == 'a' || letter == 'b' ? letter : 0;
}

} // namespace

ConceptPart::ConceptPart(int16_t conceptNumber) : concept_(conceptNumber) {}

// The link is read before the delete, which may free the whole block. A block outlives the part
// while a member taken out by Remove still stands in it.
ConceptPart::~ConceptPart() {
    while (head_) {
        ConceptMember* next = head_->next_;
        delete head_;
        head_ = next;
    }
}

ConceptMember* ConceptPart::GetMember(int i) const {
    // An index of -1 gives null, which is how GetCurrentMember reports that there is no current
    // member.
    if (i < 0 || i >= count_) return nullptr;
    ConceptMember* m = head_;
    while (i-- > 0 && m) m = m->next_;
    return m;
}

int16_t ConceptPart::IndexOf(const ConceptMember* member) const {
    int16_t i = 0;
    for (const ConceptMember* m = head_; m; m = m->next_, ++i) {
        if (m == member) return i;
    }
    return -1;
}

void ConceptPart::Append(ConceptMember* member) {
    if (!member) return;
    if (count_ == INT16_MAX) { // the count is 16-bit: a member past it is not kept
        delete member;
        return;
    }
    // Remains of an earlier list must not trail behind the new tail. The member must not be linked
    // in another part at this point.
    member->next_ = nullptr;
    if (tail_)
        tail_->next_ = member;
    else
        head_ = member;
    tail_ = member;
    ++count_;
}

// The block holds the storage head, padding up to a member's alignment, count member slots and the
// copied texts. Being one allocation, it must stay in place while any of its members lives, since
// their texts_ and storage_ point into it.
void ConceptPart::AppendPacked(std::string_view texts, int count) {
    count = std::min(count, INT16_MAX - count_);
    if (count <= 0) return;
    using Storage = ConceptMember::SharedStorage;
    // The members stand after the storage's head, their texts after them.
    constexpr std::size_t kMembersOffset =
        (sizeof(Storage) + alignof(ConceptMember) - 1) / alignof(ConceptMember) * alignof(ConceptMember);
    const std::size_t membersBytes = static_cast<std::size_t>(count) * sizeof(ConceptMember);
    void* block = ::operator new(kMembersOffset + membersBytes + texts.size(), std::nothrow);
    if (!block) return;
    auto* storage = ::new (block) Storage();
    auto* slots = reinterpret_cast<ConceptMember*>(static_cast<char*>(block) + kMembersOffset);
    char* copy = reinterpret_cast<char*>(slots) + membersBytes;
    if (!texts.empty()) std::memcpy(copy, texts.data(), texts.size());
    const char* p = copy;
    const char* end = copy + texts.size();
    for (int i = 0; i < count; ++i) {
        // The global placement form has to be named with ::, because the operator new declared in
        // the class hides it.
        ConceptMember* member = ::new (slots + i) ConceptMember();
        p = member->Adopt(p, end);
        if (!p) {
            // Only the destructor is run, not delete: storage_ is still null, so delete would try
            // to free an address inside the block. The members made before this one stay in the
            // list.
            member->~ConceptMember();
            break;
        }
        member->storage_ = storage;
        ++storage->members;
        member->next_ = nullptr;
        (tail_ ? tail_->next_ : head_) = member;
        tail_ = member;
        ++count_;
    }
    // Without members no later delete would free the block, so it is released here.
    if (storage->members == 0) {
        storage->~Storage();
        ::operator delete(block);
    }
}

void ConceptPart::Remove(ConceptMember* member) {
    int16_t index = IndexOf(member);
    if (index < 0) return;
    ConceptMember* previous = index > 0 ? GetMember(index - 1) : nullptr;
    (previous ? previous->next_ : head_) = member->next_;
    if (tail_ == member) tail_ = previous;
    member->next_ = nullptr;
    --count_;
    // Removing index 2 turns a current index of 4 into 3, leaves 1 alone and turns 2 into -1.
    auto follow = [index](int16_t& i) {
        if (i == index)
            i = -1;
        else if (i > index)
            --i;
    };
    follow(current_);
    follow(matched_);
}

void ConceptPart::SelectByNumber(int16_t n) {
    if (!head_) {
        matched_ = -1;
        return;
    }
    matched_ = 0;
    if (n <= 0) return;
    // For the words A, A, B, C and n = 1, the step from A to A leaves n at 1 and the step from A
    // to B brings it to 0, so matched_ ends at 2. With n = 5 the list runs out first and matched_
    // is 3, the last member.
    for (const ConceptMember* m = head_; m->next_ && n > 0; m = m->next_) {
        ++matched_;
        if (std::strcmp(WordOf(m), WordOf(m->next_)) != 0) --n;
    }
}

// Each weaker comparison gets a pass of its own, so an exact match late in the list wins over a
// partial match near its head.
void ConceptPart::SelectByWord(const char* text) {
    matched_ = 0;
    if (!head_ || !text) return;
    int16_t i = 0;
    for (const ConceptMember* m = head_; m; m = m->next_, ++i) {
        if (std::strcmp(WordOf(m), text) == 0) {
            matched_ = i;
            return;
        }
    }
    i = 0;
    for (const ConceptMember* m = head_; m; m = m->next_, ++i) {
        if (std::strstr(WordOf(m), text)) {
            matched_ = i;
            return;
        }
    }
    // The folded word is at most twice as long as the word (each ß becomes "ss").
    std::vector<char> folded;
    i = 0;
    // Only the member's word is folded here, so the caller's text has to be in folded form already
    // to match where folding changes letters.
    for (const ConceptMember* m = head_; m; m = m->next_, ++i) {
        const char* word = WordOf(m);
        folded.resize(2 * std::strlen(word) + 1);
        FoldCopy(folded.data(), word);
        if (std::strstr(folded.data(), text)) {
            matched_ = i;
            return;
        }
    }
    matched_ = 0;
}

// Works in two passes over this part and overwrites every tag; the reference part is only read.
// Nothing changes, old tags included, when the reference has no current member.
void ConceptPart::Classify(const ConceptPart& reference, int16_t mode) {
    const ConceptMember* ref = reference.GetCurrentMember();
    if (!ref) return;
    Attributes refCodes = ref->GetSenseCodes();
    const int16_t first = refCodes.Count() > 0 ? refCodes.GetNumber(0) : -1;
    for (ConceptMember* m = head_; m; m = m->next_) {
        char letter = HeldUnder(m->GetSenseCodes(), first);
        m->tag_ = letter ? letter : 'c';
    }
    // Lifts members that lack the reference's first code. With reference codes a12a14, a member
    // holding just a14 was tagged 'c' above, but its first code 14 is one of the reference's 'a'
    // codes, so it becomes 'b'.
    for (ConceptMember* m = head_; m; m = m->next_) {
        if (m->tag_ != 'c') continue;
        Attributes codes = m->GetSenseCodes();
        if (codes.Count() > 0 && HeldUnder(refCodes, codes.GetNumber(0)) == 'a') m->tag_ = 'b';
    }
    // The refinement by 'j' works on the tags that 'h' leaves, including any 'b' already raised to
    // 'a', so the order of the two calls matters.
    if (mode >= 0) {
        RefineTags(*ref, 'h', mode);
        RefineTags(*ref, 'j', mode);
    }
}

void ConceptPart::RefineTags(const ConceptMember& reference, char letter, int16_t mode) {
    const int16_t v = reference.AttributeNumber(letter);
    if (v < 0) return;
    auto tagged = [](const ConceptMember* m) { return m->tag_ == 'a' || m->tag_ == 'b'; };
    // Mode 0 looks ahead so that the demotion below cannot empty the tagged set: without one
    // agreeing member the tags stay as they are.
    if (mode == 0) {
        bool agreeing = false;
        for (const ConceptMember* m = head_; m && !agreeing; m = m->next_) {
            int16_t own = m->AttributeNumber(letter);
            agreeing = tagged(m) && (own == v || own < 0);
        }
        if (!agreeing) return;
    }
    bool anyA = false;
    for (ConceptMember* m = head_; m; m = m->next_) {
        int16_t own = m->AttributeNumber(letter);
        // A member lacking the attribute has -1 here and counts as agreeing.
        if (tagged(m) && own >= 0 && own != v) m->tag_ = 'c';
        anyA = anyA || m->tag_ == 'a';
    }
    // If the reference has h1, an 'a' member with h2 falls to 'c' and a 'b' member with h1 moves
    // up to 'a', so the best remaining members lead.
    if (!anyA) {
        for (ConceptMember* m = head_; m; m = m->next_) {
            if (m->tag_ == 'b') m->tag_ = 'a';
        }
    }
}

// The order is binding. ResetRanks sets the marks that the two grading steps look for, and
// translations go before sense codes because RankRemaining fills in just what is still Ungraded.
// Demotion comes last: Ungraded is itself positive and would be negated to -12345, which
// RankRemaining no longer recognises.
void ConceptPart::Rank(ConceptPart& other) {
    ResetRanks();
    RankByTranslations(other);
    RankRemaining();
    DemoteMismatches();
}

void ConceptPart::ResetRanks() {
    int16_t i = 0;
    for (ConceptMember* m = head_; m; m = m->next_, ++i)
        m->grade_ = i == current_ ? 0 : ConceptMember::Ungraded;
}

// The other part needs its tags from an earlier Classify, as a part without 'a' members yields no
// grades. It must be a different part, because Classify rewrites this part's tags while the loop
// reads the other's. Afterwards the tags here are those from the last 'a' member used.
void ConceptPart::RankByTranslations(ConceptPart& other) {
    const int16_t remembered = other.current_;
    int16_t i = 0;
    for (const ConceptMember* o = other.head_; o; o = o->next_, ++i) {
        if (o->tag_ != 'a') continue;
        // Classify takes its reference from the other part's current member, so that index is
        // moved for each round and put back at the end.
        other.current_ = i;
        Classify(other, 0);
        for (ConceptMember* m = head_; m; m = m->next_) {
            // A 2 may still improve to 1 through a later translation; a 1, the current member's 0
            // and demoted grades are final.
            if (m->grade_ != ConceptMember::Ungraded && m->grade_ != 2) continue;
            if (m->tag_ == 'a')
                m->grade_ = 1;
            else if (m->tag_ == 'b')
                m->grade_ = 2;
        }
    }
    other.current_ = remembered;
}

// Smallest code 3 gives 7 under 'a' and 8 under 'b', so lower codes come first and primary senses
// precede secondary ones. From code 1 on the grades start at 3, behind the 1 and 2 that
// translations give. The resulting 0 for a member without codes keeps it out of Order.
void ConceptPart::RankRemaining() {
    for (ConceptMember* m = head_; m; m = m->next_) {
        if (m->grade_ != ConceptMember::Ungraded) continue;
        Attributes codes = m->GetSenseCodes();
        const int16_t smallest = codes.MinNumber();
        if (smallest < 0)
            m->grade_ = 0;
        else
            m->grade_ = static_cast<int16_t>(2 * smallest + (HeldUnder(codes, smallest) == 'a' ? 1 : 2));
    }
}

void ConceptPart::DemoteByAttribute(char letter) {
    const ConceptMember* current = GetCurrentMember();
    if (!current) return;
    const int16_t v = current->AttributeNumber(letter);
    if (v < 0) return;
    for (ConceptMember* m = head_; m; m = m->next_) {
        int16_t own = m->AttributeNumber(letter);
        // The test for a positive grade keeps a member that 'h' has already demoted from being
        // turned positive again by 'j'. The size of the grade survives in the negative value.
        if (m->grade_ > 0 && own >= 0 && own != v) m->grade_ = static_cast<int16_t>(-m->grade_);
    }
}

void ConceptPart::DemoteMismatches() {
    DemoteByAttribute('h');
    DemoteByAttribute('j');
}

// Does not reset anything: members graded earlier keep their grades, so a fresh ranking needs
// ResetRanks first.
void ConceptPart::RankBySenseCodes() {
    RankRemaining();
    DemoteMismatches();
}

void ConceptPart::RankByOtherPart(ConceptPart& other) {
    RankByTranslations(other);
    DemoteMismatches();
}

int16_t ConceptPart::CountRanked(int16_t n) const {
    int16_t count = 0;
    for (const ConceptMember* m = head_; m; m = m->next_) {
        if ((n > 0 && m->grade_ > 0 && m->grade_ <= n) || (n < 0 && m->grade_ >= n && m->grade_ < 0)) ++count;
    }
    return count;
}

int16_t ConceptPart::IsCurrentMultiWord() const {
    const ConceptMember* current = GetCurrentMember();
    return current ? current->IsMultiWord() : 0;
}

// If the current member has codes 12 and 14 and the one ring with either is {12, 20}, members
// holding 12, 14 or 20 are flagged. The current member is flagged as well when it has a sense
// code.
int16_t ConceptPart::MarkSynonyms(const SynRings& rings) {
    // This kind needs no current member, so it is handled before that check.
    if (rings.Kind() == SynRings::KindAll) {
        for (ConceptMember* m = head_; m; m = m->next_) m->synonym_ = 1;
        return 0;
    }
    const ConceptMember* current = GetCurrentMember();
    if (!current) return -1;

    // The rings of kind 'list' only: the others hold none.
    const int ringCount = rings.Kind() == SynRings::KindList ? rings.Count() : 0;
    std::vector<const sNumbers*> collected;
    sNumbers lone;
    Attributes codes = current->GetSenseCodes();
    for (int c = 0, n = codes.Count(); c < n; ++c) {
        const int16_t code = codes.GetNumber(c);
        bool inRing = false;
        for (int r = 0; r < ringCount; ++r) {
            const sNumbers* ring = rings.GetItem(r);
            if (!ring || !ring->Contains(code)) continue;
            inRing = true;
            // Rings are compared by address, so a ring reached through several codes is searched
            // once per member. The pointers borrow from rings and are used within this call only.
            if (std::find(collected.begin(), collected.end(), ring) == collected.end())
                collected.push_back(ring);
        }
        if (!inRing) lone.AddUnique(code);
    }
    for (ConceptMember* m = head_; m; m = m->next_) {
        bool flag = m->SharesSenseCode(lone) != 0;
        for (size_t r = 0; r < collected.size() && !flag; ++r) flag = m->SharesSenseCode(*collected[r]) != 0;
        m->synonym_ = flag ? 1 : 0;
    }
    return 0;
}

// Given grades 0, 3, 1, 1, -2 with index 2 a synonym, the result is 2, 3, 1 and the return value
// 1: the current member and the demoted one are left out.
int16_t ConceptPart::Order(sNumbers& numbers) const {
    // (grade, index) of the members that take part, synonyms and others apart; a stable sort by grade
    // keeps list order within a grade.
    std::vector<std::pair<int16_t, int16_t>> synonyms, others;
    int16_t i = 0;
    for (const ConceptMember* m = head_; m; m = m->next_, ++i) {
        if (m->grade_ <= 0 || m->grade_ == ConceptMember::Ungraded) continue;
        (m->synonym_ ? synonyms : others).emplace_back(m->grade_, i);
    }
    auto byGrade = [](const auto& a, const auto& b) { return a.first < b.first; };
    std::stable_sort(synonyms.begin(), synonyms.end(), byGrade);
    std::stable_sort(others.begin(), others.end(), byGrade);
    numbers.FreeStorage();
    for (const auto& s : synonyms) numbers.Append(s.second);
    for (const auto& o : others) numbers.Append(o.second);
    return static_cast<int16_t>(synonyms.size());
}
