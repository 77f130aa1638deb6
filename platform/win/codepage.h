// Conversion between the Windows character set (code page 1252, "ANSI") and the DOS character set
// (code page 437, "OEM"), with the layer's own tables.
//
// Bytes 0x00 .. 0x7F are the same in both and are kept. A byte whose character exists in the other code
// page becomes that character, so converting it there and back gives the byte again. A byte whose
// character has no counterpart gets a stated best fit, which does not convert back:
//   ANSI -> OEM: accented capitals and letters missing from 437 lose their accent (À -> A, ã -> a,
//     Ø -> O, ý -> y, Š -> S); typographic quotes become ' or ", dashes and soft hyphen '-', … '.',
//     • the bullet 0xF9, ‹ › < >, © c, ® r, ™ T, ‰ %, † ‡ +, ˆ ^, ˜ ~, × x, ¦ |, § S, ¶ P, ¨ ", ´ ',
//     ¸ ',', ¹ 1, ³ 3, ¯ -; everything else (€ -> E aside) and the five bytes that 1252 leaves
//     undefined become '?'.
//   OEM -> ANSI: line drawing becomes '-' (single horizontal), '=' (double horizontal), '|' (vertical
//     lines and the integral halves) and '+' (corners and junctions); shades and blocks '#'; Greek
//     letters and mathematical signs their ASCII look-alike (α a, Γ G, π p, Σ S, σ s, τ t, Φ F, Θ O,
//     Ω O, δ d, ∞ 8, φ f, ε e, ∩ n, ≡ =, ≥ >, ≤ <, ≈ ~, √ v, ⁿ n, ₧ P, ⌐ -), and ∙ the middle dot 0xB7.
#pragma once

#include "platform/win/types.h"

#include <cstddef>

// One byte.
unsigned char AnsiToOemChar(unsigned char c);
unsigned char OemToAnsiChar(unsigned char c);
// Whether the byte's character exists in the other code page (and so round-trips).
bool AnsiHasOemCounterpart(unsigned char c);
bool OemHasAnsiCounterpart(unsigned char c);

// NUL-ended text; src and dst may be the same buffer (in place). dst must hold the whole text.
// Return TRUE.
BOOL AnsiToOem(const char* src, char* dst);
BOOL OemToAnsi(const char* src, char* dst);
// Exactly len bytes, NULs included.
void AnsiToOemBuff(const char* src, char* dst, DWORD len);
void OemToAnsiBuff(const char* src, char* dst, DWORD len);
// Bounded: converts the NUL-ended src into dst of dstSize bytes, at most dstSize - 1 bytes and a NUL
// (nothing when dstSize is 0); src and dst may be the same. Returns the number of bytes converted.
size_t AnsiToOemBounded(const char* src, char* dst, size_t dstSize);
size_t OemToAnsiBounded(const char* src, char* dst, size_t dstSize);
