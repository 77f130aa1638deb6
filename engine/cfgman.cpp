/*
 * Keeps a list of key and value settings, read from lines of the form "key = value" and written
 * back in list order. Read passes each line through cfgSetting::Parse; look-ups go through Find,
 * which ignores ASCII case and takes the first match. SetString and Remove set dirty_, and Save
 * writes only while it is set. Comment lines are not kept, so writing over a file drops them.
 */
#include "engine/cfgman.h"

#include "engine/textfuncs.h"
#include "engine/textline.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The text between begin and end with its white space trimmed.
std::string Trimmed(const std::string& s, std::size_t begin, std::size_t end) {
    // begin may equal s.size(), as for the value in "key=", and substr then gives an empty string.
    // TrimSpace returns the length to keep.
    std::string part = s.substr(begin, end - begin);
    part.resize(static_cast<std::size_t>(TrimSpace(part.data())));
    return part;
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

// Null removes the value but keeps the key. Write then puts out "key = ", a line that Parse
// rejects with kEmptyPart.
void cfgSetting::SetValue(const char* text) {
    if (text)
        value_ = text;
    else
        value_.reset();
}

// Clearing first means that a comment or a rejected line leaves the setting empty. The first '='
// splits the line, so " path = a=b " gives the key "path" and the value "a=b". A blank line
// returns kNoEquals.
int cfgSetting::Parse(const char* line) {
    Clear();
    if (!line) return kNullLine;
    std::string s(line);
    s.resize(static_cast<std::size_t>(TrimSpace(s.data())));
    if (!s.empty() && s[0] == ';') return kOk;
    const std::size_t equals = s.find('=');
    if (equals == std::string::npos) return kNoEquals;
    std::string key = Trimmed(s, 0, equals);
    std::string value = Trimmed(s, equals + 1, s.size());
    if (key.empty() || value.empty()) return kEmptyPart;
    key_ = std::move(key);
    value_ = std::move(value);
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
    // Both texts must end together: "Lang" matches "LANG" but not "Language".
    return i == key.size() && text[i] == '\0';
}

std::ostream& operator<<(std::ostream& out, const cfgSetting& setting) {
    setting.Write(out);
    return out;
}

// When no line can be read, the setting keeps its former contents.
std::istream& operator>>(std::istream& in, cfgSetting& setting) {
    char line[cfgSetting::kLineBuffer];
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

// Adds to the settings already held, so for a repeated key the earlier one keeps answering Find. A
// null name (-1) or a file that won't open (-2) changes nothing.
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

// Without a name the target is the file last read. Opening it discards its old contents.
int CfgMan::Write(const char* name) {
    const char* target = name ? name : FileName();
    if (!target) return -1;
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!out) return -1;
    int written = 0;
    for (const auto& setting : settings_) {
        setting->Write(out);
        ++written;
    }
    // Buffered output may fail only when flushed, so the stream is checked afterwards. On failure
    // dirty_ stays as it was, and a later Save can try again.
    out.flush();
    if (!out) return -1;
    dirty_ = 0;
    return written;
}

int CfgMan::Save(const char* name) {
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

// Digits accumulate unsigned, where overflow is defined, and the low 16 bits are kept: "70000"
// gives 70000 - 65536 = 4464. A stored number equal to kMissing can't be told from a missing one.
int16_t CfgMan::GetInt(const char* key) const {
    const cfgSetting* setting = Find(key);
    if (!IsIntSetting(setting)) return kMissing;
    const char* p = setting->GetValue();
    const bool negative = *p == '-';
    if (negative) ++p;
    uint32_t value = 0; // wraps modulo 2^32, as a 32-bit conversion does
    for (; *p; ++p) value = value * 10u + static_cast<uint32_t>(*p - '0');
    if (negative) value = 0u - value;
    return static_cast<int16_t>(static_cast<uint16_t>(value & 0xFFFFu));
}

int16_t CfgMan::SetInt(const char* key, int16_t n) {
    SetString(key, std::to_string(n).c_str());
    return n;
}

// Removes every setting with the key; a duplicate left behind would start answering Find.
void CfgMan::Remove(const char* key) {
    const auto removed =
        std::erase_if(settings_, [key](const auto& setting) { return setting->HasKey(key); });
    if (removed) dirty_ = 1;
}

cfgSetting* CfgMan::FindOrAdd(const char* key) {
    cfgSetting* setting = Find(key);
    return setting ? setting : Add(key, nullptr);
}

// The list holds pointers, so the returned setting stays where it is as the list grows, until it
// is removed. dirty_ is left alone here; SetString sets it itself.
cfgSetting* CfgMan::Add(const char* key, const char* value) {
    settings_.push_back(std::make_unique<cfgSetting>(key, value));
    return settings_.back().get();
}

// Takes ownership: setting must come from new and must not be deleted by the caller.
void CfgMan::Append(cfgSetting* setting) {
    if (setting) settings_.emplace_back(setting);
}

cfgSetting* CfgMan::GetAt(int n) const {
    return n >= 0 && n < Count() ? settings_[static_cast<std::size_t>(n)].get() : nullptr;
}
