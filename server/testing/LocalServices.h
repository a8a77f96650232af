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

// Settings beyond the tests' own go in `extra`, as command-line pairs, or
// in `settings`, merged into the service's settings file.
std::unique_ptr<ChildService> StartTestBackend(const std::filesystem::path& folder,
                                               const std::vector<std::string>& extra = {});
// The ticket key of the test backend on `backendPort`: one of its data
// folder's own, so that a ticket a test kept holds on no other test's
// backend, and a backend started again on its data keeps its tickets. The maker started
// for that backend is given it too, as a local run gives it. Empty for a
// port no test backend listens on.
std::string TestTicketKey(int backendPort);
std::unique_ptr<ChildService> StartTestMaker(const std::filesystem::path& folder, int backendPort,
                                             const std::vector<std::string>& extra = {},
                                             const nlohmann::json& settings = nlohmann::json::object());

} // namespace xb::server::testing
