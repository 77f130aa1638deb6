// InstallLayout: the Program Manager conversation.
#include "install/filetable.h"
#include "install/installglobals.h"
#include "install/installlayout.h"
#include "install/samedir.h"
#include "platform/dde/dde.h"
#include "platform/dde/progcmd.h"
#include "platform/dos/dos.h"
#include "platform/win/atom.h"
#include "platform/win/msgbox.h"
#include "platform/win/window.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace installer {

namespace {

constexpr const char* kService = "PROGMAN";
constexpr const char* kGroupName = "Quilvera";
constexpr const char* kItemName = "Quilvera\nDEMO V2.0";

// printf-style formatting of the two commands into a string of the length they need.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    int n = std::snprintf(nullptr, 0, format, args...);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(out.data(), out.size() + 1, format, args...);
    return out;
}

} // namespace

void InstallLayout::DdeInitiate() {
    if (Partner != 0) DdeTerminate(); // a conversation left from an attempt that did not get through
    ATOM application = GlobalAddAtom(kService);
    ATOM topic = GlobalAddAtom(kService);
    Initiating = true;
    ::SendMessage(HWND_BROADCAST, WM_DDE_INITIATE, reinterpret_cast<WPARAM>(HWindow),
                  MAKELPARAM(application, topic));
    Initiating = false;
    GlobalDeleteAtom(application);
    GlobalDeleteAtom(topic);
}

void InstallLayout::EvDdeAck(HWND sender, WORD low, WORD high) {
    if (Initiating) {
        // An answer to the initiate: its atoms are ours to delete. The first server that answers is
        // the partner; a conversation that another one opens is ended at once.
        GlobalDeleteAtom(low);
        GlobalDeleteAtom(high);
        uintptr_t value = HandleValue(sender);
        if (Partner == 0 && value > 0 && value <= 0x7FFF)
            Partner = static_cast<int16_t>(value);
        else if (value != static_cast<uintptr_t>(Partner))
            ::PostMessage(sender, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(HWindow), 0);
        return;
    }
    // The answer to the command: only the partner's acknowledgement of the block that waits frees it,
    // once. A positive one ends the installer; a negative one is reported, and the installer stays.
    if (Partner == 0 || HandleValue(sender) != static_cast<uintptr_t>(Partner) || PendingCommand == nullptr ||
        high != GlobalHandleWord(PendingCommand))
        return;
    GlobalFree(PendingCommand);
    PendingCommand = nullptr;
    DdeTerminate();
    if ((low & DDE_FACK) == 0) {
        Report(std::string(kRefusedText) + "\n" + TargetDirectory(), kErrorCaption);
        return;
    }
    CloseInstaller();
}

bool InstallLayout::CheckTargetForRegistration(const std::string& target) {
    const char* refusal = target.find('"') != std::string::npos   ? kQuoteRefusal
                          : target.find('%') != std::string::npos ? kPercentRefusal
                                                                  : nullptr;
    if (refusal == nullptr) return true;
    Report(std::string(refusal) + "\n" + target, kErrorCaption);
    return false;
}

void InstallLayout::AddProgramGroup() {
    std::string target = TargetDirectory();
    std::string program = PathIn(target, kProgramFile);
    std::string icon = PathIn(target, kIconFile);
    if (!dos::exists(icon.c_str())) icon = program;
    std::string programField, iconField;
    if (!QuoteProgmanArgument(program, programField) || !QuoteProgmanArgument(icon, iconField)) {
        CheckTargetForRegistration(target);
        DdeTerminate();
        return;
    }
    std::string commands = Format("[CreateGroup(%s)]", kGroupName) +
                           Format("[AddItem(%s,%s,%s)]", programField.c_str(), kItemName, iconField.c_str());
    DdeExecute(commands.c_str());
}

void InstallLayout::DdeExecute(const char* commands) {
    size_t length = std::strlen(commands);
    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE | GMEM_MOVEABLE, length + 1);
    if (block == nullptr) {
        MessageBox(HWindow, "Not enough memory", kDdeCaption, MB_OK);
        DdeTerminate();
        return;
    }
    if (Partner == 0) {
        GlobalFree(block);
        MessageBox(HWindow, "No server initiated", kDdeCaption, MB_OK);
        return;
    }
    std::memcpy(GlobalLock(block), commands, length + 1);
    GlobalUnlock(block);
    if (!::PostMessage(HandleFromValue(static_cast<uintptr_t>(Partner)), WM_DDE_EXECUTE,
                       reinterpret_cast<WPARAM>(HWindow), MAKELPARAM(0, GlobalHandleWord(block)))) {
        GlobalFree(block);
        DdeTerminate();
        return;
    }
    PendingCommand = block;
}

void InstallLayout::DdeTerminate() {
    HWND partner = HandleFromValue(static_cast<uintptr_t>(static_cast<uint16_t>(Partner)));
    Partner = 0;
    if (partner != nullptr && IsWindow(partner))
        ::PostMessage(partner, WM_DDE_TERMINATE, reinterpret_cast<WPARAM>(HWindow), 0);
}

} // namespace installer
