// The working environment of one generation of forms: the machine's value stack, the working string, the
// start code of a run, the two parts of the word that the programs start from, and the table of generated
// forms. The facade creates one per generation; its caller owns it afterwards.
//
// A form slot is empty while it holds no text; a slot that received a text, even "", is no longer empty.
// The slots of the first book come first, then those of the second.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/sstring.h"
#include "morph/mstack.h"
#include "morph/mstring.h"

class MEnviron {
public:
    MEnviron() = default;
    MEnviron(const MEnviron&) = delete;
    MEnviron& operator=(const MEnviron&) = delete;

    // Empties both parts and the form slots (none left); start code -1.
    void Reset();

    void SetPart1(const char* text) { part1_.Set(text); }
    void SetPart2(const char* text) { part2_.Set(text); }
    // The part's text; "" when empty.
    const char* GetPart1() const { return part1_.Text(); }
    const char* GetPart2() const { return part2_.Text(); }
    // Part 1 for i = 0, part 2 for i = 1, "" for any other i.
    const char* GetPart(int i) const;

    void SetStartCode(int16_t n) { startCode_ = n; }
    int16_t GetStartCode() const { return startCode_; }

    // Releases the slots; then n empty slots for n >= 1, none otherwise.
    void AllocForms(int n);
    // Slot i := a copy of text; i outside 0 .. FormSlotCount() - 1 is ignored.
    void SetForm(int i, const char* text);
    // The text of slot i; null when i is outside the slots or the slot is empty. The text lives until the
    // slot is set again or the environment is destroyed.
    const char* GetForm(int i) const;
    int16_t FormSlotCount() const { return static_cast<int16_t>(forms_.size()); }
    // Index of the first empty slot; -1 when there is none.
    int16_t FirstFreeForm() const;
    // Deletes every "{" and "}" from the slots that hold a text.
    void StripBraces();

    MStack& Stack() { return stack_; }
    const MStack& Stack() const { return stack_; }
    MString& Working() { return working_; }
    const MString& Working() const { return working_; }

private:
    MStack stack_;
    MString working_;
    int16_t startCode_ = -1;
    sString part1_;
    sString part2_;
    std::vector<sString> forms_;
};
