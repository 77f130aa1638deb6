// TClipboard: opens the clipboard for a window for as long as the object lives (text only).
#pragma once

#include "platform/win/clipboard.h"

#include <string>

class TClipboard {
public:
    explicit TClipboard(HWND owner) { Open = OpenClipboard(owner) != FALSE; }
    ~TClipboard() {
        if (Open) CloseClipboard();
    }
    TClipboard(const TClipboard&) = delete;
    TClipboard& operator=(const TClipboard&) = delete;
    bool IsOpen() const { return Open; }
    bool IsClipboardFormatAvailable(UINT format) const {
        return ::IsClipboardFormatAvailable(format) != FALSE;
    }
    bool EmptyClipboard() { return ::EmptyClipboard() != FALSE; }
    void SetText(const std::string& ansi) { SetClipboardText(ansi); }
    std::string GetText() const { return GetClipboardText(); }

private:
    bool Open;
};
