#pragma once
// The maker server as the tests meet it: the game-backend stand-in and the
// real xb-maker, each on a free loopback port with a fresh folder, spoken to
// through the game's own maker-server client.

#include "BackendFixture.h"
#include "StoreFixture.h"
#include "online/VelkornApiHelper.h"
#include "store/WorkerPool.h"
#include "testing/ThrowawayPostgres.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb::server::test {

// Times on the maker's admin clock, in milliseconds: a day, and Tuesday
// 2027-01-05 12:00 UTC, in the middle of a week and half a day before midnight.
inline constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;
inline constexpr std::int64_t kTuesdayNoon = 1'799'150'400'000;

class MakerProcess {
public:
    // `rules` patch the service's built-in rules when given; a `postgres`
    // connection string puts the store there instead of SQLite.
    MakerProcess(int backendPort, const std::vector<std::string>& extra = {},
                 const nlohmann::json& rules = nullptr, const std::string& postgres = {});
    int Port() const { return service_->Port(); }
    std::filesystem::path LogFile() const { return folder_.Path() / "service.log"; }

private:
    xb::test::TempDir folder_;
    std::unique_ptr<testing::ChildService> service_;
};

// A backend player with a bound tag and, after Join, an online account.
struct Coach {
    std::string ticket;
    std::string tag;
};

class MakerTest : public ::testing::Test {
protected:
    // `extra` is the maker's command line beyond what every test gives it.
    explicit MakerTest(const nlohmann::json& rules = nullptr, const std::string& postgres = {},
                       const std::vector<std::string>& extra = {});
    ~MakerTest() override;

    // A backend player with the tag bound, not yet on the maker server.
    Coach NewCoach(const std::string& customId, const std::string& tag);
    // The same, logged in on the maker server and with a lineup saved.
    Coach Joined(const std::string& customId, const std::string& tag);
    // A team of the core's league generation, in its JSON form.
    static std::string TeamJson(const std::string& city = "Port Alder");

    // The raw HTTP exchange with the maker, for what the client cannot send.
    Reply Raw(const std::string& method, const std::string& path, const std::string& body = {},
              const std::vector<std::pair<std::string, std::string>>& headers = {},
              const std::string& contentType = "application/x-www-form-urlencoded") const;
    // Moves the maker's clock, or sets it; both answer the maker's time after.
    std::int64_t AdvanceClock(std::int64_t byMs) const;
    std::int64_t SetClock(std::int64_t nowMs) const;
    // The week's end the service keeps (the contest's, the tower's and the
    // road trip's, on one day), once it lies after the clock. The service marks
    // its first end from the clock it starts on; a clock set or moved past that
    // mark has the week end within a poll, and waiting for that keeps the end
    // out of a test. `coach` is logged in.
    std::int64_t WeekEndAhead(const Coach& coach);

    // The task's record; fails the test and gives none when it failed.
    template <class T> static std::optional<T> Await(const VelkornApiHelper::Task<T>& task) {
        try {
            return task.get();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
            return std::nullopt;
        }
    }
    // Whether the task failed, as a refusal with an error status does.
    template <class T> static bool Fails(const VelkornApiHelper::Task<T>& task) {
        try {
            task.get();
            return false;
        } catch (const std::exception&) {
            return true;
        }
    }

    BackendProcess backend;
    BackendClient backendClient{backend.Port()};
    MakerProcess maker;
    std::shared_ptr<WorkerPool> pool = std::make_shared<WorkerPool>(4);
};

inline constexpr const char* kSqlite = "SQLite";
inline constexpr const char* kPostgres = "PostgreSQL";
inline nlohmann::json BuiltInRules() {
    return nullptr;
}

// The PostgreSQL database a maker test runs on; empty on SQLite. A base of
// its own, so that it is made before the maker it is given to.
struct MakerDatabase {
    std::string postgres;
};

// The maker on either store, so that its SQL holds on both, under the
// built-in rules patched by `Rules`. Instantiate with StoreNames().
template <nlohmann::json (*Rules)()>
class MakerOnStores : protected MakerDatabase,
                      public MakerTest,
                      public ::testing::WithParamInterface<const char*> {
protected:
    MakerOnStores()
        : MakerDatabase{OnPostgres() ? NewPostgresDatabase().value_or("") : ""},
          MakerTest(Rules(), postgres) {}
    static bool OnPostgres() { return std::string_view(GetParam()) == kPostgres; }

    void SetUp() override {
        if (OnPostgres() && !testing::ThrowawayPostgres::FindBinaries())
            GTEST_SKIP() << "PostgreSQL is not installed; scripts/setup.sh installs it";
    }
};

inline auto StoreNames() {
    return ::testing::Values(kSqlite, kPostgres);
}
inline std::string StoreName(const ::testing::TestParamInfo<const char*>& info) {
    return info.param;
}

} // namespace xb::server::test
