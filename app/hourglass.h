// The hourglass cursor for the length of a long operation: shown by the constructor, replaced by the
// arrow by the destructor.
#pragma once

#include "platform/win/constants.h"
#include "platform/win/system.h"

namespace quilvera {

class THourGlass {
public:
    THourGlass() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
    ~THourGlass() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
    THourGlass(const THourGlass&) = delete;
    THourGlass& operator=(const THourGlass&) = delete;
};

} // namespace quilvera
