/*
 * Sends each message through Write, which records warnings and errors with ExceptionHandler, then
 * passes the line to the sink or standard error if logging is on. The switch is atomic; the sink
 * is guarded by a mutex.
 */
#include "model/Logger.h"

#include "model/ExceptionHandler.h"

#include <atomic>
#include <iostream>
#include <mutex>

namespace xb {
namespace {

#ifdef XB_DEBUG_LOG
std::atomic<bool> enabled{true};
#else
std::atomic<bool> enabled{false};
#endif

std::mutex sinkMutex;
Logger::Sink sink;

void Write(LogLevel level, const std::string& message) {
    // Comes before the enabled test, so problems are recorded even with logging off.
    if (level != LogLevel::Info) ExceptionHandler::Record(message);
    if (!enabled.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(sinkMutex);
    // The sink runs with the lock held, so it must not log or call SetSink itself.
    if (sink) {
        sink(level, message);
        return;
    }
    static constexpr const char* prefixes[] = {"[info] ", "[warning] ", "[error] "};
    // Indexed by level, so the prefixes must keep LogLevel's order.
    std::cerr << prefixes[static_cast<int>(level)] << message << '\n';
}

} // namespace

void Logger::Log(const std::string& message) { Write(LogLevel::Info, message); }
void Logger::LogWarning(const std::string& message) { Write(LogLevel::Warning, message); }
void Logger::LogError(const std::string& message) { Write(LogLevel::Error, message); }

void Logger::LogException(const std::exception& e) noexcept {
    // Copying the text or running the sink may throw, which would terminate a noexcept function.
    try {
        Write(LogLevel::Error, e.what());
    } catch (...) {
    }
}

bool Logger::CanLog() { return enabled.load(std::memory_order_relaxed); }
void Logger::SetEnabled(bool on) { enabled.store(on); }

void Logger::SetSink(Sink newSink) {
    std::lock_guard lock(sinkMutex);
    sink = std::move(newSink);
}

} // namespace xb
