// Windows: creation order and set-up, placement, dispatch through response tables, default processing,
// painting and deletion.
#include "platform/owl/controls.h"
#include "platform/owl/framewin.h"
#include "platform/owl/gdi.h"
#include "platform/owl/tests/support/fixture.h"
#include "platform/owl/window.h"

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> events;

class LoggingChild : public TWindow {
public:
    LoggingChild(TWindow* parent, std::string name) : TWindow(parent), Name(std::move(name)) {
        Attr.W = 20;
        Attr.H = 10;
    }
    ~LoggingChild() override { events.push_back("~" + Name); }
    void SetupWindow() override {
        TWindow::SetupWindow();
        events.push_back("setup " + Name);
    }
    std::string Name;
};

class LoggingParent : public TFrameWindow {
public:
    LoggingParent() : TFrameWindow(nullptr, "parent") {
        a = new LoggingChild(this, "a");
        b = new LoggingChild(this, "b");
        c = new LoggingChild(this, "c");
        hidden = new LoggingChild(this, "manual");
        hidden->DisableAutoCreate();
        Attr.W = 200;
        Attr.H = 100;
    }
    void SetupWindow() override {
        TFrameWindow::SetupWindow();
        childrenExistedAfterBase = a->HWindow != nullptr && b->HWindow != nullptr && c->HWindow != nullptr;
        events.push_back("setup parent");
    }
    LoggingChild *a, *b, *c, *hidden;
    bool childrenExistedAfterBase = false;
};

using WindowTest = OwlTest;

TEST_F(WindowTest, ChildrenAreCreatedInConstructionOrderBeforeTheOwnSetUp) {
    events.clear();
    auto* frame = new LoggingParent;
    ASSERT_TRUE(frame->Create());
    EXPECT_EQ(events, (std::vector<std::string>{"setup a", "setup b", "setup c", "setup parent"}));
    EXPECT_TRUE(frame->childrenExistedAfterBase);
    EXPECT_EQ(frame->hidden->HWindow, nullptr);
    // A child created on its own before its parent has a screen window waits for the parent.
    TFrameWindow orphanParent(nullptr, "x");
    LoggingChild early(&orphanParent, "early");
    EXPECT_FALSE(early.Create());
    events.clear();
    delete frame;
    EXPECT_EQ(events, (std::vector<std::string>{"~a", "~b", "~c", "~manual"}));
}

} // namespace
