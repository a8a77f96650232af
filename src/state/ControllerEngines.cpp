/*
 * Keeps one process-wide set of engines behind a mutex; Get copies it out and Attach swaps it
 * whole, so readers never see a mixture.
 */
#include "state/ControllerEngines.h"

#include "model/Logger.h"

#include <mutex>

namespace xb {
namespace {

std::mutex& EnginesMutex() {
    static std::mutex mutex;
    return mutex;
}

// Call with EnginesMutex held, since the reference is to the shared set itself.
ControllerEngines& Attached() {
    static ControllerEngines engines;
    return engines;
}

} // namespace

ControllerEngines ControllerEngines::Get() {
    std::lock_guard lock(EnginesMutex());
    return Attached();
}

void ControllerEngines::Attach(ControllerEngines engines) {
    std::lock_guard lock(EnginesMutex());
    Attached() = std::move(engines);
}

void ControllerEngines::LogSkipped(const std::string& step, const char* engine) {
    Logger::Log(step + " skipped: no " + engine + " is attached");
}

} // namespace xb
