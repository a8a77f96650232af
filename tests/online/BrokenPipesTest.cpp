// The start-up's signal disposition: a write to a socket whose other end has
// closed fails with EPIPE, and the program goes on.

#include "online/BrokenPipes.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

namespace xb {
namespace {

TEST(BrokenPipesDeathTest, AWriteToASocketClosedAtTheOtherEndFailsAndTheProgramGoesOn) {
    EXPECT_EXIT(
        {
            // Reset as at a program's start: the httplib servers of other tests here ignore SIGPIPE already.
            std::signal(SIGPIPE, SIG_DFL);
            IgnoreBrokenPipes();
            int ends[2];
            if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0) std::_Exit(2);
            close(ends[1]);
            const bool failed = write(ends[0], "x", 1) == -1 && errno == EPIPE;
            std::_Exit(failed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace xb
