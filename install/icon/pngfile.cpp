/*
 * Turns a picture into PNG bytes in memory and puts them on disk. EncodePng lays the pixels out as
 * filtered rows, compresses them and wraps header, data and end in chunks through Chunk, which
 * uses PutU32 for its numbers. WritePng encodes first and touches the disk only when that gave
 * bytes, so a bad size or a zlib failure creates no file.
 */
#include "install/icon/pngfile.h"

#include "platform/dos/dos.h"

#include <zlib.h>

namespace {

// Most significant byte first: 0x00000120 is appended as 00 00 01 20.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void Chunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // Taken after the length is written, so that the CRC covers the type and the data but not the
    // length. For IEND it covers just the four letters.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, out.data() + start, static_cast<uInt>(out.size() - start));
    PutU32(out, static_cast<uint32_t>(crc));
}

} // namespace

std::vector<uint8_t> EncodePng(int width, int height, const std::vector<uint32_t>& pixels) {
    if (width <= 0 || height <= 0 ||
        pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height))
        return {};
    std::vector<uint8_t> rows;
    rows.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 4));
    for (int y = 0; y < height; ++y) {
        rows.push_back(0);
        for (int x = 0; x < width; ++x) {
            uint32_t p = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
            // The alpha byte moves from the front to the end: 0x80FF2010 becomes FF 20 10 80.
            rows.push_back(static_cast<uint8_t>(p >> 16));
            rows.push_back(static_cast<uint8_t>(p >> 8));
            rows.push_back(static_cast<uint8_t>(p));
            rows.push_back(static_cast<uint8_t>(p >> 24));
        }
    }
    // In: the room in the buffer, at its worst case. compress2 changes it to the bytes really
    // used, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9) != Z_OK)
        return {};
    packed.resize(packedSize);

    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(width));
    PutU32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Chunk(out, "IHDR", header);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", {});
    return out;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
    std::vector<uint8_t> bytes = EncodePng(width, height, pixels);
    if (bytes.empty()) return false;
    std::string temp;
    int h = dos::create_temp_beside(path.c_str(), &temp, 0666);
    if (h < 0) return false;
    bool ok = dos::write_bytes(h, bytes.data(), bytes.size()) == static_cast<int64_t>(bytes.size());
    // The close stands left of && so that the handle is given back even after a short write.
    ok = dos::close_file(h) == 0 && ok;
    if (ok && dos::replace_file(temp.c_str(), path.c_str()) == 0) return true;
    dos::remove_file(temp.c_str());
    return false;
}
