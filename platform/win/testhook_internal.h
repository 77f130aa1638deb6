// Private to platform/win: the state behind the test hooks.
#pragma once

#include "platform/win/testhook.h"

namespace qvtest {

std::function<DWORD()>& TickSource();

struct DesktopOverride {
    int width = 0;
    int height = 0;
};
DesktopOverride& Desktop();

} // namespace qvtest
