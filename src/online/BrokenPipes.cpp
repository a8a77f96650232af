/*
 * Sets the signal's handling for the whole process, not one thread.
 */
#include "online/BrokenPipes.h"

#include <csignal>

namespace xb {

void IgnoreBrokenPipes() {
    std::signal(SIGPIPE, SIG_IGN);
}

} // namespace xb
