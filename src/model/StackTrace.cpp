// GCC's libbacktrace reads the line tables, so frames name their file and line.
#define BOOST_STACKTRACE_USE_BACKTRACE
#include "model/StackTrace.h"

#include <boost/stacktrace.hpp>

namespace xb {

std::string StackTraceHere(std::size_t maxFrames) {
    return boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, maxFrames));
}

} // namespace xb
