/*
 * Carries requests to the backend started for a test and turns its answers into a status and JSON.
 * Get, Post, Put and Admin all end in Send and differ in the method and in the header that holds
 * the ticket or the admin key. Login and Player build on those calls and report a failed step
 * through non-fatal expectations, so the calling test runs on.
 */
#include "BackendFixture.h"

#include <httplib.h>

namespace xb::server::test {

// folder_ is declared before service_, so the folder exists when the service starts and outlives
// it on destruction.
BackendProcess::BackendProcess(const std::vector<std::string>& extra)
    : service_(testing::StartTestBackend(folder_.Path(), extra)) {}

Reply BackendClient::Send(const std::string& method, const std::string& path, const std::string& body,
                          const std::string& contentType,
                          const std::vector<std::pair<std::string, std::string>>& headers) const {
    httplib::Client http("127.0.0.1", port_);
    http.set_read_timeout(10);
    httplib::Headers sent;
    for (const auto& [name, value] : headers) sent.emplace(name, value);
    // A GET drops the body and content type, and whatever is neither GET nor POST goes out as PUT.
    httplib::Result result = method == "GET"    ? http.Get(path.c_str(), sent)
                             : method == "POST" ? http.Post(path.c_str(), sent, body, contentType.c_str())
                                                : http.Put(path.c_str(), sent, body, contentType.c_str());
    // No response at all gives status 0 and a null body.
    if (!result) return {};
    // With exceptions off, a body that is not JSON becomes a discarded value and the status still
    // reaches the test.
    Reply reply{result->status, nlohmann::json::parse(result->body, nullptr, false)};
    return reply;
}

namespace {

std::vector<std::pair<std::string, std::string>> TicketHeader(const std::string& ticket) {
    if (ticket.empty()) return {};
    return {{"X-Authorization", ticket}};
}

} // namespace

Reply BackendClient::Get(const std::string& path, const std::string& ticket) const {
    return Send("GET", path, "", "", TicketHeader(ticket));
}

Reply BackendClient::Post(const std::string& path, const nlohmann::json& body, const std::string& ticket) const {
    return Send("POST", path, body.dump(), "application/json", TicketHeader(ticket));
}

Reply BackendClient::Put(const std::string& path, const nlohmann::json& body, const std::string& ticket) const {
    return Send("PUT", path, body.dump(), "application/json", TicketHeader(ticket));
}

Reply BackendClient::Admin(const std::string& path, const nlohmann::json& body) const {
    return Send("POST", path, body.dump(), "application/json", {{"X-Admin-Key", kAdminKey}});
}

Account BackendClient::Login(const std::string& customId) const {
    const auto reply = Post("/login/custom", {{"titleId", "XB21"}, {"customId", customId}, {"create", true}});
    EXPECT_EQ(reply.status, 200) << reply.body;
    // The expectation above does not end the function, and at() would throw on a body without
    // these members.
    if (reply.status != 200) return {};
    return {reply.body.at("ticket"), reply.body.at("playerId"), reply.body.at("entity").at("id"),
            reply.body.at("newlyCreated")};
}

Account BackendClient::Player(const std::string& customId, const std::string& tag) const {
    Account account = Login(customId);
    const auto named = Put("/player/display-name", {{"displayName", tag}}, account.ticket);
    EXPECT_EQ(named.status, 200) << named.body;
    return account;
}

std::string Forged(const std::string& ticket) {
    std::string forged = ticket;
    // A final '0' becomes '1' and anything else becomes '0', so the result always differs while
    // keeping its length. The ticket must not be empty.
    forged.back() = forged.back() == '0' ? '1' : '0';
    return forged;
}

} // namespace xb::server::test
