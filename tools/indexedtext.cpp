/*
 * Joins the lines into one text, encodes it and puts the matching index in front. The text has to
 * be encoded first, since the index is made from the line positions that the encoder reports.
 */
#include "tools/indexedtext.h"

#include "tools/indexwriter.h"

std::optional<IndexedText> BuildIndexedText(const std::vector<std::string>& lines,
                                            const IndexedTextOptions& options) {
    // BuildLetterTable numbers blocks by line / S, which is the grouping of Entries; with Records
    // each block begins one line earlier.
    if (options.letterTable && options.addressing != LineAddressing::Entries) return std::nullopt;
    std::string text;
    // A line must not contain an LF itself, or it would count as two in lineStarts and shift the
    // blocks after it.
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text, options.huffman);
    if (!block) return std::nullopt;

    IndexBlockLayout layout;
    layout.letterTable = options.letterTable;
    layout.linesPerBlock = options.linesPerBlock;
    layout.positions = options.addressing == LineAddressing::Entries
                           ? EntryBlockPositions(block->lineStarts, options.linesPerBlock)
                           : RecordBlockPositions(block->lineStarts, options.linesPerBlock);
    if (options.letterTable) layout.letters = BuildLetterTable(lines, options.linesPerBlock);
    std::optional<std::string> index = WriteIndexBlock(layout);
    if (!index) return std::nullopt;

    IndexedText result;
    result.indexLength = static_cast<uint32_t>(index->size());
    result.bytes = std::move(*index) + block->bytes;
    result.lineStarts = std::move(block->lineStarts);
    return result;
}
