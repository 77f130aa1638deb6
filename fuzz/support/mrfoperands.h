// What the morphology harnesses ask of an image before they expect its disassembly to assemble.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/mrfimage.h"
#include "tools/mrfisa.h"

namespace qvfuzz {

// Whether an instruction of the image, read from the start of its block one after the other as the
// disassembler reads it, has a string operand outside the string table.
inline bool HasStringOperandOutsideTable(const MrfImage& image) {
    auto inBlock = [&](const std::vector<uint16_t>& w) {
        for (std::size_t p = 0; p < w.size();) {
            const MrfInstr* in = DecodeInstruction(w[p]);
            if (in == nullptr || p + in->operandCount >= w.size()) {
                ++p;
                continue;
            }
            for (int k = 0; k < in->operandCount; ++k)
                if (in->operands[k] == MrfOperand::String && w[p + 1 + k] >= image.strings.size())
                    return true;
            p += 1 + in->operandCount;
        }
        return false;
    };
    for (const auto& block : image.codes)
        if (inBlock(block)) return true;
    for (const auto& block : image.rules)
        if (inBlock(block)) return true;
    return false;
}

} // namespace qvfuzz
