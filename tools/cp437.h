// Code page 437, the character set of every dictionary text, against UTF-8, the encoding of the tools'
// readable sources. Bytes 0x00-0x7F are ASCII (control characters included); 0x80-0xFF are the
// accented letters, Greek letters, symbols and box-drawing characters of the IBM PC.
#pragma once

#include "platform/dos/cp437.h"

#include <string>
#include <string_view>

// Converts UTF-8 text to code page 437 into out (replacing its contents). False, with out emptied
// and a message in *error when given, for malformed UTF-8 or a character that code page 437 lacks;
// the message names the character or the offending byte offset.
bool Utf8ToCp437(std::string_view utf8, std::string& out, std::string* error = nullptr);

// Converts code-page-437 bytes to UTF-8; every byte has a form.
std::string Cp437ToUtf8(std::string_view cp437);
