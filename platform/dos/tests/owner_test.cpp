#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using dostest::Child;

// Every test of this program uses a registry of its own, set before the first id is taken.
class OwnerRegistry : public ::testing::Environment {
public:
    void SetUp() override { dos::set_env("QV_OWNER_DIR", dir.path().c_str()); }
    dostest::TempDir dir;
};
OwnerRegistry* registry = static_cast<OwnerRegistry*>(::testing::AddGlobalTestEnvironment(new OwnerRegistry));

// A child reports its owner id in two bytes over the channel.
int16_t receive_id(Child& child) {
    unsigned char lo = static_cast<unsigned char>(child.receive());
    unsigned char hi = static_cast<unsigned char>(child.receive());
    return static_cast<int16_t>(lo | hi << 8);
}
int send_id(dostest::Channel& ch) {
    int16_t id = dos::owner_id();
    ch.send(static_cast<char>(id & 0xff));
    ch.send(static_cast<char>((id >> 8) & 0xff));
    ch.receive(); // stay alive until told to end
    return 0;
}

TEST(OwnerId, StableInRangeAndKeptInTheRegistry) {
    int16_t id = dos::owner_id();
    ASSERT_GE(id, 1);
    ASSERT_LE(id, dos::kMaxOwnerId);
    EXPECT_EQ(dos::owner_id(), id);
    EXPECT_EQ(dos::owner_registry_dir(), registry->dir.path());
    EXPECT_TRUE(dos::exists(registry->dir.file(std::to_string(id)).c_str()));
    EXPECT_TRUE(dos::owner_running(id));
}

TEST(OwnerId, RunningCopiesGetDistinctIds) {
    int16_t own = dos::owner_id();
    std::vector<std::unique_ptr<Child>> children;
    std::set<int16_t> ids{own};
    for (int i = 0; i < 12; ++i) {
        children.push_back(std::make_unique<Child>(send_id));
        ASSERT_TRUE(children.back()->started());
    }
    for (auto& c : children) {
        int16_t id = receive_id(*c);
        EXPECT_GE(id, 1);
        EXPECT_LE(id, dos::kMaxOwnerId);
        EXPECT_TRUE(ids.insert(id).second) << "id " << id << " given twice";
        EXPECT_TRUE(dos::owner_running(id));
    }
    for (auto& c : children) {
        c->send('x');
        EXPECT_EQ(c->wait(), 0);
    }
    EXPECT_TRUE(dos::owner_running(own));
}

TEST(OwnerId, AnEndedOrKilledOwnerNoLongerRuns) {
    dos::owner_id();
    Child ends(send_id);
    Child killed(send_id);
    int16_t a = receive_id(ends);
    int16_t b = receive_id(killed);
    ASSERT_NE(a, b);
    EXPECT_TRUE(dos::owner_running(a));
    EXPECT_TRUE(dos::owner_running(b));
    ends.send('x');
    ends.wait();
    killed.kill();
    EXPECT_FALSE(dos::owner_running(a));
    EXPECT_FALSE(dos::owner_running(b));
    // A later copy may take a freed id again; ids held stay unique.
    Child again(send_id);
    int16_t c = receive_id(again);
    EXPECT_NE(c, dos::owner_id());
    EXPECT_TRUE(dos::owner_running(c));
    again.send('x');
}

TEST(OwnerId, IdsOutsideTheRangeOrNeverTakenDoNotRun) {
    dos::owner_id();
    for (int16_t id : {int16_t(0), int16_t(-1), int16_t(-32768)}) EXPECT_FALSE(dos::owner_running(id)) << id;
    // An id whose registry file does not exist has no owner.
    int16_t unused = 1;
    while (dos::exists(registry->dir.file(std::to_string(unused)).c_str())) ++unused;
    EXPECT_FALSE(dos::owner_running(unused));
}

TEST(OwnerId, ChildOfACopyThatHoldsAnIdTakesItsOwn) {
    int16_t parent = dos::owner_id();
    Child child([&](dostest::Channel& ch) {
        // Before taking its own id the child sees the parent's as running and not as its own.
        bool parent_runs = dos::owner_running(parent);
        int16_t own = dos::owner_id();
        ch.send(parent_runs && own != parent && own >= 1 ? 'y' : 'n');
        return 0;
    });
    EXPECT_EQ(child.receive(), 'y');
    EXPECT_EQ(child.wait(), 0);
    EXPECT_EQ(dos::owner_id(), parent);
    EXPECT_TRUE(dos::owner_running(parent));
}

// A registry directory that others may write to without the sticky bit would let them replace a held
// id's file: no id is taken from it. A symbolic link is no registry either.
TEST(OwnerRegistry, OnlyADirectoryThatKeepsItsFilesServes) {
    dostest::TempDir dir;
    const struct {
        const char* what;
        mode_t mode; // 0: a symbolic link to a sound directory
        bool serves;
    } cases[] = {
        {"closed to others", 0700, true}, {"writable by all, sticky", 01777, true},
        {"writable by all", 0777, false}, {"writable by the group", 0770, false},
        {"a symbolic link", 0, false},
    };
    ASSERT_EQ(::mkdir(dir.file("sound").c_str(), 0700), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string registry = dir.file(std::string("r") + std::to_string(&c - cases));
        if (c.mode == 0) {
            ASSERT_EQ(::symlink(dir.file("sound").c_str(), registry.c_str()), 0);
        } else {
            ASSERT_EQ(::mkdir(registry.c_str(), 0700), 0);
            ASSERT_EQ(::chmod(registry.c_str(), c.mode), 0);
        }
        Child child([&](dostest::Channel& ch) {
            dos::set_env("QV_OWNER_DIR", registry.c_str());
            ch.send(dos::owner_id() != 0 ? 'y' : 'n');
            return 0;
        });
        EXPECT_EQ(child.receive(), c.serves ? 'y' : 'n');
        EXPECT_EQ(child.wait(), 0);
    }
}

// Ids are tried from the one the process id gives; entries that are no regular file of this user are
// passed over, and testing such an entry neither blocks nor frees its id.
TEST(OwnerRegistry, EntriesThatAreNoIdFileOfThisUserArePassedOver) {
    dostest::TempDir dir;
    Child child([&](dostest::Channel& ch) {
        dos::set_env("QV_OWNER_DIR", dir.path().c_str());
        int start = static_cast<int>(::getpid() % dos::kMaxOwnerId);
        auto nth = [&](int k) { return (start + k) % dos::kMaxOwnerId + 1; };
        int k = 0;
        if (::mkfifo(dir.file(std::to_string(nth(k++))).c_str(), 0666) != 0) return 1;
        int target = ::open(dir.file("elsewhere").c_str(), O_CREAT | O_WRONLY, 0644);
        if (target < 0) return 2;
        ::close(target);
        if (::symlink(dir.file("elsewhere").c_str(), dir.file(std::to_string(nth(k++))).c_str()) != 0)
            return 3;
        if (::geteuid() == 0) { // a file of another user: only root can make one here
            std::string foreign = dir.file(std::to_string(nth(k++)));
            int h = ::open(foreign.c_str(), O_CREAT | O_WRONLY, 0666);
            if (h < 0 || ::fchown(h, 65534, 65534) != 0) return 4;
            ::close(h);
        }
        ch.send(dos::owner_running(static_cast<int16_t>(nth(0))) ? 'r' : 'f'); // the pipe: taken to run
        ch.send(dos::owner_id() == nth(k) ? 'y' : 'n');
        return 0;
    });
    char running = child.receive(3000);
    char taken = child.receive(3000);
    if (running == '\0' || taken == '\0') child.kill(); // a child stuck on the pipe ends here
    EXPECT_EQ(running, 'r');
    EXPECT_EQ(taken, 'y');
    EXPECT_EQ(child.wait(), 0);
}

} // namespace
