// The concept library: the dictionary's one entry point for looking words up. It knows the program
// directory and which languages have a word database there, holds a Reader for the source and one for
// the target language, turns a typed word into results (one per concept), builds each result's source
// and target parts on first use, and serves the input line's list of neighbouring words.
//
// Translation rests on one rule: a concept has the same number in every language's word database, so a
// result's target part is the target database's part for the same concept number.
//
// Languages by index 0 .. 5 (letters "NEFDSI"); the word database of language i is the program
// directory, the stem and ".wdb":
//
// | index | stem      |
// |-------|-----------|
// | 0     | "dutch"   |
// | 1     | "english" |
// | 2     | "french"  |
// | 3     | "german"  |
// | 4     | "spanish" |
// | 5     | "italian" |
//
// Result indices count from 0 to GetRefCount() - 1; every operation that takes a result index gives
// null, an empty value or nothing for an index outside that range.
#pragma once

#include "engine/attributes.h"
#include "engine/concept.h"
#include "engine/reader.h"
#include "engine/strlist.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An owned copy of a head word that produced hits; the triggers of a look-up form a list in the order
// of the word-list lines read.
class ConceptTrigger {
public:
    explicit ConceptTrigger(const char* text);
    // A copy of the first length bytes of text.
    ConceptTrigger(const char* text, size_t length);
    const char* GetText() const { return text_.get(); }
    ConceptTrigger* GetNext() const { return next_; }

private:
    friend class ConceptLib;
    std::unique_ptr<char[]> text_;
    ConceptTrigger* next_ = nullptr;
};

// One hit of a look-up: a concept token of a matching line.
struct ConceptHit {
    int16_t conceptNumber = -1;
    int16_t member = -5;           // -5: the token carries no member number
    const char* trigger = nullptr; // borrowed from a ConceptTrigger
};

// One look-up result. Its parts, attributes and tokens are built on first use and owned by it.
class ConceptRef {
public:
    static constexpr int16_t NoMember = -5;

    ConceptRef() = default;
    ConceptRef(int16_t conceptNumber, int16_t member, const char* trigger)
        : concept_(conceptNumber), member_(member), trigger_(trigger) {}
    ConceptRef(const ConceptRef&) = delete;
    ConceptRef& operator=(const ConceptRef&) = delete;

    int16_t GetConcept() const { return concept_; }
    int16_t GetMember() const { return member_; }
    const char* GetTrigger() const { return trigger_; }

    ConceptPart* GetSourcePart() const { return source_.get(); }
    ConceptPart* GetTargetPart() const { return target_.get(); }
    Attributes* GetAttributes() const { return attributes_.get(); }
    StrList* GetTokens() const { return tokens_.get(); }

    void SetSourcePart(ConceptPart* part) { source_.reset(part); }
    void SetTargetPart(ConceptPart* part) { target_.reset(part); }
    void SetAttributes(Attributes* attributes, StrList* tokens) {
        attributes_.reset(attributes);
        tokens_.reset(tokens);
    }

private:
    int16_t concept_ = -1;
    int16_t member_ = -1;
    const char* trigger_ = nullptr;
    std::unique_ptr<ConceptPart> source_;
    std::unique_ptr<ConceptPart> target_;
    std::unique_ptr<Attributes> attributes_;
    std::unique_ptr<StrList> tokens_;
};

class ConceptLib {
public:
    static constexpr int16_t kLanguageCount = 6;
    static constexpr int16_t kMaxFormatLevel = 2;
    static constexpr int kNeighbourSize = 80; // bytes of one neighbour-list buffer

    // Results of SelectLanguages.
    static constexpr int16_t kSelected = 0;
    static constexpr int16_t kAbsent = 1;
    static constexpr int16_t kRefused = 2;

    ConceptLib() = default;
    ~ConceptLib() { FreeAll(); }
    ConceptLib(const ConceptLib&) = delete;
    ConceptLib& operator=(const ConceptLib&) = delete;

    // The stem of language i, null outside 0 .. 5.
    static const char* LanguageStem(int language);

    // Forgets the presence flags and keeps the directory, with '/' appended unless it ends in '\', '/'
    // or ':'. Null or "": paths are bare file names.
    void SetDirectory(const char* directory);
    // Directory, stem and ".wdb"; null for a language outside 0 .. 5. Valid until the next call.
    const char* LanguagePath(int language);
    // 1 when the language's word database exists (asked for all six on the first call after
    // construction or SetDirectory); 0 outside 0 .. 5.
    int16_t HasLanguage(int language);
    // kSelected when both languages are open; kAbsent (nothing changed) when either database is
    // absent; kRefused when either fails to open or has a format level above 2: that side is closed,
    // its presence flag cleared and its index -1. Readers that stay are reused (also swapped).
    int16_t SelectLanguages(int16_t source, int16_t target);
    // 1 when both readers are open and carry the same data version.
    int16_t VersionsMatch() const;

    // Looks a word (code page 437) up in the source language; the number of results, 0 when either
    // reader is missing (the old results then stay) or nothing matches.
    int16_t LookUp(const char* word);
    // 0 by concept number, other values by part of speech; sorts the current results again.
    void SetSortMode(int16_t mode);
    void SetExact(int16_t flag) { exact_ = flag; }

    int16_t GetRefCount() const { return static_cast<int16_t>(refs_.size()); }
    bool IsValidRef(int i) const { return i >= 0 && i < GetRefCount(); }
    const ConceptRef* GetRef(int i) const { return IsValidRef(i) ? refs_[i].get() : nullptr; }
    // Concept number, or -1.
    int16_t GetConcept(int i) const;
    // Index of the first result with that concept number, or -1.
    int16_t FindConcept(int16_t conceptNumber) const;
    // 1 when result i carries a member number (one above -5).
    int16_t HasMemberNumber(int i) const;
    const char* GetTrigger(int i) const;

    // Side 0: the source part, built on first use with the looked-up word made current; side 1: the
    // target part (no current member). Null outside the range, for another side, or when the record is
    // not found or has no '#' (then the next call tries again).
    ConceptPart* GetPart(int i, int side);
    ConceptPart* GetSourcePart(int i) { return GetPart(i, 0); }
    ConceptPart* GetTargetPart(int i) { return GetPart(i, 1); }

    // The concept's attributes, borrowing the result's text (empty outside the range).
    Attributes GetRefAttributes(int i);
    // The concept's tokens; null outside the range.
    StrList* GetRefTokens(int i);
    // The text after the first character of the first token that begins with letter; null when none.
    const char* GetRefToken(int i, char letter);
    // The number of the concept's attribute item '@', or -1.
    int16_t GetRefAtValue(int i);

    // Sets the synonym flags of result i's source part from the concept's 'S' token: 0; 1 without a
    // source part; 2 without a synonym token (flags unchanged); -1 when the part has no current member.
    int16_t MarkSynonyms(int i);

    // Fills up to 2n + 1 buffers of kNeighbourSize bytes with the head words around word (each cut to 79
    // bytes) and empties the rest of the 2n + 1; returns the index of the first word not below word (or
    // of the last word read), -1 without a source reader or when no word could be read.
    int16_t NeighbourList(const char* word, char buffers[][kNeighbourSize], int16_t n);

    int16_t GetSourceLanguage() const { return sourceLanguage_; }
    int16_t GetTargetLanguage() const { return targetLanguage_; }
    const VersionInfo* GetTargetHeader() const { return target_ ? &target_->GetHeader() : nullptr; }
    static int16_t LanguageCount() { return kLanguageCount; }
    static int16_t MaxFormatLevel() { return kMaxFormatLevel; }
    Reader* GetSourceReader() const { return source_.get(); }
    Reader* GetTargetReader() const { return target_.get(); }

    // The source reader's Find and Next; null without a source reader.
    char* FindLine(const char* word);
    char* NextLine(const char* word);

    // Deletes the results, the triggers and the hits.
    void ClearResults();
    // Deletes the results only.
    void DeleteRefs();
    // Deletes the cached parts of every result: side 0 source, 1 target, other values both.
    void DropParts(int side);
    void FreeAll();

private:
    void ParseLine(const char* line);
    const char* AddTrigger(const char* text, size_t length);
    void AddHit(int16_t conceptNumber, int16_t member, const char* trigger);
    void BuildRefs();
    void UniqueHits();
    void SortRefs(int16_t mode);
    // The orders of SortRefs, as "a before b": results without member number first (all others equal),
    // then by concept number; or, between the two, by the part of speech (none first). Strict weak
    // orders; the part of speech needs the attributes loaded.
    static bool CompareRefsByConcept(const ConceptRef& a, const ConceptRef& b);
    static bool CompareRefsByPartOfSpeech(const ConceptRef& a, const ConceptRef& b);
    void BuildSourcePart(ConceptRef& ref);
    void BuildTargetPart(ConceptRef& ref);
    void LoadRefAttributes(ConceptRef& ref);

    std::unique_ptr<Reader> source_;
    std::unique_ptr<Reader> target_;
    int16_t targetLanguage_ = -1;
    int16_t sourceLanguage_ = -1;
    ConceptTrigger* triggers_ = nullptr;
    ConceptTrigger* lastTrigger_ = nullptr;
    std::vector<ConceptHit> hits_;
    std::vector<std::unique_ptr<ConceptRef>> refs_;
    std::string directory_;
    bool hasDirectory_ = false;
    std::string path_;
    uint8_t present_[kLanguageCount] = {};
    uint8_t presenceKnown_ = 0;
    int16_t sortMode_ = 0;
    int16_t exact_ = 0;
};
