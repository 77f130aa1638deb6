// Shared helpers of the demo-data tests: where the built data lie, and the code-page-437 conversions
// between the tests' UTF-8 tables and the databases' texts.
#pragma once

#include <string>

// The program directory with the built data files, ending in '/': the environment variable
// QV_PROGRAM_DIR. Empty when it is not set.
std::string ProgramDir();

// The path of a data file in the program directory.
std::string DataFile(const std::string& name);

// UTF-8 text in code page 437 (every test text has a code-page-437 form; an unconvertible text gives "").
std::string Cp437(const std::string& utf8);

// Code-page-437 text in UTF-8; "" for null.
std::string Utf8(const char* cp437);

// The stems of the language indexes 0 .. 5 ("dutch" .. "italian").
extern const char* const kStems[6];
