/*
 * Turns a word and its morphology code into a filled form table. The setters only store their
 * input; Generate splits the code into groups, parses one field of each, loads the books and runs
 * them one after the other on a single MEnviron. Loaded books are kept and reused while their
 * chunk name still fits, so a new word of the same class and language needs no second read. The
 * row functions at the end describe the loaded books and therefore depend on a load having come
 * first.
 */
#include "morph/morpher.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/textfuncs.h"

namespace {

// The position is the language index and also the digit in the chunk names, so reordering the
// stems would pair a file with the wrong chunks.
constexpr const char* kStems[] = {"dutch", "english", "french", "german", "spanish", "italian"};
constexpr int kLanguageCount = 6;

char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

bool IsClassLetter(char c) {
    return c == 'V' || c == 'N' || c == 'A';
}

// The morphology code cut at its first "-" into the first group and the second (none without a "-").
struct CodeGroups {
    std::string first;
    std::optional<std::string> second;
    explicit CodeGroups(const char* code) {
        const char* dash = std::strchr(code, '-');
        if (dash == nullptr) {
            first = code;
        } else {
            first.assign(code, dash);
            second = std::string(dash + 1);
        }
    }
    const char* Second() const { return second ? second->c_str() : nullptr; }
};

} // namespace

int16_t CountCommaFields(const char* text) {
    if (text == nullptr || *text == '\0') return 0;
    return static_cast<int16_t>(1 + std::count(text, text + std::strlen(text), ','));
}

// Each number waits in `number` until the character after it tells its role. In "V2x3!14" the x
// stores 2 as wordNumber, the ! stores 3 as splitLength, and 14 is left over and becomes the code.
// In "2x" nothing is left over, so the code stays -1.
int16_t ParadigmCode::Parse(const char* text, int n) {
    code = wordNumber = splitLength = -1;
    wordClass = '?';
    if (text == nullptr) return -5;
    const char* p = text;
    for (int i = 0; i < n; ++i) {
        p = std::strchr(p, ',');
        if (p == nullptr) return -1;
        ++p;
    }
    const char* end = std::strchr(p, ',');
    if (end == nullptr) end = p + std::strlen(p);

    // The class letter is looked for before blanks are skipped, so in " V3" the V counts as a bad
    // character.
    if (p < end && IsClassLetter(AsciiUpper(*p))) wordClass = AsciiUpper(*p++);
    int16_t number = -1;
    bool bad = false;
    while (p < end && !bad) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsAsciiDigit(c)) {
            p = ParseShort(p, number);
        } else if (c == '!') {
            splitLength = number;
            number = -1;
            ++p;
        } else if (c == 'x' || c == 'X') {
            wordNumber = number;
            number = -1;
            ++p;
        } else if (IsAsciiSpace(c)) {
            ++p;
        } else {
            bad = true;
        }
    }
    if (!bad && number >= 0) code = number;
    return code;
}

void Morpher::Clear() {
    ForgetMissingChunks();
    directory_.reset();
    pathBuffer_.clear();
    pathBuffer_.shrink_to_fit();
    book2_.reset();
    book1_.reset();
}

void Morpher::SetDirectory(const char* text) {
    languagesLookedUp_ = false;
    ForgetMissingChunks();
    directory_.reset();
    pathBuffer_.clear();
    if (text == nullptr) return;
    std::string dir = text;
    if (!dir.empty() && dir.back() != '\\' && dir.back() != '/' && dir.back() != ':') dir += '/';
    directory_ = std::move(dir);
}

int Morpher::SetWord(const char* text) {
    word_.Set(text);
    return word_.Length();
}

int Morpher::SetMorphCode(const char* text) {
    morphCode_.Set(text);
    return morphCode_.Length();
}

char Morpher::SetWordClass(int16_t partOfSpeech) {
    switch (partOfSpeech) {
    case 4:
        wordClass_ = 'V';
        break;
    case 7:
        wordClass_ = 'N';
        break;
    case 9:
    case 10:
        wordClass_ = 'A';
        break;
    default:
        wordClass_ = '?';
    }
    return wordClass_;
}

char Morpher::SetWordClassLetter(char c) {
    c = AsciiUpper(c);
    wordClass_ = IsClassLetter(c) ? c : '?';
    return wordClass_;
}

int16_t Morpher::SetLanguage(int16_t index) {
    language_ = index >= 0 && index < languages_.Count() ? index : -1;
    return language_;
}

int16_t Morpher::SetLanguageLetter(char c) {
    language_ = languages_.IndexOf(c);
    return language_;
}

const char* Morpher::GetMrfPath(int16_t language) {
    if (mrfFile_.Ptr() != nullptr) return mrfFile_.Text();
    if (language < 0 || language >= kLanguageCount) return "";
    pathBuffer_ = directory_.value_or("");
    pathBuffer_ += kStems[language];
    pathBuffer_ += ".mrf";
    return pathBuffer_.c_str();
}

// Fills chunks_, which SeekChunk and LoadBook then search, so it has to run before them on the
// same stream.
int Morpher::OpenMrf(std::ifstream& in, const char* path) {
    if (!OpenRegularFile(in, path)) return 1;
    return chunks_.Read(in) == FileContents::kOk ? 0 : 1;
}

int Morpher::SeekChunk(std::istream& in, const char* name) {
    const ChunkInfo* entry = chunks_.Find(name);
    if (entry == nullptr) return 1;
    // Reading the chunk directory may have left the stream in a failed state, in which seekg does
    // nothing.
    in.clear();
    in.seekg(entry->GetOffset());
    return 0;
}

int Morpher::LoadBook(std::unique_ptr<MBook>& slot, int16_t language, char wordClass, int which) {
    if (language < 0 || language >= kLanguageCount) {
        slot.reset();
        return kLoadNoFile;
    }
    const char name[5] = {'M', static_cast<char>('0' + language), wordClass != 0 ? wordClass : '?',
                          which == 0 ? '1' : '2', '\0'};
    // A book of another name is released before anything can fail, so an error leaves the slot
    // empty and not holding the wrong book.
    if (slot && std::strcmp(slot->GetName(), name) != 0) slot.reset();
    if (slot) return kLoadOk;
    std::string& missing = missingChunk_[which == 0 ? 0 : 1];
    if (missing == name) return kLoadNoChunk;

    std::ifstream in;
    if (OpenMrf(in, GetMrfPath(language)) != 0) return kLoadNoFile;
    if (SeekChunk(in, name) != 0) {
        missing = name;
        return kLoadNoChunk;
    }
    missing.clear();
    auto book = std::make_unique<MBook>();
    book->Read(in, chunks_.Find(name)->GetLength());
    book->SetName(name);
    slot = std::move(book);
    return kLoadOk;
}

int Morpher::LoadBooks() {
    if (programFile_.Ptr() != nullptr) {
        book2_.reset();
        if (book1_ && std::strcmp(book1_->GetFilePath(), programFile_.Text()) != 0) book1_.reset();
        if (!book1_) book1_ = std::make_unique<MBook>(programFile_.Text());
        return 0;
    }
    if (LoadBook(book1_, language_, wordClass_, 0) != kLoadOk) {
        // No book of an earlier word may stay counted or named beside a failed first book.
        book2_.reset();
        return 1;
    }
    // The result for the second book is not passed on: an adjective language without one still
    // counts as loaded.
    if (wordClass_ == 'A')
        LoadBook(book2_, language_, 'A', 1);
    else
        book2_.reset();
    return 0;
}

int Morpher::LoadIfReady() {
    // The class starts as 0 and becomes "?" when none was recognised; both mean that it is not
    // set.
    const bool ready =
        programFile_.Ptr() != nullptr || (wordClass_ != '?' && wordClass_ != 0 && language_ >= 0 &&
                                          word_.Length() > 0 && morphCode_.Length() > 0);
    return ready ? LoadBooks() : 1;
}

int16_t Morpher::ParadigmCount() const {
    CodeGroups groups(morphCode_.Text());
    const int c1 = CountCommaFields(groups.first.c_str());
    if (c1 == 0) return 0;
    const int c2 = CountCommaFields(groups.Second());
    // For "3,4-1,2,5" this is 2 x 3 = 6. A code such as "3-" has an empty second group and counts
    // like "3".
    return static_cast<int16_t>(c2 == 0 ? c1 : c1 * c2);
}

// Numbers the alternatives with the first group running fastest. For "3,4-1,2,5" and n = 3, c1 is
// 2, so 3 % 2 picks field 1 of the first group (4) and 3 / 2 picks field 1 of the second (2).
std::unique_ptr<MEnviron> Morpher::Generate(int n) {
    if (n < 0) return nullptr;
    CodeGroups groups(morphCode_.Text());
    const int c1 = CountCommaFields(groups.first.c_str());
    if (c1 == 0) return nullptr;
    ParadigmCode p1(groups.first.c_str(), n % c1);
    ParadigmCode p2(groups.Second(), n / c1);
    // Must precede LoadBooks, which chooses the books by wordClass_. The letter taken from the
    // code stays in force after this call.
    if (p1.wordClass != '?') wordClass_ = p1.wordClass;
    if (LoadBooks() != 0) return nullptr;

    auto env = std::make_unique<MEnviron>();
    env->AllocForms(TotalForms());
    if (RunBook(*env, p1, *book1_) != 0) return nullptr;
    // The result is not checked: when the code has no second group, p2 has no code number, the
    // book is not run and the first book's forms are returned alone.
    if (book2_) RunBook(*env, p2, *book2_);
    env->StripBraces();
    return env;
}

int Morpher::RunBook(MEnviron& env, const ParadigmCode& c, const MBook& book) {
    if (c.code < 0) return 1;
    env.SetStartCode(c.code);
    const std::string word = word_.Text();
    std::size_t p = 0;
    auto skipWord = [&](std::size_t i) {
        while (i < word.size() && !IsAsciiSpace(static_cast<unsigned char>(word[i]))) ++i;
        return i;
    };
    auto skipSpace = [&](std::size_t i) {
        while (i < word.size() && IsAsciiSpace(static_cast<unsigned char>(word[i]))) ++i;
        return i;
    };
    std::size_t end = word.size();
    if (c.wordNumber >= 1) {
        // Word 2 of "foo bar baz" gives p = 4 and end = 7, hence "bar". A number past the last
        // word leaves both at the end of the text, which yields an empty part.
        for (int i = 1; i < c.wordNumber; ++i) p = skipSpace(skipWord(p));
        end = skipWord(p);
    }
    const std::string text = word.substr(p, end - p);
    if (c.splitLength >= 1) {
        // The limit keeps substr in range: a split length beyond the text keeps all of it and
        // leaves rest empty.
        const std::size_t q = std::min<std::size_t>(c.splitLength, text.size());
        const std::string kept = text.substr(0, q);
        const std::string rest = text.substr(q);
        // The class decides which half is part 1. With split length 3, "aufgeben" as a verb gives
        // part 1 "geben" and part 2 "auf"; for an adjective the front half is part 1.
        if (wordClass_ == 'A') {
            env.SetPart1(kept.c_str());
            env.SetPart2(rest.c_str());
        } else {
            env.SetPart1(rest.c_str());
            env.SetPart2(kept.c_str());
        }
    } else {
        env.SetPart1(text.c_str());
    }
    return book.Run(env);
}

int16_t Morpher::VariantCount() const {
    return static_cast<int16_t>((book1_ ? book1_->VariantCount() : 0) +
                                (book2_ ? book2_->VariantCount() : 0));
}

int16_t Morpher::FormCount(int i) const {
    if (!book1_) return 0;
    const int rows1 = book1_->VariantCount();
    // Rows run on from one book to the next: with 3 variants in book 1, row 4 is row 1 of book 2.
    if (i < rows1) return book1_->FormCount(i);
    return book2_ ? book2_->FormCount(i - rows1) : 0;
}

int16_t Morpher::TotalForms() const {
    return static_cast<int16_t>((book1_ ? book1_->TotalForms() : 0) + (book2_ ? book2_->TotalForms() : 0));
}

const char* Morpher::VariantName(int i) const {
    if (!book1_) return nullptr;
    const int rows1 = book1_->VariantCount();
    if (i < rows1) return book1_->VariantName(i);
    return book2_ ? book2_->VariantName(i - rows1) : nullptr;
}

int Morpher::FormSlot(int i, int j) const {
    if (!book1_ || i < 0) return -1;
    const int rows1 = book1_->VariantCount();
    if (i < rows1) return book1_->FormSlot(i, j);
    if (!book2_ || i - rows1 >= book2_->VariantCount()) return -1;
    // Book 2's forms lie behind all of book 1's: with 12 forms there, its slot 2 becomes 14.
    return book1_->TotalForms() + book2_->FormSlot(i - rows1, j);
}

int Morpher::HasMorphology(int16_t language) {
    if (language < 0 || language >= kLanguageCount) return 0;
    if (!languagesLookedUp_) {
        // All languages are checked in one pass and the flags kept, so later calls need not look
        // at the disk.
        for (int16_t i = 0; i < kLanguageCount; ++i) {
            std::error_code ec;
            languages_.SetFlag(i, std::filesystem::is_regular_file(GetMrfPath(i), ec) ? 1 : 0);
        }
        languagesLookedUp_ = true;
    }
    return languages_.GetFlag(language);
}
