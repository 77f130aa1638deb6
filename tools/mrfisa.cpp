/*
 * Holds one table that ties each mnemonic to its instruction word, the field inside that word, its
 * operand words and its control flow, with a lookup from either side. FindMnemonic goes from text
 * to row and DecodeInstruction from word to row. Both scan the table from the top and return a
 * pointer into it, which stays valid for the whole run and must not be freed. A new instruction
 * needs only a new row here, as long as its word is not already matched by another.
 */
#include "tools/mrfisa.h"

#include "morph/mopcodes.h"

namespace {

using O = MrfOperand;
using F = MrfFlow;
using I = MrfInWord;

// Each row gives mnemonic, word, in-word field, operand count, operand kinds and flow, in the
// order of MrfInstr's fields. The count must agree with the kinds listed: DisassembleBlock steps
// on by 1 + operandCount words, so a wrong count would shift the decoding of what follows. Kinds
// left out are zero-initialised and thus read as Number, so only the first operandCount entries
// mean anything. A row with a Selector or Count field must have those low bits clear in its word,
// or DecodeInstruction could not match it.
constexpr MrfInstr kInstructions[] = {
    {"abort", mop::ABORT, I::None, 0, {}, F::Stop},
    {"ret", mop::RET, I::None, 0, {}, F::Stop},
    {"fail", mop::FAIL, I::None, 0, {}, F::Stop},
    {"nop", mop::NOP, I::None, 0, {}, F::Next},
    {"leave", mop::LEAVE, I::None, 0, {}, F::Next},
    {"pushw", mop::PUSHW, I::None, 0, {}, F::Next},
    {"prefixw", mop::PREFIXW, I::None, 0, {}, F::Next},
    {"cutw", mop::CUTW, I::None, 0, {}, F::Next},
    {"or", mop::OR, I::None, 0, {}, F::Next},
    {"xor", mop::XOR, I::None, 0, {}, F::Next},
    {"and", mop::AND, I::None, 0, {}, F::Next},
    {"eq", mop::EQ, I::None, 0, {}, F::Next},
    {"ne", mop::NE, I::None, 0, {}, F::Next},
    {"lt", mop::LT, I::None, 0, {}, F::Next},
    {"le", mop::LE, I::None, 0, {}, F::Next},
    {"gt", mop::GT, I::None, 0, {}, F::Next},
    {"ge", mop::GE, I::None, 0, {}, F::Next},
    {"add", mop::ADD, I::None, 0, {}, F::Next},
    {"sub", mop::SUB, I::None, 0, {}, F::Next},
    {"mul", mop::MUL, I::None, 0, {}, F::Next},
    {"div", mop::DIV, I::None, 0, {}, F::Next},
    {"mod", mop::MOD, I::None, 0, {}, F::Next},
    {"neg", mop::NEG, I::None, 0, {}, F::Next},
    {"wadd", mop::WADD, I::None, 0, {}, F::Next},
    {"wsub", mop::WSUB, I::None, 0, {}, F::Next},
    {"setw", mop::SETW, I::None, 0, {}, F::Next},
    {"char", mop::CHAR, I::None, 0, {}, F::Next},
    {"getform", mop::GETFORM, I::None, 0, {}, F::Next},
    {"appendw", mop::APPENDW, I::None, 0, {}, F::Next},
    {"match", mop::MATCH, I::None, 0, {}, F::Next},
    {"ismarked", mop::ISMARKED, I::None, 0, {}, F::Next},
    {"marked", mop::MARKED, I::None, 0, {}, F::Next},
    {"replmarked", mop::REPLMARKED, I::None, 0, {}, F::Next},
    {"anyof", mop::ANYOF, I::None, 0, {}, F::Next},
    {"len", mop::LEN, I::None, 0, {}, F::Next},
    {"markleft", mop::MARKLEFT, I::None, 0, {}, F::Next},
    {"markright", mop::MARKRIGHT, I::None, 0, {}, F::Next},
    {"unmark", mop::UNMARK, I::None, 0, {}, F::Next},
    {"bit", mop::BIT, I::None, 0, {}, F::Next},
    {"part", mop::PART, I::None, 0, {}, F::Next},
    {"call", mop::CALL, I::None, 1, {O::Code}, F::Next},
    {"callrule", mop::CALLRULE, I::None, 1, {O::Rule}, F::Next},
    {"enter", mop::ENTER, I::None, 1, {O::Number}, F::Next},
    {"pushi", mop::PUSHI, I::None, 1, {O::Number}, F::Next},
    {"loadpart", mop::LOADPART, I::None, 1, {O::Number}, F::Next},
    {"pushb", mop::PUSHB, I::None, 1, {O::Number}, F::Next},
    {"loadl", mop::LOADL, I::None, 1, {O::Number}, F::Next},
    {"storel", mop::STOREL, I::None, 1, {O::Number}, F::Next},
    {"incl", mop::INCL, I::None, 1, {O::Number}, F::Next},
    {"decl", mop::DECL, I::None, 1, {O::Number}, F::Next},
    {"testarg", mop::TESTARG, I::Selector, 2, {O::Mask, O::Target}, F::Branch},
    {"pusharg", mop::PUSHARG, I::Selector, 0, {}, F::Next},
    {"loadstr", mop::LOADSTR, I::None, 1, {O::String}, F::Next},
    {"pushstr", mop::PUSHSTR, I::None, 1, {O::String}, F::Next},
    {"drop", mop::DROP, I::Count, 0, {}, F::Next},
    {"replace", mop::REPLACE, I::None, 2, {O::String, O::String}, F::Next},
    {"jf", mop::JF, I::None, 1, {O::Target}, F::Branch},
    {"jmp", mop::JMP, I::None, 1, {O::Target}, F::Jump},
};

} // namespace

// Compares exactly, case included; the rows are in lower case, so "RET" gives null.
const MrfInstr* FindMnemonic(std::string_view mnemonic) {
    for (const MrfInstr& in : kInstructions)
        if (mnemonic == in.mnemonic) return &in;
    return nullptr;
}

const MrfInstr* DecodeInstruction(uint16_t word) {
    for (const MrfInstr& in : kInstructions) {
        // Clears the in-word field before the comparison, so one row stands for all its values: 16
        // words for a Selector row and 256 for a Count row. Without a field the whole word has to
        // match, and a stray low bit makes it another instruction or none.
        const uint16_t fixed = in.inWord == MrfInWord::Selector ? (word & 0xFFF0u)
                               : in.inWord == MrfInWord::Count  ? (word & 0xFF00u)
                                                                : word;
        if (fixed == in.word) return &in;
    }
    return nullptr;
}
