// Code page 437, the character set of every dictionary text, against UTF-8, the encoding of the tools'
// readable sources. Bytes 0x00-0x7F are ASCII (control characters included); 0x80-0xFF are the
// accented letters, Greek letters, symbols and box-drawing characters of the IBM PC.
#pragma once

#include <string>
#include <string_view>

// The Unicode code point of a code-page-437 byte.
char32_t Cp437ToCodePoint(unsigned char byte);
// The code-page-437 byte of a code point, -1 when the code page lacks it.
int Cp437FromCodePoint(char32_t codePoint);

// Converts UTF-8 text to code page 437 into out (replacing its contents). False, with out emptied
// and a message in *error when given, for malformed UTF-8 or a character that code page 437 lacks;
// the message names the character or the offending byte offset.
bool Utf8ToCp437(std::string_view utf8, std::string& out, std::string* error = nullptr);

// Converts code-page-437 bytes to UTF-8; every byte has a form.
std::string Cp437ToUtf8(std::string_view cp437);
