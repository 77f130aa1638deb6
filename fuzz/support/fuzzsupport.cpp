/*
 * Gives the harnesses their files, their input cutting and their way to stop. One Scratch object,
 * built on the first call that needs a path, owns the process's directory; WorkDir, WorkFile,
 * ProcessFile and ClearWork all go through it. Harnesses clear the work directory, cut the input
 * with SplitParts, Lines or Bytes, and write the pieces out with WriteFile. Fail ends the process
 * by abort, so the Scratch destructor does not run then and the directory stays until a later
 * process sweeps it.
 */
#include "fuzz/support/fuzzsupport.h"

#include "platform/dos/dos.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qvfuzz {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kDirPrefix = "qv-fuzz-";

// The process id, read from the link /proc/self (the standard library has no call for it).
std::string ProcessId() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self", ec);
    return ec ? std::string("0") : self.filename().string();
}

bool ProcessRuns(const std::string& pid) {
    std::error_code ec;
    return fs::exists(fs::path("/proc") / pid, ec);
}

// Removes the scratch directories of earlier harness processes that no longer run.
void SweepLeftovers(const fs::path& temp, const std::string& own) {
    std::error_code ec;
    // The error_code forms are used throughout, so an unreadable directory ends the sweep quietly
    // instead of throwing.
    for (fs::directory_iterator it(temp, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, kDirPrefix.size(), kDirPrefix) != 0) continue;
        const std::string pid = name.substr(kDirPrefix.size());
        // Only a name that is the prefix followed by nothing but digits counts as a scratch
        // directory; the process's own is left to the constructor.
        if (pid.empty() || pid == own || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (!ProcessRuns(pid)) {
            // A separate error code keeps one failed removal from ending the loop, which stops on
            // ec.
            std::error_code ignored;
            fs::remove_all(it->path(), ignored);
        }
    }
}

class Scratch {
public:
    Scratch() {
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        const std::string pid = ProcessId();
        SweepLeftovers(temp, pid);
        root_ = (temp / (std::string(kDirPrefix) + pid)).string();
        // Process ids are reused, so a directory under this very id can be left from an earlier
        // process; the sweep skips it, and it must go before the new one is made.
        fs::remove_all(root_, ec);
        work_ = root_ + "/work";
        const std::string owners = root_ + "/owners";
        fs::create_directories(work_, ec);
        fs::create_directories(owners, ec);
        if (ec) Fail("cannot make the scratch directory", root_);
        dos::set_env("QV_OWNER_DIR", owners.c_str());
        // Lock tries of the record database do not pause.
        dos::set_lock_pause(0);
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const std::string& Root() const { return root_; }
    const std::string& Work() const { return work_; }

private:
    std::string root_;
    std::string work_;
};

Scratch& TheScratch() {
    static Scratch scratch;
    return scratch;
}

} // namespace

std::vector<std::string_view> SplitParts(const uint8_t* data, size_t size, size_t max) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> parts;
    // Stops one part short of max so that the rest always has a place: with max 3,
    // a|QVPART|b|QVPART|c|QVPART|d gives a, b and c|QVPART|d. The parts are views into data and
    // are valid only as long as it is.
    while (parts.size() + 1 < max) {
        const size_t at = rest.find(kPartSeparator);
        if (at == std::string_view::npos) break;
        parts.push_back(rest.substr(0, at));
        rest.remove_prefix(at + kPartSeparator.size());
    }
    parts.push_back(rest);
    return parts;
}

std::string JoinParts(const std::vector<std::string>& parts) {
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) joined += kPartSeparator;
        joined += parts[i];
    }
    return joined;
}

const std::string& WorkDir() {
    return TheScratch().Work();
}

std::string WorkFile(const std::string& name) {
    return WorkDir() + "/" + name;
}

std::string ProcessFile(const std::string& name) {
    return TheScratch().Root() + "/" + name;
}

void ClearWork() {
    std::error_code ec;
    // Removes the entries but keeps the directory itself, because Scratch creates it only once per
    // process.
    for (fs::directory_iterator it(WorkDir(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ignored;
        fs::remove_all(it->path(), ignored);
    }
}

bool WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "qv-fuzz check failed: %s\n", what);
    // Control bytes of the detail (a NUL among them) are shown as \xNN, line ends as they are.
    for (const char c : detail) {
        // Where char is signed, a byte such as 0xE9 would be negative and pass for a control byte;
        // the cast prevents that.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 && b != '\n' && b != '\t')
            std::fprintf(stderr, "\\x%02X", b);
        else
            std::fputc(c, stderr);
    }
    if (!detail.empty()) std::fputc('\n', stderr);
    std::fflush(stderr);
    std::abort();
}

uint8_t Bytes::Byte() {
    if (bytes_.empty()) return 0;
    const auto b = static_cast<uint8_t>(bytes_.front());
    bytes_.remove_prefix(1);
    return b;
}

uint16_t Bytes::Word() {
    // The low byte is read in its own statement because the operands of | have no fixed order of
    // evaluation. Bytes 34 12 give 0x1234; a lone 34 gives 0x0034.
    const uint16_t low = Byte();
    return static_cast<uint16_t>(low | Byte() << 8);
}

uint32_t Bytes::Dword() {
    const uint32_t low = Word();
    return low | static_cast<uint32_t>(Word()) << 16;
}

std::string_view Bytes::Take(size_t n) {
    // substr shortens n to what is left, and the prefix is removed by the size really taken, since
    // removing more than the view holds is undefined.
    std::string_view taken = bytes_.substr(0, n);
    bytes_.remove_prefix(taken.size());
    return taken;
}

std::vector<std::string> Lines(std::string_view text, size_t max) {
    std::vector<std::string> lines;
    while (!text.empty() && lines.size() < max) {
        size_t end = text.find('\n');
        // Without a further LF, end is npos and the line is all that remains. A final LF adds no
        // empty line, but empty lines in between are kept: a, CR LF, LF, b, LF gives a, an empty
        // line and b.
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace qvfuzz
