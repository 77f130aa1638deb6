#include "morph/mstack.h"

#include <cstring>
#include <functional>
#include <ostream>

namespace {

StackElem Truth(bool v) {
    return SBool(v ? 1 : 0);
}

StackElem Int(int v) {
    return SInteger(static_cast<int16_t>(v));
}

StackElem Unsupported(const StackElem& receiver) {
    StackElem::ReportUnsupported(receiver);
    return StackElem();
}

bool Is(const StackElem& e, ElemKind kind) {
    return e.Kind() == kind;
}

} // namespace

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

// ---- Truth values: bit by bit on the 16-bit values

#define QV_BOOL_OP(Name, expr)                                                                               \
    StackElem StackElem::Name(StackElem& left) {                                                             \
        if (!Is(*this, ElemKind::Bool) || !Is(left, ElemKind::Bool)) return Unsupported(*this);              \
        const int a = left.value_, b = value_;                                                               \
        return SBool(static_cast<int16_t>(expr));                                                            \
    }
QV_BOOL_OP(Or, a | b)
QV_BOOL_OP(Xor, a ^ b)
QV_BOOL_OP(And, a& b)
#undef QV_BOOL_OP

StackElem StackElem::Negate() {
    if (kind_ == ElemKind::Integer) return Int(-value_);
    if (kind_ == ElemKind::Bool) return Truth(value_ == 0);
    return Unsupported(*this);
}

// ---- Integers (Add and Subtract also on strings)

StackElem StackElem::Add(StackElem& left) {
    if (kind_ == ElemKind::String) {
        if (!Is(left, ElemKind::String)) return Unsupported(*this);
        left.string_.Append(string_.Text());
        return left;
    }
    if (kind_ != ElemKind::Integer || !Is(left, ElemKind::Integer)) return Unsupported(*this);
    return Int(left.value_ + value_);
}

StackElem StackElem::Subtract(StackElem& left) {
    if (kind_ == ElemKind::String) {
        if (!Is(left, ElemKind::String)) return Unsupported(*this);
        left.string_.RemoveSuffix(string_.Text());
        return left;
    }
    if (kind_ != ElemKind::Integer || !Is(left, ElemKind::Integer)) return Unsupported(*this);
    return Int(left.value_ - value_);
}

#define QV_INT_OP(Name, expr)                                                                                \
    StackElem StackElem::Name(StackElem& left) {                                                             \
        if (!Is(*this, ElemKind::Integer) || !Is(left, ElemKind::Integer)) return Unsupported(*this);        \
        const int a = left.value_, b = value_;                                                               \
        return expr;                                                                                         \
    }
QV_INT_OP(Multiply, Int(a* b))
QV_INT_OP(Divide, b == 0 ? StackElem() : Int(a / b))
QV_INT_OP(Modulo, b == 0 ? StackElem() : Int(a % b))
#undef QV_INT_OP

StackElem* StackElem::Increment() {
    if (kind_ != ElemKind::Integer) {
        ReportUnsupported(*this);
        return nullptr;
    }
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

StackElem StackElem::Index(StackElem& position) {
    if (kind_ != ElemKind::String || !Is(position, ElemKind::Integer)) return Unsupported(*this);
    return SString(MString::CharAt(string_.Text(), position.value_));
}

// ---- Comparisons: numbers and truth values (only equality) by value, strings by their bytes

namespace {

// l OP r as the sign of a comparison; false in supported when the kinds do not allow the comparison.
int Compare(const StackElem& l, const StackElem& r, bool ordered, bool& supported) {
    supported = l.Kind() == r.Kind() && (r.Kind() == ElemKind::Integer || r.Kind() == ElemKind::String ||
                                         (!ordered && r.Kind() == ElemKind::Bool));
    if (!supported) return 0;
    if (r.Kind() == ElemKind::String) return std::strcmp(l.String().Text(), r.String().Text());
    return l.Value() < r.Value() ? -1 : l.Value() > r.Value() ? 1 : 0;
}

} // namespace

#define QV_COMPARE_OP(Name, ordered, test)                                                                   \
    StackElem StackElem::Name(StackElem& left) {                                                             \
        bool supported = false;                                                                              \
        const int c = Compare(left, *this, ordered, supported);                                              \
        if (!supported) return Unsupported(*this);                                                           \
        return Truth(test);                                                                                  \
    }
QV_COMPARE_OP(Equal, false, c == 0)
QV_COMPARE_OP(NotEqual, false, c != 0)
QV_COMPARE_OP(Less, true, c < 0)
QV_COMPARE_OP(LessEqual, true, c <= 0)
QV_COMPARE_OP(Greater, true, c > 0)
QV_COMPARE_OP(GreaterEqual, true, c >= 0)
#undef QV_COMPARE_OP

// ---- MStack

void MStack::ClearFrom(int i) {
    for (; i >= 0 && i < kCapacity && !slots_[i].IsEmpty(); ++i) slots_[i].Clear();
}

StackElem* MStack::PushSlot() {
    if (sp_ + 1 >= kCapacity) return nullptr;
    ++sp_;
    // The new top is overwritten by the caller; what lay above it goes, up to the first empty slot.
    if (!slots_[sp_].IsEmpty()) ClearFrom(sp_ + 1);
    if (sp_ > used_) used_ = sp_;
    return &slots_[sp_];
}

bool MStack::Push(const StackElem& element) {
    const std::less<const StackElem*> before;
    if (!before(&element, slots_.data()) && before(&element, slots_.data() + kCapacity)) {
        const StackElem copy = element; // a slot above the top, which the push may empty first
        return Push(copy);
    }
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    *slot = element;
    return true;
}

StackElem* MStack::Pop() {
    if (sp_ < 0) return nullptr;
    StackElem* e = &slots_[sp_--];
    return e->IsEmpty() ? nullptr : e;
}

bool MStack::EnterFrame(int16_t n) {
    if (n < 0 || sp_ + 1 + n >= kCapacity) return false;
    if (!PushInt(fp_)) return false;
    fp_ = sp_;
    for (int i = 1; i <= n; ++i) slots_[sp_ + i].Clear();
    sp_ = static_cast<int16_t>(sp_ + n);
    return true;
}

bool MStack::LeaveFrame() {
    // A frame index below 0 names no slot: popping down to it would empty the stack first.
    if (fp_ < 0) return false;
    if (sp_ > fp_) sp_ = fp_;
    int16_t saved = 0;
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
    for (int i = 0; i <= used_; ++i) slots_[i].Clear();
    used_ = -1;
    sp_ = -1;
    fp_ = 0;
}

StackElem* MStack::GetLocal(int16_t n) {
    const int i = fp_ + 1 + n;
    return i >= 0 && i < kCapacity && !slots_[i].IsEmpty() ? &slots_[i] : nullptr;
}

const StackElem* MStack::GetLocal(int16_t n) const {
    return Slot(fp_ + 1 + n);
}

bool MStack::SetLocal(int16_t n, const StackElem& element) {
    const int i = fp_ + 1 + n;
    if (i < 0 || i >= kCapacity) return false;
    slots_[i] = element;
    if (i > used_) used_ = static_cast<int16_t>(i);
    return true;
}

bool MStack::PushBool(int16_t v) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetBool(v);
    return true;
}

bool MStack::PushInt(int16_t v) {
    StackElem* slot = PushSlot();
    if (slot == nullptr) return false;
    slot->SetInteger(v);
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

bool MStack::PopInt(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Integer) return false;
    value = e->Value();
    return true;
}

bool MStack::PopBool(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Bool) return false;
    value = e->Value();
    return true;
}

MString* MStack::PopString() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::String) return nullptr;
    return &e->String();
}

const MAddress* MStack::PopAddress() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Address) return nullptr;
    return &e->Address();
}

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
