// Whole-file reading and writing for the tools, through the DOS file services (platform/dos).
#pragma once

#include <string>

// Reads the whole file as bytes into bytes; false when it cannot be opened or read.
bool ReadAll(const std::string& path, std::string& bytes);

// Writes the bytes as the file's whole content, replacing it only once they are all written (a file
// beside it, renamed over it: dos::replace_file_whole); false when a step fails, and the file that was
// there is then as it was.
bool WriteAll(const std::string& path, const std::string& bytes);
