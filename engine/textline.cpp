#include "engine/textline.h"

namespace {

using Traits = std::istream::traits_type;

// Consumes a line end at the stream's position: LF, or CR LF. Returns whether there was one; a lone CR
// is left in the stream.
bool TakeLineEnd(std::streambuf& source, std::istream& in) {
    Traits::int_type c = source.sgetc();
    if (c == '\n') {
        source.sbumpc();
        return true;
    }
    if (c != '\r') return false;
    source.sbumpc();
    if (source.sgetc() == '\n') {
        source.sbumpc();
        return true;
    }
    if (Traits::eq_int_type(source.sputbackc('\r'), Traits::eof())) in.setstate(std::ios::badbit);
    return false;
}

} // namespace

int ReadTextLine(std::istream& in, char* buffer, int size, LongLine overflow) {
    if (size >= 1) buffer[0] = '\0';
    if (size < 2) return -1;
    std::istream::sentry guard(in, true);
    if (!guard) return -1;
    std::streambuf& source = *in.rdbuf();

    int length = 0;
    bool extracted = false;
    for (;;) {
        if (length == size - 1) {
            // Full: a line end right here still ends the line whole.
            if (TakeLineEnd(source, in)) break;
            if (overflow == LongLine::Split) break;
            // Cut: skip to the line end (or the end of the stream).
            Traits::int_type c;
            while (!Traits::eq_int_type(c = source.sbumpc(), Traits::eof()) && c != '\n') {
            }
            if (Traits::eq_int_type(c, Traits::eof())) in.setstate(std::ios::eofbit);
            break;
        }
        Traits::int_type c = source.sbumpc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(extracted ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            if (!extracted) return -1;
            break;
        }
        extracted = true;
        if (c == '\n') break;
        if (c == '\r' && source.sgetc() == '\n') {
            source.sbumpc();
            break;
        }
        buffer[length++] = Traits::to_char_type(c);
    }
    buffer[length] = '\0';
    return length;
}

std::ostream& WriteLineEnd(std::ostream& out) {
    return out.write("\r\n", 2);
}
