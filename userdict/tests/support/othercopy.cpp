/*
 * Runs a blocking request loop on one dictionary, sending a byte back for each request served, so
 * the test knows a step is over before it goes on.
 */
#include "userdict/tests/support/othercopy.h"

#include "platform/dos/dos.h"
#include "userdict/usercard.h"
#include "userdict/userdict.h"

#include <memory>

namespace udtest {

int OtherCopy(dostest::Channel& channel, const std::string& name, const std::string& key) {
    dos::set_lock_pause(0);
    UserDict dict(name.c_str());
    if (!dict.IsOpen()) return 1;
    std::unique_ptr<UserCard> held;
    channel.send('o');
    for (;;) {
        const char request = channel.receive();
        // Looked up before the request is examined, so after a delete card is null and 'l', 'd',
        // 't' and 'u' all keep '-'.
        std::unique_ptr<UserCard> card(dict.Find(key.c_str(), true));
        char answer = '-';
        switch (request) {
        case 'l':
            if (card && dict.Lock(card.get()) == 0) {
                // Outlives this pass of the loop, since 'r' releases through the same card object
                // that was locked.
                held = std::move(card);
                answer = '+';
            }
            break;
        case 'r':
            answer = held && dict.Release(held.get()) == 0 ? '+' : '-';
            // Dropped even when the release failed, so a second 'r' answers '-'.
            held.reset();
            break;
        case 'd':
            answer = card && dict.Delete(*card) == 0 ? '+' : '-';
            break;
        case 't':
            if (card && dict.Lock(card.get()) == 0) answer = dict.Release(card.get()) == 0 ? '+' : '?';
            break;
        case 'u':
            if (card && dict.Lock(card.get()) == 0) {
                card->SetField(1, "by the other copy");
                answer = dict.Update(card.get()) == 0 ? '+' : '?';
            }
            break;
        case 's':
            answer = card ? card->Field(1)[0] : '?';
            break;
        default:
            // Sends no answer: the caller waits for the exit code instead.
            return 0;
        }
        channel.send(answer);
    }
}

} // namespace udtest
