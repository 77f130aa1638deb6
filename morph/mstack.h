// The value stack of the morphology machine and the values it holds.
//
// Every value is a StackElem of one of four kinds: SInteger (signed 16-bit), SBool (signed 16-bit, 0 false),
// SString (an owned MString) and SAddress (a code address). The machine's arithmetic, logical, comparison and
// string instructions are virtual operations of the elements; the receiving element selects what they do.
//
// Two-operand operations: the receiver is the right operand r, the argument the left operand l, and each
// computes l OP r (the interpreter pops r, then l, and calls r.Op(l)). The exception is Index, whose receiver
// is the text and whose argument is the position. Every result is a new element owned by the caller, except
// that of Increment and Decrement (the receiver itself). An operation that the receiver's kind does not
// support, an argument of another kind than the receiver's, and a division or remainder by 0 give null
// (the unsupported operations call the report hook ReportUnsupported first).
//
// MStack is a fixed array of 100 slots. It owns every element in its slots, also those above the top: Pop
// only lowers the top index, and the popped element stays valid until its slot is reused (a push, ClearFrom,
// SetLocal, Clear). Callers use a popped element at once and never release it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <memory>

#include "morph/mstring.h"

// A code address: the block being run, the current word, and the end of the block (one past its last word),
// which bounds every fetch. Block start and current both null is the end marker: returning to it ends a run.
struct MAddress {
    const uint16_t* blockStart = nullptr;
    const uint16_t* current = nullptr;
    const uint16_t* blockEnd = nullptr;
    bool IsEndMarker() const { return blockStart == nullptr && current == nullptr; }
};

enum class ElemKind : uint8_t { Integer, Bool, String, Address };

class StackElem {
public:
    virtual ~StackElem() = default;
    virtual ElemKind Kind() const = 0;
    virtual std::unique_ptr<StackElem> Clone() const = 0;
    virtual void Print(std::ostream& os) const = 0;
    virtual std::unique_ptr<StackElem> Or(StackElem& l);
    virtual std::unique_ptr<StackElem> Xor(StackElem& l);
    virtual std::unique_ptr<StackElem> And(StackElem& l);
    virtual std::unique_ptr<StackElem> Negate();
    virtual std::unique_ptr<StackElem> Add(StackElem& l);
    virtual std::unique_ptr<StackElem> Subtract(StackElem& l);
    virtual std::unique_ptr<StackElem> Multiply(StackElem& l);
    virtual std::unique_ptr<StackElem> Divide(StackElem& l);
    virtual std::unique_ptr<StackElem> Modulo(StackElem& l);
    virtual StackElem* Increment();
    virtual StackElem* Decrement();
    virtual std::unique_ptr<StackElem> Index(StackElem& position);
    virtual std::unique_ptr<StackElem> Equal(StackElem& l);
    virtual std::unique_ptr<StackElem> NotEqual(StackElem& l);
    virtual std::unique_ptr<StackElem> Less(StackElem& l);
    virtual std::unique_ptr<StackElem> LessEqual(StackElem& l);
    virtual std::unique_ptr<StackElem> Greater(StackElem& l);
    virtual std::unique_ptr<StackElem> GreaterEqual(StackElem& l);

    // Report hook of the unsupported operations; does nothing.
    static void ReportUnsupported(const StackElem& element);
};

class SInteger final : public StackElem {
public:
    explicit SInteger(int16_t v) : value(v) {}
    ElemKind Kind() const override { return ElemKind::Integer; }
    std::unique_ptr<StackElem> Clone() const override;
    void Print(std::ostream& os) const override;
    std::unique_ptr<StackElem> Negate() override;
    std::unique_ptr<StackElem> Add(StackElem& l) override;
    std::unique_ptr<StackElem> Subtract(StackElem& l) override;
    std::unique_ptr<StackElem> Multiply(StackElem& l) override;
    std::unique_ptr<StackElem> Divide(StackElem& l) override;
    std::unique_ptr<StackElem> Modulo(StackElem& l) override;
    StackElem* Increment() override;
    StackElem* Decrement() override;
    std::unique_ptr<StackElem> Equal(StackElem& l) override;
    std::unique_ptr<StackElem> NotEqual(StackElem& l) override;
    std::unique_ptr<StackElem> Less(StackElem& l) override;
    std::unique_ptr<StackElem> LessEqual(StackElem& l) override;
    std::unique_ptr<StackElem> Greater(StackElem& l) override;
    std::unique_ptr<StackElem> GreaterEqual(StackElem& l) override;

    int16_t value;
};

class SBool final : public StackElem {
public:
    explicit SBool(int16_t v) : value(v) {}
    ElemKind Kind() const override { return ElemKind::Bool; }
    std::unique_ptr<StackElem> Clone() const override;
    void Print(std::ostream& os) const override;
    std::unique_ptr<StackElem> Or(StackElem& l) override;
    std::unique_ptr<StackElem> Xor(StackElem& l) override;
    std::unique_ptr<StackElem> And(StackElem& l) override;
    std::unique_ptr<StackElem> Negate() override;
    std::unique_ptr<StackElem> Equal(StackElem& l) override;
    std::unique_ptr<StackElem> NotEqual(StackElem& l) override;

    int16_t value;
};

class SString final : public StackElem {
public:
    // Takes over the text and mark of m ("" without a mark when m is null).
    explicit SString(std::unique_ptr<MString> m);
    explicit SString(const MString& m) : string(m) {}
    ElemKind Kind() const override { return ElemKind::String; }
    std::unique_ptr<StackElem> Clone() const override;
    // The text between double quotes.
    void Print(std::ostream& os) const override;
    // l := l followed by r's text (or by the part of l that r's text matches, when it is a pattern);
    // the result is a copy of the changed l.
    std::unique_ptr<StackElem> Add(StackElem& l) override;
    // l := l without the suffix r's text; the result is a copy of the changed l.
    std::unique_ptr<StackElem> Subtract(StackElem& l) override;
    // The one character at the position given by an SInteger.
    std::unique_ptr<StackElem> Index(StackElem& position) override;
    std::unique_ptr<StackElem> Equal(StackElem& l) override;
    std::unique_ptr<StackElem> NotEqual(StackElem& l) override;
    std::unique_ptr<StackElem> Less(StackElem& l) override;
    std::unique_ptr<StackElem> LessEqual(StackElem& l) override;
    std::unique_ptr<StackElem> Greater(StackElem& l) override;
    std::unique_ptr<StackElem> GreaterEqual(StackElem& l) override;

    MString string; // held by value: one allocation per element
};

// Holds its address by value, so an address is released with its element however it leaves the stack.
class SAddress final : public StackElem {
public:
    explicit SAddress(const MAddress& a) : address(a) {}
    ElemKind Kind() const override { return ElemKind::Address; }
    std::unique_ptr<StackElem> Clone() const override;
    // The block start as a hexadecimal pointer value, " offset ", and the distance in words to current.
    void Print(std::ostream& os) const override;

    MAddress address;
};

class MStack {
public:
    static constexpr int16_t kCapacity = 100;

    MStack() = default;
    MStack(const MStack&) = delete;
    MStack& operator=(const MStack&) = delete;

    // From slot i upward, releases elements until the first empty slot (or the last slot).
    void ClearFrom(int i);
    // Stores element on top (releasing elements left above the old top); false on a full stack, where the
    // element is released and nothing changes.
    bool Push(std::unique_ptr<StackElem> element);
    // The top element (still owned by the stack), or null on an empty stack.
    StackElem* Pop();
    // Pushes the saved frame index, makes it the frame, and opens n empty locals above it. False, and
    // nothing changed, when n is negative or the frame does not fit.
    bool EnterFrame(int16_t n);
    // Pops the locals and whatever lies above them, then restores the saved frame index, leaving the return
    // address on top. False when the frame index is below 0 (the stack would empty before the frame), the
    // saved index is missing or not a number, or the restored index lies outside -1 .. sp.
    bool LeaveFrame();
    // n pops; false when the stack ran empty before.
    bool Drop(int n);
    // Releases every element; sp -1, fp 0.
    void Clear();
    // The element in slot fp + 1 + n: n >= 0 are the locals, -1 the saved frame index, -2 the return
    // address, -3 and below the values pushed before the call. Null for an empty slot or an index outside
    // the stack.
    StackElem* GetLocal(int16_t n) const;
    // Releases the element in slot fp + 1 + n and stores element there; false (element released) for an
    // index outside the stack.
    bool SetLocal(int16_t n, std::unique_ptr<StackElem> element);

    bool PushBool(int16_t v);
    bool PushInt(int16_t v);
    bool PushString(std::unique_ptr<MString> m);
    bool PushAddress(const MAddress& address);
    // Pop, and the 16-bit value of the popped SBool / SInteger; false when the stack is empty or the
    // element is of another kind (a truth value is no number, a number no truth value).
    bool PopBool(int16_t& value);
    bool PopInt(int16_t& value);
    // Pop, and the popped element's MString (owned by the element); null when empty or not a string.
    MString* PopString();
    // Pop, and the popped element's address; null when empty or not an address.
    const MAddress* PopAddress();

    // Writes the count topmost slots from the top down (all when count is negative), each as its element's
    // Print or "Empty" on a line, then the line "sp = <sp>, fp = <fp>".
    void Dump(std::ostream& os, int count) const;

    int16_t Sp() const { return sp_; }
    int16_t Fp() const { return fp_; }
    // Slot i, also above the top; null for an empty slot or i outside 0 .. capacity - 1.
    StackElem* Slot(int i) const;

private:
    std::array<std::unique_ptr<StackElem>, kCapacity> slots_;
    int16_t fp_ = 0;
    int16_t sp_ = -1;
    int16_t used_ = -1; // no slot above this one holds an element
};
