// The morphology assembler and disassembler: a readable text notation of morphology books, assembled into
// book images (morph/mbook.h) and morphology files (chunk files of book images), and read back.
//
// NOTATION
//
// A source file is UTF-8 text, one statement per line. ";" starts a comment that runs to the end of the
// line. Keywords and mnemonics may be written in any case; names and labels are case-sensitive.
//
//   book M0N1                 Starts a book; the name is its chunk name in the morphology file: "M", the
//                             language digit (0 Dutch, 1 English, 2 French, 3 German, 4 Spanish,
//                             5 Italian), the class letter (V verb, N noun, A adjective), 1 or 2 (the
//                             second book exists for adjectives only). A file may hold several books.
//   extra 0                   The header word "extra" (default 0).
//   component stem            A component: a processing stage that every form passes through, in the
//                             order written. The start block runs once per component.
//   variant N_ev 2            A variant: a row of the form table, with its name (the resource key of the
//                             row label) and its number of forms. Rows and forms are numbered from 0 in
//                             the order written. Names may be written as "strings".
//   const PLURAL = 1          A named number, usable wherever a number is (also in bit lists); visible from
//                             its line to the end of the file.
//   code 0 en_plural          Starts code block number 0 (the numbers run from -1), with an optional name
//                             that "call" may use. A paradigm code N runs code block N: a morphology code
//                             "N12" starts with block 12. Numbers not written become empty blocks.
//   rule double               Starts a rule block; rules are numbered 0, 1, ... in the order written and
//                             are reached with "callrule NAME".
//   label:                    A jump target: the word index of the next instruction in its block. A label
//                             may stand before an instruction on the same line.
//   word 0x0103 7             Raw instruction words, written as they stand.
//
// Instructions are written as their mnemonic and operands separated by blanks (or commas):
//
//   numbers    decimal with optional sign (-1), hexadecimal (0x8000), binary (0b101), or a const name;
//              every number must fit 16 bits (-32768 .. 65535).
//   bit lists  [0 2] is the mask with bits 0 and 2 set (5); bits 0 .. 15 (numbers or const names). A bit
//              list may stand wherever a number is: "pushi [1]" pushes 2.
//   strings    "..." in UTF-8, stored in code page 437; \" \\ \t and \xHH (a raw code-page-437 byte) are
//              the escapes. A character without a code-page-437 form is an error. The machine holds at
//              most 79 characters in a string; longer strings draw a warning.
//   targets    a label of the same block, or a word index.
//   selectors  component, variant or form (or 0 .. 15; 0 component, 1 variant, 2 to 15 form).
//
//   mnemonic        operands               effect (W is the working string)
//   abort / fail                           end the run with result 444 / 999 (no forms)
//   ret                                    return; in the start block it ends the component run
//   nop, leave                             nothing; close the frame opened by enter
//   enter N                                open a frame with N locals (loadl 0 .. N-1)
//   pushw / setw                           push a copy of W / pop a string into W
//   loadstr "s" / pushstr "s"              W := s / push s
//   loadpart N / part                      W := part N of the word (1 or 2) / pop N, push part N
//   appendw / prefixw                      pop s; W := W + s / s + W. With a pattern s (it holds "?" or "$"
//                                          or begins with "^") appendw appends the part of W that s
//                                          matches: "?$" doubles the last letter
//   cutw                                   pop s; W := s without the suffix W
//   replace "pat" "rep"                    replace the match of pat in W by rep; the n-th "?" of rep is the
//                                          character that the n-th "?" of pat matched
//   wadd / wsub                            pop x; push W + x / W without the suffix x (W unchanged)
//   match                                  pop subject, pop pattern; push the subject marked at the match
//   ismarked / marked / unmark             pop s; push whether it is marked / its marked text / s unmarked
//   replmarked                             pop s, pop t; push s with its marked text replaced by t
//   markleft / markright                   pop s, pop n; push s with its mark moved n to the left / right
//   anyof                                  pop s, pop t; push whether some character of s occurs in t
//   len / char                             pop s; push its length / pop n, pop s; push character n of s
//   pushi N / pushb N                      push the number N / the truth value N (true and false allowed)
//   loadl N / storel N / incl N / decl N   local N (negative N reach the caller's values: -3 is the last
//                                          one pushed before the call): push a copy / pop into it / +1 / -1
//   add sub mul div mod neg                numbers (add and sub also on strings: concatenate / cut suffix)
//   and or xor                             truth values, bit by bit
//   eq ne lt le gt ge                      compare (numbers, truth values, strings by byte value)
//   bit                                    pop n; push 1 << n
//   drop N                                 pop N elements (0 .. 255)
//   jmp T / jf T                           go to T / pop b, go to T when b is false
//   testarg SEL MASK T                     go to T unless the argument SEL has a bit of MASK set: the
//                                          arguments of a run are the bit of its form, of its variant
//                                          and of its component (1 << index)
//   pusharg SEL                            push the argument SEL
//   getform                                pop form mask, pop variant mask; W := that form of this book as
//                                          generated before in the same run (brackets and blanks taken off)
//   call K / callrule R                    call code block K (a number or a code block name) / rule R; the
//                                          callee begins with enter and ends with leave, ret; the caller
//                                          drops its arguments afterwards
//
// How a book runs: for every variant, every form of it and every component, the start block (the block of
// the paradigm code) runs once, from its first word, until its "ret". W starts as the word (part 1) at each
// form; after the last component W is the form. Locals do not survive from one component to the next.
//
//   book M0N1
//   component stem
//   variant N_ev 2            ; singular: the word, its diminutive
//   variant N_mv 2            ; plural: plural, diminutive plural
//   code 0 en                 ; boek: boek boekje boeken boekjes
//       enter 0
//       testarg form [1] plain        ; unless form 1 (the diminutive) go to plain
//       pushstr "je"
//       appendw
//       testarg variant [1] done
//       pushstr "s"
//       appendw
//       jmp done
//   plain:
//       testarg variant [1] done
//       pushstr "en"
//       appendw
//   done:
//       leave
//       ret
//
// DIAGNOSTICS name the file and line ("dutch.mrs:12: error: ..."). Errors: unknown statements and
// mnemonics, bad or missing operands, numbers out of range, undefined or doubly defined labels, names and
// code numbers, statements outside a book or a block, characters without a code-page-437 form, a NUL
// byte in a string (raw or as \x00: a text ends at its NUL), a book name that is a chunk name in other
// letters than capitals (m0n1: the facade looks chunks up exactly and never finds it), books too large for
// the image format. Warnings: a block whose end can be reached (the machine stops there with a failure;
// the check does not follow control past raw "word"s), a jump into the middle of an instruction, a code
// or rule block written without instructions, a variant of no forms, strings longer than 79 characters.
//
// DISASSEMBLY prints a book in this notation: code blocks in number order (empty ones left out unless
// they are the last), rules as r0, r1, ..., labels as L<word index>, strings in UTF-8, words that are no
// instruction as "word". Assembling the text gives a book that runs as the image does: the same components,
// variants and blocks, the same instruction words, string operands of the same texts. The bytes are the
// same only for an image laid out as the assembler lays it out (tools/mrfimage.h): blocks back to back in
// index order, none sharing words with another, each text once in the string table, names first and
// then the strings in the order the blocks use them, and the reserved header word 0.
// Since the string table is laid out anew, a string operand keeps its meaning only as a text. Two kinds of
// image have operands that mean more than their text, and their notation does not assemble silently:
//   - A string operand outside the string table (the machine ends the run there) is shown as its number,
//     followed by the comment kMrfOutsideStringTable. The assembler refuses a number where a string is
//     wanted, so the text never assembles into a book in which that number names a string of the new
//     table.
//   - A jump into the middle of an instruction may run an operand word as an instruction, or read the
//     next words as the operands of another one; where a string operand takes part, its new offset can
//     change what runs. The assembler warns of every such jump that can be reached.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/mrfimage.h"

struct AsmMessage {
    std::string file;
    int line = 0;
    bool isError = true;
    std::string text;
    // "file:line: error: text" (or "warning").
    std::string Format() const;
};

struct AsmBook {
    std::string name; // the chunk name
    MrfImage image;
    int line = 0; // of its "book" statement
};

struct AsmOutput {
    std::vector<AsmBook> books;
    std::vector<AsmMessage> messages;
    bool HasErrors() const;
};

// Assembles source; fileName is used in the messages. Books with errors are left out of the output.
AsmOutput AssembleMorphology(std::string_view source, const std::string& fileName);

// A morphology file holding the books' images as chunks, in order; preamble as for WriteChunkFile.
// Empty, with a reason in *error, when a book is too large or two books share a name.
std::string BuildMorphologyFile(const std::vector<AsmBook>& books, std::string_view preamble = {},
                                std::string* error = nullptr);

// The comment that the disassembler writes behind an instruction with a string operand outside the string
// table, followed by " of N bytes" (the size of the table).
inline constexpr std::string_view kMrfOutsideStringTable = "string operand outside the string table";

// The notation of one book image.
std::string DisassembleBook(const std::string& name, const MrfImage& image);

// Disassembles a morphology file (every chunk that holds a book image) or a bare book image. False, with
// a reason in error, when bytes are neither, or an image in it is refused.
bool DisassembleFile(std::string_view bytes, std::string& text, std::string& error);
