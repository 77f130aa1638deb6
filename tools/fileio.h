// Whole-file reading and writing for the tools' command-line front ends.
#pragma once

#include <string>

// Reads the whole file as bytes into bytes; false when it cannot be opened or read.
bool ReadAll(const std::string& path, std::string& bytes);

// Creates or truncates the file and writes the bytes; false when that fails.
bool WriteAll(const std::string& path, const std::string& bytes);
