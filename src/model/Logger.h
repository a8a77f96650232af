#pragma once
// The debug log. Only debug builds write anything; tests may switch it on and
// capture the lines through a sink of their own.

#include <exception>
#include <functional>
#include <string>

namespace xb {

enum class LogLevel { Info, Warning, Error };

class Logger {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    // Never throws.
    static void LogException(const std::exception& e) noexcept;

    static bool CanLog();
    static void SetEnabled(bool enabled);
    // Replaces where lines go (the host's log, a test's capture); nullptr restores standard error.
    static void SetSink(Sink sink);
};

} // namespace xb
