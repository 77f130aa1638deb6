#include "tools/indexedtext.h"

#include "tools/indexwriter.h"

std::optional<IndexedText> BuildIndexedText(const std::vector<std::string>& lines,
                                            const IndexedTextOptions& options) {
    if (options.letterTable && options.addressing != LineAddressing::Entries) return std::nullopt;
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += '\n';
    }
    std::optional<HuffmanBlock> block = EncodeHuffmanBlock(text, options.huffman);
    if (!block) return std::nullopt;

    IndexBlockSpec spec;
    spec.letterTable = options.letterTable;
    spec.linesPerBlock = options.linesPerBlock;
    spec.positions = options.addressing == LineAddressing::Entries
                         ? EntryBlockPositions(block->lineStarts, options.linesPerBlock)
                         : RecordBlockPositions(block->lineStarts, options.linesPerBlock);
    if (options.letterTable) spec.letters = BuildLetterTable(lines, options.linesPerBlock);
    std::optional<std::string> index = WriteIndexBlock(spec);
    if (!index) return std::nullopt;

    IndexedText result;
    result.indexLength = static_cast<uint32_t>(index->size());
    result.bytes = std::move(*index) + block->bytes;
    result.lineStarts = std::move(block->lineStarts);
    return result;
}
