/*
 * Moves whole files between memory and the DOS file services, reading in 64 KiB blocks.
 */
#include "tools/fileio.h"

#include "platform/dos/dos.h"

bool ReadAll(const std::string& path, std::string& bytes) {
    bytes.clear();
    const int handle = dos::open_read(path.c_str());
    if (handle == dos::kNoHandle) return false;
    char block[64 * 1024];
    int64_t n = 0;
    while ((n = dos::read_bytes(handle, block, sizeof block)) > 0)
        bytes.append(block, static_cast<size_t>(n));
    dos::close_file(handle);
    // A negative count also ends the loop; bytes then keeps the earlier blocks.
    return n == 0;
}

bool WriteAll(const std::string& path, const std::string& bytes) {
    return dos::replace_file_whole(path.c_str(), bytes.data(), bytes.size()) == 0;
}
