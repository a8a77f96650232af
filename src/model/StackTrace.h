#pragma once
// The call stack of the calling thread as readable lines (function, file and
// line where the build keeps line tables), for error reports: C++ exceptions
// carry no trace, so a handler records where the failure was caught.

#include <cstddef>
#include <string>

namespace xb {

// At most `maxFrames` frames, innermost first, leaving out this function's own.
std::string StackTraceHere(std::size_t maxFrames = 32);

} // namespace xb
