#pragma once
// The two local services as the tests and the screen tests start them: each
// a child process on a free loopback port over plain HTTP, with its store and
// its log ("service.log") in a folder of the caller's, and the tests' keys.

#include "testing/ChildService.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server::testing {

inline constexpr const char* TEST_SERVER_KEY = "5e4e4e4e5e4e4e4e5e4e4e4e5e4e4e4e";
inline constexpr const char* TEST_ADMIN_KEY = "ad4d4d4dad4d4d4dad4d4d4dad4d4d4d";
// The backend's ticket key, which the maker is given as well, as a local run gives it.
inline constexpr const char* TEST_TICKET_KEY =
    "7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e7c4e";

// Settings beyond the tests' own go in `extra`, as command-line pairs, or
// in `settings`, merged into the service's settings file.
std::unique_ptr<ChildService> StartTestBackend(const std::filesystem::path& folder,
                                               const std::vector<std::string>& extra = {});
std::unique_ptr<ChildService> StartTestMaker(const std::filesystem::path& folder, int backendPort,
                                             const std::vector<std::string>& extra = {},
                                             const nlohmann::json& settings = nlohmann::json::object());

} // namespace xb::server::testing
