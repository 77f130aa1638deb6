// Concept members and parts: the words of one concept (meaning) in one language, as the word-database
// reader builds them, with the tags, grades and synonym flags by which the result lists classify, order
// and mark them.
//
// A member's texts are packed in one block: the word, the sense-code text, the attribute text and the
// morphology text, each NUL-ended. The sense-code text holds one item per sense code, its letter 'a'
// (primary sense) or 'b' (secondary sense) followed by the code's digits, in the order of the member
// info: the run 12/13b/14 gives "a12b13a14". It is read as an Attributes text, so LetterOf tells under
// which letter a code is held.
//
// Member info, as it stands in a word-list token (the text between '|'s):
//   <ignored prefix without 'r' or 'm'> r <sense-code run: digits, '/', 'b'> <attribute text>
//   [m <morphology text>]
//
// Storage: a member made with new owns its texts. The members that the word-database reader builds
// for a part (ConceptPart::AppendPacked) stand together with their texts in one block of storage that
// they share; the block goes when the last of them is deleted. delete works on either kind, so a
// member that Remove hands back is deleted like any other, also after its part is gone.
#pragma once

#include "engine/attributes.h"
#include "engine/snumbers.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>

class SynRings;

class ConceptMember {
public:
    static constexpr int16_t Ungraded = 12345;

    // A member without texts: tag 0, grade Ungraded, not a synonym.
    ConceptMember() = default;
    // The same, then Set (word, info).
    ConceptMember(const char* word, const char* info);
    ~ConceptMember() { FreeTexts(); }
    ConceptMember(const ConceptMember&) = delete;
    ConceptMember& operator=(const ConceptMember&) = delete;

    // A member made with new is freed by delete; one that stands in shared storage gives its place
    // back, and the storage goes with the last of its members.
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, const std::nothrow_t& tag) noexcept;
    static void operator delete(ConceptMember* member, std::destroying_delete_t);
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t& tag) noexcept;

    // Replaces the texts with those of a word and a member info (either may be null, read as "").
    // A member info without 'r' yields no sense codes and no attributes.
    void Set(const char* word, const char* info);
    // The same for texts given by their bytes.
    void Set(std::string_view word, std::string_view info);
    // Appends to out the four texts that Set (word, info) gives a member, each NUL-ended: the form
    // that ConceptPart::AppendPacked takes.
    static void Pack(std::string_view word, std::string_view info, std::string& out);

    // Text n: 0 word, 1 sense codes, 2 attributes, 3 morphology; null without texts or outside 0 .. 3.
    const char* GetText(int n) const;
    const char* GetWord() const { return GetText(0); }
    // The morphology text, null when empty (or without texts).
    const char* GetMorphology() const;
    // Attributes that borrow the sense-code or the attribute text (empty without texts).
    Attributes GetSenseCodes() const { return Attributes(GetText(1)); }
    Attributes GetAttributes() const { return Attributes(GetText(2)); }
    // The number of the attribute item 'v' or 'w'; -1 when absent.
    int16_t GetVNumber() const;
    int16_t GetWNumber() const;
    // 1 when the word contains a blank.
    int16_t IsMultiWord() const;
    // 1 when some sense code c has 0 < c <= n.
    int16_t HasSenseCodeUpTo(int16_t n) const;
    // 1 when some sense code is in set.
    int16_t SharesSenseCode(const sNumbers& set) const;

    // Tag: 0 unclassified, else 'a', 'b' or 'c'.
    char GetTag() const { return tag_; }
    void SetTag(char tag) { tag_ = tag; }
    // Grade: Ungraded, 0 the part's current member, 1 and up a grade (smaller first), below 0 demoted.
    int16_t GetGrade() const { return grade_; }
    void SetGrade(int16_t grade) { grade_ = grade; }
    uint8_t IsSynonym() const { return synonym_; }
    void SetSynonym(uint8_t flag) { synonym_ = flag; }

    // The following member of the part, null at its end.
    ConceptMember* GetNext() const { return next_; }

private:
    friend class ConceptPart;
    struct SharedStorage;

    // The number of the attribute item of a letter, -1 when absent.
    int16_t AttributeNumber(char letter) const;

    // The most bytes that the packed texts of word and info take.
    static std::size_t PackedBound(std::string_view word, std::string_view info);
    // Writes the packed texts of word and info from out on (room for PackedBound bytes); returns the
    // end of what was written.
    static char* PackInto(char* out, std::string_view word, std::string_view info);
    // Takes the four packed texts at texts (borrowed): the end of the fourth, or null (nothing taken)
    // when fewer than four NULs stand before end.
    const char* Adopt(const char* texts, const char* end);

    void FreeTexts();

    // The four texts one after the other, each NUL-ended, texts 1 .. 3 at the offsets in at_: owned
    // (ownsTexts_) or standing in the shared storage.
    const char* texts_ = nullptr;
    SharedStorage* storage_ = nullptr; // the storage the member stands in; null for one made with new
    uint32_t at_[3] = {};
    int16_t grade_ = Ungraded;
    char tag_ = 0;
    uint8_t synonym_ = 0;
    bool ownsTexts_ = false;
    ConceptMember* next_ = nullptr;
};

// The words of one concept in one language, in a singly linked list that the part owns. Member indices
// count from 0 along the list; -1 stands for none.
class ConceptPart {
public:
    explicit ConceptPart(int16_t conceptNumber);
    ~ConceptPart();
    ConceptPart(const ConceptPart&) = delete;
    ConceptPart& operator=(const ConceptPart&) = delete;

    int16_t GetConcept() const { return concept_; }
    int16_t GetCount() const { return count_; }
    ConceptMember* GetFirst() const { return head_; }
    // Member i, null outside 0 .. count-1.
    ConceptMember* GetMember(int i) const;
    // The index of a member of this part, -1 when it is not one.
    int16_t IndexOf(const ConceptMember* member) const;

    // The current member: the one the views work with. SetCurrent takes -1 for an index outside
    // 0 .. count-1, so an empty part never has a current member.
    int16_t GetCurrent() const { return current_; }
    void SetCurrent(int16_t i) { current_ = i >= 0 && i < count_ ? i : -1; }
    ConceptMember* GetCurrentMember() const { return GetMember(current_); }
    // The member found by SelectByNumber or SelectByWord, -1 for none.
    int16_t GetMatched() const { return matched_; }

    // Appends a member at the tail; the part takes it over (null is ignored). A part holds at most 32767
    // members: a further one is deleted.
    void Append(ConceptMember* member);
    // Appends count members whose texts are given packed (ConceptMember::Pack, member after member),
    // all in one block of storage with a copy of the texts. Members past the 32767th, and a member
    // whose four texts the bytes do not hold whole, are not made. Nothing when no storage can be had.
    void AppendPacked(std::string_view texts, int count);
    // Unlinks a member without deleting it (the caller takes it back); the current and matched indices
    // follow the members they name, and become -1 when they name this one. Nothing for a stranger.
    void Remove(ConceptMember* member);

    // Matched := the first member of the (n+1)-th run of equal words (byte for byte; a member without
    // texts has the word ""), or the last member when there are fewer runs; 0 for n <= 0; -1 for an
    // empty part.
    void SelectByNumber(int16_t n);
    // Matched := the first member whose word equals text byte for byte, else the first whose word
    // contains text, else the first whose folded word contains text as given, else 0 (also for an empty
    // part, which SetCurrent turns into no current member, and for a null text). Words of any length are
    // handled; a member without texts has the word "".
    void SelectByWord(const char* text);

    // Tags every member against the reference part's current member (nothing without one): 'a' when it
    // holds the reference's first sense code under 'a', 'b' when under 'b' or when its own first code is
    // one of the reference's 'a' codes, else 'c'; then, for mode >= 0, RefineTags by 'h' and 'j'.
    void Classify(const ConceptPart& reference, int16_t mode);
    // Demotes to 'c' the 'a' and 'b' members whose attribute for letter is present and differs from the
    // reference member's (only when some 'a' or 'b' member agrees or lacks it, unless mode is non-zero);
    // then, if no 'a' is left, the 'b' members become 'a'. Nothing when the reference lacks the letter.
    void RefineTags(const ConceptMember& reference, char letter, int16_t mode);

    void Rank(ConceptPart& other);
    // Current member grade 0, every other member Ungraded.
    void ResetRanks();
    // Grade 1 for members tagged 'a', else 2 for 'b', by classifying against each 'a' member of other
    // in turn (other's current member is restored afterwards).
    void RankByTranslations(ConceptPart& other);
    // Every member still Ungraded: 2m + 1 when its smallest code m is held under 'a', else 2m + 2; 0
    // without sense codes.
    void RankRemaining();
    // Negates the positive grades of members whose attribute for letter is present and differs from the
    // current member's; nothing without a current member or when it lacks the letter.
    void DemoteByAttribute(char letter);
    void DemoteMismatches();
    void RankBySenseCodes();
    void RankByOtherPart(ConceptPart& other);
    // n > 0: members with 0 < grade <= n; n < 0: members with n <= grade < 0; 0 for n = 0.
    int16_t CountRanked(int16_t n) const;
    // IsMultiWord of the current member, 0 without one.
    int16_t IsCurrentMultiWord() const;

    // Sets every member's synonym flag from the rings: all with kind 'all'; otherwise the members that
    // share a code with a ring holding one of the current member's codes, or hold one of its codes that no
    // ring holds. 0, or -1 without a current member (flags then unchanged).
    int16_t MarkSynonyms(const SynRings& rings);
    // Fills numbers with the indices of the members graded above 0 (and not Ungraded): the synonyms by
    // ascending grade, then the others by ascending grade, each grade in list order. Returns the number of
    // synonyms, which lead.
    int16_t Order(sNumbers& numbers) const;

private:
    ConceptMember* head_ = nullptr;
    ConceptMember* tail_ = nullptr;
    int16_t concept_;
    int16_t count_ = 0;
    int16_t current_ = -1;
    int16_t matched_ = -1;
};
