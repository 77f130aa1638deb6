// The installer's tests: a distribution directory and a target in a scratch directory, the installer
// built as its application builds it, and a Program Manager stand-in whose answers a test chooses.
#pragma once

#include "install/installapp.h"
#include "install/installglobals.h"
#include "install/installlayout.h"
#include "install/resources.h"
#include "platform/dde/dde.h"
#include "platform/dos/dos.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/win/atom.h"
#include "platform/win/constants.h"
#include "platform/win/globalmem.h"
#include "platform/win/loop.h"
#include "platform/win/window.h"
#include "tools/szdd.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace installer {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

inline Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& p, const Bytes& data) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

inline std::string ReadText(const fs::path& p) {
    Bytes b = ReadBytes(p);
    return std::string(b.begin(), b.end());
}

// Some bytes that look like a program: compressible, with every byte value in it.
inline Bytes ProgramBytes() {
    Bytes b;
    for (int i = 0; i < 20000; ++i)
        b.push_back(static_cast<uint8_t>(i % 97 < 40 ? "\x7F"
                                                       "ELF quilvera "[i % 14]
                                                     : i % 256));
    return b;
}

inline Bytes Compressed(const Bytes& data) {
    Bytes out;
    szddpack::Compress(data, 0, out);
    return out;
}

// A Program Manager stand-in: answers the initiate, records the command texts and terminates, and
// acknowledges each command as the test says.
class FakeProgman : public WindowProcedure {
public:
    FakeProgman() { handle = RegisterWindowProcedure(this); }
    ~FakeProgman() override { UnregisterWindowProcedure(handle); }
    LRESULT WindowProc(UINT msg, WPARAM wParam, LPARAM lParam) override {
        HWND client = reinterpret_cast<HWND>(wParam);
        if (msg == WM_DDE_INITIATE) {
            ++initiates;
            if (answer)
                SendMessage(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(handle),
                            MAKELPARAM(GlobalAddAtom("PROGMAN"), GlobalAddAtom("PROGMAN")));
        } else if (msg == WM_DDE_EXECUTE) {
            WORD block = HIWORD(lParam);
            const char* text = static_cast<const char*>(GlobalLock(GlobalHandleFromWord(block)));
            executed.push_back(text != nullptr ? text : "<no block>");
            GlobalUnlock(GlobalHandleFromWord(block));
            pending.push_back({client, block});
            if (acks > 0) Release();
        } else if (msg == WM_DDE_TERMINATE) {
            ++terminates;
        }
        return 0;
    }
    // Posts the acknowledgements (acks of them, with status) of the commands held back.
    void Release() {
        for (auto [client, block] : pending)
            for (int i = 0; i < std::max(acks, 1); ++i)
                PostMessage(client, WM_DDE_ACK, reinterpret_cast<WPARAM>(handle), MAKELPARAM(status, block));
        pending.clear();
    }
    QWidget* NativeWidget() const override { return nullptr; }
    HWND ParentHandle() const override { return nullptr; }

    HWND handle;
    bool answer = true;
    int acks = 1; // acknowledgements per command; 0 holds them back until Release
    WORD status = DDE_FACK;
    int initiates = 0;
    int terminates = 0;
    std::vector<std::string> executed;
    std::vector<std::pair<HWND, WORD>> pending;
};

// A scratch directory with a distribution dir/dist and the default target dir/qvdemo; the installer
// built by installApp::InitMainWindow (or around a client the test makes), shown on a 640 x 480 desktop.
class InstallerTest : public OwlTest {
protected:
    void SetUp() override {
        OwlTest::SetUp();
        AddInstallResources();
        qvtest::SetDesktopSize(640, 480);
        qvtest::SetModalResponder([this](qvtest::ModalRequest& r) {
            if (onModal) onModal(r);
            return IDOK;
        });
        cwd = fs::current_path();
        root = fs::temp_directory_path() /
               ("qv-install-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        dist = root / "dist";
        target = root / "qvdemo";
        fs::create_directories(dist);
        std::string d = dist.string() + "/";
        std::memcpy(SourceDir, d.c_str(), d.size() + 1);
        InstallMessage = kWelcomeText;
        atoms = qvtest::GlobalAtomCount();
        blocks = qvtest::GlobalBlockCount();
        invalidFrees = qvtest::GlobalInvalidFreeCount();
    }
    void TearDown() override {
        qvtest::PumpMessages();
        app.reset();
        qvtest::PumpMessages();
        EXPECT_EQ(qvtest::GlobalAtomCount(), atoms) << "an atom was not deleted";
        EXPECT_EQ(qvtest::GlobalBlockCount(), blocks) << "a memory block was not freed";
        EXPECT_EQ(qvtest::GlobalInvalidFreeCount(), invalidFrees) << "a block was freed twice";
        qvtest::FailGlobalAllocAt(0);
        fs::current_path(cwd);
        fs::remove_all(root);
        qvtest::SetDesktopSize(0, 0);
        OwlTest::TearDown();
    }

    // Builds and shows the installer; with a client given, the frame is built around it as
    // installApp::InitMainWindow builds it around its own.
    void Start(InstallLayout* client = nullptr) {
        app = std::make_unique<installApp>();
        if (client == nullptr) {
            app->InitMainWindow();
        } else {
            auto* frame = new SDIDecFrame(nullptr, app->GetName(), client, true);
            app->SetMainWindow(frame);
        }
        frame = dynamic_cast<SDIDecFrame*>(app->GetMainWindow());
        ASSERT_NE(frame, nullptr);
        layout = dynamic_cast<InstallLayout*>(frame->GetClientWindow());
        ASSERT_NE(layout, nullptr);
        frameAlive = frame->AliveToken();
        ASSERT_TRUE(frame->Create());
        frame->ShowWindow(SW_SHOWNORMAL);
        qvtest::PumpMessages();
    }

    // Ends the installer that runs (if any) and clears the loop's quit, so that the next can start.
    void Stop() {
        app.reset();
        qvtest::PumpMessages();
        ClearQuit();
    }

    void SetTarget(const std::string& text) { layout->TargetEdit->SetText(text.c_str()); }
    void ClickStart() {
        qvtest::ClickControl(*layout->StartButton);
        qvtest::PumpMessages();
    }
    void ClickFinish() {
        qvtest::ClickControl(*layout->FinishButton);
        qvtest::PumpMessages();
    }
    // Whether the installer has ended: its main window is gone and the loop was told to quit.
    bool Ended() const { return frameAlive.expired() && QuitPosted(); }

    std::vector<qvtest::ModalRequest> Messages() const { return qvtest::Recorded().modals; }

    std::unique_ptr<installApp> app;
    SDIDecFrame* frame = nullptr;
    InstallLayout* layout = nullptr;
    std::weak_ptr<bool> frameAlive;
    std::function<void(qvtest::ModalRequest&)> onModal;
    fs::path cwd, root, dist, target;
    int atoms = 0, blocks = 0, invalidFrees = 0;
};

} // namespace installer
