// flen3: fixed-length block files, their header slots, freed-block chains and node cache.
#include "isam/flen3.h"

#include "isam/btreev33.h"
#include "isam/dbbytes.h"
#include "isam/journal.h"
#include "isam/mu.h"
#include "platform/dos/dos.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <unordered_map>
#include <vector>

// The nodes of a shared index file as this copy last read or wrote them; they stand for the file's own while
// its write counter and header mark (read at the first use of each lock) are as this copy last saw them.
struct FlenNodeCache {
    std::unordered_map<int32_t, std::vector<uint8_t>> nodes;
    std::size_t bytes = 0;
    // The node found last (a walk asks for one node many times in a row); the map's elements stay where
    // they are until erased.
    int32_t last_node = 0;
    std::vector<uint8_t>* last = nullptr;

    void clear() {
        nodes.clear();
        bytes = 0;
        last = nullptr;
    }
};

namespace {

constexpr const char* kSource = "flen3.cpp";
// A shared index file's cached nodes take at most this much memory; when it is full the cache starts anew.
constexpr std::size_t kNodeCacheBytes = std::size_t{16} << 20;
// Slot 0's fields from the header mark to the write counter: read to tell whether the header changed.
constexpr int kRefreshFirst = flenslot::kHeaderMark;
constexpr int kRefreshEnd = flenslot::kWriteCounter + 2;

// Program-wide cache state.
struct CacheState {
    std::vector<FlenDesc*> open_trees; // in the order they were opened
    int default_kind = 1;
    int default_count = 5;
    FlenBuffer* pool = nullptr;
    int16_t pool_count = 5;
    int pool_node_size = 0;
    uint16_t use_counter = 0;
};

// Never destroyed, so that a database closed from a static object's destructor still finds it.
CacheState& cache() {
    static CacheState& state = *new CacheState;
    return state;
}

int block_size(const FlenDesc* desc) {
    return db_get16(desc->slot + flenslot::kBlockSize);
}

bool shared(const FlenDesc* desc) {
    return desc->main->mode & kFlenShared;
}
bool read_only(const FlenDesc* desc) {
    return desc->main->mode & kFlenReadOnly;
}

// A pool buffer may hold a node of any pooled tree, whichever file it belongs to, so the largest
// block size among the open trees sets the size for all. Without open trees the result is 0, which
// flen_alloc_cache refuses.
int largest_open_node() {
    int largest = 0;
    for (FlenDesc* t : cache().open_trees) largest = std::max(largest, block_size(t));
    return largest;
}

// Takes the descriptor's buffers out of the shared pool: the pool keeps its other buffers at the
// front in their order, the freed ones become empty at the end.
void drop_pool_buffers(const FlenDesc* desc) {
    CacheState& c = cache();
    if (c.pool == nullptr) return;
    FlenBuffer* end = c.pool;
    while (end < c.pool + c.pool_count && end->node != 0) ++end;
    // Each buffer's area pointer moves together with its header, so after this the areas no longer
    // follow the order of the headers. Freeing the pool does not depend on that order, since
    // headers and areas are one allocation.
    FlenBuffer* mid =
        std::stable_partition(c.pool, end, [desc](const FlenBuffer& b) { return b.owner != desc; });
    for (FlenBuffer* b = mid; b < end; ++b) {
        b->node = 0;
        b->owner = nullptr;
        b->stamp = 0;
        b->changed = 0;
    }
}

void free_own_buffers(FlenDesc* desc) {
    // Kind 1 owns both its buffers and the cell with their count. Kind 2 only borrows the pool and
    // the address of pool_count, so just its entries are emptied. Changed nodes are not written
    // here; a caller that wants to keep them flushes first.
    if (desc->cache_kind == 1) {
        flen_free_cache(desc->buffers);
        delete desc->buffer_count;
    } else if (desc->cache_kind == 2) {
        drop_pool_buffers(desc);
    }
    desc->buffers = nullptr;
    desc->buffer_count = nullptr;
    desc->cache_kind = 0;
}

// Undoes flen_init_tree: off the list of open trees, buffers and key buffer freed.
void release_tree(FlenDesc* desc) {
    auto& trees = cache().open_trees;
    trees.erase(std::remove(trees.begin(), trees.end(), desc), trees.end());
    free_own_buffers(desc);
    delete[] desc->key;
    desc->key = nullptr;
    desc->initialized = false;
}

void release_all_trees(FlenDesc* main) {
    for (int i = 0; i < main->slots; ++i)
        if (main[i].initialized && !flen_is_data(main)) release_tree(&main[i]);
    // The pool serves trees of several files, so it goes only when the last open tree of the whole
    // program is gone.
    if (cache().open_trees.empty() && cache().pool != nullptr) {
        flen_free_cache(cache().pool);
        cache().pool = nullptr;
    }
}

// A tree slot's fields describe a tree the module can work on.
bool tree_slot_sound(const uint8_t* s, const FlenDesc* desc) {
    int key_length = db_get16(s + flenslot::kKeyLength);
    int type = db_get16(s + flenslot::kKeyType);
    int order = db_get16(s + flenslot::kOrder);
    int duplicates = db_get16(s + flenslot::kDuplicates);
    int direction = db_get16(s + flenslot::kDirection);
    if (key_length < 1 || key_length > kFlenMaxKey) return false;
    if ((type & ~0x1F) != 0 || (type & 0x0F) == 2 || type == kFlenDataKeyType) return false;
    if (order < 1 || order > 12) return false;
    if (duplicates != 0 && duplicates != 1) return false;
    if (direction != 1 && direction != -1) return false;
    if (db_get16(s + flenslot::kBlockSize) != flen_node_size(order, key_length)) return false;
    // With duplicates, four bytes of the stored key are a serial outside the compared part. A
    // stored length of 6 leaves 2, the width type 3 needs, and a length of 8 leaves 4 for type 4.
    int compared = duplicates ? key_length - 4 : key_length;
    if (compared < 1) return false;
    if ((type & 0x0F) == 3 && compared != 2) return false;
    if ((type & 0x0F) == 4 && compared != 4) return false;
    // The key buffer, the compare range and the node buffers were sized when the tree was set up.
    // A header read later must therefore describe the same shape, or a node could be larger than
    // the buffer it is read into.
    if (desc->initialized &&
        (key_length != desc->shape_key_length || type != desc->shape_key_type || order != desc->shape_order ||
         duplicates != desc->shape_duplicates || direction != desc->shape_direction))
        return false;
    return true;
}

// A header image read from the file fits the descriptors it is read for.
bool header_sound(const FlenDesc* main, const uint8_t* image) {
    int slots = main->slots;
    if (db_get16(image + flenslot::kSlotCount) != slots) return false;
    int32_t end = db_get32(image + flenslot::kEndOffset);
    if (db_get16(image + flenslot::kKeyType) == kFlenDataKeyType) {
        int user = db_getu16(image + flenslot::kUserSize);
        int block = db_get16(image + flenslot::kBlockSize);
        if (slots != 1 || db_get32(image + flenslot::kHeaderSize) != kFlenSlotBytes) return false;
        if (db_get32(image + flenslot::kMemberCount) != 1) return false;
        if (block < kFlenMinBlock || end < kFlenSlotBytes + user) return false;
        // Every block appended is in use or on the chain; a new record's number comes from the live count.
        int32_t live = db_get32(image + flenslot::kLiveCount);
        int32_t freed = db_get32(image + flenslot::kFreedCount);
        int64_t appended = static_cast<int64_t>(end) - kFlenSlotBytes - user;
        // With a block size of 100 and 500 bytes behind the user area there are 5 blocks: 3 live
        // and 2 freed fit, 3 live and 1 freed are refused.
        if (live < 0 || freed < 0 || appended % block != 0 || appended / block != int64_t{live} + freed)
            return false;
        // The chain head and the freed count must agree on whether there is a chain: both are zero
        // or neither is.
        if ((db_get32(image + flenslot::kFreedHead) == 0) != (freed == 0)) return false;
        int lock_count = db_get16(image + flenslot::kLockCount);
        if (lock_count < 0 || lock_count > kMuTableEntries) return false;
        if (main->initialized && (user != main->shape_user || block != main->shape_block)) return false;
        return true;
    }
    if (main->initialized && flen_is_data(main)) return false;
    if (db_get32(image + flenslot::kHeaderSize) != slots * kFlenSlotBytes) return false;
    int32_t members = db_get32(image + flenslot::kMemberCount);
    if (members < 0 || members > slots || end < slots * kFlenSlotBytes) return false;
    for (int i = 0; i < slots; ++i) {
        const uint8_t* s = image + i * kFlenSlotBytes;
        int lock_count = db_get16(s + flenslot::kLockCount);
        if (lock_count < 0 || lock_count > kMuTableEntries) return false;
        // Slots below the member count must hold sound trees. A slot above it must not belong to a
        // tree already set up here, or that descriptor would go on working on a slot the file no
        // longer counts.
        if (i < members ? !tree_slot_sound(s, &main[i]) : main[i].initialized) return false;
    }
    return true;
}

FlenBuffer* own_buffer_of(FlenDesc* desc, int32_t node) {
    if (desc->buffers == nullptr || desc->buffer_count == nullptr) return nullptr;
    for (int i = 0; i < *desc->buffer_count; ++i) {
        FlenBuffer& b = desc->buffers[i];
        // Empty buffers stand behind the used ones, so the first with node 0 ends the search. A
        // buffer with node -1 is unusable but not empty and does not end it.
        if (b.node == 0) break;
        if (b.node == node && b.owner == desc) return &b;
    }
    return nullptr;
}

// Writes a changed buffer through its owner; false when that fails.
bool write_back(FlenBuffer& b) {
    if (!b.changed) return true;
    b.changed = 0;
    // Node 0 marks an empty buffer and -1 one without valid content; neither has a block in the
    // file, so there is nothing to write and the buffer may be reused.
    if (b.node <= 0 || b.owner == nullptr) return true;
    // The write goes through the buffer's owner, not through the tree that wants the buffer: in
    // the pool the two may differ in file and in block size.
    return flen_write(b.owner, b.node, b.area) == block_size(b.owner);
}

// Finds the buffer of the node, or chooses a victim: the buffer with the smallest use stamp below
// the use counter among those up to the first empty one, else the first buffer.
FlenBuffer* find_buffer(FlenDesc* desc, int32_t node, bool* found) {
    CacheState& c = cache();
    FlenBuffer* buffers = desc->buffers;
    int count = *desc->buffer_count;
    int best = -1;
    *found = false;
    for (int i = 0; i < count; ++i) {
        FlenBuffer& b = buffers[i];
        // The owner is compared as well as the number, because trees of different files can have
        // nodes at the same offset in one pool.
        if (b.node != 0 && b.node == node && b.owner == desc) {
            *found = true;
            return &b;
        }
        // With the counter at 9 and stamps 7, 3 and 5 the second buffer is chosen. An empty buffer
        // has stamp 0 and is still examined before the loop ends, so it is taken ahead of buffers
        // with higher stamps.
        if (b.stamp < c.use_counter && (best < 0 || b.stamp < buffers[best].stamp)) best = i;
        if (b.node == 0) break;
    }
    return &buffers[best >= 0 ? best : 0];
}

// Returns the counter before raising it, so the newest stamp lies below the counter and its buffer
// can be a victim too. The counter is common to all caches, has 16 bits and goes from 65535 back
// to 0.
uint16_t next_stamp() {
    return cache().use_counter++;
}

// The cached bytes of a node of a shared file, made (the node's size) when absent; null when memory runs out.
std::vector<uint8_t>* shared_node(FlenDesc* desc, int32_t node, bool* made) {
    FlenNodeCache& c = *desc->main->nodes;
    *made = false;
    if (c.last != nullptr && c.last_node == node) return c.last;
    auto it = c.nodes.find(node);
    *made = it == c.nodes.end();
    if (!*made) {
        c.last_node = node;
        c.last = &it->second;
        return c.last;
    }
    const auto size = static_cast<std::size_t>(block_size(desc));
    if (c.bytes + size > kNodeCacheBytes) c.clear();
    try {
        auto [at, inserted] = c.nodes.try_emplace(node, size);
        (void)inserted;
        c.bytes += size;
        c.last_node = node;
        c.last = &at->second;
        return c.last;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void drop_shared_node(FlenDesc* desc, int32_t node) {
    FlenNodeCache& c = *desc->main->nodes;
    auto it = c.nodes.find(node);
    if (it == c.nodes.end()) return;
    c.bytes -= it->second.size();
    if (c.last == &it->second) c.last = nullptr;
    c.nodes.erase(it);
}

bool cache_usable(const FlenDesc* desc) {
    if (desc->buffers == nullptr || desc->buffer_count == nullptr || *desc->buffer_count < 1) return false;
    // The pool's buffers got their size when the pool was made. A node larger than that would run
    // over into the next buffer's area.
    if (desc->cache_kind == 2 && block_size(desc) > cache().pool_node_size) return false;
    return true;
}

// Whether the file's writes go to the database's journal: it is joined, and the data lock is held.
bool joined_in_force(const FlenDesc* main) {
    return main->joined != nullptr && main->joined_lock != nullptr && *main->joined_lock != 0;
}

// Writes bytes of the file through the journal in force; the bytes written, or -1.
int64_t write_file(FlenDesc* desc, int64_t offset, const void* data, std::size_t n) {
    FlenDesc* main = desc->main;
    if (joined_in_force(main)) return journal_write(main->joined, main->joined_file, offset, data, n);
    return journal_write(main->journal, main->journal_file, offset, data, n);
}

// A change takes the header lock in every mode (read-only files are refused before); the result of
// mu_lock_header. A file being made is no other copy's yet: nothing is locked.
int lock_for_change(FlenDesc* desc) {
    if (desc->main->creating) return 0;
    return mu_lock_header(desc);
}

} // namespace

// Header fields ------------------------------------------------------------------------------------

int32_t flen_get32(const FlenDesc* desc, int offset) {
    return db_get32(desc->slot + offset);
}
int16_t flen_get16(const FlenDesc* desc, int offset) {
    return db_get16(desc->slot + offset);
}
void flen_put32(FlenDesc* desc, int offset, int32_t value) {
    db_put32(desc->slot + offset, value);
}
void flen_put16(FlenDesc* desc, int offset, int value) {
    db_put16(desc->slot + offset, value);
}
// The functions with "first" in their names use the first slot, where fields of the whole file are
// kept, such as the end offset, the header mark and the write counter. The plain ones use the
// descriptor's own slot. For main both reach the same bytes.
int32_t flen_first32(const FlenDesc* desc, int offset) {
    return db_get32(desc->main->image + offset);
}
int16_t flen_first16(const FlenDesc* desc, int offset) {
    return db_get16(desc->main->image + offset);
}
void flen_first_put32(FlenDesc* desc, int offset, int32_t value) {
    db_put32(desc->main->image + offset, value);
}
void flen_first_put16(FlenDesc* desc, int offset, int value) {
    db_put16(desc->main->image + offset, value);
}
bool flen_is_data(const FlenDesc* desc) {
    return flen_first16(desc, flenslot::kKeyType) == kFlenDataKeyType;
}

// Room for twice the order in entries, each a key and 8 more bytes, plus 6 bytes for the node
// itself. A key length of 10 with order 5 gives 18 * 5 * 2 + 6 = 186.
int flen_node_size(int order, int key_length) {
    return (key_length + 8) * order * 2 + 6;
}

int flen_open_tree_count() {
    return static_cast<int>(cache().open_trees.size());
}
int flen_default_cache_kind() {
    return cache().default_kind;
}
int flen_default_cache_count() {
    return cache().default_count;
}

// Descriptors --------------------------------------------------------------------------------------

FlenDesc* flen_alloc_desc(int slot_count, int key_type) {
    if (key_type == kFlenDataKeyType) slot_count = 1;
    if (slot_count < 1 || slot_count > kFlenMaxSlots) return nullptr;
    auto* descs = new (std::nothrow) FlenDesc[slot_count]();
    auto* image = new (std::nothrow) uint8_t[static_cast<std::size_t>(slot_count) * kFlenSlotBytes]();
    if (descs == nullptr || image == nullptr) {
        delete[] descs;
        delete[] image;
        return nullptr;
    }
    for (int i = 0; i < slot_count; ++i) {
        descs[i].slot = image + i * kFlenSlotBytes;
        descs[i].self = &descs[i];
        descs[i].main = &descs[0];
        descs[i].handle = dos::kNoHandle;
    }
    descs[0].journal = new (std::nothrow) DbJournal;
    descs[0].nodes = new (std::nothrow) FlenNodeCache;
    descs[0].locked_image =
        new (std::nothrow) uint8_t[static_cast<std::size_t>(slot_count) * kFlenSlotBytes]();
    if (descs[0].journal == nullptr || descs[0].nodes == nullptr || descs[0].locked_image == nullptr) {
        delete descs[0].journal;
        delete descs[0].nodes;
        delete[] descs[0].locked_image;
        delete[] descs;
        delete[] image;
        return nullptr;
    }
    descs[0].image = image;
    descs[0].slots = static_cast<int16_t>(slot_count);
    descs[0].header_size = key_type == kFlenDataKeyType ? kFlenSlotBytes : slot_count * kFlenSlotBytes;
    db_put16(image + flenslot::kSlotCount, slot_count);
    db_put16(image + flenslot::kKeyType, key_type == kFlenDataKeyType ? kFlenDataKeyType : 0);
    return descs;
}

void flen_free_desc(FlenDesc* main) {
    if (main == nullptr) return;
    delete main->journal;
    delete main->nodes;
    delete[] main->locked_image;
    delete[] main->image;
    delete[] main;
}

void flen_init_data(FlenDesc* desc, int mode) {
    desc->self = desc;
    desc->header_size = kFlenSlotBytes;
    desc->mode = static_cast<uint16_t>(mode);
    // header_sound compares these two remembered sizes with each header read later and refuses a
    // header that would change the layout under an open descriptor.
    desc->shape_user = db_getu16(desc->slot + flenslot::kUserSize);
    desc->shape_block = flen_get16(desc, flenslot::kBlockSize);
    desc->initialized = true;
}

int flen_init_tree(FlenDesc* desc, int mode) {
    constexpr int kId = 103;
    constexpr int kKeyBufferId = 119; // the key buffer's allocation reports under an id of its own
    FlenDesc* main = desc->main;
    int key_length = flen_get16(desc, flenslot::kKeyLength);
    int type = flen_get16(desc, flenslot::kKeyType);
    int duplicates = flen_get16(desc, flenslot::kDuplicates);
    desc->key = new (std::nothrow) uint8_t[static_cast<std::size_t>(std::max(key_length, 1))]();
    if (desc->key == nullptr) return mu_set_error(kSource, kKeyBufferId, dbcode::kMemory, __LINE__);
    if (!duplicates) {
        desc->compare_start = 0;
        desc->compare_end = static_cast<int16_t>(key_length);
    } else if (type & 0x10) {
        desc->compare_start = 4;
        desc->compare_end = static_cast<int16_t>(key_length);
    } else {
        desc->compare_start = 0;
        desc->compare_end = static_cast<int16_t>(key_length - 4);
    }
    desc->max_entries = static_cast<int16_t>(2 * flen_get16(desc, flenslot::kOrder));
    main->write_copy = flen_first16(desc, flenslot::kWriteCounter);
    desc->write_copy = main->write_copy;
    desc->self = desc;
    desc->mode = static_cast<uint16_t>(mode);
    desc->depth = 0;
    desc->current_index = -1;
    desc->reposition = 0;
    desc->header_size = main->slots * kFlenSlotBytes;
    flen_first_put32(desc, flenslot::kHeaderSize, desc->header_size);
    std::memset(desc->path, 0, sizeof desc->path);
    desc->shape_key_length = static_cast<int16_t>(key_length);
    desc->shape_key_type = static_cast<int16_t>(type);
    desc->shape_order = flen_get16(desc, flenslot::kOrder);
    desc->shape_block = flen_get16(desc, flenslot::kBlockSize);
    desc->shape_duplicates = static_cast<int16_t>(duplicates);
    desc->shape_direction = flen_get16(desc, flenslot::kDirection);
    desc->initialized = true;
    try {
        cache().open_trees.push_back(desc);
    } catch (const std::bad_alloc&) {
        delete[] desc->key;
        desc->key = nullptr;
        desc->initialized = false;
        return mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
    }
    if (flen_set_cache(desc, cache().default_kind, cache().default_count) != 0) {
        release_tree(desc);
        return mu_set_error(kSource, kId, dbcode::kNodeBuffers, __LINE__);
    }
    return 0;
}

// Create, open, close, flush -----------------------------------------------------------------------

namespace {

// Makes the file (see flen_create); with a database's change under way (within), the file joins its journal
// as a file the change made, and the change's end or abort keeps or removes it. Without one, a failure
// removes the file again.
int make_file(const char* path, int size_or_key_length, int key_type, int user_size, int slot_count,
              DbJournal* within) {
    constexpr int kId = 100;
    btree_init();
    bool data = key_type == kFlenDataKeyType;
    if (data) {
        slot_count = 1;
        if (size_or_key_length < kFlenMinBlock || size_or_key_length > INT16_MAX || user_size < 0 ||
            user_size > UINT16_MAX)
            return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    } else if (slot_count < 1 || slot_count > kFlenMaxSlots) {
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    }
    FlenDesc* main = flen_alloc_desc(slot_count, key_type);
    if (main == nullptr) return mu_set_error(kSource, kId, dbcode::kDescriptors, __LINE__);
    // Made only when no file of that name exists: two copies making one name never share the file. Within a
    // database's making (whose first file this copy holds) an empty file of the name is taken: a making that
    // died right after making it left it.
    int h = dos::create_new(path, 0666);
    if (h < 0 && within != nullptr && dos::file_size(path) == 0) h = dos::open_shared(path);
    if (h < 0) {
        flen_free_desc(main);
        return mu_set_error(kSource, kId, dos::exists(path) ? dbcode::kExists : dbcode::kCreate, __LINE__);
    }
    journal_discard(path); // a journal of an earlier file of this name
    for (int i = 0; i < slot_count; ++i) main[i].handle = h;
    main->handle = h;
    main->creating = true;
    journal_init(main->journal, path);
    journal_set_header(main->journal, slot_count * kFlenSlotBytes, flenslot::kHeaderMark);
    main->journal_file = static_cast<int16_t>(journal_add_file(main->journal, h, path));
    int16_t lock = 1;
    if (within != nullptr) {
        flen_join(main, within, &lock, nullptr);
        journal_file_made(within, main->joined_file);
    }
    auto give_up = [&](int code, int line) {
        release_all_trees(main);
        flen_leave(main);
        dos::close_file(h);
        flen_free_desc(main);
        if (within == nullptr) dos::remove_file(path);
        return mu_set_error(kSource, kId, code, line);
    };
    flen_first_put32(main, flenslot::kFirstMark, kFlenFirstMark);
    if (data) {
        flen_put16(main, flenslot::kUserSize, user_size);
        flen_put32(main, flenslot::kEndOffset, kFlenSlotBytes + user_size);
        flen_put32(main, flenslot::kHeaderSize, kFlenSlotBytes);
        flen_put16(main, flenslot::kBlockSize, size_or_key_length);
        flen_put16(main, flenslot::kKeyType, kFlenDataKeyType);
        flen_put32(main, flenslot::kMemberCount, 1);
        flen_put16(main, flenslot::kSlotCount, 1);
        flen_init_data(main, kFlenCreating);
        if (flen_write_header(main, kFlenMarkClean) != 0) return give_up(dbcode::kHeaderWrite, __LINE__);
        if (user_size > 0) {
            auto* zeros = new (std::nothrow) uint8_t[static_cast<std::size_t>(user_size)]();
            if (zeros == nullptr) return give_up(dbcode::kMemory, __LINE__);
            int written = flen_write_user(main, zeros);
            delete[] zeros;
            if (written != user_size) return give_up(dbcode::kUserWrite, __LINE__);
        }
    } else {
        main->mode = kFlenCreating;
        flen_put32(main, flenslot::kHeaderSize, slot_count * kFlenSlotBytes);
        flen_put32(main, flenslot::kEndOffset, slot_count * kFlenSlotBytes);
        if (flen_add_tree(main, size_or_key_length, key_type) < 0)
            return give_up(dbcode::kPassedOn, __LINE__);
        if (flen_write_header(main, kFlenMarkClean) != 0) return give_up(dbcode::kPassedOn, __LINE__);
    }
    if (within == nullptr && journal_end(main->journal) != 0) return give_up(dbcode::kPassedOn, __LINE__);
    release_all_trees(main);
    flen_leave(main);
    int closed = dos::close_file(h);
    flen_free_desc(main);
    if (closed != 0) {
        if (within == nullptr) dos::remove_file(path);
        return mu_set_error(kSource, kId, dbcode::kClose, __LINE__);
    }
    return 0;
}

} // namespace

int flen_create(const char* path, int size_or_key_length, int key_type, int user_size, int slot_count) {
    return make_file(path, size_or_key_length, key_type, user_size, slot_count, nullptr);
}

int flen_create_within(const char* path, int size_or_key_length, int key_type, int user_size, int slot_count,
                       DbJournal* within) {
    return make_file(path, size_or_key_length, key_type, user_size, slot_count, within);
}

FlenDesc* flen_open(const char* path, int mode) {
    constexpr int kId = 103;
    btree_init();
    if (!dos::exists(path)) {
        mu_set_error(kSource, kId, dbcode::kNoFile, __LINE__);
        return nullptr;
    }
    if (!(mode & (kFlenExclusive | kFlenShared))) mode |= kFlenShared;
    int h = dos::open_shared(path);
    if (h < 0) {
        mu_set_error(kSource, kId, dbcode::kOpen, __LINE__);
        return nullptr;
    }
    uint8_t first[kFlenSlotBytes];
    bool whole = false;
    for (int attempt = 0; attempt < 10 && !whole; ++attempt)
        whole = dos::read_at(h, 0, first, sizeof first) == kFlenSlotBytes;
    if (!whole) {
        dos::close_file(h);
        mu_set_error(kSource, kId, dbcode::kShortHeader, __LINE__);
        return nullptr;
    }
    if (db_get32(first + flenslot::kFirstMark) != kFlenFirstMark)
        mu_set_error(kSource, kId, dbcode::kBadMark, __LINE__);
    int slots = db_get16(first + flenslot::kSlotCount);
    int key_type = db_get16(first + flenslot::kKeyType);
    if (slots < 1 || slots > kFlenMaxSlots || (key_type == kFlenDataKeyType && slots != 1)) {
        dos::close_file(h);
        mu_set_error(kSource, kId, dbcode::kBadHeader, __LINE__);
        return nullptr;
    }
    FlenDesc* main = flen_alloc_desc(slots, key_type);
    if (main == nullptr) {
        dos::close_file(h);
        mu_set_error(kSource, kId, dbcode::kOpenMemory, __LINE__);
        return nullptr;
    }
    for (int i = 0; i < slots; ++i) main[i].handle = h;
    journal_init(main->journal, path);
    journal_set_header(main->journal, slots * kFlenSlotBytes, flenslot::kHeaderMark);
    main->journal_file = static_cast<int16_t>(journal_add_file(main->journal, h, path));
    journal_header_known(main->journal, main->journal_file, main->locked_image);
    bool data = key_type == kFlenDataKeyType;
    if (!data) mode &= ~kFlenLockOnRead;
    main->mode = static_cast<uint16_t>(mode);
    // The whole header is read and checked once before any lock, so that a damaged file is told
    // apart from a busy one (the header of a change cut short is checked after its journal's playback).
    if (flen_read_header(main) != 0 && !journal_left(main->journal)) {
        dos::close_file(h);
        flen_free_desc(main);
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    int taken = mu_lock_header(main);
    if (taken < 0) {
        dos::close_file(h);
        flen_free_desc(main);
        mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        return nullptr;
    }
    if (flen_first16(main, flenslot::kHeaderMark) != kFlenMarkClean) {
        mu_set_error(kSource, kId, dbcode::kUnclean, __LINE__);
        mode = kFlenShared | kFlenReadOnly;
    }
    bool failed = false;
    if (data) {
        flen_init_data(main, mode);
    } else {
        int members = flen_first32(main, flenslot::kMemberCount);
        for (int i = 0; i < members && !failed; ++i) {
            main[i].handle = h;
            main[i].main = main;
            failed = flen_init_tree(&main[i], mode) != 0;
        }
    }
    if (failed) {
        mu_release_header(main, taken);
        release_all_trees(main);
        flen_free_desc(main);
        dos::close_file(h);
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    flen_first_put16(main, flenslot::kOpenCount, flen_first16(main, flenslot::kOpenCount) + 1);
    main->mode = kFlenShared;
    if (btree_set_mode(main, mode) < 0) {
        mu_release_header(main, taken);
        release_all_trees(main);
        flen_free_desc(main);
        dos::close_file(h);
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    main->counted = !(main->mode & kFlenReadOnly);
    if (mu_unlock_header(main, taken) != 0) mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    return main;
}

namespace {

// What a close and a flush settle before the header's write-back: a data file drops this copy's record locks,
// an index file writes the changed node buffers of every open tree. 0, or -1 when a buffer's write failed.
int settle_before_header(FlenDesc* main) {
    if (flen_is_data(main)) {
        int16_t count = flen_get16(main, flenslot::kLockCount);
        mu_table_remove_owner(main->slot + flenslot::kLockTable, &count, mu_owner());
        flen_put16(main, flenslot::kLockCount, count);
        return 0;
    }
    for (FlenDesc* t : std::vector<FlenDesc*>(cache().open_trees)) {
        if (t->buffers == nullptr || t->buffer_count == nullptr) continue;
        if (flen_flush_cache(t->buffers, *t->buffer_count, 1) != 0) return -1;
    }
    return 0;
}

} // namespace

int flen_close(FlenDesc* main) {
    constexpr int kId = 110;
    if (main == nullptr || main != main->main) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int result = 0;
    if (!read_only(main)) {
        // The close is one change, ended by one write-back of the header; a lock held for an outer series
        // of operations ends with it.
        int taken = lock_for_change(main);
        if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        if (settle_before_header(main) != 0)
            return mu_fail(main, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
        if (main->counted) {
            int open_count = flen_first16(main, flenslot::kOpenCount);
            if (open_count > 0) flen_first_put16(main, flenslot::kOpenCount, open_count - 1);
        }
        if ((main->mode & kFlenExclusive) && flen_first16(main, flenslot::kExclusiveOwner) == mu_owner())
            flen_first_put16(main, flenslot::kExclusiveOwner, 0);
        if (!flen_is_data(main))
            for (int i = 0; i < main->slots; ++i)
                if (main[i].initialized) mu_unlock_record(&main[i], 0);
        // The journal file kept beside the file between changes goes (nobody holds it open outside a change).
        journal_remove(main->journal);
        if (mu_unlock_header(main, 1) != 0)
            result = mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    }
    if (!flen_is_data(main)) release_all_trees(main);
    flen_leave(main);
    if (dos::close_file(main->handle) != 0) result = mu_set_error(kSource, kId, dbcode::kClose, __LINE__);
    flen_free_desc(main);
    return result;
}

namespace {

// Whether a flush of the file has anything to write: a changed node buffer of its trees, or (data file)
// a lock-table entry of this copy's. Every change writes its header back before it ends, so the header
// holds nothing else to write; the entries this copy made are only taken out by itself (or by a reset of
// another copy, after which its flush finds none).
bool flush_needed(FlenDesc* main) {
    if (flen_is_data(main)) {
        int count = std::clamp<int>(flen_get16(main, flenslot::kLockCount), 0, kMuTableEntries);
        const uint8_t* table = main->slot + flenslot::kLockTable;
        for (int i = 0; i < count; ++i)
            if (db_get16(table + i * kMuEntryBytes + 4) == mu_owner()) return true;
        return false;
    }
    for (FlenDesc* t : cache().open_trees) {
        if (t->buffers == nullptr || t->buffer_count == nullptr) continue;
        for (int i = 0; i < *t->buffer_count && t->buffers[i].node != 0; ++i)
            if (t->buffers[i].changed && t->buffers[i].owner != nullptr && t->buffers[i].owner->main == main)
                return true;
    }
    return false;
}

} // namespace

int flen_flush(FlenDesc* main) {
    constexpr int kId = 111;
    main = main->main;
    if (read_only(main)) return 0;
    // A flush that has nothing to write writes nothing (and takes no lock for it).
    if (!flush_needed(main)) return 0;
    int taken = lock_for_change(main);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    if (settle_before_header(main) != 0)
        return mu_fail(main, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
    // Taken here, the flush is a change of its own, ended by its header write; inside an outer holder's lock
    // the outer change goes on.
    int written =
        taken ? flen_write_header_end(main, kFlenMarkClean) : flen_write_header(main, kFlenMarkClean);
    if (written != 0) {
        if (taken) flen_read_header(main);
        return mu_fail(main, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    mu_release_header(main, taken);
    return 0;
}

int flen_add_tree(FlenDesc* main, int key_length, int key_type) {
    constexpr int kId = 104;
    if (main == nullptr || main != main->main) return mu_set_error(kSource, kId, dbcode::kNotMain, __LINE__);
    if (flen_is_data(main)) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    if (read_only(main)) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int taken = lock_for_change(main);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    int members = flen_first32(main, flenslot::kMemberCount);
    if (members >= main->slots) return mu_fail(main, taken, kSource, kId, dbcode::kNoTreeSlot, __LINE__);
    bool duplicates = key_type & 0x80;
    key_type &= ~0x80;
    if (key_length + (duplicates ? 4 : 0) > kFlenMaxKey)
        return mu_fail(main, taken, kSource, kId, dbcode::kKeyTooLong, __LINE__);
    // Number keys take the length of their type; any other key needs at least one byte.
    bool number = (key_type & 0x0F) == 3 || (key_type & 0x0F) == 4;
    if (!number && key_length < 1) return mu_fail(main, taken, kSource, kId, dbcode::kArgument, __LINE__);
    int direction = 1;
    if (key_type & 0x40) {
        direction = -1;
        key_type &= ~0x40;
    }
    if ((key_type & 0x0F) == 2) return mu_fail(main, taken, kSource, kId, dbcode::kKeyType, __LINE__);
    // Type 6 would make the file read as a data file; flags other than 0x10 have no meaning.
    if (key_type == kFlenDataKeyType || (key_type & ~0x1F) != 0)
        return mu_fail(main, taken, kSource, kId, dbcode::kArgument, __LINE__);
    // A number key has its own width; a serial in front of it comes on top.
    int front = duplicates && (key_type & 0x10) ? 4 : 0;
    if ((key_type & 0x0F) == 3) key_length = 2 + front;
    if ((key_type & 0x0F) == 4) key_length = 4 + front;
    if (duplicates && !(key_type & 0x10)) key_length += 4;
    // With the serial in front the caller's key holds it; its compared part must not be empty.
    if (duplicates && key_length <= 4) return mu_fail(main, taken, kSource, kId, dbcode::kArgument, __LINE__);
    FlenDesc* desc = &main[members];
    int order = btree_set_order(0);
    // The tree's own fields start from zero; the file-wide fields of the first slot stay.
    std::memset(desc->slot + flenslot::kLiveCount, 0, flenslot::kWriteCounter - flenslot::kLiveCount);
    flen_put32(desc, flenslot::kKeyCount, 0);
    flen_put32(desc, flenslot::kSerial, 0);
    flen_put16(desc, flenslot::kDuplicates, duplicates ? 1 : 0);
    flen_put16(desc, flenslot::kDirection, direction);
    flen_put16(desc, flenslot::kKeyLength, key_length);
    flen_put16(desc, flenslot::kKeyType, key_type);
    flen_put16(desc, flenslot::kOrder, order);
    if (members == 0) flen_put32(desc, flenslot::kEndOffset, main->slots * kFlenSlotBytes);
    flen_put16(desc, flenslot::kBlockSize, flen_node_size(order, key_length));
    flen_first_put16(main, flenslot::kHeaderMark, kFlenMarkChanged);
    desc->handle = main->handle;
    desc->main = main;
    if (flen_init_tree(desc, main->mode) != 0)
        return mu_fail(main, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
    flen_first_put32(main, flenslot::kMemberCount, members + 1);
    if (mu_unlock_header(main, taken) != 0) {
        // The change was undone: the file holds no such tree.
        release_tree(desc);
        return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    }
    return members;
}

int flen_drop_tree(FlenDesc* main) {
    constexpr int kId = 104; // the undo of flen_add_tree reports under its id
    if (main == nullptr || main != main->main) return mu_set_error(kSource, kId, dbcode::kNotMain, __LINE__);
    if (read_only(main)) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int members = flen_first32(main, flenslot::kMemberCount);
    // At least two trees are needed, because the first slot also holds the file-wide fields and
    // must not be cleared. Only the last tree can go, since members fill the slots from 0 without
    // gaps. The end offset stays, so blocks the tree already had remain part of the file.
    if (flen_is_data(main) || members < 2 || members > main->slots || !main[members - 1].initialized)
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    FlenDesc* desc = &main[members - 1];
    release_tree(desc); // its buffers go unwritten: nothing will read its nodes
    std::memset(desc->slot, 0, kFlenSlotBytes);
    flen_first_put32(main, flenslot::kMemberCount, members - 1);
    flen_first_put16(main, flenslot::kHeaderMark, kFlenMarkChanged);
    return 0;
}

int32_t flen_count(FlenDesc* desc) {
    constexpr int kId = 112;
    if (shared(desc)) {
        int taken = mu_lock_for_read(desc);
        if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
        mu_release_header(desc, taken);
    }
    return flen_is_data(desc) ? flen_get32(desc, flenslot::kLiveCount)
                              : flen_get32(desc, flenslot::kKeyCount);
}

// Header and user area -----------------------------------------------------------------------------

namespace {

// Stores the mark and counts a write, then writes the header, as the change's last write or not.
int write_header(FlenDesc* desc, int mark, bool last) {
    constexpr int kId = 115;
    FlenDesc* main = desc->main;
    if (read_only(main)) return 0;
    flen_first_put16(main, flenslot::kHeaderMark, mark);
    int16_t counter = static_cast<int16_t>(flen_first16(main, flenslot::kWriteCounter) + 1);
    flen_first_put16(main, flenslot::kWriteCounter, counter);
    desc->write_copy = counter;
    main->write_copy = counter;
    const auto n = static_cast<std::size_t>(main->header_size);
    int64_t written = !last || joined_in_force(main)
                          ? write_file(main, 0, main->image, n)
                          : journal_finish(main->journal, main->journal_file, 0, main->image, n);
    if (written != main->header_size) return mu_set_error(kSource, kId, dbcode::kShortWrite, __LINE__);
    return 0;
}

} // namespace

int flen_write_header(FlenDesc* desc, int mark) {
    return write_header(desc, mark, false);
}

int flen_write_header_end(FlenDesc* desc, int mark) {
    return write_header(desc, mark, true);
}

int flen_abort(FlenDesc* main) {
    main = main->main;
    if (!journal_changing(main->journal)) return 0;
    int result = journal_abort(main->journal);
    flen_drop_buffers(main);
    if (flen_read_header(main) != 0) result = -1;
    return result;
}

namespace {

// Plays back the file's own journal with play (a playback empties the node buffers of its trees). A joined
// file's changes go to its database's journal while the database's data lock is held, and the changes it
// makes outside (a flush, a close) are single writes that need no journal; one left by its use before it
// joined was played back when it was opened: there is none of its own to look for.
int recover_own(FlenDesc* main, int (*play)(DbJournal*)) {
    main = main->main;
    if (main->joined != nullptr) return 0;
    int r = play(main->journal);
    if (r == 1) flen_drop_buffers(main);
    return r;
}

} // namespace

int flen_recover(FlenDesc* main) {
    return recover_own(main, journal_recover);
}

int flen_recover_making(FlenDesc* main) {
    return recover_own(main, journal_recover_making);
}

void flen_join(FlenDesc* main, DbJournal* journal, const int16_t* lock, const uint32_t* epoch) {
    main = main->main;
    main->joined = journal;
    main->joined_lock = lock;
    main->joined_epoch = epoch;
    main->seen_epoch = epoch != nullptr ? *epoch - 1 : 0;
    const std::string& path = main->journal->files[static_cast<std::size_t>(main->journal_file)].path;
    main->joined_file = static_cast<int16_t>(
        journal_add_file(journal, main->handle, path.c_str(), main->slots * kFlenSlotBytes));
    journal_header_known(journal, main->joined_file, main->locked_image);
}

void flen_leave(FlenDesc* main) {
    main = main->main;
    if (main->joined != nullptr) journal_drop_file(main->joined, main->joined_file);
    main->joined = nullptr;
    main->joined_lock = nullptr;
    main->joined_epoch = nullptr;
    main->joined_file = -1;
}

void flen_drop_buffers(FlenDesc* main) {
    main = main->main;
    main->nodes->clear();
    for (FlenDesc* t : cache().open_trees) {
        if (t->main != main || t->buffers == nullptr || t->buffer_count == nullptr) continue;
        if (t->cache_kind == 2) {
            drop_pool_buffers(t);
            continue;
        }
        for (int i = 0; i < *t->buffer_count; ++i) {
            t->buffers[i].node = 0;
            t->buffers[i].owner = nullptr;
            t->buffers[i].stamp = 0;
            t->buffers[i].changed = 0;
        }
    }
}

int flen_read_header(FlenDesc* desc) {
    constexpr int kId = 116;
    FlenDesc* main = desc->main;
    int size = main->slots * kFlenSlotBytes;
    uint8_t image[kFlenMaxSlots * kFlenSlotBytes];
    if (dos::seek(main->handle, 0) != 0) return mu_set_error(kSource, kId, dbcode::kSeek, __LINE__);
    if (dos::read_bytes(main->handle, image, static_cast<std::size_t>(size)) != size)
        return mu_set_error(kSource, kId, dbcode::kShortRead, __LINE__);
    if (!header_sound(main, image)) {
        main->image_current = false;
        return mu_set_error(kSource, kId, dbcode::kBadHeader, __LINE__);
    }
    bool same = main->image_current && std::memcmp(main->image, image, static_cast<std::size_t>(size)) == 0;
    std::memcpy(main->image, image, static_cast<std::size_t>(size));
    main->image_current = true;
    int16_t counter = flen_first16(main, flenslot::kWriteCounter);
    if (counter != main->write_copy || !same) {
        // Another copy changed the file (or its bytes were put back): every position taken before must be
        // found again, and no cached node stands for the file's any more.
        for (int i = 0; i < main->slots; ++i)
            if (main[i].initialized) main[i].reposition = 1;
        main->write_copy = counter;
        main->nodes->clear();
    }
    return 0;
}

int flen_refresh_header(FlenDesc* desc) {
    FlenDesc* main = desc->main;
    if (main->image_current) {
        uint8_t part[kRefreshEnd - kRefreshFirst];
        if (dos::read_at(main->handle, kRefreshFirst, part, sizeof part) ==
                static_cast<int64_t>(sizeof part) &&
            std::memcmp(part, main->image + kRefreshFirst, sizeof part) == 0)
            return 0;
    }
    return flen_read_header(main);
}

namespace {

// The user area's transfer, under the header lock of a shared file: writes buffer into the area, or
// reads the area into it; the area's size, or -1 with the cause under the caller's id.
int transfer_user(FlenDesc* desc, void* buffer, bool write, int id) {
    int taken = 0;
    if (write || shared(desc)) {
        taken = write ? lock_for_change(desc) : mu_lock_header(desc);
        if (taken < 0) return mu_set_error(kSource, id, dbcode::kLockRefused, __LINE__);
    }
    int size = db_getu16(desc->main->slot + flenslot::kUserSize);
    const auto n = static_cast<std::size_t>(size);
    int64_t at = desc->main->header_size;
    if (write ? write_file(desc, at, buffer, n) != size
              : dos::read_at(desc->main->handle, at, buffer, n) != size)
        return mu_fail(desc, taken, kSource, id, write ? dbcode::kShortWrite : dbcode::kShortRead, __LINE__);
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, id, dbcode::kUnlockAfter, __LINE__);
    return size;
}

} // namespace

// The buffer has to supply as many bytes as the stored user size, since the area is written as a
// whole.
int flen_write_user(FlenDesc* desc, const void* buffer) {
    constexpr int kId = 101;
    if (!flen_is_data(desc)) return mu_set_error(kSource, kId, dbcode::kNotData, __LINE__);
    if (read_only(desc)) return mu_set_error(kSource, kId, dbcode::kUserReadOnly, __LINE__);
    return transfer_user(desc, const_cast<void*>(buffer), true, kId);
}

int flen_read_user(FlenDesc* desc, void* buffer) {
    constexpr int kId = 102;
    constexpr int kWriteUserId = 101; // the data-file check reports under flen_write_user's id
    if (!flen_is_data(desc)) return mu_set_error(kSource, kWriteUserId, dbcode::kNotData, __LINE__);
    if (buffer == nullptr) return db_getu16(desc->main->slot + flenslot::kUserSize);
    return transfer_user(desc, buffer, false, kId);
}

// Blocks -------------------------------------------------------------------------------------------

int64_t flen_slot_offset(const FlenDesc* desc, int32_t number) {
    if (flen_is_data(desc)) {
        if (number < 1) return -1;
        // Records count from 1 and lie behind the header slot and the user area. With a block size
        // of 100 and a user area of 20, record 3 starts 2 * 100 + 20 = 220 bytes behind the slot.
        // The product is formed in 64 bits, and an offset beyond 32 bits gives -1.
        int64_t offset = static_cast<int64_t>(number - 1) * block_size(desc) +
                         db_getu16(desc->main->slot + flenslot::kUserSize) + kFlenSlotBytes;
        return offset > INT32_MAX ? -1 : offset;
    }
    // A tree node's number is its file offset, so there is nothing to compute.
    return number;
}

namespace {

// The block lies among the file's blocks: after the header (and user area) and before the end offset.
bool block_in_file(const FlenDesc* desc, int32_t number) {
    // A number that has no offset gives -1, which lies before the start and is refused as well.
    // For trees only the range is tested, not whether a node begins there, because trees in one
    // file may have different block sizes and have no common grid.
    int64_t offset = flen_slot_offset(desc, number);
    int64_t start = flen_is_data(desc) ? kFlenSlotBytes + db_getu16(desc->main->slot + flenslot::kUserSize)
                                       : static_cast<int64_t>(desc->main->slots) * kFlenSlotBytes;
    return offset >= start && offset + block_size(desc) <= flen_first32(desc, flenslot::kEndOffset);
}

} // namespace

int flen_read_raw(FlenDesc* desc, int32_t number, void* buffer) {
    constexpr int kId = 120;
    if (!block_in_file(desc, number)) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int64_t offset = flen_slot_offset(desc, number);
    int size = block_size(desc);
    if (dos::read_at(desc->main->handle, offset, buffer, static_cast<std::size_t>(size)) != size)
        return mu_set_error(kSource, kId, dbcode::kShortRead, __LINE__);
    return size;
}

int flen_write_raw(FlenDesc* desc, int32_t number, const void* buffer) {
    constexpr int kId = 121;
    if (!block_in_file(desc, number)) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int64_t offset = flen_slot_offset(desc, number);
    int size = block_size(desc);
    if (write_file(desc, offset, buffer, static_cast<std::size_t>(size)) != size)
        return mu_set_error(kSource, kId, dbcode::kShortWrite, __LINE__);
    int16_t counter = static_cast<int16_t>(flen_first16(desc, flenslot::kWriteCounter) + 1);
    flen_first_put16(desc, flenslot::kWriteCounter, counter);
    desc->main->write_copy = counter;
    return size;
}

int32_t flen_alloc_slot(FlenDesc* desc) {
    constexpr int kId = 106;
    if (read_only(desc)) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int taken = lock_for_change(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    bool data = flen_is_data(desc);
    int size = block_size(desc);
    int32_t head = flen_get32(desc, flenslot::kFreedHead);
    int32_t number;
    if (head != 0) {
        auto* block = new (std::nothrow) uint8_t[static_cast<std::size_t>(size)]();
        if (block == nullptr) return mu_fail(desc, taken, kSource, kId, dbcode::kMemory, __LINE__);
        if (flen_read_raw(desc, head, block) != size) {
            delete[] block;
            return mu_fail(desc, taken, kSource, kId,
                           mu_error.code == dbcode::kArgument ? dbcode::kBadHeader : dbcode::kPassedOn,
                           __LINE__);
        }
        bool freed = std::memcmp(block, kFlenDeleteMark, sizeof kFlenDeleteMark) == 0;
        int32_t link = db_get32(block + 5);
        delete[] block;
        // A chain head that is no freed block would hand out a block in use.
        if (!freed) return mu_fail(desc, taken, kSource, kId, dbcode::kBadHeader, __LINE__);
        number = head;
        flen_put32(desc, flenslot::kFreedHead, link);
        flen_put32(desc, flenslot::kLiveCount, flen_get32(desc, flenslot::kLiveCount) + 1);
        flen_put32(desc, flenslot::kFreedCount, flen_get32(desc, flenslot::kFreedCount) - 1);
    } else {
        int32_t end = flen_first32(desc, flenslot::kEndOffset);
        if (static_cast<int64_t>(end) + size > INT32_MAX)
            return mu_fail(desc, taken, kSource, kId, dbcode::kArgument, __LINE__);
        int32_t live = flen_get32(desc, flenslot::kLiveCount) + 1;
        flen_put32(desc, flenslot::kLiveCount, live);
        number = data ? live : end;
        flen_first_put32(desc, flenslot::kEndOffset, end + size);
    }
    if (!data) {
        desc->reposition = 1;
        if (FlenBuffer* b = own_buffer_of(desc, number)) b->changed = 0;
    }
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    return number;
}

int flen_free_slot(FlenDesc* desc, int32_t number) {
    constexpr int kId = 122;
    if (read_only(desc)) return mu_set_error(kSource, kId, dbcode::kUserReadOnly, __LINE__);
    int taken = lock_for_change(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    int32_t head = flen_get32(desc, flenslot::kFreedHead);
    // Freeing the chain's head again would link it to itself.
    if (number == head || !block_in_file(desc, number))
        return mu_fail(desc, taken, kSource, kId, dbcode::kArgument, __LINE__);
    bool data = flen_is_data(desc);
    if (data) {
        if (mu_unlock_record(desc, number) != 0)
            return mu_fail(desc, taken, kSource, kId, dbcode::kUnlockAfter, __LINE__);
    } else if (FlenBuffer* b = own_buffer_of(desc, number)) {
        b->changed = 0;
    }
    // The freed block no longer holds the node: a cached copy would give a change that reuses the block
    // the node's bytes as the block's old bytes for its journal.
    if (!data && shared(desc)) drop_shared_node(desc, number);
    int size = block_size(desc);
    auto* block = new (std::nothrow) uint8_t[static_cast<std::size_t>(size)]();
    if (block == nullptr) return mu_fail(desc, taken, kSource, kId, dbcode::kMemory, __LINE__);
    std::memcpy(block, kFlenDeleteMark, sizeof kFlenDeleteMark);
    db_put32(block + 5, head);
    int written = flen_write_raw(desc, number, block);
    delete[] block;
    if (written != size) return mu_fail(desc, taken, kSource, kId, dbcode::kShortWrite, __LINE__);
    flen_put32(desc, flenslot::kFreedHead, number);
    flen_put32(desc, flenslot::kFreedCount, flen_get32(desc, flenslot::kFreedCount) + 1);
    flen_put32(desc, flenslot::kLiveCount, flen_get32(desc, flenslot::kLiveCount) - 1);
    constexpr int kUnlockId = 106; // the final write-back reports under an id of its own
    if (mu_unlock_header(desc, taken) != 0)
        return mu_set_error(kSource, kUnlockId, dbcode::kUnlockAfter, __LINE__);
    return 0;
}

int flen_read(FlenDesc* desc, int32_t number, void* buffer) {
    constexpr int kId = 108;
    int taken = 0;
    if (shared(desc)) {
        taken = (desc->main->mode & kFlenLockOnRead) ? mu_lock_header(desc) : mu_lock_for_read(desc);
        if (taken < 0) return mu_set_error(kSource, kId, dbcode::kLockRefused, __LINE__);
    }
    int result = flen_read_raw(desc, number, buffer);
    if (result < 0) return mu_fail(desc, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
    if (shared(desc) && (desc->main->mode & kFlenLockOnRead)) {
        if (mu_lock_record(desc, number) != 0)
            return mu_fail(desc, taken, kSource, kId, dbcode::kLockRefused, __LINE__);
        if (mu_unlock_header(desc, taken) != 0)
            return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    } else {
        mu_release_header(desc, taken);
    }
    return result;
}

int flen_write(FlenDesc* desc, int32_t number, const void* buffer) {
    constexpr int kId = 109;
    if (read_only(desc)) return mu_set_error(kSource, kId, dbcode::kReadOnly, __LINE__);
    int taken = lock_for_change(desc);
    if (taken < 0) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    if (flen_is_data(desc)) {
        uint8_t* table = desc->slot + flenslot::kLockTable;
        int16_t count = flen_get16(desc, flenslot::kLockCount);
        int me = mu_owner();
        int owner = mu_table_owner(table, count, number, me);
        if (owner != me) {
            if (mu_owner_running(owner))
                return mu_fail(desc, taken, kSource, kId, dbcode::kRecordLocked, __LINE__);
            mu_table_remove(table, &count, number, owner); // its owner died: the lock is free
            flen_put16(desc, flenslot::kLockCount, count);
        }
    }
    int result = flen_write_raw(desc, number, buffer);
    if (result < 0) {
        // A node that did not reach the file is not kept as the file's.
        if (!flen_is_data(desc) && shared(desc)) drop_shared_node(desc, number);
        return mu_fail(desc, taken, kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    if (shared(desc) && (desc->main->mode & kFlenLockOnRead)) {
        if (mu_unlock_record(desc, number) != 0)
            return mu_fail(desc, taken, kSource, kId, dbcode::kUnlockAfter, __LINE__);
    }
    if (mu_unlock_header(desc, taken) != 0) return mu_set_error(kSource, kId, dbcode::kUnlockAfter, __LINE__);
    return result;
}

// Node cache ---------------------------------------------------------------------------------------

uint8_t* flen_get_node(FlenDesc* desc, int32_t node, bool* read) {
    constexpr int kId = 123;
    if (read != nullptr) *read = false;
    if (!cache_usable(desc)) {
        mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    int size = block_size(desc);
    if (shared(desc)) {
        // Under the header lock (or the database's data lock), whose taking checked the write counter.
        bool made = false;
        std::vector<uint8_t>* bytes = shared_node(desc, node, &made);
        if (bytes == nullptr) {
            mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
            return nullptr;
        }
        if (!made && static_cast<int>(bytes->size()) == size) return bytes->data();
        bytes->resize(static_cast<std::size_t>(size));
        if (flen_read(desc, node, bytes->data()) != size) {
            drop_shared_node(desc, node);
            mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            return nullptr;
        }
        if (read != nullptr) *read = true;
        return bytes->data();
    }
    bool found = false;
    FlenBuffer* b = find_buffer(desc, node, &found);
    if (found) {
        b->stamp = next_stamp();
        return b->area;
    }
    if (!write_back(*b)) {
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    if (flen_read(desc, node, b->area) != size) {
        b->node = -1; // the area holds nothing valid now
        b->owner = nullptr;
        b->changed = 0;
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    b->node = node;
    b->owner = desc;
    b->changed = 0;
    b->stamp = next_stamp();
    if (read != nullptr) *read = true;
    return b->area;
}

uint8_t* flen_get_node_for_write(FlenDesc* desc, int32_t node) {
    constexpr int kId = 124;
    if (!cache_usable(desc)) {
        mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    if (shared(desc)) {
        // The caller fills the node and writes it at once: the cache holds what the file will hold. A cached
        // node holds what the file holds now: its old bytes go to the journal from here.
        bool made = false;
        std::vector<uint8_t>* bytes = shared_node(desc, node, &made);
        if (bytes == nullptr) {
            mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
            return nullptr;
        }
        const auto size = static_cast<std::size_t>(block_size(desc));
        if (!made && bytes->size() == size) {
            FlenDesc* main = desc->main;
            bool joined = joined_in_force(main);
            if (journal_save_known(joined ? main->joined : main->journal,
                                   joined ? main->joined_file : main->journal_file, node, bytes->data(),
                                   size) != 0) {
                mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
                return nullptr;
            }
        }
        bytes->resize(size);
        return bytes->data();
    }
    bool found = false;
    FlenBuffer* b = find_buffer(desc, node, &found);
    if (found) {
        b->changed = 0;
    } else if (!write_back(*b)) {
        mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        return nullptr;
    }
    b->stamp = next_stamp();
    b->node = node;
    b->owner = desc;
    b->changed = (desc->main->mode & (kFlenWriteNow | kFlenHeaderEach)) ? 0 : 1;
    return b->area;
}

// Stops at the first empty buffer. It also stops at the first write that fails, and the changed
// buffers behind that one keep their marks for a later flush.
int flen_flush_cache(FlenBuffer* buffers, int count, int reset) {
    constexpr int kId = 114;
    if (buffers == nullptr) return 0;
    for (int i = 0; i < count; ++i) {
        FlenBuffer& b = buffers[i];
        if (b.node == 0) break;
        if (!write_back(b)) return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        if (reset) cache().use_counter = 0;
    }
    return 0;
}

// Writes the changed nodes of all trees in the descriptor's file but leaves the header alone, so
// the file is not marked clean. If one of these trees uses the pool, nodes of other files in the
// pool are written along with it.
int flen_flush_member(FlenDesc* desc) {
    constexpr int kId = 125;
    for (FlenDesc* t : std::vector<FlenDesc*>(cache().open_trees)) {
        if (t->main != desc->main || t->buffers == nullptr || t->buffer_count == nullptr) continue;
        if (flen_flush_cache(t->buffers, *t->buffer_count, 1) != 0)
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
    }
    return 0;
}

FlenBuffer* flen_alloc_cache(int node_size, int count) {
    constexpr int kId = 113;
    int64_t bytes = static_cast<int64_t>(count) * (node_size + 16);
    if (count < 1 || node_size < 1 || bytes > UINT16_MAX) {
        mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        return nullptr;
    }
    std::size_t heads = static_cast<std::size_t>(count) * sizeof(FlenBuffer);
    auto* block = new (std::nothrow) uint8_t[heads + static_cast<std::size_t>(count) * node_size]();
    if (block == nullptr) {
        mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
        return nullptr;
    }
    auto* buffers = reinterpret_cast<FlenBuffer*>(block);
    for (int i = 0; i < count; ++i) buffers[i].area = block + heads + static_cast<std::size_t>(i) * node_size;
    return buffers;
}

void flen_free_cache(FlenBuffer* buffers) {
    delete[] reinterpret_cast<uint8_t*>(buffers);
}

// Computes the size by the same formula that flen_alloc_cache limits, without allocating. Kind 1
// goes by the descriptor's own node size and needs a descriptor; any other kind goes by the
// largest node among the open trees.
int32_t flen_cache_size(FlenDesc* desc, int kind, int count) {
    constexpr int kId = 107;
    if (desc != nullptr && flen_is_data(desc)) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    int node;
    if (kind == 1) {
        if (desc == nullptr) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
        node = block_size(desc);
    } else {
        node = largest_open_node();
    }
    return (node + 16) * count;
}

// Gives a tree its own buffers with kind 1 or puts it on the pool with kind 2. A kind or count of
// 0 stands for the current default, and a kind other than 0 and 2 counts as 1. A null descriptor
// only changes the defaults, which flen_init_tree uses for trees set up later.
int flen_set_cache(FlenDesc* desc, int kind, int count) {
    constexpr int kId = 105;
    CacheState& c = cache();
    if (kind == 0) kind = c.default_kind;
    if (count == 0) count = c.default_count;
    if (kind != 2) kind = 1;
    if (count < 1) return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    if (desc == nullptr) {
        c.default_kind = kind;
        c.default_count = count;
        return 0;
    }
    if (flen_is_data(desc) || !desc->initialized)
        return mu_set_error(kSource, kId, dbcode::kArgument, __LINE__);
    // Nodes of a shared file go through the first pool buffer only, so one buffer is enough and
    // the caller's choice is overruled.
    if (shared(desc)) {
        kind = 2;
        count = 1;
    }
    if (kind == 2) {
        // The descriptor is on the list already, so its own node size is included.
        int node = largest_open_node();
        FlenBuffer* pool = flen_alloc_cache(node, count);
        if (pool == nullptr) return mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
        if (c.pool != nullptr) {
            // Changed nodes of all pooled trees are written before the old pool goes. If that
            // fails, the new pool is dropped and everything stays with the old one.
            if (flen_flush_cache(c.pool, c.pool_count, 1) != 0) {
                flen_free_cache(pool);
                return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            }
            flen_free_cache(c.pool);
        }
        if (desc->cache_kind == 1) {
            if (flen_flush_cache(desc->buffers, *desc->buffer_count, 1) != 0) {
                // The old pool is gone: the new one serves the pooled trees even so.
                mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
            }
            flen_free_cache(desc->buffers);
            delete desc->buffer_count;
        }
        c.pool = pool;
        c.pool_count = static_cast<int16_t>(count);
        c.pool_node_size = node;
        // Every tree on the old pool still points to freed memory and must get the new address in
        // the same step, not just the tree this call is for.
        for (FlenDesc* t : c.open_trees) {
            if (t->cache_kind == 2 || t == desc) {
                t->buffers = pool;
                // The trees share the address of pool_count, so each of them sees the count of the
                // current pool.
                t->buffer_count = &c.pool_count;
                t->cache_kind = 2;
            }
        }
        c.default_kind = 2;
        c.default_count = count;
        return 0;
    }
    // The new buffers are made first, so that a failure leaves the tree with the ones it had.
    auto* cell = new (std::nothrow) int16_t(static_cast<int16_t>(count));
    FlenBuffer* own = cell != nullptr ? flen_alloc_cache(block_size(desc), count) : nullptr;
    if (own == nullptr) {
        delete cell;
        return mu_set_error(kSource, kId, dbcode::kMemory, __LINE__);
    }
    if (desc->buffers != nullptr) {
        // If the tree was on the pool, this writes the whole pool, nodes of other trees included.
        // The old buffers are given up only when that has succeeded.
        if (flen_flush_cache(desc->buffers, *desc->buffer_count, 1) != 0) {
            flen_free_cache(own);
            delete cell;
            return mu_set_error(kSource, kId, dbcode::kPassedOn, __LINE__);
        }
        // Has to come before cache_kind changes, because the old kind decides whether the buffers
        // are freed or just taken out of the pool.
        free_own_buffers(desc);
    }
    c.default_kind = 1;
    c.default_count = count;
    desc->buffer_count = cell;
    desc->buffers = own;
    desc->cache_kind = 1;
    return 0;
}
