// Global atoms: a table of strings shared by every window of the process, each named by a 16-bit
// number, as dynamic data exchange uses them to name applications and topics.
//
// String atoms are 0xC000 .. 0xFFFF. A string compares without regard to ASCII case, so "PROGMAN" and
// "progman" are one atom; the table keeps the spelling that added it first. Every GlobalAddAtom of a
// string counts one reference and every GlobalDeleteAtom takes one away; the atom goes when none is left,
// and its number is not given out again while other numbers are free.
// Integer atoms are "#" followed by a decimal number 1 .. 0xBFFF (MAKEINTATOM): the atom is that
// number; they hold no references and deleting them always succeeds.
// A string is 1 .. 255 characters long.
#pragma once

#include "platform/win/types.h"

using ATOM = WORD;

inline constexpr int kMaxAtomLength = 255;

// The atom of name, adding the name or one reference to it; 0 when name is null, empty, longer than
// 255 characters, an integer atom out of range, or the table is full.
ATOM GlobalAddAtom(const char* name);
// The atom of name without adding anything; 0 when there is none.
ATOM GlobalFindAtom(const char* name);
// Takes one reference away; 0 on success, the atom itself when it names no atom.
ATOM GlobalDeleteAtom(ATOM atom);
// Copies the atom's string (an integer atom as "#n") into buf, at most size - 1 characters and a NUL;
// returns the number copied, 0 (and an empty buf when size > 0) for an atom that does not exist.
UINT GlobalGetAtomName(ATOM atom, char* buf, int size);

namespace qvtest {
// The number of string atoms that exist (for tests that check that every atom was deleted).
int GlobalAtomCount();
} // namespace qvtest
