/*
 * Checks that warnings and exceptions, but not ordinary lines, are kept in a bounded list even
 * while logging is off.
 */
#include "model/ExceptionHandler.h"

#include "model/Logger.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

TEST(ExceptionHandler, KeepsTheLastTenWarningsAndErrorsEvenWithTheLogOff) {
    ExceptionHandler::Clear();
    const bool wasLogging = Logger::CanLog();
    Logger::SetEnabled(false);
    Logger::Log("an ordinary line");
    // Eleven warnings and one exception make twelve entries, so the two oldest drop out and
    // warning 3 comes first.
    for (int i = 1; i <= 11; ++i)
        Logger::LogWarning("warning " + std::to_string(i));
    Logger::LogException(std::runtime_error("the last one"));
    Logger::SetEnabled(wasLogging);

    const auto entries = ExceptionHandler::ListLastExceptions();
    ASSERT_EQ(entries.size(), ExceptionHandler::MAX_ENTRIES);
    EXPECT_EQ(entries.front(), "warning 3");
    EXPECT_EQ(entries.back(), "the last one");
    ExceptionHandler::Clear();
}

} // namespace
} // namespace xb
