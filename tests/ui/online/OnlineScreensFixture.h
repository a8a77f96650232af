#pragma once
// The online screens over a career of the real game, against both local
// services: the device logs in to the backend as the app does at start-up
// and gets its online account; the test then opens an online route on top
// of the hub and drives it as a player would.

#include "testing/LocalServices.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AbstractScreen.h"

#include <QString>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace xb::test {

// The online clients as a fresh process has them: no addresses, no login, no
// cached account, no service found unreachable.
void ForgetTheOnlineClients();

class OnlineScreensFixture : public ::testing::Test {
protected:
    // `makerRules` are merged into the maker's built-in rules (its energies, events...).
    explicit OnlineScreensFixture(const nlohmann::json& makerRules = nullptr);
    ~OnlineScreensFixture() override;

    // The backend login of start-up, with its online account.
    void LogIn();
    AbstractScreen* Open(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr);
    template <class Screen> Screen* Top() const { return qobject_cast<Screen*>(scene.Top()); }
    // Until the top screen's loading layer is gone, letting the services answer.
    void Settle();
    // Until every request asked for so far has been answered on the main
    // thread: a screen's reload on return lands before the test reads it.
    void LetRequestsLand();
    void Click(const char* name);
    void Type(const char* field, const QString& text);
    QString Text(const char* name) const;
    QObject* Find(const char* name) const;
    QString Toast() const { return scene.stack.ShownToast(); }
    std::string Ticket() const;
    std::string GamerTag() const;
    // A GET of the maker's API as the device's account.
    nlohmann::json MakerGet(const std::string& path) const;
    std::string MakerUrl() const;
    std::string BackendUrl() const;
    // A second backend player, with his online account and team, whose tag the user can play.
    std::string AnotherCoach(const std::string& customId);
    // A POST of the maker's API as the device's account, its fields after the ticket.
    nlohmann::json MakerPost(const std::string& path, std::vector<std::pair<std::string, std::string>> fields);
    // The same as the account of another session ticket.
    nlohmann::json MakerPostAs(const std::string& ticket, const std::string& path,
                               std::vector<std::pair<std::string, std::string>> fields);
    // The session ticket of the other coach `customId` (see AnotherCoach).
    std::string CoachTicket(const std::string& customId);
    // Moves the maker server's clock on; the new time, in milliseconds.
    long long AdvanceMakerClock(long long ms);
    // Puts one item of the reward catalogue into the device player's backend inventory.
    void GrantReward(const std::string& itemId);
    // Sets a title-data value on the backend and reloads the device's title data.
    void SetTitleData(const std::string& key, const std::string& value);
    // Both services stop, as a server going down does; their stores stay.
    void StopServices();
    // Both start again on their ports, over the same stores.
    void StartServicesAgain();

    TempDir backendFolder;
    TempDir makerFolder;
    std::unique_ptr<server::testing::ChildService> backend;
    std::unique_ptr<server::testing::ChildService> maker;
    HubCareer career;
    HubScene scene;

private:
    nlohmann::json makerSettings_;
    int backendPort_ = 0;
    int makerPort_ = 0;
};

} // namespace xb::test
