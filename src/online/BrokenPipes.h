#pragma once
// A write to a socket whose other end has closed raises SIGPIPE, and SIGPIPE
// ends a process unless it is ignored. Every program that talks HTTP ignores
// it once at start-up, so that such a write fails as an error (EPIPE) that
// the caller handles, and never kills the program without a word.

namespace xb {

void IgnoreBrokenPipes();

} // namespace xb
