#include "morph/mstack.h"

#include <cstring>
#include <ostream>

namespace {

std::unique_ptr<StackElem> Truth(bool v) {
    return std::make_unique<SBool>(v ? 1 : 0);
}

std::unique_ptr<StackElem> Int(int v) {
    return std::make_unique<SInteger>(static_cast<int16_t>(v));
}

int16_t Bit16(int v) {
    return static_cast<int16_t>(v);
}

// The argument as an element of kind K, or null when it is of another kind.
template <class K>
K* As(StackElem& e, ElemKind kind) {
    return e.Kind() == kind ? static_cast<K*>(&e) : nullptr;
}

SInteger* AsInt(StackElem& e) {
    return As<SInteger>(e, ElemKind::Integer);
}
SBool* AsBool(StackElem& e) {
    return As<SBool>(e, ElemKind::Bool);
}
SString* AsString(StackElem& e) {
    return As<SString>(e, ElemKind::String);
}

std::unique_ptr<StackElem> Unsupported(const StackElem& receiver) {
    StackElem::ReportUnsupported(receiver);
    return nullptr;
}

} // namespace

// ---- StackElem: the unsupported defaults

void StackElem::ReportUnsupported(const StackElem&) {}

std::unique_ptr<StackElem> StackElem::Or(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Xor(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::And(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Negate() {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Add(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Subtract(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Multiply(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Divide(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Modulo(StackElem&) {
    return Unsupported(*this);
}
StackElem* StackElem::Increment() {
    ReportUnsupported(*this);
    return nullptr;
}
StackElem* StackElem::Decrement() {
    ReportUnsupported(*this);
    return nullptr;
}
std::unique_ptr<StackElem> StackElem::Index(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Equal(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::NotEqual(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Less(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::LessEqual(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::Greater(StackElem&) {
    return Unsupported(*this);
}
std::unique_ptr<StackElem> StackElem::GreaterEqual(StackElem&) {
    return Unsupported(*this);
}

// ---- SInteger

std::unique_ptr<StackElem> SInteger::Clone() const {
    return std::make_unique<SInteger>(value);
}
void SInteger::Print(std::ostream& os) const {
    os << value;
}
std::unique_ptr<StackElem> SInteger::Negate() {
    return Int(-value);
}

#define QV_INT_OP(Name, expr)                                                                                \
    std::unique_ptr<StackElem> SInteger::Name(StackElem& left) {                                             \
        SInteger* l = AsInt(left);                                                                           \
        if (l == nullptr) return Unsupported(*this);                                                         \
        const int a = l->value, b = value;                                                                   \
        return expr;                                                                                         \
    }
QV_INT_OP(Add, Int(a + b))
QV_INT_OP(Subtract, Int(a - b))
QV_INT_OP(Multiply, Int(a* b))
QV_INT_OP(Divide, b == 0 ? nullptr : Int(a / b))
QV_INT_OP(Modulo, b == 0 ? nullptr : Int(a % b))
QV_INT_OP(Equal, Truth(a == b))
QV_INT_OP(NotEqual, Truth(a != b))
QV_INT_OP(Less, Truth(a < b))
QV_INT_OP(LessEqual, Truth(a <= b))
QV_INT_OP(Greater, Truth(a > b))
QV_INT_OP(GreaterEqual, Truth(a >= b))
#undef QV_INT_OP

StackElem* SInteger::Increment() {
    value = Bit16(value + 1);
    return this;
}
StackElem* SInteger::Decrement() {
    value = Bit16(value - 1);
    return this;
}

// ---- SBool

std::unique_ptr<StackElem> SBool::Clone() const {
    return std::make_unique<SBool>(value);
}
void SBool::Print(std::ostream& os) const {
    os << (value != 0 ? "True" : "False");
}
std::unique_ptr<StackElem> SBool::Negate() {
    return Truth(value == 0);
}

#define QV_BOOL_OP(Name, expr)                                                                               \
    std::unique_ptr<StackElem> SBool::Name(StackElem& left) {                                                \
        SBool* l = AsBool(left);                                                                             \
        if (l == nullptr) return Unsupported(*this);                                                         \
        const int a = l->value, b = value;                                                                   \
        return expr;                                                                                         \
    }
QV_BOOL_OP(Or, std::make_unique<SBool>(Bit16(a | b)))
QV_BOOL_OP(Xor, std::make_unique<SBool>(Bit16(a ^ b)))
QV_BOOL_OP(And, std::make_unique<SBool>(Bit16(a& b)))
QV_BOOL_OP(Equal, Truth(a == b))
QV_BOOL_OP(NotEqual, Truth(a != b))
#undef QV_BOOL_OP

// ---- SString

SString::SString(std::unique_ptr<MString> m) {
    if (m) string = *m;
}

std::unique_ptr<StackElem> SString::Clone() const {
    return std::make_unique<SString>(string);
}
void SString::Print(std::ostream& os) const {
    string.Print(os);
}

std::unique_ptr<StackElem> SString::Add(StackElem& left) {
    SString* l = AsString(left);
    if (l == nullptr) return Unsupported(*this);
    l->string.Append(string.Text());
    return std::make_unique<SString>(l->string);
}

std::unique_ptr<StackElem> SString::Subtract(StackElem& left) {
    SString* l = AsString(left);
    if (l == nullptr) return Unsupported(*this);
    l->string.RemoveSuffix(string.Text());
    return std::make_unique<SString>(l->string);
}

std::unique_ptr<StackElem> SString::Index(StackElem& position) {
    SInteger* n = AsInt(position);
    if (n == nullptr) return Unsupported(*this);
    return std::make_unique<SString>(MString::CharAt(string.Text(), n->value));
}

#define QV_STRING_OP(Name, test)                                                                             \
    std::unique_ptr<StackElem> SString::Name(StackElem& left) {                                              \
        SString* l = AsString(left);                                                                         \
        if (l == nullptr) return Unsupported(*this);                                                         \
        const int c = std::strcmp(l->string.Text(), string.Text());                                          \
        return Truth(test);                                                                                  \
    }
QV_STRING_OP(Equal, c == 0)
QV_STRING_OP(NotEqual, c != 0)
QV_STRING_OP(Less, c < 0)
QV_STRING_OP(LessEqual, c <= 0)
QV_STRING_OP(Greater, c > 0)
QV_STRING_OP(GreaterEqual, c >= 0)
#undef QV_STRING_OP

// ---- SAddress

std::unique_ptr<StackElem> SAddress::Clone() const {
    return std::make_unique<SAddress>(address);
}

void SAddress::Print(std::ostream& os) const {
    os << std::hex << reinterpret_cast<uintptr_t>(address.blockStart) << std::dec << " offset "
       << (address.current - address.blockStart);
}

// ---- MStack

void MStack::ClearFrom(int i) {
    for (; i >= 0 && i < kCapacity && slots_[i]; ++i) slots_[i].reset();
}

bool MStack::Push(std::unique_ptr<StackElem> element) {
    if (sp_ + 1 >= kCapacity) return false;
    ++sp_;
    ClearFrom(sp_);
    slots_[sp_] = std::move(element);
    if (sp_ > used_) used_ = sp_;
    return true;
}

StackElem* MStack::Pop() {
    if (sp_ < 0) return nullptr;
    return slots_[sp_--].get();
}

bool MStack::EnterFrame(int16_t n) {
    if (n < 0 || sp_ + 1 + n >= kCapacity) return false;
    if (!PushInt(fp_)) return false;
    fp_ = sp_;
    for (int i = 1; i <= n; ++i) slots_[sp_ + i].reset();
    sp_ = static_cast<int16_t>(sp_ + n);
    return true;
}

bool MStack::LeaveFrame() {
    // A frame index below 0 names no slot: popping down to it would empty the stack first.
    if (fp_ < 0) return false;
    while (sp_ > fp_) Pop();
    int16_t saved = 0;
    if (!PopInt(saved) || saved < -1 || saved > sp_) return false;
    fp_ = saved;
    return true;
}

bool MStack::Drop(int n) {
    for (int i = 0; i < n; ++i) {
        if (sp_ < 0) return false;
        Pop();
    }
    return true;
}

void MStack::Clear() {
    for (int i = 0; i <= used_; ++i) slots_[i].reset();
    used_ = -1;
    sp_ = -1;
    fp_ = 0;
}

StackElem* MStack::GetLocal(int16_t n) const {
    return Slot(fp_ + 1 + n);
}

bool MStack::SetLocal(int16_t n, std::unique_ptr<StackElem> element) {
    int i = fp_ + 1 + n;
    if (i < 0 || i >= kCapacity) return false;
    slots_[i] = std::move(element);
    if (i > used_) used_ = static_cast<int16_t>(i);
    return true;
}

bool MStack::PushBool(int16_t v) {
    return Push(std::make_unique<SBool>(v));
}
bool MStack::PushInt(int16_t v) {
    return Push(std::make_unique<SInteger>(v));
}
bool MStack::PushString(std::unique_ptr<MString> m) {
    return Push(std::make_unique<SString>(std::move(m)));
}
bool MStack::PushAddress(const MAddress& address) {
    return Push(std::make_unique<SAddress>(address));
}

bool MStack::PopInt(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Integer) return false;
    value = static_cast<SInteger*>(e)->value;
    return true;
}

bool MStack::PopBool(int16_t& value) {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Bool) return false;
    value = static_cast<SBool*>(e)->value;
    return true;
}

MString* MStack::PopString() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::String) return nullptr;
    return &static_cast<SString*>(e)->string;
}

const MAddress* MStack::PopAddress() {
    StackElem* e = Pop();
    if (e == nullptr || e->Kind() != ElemKind::Address) return nullptr;
    return &static_cast<SAddress*>(e)->address;
}

void MStack::Dump(std::ostream& os, int count) const {
    for (int i = sp_, shown = 0; i >= 0 && (count < 0 || shown < count); --i, ++shown) {
        if (slots_[i])
            slots_[i]->Print(os);
        else
            os << "Empty";
        os << '\n';
    }
    os << "sp = " << sp_ << ", fp = " << fp_ << '\n';
}

StackElem* MStack::Slot(int i) const {
    return i >= 0 && i < kCapacity ? slots_[i].get() : nullptr;
}
