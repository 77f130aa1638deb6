// A private dictionary whose index (NAME.nx) came damaged from outside: an index entry with record number
// 0 or another card's, a key byte that puts a key out of order, a child that leads back. Every walk over the
// cards (navigation, the neighbour list, the export, the card list, a copy) ends, without passing the damage
// as if the index were sound; the export reports its failure.
#include "userdict/userdict.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "isam/tests/dbfixture.h"
#include "userdict/tests/support/dictfixture.h"

namespace {

using dostest::Channel;
using dostest::Child;
using udtest::TestDict;

constexpr int kKeyLength = 54; // the serial and the 50 key bytes
constexpr int kEntry = kKeyLength + 8;
constexpr int kSlots = 10;

// The file offsets of the index entries of the dictionary's tree, in the order of a walk from the root
// (each node's entries, then its children's).
std::vector<std::size_t> Entries(const std::vector<uint8_t>& nx) {
    std::vector<std::size_t> entries;
    std::vector<int32_t> nodes = {dbtest::decode_slot(nx, 0).root};
    for (std::size_t i = 0; i < nodes.size() && nodes.size() < 1000; ++i) {
        dbtest::Node n = dbtest::decode_node(nx, nodes[i], kKeyLength);
        if (n.left != 0) nodes.push_back(n.left);
        for (int e = 0; e < n.count; ++e) {
            entries.push_back(static_cast<std::size_t>(nodes[i]) + 5 + static_cast<std::size_t>(e) * kEntry);
            if (n.entries[e].child != 0) nodes.push_back(n.entries[e].child);
        }
    }
    return entries;
}

// The offset of the entry whose key word is word.
std::size_t EntryOf(const std::vector<uint8_t>& nx, const std::string& word) {
    for (std::size_t at : Entries(nx))
        if (std::strncmp(reinterpret_cast<const char*>(nx.data() + at + 4), word.c_str(), 50) == 0) return at;
    ADD_FAILURE() << "no index entry of " << word;
    return 0;
}

struct Damage {
    const char* what;
    std::vector<std::string> cards;
    std::function<void(std::vector<uint8_t>&)> apply;
};

// Cards "waa|x", "wab|x", ... (letters only: a digit would end a folded word).
std::string Word(int i) {
    return std::string("w") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26);
}
std::vector<std::string> Words(int count) {
    std::vector<std::string> cards;
    for (int i = 0; i < count; ++i) cards.push_back(Word(i) + "|x");
    return cards;
}

const std::vector<Damage>& Damages() {
    static const std::vector<Damage> damages = {
        {"record number 0 in the index entry of a card",
         {"aap", "beer", "bes", "boom|tree", "peer", "zee", "~@~the field names|Zoekwoord:"},
         [](std::vector<uint8_t>& nx) { dbtest::set32(nx, EntryOf(nx, "boom") + kKeyLength + 4, 0); }},
        {"the first key of the root, one byte larger, above the keys after it", Words(40),
         [](std::vector<uint8_t>& nx) {
             std::size_t first = Entries(nx).at(0);
             ASSERT_GT(dbtest::decode_node(nx, dbtest::decode_slot(nx, 0).root, kKeyLength).count, 1);
             nx.at(first + 4) = 'z';
         }},
        {"the record number of one entry changed to another card's", Words(40),
         [](std::vector<uint8_t>& nx) {
             std::size_t record = kKeyLength + 4;
             dbtest::set32(nx, EntryOf(nx, Word(2)) + record,
                           dbtest::le32(nx, EntryOf(nx, Word(0)) + record));
         }},
        {"the child of the root's last entry leading back to the first leaf", Words(40),
         [](std::vector<uint8_t>& nx) {
             int32_t root = dbtest::decode_slot(nx, 0).root;
             dbtest::Node r = dbtest::decode_node(nx, root, kKeyLength);
             dbtest::set32(nx, static_cast<std::size_t>(root) + 5 + (r.count - 1) * kEntry + kKeyLength,
                           r.left);
         }},
    };
    return damages;
}

// Runs op in another copy of the program on the damaged dictionary; false when it does not end in time.
// Its result goes to *result.
bool Ends(const std::string& name, const std::function<int32_t(UserDict&)>& op, int32_t* result) {
    Child child([&](Channel& ch) {
        dos::set_lock_pause(0);
        UserDict dict(name.c_str());
        if (!dict.IsOpen()) return 1;
        int32_t r = op(dict);
        ch.send('d');
        for (int i = 0; i < 4; ++i) ch.send(static_cast<char>((static_cast<uint32_t>(r) >> (8 * i)) & 0xff));
        return 0;
    });
    if (child.receive(20000) != 'd') {
        child.kill();
        return false;
    }
    uint32_t r = 0;
    for (int i = 0; i < 4; ++i)
        r |= static_cast<uint32_t>(static_cast<unsigned char>(child.receive())) << (8 * i);
    *result = static_cast<int32_t>(r);
    return child.wait() == 0;
}

struct Walk {
    const char* what;
    std::function<int32_t(UserDict&)> run;
    std::function<bool(int32_t, int32_t)> failed; // the result tells of the failure (given the cards)
};

const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {"the neighbour list",
         [](UserDict& d) {
             char slots[31][UserDict::kNeighbourSize] = {};
             std::strcpy(slots[0], "untouched");
             int16_t at = d.NeighbourList("b", slots, 15, nullptr, nullptr);
             return at < 0 && std::strcmp(slots[0], "untouched") != 0 ? -2 : at;
         },
         [](int32_t r, int32_t) { return r >= -1 && r <= 15; }},
        {"the export",
         [](UserDict& d) {
             std::ostringstream out;
             return d.Export(out, -1);
         },
         [](int32_t r, int32_t) { return r < 0; }},
        {"a walk with Next",
         [](UserDict& d) {
             int32_t cards = 0;
             for (std::unique_ptr<UserCard> c(d.First()); c && c->FieldCount() > 0 && cards < 100000;
                  c.reset(d.Next(c->RecNo())))
                 ++cards;
             return cards;
         },
         [](int32_t r, int32_t cards) { return r < cards; }},
        {"the card list", [](UserDict& d) { return static_cast<int32_t>(d.FillCardList(Word(1).c_str())); },
         [](int32_t r, int32_t) { return r <= 1; }},
        {"a copy",
         [](UserDict& d) {
             dostest::TempDir dir;
             std::string copy = dir.file("copy");
             UserDict creator(nullptr);
             if (creator.Create(copy.c_str()) != 0) return 1000;
             UserDict target(copy.c_str());
             return target.CopyCardsFrom(d);
         },
         [](int32_t r, int32_t cards) { return r < cards; }},
    };
    return walks;
}

TEST(UserDictDamagedIndex, EveryWalkEndsWithAFailure) {
    for (const Damage& damage : Damages()) {
        SCOPED_TRACE(damage.what);
        TestDict dict(damage.cards);
        dict->Close();
        std::string nx = dict.Name() + ".nx";
        std::vector<uint8_t> bytes = dbtest::read_file(nx);
        ASSERT_GT(bytes.size(), static_cast<std::size_t>(kSlots * 250));
        damage.apply(bytes);
        dbtest::write_file(nx, bytes);
        for (const Walk& walk : Walks()) {
            SCOPED_TRACE(walk.what);
            int32_t result = 0;
            if (!Ends(dict.Name(), walk.run, &result)) {
                ADD_FAILURE() << "does not end";
                continue;
            }
            EXPECT_TRUE(walk.failed(result, static_cast<int32_t>(damage.cards.size()))) << result;
        }
    }
}

} // namespace
