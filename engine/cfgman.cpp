/*
 * Parses lines of text into key and value pairs, answers look-ups by key and writes the list back
 * whole. CfgMan::Read hands each line to cfgSetting::Parse and keeps the setting only when both
 * parts are set; look-ups by key go through Find, a scan from the front. SetString and Remove
 * raise dirty_, which decides whether Save writes, and a successful Read or Write lowers it. The
 * list holds owning pointers, so a cfgSetting pointer stays good while the list grows and ends
 * when Remove or Clear deletes that setting.
 */
#include "engine/cfgman.h"

#include "engine/textfuncs.h"
#include "engine/textline.h"
#include "platform/dos/dos.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// Folds A-Z alone, whatever the locale; bytes from 0x80 up pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text with its leading and trailing white space (0x09-0x0D, blank) cut off; of any length.
std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && IsAsciiSpace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    // The result is a view into the caller's characters and lives no longer than they do.
    return s;
}

} // namespace

cfgSetting::cfgSetting(const char* key, const char* value) {
    if (key) key_ = key;
    if (value) value_ = value;
}

void cfgSetting::Clear() {
    key_.reset();
    value_.reset();
}

void cfgSetting::SetValue(const char* text) {
    if (text)
        value_ = text;
    else
        value_.reset();
}

int cfgSetting::Parse(const char* line) {
    // Clearing first means that a comment or a bad line leaves the setting incomplete, which is
    // how CfgMan::Read knows to drop it.
    Clear();
    if (!line) return kNullLine;
    const std::string_view s = Trimmed(line);
    // Tested before the search for '=', so "; a = b" stays a comment.
    if (!s.empty() && s[0] == ';') return kOk;
    // The first '=' splits the line: " path = a=b " gives the key "path" and the value "a=b".
    const std::size_t equals = s.find('=');
    if (equals == std::string_view::npos) return kNoEquals;
    const std::string_view key = Trimmed(s.substr(0, equals));
    const std::string_view value = Trimmed(s.substr(equals + 1));
    if (key.empty() || value.empty()) return kEmptyPart;
    // The views point into the caller's line buffer, which the next read overwrites, so the
    // setting needs copies.
    key_ = std::string(key);
    value_ = std::string(value);
    return kOk;
}

void cfgSetting::Write(std::ostream& out) const {
    if (!key_) return;
    out << *key_ << " = ";
    if (value_) out << *value_;
    out << WriteLineEnd;
}

bool cfgSetting::HasKey(const char* text) const {
    if (!key_ || !text) return false;
    const std::string& key = *key_;
    std::size_t i = 0;
    for (; i < key.size() && text[i]; ++i)
        if (LowerAscii(key[i]) != LowerAscii(text[i])) return false;
    // Both texts must have ended: "Lang" against "Language" leaves the loop at i = 4 with 'u'
    // still to come, so they differ.
    return i == key.size() && text[i] == '\0';
}

std::ostream& operator<<(std::ostream& out, const cfgSetting& setting) {
    setting.Write(out);
    return out;
}

std::istream& operator>>(std::istream& in, cfgSetting& setting) {
    char line[cfgSetting::kLineBuffer];
    // After a failed read Parse is not called, so the setting keeps its old content.
    if (ReadTextLine(in, line, sizeof line, LongLine::Split) >= 0) setting.Parse(line);
    return in;
}

CfgMan::CfgMan(const char* name) {
    Read(name);
}

void CfgMan::Clear() {
    settings_.clear();
    fileName_.reset();
    dirty_ = 0;
}

int CfgMan::Read(const char* name) {
    if (!name) return -1;
    std::ifstream in(name, std::ios::binary);
    if (!in) return -2;
    fileName_ = name;
    char line[cfgSetting::kLineBuffer];
    while (ReadTextLine(in, line, sizeof line, LongLine::Split) >= 0) {
        auto setting = std::make_unique<cfgSetting>();
        setting->Parse(line);
        if (setting->IsComplete()) settings_.push_back(std::move(setting));
    }
    dirty_ = 0;
    return 0;
}

int CfgMan::Write(const char* name) {
    if (!name && !fileName_) return -1;
    // A copy: the name may be the remembered one, and nothing below may change it.
    const std::string target = name ? name : *fileName_;
    // The whole text is built in memory first, so its exact size is known when the write is
    // checked.
    std::ostringstream text(std::ios::binary);
    int written = 0;
    for (const auto& setting : settings_) {
        setting->Write(text);
        ++written;
    }
    const std::string bytes = std::move(text).str();

    // The new text goes into a file beside the old one, which then takes the old one's place: a failure
    // at any step leaves the old file as it was.
    std::string temp;
    const int handle = dos::create_temp_beside(target.c_str(), &temp);
    if (handle == dos::kNoHandle) return -1;
    const bool complete =
        dos::write_bytes(handle, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size()) &&
        dos::sync_file(handle) == 0;
    // Closed in a statement of its own, so that the handle is released even when the write or the
    // sync failed.
    const bool closed = dos::close_file(handle) == 0;
    // The replacement comes last and runs only after a complete write and a good close; otherwise
    // the temporary file is removed.
    if (!complete || !closed || dos::replace_file(temp.c_str(), target.c_str()) != 0) {
        dos::remove_file(temp.c_str());
        return -1;
    }
    dirty_ = 0;
    return written;
}

int CfgMan::Save(const char* name) {
    // A failed Write leaves dirty_ raised, so the next Save tries again.
    if (dirty_) Write(name);
    return 0;
}

cfgSetting* CfgMan::Find(const char* key) const {
    for (const auto& setting : settings_)
        if (setting->HasKey(key)) return setting.get();
    return nullptr;
}

const char* CfgMan::GetString(const char* key) const {
    const cfgSetting* setting = Find(key);
    return setting ? setting->GetValue() : nullptr;
}

const char* CfgMan::SetString(const char* key, const char* value) {
    cfgSetting* setting = Find(key);
    if (!setting) setting = Add(key, nullptr);
    setting->SetValue(value);
    dirty_ = 1;
    // The pointer leads into the setting's own string and holds until that value changes or the
    // setting is deleted.
    return setting->HasValue() ? setting->GetValue() : nullptr;
}

bool CfgMan::IsIntSetting(const cfgSetting* setting) {
    if (!setting || !setting->HasValue()) return false;
    const char* p = setting->GetValue();
    if (*p == '-') ++p;
    for (; *p; ++p)
        if (!IsAsciiDigit(static_cast<unsigned char>(*p))) return false;
    return true;
}

int16_t CfgMan::GetInt(const char* key) const {
    const cfgSetting* setting = Find(key);
    // A stored "-999" gives the same result as a missing key; IsInt tells the two apart.
    if (!IsIntSetting(setting)) return kMissing;
    const char* p = setting->GetValue();
    const bool negative = *p == '-';
    if (negative) ++p;
    uint32_t value = 0; // wraps modulo 2^32, as a 32-bit conversion does
    for (; *p; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
    if (negative) value = 0u - value;
    // Keeps the low 16 bits and reads them as signed: "70000" gives 4464, "40000" gives -25536 and
    // "-1" gives -1.
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

int16_t CfgMan::SetInt(const char* key, int16_t n) {
    SetString(key, std::to_string(n).c_str());
    return n;
}

void CfgMan::Remove(const char* key) {
    if (!key) return;
    // A copy: the text may be the key of a setting that goes.
    const std::string wanted = key;
    const auto removed =
        std::erase_if(settings_, [&wanted](const auto& setting) { return setting->HasKey(wanted.c_str()); });
    if (removed) dirty_ = 1;
}

cfgSetting* CfgMan::FindOrAdd(const char* key) {
    cfgSetting* setting = Find(key);
    return setting ? setting : Add(key, nullptr);
}

cfgSetting* CfgMan::Add(const char* key, const char* value) {
    settings_.push_back(std::make_unique<cfgSetting>(key, value));
    return settings_.back().get();
}

void CfgMan::Append(cfgSetting* setting) {
    // The pointer must come from new and belong to no other owner, since the list will delete it.
    if (setting) settings_.emplace_back(setting);
}

cfgSetting* CfgMan::GetAt(int n) const {
    return n >= 0 && n < Count() ? settings_[static_cast<std::size_t>(n)].get() : nullptr;
}
