// Test support: a change cut short at each of its writes, as by the death of the copy making it.
//
// A cut is a second running copy (a forked child) that opens the files, makes its k-th file write and every
// later one fail (dos::fail_writes_from), runs the change and leaves through _exit without closing anything:
// from its k-th write on, nothing it does reaches the files, as when its process is killed there. sweep()
// cuts the change at every k from 1 to the number of writes the change makes when nothing fails, each time
// from the same files, and hands every outcome to the caller's check.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "isam/tests/dbfixture.h"
#include "platform/dos/dos.h"
#include "platform/dos/tests/support/child.h"

namespace crashpoint {

// The bytes of a set of files and of the journals beside them; restore() puts every file back as it was,
// removing the ones that were absent.
class Files {
public:
    explicit Files(const std::vector<std::string>& paths) {
        for (const std::string& p : paths)
            for (const std::string& path : {p, p + "-journal"}) {
                bool there = dos::exists(path.c_str());
                saved_.push_back({path, there, there ? dbtest::read_file(path) : std::vector<uint8_t>()});
            }
    }
    void restore() const {
        for (const Saved& f : saved_) {
            if (f.there)
                dbtest::write_file(f.path, f.bytes);
            else if (dos::exists(f.path.c_str()))
                dos::remove_file(f.path.c_str());
        }
    }

private:
    struct Saved {
        std::string path;
        bool there;
        std::vector<uint8_t> bytes;
    };
    std::vector<Saved> saved_;
};

struct Change {
    std::function<void()> open; // run in the copy before its writes start failing
    std::function<bool()> run;  // the change; true when it reports success
};

enum class Outcome { done, failed, died };

inline const char* name(Outcome o) {
    return o == Outcome::done ? "done" : o == Outcome::failed ? "failed" : "died";
}

// Runs the change in another copy whose writes fail from the k-th on (k = 0: none fails), which then ends
// without closing anything. With writes given, the number of writes the change made.
inline Outcome cut(const Change& change, int k, int* writes = nullptr) {
    dostest::Child child([&](dostest::Channel& ch) {
        dos::set_lock_pause(0);
        change.open();
        dos::clear_faults();
        if (k > 0) dos::fail_writes_from(k);
        bool done = change.run();
        int made = dos::call_count(dos::Fault::write);
        for (int i = 0; i < 4; ++i) ch.send(static_cast<char>((made >> (8 * i)) & 0xff));
        return done ? 10 : 11;
    });
    int count = 0;
    for (int i = 0; i < 4; ++i)
        count |= static_cast<int>(static_cast<unsigned char>(child.receive())) << (8 * i);
    int status = child.wait();
    if (writes != nullptr) *writes = count;
    return status == 10 ? Outcome::done : status == 11 ? Outcome::failed : Outcome::died;
}

// For every k from 1 to the change's number of writes: the files as they were, the change cut at its k-th
// write, then check(k, outcome) on the files it left.
inline void sweep(const Files& files, const Change& change, const std::function<void(int, Outcome)>& check) {
    files.restore();
    int writes = 0;
    ASSERT_EQ(cut(change, 0, &writes), Outcome::done) << "the change does not succeed when nothing fails";
    ASSERT_GT(writes, 0);
    for (int k = 1; k <= writes; ++k) {
        SCOPED_TRACE(testing::Message() << "cut at write " << k << " of " << writes);
        files.restore();
        Outcome o = cut(change, k);
        ASSERT_NE(o, Outcome::died);
        check(k, o);
        if (testing::Test::HasFatalFailure()) return;
    }
}

} // namespace crashpoint
