// A word database printed back as UTF-8 text, for checking what mkwdb built: the header, the word list
// (one line per word-list line) and the concept records (numbered from 1).
#pragma once

#include <ostream>
#include <string>

// Prints the database at path. False, with a message in error, when it cannot be opened as a word
// database.
bool DumpWordDatabase(const std::string& path, std::ostream& out, std::string& error);
