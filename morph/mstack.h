// The value stack of the morphology machine and the values it holds.
//
// Every value is a StackElem of one of four kinds: SInteger (signed 16-bit), SBool (signed 16-bit, 0 false),
// SString (a marked string, MString) and SAddress (a code address); a fifth state, empty, is the null
// element: an empty slot, and the result of an operation that yields no element. An element holds its
// value inline (no storage of its own is allocated), so pushing, popping and copying never allocate.
// SInteger, SBool, SString and SAddress are the constructors of the kinds.
//
// The machine's arithmetic, logical, comparison and string instructions are operations of the elements;
// the receiving element's kind selects what they do. Two-operand operations: the receiver is the right
// operand r, the argument the left operand l, and each computes l OP r (the interpreter pops r, then l,
// and calls r.Op(l)). The exception is Index, whose receiver is the text and whose argument the position.
// Every result is a new element, except that of Increment and Decrement (the receiver itself). An
// operation that the receiver's kind does not support, an argument of another kind than the receiver's,
// and a division or remainder by 0 give the empty element (the unsupported operations call the report
// hook ReportUnsupported first).
//
// MStack is a fixed array of 100 slots. It holds every element in its slots, also those above the top:
// Pop only lowers the top index, and the popped element stays valid until its slot is reused (a push,
// ClearFrom, SetLocal, Clear). Callers use a popped element at once and never keep it.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>

#include "morph/mstring.h"

// A code address: the block being run, the current word, and the end of the block (one past its last word),
// which bounds every fetch. Block start and current both null is the end marker: returning to it ends a run.
struct MAddress {
    const uint16_t* blockStart = nullptr;
    const uint16_t* current = nullptr;
    const uint16_t* blockEnd = nullptr;
    bool IsEndMarker() const { return blockStart == nullptr && current == nullptr; }
};

enum class ElemKind : uint8_t { Empty, Integer, Bool, String, Address };

// The two-operand operations of the elements.
enum class ElemOp : uint8_t {
    Or,
    Xor,
    And,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
};

class StackElem {
public:
    // The empty element.
    StackElem() = default;

    ElemKind Kind() const { return kind_; }
    bool IsEmpty() const { return kind_ == ElemKind::Empty; }
    // The value of an SInteger or SBool (0 for the other kinds).
    int16_t Value() const { return value_; }
    // The string of an SString (of any other kind: an empty string without meaning).
    MString& String() { return string_; }
    const MString& String() const { return string_; }
    // The address of an SAddress.
    const MAddress& Address() const { return address_; }

    // Make this element one of the kinds, in place.
    void SetInteger(int16_t v) { kind_ = ElemKind::Integer, value_ = v; }
    void SetBool(int16_t v) { kind_ = ElemKind::Bool, value_ = v; }
    void SetString(const MString& m) { kind_ = ElemKind::String, string_ = m; }
    void SetString(const char* text) { kind_ = ElemKind::String, string_.SetText(text).ClearMark(); }
    void SetAddress(const MAddress& a) { kind_ = ElemKind::Address, address_ = a; }
    // Makes this element a copy of other, copying only what other's kind holds.
    void CopyFrom(const StackElem& other) {
        kind_ = other.kind_;
        value_ = other.value_;
        if (kind_ == ElemKind::String)
            string_ = other.string_;
        else if (kind_ == ElemKind::Address)
            address_ = other.address_;
    }
    // Makes the element empty; its string stays readable until the element is written again.
    void Clear() { kind_ = ElemKind::Empty; }

    // A copy of the same kind and value (the empty element for the empty element).
    StackElem Clone() const { return *this; }
    // The value: an integer in decimal, a truth value as "True" or "False", a string between double quotes,
    // an address as its block start in hexadecimal, " offset " and the distance in words to current;
    // "Empty" for the empty element.
    void Print(std::ostream& os) const;

    StackElem Or(StackElem& l) { return Operate(ElemOp::Or, l); }
    StackElem Xor(StackElem& l) { return Operate(ElemOp::Xor, l); }
    StackElem And(StackElem& l) { return Operate(ElemOp::And, l); }
    StackElem Negate();
    // Strings: l := l followed by r's text (or by the part of l that r's text matches, when it is a
    // pattern); the result is a copy of the changed l.
    StackElem Add(StackElem& l) { return Operate(ElemOp::Add, l); }
    // Strings: l := l without the suffix r's text; the result is a copy of the changed l.
    StackElem Subtract(StackElem& l) { return Operate(ElemOp::Subtract, l); }
    StackElem Multiply(StackElem& l) { return Operate(ElemOp::Multiply, l); }
    StackElem Divide(StackElem& l) { return Operate(ElemOp::Divide, l); }
    StackElem Modulo(StackElem& l) { return Operate(ElemOp::Modulo, l); }
    // Integers: value + 1 / - 1 in place; the receiver, or null for any other kind.
    StackElem* Increment();
    StackElem* Decrement();
    // Strings: the one character at the position given by an SInteger.
    StackElem Index(StackElem& position);
    StackElem Equal(StackElem& l) { return Operate(ElemOp::Equal, l); }
    StackElem NotEqual(StackElem& l) { return Operate(ElemOp::NotEqual, l); }
    StackElem Less(StackElem& l) { return Operate(ElemOp::Less, l); }
    StackElem LessEqual(StackElem& l) { return Operate(ElemOp::LessEqual, l); }
    StackElem Greater(StackElem& l) { return Operate(ElemOp::Greater, l); }
    StackElem GreaterEqual(StackElem& l) { return Operate(ElemOp::GreaterEqual, l); }

    // The same operations in place, for the interpreter, which pushes each result where its operand lay:
    // l := this.op(l), the result written over l (l's string, which Add and Subtract change, is then the
    // result itself); this := this.Negate(); this := this.Index(position).
    void ApplyTo(ElemOp op, StackElem& l) const;
    void NegateInPlace();
    void IndexInPlace(const StackElem& position);

    // Report hook of the unsupported operations; does nothing.
    static void ReportUnsupported(const StackElem& element);

protected:
    StackElem(ElemKind kind, int16_t value) : kind_(kind), value_(value) {}

private:
    StackElem Operate(ElemOp op, StackElem& l);

private:
    ElemKind kind_ = ElemKind::Empty;
    int16_t value_ = 0;
    MAddress address_;
    MString string_;
};

// The constructors of the four kinds.
struct SInteger : StackElem {
    explicit SInteger(int16_t v) : StackElem(ElemKind::Integer, v) {}
};
struct SBool : StackElem {
    explicit SBool(int16_t v) : StackElem(ElemKind::Bool, v) {}
};
struct SString : StackElem {
    explicit SString(const MString& m) { SetString(m); }
};
struct SAddress : StackElem {
    explicit SAddress(const MAddress& a) { SetAddress(a); }
};

class MStack {
public:
    static constexpr int16_t kCapacity = 100;

    MStack() = default;
    MStack(const MStack&) = delete;
    MStack& operator=(const MStack&) = delete;

    // From slot i upward, empties slots until the first empty slot (or the last slot).
    void ClearFrom(int i);
    // Stores a copy of element on top (emptying the slots left above the old top, up to the first empty
    // one; element may be one of them); false on a full stack, where nothing changes.
    bool Push(const StackElem& element);
    // The new top slot for the caller to fill in place, after the same emptying as Push; null on a full
    // stack. The slot keeps its old content until the caller writes it.
    StackElem* PushSlot();
    // Makes the slot just above the top, which held a popped element, the top again, as a push of what it
    // now holds would: the slots above it are emptied up to the first empty one. For a result written
    // over a popped operand. Nothing happens on a full stack.
    void PushPopped();
    // The top element (still held by the stack), or null on an empty stack or when the top slot is empty;
    // in both of these the top index goes down as well, unless the stack is empty.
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
    // Empties every slot; sp -1, fp 0.
    void Clear();
    // The element in slot fp + 1 + n: n >= 0 are the locals, -1 the saved frame index, -2 the return
    // address, -3 and below the values pushed before the call. Null for an empty slot or an index outside
    // the stack.
    StackElem* GetLocal(int16_t n);
    const StackElem* GetLocal(int16_t n) const;
    // Stores a copy of element in slot fp + 1 + n (the empty element empties it); false for an index
    // outside the stack.
    bool SetLocal(int16_t n, const StackElem& element);

    bool PushBool(int16_t v);
    bool PushInt(int16_t v);
    bool PushString(const MString& m);
    bool PushAddress(const MAddress& address);
    // Pop, and the 16-bit value of the popped SBool / SInteger; false when the stack is empty or the
    // element is of another kind (a truth value is no number, a number no truth value).
    bool PopBool(int16_t& value);
    bool PopInt(int16_t& value);
    // Pop, and the popped element's MString (held by the stack); null when empty or not a string.
    MString* PopString();
    // Pop, and the popped element's address; null when empty or not an address.
    const MAddress* PopAddress();

    // Writes the count topmost slots from the top down (all when count is negative), each as its element's
    // Print ("Empty" for an empty slot) on a line, then the line "sp = <sp>, fp = <fp>".
    void Dump(std::ostream& os, int count) const;

    int16_t Sp() const { return sp_; }
    int16_t Fp() const { return fp_; }
    // Slot i, also above the top; null for an empty slot or i outside 0 .. capacity - 1.
    const StackElem* Slot(int i) const;

private:
    std::array<StackElem, kCapacity> slots_;
    int16_t fp_ = 0;
    int16_t sp_ = -1;
    int16_t used_ = -1; // no slot above this one holds an element
};

// The stack operations that every instruction uses, inline.

inline void MStack::ClearFrom(int i) {
    for (; i >= 0 && i < kCapacity && !slots_[i].IsEmpty(); ++i) slots_[i].Clear();
}

inline StackElem* MStack::PushSlot() {
    if (sp_ + 1 >= kCapacity) return nullptr;
    ++sp_;
    // The new top is overwritten by the caller; what lay above it goes, up to the first empty slot.
    if (!slots_[sp_].IsEmpty()) ClearFrom(sp_ + 1);
    if (sp_ > used_) used_ = sp_;
    return &slots_[sp_];
}

inline void MStack::PushPopped() {
    if (sp_ + 1 >= kCapacity) return;
    ++sp_;
    ClearFrom(sp_ + 1);
}

inline StackElem* MStack::Pop() {
    if (sp_ < 0) return nullptr;
    StackElem* e = &slots_[sp_--];
    return e->IsEmpty() ? nullptr : e;
}

inline StackElem* MStack::GetLocal(int16_t n) {
    const int i = fp_ + 1 + n;
    return i >= 0 && i < kCapacity && !slots_[i].IsEmpty() ? &slots_[i] : nullptr;
}

inline bool MStack::PushBool(int16_t v) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetBool(v);
    return true;
}

inline bool MStack::PushInt(int16_t v) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetInteger(v);
    return true;
}

inline bool MStack::PopInt(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Integer) return false;
    value = e->Value();
    return true;
}

inline bool MStack::PopBool(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Bool) return false;
    value = e->Value();
    return true;
}

inline MString* MStack::PopString() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::String) return nullptr;
    return &e->String();
}
