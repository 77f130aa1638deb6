// Settings file: Read of a fuzzed file, the questions of the windows, a write and a read back, and
// the changes.
#include "engine/cfgman.h"
#include "fuzz/support/fuzzsupport.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

bool IsBlank(char c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

bool Trimmed(const char* text) {
    const size_t n = std::strlen(text);
    return n > 0 && !IsBlank(text[0]) && !IsBlank(text[n - 1]);
}

struct Pair {
    std::string key, value;
    bool operator==(const Pair&) const = default;
};

std::vector<Pair> Pairs(const CfgMan& cfg) {
    std::vector<Pair> pairs;
    for (int i = 0; i < cfg.Count(); ++i) pairs.push_back({cfg.GetAt(i)->GetKey(), cfg.GetAt(i)->GetValue()});
    return pairs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::ClearWork();
    const std::string path = qvfuzz::WorkFile("quilvera.ini");
    const std::string text(reinterpret_cast<const char*>(data), size);
    qvfuzz::WriteFile(path, text);

    CfgMan cfg;
    qvfuzz::Check(cfg.Read(path.c_str()) == 0, "an existing settings file is not read");
    qvfuzz::Check(!cfg.IsDirty(), "a settings file is dirty after reading");

    // Every kept setting has a trimmed key without '=' and a trimmed value, from one line piece.
    bool fitsOneLine = true;
    for (int i = 0; i < cfg.Count(); ++i) {
        const cfgSetting* s = cfg.GetAt(i);
        qvfuzz::Check(s->IsComplete(), "a kept setting lacks its key or value");
        qvfuzz::Check(Trimmed(s->GetKey()) && Trimmed(s->GetValue()), "a key or value is not trimmed");
        qvfuzz::Check(std::strchr(s->GetKey(), '=') == nullptr, "a key holds '='");
        qvfuzz::Check(s->GetKey()[0] != ';', "a comment is kept as a setting");
        const size_t pieceLength = std::strlen(s->GetKey()) + 1 + std::strlen(s->GetValue());
        qvfuzz::Check(pieceLength < cfgSetting::kLineBuffer, "a setting longer than one line piece");
        // The first setting of a key answers.
        const cfgSetting* found = cfg.Find(s->GetKey());
        qvfuzz::Check(found != nullptr && found->HasKey(s->GetKey()), "a kept key is not found");
        for (int j = 0; j < cfg.Count() && cfg.GetAt(j) != found; ++j)
            qvfuzz::Check(!cfg.GetAt(j)->HasKey(s->GetKey()),
                          "Find passes over an earlier setting of the key");
        if (!CfgMan::IsIntSetting(found))
            qvfuzz::Check(cfg.GetInt(s->GetKey()) == CfgMan::kMissing, "GetInt");
        // Written as key " = " value: read back as one line when that fits the buffer.
        if (std::strlen(s->GetKey()) + 3 + std::strlen(s->GetValue()) >= cfgSetting::kLineBuffer)
            fitsOneLine = false;
    }

    // Written and read back, the settings are the same.
    const std::string copy = qvfuzz::WorkFile("copy.ini");
    qvfuzz::Check(cfg.Write(copy.c_str()) == cfg.Count(), "not every setting is written");
    CfgMan back(copy.c_str());
    if (fitsOneLine) qvfuzz::Check(Pairs(back) == Pairs(cfg), "settings read back differ from those written");

    // Changes: integers and strings under the keys of the file, then every setting removed. A file whose
    // last line has no line end has its settings removed by the list's own key texts (as a window that
    // walks the list would), the others by copies.
    const int count = cfg.Count();
    for (int i = 0; i < count && i < 16; ++i) {
        const std::string key = cfg.GetAt(i)->GetKey();
        cfg.SetInt(key.c_str(), static_cast<int16_t>(i * 1000 - 7000));
        qvfuzz::Check(cfg.GetInt(key.c_str()) == i * 1000 - 7000, "SetInt then GetInt differ");
        cfg.SetString((key + "x").c_str(), key.c_str());
    }
    const bool ownTexts = size > 0 && data[size - 1] != '\n';
    while (cfg.Count() > 0) {
        const int before = cfg.Count();
        const std::string key = cfg.GetAt(0)->GetKey();
        cfg.Remove(ownTexts ? cfg.GetAt(0)->GetKey() : key.c_str());
        qvfuzz::Check(cfg.Count() < before && !cfg.Has(key.c_str()), "Remove leaves the key");
    }
    qvfuzz::Check(cfg.Save() == 0, "Save");
    return 0;
}
