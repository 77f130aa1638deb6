/*
 * Turns a typed word into a list of concepts and, on demand, into the source and target texts
 * behind each. SetDirectory comes first, then SelectLanguages opens or reuses the two readers, and
 * LookUp runs matching lines through ParseLine into hits_, which BuildRefs reduces to sorted
 * refs_. Parts and attributes are fetched later, when a getter or a sort needs them, and are
 * cached in the ConceptRef. Hits and results borrow their trigger text from the linked list of
 * ConceptTriggers, so that list must outlive both.
 */
#include "engine/conceptlib.h"

#include "engine/fold.h"
#include "engine/synrings.h"
#include "engine/textfuncs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <new>
#include <tuple>

namespace {

constexpr const char* kStems[ConceptLib::kLanguageCount] = {"dutch",  "english", "french",
                                                            "german", "spanish", "italian"};
// Results are counted and indexed as int16_t, and there is at most one per hit, so this cap keeps
// GetRefCount from overflowing.
constexpr int kMaxHits = INT16_MAX;
constexpr int kHitStep = 8;

// Stops at the first digit or at the NUL. ParseLine uses it twice: to find where the head word
// ends, and to move from one concept token to the next.
const char* HeadWordEnd(const char* line) {
    while (*line && !IsAsciiDigit(static_cast<unsigned char>(*line))) ++line;
    return line;
}

} // namespace

ConceptTrigger::ConceptTrigger(const char* text) : ConceptTrigger(text, std::strlen(text)) {}

ConceptTrigger::ConceptTrigger(const char* text, size_t length) : text_(new char[length + 1]) {
    std::memcpy(text_.get(), text, length);
    text_[length] = '\0';
}

const char* ConceptLib::LanguageStem(int language) {
    return language >= 0 && language < kLanguageCount ? kStems[language] : nullptr;
}

void ConceptLib::SetDirectory(const char* directory) {
    // Makes the next HasLanguage check the disk again. Readers that are already open are not
    // touched.
    presenceKnown_ = 0;
    directory_.clear();
    path_.clear();
    hasDirectory_ = directory && *directory;
    if (!hasDirectory_) return;
    directory_ = directory;
    const char last = directory_.back();
    if (last != '\\' && last != '/' && last != ':') directory_ += '/';
    path_.reserve(directory_.size() + 24);
}

// Builds every path in the one member path_, so a caller that needs two paths at once must copy
// the first.
const char* ConceptLib::LanguagePath(int language) {
    const char* stem = LanguageStem(language);
    if (!stem) return nullptr;
    path_ = directory_;
    path_ += stem;
    path_ += ".wdb";
    return path_.c_str();
}

int16_t ConceptLib::HasLanguage(int language) {
    if (language < 0 || language >= kLanguageCount) return 0;
    if (!presenceKnown_) {
        for (int i = 0; i < kLanguageCount; ++i) {
            // The error_code overload reports a file system error as "does not exist" instead of
            // throwing.
            std::error_code ec;
            present_[i] = std::filesystem::exists(LanguagePath(i), ec) ? 1 : 0;
        }
        presenceKnown_ = 1;
    }
    return present_[language];
}

// Parks both old readers, hands each to the side that now wants its language, and opens only what
// is still missing. Going from (1, 3) to (3, 1), the reader of 1 moves to target_ and that of 3 to
// source_, with no file reopened. From (1, 3) to (1, 1) the source reader stays and a second one
// is opened for the target.
int16_t ConceptLib::SelectLanguages(int16_t source, int16_t target) {
    if (!HasLanguage(source) || !HasLanguage(target)) return kAbsent;

    std::unique_ptr<Reader> oldSource = std::move(source_);
    std::unique_ptr<Reader> oldTarget = std::move(target_);
    const int16_t s1 = sourceLanguage_;
    const int16_t t1 = targetLanguage_;
    if (oldSource) {
        if (source == s1)
            source_ = std::move(oldSource);
        else if (target == s1)
            target_ = std::move(oldSource);
    }
    if (oldTarget) {
        if (target == t1 && !target_)
            target_ = std::move(oldTarget);
        else if (source == t1 && !source_)
            source_ = std::move(oldTarget);
    }
    // Readers that found no new place are closed before others are opened.
    oldSource.reset();
    oldTarget.reset();

    // Works on the parameters by reference, so the -1 of a failed side reaches sourceLanguage_ or
    // targetLanguage_ below. The presence flag has to be cleared before language is overwritten,
    // as language is its index. A cleared flag makes later selections of that language return
    // kAbsent until SetDirectory is called.
    auto open = [this](std::unique_ptr<Reader>& place, int16_t& language) {
        if (place) return;
        place.reset(new (std::nothrow) Reader(LanguagePath(language)));
        if (!place || !place->GetStream() || place->GetHeader().GetFormatLevel() > kMaxFormatLevel) {
            place.reset();
            present_[language] = 0;
            language = -1;
        }
    };
    open(source_, source);
    open(target_, target);

    // With the same source language the results still hold, because concept numbers are shared by
    // all languages; only the target parts belong to the old database.
    if (source == sourceLanguage_)
        DropParts(1);
    else
        DeleteRefs();
    sourceLanguage_ = source;
    targetLanguage_ = target;
    return source < 0 || target < 0 ? kRefused : kSelected;
}

int16_t ConceptLib::VersionsMatch() const {
    return source_ && target_ &&
                   source_->GetHeader().GetDataVersion() == target_->GetHeader().GetDataVersion()
               ? 1
               : 0;
}

int16_t ConceptLib::LookUp(const char* word) {
    if (!source_ || !target_ || !word) return 0;
    // Frees the trigger texts too, so word must not be a pointer obtained from GetTrigger.
    ClearResults();
    source_->SetExact(exact_);
    for (const char* line = source_->Find(word); line; line = source_->Next(word)) ParseLine(line);
    BuildRefs();
    // The results' parts are built when they are shown: what they are built from is asked for ahead.
    for (const auto& ref : refs_) {
        source_->PrefetchPart(ref->GetConcept());
        target_->PrefetchPart(ref->GetConcept());
    }
    return GetRefCount();
}

// The mode is kept for later look-ups as well. Sorting moves only the owning pointers: a
// ConceptRef or part already handed out stays valid, but its index may change.
void ConceptLib::SetSortMode(int16_t mode) {
    sortMode_ = mode;
    SortRefs(mode);
}

// Appends at the tail; triggers_ and lastTrigger_ are either both null or both set. The returned
// text lives until ClearResults.
const char* ConceptLib::AddTrigger(const char* text, size_t length) {
    auto* trigger = new (std::nothrow) ConceptTrigger(text, length);
    if (!trigger) return nullptr;
    (lastTrigger_ ? lastTrigger_->next_ : triggers_) = trigger;
    lastTrigger_ = trigger;
    return trigger->GetText();
}

// Hits beyond the cap are dropped silently.
void ConceptLib::AddHit(int16_t conceptNumber, int16_t member, const char* trigger) {
    if (static_cast<int>(hits_.size()) >= kMaxHits) return;
    if (hits_.size() == hits_.capacity()) hits_.reserve(hits_.capacity() + kHitStep);
    hits_.push_back(ConceptHit{conceptNumber, member, trigger});
}

// For "house 12#3 45" the trigger is "house " with its blank, and the hits are concept 12 with
// member 3 and concept 45 with NoMember. A line without digits leaves a trigger but no hits.
void ConceptLib::ParseLine(const char* line) {
    const char* p = HeadWordEnd(line);
    const char* trigger = AddTrigger(line, static_cast<size_t>(p - line));
    if (!trigger) return;
    while (*p) {
        int16_t conceptNumber = 0;
        p = ParseShort(p, conceptNumber);
        int16_t member = ConceptRef::NoMember;
        if (*p == '#') p = ParseShort(p + 1, member);
        // A token whose number lies outside 1 .. 32767 names no concept.
        if (conceptNumber >= 1) AddHit(conceptNumber, member, trigger);
        while (*p && *p != ' ') ++p;
        // The rest of the token was skipped up to a blank first, so digits further inside the same
        // token do not start a new concept.
        p = HeadWordEnd(p);
    }
}

// Leaves one hit per concept, the one with the lowest member. NoMember is -5, so a hit without a
// member number wins over a numbered one: of (12, 3), (7, -5) and (12, -5), what remains is (7,
// -5) and (12, -5).
void ConceptLib::UniqueHits() {
    // Stable, so that among equal keys the hit of the earliest line stays first.
    std::stable_sort(hits_.begin(), hits_.end(), [](const ConceptHit& a, const ConceptHit& b) {
        return std::tie(a.conceptNumber, a.member) < std::tie(b.conceptNumber, b.member);
    });
    // std::unique compares neighbours only, which is why the concept number is the first sort key.
    auto end = std::unique(hits_.begin(), hits_.end(), [](const ConceptHit& a, const ConceptHit& b) {
        return a.conceptNumber == b.conceptNumber;
    });
    hits_.erase(end, hits_.end());
}

void ConceptLib::BuildRefs() {
    UniqueHits();
    refs_.clear();
    refs_.reserve(hits_.size());
    for (const ConceptHit& hit : hits_) {
        auto* ref = new (std::nothrow) ConceptRef(hit.conceptNumber, hit.member, hit.trigger);
        // A result that cannot be allocated is left out; the others are still built.
        if (ref) refs_.emplace_back(ref);
    }
    SortRefs(sortMode_);
}

// false sorts before true, so concepts 9 and 5 without a member and 3 with member 2 come out as 5,
// 9, 3.
bool ConceptLib::CompareRefsByConcept(const ConceptRef& a, const ConceptRef& b) {
    return std::make_tuple(a.GetMember() != ConceptRef::NoMember, a.GetConcept()) <
           std::make_tuple(b.GetMember() != ConceptRef::NoMember, b.GetConcept());
}

bool ConceptLib::CompareRefsByPartOfSpeech(const ConceptRef& a, const ConceptRef& b) {
    auto partOfSpeech = [](const ConceptRef& r) {
        return r.GetAttributes() ? r.GetAttributes()->NumberOf('h') : -1;
    };
    // Concept numbers are unique among the results, so this last key leaves no ties and the order
    // is reproducible.
    return std::make_tuple(a.GetMember() != ConceptRef::NoMember, partOfSpeech(a), a.GetConcept()) <
           std::make_tuple(b.GetMember() != ConceptRef::NoMember, partOfSpeech(b), b.GetConcept());
}

void ConceptLib::SortRefs(int16_t mode) {
    if (refs_.empty()) return;
    if (mode != 0) {
        // The records lie scattered over the concept text: their bytes are asked for all at once first.
        if (source_)
            for (const auto& ref : refs_)
                if (!ref->GetAttributes()) source_->PrefetchRecord(ref->GetConcept());
        // Must be done before sorting, since the comparison only reads attributes; a result whose
        // attributes could not be allocated counts as -1.
        for (auto& ref : refs_) LoadRefAttributes(*ref);
    }
    auto compare = mode == 0 ? CompareRefsByConcept : CompareRefsByPartOfSpeech;
    std::sort(refs_.begin(), refs_.end(),
              [compare](const auto& a, const auto& b) { return compare(*a, *b); });
}

// Attributes and tokens are set as a pair or not at all. If either allocation fails both stay null
// and the next call tries again; once set they are kept, even if empty because there is no source
// reader.
void ConceptLib::LoadRefAttributes(ConceptRef& ref) {
    if (ref.GetAttributes()) return;
    auto* attributes = new (std::nothrow) Attributes();
    auto* tokens = new (std::nothrow) StrList();
    if (attributes && tokens && source_) source_->ReadConceptHeader(ref.GetConcept(), *attributes, *tokens);
    if (!attributes || !tokens) {
        delete attributes;
        delete tokens;
        attributes = nullptr;
        tokens = nullptr;
    }
    ref.SetAttributes(attributes, tokens);
}

int16_t ConceptLib::GetConcept(int i) const {
    return IsValidRef(i) ? refs_[i]->GetConcept() : -1;
}

// A linear search, because the order of refs_ depends on the sort mode.
int16_t ConceptLib::FindConcept(int16_t conceptNumber) const {
    for (int i = 0; i < GetRefCount(); ++i) {
        if (refs_[i]->GetConcept() == conceptNumber) return static_cast<int16_t>(i);
    }
    return -1;
}

int16_t ConceptLib::HasMemberNumber(int i) const {
    return IsValidRef(i) && refs_[i]->GetMember() > ConceptRef::NoMember ? 1 : 0;
}

const char* ConceptLib::GetTrigger(int i) const {
    return IsValidRef(i) ? refs_[i]->GetTrigger() : nullptr;
}

void ConceptLib::BuildSourcePart(ConceptRef& ref) {
    if (!source_) return;
    ConceptPart* part = source_->BuildConceptPart(ref.GetConcept());
    if (!part) return;
    // Without a member number the head word that produced the hit picks the member. The match then
    // becomes the current member, which MarkSynonyms relies on.
    if (ref.GetMember() < 0)
        part->SelectByWord(ref.GetTrigger());
    else
        part->SelectByNumber(ref.GetMember());
    part->SetCurrent(part->GetMatched());
    ref.SetSourcePart(part);
}

void ConceptLib::BuildTargetPart(ConceptRef& ref) {
    if (target_) ref.SetTargetPart(target_->BuildConceptPart(ref.GetConcept()));
}

// The result keeps ownership. The pointer ends with the result, or earlier through DropParts,
// which SelectLanguages calls for target parts.
ConceptPart* ConceptLib::GetPart(int i, int side) {
    if (!IsValidRef(i)) return nullptr;
    ConceptRef& ref = *refs_[i];
    if (side == 0) {
        if (!ref.GetSourcePart()) BuildSourcePart(ref);
        return ref.GetSourcePart();
    }
    if (side == 1) {
        if (!ref.GetTargetPart()) BuildTargetPart(ref);
        return ref.GetTargetPart();
    }
    return nullptr;
}

Attributes ConceptLib::GetRefAttributes(int i) {
    if (!IsValidRef(i)) return Attributes();
    LoadRefAttributes(*refs_[i]);
    const Attributes* attributes = refs_[i]->GetAttributes();
    return attributes ? Attributes(attributes->GetText()) : Attributes();
}

StrList* ConceptLib::GetRefTokens(int i) {
    if (!IsValidRef(i)) return nullptr;
    LoadRefAttributes(*refs_[i]);
    return refs_[i]->GetTokens();
}

const char* ConceptLib::GetRefToken(int i, char letter) {
    const StrList* tokens = GetRefTokens(i);
    if (!tokens) return nullptr;
    for (int k = 0; k < tokens->Count(); ++k) {
        const char* token = tokens->At(k);
        // The pointer leads into the token itself, so it lives no longer than the result's tokens.
        if (token && token[0] == letter) return token + 1;
    }
    return nullptr;
}

int16_t ConceptLib::GetRefAtValue(int i) {
    return GetRefAttributes(i).NumberOf('@');
}

int16_t ConceptLib::MarkSynonyms(int i) {
    ConceptPart* part = GetSourcePart(i);
    if (!part) return 1;
    const char* text = GetRefToken(i, 'S');
    if (!text) return 2;
    SynRings rings(text, ';');
    return part->MarkSynonyms(rings);
}

// With n = 2 and "cow", the five buffers might hold ant, bee, cat, dog, eel; three are below the
// word, so the result is 3, the index of dog. Were all five below, it would be 4. The caller must
// supply 2n + 1 buffers, or one when n is negative.
int16_t ConceptLib::NeighbourList(const char* word, char buffers[][kNeighbourSize], int16_t n) {
    if (!source_ || !source_->GetStream() || !word || !buffers) return -1;
    if (n < 0) n = 0;
    const int total = 2 * n + 1;
    // Where Find (word) stops, then the words from n lines before it.
    IndexEntry entry = source_->Locate(word);
    // Clamped so that the subtraction cannot wrap round in int16_t.
    entry.line = static_cast<int16_t>(std::max(entry.line - n, int(INT16_MIN)));
    const int r = source_->ReadHeadWords(entry, total, &buffers[0][0], kNeighbourSize);
    for (int k = r; k < total; ++k) buffers[k][0] = '\0';
    if (r == 0) return -1;
    int below = 0;
    // The head words are in folded order, so the number of words below equals the index of the
    // first that is not.
    for (int k = 0; k < r; ++k) below += FoldCompare(buffers[k], word) < 0 ? 1 : 0;
    return static_cast<int16_t>(below == r ? r - 1 : below);
}

char* ConceptLib::FindLine(const char* word) {
    return source_ ? source_->Find(word) : nullptr;
}
char* ConceptLib::NextLine(const char* word) {
    return source_ ? source_->Next(word) : nullptr;
}

void ConceptLib::DeleteRefs() {
    refs_.clear();
}

void ConceptLib::ClearResults() {
    // Results and hits go before the triggers whose text they borrow.
    DeleteRefs();
    hits_.clear();
    while (triggers_) {
        ConceptTrigger* next = triggers_->next_;
        delete triggers_;
        triggers_ = next;
    }
    // AddTrigger would otherwise append to a deleted node.
    lastTrigger_ = nullptr;
}

void ConceptLib::DropParts(int side) {
    for (auto& ref : refs_) {
        if (side != 1) ref->SetSourcePart(nullptr);
        if (side != 0) ref->SetTargetPart(nullptr);
    }
}

// Language indices, presence flags, sort mode and exact flag keep their values.
void ConceptLib::FreeAll() {
    ClearResults();
    directory_.clear();
    path_.clear();
    hasDirectory_ = false;
    source_.reset();
    target_.reset();
}
