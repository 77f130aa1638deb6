/*
 * Collects stream output in one block and writes it to the handle when the block is full, flushed
 * or destroyed.
 */
#include "app/dosfilebuf.h"

#include "platform/dos/dos.h"

namespace quilvera {

DosFileBuf::DosFileBuf(int handle) : Handle(handle) {
    setp(Block.data(), Block.data() + Block.size());
}

DosFileBuf::~DosFileBuf() {
    WriteOut();
}

bool DosFileBuf::WriteOut() {
    const std::ptrdiff_t n = pptr() - pbase();
    // The block is emptied even after a failure, so the count must be taken first; bytes not
    // written are dropped.
    setp(Block.data(), Block.data() + Block.size());
    if (n == 0 || Failed_) return !Failed_;
    if (dos::write_bytes(Handle, Block.data(), static_cast<std::size_t>(n)) != n) Failed_ = true;
    return !Failed_;
}

DosFileBuf::int_type DosFileBuf::overflow(int_type ch) {
    if (!WriteOut()) return traits_type::eof();
    if (traits_type::eq_int_type(ch, traits_type::eof())) return traits_type::not_eof(ch);
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
    return ch;
}

int DosFileBuf::sync() {
    return WriteOut() ? 0 : -1;
}

} // namespace quilvera
