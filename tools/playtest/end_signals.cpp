#include "end_signals.h"

#include <atomic>
#include <csignal>

namespace playtest {
namespace {

std::atomic<bool> hasCome = false;

void Note(int) { hasCome = true; }

} // namespace

void CatchEndSignals() {
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction action{};
        sigaction(signal, nullptr, &action);
        // A run started in the background of a shell ignores SIGINT, and so does the game.
        if (action.sa_handler != SIG_DFL) continue;
        action.sa_handler = Note;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

bool HasEndSignalCome() { return hasCome; }

} // namespace playtest
