// The instruction words of the morphology machine and the results of a run.
//
// An instruction is one 16-bit word followed by its operands, one 16-bit word each: n a signed number,
// s a byte offset into the book's string table, t a word index from the start of the current block,
// k a code number (CALL) or rule index (CALLRULE). W is the working string. Two-operand instructions pop
// the right operand first, then the left one, and push l OP r.
//
// | word          | mnemonic    | operands | effect                                                    |
// |---------------|-------------|----------|-----------------------------------------------------------|
// | 0x0000        | ABORT       |          | run ends, result 444                                      |
// | 0x0001        | RET         |          | pop address; the end marker ends the component run        |
// | 0x0002        | FAIL        |          | run ends, result 999                                      |
// | 0x0003        | NOP         |          |                                                           |
// | 0x0004        | LEAVE       |          | close the current frame                                   |
// | 0x0005        | PUSHW       |          | push a copy of W                                          |
// | 0x0006        | PREFIXW     |          | pop s; W := s followed by W (or by the part of s W matches)|
// | 0x0007        | CUTW        |          | pop s; W := s without the suffix W                        |
// | 0x0008-0x000A | OR XOR AND  |          | truth values, bit by bit                                  |
// | 0x000B-0x0010 | EQ NE LT LE GT GE |    | comparisons, push a truth value                           |
// | 0x0011-0x0015 | ADD SUB MUL DIV MOD |  | numbers (ADD, SUB also on strings)                        |
// | 0x0016        | NEG         |          | pop x; push -x (not x for a truth value)                  |
// | 0x0017        | WADD        |          | pop x; push W + x                                         |
// | 0x0018        | WSUB        |          | pop x; push W without the suffix x                        |
// | 0x0019        | SETW        |          | pop s; W := s                                             |
// | 0x001A        | CHAR        |          | pop n, pop s; push the character at n of s                |
// | 0x001B        | GETFORM     |          | pop form mask, pop variant mask; W := that earlier form   |
// | 0x001C        | APPENDW     |          | pop s; W := W followed by s (or the part of W s matches)  |
// | 0x001D        | MATCH       |          | pop subject, pop pattern; push subject marked at the match|
// | 0x001E        | ISMARKED    |          | pop s; push whether it has a mark                         |
// | 0x001F        | MARKED      |          | pop s; push its marked text                               |
// | 0x0020        | REPLMARKED  |          | pop s, pop t; push s with its marked text replaced by t   |
// | 0x0021        | ANYOF       |          | pop s, pop t; push whether a character of s occurs in t   |
// | 0x0022        | LEN         |          | pop s; push its length                                    |
// | 0x0023, 0x0024| NOP         |          |                                                           |
// | 0x0025        | MARKLEFT    |          | pop s, pop n; push s with its mark moved n to the left    |
// | 0x0026        | MARKRIGHT   |          | pop s, pop n; push s with its mark moved n to the right   |
// | 0x0027        | UNMARK      |          | pop s; push s without mark                                |
// | 0x0028        | BIT         |          | pop n; push 1 << n (16 bits)                              |
// | 0x0029        | PART        |          | pop n; push part n of the word (1 or 2; else "")          |
// | 0x0100        | CALL        | k        | push return address; go to code block k                   |
// | 0x0101        | CALLRULE    | k        | push return address; go to rule block k                   |
// | 0x0102        | ENTER       | n        | open a frame with n locals                                |
// | 0x0103        | PUSHI       | n        | push the number n                                         |
// | 0x0104        | LOADPART    | n        | W := part n                                               |
// | 0x0105        | PUSHB       | n        | push the truth value n                                    |
// | 0x0106-0x0109 | LOADL STOREL INCL DECL | n | local n: push a copy, pop into it, +1, -1           |
// | 0x0200+a      | TESTARG     | mask, t  | go to t when argument a AND mask is 0 (a: see below)      |
// | 0x0210+a      | PUSHARG     |          | push argument a                                           |
// | 0x0300        | LOADSTR     | s        | W := string s                                             |
// | 0x0301        | PUSHSTR     | s        | push string s                                             |
// | 0x0400+c      | DROP        |          | pop c elements                                            |
// | 0x0500        | REPLACE     | s1, s2   | W := W with the match of pattern s1 replaced by s2        |
// | 0x0600        | JF          | t        | pop b; jump to t when it is 0                             |
// | 0x0601        | JMP         | t        | jump to t                                                 |
//
// The argument a of TESTARG and PUSHARG: 0 the component bit, 1 the variant bit, 2 to 15 the form bit.
#pragma once

#include <cstdint>

namespace mop {

enum : uint16_t {
    ABORT = 0x0000,
    RET = 0x0001,
    FAIL = 0x0002,
    NOP = 0x0003,
    LEAVE = 0x0004,
    PUSHW = 0x0005,
    PREFIXW = 0x0006,
    CUTW = 0x0007,
    OR = 0x0008,
    XOR = 0x0009,
    AND = 0x000A,
    EQ = 0x000B,
    NE = 0x000C,
    LT = 0x000D,
    LE = 0x000E,
    GT = 0x000F,
    GE = 0x0010,
    ADD = 0x0011,
    SUB = 0x0012,
    MUL = 0x0013,
    DIV = 0x0014,
    MOD = 0x0015,
    NEG = 0x0016,
    WADD = 0x0017,
    WSUB = 0x0018,
    SETW = 0x0019,
    CHAR = 0x001A,
    GETFORM = 0x001B,
    APPENDW = 0x001C,
    MATCH = 0x001D,
    ISMARKED = 0x001E,
    MARKED = 0x001F,
    REPLMARKED = 0x0020,
    ANYOF = 0x0021,
    LEN = 0x0022,
    NOP2 = 0x0023,
    NOP3 = 0x0024,
    MARKLEFT = 0x0025,
    MARKRIGHT = 0x0026,
    UNMARK = 0x0027,
    BIT = 0x0028,
    PART = 0x0029,
    CALL = 0x0100,
    CALLRULE = 0x0101,
    ENTER = 0x0102,
    PUSHI = 0x0103,
    LOADPART = 0x0104,
    PUSHB = 0x0105,
    LOADL = 0x0106,
    STOREL = 0x0107,
    INCL = 0x0108,
    DECL = 0x0109,
    TESTARG = 0x0200, // + argument selector 0 .. 15
    PUSHARG = 0x0210, // + argument selector 0 .. 15
    LOADSTR = 0x0300,
    PUSHSTR = 0x0301,
    DROP = 0x0400, // + count 0 .. 255
    REPLACE = 0x0500,
    JF = 0x0600,
    JMP = 0x0601,
};

// Argument selectors of TESTARG and PUSHARG (2 to 15 all select the form bit).
enum : uint16_t { ARG_COMPONENT = 0, ARG_VARIANT = 1, ARG_FORM = 2 };

} // namespace mop

// Results of a run of a book.
enum MRunResult : int16_t {
    kRunOk = 0,
    kRunBadStart = 1,        // the start code names no code block (also: an empty book)
    kRunBadCall = 10,        // CALL to a code number past the last block
    kRunBadRule = 20,        // CALLRULE to a rule index past the last rule
    kRunMachineFault = 98,   // the program broke the machine's contract or ran too long (see minterp)
    kRunBadInstruction = 99, // a word that is no instruction
    kRunAbort = 444,         // ABORT
    kRunFail = 999,          // FAIL
};
