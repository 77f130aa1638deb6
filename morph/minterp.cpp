// The morphology interpreter: MBook::Execute and MBook::Run.
//
// For every variant i, every form j of it and every component k, the start block runs once with a frame of
// four elements below it: the form bit (1 << j), the variant bit (1 << i), the component bit (1 << k) and the
// end marker; its RET to the end marker ends the component run. The working string W is set from part 1 once
// per form, and after the last component it is stored in the next form slot.
//
// An element operation that yields no element (one that the receiver's kind does not support, or an
// argument of another kind) pushes an empty slot, which the program may drop; any later use of it ends
// the run.
//
// A book is untrusted data, so the machine guards its own contract: a fetch or an operand past the end of
// the current block, a jump target outside it, a string operand outside the string table, a pop from an
// empty stack or of an empty slot, a popped element of another kind than the instruction takes, a
// division or remainder by 0, a push onto the full stack, a frame that does not fit, a local outside the
// stack, GETFORM of a form that does not exist or was not generated yet, and a run of more than
// kStepBudget instructions all end the run with kRunMachineFault.
//
// GETFORM reads the forms of the book being run: the slot is the book's own FormSlot(v, f) counted from
// the slot where this run stored its first form (for the first book of a generation that is slot 0).

#include <algorithm>
#include <cstring>

#include "engine/textfuncs.h"
#include "morph/mbook.h"
#include "morph/menviron.h"
#include "morph/mopcodes.h"

namespace {

// Instructions one Execute may run; far above any real book (a few thousand per generation).
constexpr long kStepBudget = 1L << 20;

int16_t Bit16(unsigned shift) {
    return static_cast<int16_t>((1u << (shift & 31u)) & 0xFFFFu);
}

class Machine {
public:
    Machine(const MBook& book, MEnviron& env, int firstSlot)
        : book_(book), env_(env), st_(env.Stack()), w_(env.Working()), firstSlot_(firstSlot) {}

    [[gnu::always_inline]] inline int16_t Execute(int cursor);

private:
    bool Fault() {
        if (result_ == kRunOk) result_ = kRunMachineFault;
        return false;
    }
    void StartBlock(const MProgram& p) {
        const uint16_t* start = p.words.data();
        pc_ = {start, start, start + p.words.size()};
    }
    bool Operand(uint16_t& value) {
        if (pc_.current + 1 >= pc_.blockEnd) return Fault();
        value = *++pc_.current;
        return true;
    }
    bool JumpTo(uint16_t target) {
        if (target >= pc_.blockEnd - pc_.blockStart) return Fault();
        pc_.current = pc_.blockStart + target;
        advance_ = false;
        return true;
    }
    // The new top slot to be filled; null (and the run ends) on a full stack.
    StackElem* Slot() {
        StackElem* slot = st_.PushSlot();
        if (slot == nullptr) Fault();
        return slot;
    }
    bool PushInt(int16_t v) { return st_.PushInt(v) || Fault(); }
    bool PushBool(int16_t v) { return st_.PushBool(v) || Fault(); }
    // The result of an element operation; the empty element goes onto the stack as an empty slot.
    bool PushResult(const StackElem& e) { return st_.Push(e) || Fault(); }
    bool PushString(const MString& m) { return st_.PushString(m) || Fault(); }
    bool PushString(const char* text) {
        StackElem* slot = Slot();
        if (slot == nullptr) return false;
        slot->SetString(text);
        return true;
    }
    StackElem* PopX() {
        StackElem* e = st_.Pop();
        if (e == nullptr) Fault();
        return e;
    }
    MString* PopS() {
        MString* s = st_.PopString();
        if (s == nullptr) Fault();
        return s;
    }
    bool PopN(int16_t& n) { return st_.PopInt(n) || Fault(); }
    bool PopB(int16_t& b) { return st_.PopBool(b) || Fault(); }
    const char* StringOperand() {
        uint16_t offset = 0;
        if (!Operand(offset)) return nullptr;
        const char* text = book_.StringAt(offset);
        if (text == nullptr) Fault();
        return text;
    }
    // The value of argument a of the current frame: component bit, variant bit, or form bit.
    bool Argument(unsigned a, int16_t& value) {
        const StackElem* e = st_.GetLocal(a == mop::ARG_COMPONENT ? -3 : a == mop::ARG_VARIANT ? -4 : -5);
        if (e == nullptr || e->Kind() != ElemKind::Integer) return Fault();
        value = e->Value();
        return true;
    }
    void SetW(const char* text) { w_.SetText(text).ClearMark(); }

    // r.Op(l) for the top element r and the one below it l, pushed where l lay; a divisor of 0 ends the run.
    bool Binary(ElemOp op) {
        StackElem* r = PopX();
        StackElem* l = r ? PopX() : nullptr;
        if (l == nullptr) return false;
        if ((op == ElemOp::Divide || op == ElemOp::Modulo) && r->Kind() == ElemKind::Integer &&
            r->Value() == 0)
            return Fault();
        r->ApplyTo(op, *l);
        st_.PushPopped();
        return true;
    }

    [[gnu::always_inline]] inline bool Step(bool& done);
    [[gnu::always_inline]] inline bool Single(uint16_t word, bool& done);
    [[gnu::always_inline]] inline bool GetForm();

    const MBook& book_;
    MEnviron& env_;
    MStack& st_;
    MString& w_;
    const int firstSlot_;
    MAddress pc_;
    bool advance_ = true;
    int16_t result_ = kRunOk;
    long steps_ = 0;
};

int16_t Machine::Execute(int cursor) {
    const int b = env_.GetStartCode() + 1;
    const MCode* start = book_.GetCode(b);
    if (start == nullptr) return kRunBadStart;
    st_.Clear(); // nothing left by an earlier run can be followed into another book

    for (int i = 0; i < book_.VariantCount(); ++i) {
        for (int j = 0; j < book_.FormCount(i); ++j) {
            SetW(env_.GetPart1());
            for (int k = 0; k < book_.ComponentCount(); ++k) {
                st_.PushInt(Bit16(j));
                st_.PushInt(Bit16(i));
                st_.PushInt(Bit16(k));
                st_.PushAddress(MAddress{});
                StartBlock(start->program);
                bool done = false;
                while (!done) {
                    if (!Step(done)) return result_;
                }
                st_.Drop(3);
                st_.Clear();
            }
            env_.SetForm(cursor++, w_.Text());
        }
    }
    return kRunOk;
}

bool Machine::Step(bool& done) {
    if (++steps_ > kStepBudget || pc_.current >= pc_.blockEnd) return Fault();
    const uint16_t word = *pc_.current;
    advance_ = true;
    bool ok = true;
    const unsigned low4 = word & 0x0Fu;
    switch (word >> 8) {
    case 0x02:
        if ((word & 0xF0u) == 0x00) { // TESTARG a, mask, t
            uint16_t mask = 0, target = 0;
            int16_t arg = 0;
            ok = Operand(mask) && Operand(target) && Argument(low4, arg);
            if (ok && (static_cast<uint16_t>(arg) & mask) == 0) ok = JumpTo(target);
        } else if ((word & 0xF0u) == 0x10) { // PUSHARG a
            int16_t arg = 0;
            ok = Argument(low4, arg) && PushInt(arg);
        } else {
            result_ = kRunBadInstruction;
            ok = false;
        }
        break;
    case 0x04:
        ok = st_.Drop(word & 0xFFu) || Fault();
        break;
    default:
        ok = Single(word, done);
    }
    if (!ok || result_ != kRunOk) return false;
    if (advance_) ++pc_.current;
    return true;
}

bool Machine::Single(uint16_t word, bool& done) {
    using namespace mop;
    switch (word) {
    case ABORT:
        result_ = kRunAbort;
        return false;
    case FAIL:
        result_ = kRunFail;
        return false;
    case RET: {
        const MAddress* a = st_.PopAddress();
        if (a == nullptr) return Fault();
        if (a->IsEndMarker()) {
            done = true;
        } else {
            pc_ = *a;
            advance_ = false;
        }
        return true;
    }
    case NOP:
    case NOP2:
    case NOP3:
        return true;
    case LEAVE:
        return st_.LeaveFrame() || Fault();
    case PUSHW:
        return PushString(w_);
    case PREFIXW: {
        MString* s = PopS();
        if (s == nullptr) return false;
        char buf[kWorkBytes];
        w_.SetText(AppendTextOrMatch(s->Text(), w_.Text(), buf, sizeof buf));
        return true;
    }
    case CUTW: {
        MString* s = PopS();
        if (s == nullptr) return false;
        char buf[kWorkBytes];
        w_.SetText(RemoveSuffixPattern(s->Text(), w_.Text(), buf, sizeof buf));
        return true;
    }
    case OR:
        return Binary(ElemOp::Or);
    case XOR:
        return Binary(ElemOp::Xor);
    case AND:
        return Binary(ElemOp::And);
    case EQ:
        return Binary(ElemOp::Equal);
    case NE:
        return Binary(ElemOp::NotEqual);
    case LT:
        return Binary(ElemOp::Less);
    case LE:
        return Binary(ElemOp::LessEqual);
    case GT:
        return Binary(ElemOp::Greater);
    case GE:
        return Binary(ElemOp::GreaterEqual);
    case ADD:
        return Binary(ElemOp::Add);
    case SUB:
        return Binary(ElemOp::Subtract);
    case MUL:
        return Binary(ElemOp::Multiply);
    case DIV:
        return Binary(ElemOp::Divide);
    case MOD:
        return Binary(ElemOp::Modulo);
    case NEG: {
        StackElem* x = PopX();
        if (x == nullptr) return false;
        x->NegateInPlace();
        st_.PushPopped();
        return true;
    }
    case WADD:
    case WSUB: {
        StackElem* x = PopX();
        if (x == nullptr) return false;
        SString copyOfW(w_);
        return PushResult(word == WADD ? x->Add(copyOfW) : x->Subtract(copyOfW));
    }
    case SETW: {
        MString* s = PopS();
        if (s == nullptr) return false;
        w_.Assign(*s);
        return true;
    }
    case CHAR: {
        StackElem* n = PopX();
        StackElem* s = n ? PopX() : nullptr;
        if (s == nullptr) return false;
        s->IndexInPlace(*n);
        st_.PushPopped();
        return true;
    }
    case GETFORM:
        return GetForm();
    case APPENDW: {
        MString* s = PopS();
        if (s == nullptr) return false;
        w_.Append(s->Text());
        return true;
    }
    case MATCH: {
        MString* s = PopS();
        MString* p = s ? PopS() : nullptr;
        if (p == nullptr) return false;
        s->MarkMatch(p->Text());
        return PushString(*s);
    }
    case ISMARKED: {
        MString* s = PopS();
        return s != nullptr && PushBool(s->IsMarked() ? 1 : 0);
    }
    case MARKED: {
        MString* s = PopS();
        return s != nullptr && PushString(s->MarkedText());
    }
    case REPLMARKED: {
        MString* s = PopS();
        MString* t = s ? PopS() : nullptr;
        if (t == nullptr) return false;
        s->ReplaceMarked(t->Text());
        return PushString(*s);
    }
    case ANYOF: {
        MString* s = PopS();
        MString* t = s ? PopS() : nullptr;
        return t != nullptr && PushBool(static_cast<int16_t>(HasAnyCharOf(s->Text(), t->Text())));
    }
    case LEN: {
        MString* s = PopS();
        return s != nullptr && PushInt(static_cast<int16_t>(s->Length()));
    }
    case MARKLEFT:
    case MARKRIGHT: {
        MString* s = PopS();
        int16_t n = 0;
        if (s == nullptr || !PopN(n)) return false;
        s->ShiftMark(word == MARKLEFT ? static_cast<int16_t>(-n) : n);
        return PushString(*s);
    }
    case UNMARK: {
        MString* s = PopS();
        if (s == nullptr) return false;
        s->ClearMark();
        return PushString(*s);
    }
    case BIT: {
        int16_t n = 0;
        return PopN(n) && PushInt(Bit16(static_cast<uint16_t>(n)));
    }
    case PART: {
        int16_t n = 0;
        return PopN(n) && PushString(env_.GetPart(n - 1));
    }
    case CALL:
    case CALLRULE: {
        uint16_t k = 0;
        if (!Operand(k)) return false;
        if (!st_.PushAddress(MAddress{pc_.blockStart, pc_.current + 1, pc_.blockEnd})) return Fault();
        const MProgram* target = nullptr;
        if (word == CALL) {
            const MCode* code = book_.GetCode(static_cast<uint16_t>(k + 1));
            if (code == nullptr) {
                result_ = kRunBadCall;
                return false;
            }
            target = &code->program;
        } else {
            const MRule* rule = book_.GetRule(k);
            if (rule == nullptr) {
                result_ = kRunBadRule;
                return false;
            }
            target = &rule->program;
        }
        StartBlock(*target);
        advance_ = false;
        return true;
    }
    case ENTER: {
        uint16_t n = 0;
        return Operand(n) && (st_.EnterFrame(static_cast<int16_t>(n)) || Fault());
    }
    case PUSHI:
    case PUSHB: {
        uint16_t n = 0;
        if (!Operand(n)) return false;
        return word == PUSHI ? PushInt(static_cast<int16_t>(n)) : PushBool(static_cast<int16_t>(n));
    }
    case LOADPART: {
        uint16_t n = 0;
        if (!Operand(n)) return false;
        SetW(env_.GetPart(static_cast<int16_t>(n) - 1));
        return true;
    }
    case LOADL: {
        uint16_t n = 0;
        if (!Operand(n)) return false;
        const StackElem* e = st_.GetLocal(static_cast<int16_t>(n));
        return e != nullptr ? PushResult(*e) : Fault();
    }
    case STOREL: {
        uint16_t n = 0;
        if (!Operand(n)) return false;
        StackElem* x = PopX();
        if (x == nullptr) return false;
        return st_.SetLocal(static_cast<int16_t>(n), *x) || Fault();
    }
    case INCL:
    case DECL: {
        uint16_t n = 0;
        if (!Operand(n)) return false;
        StackElem* e = st_.GetLocal(static_cast<int16_t>(n));
        if (e == nullptr) return Fault();
        if (word == INCL)
            e->Increment();
        else
            e->Decrement();
        return true;
    }
    case LOADSTR: {
        const char* text = StringOperand();
        if (text == nullptr) return false;
        SetW(text);
        return true;
    }
    case PUSHSTR: {
        const char* text = StringOperand();
        return text != nullptr && PushString(text);
    }
    case REPLACE: {
        const char* pattern = StringOperand();
        const char* replacement = pattern ? StringOperand() : nullptr;
        if (replacement == nullptr) return false;
        w_.Replace(pattern, replacement);
        return true;
    }
    case JF: {
        uint16_t target = 0;
        int16_t b = 0;
        if (!Operand(target) || !PopB(b)) return false;
        return b != 0 || JumpTo(target);
    }
    case JMP: {
        uint16_t target = 0;
        return Operand(target) && JumpTo(target);
    }
    default:
        result_ = kRunBadInstruction;
        return false;
    }
}

bool Machine::GetForm() {
    int16_t formMask = 0, variantMask = 0;
    if (!PopN(formMask) || !PopN(variantMask)) return false;
    const int v = MBook::LowestBit(static_cast<uint16_t>(variantMask));
    const int f = MBook::LowestBit(static_cast<uint16_t>(formMask));
    if (v < 0 || v >= book_.VariantCount() || f < 0 || f >= book_.FormCount(v)) return Fault();
    const char* form = env_.GetForm(firstSlot_ + book_.FormSlot(v, f));
    if (form == nullptr) return Fault();
    char buf[kMStringMax + 1];
    const std::size_t len = std::min(std::strlen(form), sizeof buf - 1);
    std::memcpy(buf, form, len);
    buf[len] = '\0';
    RemoveBracketed(buf);
    TrimSpace(buf);
    SetW(buf);
    return true;
}

} // namespace

int16_t MBook::Execute(MEnviron& env, int cursor) const {
    return Machine(*this, env, cursor).Execute(cursor);
}

int16_t MBook::Run(MEnviron& env) const {
    const int first = env.FirstFreeForm();
    const int total = TotalForms();
    if (first < 0 ? total > 0 : first + total > env.FormSlotCount()) return kRunOk;
    return Execute(env, first);
}
