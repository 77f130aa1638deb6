/*
 * Opens one file made of an optional version header, a word index, coded word lines, a concept
 * index and coded concept records, and answers look-ups in it. A word search bisects over the
 * first lines of the index blocks and then scans forward; a concept look-up goes by number to a
 * record, whose byte positions lead back to the word lines that make up its part. Both routes use
 * line buffer A, so a line handed out lasts only until the next read. Word look-ups also share the
 * decoder's position, nextLine_ and lastLine_, which have to be kept in step whenever the decoder
 * moves. Open has to succeed before any look-up gives a result, and it drops everything kept from
 * an earlier file.
 */
#include "engine/reader.h"

#include "engine/fold.h"
#include "engine/pagedfile.h"
#include "engine/textfuncs.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr char kMagic[4] = {'M', 'x', 'W', 0x1A};
constexpr int kFixedHeaderBytes = 14; // magic and five 16-bit fields
constexpr int16_t kStop = '\n';

// Reports the stream state after the read, so a chain of these calls stops at the first value that
// is cut short.
bool ReadShort(std::istream& in, int16_t& value) {
    ReadShorts(in, &value, 1);
    return static_cast<bool>(in);
}

// The end of the head word: the first digit of the line (or its end).
const char* HeadWordEnd(const char* line) {
    while (*line && !IsAsciiDigit(static_cast<unsigned char>(*line))) ++line;
    return line;
}

const char* SkipToDigit(const char* p) {
    return HeadWordEnd(p);
}

// At the end of the string the result stays on the NUL instead of stepping over it, which is what
// lets the loops that test *p come to an end.
const char* SkipPastBlank(const char* p) {
    while (*p && *p != ' ') ++p;
    return *p ? p + 1 : p;
}

bool IsUpperAscii(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// VersionInfo

const sString& VersionInfo::GetText(int n) const {
    // Any n other than 1 or 2 selects the third text, here and in SetText.
    return n == 1 ? text1_ : n == 2 ? text2_ : text3_;
}

void VersionInfo::SetVersions(int16_t data, int16_t second, int16_t level) {
    dataVersion_ = data;
    secondVersion_ = second;
    formatLevel_ = level;
}

void VersionInfo::SetText(int n, const char* text) {
    (n == 1 ? text1_ : n == 2 ? text2_ : text3_).Set(text);
}

// There are three outcomes: kNoMagic puts the stream back at its start, so the caller can go on as
// if no header were expected; kBadHeader leaves it wherever reading failed; kRead leaves it just
// past the declared header length.
int16_t VersionInfo::Read(std::istream& in) {
    const std::streampos start = in.tellg();
    char magic[4] = {};
    in.read(magic, 4);
    if (!in || std::memcmp(magic, kMagic, 4) != 0) {
        // A file shorter than four bytes leaves the stream failed, and a failed stream ignores
        // seekg, so the state is cleared first.
        in.clear();
        in.seekg(start);
        return kNoMagic;
    }
    position_ = static_cast<int32_t>(start);
    if (!ReadShort(in, headerFormat_) || !ReadShort(in, headerLength_) || !ReadShort(in, dataVersion_) ||
        !ReadShort(in, secondVersion_) || !ReadShort(in, formatLevel_))
        return kBadHeader;
    text1_.Read(in);
    text2_.Read(in);
    text3_.Read(in);
    if (!in) return kBadHeader;
    const std::streamoff used = in.tellg() - start;
    // The declared length may exceed the bytes used, and the surplus is skipped: with 30 bytes
    // read and a length of 40, reading goes on at start + 40. A length below the bytes used would
    // place the next section inside the header and is refused.
    if (headerLength_ < kFixedHeaderBytes || headerLength_ < used) return kBadHeader;
    in.seekg(start + static_cast<std::streamoff>(headerLength_));
    return in ? kRead : kBadHeader;
}

void VersionInfo::Write(std::ostream& out) {
    const std::streampos start = out.tellp();
    out.write(kMagic, 4);
    WriteShorts(out, &headerFormat_, 1);
    WriteShorts(out, &headerLength_, 1);
    WriteShorts(out, &dataVersion_, 1);
    WriteShorts(out, &secondVersion_, 1);
    WriteShorts(out, &formatLevel_, 1);
    text1_.Write(out);
    text2_.Write(out);
    text3_.Write(out);
    const std::streampos end = out.tellp();
    // The length is known only once the three texts are out, so the old value is written first and
    // then overwritten at offset 6, after the four magic bytes and the 16-bit format. The final
    // seek back to the end lets the caller go on writing after the header.
    headerLength_ = static_cast<int16_t>(end - start);
    out.seekp(start + std::streamoff(6));
    WriteShorts(out, &headerLength_, 1);
    out.seekp(end);
}

// ---------------------------------------------------------------------------------------------------
// Reader

Reader::Reader(const char* path) {
    Init();
    Open(path);
}

Reader::~Reader() {
    Fail(kOk);
}

void Reader::Init() {
    Fail(kOk);
    if (!lineA_) lineA_ = std::make_unique<char[]>(kLineSize);
    if (!lineB_) lineB_ = std::make_unique<char[]>(kLineSize);
    lineA_[0] = lineB_[0] = '\0';
    exact_ = 0;
}

// Closes whatever is open and passes the code through, so that error paths can return in one
// statement; with kOk it is a plain close. The order matters: the decoders work on the stream and
// the stream holds a plain pointer to the buffer, so users go before what they use.
int16_t Reader::Fail(int16_t code) {
    wordText_.reset();
    conceptText_.reset();
    stream_.reset();
    buffer_.reset();
    return code;
}

// The variable at runs through the file section by section, growing by the length each section
// reports. Before each section the stream is cleared and repositioned, because the previous one
// may have left it at end of file or somewhere else. Any failure closes everything through Fail.
int16_t Reader::Open(const char* path) {
    if (!path || !*path) return Fail(kNoPath);
    Fail(kOk); // an earlier stream goes first
    header_ = VersionInfo();
    wordIndex_ = IndexReader();
    conceptIndex_ = IndexReader();
    nextLine_ = 0;
    entry_ = IndexEntry{-1, -1, 1};
    linesDecoded_ = 0;
    conceptGroup_ = GroupStarts();
    // Byte positions and concept numbers have a meaning only within one file, so all kept lines,
    // records and forms are emptied here. Pointers to kept forms from an earlier Open end with
    // keptBlocks_.
    keptRecords_.assign(kKeptRecords, KeptRecord());
    keptLines_.assign(kKeptLines, KeptLine());
    lastLine_ = LastLine();
    keptConcepts_.clear();
    keptBlocks_.clear();
    keptBlockUsed_ = keptBlockSize_ = keptBytes_ = 0;

    auto* buffer = new (std::nothrow) PagedFileBuffer();
    auto* file = buffer ? new (std::nothrow) std::istream(buffer) : nullptr;
    if (!file) {
        // Reached when either allocation failed; deleting a null buffer does nothing, so one path
        // covers both cases.
        delete buffer;
        return Fail(kNoStream);
    }
    buffer_.reset(buffer);
    stream_.reset(file);
    if (!buffer->Open(path)) return Fail(kCannotOpen);

    int64_t at = 0;
    switch (header_.Read(*file)) {
    case VersionInfo::kRead:
        at = header_.GetHeaderLength();
        break;
    case VersionInfo::kNoMagic:
        // Without the magic the file starts directly with the word index: at stays 0 and the
        // versions get fixed values.
        header_.SetVersions(1, 0, -1);
        header_.SetHeaderLength(0);
        break;
    default:
        return Fail(kBadHeader);
    }

    file->clear();
    file->seekg(at);
    if (wordIndex_.Read(*file) != IndexReader::kOk) return Fail(kBadWordIndex);
    entry_.linesPerBlock = static_cast<int16_t>(wordIndex_.LinesPerBlock());
    at += wordIndex_.GetLength();

    file->clear();
    file->seekg(at);
    wordText_.emplace();
    // Lines are kept by their byte positions, which only line mode gives.
    if (wordText_->Attach(*file) != H_UnCompress::kOk || !wordText_->IsLineMode()) return Fail(kBadWordText);
    heads_.Reset(wordIndex_);
    // The address of the decoder is handed over, so this has to follow the emplace and be repeated
    // on each Open.
    heads_.Bind(&*wordText_, lineA_.get(), kLineSize, &linesDecoded_);
    at += wordText_->GetBlockLength();

    file->clear();
    file->seekg(at);
    if (conceptIndex_.Read(*file) != IndexReader::kOk) return Fail(kBadConceptIndex);
    at += conceptIndex_.GetLength();

    file->clear();
    file->seekg(at);
    conceptText_.emplace();
    if (conceptText_->AttachStream(*file) != H_UnCompress::kOk || !conceptText_->IsLineMode())
        return Fail(kBadConceptText);
    at += conceptText_->GetBlockLength();
    file->clear();
    file->seekg(at);
    return kOk;
}

// A negative result means that no line could be read; callers test for that and not for zero, as
// an empty line is still a line.
int Reader::ReadLine(H_UnCompress& text, char* buffer) {
    ++linesDecoded_;
    return text.GetLine(buffer, kLineSize, kStop);
}

// Uses the mode fixed when Locate or Find began and not exact_ as it stands now, so Next continues
// under the same comparison as the search before it.
int16_t Reader::Compare(const char* a, const char* b) const {
    return exactFind_ ? FoldCompareExact(a, b) : FoldCompare(a, b);
}

void Reader::SetEntry(int lo, int k) {
    const int16_t S = entry_.linesPerBlock;
    // The entry is (lo, k); a line count beyond the 16-bit field is carried into whole blocks.
    IndexEntry found{static_cast<int16_t>(lo), static_cast<int16_t>(k), S};
    if (k > INT16_MAX) {
        const int64_t t = int64_t(std::max(lo + 1, 0)) * S + k;
        found.block = static_cast<int16_t>(std::min<int64_t>(t / S - 1, INT16_MAX));
        found.line = static_cast<int16_t>(t % S);
    }
    entry_ = found;
}

// The bisection over the first lines of the blocks of the word's initial, then the scan from the block
// found to the first line not below the word. The bounds are kept inside the index whatever its letter
// table says: lo from -1 to the last block, hi up to the block count (the end of the last initial),
// which is never probed itself.
bool Reader::LocateKept(const char* word, Stop& stop) {
    const int count = wordIndex_.Count();
    int lo = std::clamp<int>(wordIndex_.LetterEntry(word).block, -1, count - 1);
    int hi = std::clamp<int>(wordIndex_.LetterEnd(word), lo, count);
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        // An equal first line moves hi and not lo, because lines with the same word may already
        // begin in the block before. The scan from lo then meets the first of them.
        const char* first = heads_.FirstWord(mid);
        if (!first || Compare(word, first) > 0)
            lo = mid;
        else
            hi = mid;
    }
    // Block 0 is moved back to -1, so the scan starts at the very first line of the text and k
    // counts from there.
    if (lo <= 0) lo = -1;

    // k counts lines from the start of block lo and runs on across groups, so it may exceed the
    // lines per block.
    int k = 0;
    int c = 1;
    bool any = false;
    for (int g = lo;; ++g) {
        const HeadWordBlocks::Group* group = heads_.GroupAt(g);
        // False means that the kept head words cannot answer, not that the word is absent; the
        // callers then search again with LocateByLines.
        if (!group) return false;
        for (int i = 0; i < group->Lines(); ++i) {
            any = true;
            c = Compare(word, group->Word(i));
            if (c <= 0) {
                const uint32_t after = i + 1 < group->Lines() ? group->Start(i + 1) : group->end;
                stop = Stop{c, false, group->Start(i), after};
                SetEntry(lo, k);
                nextLine_ = static_cast<int32_t>(after);
                lastLine_ = LastLine{g, i, true};
                return true;
            }
            ++k;
        }
        if (group->last) {
            // When every line is below the word, the entry names the last line and not the place
            // after it: five lines leave k at 5, which becomes 4. A scan that met no line gives
            // -1.
            if (any && c > 0) --k;
            if (!any) k = -1;
            stop = Stop{c, true, group->end, group->endTell};
            SetEntry(lo, k);
            nextLine_ = static_cast<int32_t>(group->endTell);
            lastLine_.valid = false;
            return true;
        }
    }
}

// The same search as LocateKept, but decoding each probed line into buffer A. It returns true only
// on an equal word, and that line is then still in buffer A, which Find relies on.
bool Reader::LocateByLines(const char* word) {
    lastLine_.valid = false;
    H_UnCompress& text = *wordText_;
    char* line = lineA_.get();
    const int count = wordIndex_.Count();
    const int16_t S = entry_.linesPerBlock;
    int lo = std::clamp<int>(wordIndex_.LetterEntry(word).block, -1, count - 1);
    int hi = std::clamp<int>(wordIndex_.LetterEnd(word), lo, count);
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        text.Seek(
            static_cast<uint32_t>(wordIndex_.EntryPosition(IndexEntry{static_cast<int16_t>(mid), 0, 1})));
        if (ReadLine(text, line) < 0 || Compare(word, line) > 0)
            lo = mid;
        else
            hi = mid;
    }
    if (lo <= 0) lo = -1;

    text.Seek(static_cast<uint32_t>(wordIndex_.EntryPosition(IndexEntry{static_cast<int16_t>(lo), 0, S})));
    int k = 0;
    int c = 1;
    bool any = false;
    while (true) {
        if (ReadLine(text, line) < 0) {
            if (any && c > 0) --k;
            if (!any) k = -1;
            break;
        }
        any = true;
        c = Compare(word, line);
        if (c <= 0) break;
        ++k;
    }
    // The entry is set on a miss as well, and nextLine_ is taken after the line that stopped the
    // scan, so Next continues behind it.
    SetEntry(lo, k);
    nextLine_ = text.Tell();
    return any && c == 0;
}

IndexEntry Reader::Locate(const char* word) {
    if (!IsOpen() || !word) return entry_;
    exactFind_ = exact_ != 0;
    Stop stop{};
    // The result of the line search is dropped on purpose, because the entry is wanted whether or
    // not the word exists: it names the first line not below the word, or the last line.
    if (!LocateKept(word, stop)) LocateByLines(word);
    return entry_;
}

// Returns line buffer A when a line has the word and null otherwise. Further lines with the same
// word are fetched by calling Next, which starts from the nextLine_ set here.
char* Reader::Find(const char* word) {
    if (!IsOpen() || !word) return nullptr;
    exactFind_ = exact_ != 0;
    Stop stop{};
    if (!LocateKept(word, stop)) return LocateByLines(word) ? lineA_.get() : nullptr;
    // The stop line into line buffer A, and the decoder after it, as a search line by line leaves
    // them; at the end of the text the read that meets the end.
    if (!WordLineAt(stop.line, true)) lineA_[0] = '\0';
    return !stop.atEnd && stop.c == 0 ? lineA_.get() : nullptr;
}

char* Reader::WordLineAt(uint32_t position, bool keep) {
    H_UnCompress& text = *wordText_;
    char* line = lineA_.get();
    // Each position has exactly one slot, so positions that differ by a multiple of kKeptLines
    // displace each other. A hit still fills buffer A and moves the decoder to the line's end, so
    // later sequential reads continue as after real decoding.
    KeptLine& kept = keptLines_[position % kKeptLines];
    if (kept.position == position) {
        std::memcpy(line, kept.text.c_str(), kept.text.size() + 1);
        text.Seek(kept.end);
        return line;
    }
    text.Seek(position);
    if (ReadLine(text, line) < 0) return nullptr;
    // Kept only when the decoder stands exactly where a seek to the end puts it.
    if (keep && text.TellIsExact()) {
        kept.position = position;
        kept.end = static_cast<uint32_t>(text.Tell());
        kept.text = line;
    }
    return line;
}

// Steps over one line and returns it only if its word matches, so a caller repeats the call until
// it gets null. The step is taken even when the word differs.
char* Reader::Next(const char* word) {
    if (!IsOpen() || !word) return nullptr;
    H_UnCompress& text = *wordText_;
    if (lastLine_.valid) {
        // The next line's head word, when it is kept, tells whether the line is wanted.
        int g = lastLine_.group;
        int i = lastLine_.line + 1;
        const HeadWordBlocks::Group* group = heads_.KeptGroup(g);
        // At the end of a group the next one is consulted only if it is already kept; otherwise
        // the line is simply decoded below.
        if (group && i >= group->Lines() && !group->last) {
            group = heads_.KeptGroup(++g);
            i = 0;
        }
        lastLine_.valid = false;
        // Equal positions prove that the kept line is the one nextLine_ points to. lastLine_ was
        // marked invalid just before, so it becomes usable again only after this check.
        if (group && i < group->Lines() && group->Start(i) == static_cast<uint32_t>(nextLine_)) {
            lastLine_ = LastLine{g, i, true};
            if (Compare(word, group->Word(i)) != 0) {
                // A different word is settled without decoding the line, but nextLine_ and the
                // decoder still move past it, just as if it had been read.
                nextLine_ = static_cast<int32_t>(i + 1 < group->Lines() ? group->Start(i + 1) : group->end);
                text.Seek(static_cast<uint32_t>(nextLine_));
                return nullptr;
            }
        }
    }
    if (nextLine_ < 0 || !WordLineAt(static_cast<uint32_t>(nextLine_), true)) return nullptr;
    nextLine_ = text.Tell();
    return Compare(word, lineA_.get()) == 0 ? lineA_.get() : nullptr;
}

// A negative position means the line at which the decoder now stands, which is how ReadHeadWords
// reads on. Lines may be taken from the kept ones here but are not added to them.
char* Reader::ReadLineAt(int32_t position) {
    if (!IsOpen()) return nullptr;
    // The read may land anywhere, so the remembered group and line no longer tell what follows;
    // Next then goes by nextLine_ alone.
    lastLine_.valid = false;
    H_UnCompress& text = *wordText_;
    if (position >= 0) {
        if (!WordLineAt(static_cast<uint32_t>(position), false)) return nullptr;
    } else if (ReadLine(text, lineA_.get()) < 0) {
        return nullptr;
    }
    nextLine_ = text.Tell();
    return lineA_.get();
}

// The index gives positions for blocks only, so the remaining lines are decoded and thrown away
// until the wanted one is next. This overwrites line buffer A. The result is 0 on success and 1
// when there is no such place.
int16_t Reader::SeekEntry(H_UnCompress& text, const IndexReader& index, IndexEntry entry) {
    const IndexReader::Carried carried = IndexReader::Carry(entry);
    const int32_t position = index.EntryPosition(entry);
    if (position < 0) return 1;
    text.Seek(static_cast<uint32_t>(position));
    char* line = lineA_.get();
    for (int32_t i = 0; i < carried.line; ++i) {
        if (ReadLine(text, line) < 0) return 1;
    }
    return 0;
}

int16_t Reader::SeekWordEntry(IndexEntry entry) {
    if (!IsOpen()) return 1;
    lastLine_.valid = false;
    return SeekEntry(*wordText_, wordIndex_, entry);
}

int16_t Reader::SeekWordRecord(int32_t n) {
    if (!IsOpen()) return 1;
    lastLine_.valid = false;
    return SeekEntry(*wordText_, wordIndex_, wordIndex_.RecordEntry(n));
}

namespace {

// The head word of line, cut to size - 1 bytes, NUL-ended into buffer.
void CopyHeadWord(const char* line, char* buffer, int size) {
    // Needs a size of at least 1, which ReadHeadWords checks. With size 5 the line "house12" gives
    // "hous" and the NUL.
    std::size_t n = 0;
    while (n + 1 < static_cast<std::size_t>(size) && line[n] &&
           !IsAsciiDigit(static_cast<unsigned char>(line[n])))
        ++n;
    std::memcpy(buffer, line, n);
    buffer[n] = '\0';
}

} // namespace

// A result of -1 means that the kept head words cannot serve the request; the caller then starts
// again from the same entry and overwrites any buffers already filled. A result of 0 is a real
// answer: no line from there on.
int Reader::ReadHeadWordsKept(IndexEntry from, int count, char* buffers, int size) {
    // The line that the entry addresses, counted from 0; before the text start, the first line.
    const int s = std::max<int>(entry_.linesPerBlock, 1);
    int64_t first = 0;
    if (from.block >= 0 || from.line >= 0) {
        const int64_t t = int64_t(std::max(from.block + 1, 0)) * from.linesPerBlock + from.line;
        first = std::max<int64_t>(t, 0);
        if (from.linesPerBlock != s) return -1; // another group size: as the index alone tells
    }
    int g = static_cast<int>(first / s) - 1;
    int i = static_cast<int>(first % s);
    if (g >= wordIndex_.Count()) return 0;
    int r = 0;
    uint32_t after = 0;
    bool ended = false;
    while (r < count) {
        const HeadWordBlocks::Group* group = heads_.GroupAt(g);
        if (!group) return -1;
        if (i >= group->Lines()) {
            if (group->last) {
                ended = true;
                after = group->endTell;
                break;
            }
            ++g;
            i = 0;
            continue;
        }
        // A kept head word holds no digit: it is copied as it stands, cut to the buffer.
        const char* head = group->Word(i);
        // Looking at no more than size - 1 bytes both cuts a long word and leaves room for the
        // NUL; with size 1 nothing is copied but the NUL.
        const void* end = std::memchr(head, '\0', static_cast<std::size_t>(size - 1));
        const std::size_t n = end ? static_cast<std::size_t>(static_cast<const char*>(end) - head)
                                  : static_cast<std::size_t>(size - 1);
        char* buffer = buffers + static_cast<std::ptrdiff_t>(r) * size;
        std::memcpy(buffer, head, n);
        buffer[n] = '\0';
        after = i + 1 < group->Lines() ? group->Start(i + 1) : group->end;
        nextLine_ = static_cast<int32_t>(after);
        ++r;
        ++i;
    }
    // Puts the decoder behind the last line delivered, where reading line by line would leave it.
    // The flag covers a start at the very end, where no line is delivered but the end has been
    // met.
    if (r > 0 || ended) wordText_->Seek(after);
    return r;
}

// The caller provides count * size bytes, and word r starts at r * size. The result is the number
// of words written, which is below count when the text ends first.
int Reader::ReadHeadWords(IndexEntry from, int count, char* buffers, int size) {
    if (!IsOpen() || !buffers || count <= 0 || size < 1) return 0;
    lastLine_.valid = false;
    if (heads_.Sound()) {
        const int r = ReadHeadWordsKept(from, count, buffers, size);
        if (r >= 0) return r;
    }
    if (SeekWordEntry(from) != 0) return 0;
    int r = 0;
    while (r < count) {
        const char* line = ReadLineAt(-1);
        if (!line) break;
        CopyHeadWord(line, buffers + static_cast<std::ptrdiff_t>(r) * size, size);
        ++r;
    }
    return r;
}

// The result is line buffer A on a hit as well as on a miss, so callers have to use or copy it
// before the next read. A failed read leaves the slot as it was.
char* Reader::ReadConceptRecord(int16_t conceptNumber) {
    if (!IsOpen() || conceptNumber < 1) return nullptr;
    KeptRecord& kept = keptRecords_[static_cast<std::size_t>(conceptNumber % kKeptRecords)];
    if (kept.conceptNumber == conceptNumber) {
        std::memcpy(lineA_.get(), kept.text.c_str(), kept.text.size() + 1);
        return lineA_.get();
    }
    char* record = ReadRecord(conceptNumber);
    if (record) {
        kept.conceptNumber = conceptNumber;
        kept.text = record;
    }
    return record;
}

// Only a hint to the processor, with no effect on results: the finished part is asked for if there
// is one, otherwise the record it would be built from.
void Reader::PrefetchPart(int16_t conceptNumber) {
    if (!IsOpen() || conceptNumber < 1) return;
    if (const PartForm* kept = KeptOf(conceptNumber).part) {
        __builtin_prefetch(kept);
        return;
    }
    PrefetchRecord(conceptNumber);
}

void Reader::PrefetchRecord(int16_t conceptNumber) {
    if (!IsOpen() || conceptNumber < 1) return;
    if (const RecordForm* kept = KeptOf(conceptNumber).record) {
        __builtin_prefetch(kept);
        return;
    }
    if (keptRecords_[static_cast<std::size_t>(conceptNumber % kKeptRecords)].conceptNumber == conceptNumber)
        return;
    const IndexEntry entry = conceptIndex_.RecordEntry(conceptNumber);
    const IndexReader::Carried at = IndexReader::Carry(entry);
    if (entry.block < 0 && entry.line < 0) return;
    uint32_t position = 0;
    // The position is used only when it is known without decoding: the first line of a group, from
    // the index, or a line whose start ReadRecord has already noted. In other cases finding it
    // would cost the very work a prefetch is meant to hide.
    if (at.line == 0) {
        const int32_t start = conceptIndex_.EntryPosition(entry);
        if (start < 0) return;
        position = static_cast<uint32_t>(start);
    } else if (conceptGroup_.block == at.block &&
               static_cast<size_t>(at.line) < conceptGroup_.starts.size()) {
        position = conceptGroup_.starts[static_cast<size_t>(at.line)];
    } else {
        return;
    }
    conceptText_->Prefetch(position);
}

char* Reader::ReadRecord(int16_t conceptNumber) {
    const IndexEntry entry = conceptIndex_.RecordEntry(conceptNumber);
    if (entry.block < 0 && entry.line < 0) return nullptr; // past the last block
    const int32_t position = conceptIndex_.EntryPosition(entry);
    if (position < 0) return nullptr;
    H_UnCompress& text = *conceptText_;
    char* line = lineA_.get();

    // The line starts of the record's group, known as far as the group has been read: the records of
    // one group are found without skipping its lines from the start again. A start is kept only where
    // the decoder stands on it exactly (a byte boundary), so a seek there reads what the skipping would.
    const IndexReader::Carried at = IndexReader::Carry(entry);
    std::vector<uint32_t>& starts = conceptGroup_.starts;
    // Only one group is remembered at a time; a record from another group starts the list again
    // with that group's first line.
    if (conceptGroup_.block != at.block || starts.empty()) {
        conceptGroup_.block = at.block;
        conceptGroup_.open = true;
        starts.assign(1, static_cast<uint32_t>(position));
    }
    const size_t wanted = static_cast<size_t>(at.line);
    size_t known = std::min(wanted, starts.size() - 1);
    text.Seek(starts[known]);
    // New starts may be appended only when reading begins at the last known one; from an earlier
    // line they would land under the wrong index.
    bool tracking = known == starts.size() - 1 && conceptGroup_.open;
    for (; known < wanted; ++known) {
        if (ReadLine(text, line) < 0) return nullptr;
        // The first inexact start closes the group for good, since leaving out one start and
        // adding the next would shift every later index.
        if (tracking && text.TellIsExact())
            starts.push_back(static_cast<uint32_t>(text.Tell()));
        else
            tracking = conceptGroup_.open = false;
    }
    if (ReadLine(text, line) < 0) return nullptr;
    if (tracking && known + 1 == starts.size()) {
        if (text.TellIsExact())
            starts.push_back(static_cast<uint32_t>(text.Tell()));
        else
            conceptGroup_.open = false;
    }
    return line;
}

// Returns a copy, and an empty one for numbers not seen so far, so asking never enlarges the
// table.
Reader::KeptConcept Reader::KeptOf(int16_t conceptNumber) const {
    const auto at = static_cast<std::size_t>(conceptNumber);
    return conceptNumber >= 1 && at < keptConcepts_.size() ? keptConcepts_[at] : KeptConcept();
}

// Enlarges the table when needed, so the reference holds only until the next call. The number must
// not be negative; the callers have already refused numbers below 1.
Reader::KeptConcept& Reader::KeptFor(int16_t conceptNumber) {
    const auto at = static_cast<std::size_t>(conceptNumber);
    if (at >= keptConcepts_.size()) keptConcepts_.resize(at + 1);
    return keptConcepts_[at];
}

// Hands out pieces from large blocks that are released together, never singly. A block does not
// move once allocated, so pointers to the pieces stay good until Open clears them. Null means that
// the limit is reached or memory ran out, and callers then go on without keeping the form. With an
// alignment of 16, a size of 20 takes 32 bytes.
void* Reader::KeepRoom(std::size_t size) {
    // Every piece starts aligned for any field.
    const std::size_t room =
        (size + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    if (keptBytes_ + room > keptLimit_) return nullptr;
    // A piece is not split over two blocks; the rest of the old block stays unused, and a piece
    // larger than kKeptBlock gets a block of its own size.
    if (keptBlocks_.empty() || keptBlockUsed_ + room > keptBlockSize_) {
        keptBlockSize_ = std::max(kKeptBlock, room);
        keptBlocks_.emplace_back(new (std::nothrow) char[keptBlockSize_]);
        keptBlockUsed_ = 0;
        if (!keptBlocks_.back()) {
            keptBlocks_.pop_back();
            // The block now last in the list is an older one, and a size of zero stops the next
            // call from writing into it.
            keptBlockSize_ = 0;
            return nullptr;
        }
    }
    char* at = keptBlocks_.back().get() + keptBlockUsed_;
    keptBlockUsed_ += room;
    keptBytes_ += room;
    return at;
}

// Turns the record text into one flat form in recordScratch_: the RecordForm head, the positions,
// then the texts. For "12 3 A5 x7#100 200" the attribute text is "h12f3x7", the only token is "A5"
// and the positions are 100 and 200. A record without '#' is refused.
bool Reader::ParseRecord(const char* record) {
    const char* hash = std::strchr(record, '#');
    if (!hash) return false;

    // The header items: the attribute text, and the concept tokens, each NUL-ended after it.
    std::string& text = recordText_;
    std::string& tokens = recordTokens_;
    text.clear();
    tokens.clear();
    uint16_t tokenCount = 0;
    bool firstNumber = true;
    const char* p = record;
    while (p < hash) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (IsAsciiSpace(c)) {
            ++p;
        } else if (IsAsciiDigit(c)) {
            const char* start = p;
            while (p < hash && IsAsciiDigit(static_cast<unsigned char>(*p))) ++p;
            text += firstNumber ? 'h' : 'f';
            text.append(start, p);
            firstNumber = false;
        } else if (IsUpperAscii(*p)) {
            const char* start = p;
            while (p < hash && *p != ' ') ++p;
            tokens.append(start, p);
            tokens.push_back('\0');
            ++tokenCount;
        } else {
            // Takes at least one character whatever it is, so the loop moves on with each turn.
            const char* start = p++;
            while (p < hash && IsAsciiDigit(static_cast<unsigned char>(*p))) ++p;
            text.append(start, p);
        }
    }
    // This NUL separates the attribute text from the tokens; ReadConceptHeader finds the first
    // token right behind it.
    text.push_back('\0');
    text += tokens;

    // The positions: skip to the next digit, read a number, go on after the next blank.
    std::vector<uint32_t>& out = recordScratch_;
    constexpr std::size_t kHead = sizeof(RecordForm) / sizeof(uint32_t);
    // Room for the head is set aside now and filled in last, because the counts are known only
    // after the parsing.
    out.assign(kHead, 0);
    for (p = hash + 1; *(p = SkipToDigit(p));) {
        int32_t position = 0;
        p = SkipPastBlank(ParseLong(p, position));
        if (position >= 0) out.push_back(static_cast<uint32_t>(position));
    }
    const std::size_t positions = out.size() - kHead;
    // The text length is rounded up to whole 32-bit units: 11 bytes take three.
    out.resize(out.size() + (text.size() + sizeof(uint32_t) - 1) / sizeof(uint32_t));
    const RecordForm form{static_cast<uint32_t>(text.size()), tokenCount, static_cast<uint16_t>(positions)};
    std::memcpy(out.data(), &form, sizeof form);
    std::memcpy(out.data() + kHead + positions, text.data(), text.size());
    return true;
}

const Reader::RecordForm* Reader::RecordOf(int16_t conceptNumber) {
    if (conceptNumber < 1) return nullptr;
    if (const RecordForm* kept = KeptOf(conceptNumber).record) return kept;
    // The record, from the records kept last or read (and kept there only when its form cannot be).
    KeptRecord& last = keptRecords_[static_cast<std::size_t>(conceptNumber % kKeptRecords)];
    // The text may sit in line buffer A here, so it is parsed and, if need be, stored before any
    // other line is read.
    const char* record = last.conceptNumber == conceptNumber ? last.text.c_str() : ReadRecord(conceptNumber);
    if (!record || !ParseRecord(record)) return nullptr;
    const std::size_t size = recordScratch_.size() * sizeof(uint32_t);
    if (void* room = KeepRoom(size)) {
        std::memcpy(room, recordScratch_.data(), size);
        return KeptFor(conceptNumber).record = static_cast<const RecordForm*>(room);
    }
    if (last.conceptNumber != conceptNumber) {
        last.conceptNumber = conceptNumber;
        last.text = record;
    }
    // This form lives in the scratch vector and lasts only until the next ParseRecord, while a
    // kept one lasts until the next Open. Callers cannot tell which they got, so they should
    // finish with it before asking for another record.
    return reinterpret_cast<const RecordForm*>(recordScratch_.data());
}

// Leaves the packed members in packed_ and returns their number. A position that gives no line, or
// a line that does not name the concept, is passed over without an error. readWhole tells whether
// at least one line was read, and with it whether nextLine_ has moved.
int Reader::BuildMembers(int16_t conceptNumber, const uint32_t* positions, int count, bool& readWhole) {
    packed_.clear();
    readWhole = false;
    // The lines are scattered over the word list: their coded bytes are asked for all at once first.
    for (int i = 0; i < count; ++i) wordText_->Prefetch(positions[i]);
    int members = 0;
    for (int i = 0; i < count; ++i) {
        const char* line = ReadLineAt(static_cast<int32_t>(positions[i]));
        if (!line) continue;
        readWhole = true;

        const char* wordEnd = HeadWordEnd(line);
        // This view and the token below point into line buffer A, so a line has to be packed
        // completely before the next one is read.
        const std::string_view headWord(line, static_cast<size_t>(wordEnd - line));
        // The first token of the line that names this concept, up to its blank.
        const char* t = wordEnd;
        const char* found = nullptr;
        while (*t) {
            int16_t number = 0;
            const char* after = ParseShort(t, number);
            if (number == conceptNumber) {
                found = t;
                break;
            }
            t = SkipToDigit(SkipPastBlank(after));
        }
        if (!found) continue;
        const char* end = std::strchr(found, ' ');
        const std::string_view token(found, end ? static_cast<size_t>(end - found) : std::strlen(found));

        // One member per member info, split at '|'.
        size_t start = 0;
        while (true) {
            // For concept 12 the line "house12a|b 7c" has the token "12a|b" and gives two members
            // of "house", "12a" and "b". A token without a bar gives one.
            const size_t bar = token.find('|', start);
            ConceptMember::Pack(
                headWord, token.substr(start, bar == std::string_view::npos ? bar : bar - start), packed_);
            ++members;
            if (bar == std::string_view::npos) break;
            start = bar + 1;
        }
    }
    return members;
}

// The caller owns the returned part; null means no open file, no usable record or no memory.
// Without a given record the finished part is kept, so a second call decodes no lines.
ConceptPart* Reader::BuildConceptPart(int16_t conceptNumber, const char* record) {
    if (!IsOpen()) return nullptr;
    if (record) {
        // A record given: its own positions, nothing kept.
        char* copy = lineB_.get();
        // The caller may pass line buffer B itself, in which case there is nothing to copy. A
        // longer record is cut to fit the buffer.
        if (record != copy) {
            const size_t n = std::min(std::strlen(record), static_cast<size_t>(kLineSize - 1));
            std::memcpy(copy, record, n);
            copy[n] = '\0';
        }
        if (!ParseRecord(copy)) return nullptr;
        auto* part = new (std::nothrow) ConceptPart(conceptNumber);
        if (!part) return nullptr;
        const auto* given = reinterpret_cast<const RecordForm*>(recordScratch_.data());
        bool readWhole = false;
        const int members = BuildMembers(conceptNumber, given->Positions(), given->positionCount, readWhole);
        part->AppendPacked(packed_, members);
        return part;
    }

    if (const PartForm* kept = KeptOf(conceptNumber).part) {
        const PartForm& form = *kept;
        auto* part = new (std::nothrow) ConceptPart(conceptNumber);
        if (!part) return nullptr;
        part->AppendPacked(std::string_view(form.Texts(), form.textBytes), form.count);
        // The word list as reading the part's lines leaves it.
        if (form.readLines) lastLine_.valid = false;
        if (form.movedOn) {
            nextLine_ = form.nextLine;
            wordText_->Seek(static_cast<uint32_t>(form.nextLine));
        }
        return part;
    }

    const RecordForm* form = RecordOf(conceptNumber);
    if (!form) return nullptr;
    auto* part = new (std::nothrow) ConceptPart(conceptNumber);
    if (!part) return nullptr;
    // The form may be the one in recordScratch_, which BuildMembers does not touch; parsing
    // another record before this point would destroy the positions.
    bool readWhole = false;
    const int members = BuildMembers(conceptNumber, form->Positions(), form->positionCount, readWhole);
    part->AppendPacked(packed_, members);

    // Kept for the next time, with where reading the lines left the word list.
    if (void* room = KeepRoom(sizeof(PartForm) + packed_.size())) {
        // Two flags are needed because ReadLineAt drops lastLine_ even if no line comes back, but
        // moves nextLine_ only after a successful read. The member count is capped to fit its
        // 16-bit field.
        const PartForm head{static_cast<uint32_t>(packed_.size()), nextLine_,
                            static_cast<int16_t>(std::min(members, 32767)), form->positionCount > 0,
                            readWhole};
        std::memcpy(room, &head, sizeof head);
        if (!packed_.empty())
            std::memcpy(static_cast<char*>(room) + sizeof head, packed_.data(), packed_.size());
        KeptFor(conceptNumber).part = static_cast<const PartForm*>(room);
    }
    return part;
}

// Returns 0 on success and 1 when there is no file or no usable record. Tokens are added behind
// whatever the list already holds.
int16_t Reader::ReadConceptHeader(int16_t conceptNumber, Attributes& attributes, StrList& tokens) {
    if (!IsOpen()) return 1;
    const RecordForm* form = RecordOf(conceptNumber);
    if (!form) return 1;
    const char* text = form->Text();
    attributes.SetOwnedText(text);
    const char* token = text + std::strlen(text) + 1;
    // The tokens stand one after another, each ended by a NUL, with no mark after the last, so the
    // count alone ends the walk.
    for (uint16_t i = 0; i < form->tokenCount; ++i) {
        tokens.Add(token);
        token += std::strlen(token) + 1;
    }
    return 0;
}

void Reader::DumpWordList(std::ostream& out) {
    if (IsOpen()) wordText_->DecodeToStream(out);
}

void Reader::DumpConcepts(std::ostream& out) {
    if (IsOpen()) conceptText_->DecodeToStream(out);
}
