// Code page 437, the OEM character set of DOS: the Unicode character of every byte. Bytes 0x00-0x7F are
// ASCII (control characters included); 0x80-0xFF are the accented letters, Greek letters, symbols and
// box-drawing characters of the IBM PC.
#pragma once

// The Unicode code point of a code-page-437 byte.
char16_t Cp437Unicode(unsigned char byte);

// The code-page-437 byte of a Unicode code point, -1 when the code page lacks it.
int Cp437FromUnicode(char32_t codePoint);
