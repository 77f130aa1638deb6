// The morphology machine's instruction set as the assembler and disassembler see it: mnemonics, how each
// instruction word is formed and which operand words follow it (the words are in morph/mopcodes.h).
#pragma once

#include <cstdint>
#include <string_view>

enum class MrfOperand : uint8_t {
    Number, // a signed or unsigned 16-bit number
    Code,   // a code block number (CALL)
    Rule,   // a rule block index (CALLRULE)
    String, // a string-table offset
    Mask,   // a 16-bit bit mask (TESTARG)
    Target, // a word index in the current block
};

// Part of the instruction word itself, beside the fixed bits.
enum class MrfInWord : uint8_t {
    None,
    Selector, // low four bits: the argument selector of TESTARG / PUSHARG
    Count,    // low eight bits: the count of DROP
};

// How control leaves an instruction.
enum class MrfFlow : uint8_t {
    Next,   // goes on with the next instruction
    Stop,   // never goes on (RET, ABORT, FAIL)
    Jump,   // always goes to its target (JMP)
    Branch, // goes to its target or on (JF, TESTARG)
};

struct MrfInstr {
    const char* mnemonic; // lower case
    uint16_t word;        // the instruction word, in-word field 0
    MrfInWord inWord;
    uint8_t operandCount;
    MrfOperand operands[2];
    MrfFlow flow;
};

// The instruction of a mnemonic (lower case); null when none.
const MrfInstr* FindMnemonic(std::string_view mnemonic);
// The instruction that an instruction word encodes (with its in-word field); null for a word that is no
// instruction. The two spare NOP words 0x0023 and 0x0024 give null as well: only 0x0003 is written "nop".
const MrfInstr* DecodeInstruction(uint16_t word);
