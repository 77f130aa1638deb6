// Support of the fuzzing harnesses: a scratch directory per process, the splitting of one input into
// the several files of a file set, control bytes, and the check that turns a broken promise of a
// reader into a finding.
//
// A harness is one LLVMFuzzerTestOneInput; it is linked either with libFuzzer (clang, the fuzz build)
// or with replaymain.cpp, which feeds it every file of a corpus directory once (the tests).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qvfuzz {

// Separates the files of a file set in one input ("|QVPART|").
inline constexpr std::string_view kPartSeparator = "|QVPART|";

// The parts of an input split at every separator: at most max parts, the last one keeping the rest
// (separators included). An input without separator is one part; an empty input one empty part.
std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t max);
// The parts joined with separators: the input that SplitParts takes apart again (the seed writer).
std::string JoinParts(const std::vector<std::string>& parts);

// The work directory of this process: made on first use as qv-fuzz-<process id>/work under the
// system's temporary directory, removed with the whole qv-fuzz-<process id> directory when the
// process ends normally. Directories of earlier processes that are gone (a crash or a timeout ends a
// fuzzer without its exit handlers) are removed when it is made. The record database's owner
// registry (QV_OWNER_DIR) is put in the same directory, so that lock tables from a fuzzed file never
// name a running copy of another process.
const std::string& WorkDir();
// WorkDir() + "/" + name.
std::string WorkFile(const std::string& name);
// A file of the process's scratch directory outside the work directory: kept from one input to the
// next, removed with the scratch directory.
std::string ProcessFile(const std::string& name);
// Removes everything in the work directory (every harness calls it at the start of an input).
void ClearWork();

// Writes bytes to path, replacing the file; false when that fails.
bool WriteFile(const std::string& path, std::string_view bytes);
// The whole file; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// A broken promise: prints "qv-fuzz check failed: <what>" (and detail, when given, its control bytes
// as \xNN) to stderr and aborts, which libFuzzer reports as a crash with the input that caused it.
[[noreturn]] void Fail(const char* what, const std::string& detail = {});
inline void Check(bool ok, const char* what) {
    if (!ok) Fail(what);
}

// Control bytes taken one by one from the front of a part; 0 once it is used up.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : bytes_(bytes) {}
    bool Empty() const { return bytes_.empty(); }
    uint8_t Byte();
    uint16_t Word();  // little-endian
    uint32_t Dword(); // little-endian
    // Up to n bytes.
    std::string_view Take(size_t n);

private:
    std::string_view bytes_;
};

// The lines of a text (LF-separated, a CR before the LF dropped), at most max of them.
std::vector<std::string> Lines(std::string_view text, size_t max);

} // namespace qvfuzz
