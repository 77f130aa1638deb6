// Test support: a second running copy of the program (a forked child with a message channel) and
// scratch directories.
#pragma once

#include <functional>
#include <string>

namespace dostest {

// One end of the channel between a test and its child: single-byte messages.
class Channel {
public:
    Channel(int in, int out) : in_(in), out_(out) {}
    // Sends one byte; false when the other side is gone.
    bool send(char message);
    // Waits up to timeout_ms for one byte; '\0' when none came (timeout or the other side is gone).
    char receive(int timeout_ms = 10000);

private:
    int in_;
    int out_;
};

// A forked child that runs body(channel) and ends with its result as exit status (0..255). The child
// leaves through _exit, so it runs no destructors of the test process and no exit handlers.
class Child {
public:
    explicit Child(const std::function<int(Channel&)>& body);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid_ > 0; }
    Channel& channel() { return channel_; }
    bool send(char message) { return channel_.send(message); }
    char receive(int timeout_ms = 10000) { return channel_.receive(timeout_ms); }

    // Waits for the end of the child; its exit status, or -1 when it did not exit normally.
    int wait();
    // Ends the child at once with SIGKILL (a copy that dies without closing anything) and reaps it.
    void kill();

private:
    int pid_ = -1;
    Channel channel_{-1, -1};
    bool reaped_ = false;
    int status_ = -1;
};

// A fresh directory under the system's temporary directory, removed with its content at the end.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // path() + "/" + name
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace dostest
