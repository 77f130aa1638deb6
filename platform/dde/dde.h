// Dynamic data exchange between windows of the program: the messages (platform/win/messages.h), their
// parameters, and the acknowledgement's status word.
//
// A conversation runs on posted and sent window messages, with global atoms (platform/win/atom.h) for
// the names and global memory blocks (platform/win/globalmem.h) for the command texts:
//
// | message          | wParam        | lParam                                    | sent or posted     |
// |------------------|---------------|-------------------------------------------|--------------------|
// | WM_DDE_INITIATE  | client window | MAKELPARAM(application atom, topic atom)  | sent to all        |
// |                  |               | (0 for either: any)                       | top-level windows  |
// | WM_DDE_ACK       | server window | MAKELPARAM(application atom, topic atom), | sent, inside the   |
// | (to an initiate) |               | new atoms that the client deletes         | initiate           |
// | WM_DDE_EXECUTE   | client window | MAKELPARAM(0, command block handle)       | posted             |
// | WM_DDE_ACK       | server window | MAKELPARAM(status, command block handle)  | posted             |
// | (to an execute)  |               |                                           |                    |
// | WM_DDE_TERMINATE | sender window | 0                                         | posted, answered   |
// |                  |               |                                           | with a terminate   |
//
// The command block holds the command text, NUL-ended; the client allocates it (GMEM_DDESHARE), the
// server reads it and does not free it, and the client frees it when the acknowledgement comes (or
// when posting the execute fails). A server that cannot post its acknowledgement frees the block.
#pragma once

#include "platform/win/types.h"

// Status bits of an acknowledgement (the low byte is the server's own return code).
inline constexpr WORD DDE_FACK = 0x8000;  // the command was carried out
inline constexpr WORD DDE_FBUSY = 0x4000; // the server was busy
inline constexpr WORD DDE_APPSTATUS = 0x00FF;
