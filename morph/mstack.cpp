/*
 * Implements the operators on tagged stack elements and the framed stack that holds them. Operands
 * that do not fit an operator yield an Empty element, not an error code. The stack is a fixed
 * array: sp_ is the index of the top, -1 when empty, and fp_ that of the slot holding the caller's
 * fp_, with the locals right above it. Dropping elements only lowers sp_, so old values can linger
 * above the top, and used_ tells Clear how far to go.
 */
#include "morph/mstack.h"

#include <cstring>
#include <functional>
#include <ostream>

void StackElem::ReportUnsupported(const StackElem&) {}

void StackElem::Print(std::ostream& os) const {
    switch (kind_) {
    case ElemKind::Empty:
        os << "Empty";
        break;
    case ElemKind::Integer:
        os << value_;
        break;
    case ElemKind::Bool:
        os << (value_ != 0 ? "True" : "False");
        break;
    case ElemKind::String:
        string_.Print(os);
        break;
    case ElemKind::Address:
        os << std::hex << reinterpret_cast<uintptr_t>(address_.blockStart) << std::dec << " offset "
           << (address_.current - address_.blockStart);
        break;
    }
}

StackElem StackElem::Operate(ElemOp op, StackElem& l) {
    StackElem result = l;
    ApplyTo(op, result);
    if (result.kind_ == ElemKind::String) l.string_ = result.string_; // Add and Subtract change l as well
    return result;
}

// The object is the right operand and l the left one, which the result overwrites. Both kinds must
// match; nothing is converted.
void StackElem::ApplyTo(ElemOp op, StackElem& l) const {
    const ElemKind kind = kind_;
    if (l.kind_ == kind) {
        // Computed as int and cut to 16 bits afterwards, so 32767 + 1 gives -32768, and -32768 /
        // -1 does not overflow in the division but ends as -32768 again.
        const int a = l.value_, b = value_;
        if (kind == ElemKind::Integer) {
            switch (op) {
            case ElemOp::Add:
                return l.SetInteger(static_cast<int16_t>(a + b));
            case ElemOp::Subtract:
                return l.SetInteger(static_cast<int16_t>(a - b));
            case ElemOp::Multiply:
                return l.SetInteger(static_cast<int16_t>(a * b));
            case ElemOp::Divide:
                if (b == 0) return l.Clear();
                return l.SetInteger(static_cast<int16_t>(a / b));
            case ElemOp::Modulo:
                if (b == 0) return l.Clear();
                return l.SetInteger(static_cast<int16_t>(a % b));
            case ElemOp::Equal:
                return l.SetBool(a == b);
            case ElemOp::NotEqual:
                return l.SetBool(a != b);
            case ElemOp::Less:
                return l.SetBool(a < b);
            case ElemOp::LessEqual:
                return l.SetBool(a <= b);
            case ElemOp::Greater:
                return l.SetBool(a > b);
            case ElemOp::GreaterEqual:
                return l.SetBool(a >= b);
            default:
                break;
            }
        } else if (kind == ElemKind::Bool) {
            switch (op) {
            case ElemOp::Or:
                return l.SetBool(static_cast<int16_t>(a | b));
            case ElemOp::Xor:
                return l.SetBool(static_cast<int16_t>(a ^ b));
            case ElemOp::And:
                return l.SetBool(static_cast<int16_t>(a & b));
            case ElemOp::Equal:
                return l.SetBool(a == b);
            case ElemOp::NotEqual:
                return l.SetBool(a != b);
            default:
                break;
            }
        } else if (kind == ElemKind::String) {
            // The comparisons have to stand from Equal on in ElemOp; one listed earlier would see
            // c = 0 and take the strings as equal. strcmp orders by byte value, so "Z" comes
            // before "a".
            const int c = op >= ElemOp::Equal ? std::strcmp(l.string_.Text(), string_.Text()) : 0;
            switch (op) {
            case ElemOp::Add:
                l.string_.Append(string_.Text());
                return;
            case ElemOp::Subtract:
                l.string_.RemoveSuffix(string_.Text());
                return;
            case ElemOp::Equal:
                return l.SetBool(c == 0);
            case ElemOp::NotEqual:
                return l.SetBool(c != 0);
            case ElemOp::Less:
                return l.SetBool(c < 0);
            case ElemOp::LessEqual:
                return l.SetBool(c <= 0);
            case ElemOp::Greater:
                return l.SetBool(c > 0);
            case ElemOp::GreaterEqual:
                return l.SetBool(c >= 0);
            default:
                break;
            }
        }
    }
    // Reached by unlike kinds, by Empty or Address operands and by operators a kind lacks. Even
    // NotEqual between a number and a string ends here and gives Empty, not true.
    ReportUnsupported(*this);
    l.Clear();
}

void StackElem::NegateInPlace() {
    if (kind_ == ElemKind::Integer) return SetInteger(static_cast<int16_t>(-value_));
    if (kind_ == ElemKind::Bool) return SetBool(value_ == 0 ? 1 : 0);
    ReportUnsupported(*this);
    Clear();
}

StackElem StackElem::Negate() {
    StackElem result = *this;
    result.NegateInPlace();
    return result;
}

StackElem* StackElem::Increment() {
    if (kind_ != ElemKind::Integer) {
        ReportUnsupported(*this);
        return nullptr;
    }
    // Wraps from 32767 to -32768.
    value_ = static_cast<int16_t>(value_ + 1);
    return this;
}

StackElem* StackElem::Decrement() {
    if (kind_ != ElemKind::Integer) {
        ReportUnsupported(*this);
        return nullptr;
    }
    value_ = static_cast<int16_t>(value_ - 1);
    return this;
}

void StackElem::IndexInPlace(const StackElem& position) {
    if (kind_ != ElemKind::String || position.kind_ != ElemKind::Integer) {
        ReportUnsupported(*this);
        return Clear();
    }
    const int16_t n = position.value_;
    // The character is copied out before SetText overwrites the string. For "ab", position 1 gives
    // "b", while -1 or 2 gives an empty string, not an Empty element.
    const char one[2] = {n >= 0 && n < string_.Length() ? string_.Text()[n] : '\0', '\0'};
    string_.ClearMark().SetText(one);
}

StackElem StackElem::Index(StackElem& position) {
    StackElem result = *this;
    result.IndexInPlace(position);
    return result;
}

// ---- MStack

bool MStack::Push(const StackElem& element) {
    // The element may lie outside slots_, and only std::less gives a defined order for pointers to
    // unrelated objects.
    const std::less<const StackElem*> before;
    if (!before(&element, slots_.data()) && before(&element, slots_.data() + kCapacity)) {
        const StackElem copy = element; // a slot above the top, which the push may empty first
        return Push(copy);
    }
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->CopyFrom(element);
    return true;
}

bool MStack::EnterFrame(int16_t n) {
    // Room is needed for the saved fp_ and n locals; checking it first means that a refusal
    // changes nothing. From sp_ 4 with n = 2, the old fp_ goes to slot 5, the locals are slots 6
    // and 7, and sp_ ends at 7.
    if (n < 0 || sp_ + 1 + n >= kCapacity) return false;
    if (!PushInt(fp_)) return false;
    fp_ = sp_;
    // These slots may still hold dropped values, which would otherwise show up as locals.
    for (int i = 1; i <= n; ++i) slots_[sp_ + i].Clear();
    sp_ = static_cast<int16_t>(sp_ + n);
    return true;
}

bool MStack::LeaveFrame() {
    // A frame index below 0 names no slot: popping down to it would empty the stack first.
    if (fp_ < 0) return false;
    // Discards the locals and whatever lies above them, so that the saved fp_ is on top for
    // PopInt.
    if (sp_ > fp_) sp_ = fp_;
    int16_t saved = 0;
    // A saved index above the new top cannot belong to an enclosing frame. After Clear fp_ is 0,
    // so the first frame can be left only if something was pushed before it.
    if (!PopInt(saved) || saved < -1 || saved > sp_) return false;
    fp_ = saved;
    return true;
}

bool MStack::Drop(int n) {
    if (n > sp_ + 1) {
        sp_ = -1;
        return false;
    }
    sp_ = static_cast<int16_t>(sp_ - n);
    return true;
}

void MStack::Clear() {
    // Goes up to used_ and not sp_, since slots above the top can still hold values.
    for (int i = 0; i <= used_; ++i) slots_[i].Clear();
    used_ = -1;
    sp_ = -1;
    fp_ = 0;
}

const StackElem* MStack::GetLocal(int16_t n) const {
    return Slot(fp_ + 1 + n);
}

bool MStack::SetLocal(int16_t n, const StackElem& element) {
    const int i = fp_ + 1 + n;
    if (i < 0 || i >= kCapacity) return false;
    slots_[i].CopyFrom(element);
    // EnterFrame does not raise used_ for the locals, so without this Clear could miss the slot.
    if (i > used_) used_ = static_cast<int16_t>(i);
    return true;
}

// m may be the string of a popped element: emptying a slot only marks it empty, its string stays readable.
bool MStack::PushString(const MString& m) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetString(m);
    return true;
}

bool MStack::PushAddress(const MAddress& address) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetAddress(address);
    return true;
}

// The result points into the slot just popped, so it must be used before the next push. An element
// of another kind is popped as well, although null is returned.
const MAddress* MStack::PopAddress() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Address) return nullptr;
    return &e->Address();
}

// Prints from the top down; a negative count means the whole stack.
void MStack::Dump(std::ostream& os, int count) const {
    for (int i = sp_, shown = 0; i >= 0 && (count < 0 || shown < count); --i, ++shown) {
        slots_[i].Print(os);
        os << '\n';
    }
    os << "sp = " << sp_ << ", fp = " << fp_ << '\n';
}

const StackElem* MStack::Slot(int i) const {
    return i >= 0 && i < kCapacity && !slots_[i].IsEmpty() ? &slots_[i] : nullptr;
}
