#pragma once
// The game-backend stand-in as the tests meet it: the real program, started
// for each test on a free loopback port with a fresh data folder, and a
// client that speaks its routes.

#include "support/TestEnvironment.h"
#include "testing/LocalServices.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace xb::server::test {

inline constexpr const char* kServerKey = testing::TEST_SERVER_KEY;
inline constexpr const char* kAdminKey = testing::TEST_ADMIN_KEY;

struct Reply {
    int status = 0;
    nlohmann::json body;
};

struct Account {
    std::string ticket;
    std::string playerId;
    std::string entityId;
    bool newlyCreated = false;
};

// A running stand-in with its own folder.
class BackendProcess {
public:
    // Settings beyond the tests' own, as command-line pairs.
    explicit BackendProcess(const std::vector<std::string>& extra = {});
    int Port() const { return service_->Port(); }
    pid_t Pid() const { return service_->Pid(); }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    std::filesystem::path LogFile() const { return folder_.Path() / "service.log"; }
    int Stop() { return service_->Stop(); }

private:
    xb::test::TempDir folder_;
    std::unique_ptr<testing::ChildService> service_;
};

class BackendClient {
public:
    explicit BackendClient(int port) : port_(port) {}
    Reply Get(const std::string& path, const std::string& ticket = {}) const;
    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = {}) const;
    Reply Put(const std::string& path, const nlohmann::json& body, const std::string& ticket = {}) const;
    // Any method, body and headers as they are.
    Reply Send(const std::string& method, const std::string& path, const std::string& body,
               const std::string& contentType, const std::vector<std::pair<std::string, std::string>>& headers) const;
    Reply Admin(const std::string& path, const nlohmann::json& body) const;

    // Logs in with a custom id, creating the account.
    Account Login(const std::string& customId) const;
    // A new account with its gamer tag bound.
    Account Player(const std::string& customId, const std::string& tag) const;

private:
    int port_;
};

class BackendTest : public ::testing::Test {
protected:
    BackendProcess backend;
    BackendClient client{backend.Port()};
};

// A ticket of the right form whose signature is made up.
std::string Forged(const std::string& ticket);

} // namespace xb::server::test
