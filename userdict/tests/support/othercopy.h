// Test support: the other running copy of the program on a private dictionary, in a child process
// (dostest::Child), driven by single-byte requests over its channel.
#pragma once

#include "platform/dos/tests/support/child.h"

#include <string>

namespace udtest {

// Opens the dictionary name with a UserDict of its own, sends 'o' and then answers requests on the card
// whose key is key, looked up anew for each request:
//   'l'  lock it and keep the lock             'r'  release the lock kept by 'l'
//   'd'  delete it                             't'  try to lock it, releasing at once
//   'u'  lock it and change its second field to "by the other copy"
//   's'  send the first byte of its second field
// Answers: '+' done, '-' refused, '?' when a step after the lock failed ('s' answers the byte, or '?'
// without a card). Any other request ends the copy with 0; a dictionary that does not open, with 1.
int OtherCopy(dostest::Channel& channel, const std::string& name, const std::string& key);

} // namespace udtest
