/*
 * Runs a test body in a forked copy of the test program, joined to it by two pipes, one for each
 * direction, and manages scratch directories. The parent keeps its two pipe ends in a Channel,
 * while the child runs the body on the other two and exits with its result. wait() collects the
 * exit status once and remembers it; kill() and the destructor go through it too.
 */
#include "platform/dos/tests/support/child.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dostest {

bool Channel::send(char message) {
    for (;;) {
        ssize_t r = ::write(out_, &message, 1);
        if (r == 1) return true;
        if (r < 0 && errno == EINTR) continue;
        return false;
    }
}

char Channel::receive(int timeout_ms) {
    struct pollfd p {};
    p.fd = in_;
    p.events = POLLIN;
    for (;;) {
        int r = ::poll(&p, 1, timeout_ms);
        // An interrupted poll starts again with the full timeout.
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return '\0';
        char c = '\0';
        ssize_t n = ::read(in_, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        return n == 1 ? c : '\0';
    }
}

Child::Child(const std::function<int(Channel&)>& body) {
    // A message to a child that has ended must fail, not end the test program.
    ::signal(SIGPIPE, SIG_IGN);
    int to_child[2];
    int to_parent[2];
    if (::pipe2(to_child, O_CLOEXEC) != 0) return;
    if (::pipe2(to_parent, O_CLOEXEC) != 0) {
        ::close(to_child[0]);
        ::close(to_child[1]);
        return;
    }
    pid_t pid = ::fork();
    // Each process closes the ends it does not use. A parent that kept its copy of the child's
    // write end would not see the pipe close when the child ends, and receive() would sit out its
    // timeout.
    if (pid == 0) {
        ::close(to_child[1]);
        ::close(to_parent[0]);
        Channel channel(to_child[0], to_parent[1]);
        int result = body(channel);
        ::_exit(result & 0xff);
    }
    ::close(to_child[0]);
    ::close(to_parent[1]);
    if (pid < 0) {
        ::close(to_child[1]);
        ::close(to_parent[0]);
        return;
    }
    pid_ = pid;
    channel_ = Channel(to_parent[0], to_child[1]);
}

Child::~Child() {
    if (pid_ > 0 && !reaped_) kill();
}

int Child::wait() {
    if (pid_ <= 0) return -1;
    if (!reaped_) {
        int status = 0;
        pid_t r;
        do {
            r = ::waitpid(pid_, &status, 0);
        } while (r < 0 && errno == EINTR);
        // Set even when waitpid fails, so the pid, which the system may reuse, is not signalled or
        // waited for again.
        reaped_ = true;
        status_ = r == pid_ && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

void Child::kill() {
    if (pid_ <= 0 || reaped_) return;
    ::kill(pid_, SIGKILL);
    wait();
}

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qvtest-XXXXXX").string();
    // mkdtemp replaces the X characters in place. On failure path_ stays empty and the destructor
    // removes nothing.
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempDir::~TempDir() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

} // namespace dostest
