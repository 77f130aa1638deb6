// The settings file: a small text file of key and value lines, held in memory as a list of cfgSetting
// pairs, read once, asked by key, changed, and rewritten whole when something changed.
//
// File format (DOS text: lines end in CR LF when written; on reading LF ends a line and a CR before it
// is dropped):
// - A line is trimmed of leading and trailing white space (0x09-0x0D and blank).
// - A trimmed line whose first character is ';' is a comment.
// - Otherwise the line must hold an '='; the text before the first '=' is the key, the text after it
//   the value, each trimmed again; both must be non-empty. Later '=' characters belong to the value;
//   blanks inside key or value stay.
// - Comments, empty lines and lines that break these rules are not kept, so they disappear when the
//   file is next written.
// - Lines are read into a 250-byte buffer: a line of more than 249 characters is read as several lines
//   of at most 249 characters, each judged by itself.
// - A setting is written as key, " = ", value, CR LF; one without a value as key and " = ".
// Keys compare without regard to ASCII case (a-z equal A-Z; other bytes exactly). Several settings may
// carry the same key; the first one answers.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class cfgSetting {
public:
    // Results of Parse.
    static constexpr int kOk = 0; // key and value set, or a comment (neither set)
    static constexpr int kNullLine = -1;
    static constexpr int kEmptyPart = -4; // the key or the value is empty after trimming
    static constexpr int kNoEquals = -5;  // also for an empty line

    static constexpr int kLineBuffer = 250; // a line is read as pieces of at most 249 characters

    // Copies both texts; null stays null.
    explicit cfgSetting(const char* key = nullptr, const char* value = nullptr);

    void Clear();
    // Clears the setting, then parses line by the rules above.
    int Parse(const char* line);
    // key " = " value CR LF; nothing for a setting without a key.
    void Write(std::ostream& out) const;

    // "" when null.
    const char* GetKey() const { return key_ ? key_->c_str() : ""; }
    const char* GetValue() const { return value_ ? value_->c_str() : ""; }
    bool HasValue() const { return value_.has_value(); }
    // A copy of text; null makes the value null.
    void SetValue(const char* text);
    // The key equals text ignoring ASCII case; false for a setting without a key or a null text.
    bool HasKey(const char* text) const;
    bool IsComplete() const { return key_ && value_; }

private:
    std::optional<std::string> key_;
    std::optional<std::string> value_;
};

std::ostream& operator<<(std::ostream& out, const cfgSetting& setting);
// Reads one line (at most 249 characters; a longer line leaves its rest for the next read) and parses
// it when the read succeeded; the stream's state tells whether it did.
std::istream& operator>>(std::istream& in, cfgSetting& setting);

class CfgMan {
public:
    static constexpr int16_t kMissing = -999; // GetInt of an absent key or a value that is no integer

    // Empty; then Read(name), which does nothing for a null name.
    explicit CfgMan(const char* name = nullptr);

    // Deletes every setting and the file name; not dirty.
    void Clear();
    // -1 for a null name; -2 when the file cannot be opened (nothing changes). Else remembers name,
    // appends every kept setting of the file in file order to those held, clears dirty and returns 0.
    int Read(const char* name);
    // Writes every setting in list order to name, or to the remembered name when name is null,
    // replacing the file whole: the text goes into a new file beside it (platform/dos), which then
    // takes its place, so a failure at any step leaves the old file as it was. Returns the number
    // written and clears dirty; -1 (dirty kept) when there is no name or the file cannot be written.
    int Write(const char* name = nullptr);
    // Write(name) only when dirty; returns 0.
    int Save(const char* name = nullptr);

    // The first setting whose key matches; null when none.
    cfgSetting* Find(const char* key) const;
    bool Has(const char* key) const { return Find(key) != nullptr; }
    // The first matching setting's value ("" when it has none); null when no setting matches.
    const char* GetString(const char* key) const;
    // Sets the first matching setting's value (a copy; null makes it null), appending a new setting
    // when none matches; dirty. Returns the stored value.
    const char* SetString(const char* key, const char* value);
    // The first matching setting's value as a decimal integer (an optional '-' followed only by
    // digits, converted as a 32-bit number and returned as signed 16-bit; so "-" and an empty value
    // read as 0); kMissing when the key is absent, the setting has no value, or the value is no such
    // text.
    int16_t GetInt(const char* key) const;
    // SetString with n in decimal; dirty. Returns n.
    int16_t SetInt(const char* key, int16_t n);
    // The value test of GetInt; false for a null setting or an absent key.
    static bool IsIntSetting(const cfgSetting* setting);
    bool IsInt(const char* key) const { return IsIntSetting(Find(key)); }
    // Deletes every setting with the key, keeping the rest in order; dirty when one was deleted. The key
    // may be the text of a setting that goes.
    void Remove(const char* key);
    // Find, else a new setting with the key and no value at the end.
    cfgSetting* FindOrAdd(const char* key);
    // A new setting at the end, without looking for the key.
    cfgSetting* Add(const char* key, const char* value);
    // Takes ownership of setting and puts it at the end; null is ignored.
    void Append(cfgSetting* setting);

    int Count() const { return static_cast<int>(settings_.size()); }
    // Setting n from 0; null outside 0 .. Count()-1.
    cfgSetting* GetAt(int n) const;

    bool IsDirty() const { return dirty_ != 0; }
    // The remembered file name, null before a successful Read.
    const char* FileName() const { return fileName_ ? fileName_->c_str() : nullptr; }

private:
    std::vector<std::unique_ptr<cfgSetting>> settings_;
    std::optional<std::string> fileName_;
    uint8_t dirty_ = 0;
};
