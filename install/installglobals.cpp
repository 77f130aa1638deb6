/*
 * Holds the values the installer's windows share and works out the two default directories. The
 * source directory must be set before the windows use it, as it starts empty.
 */
#include "install/installglobals.h"

#include "platform/dos/dos.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace installer {

char SourceDir[kSourceDirSize] = "";
const char* InstallMessage = kWelcomeText;
InstallLayout* TheInstallLayout = nullptr;

void SetSourceDir(const char* programPath) {
    std::string program = programPath != nullptr ? programPath : "";
    size_t slash = program.rfind('/');
    std::string dir = slash == std::string::npos ? std::string() : program.substr(0, slash + 1);
    if (dir.empty() || dir[0] != '/') dir = dos::current_directory() + "/" + dir;
    // Removes "." and ".." parts by text alone, without asking the disk: "./install" started in
    // /mnt/cd gives "/mnt/cd/./" and then "/mnt/cd/".
    dir = std::filesystem::path(dir).lexically_normal().string();
    if (dir.empty() || dir.back() != '/') dir += '/';
    size_t n = std::min(dir.size(), static_cast<size_t>(kSourceDirSize - 1));
    std::memcpy(SourceDir, dir.data(), n);
    SourceDir[n] = '\0';
}

void SetSourceDirFromProgram(const char* argv0) {
    std::string self = dos::executable_path();
    SetSourceDir(self.empty() ? argv0 : self.c_str());
}

std::string DefaultTargetDir() {
    const char* home = dos::get_env("HOME");
    // A relative HOME is passed over, since its meaning would change with the current directory.
    std::string base = home != nullptr && home[0] == '/' ? home : dos::current_directory();
    if (base.empty() || base.back() != '/') base += '/';
    return base + "qvdemo";
}

} // namespace installer
