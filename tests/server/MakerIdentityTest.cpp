// The maker server while the backend that checks tickets stalls or is flooded
// with forged ones: no write waits on the backend for another player's ticket,
// a forged ticket is told by its signature without the backend, and a refused
// ticket is answered without asking the backend again, while real players on
// the forger's address are still heard.

#include "MakerFixture.h"
#include "backend/Tickets.h"
#include "frame/Crypto.h"

#include <chrono>
#include <csignal>
#include <future>
#include <thread>

namespace xb::server::test {
namespace {

// The backend stopped in its tracks while this lives; it takes connections
// (the kernel queues them) and answers none.
class StalledProcess {
public:
    explicit StalledProcess(pid_t pid) : pid_(pid) { ::kill(pid_, SIGSTOP); }
    ~StalledProcess() { Resume(); }
    void Resume() {
        if (pid_ > 0) ::kill(pid_, SIGCONT);
        pid_ = -1;
    }

private:
    pid_t pid_;
};

class MakerIdentityTest : public MakerTest {
protected:
    explicit MakerIdentityTest(const std::vector<std::string>& extra = {}) : MakerTest(nullptr, {}, extra) {}
    int PostAs(const std::string& ticket, const std::string& path, const std::string& fields = {}) const {
        return Raw("POST", path, "sessionId=" + ticket + fields).status;
    }
    int MeAs(const std::string& ticket) const {
        return Raw("GET", "/xb21/api/users/me", "", {{"sessionId", ticket}}).status;
    }
};

TEST_F(MakerIdentityTest, AStalledBackendHoldsNoOtherPlayersWrite) {
    const Coach steady = Joined("steady", "A1B2C3D");
    Joined("late", "E1E2E3E");
    // A ticket the maker has not seen, so that its check waits on the backend.
    const std::string lateTicket = backendClient.Login("late").ticket;

    StalledProcess stall(backend.Pid());
    auto late = std::async(std::launch::async,
                           [&] { return PostAs(lateTicket, "/xb21/api/users/notified/tower"); });
    // Long enough for the late request to be waiting on the backend.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));

    const struct {
        const char* path;
        const char* fields;
        int status;
    } writes[] = {
        {"/xb21/api/users/notified/tournament", "", 200},
        {"/xb21/api/inbox/read", "&messageId=none", 404},
        {"/xb21/api/road/guild/leave", "", 200},
    };
    for (const auto& write : writes) {
        SCOPED_TRACE(write.path);
        EXPECT_EQ(PostAs(steady.ticket, write.path, write.fields), write.status);
    }
    EXPECT_EQ(late.wait_for(std::chrono::seconds(0)), std::future_status::timeout)
        << "the late request was answered before the steady player's writes";
    stall.Resume();
    EXPECT_EQ(late.get(), 200);
}

// A maker not given the backend's ticket key asks the backend about every
// ticket it has not seen, and bounds what each address may have asked.
class MakerWithoutTicketKey : public MakerIdentityTest {
protected:
    MakerWithoutTicketKey() : MakerIdentityTest({"--ticket-key", ""}) {}
};

TEST_F(MakerWithoutTicketKey, RefusedTicketsAreAnsweredWithoutTheBackend) {
    const Coach coach = Joined("real", "A1B2C3D");
    const std::string forged = Forged(coach.ticket);
    EXPECT_EQ(MeAs(forged), 401);
    // New forged tickets, each checked once, until the address is no longer heard.
    int refused = 0;
    for (int status = 401; status == 401 && refused < 100; ++refused)
        status = MeAs("forged-" + std::to_string(refused));
    EXPECT_GT(refused, 2);
    EXPECT_LT(refused, 100) << "forged tickets from one address are checked without end";

    // A question to a stalled backend ends in 503.
    StalledProcess stall(backend.Pid());
    const struct {
        const char* name;
        std::string ticket;
        int status;
    } cases[] = {
        {"a ticket refused before", forged, 401},
        {"a new forged ticket", "forged-new", 429},
        {"the real player's ticket", coach.ticket, 200},
    };
    for (const auto& ticket : cases) {
        SCOPED_TRACE(ticket.name);
        EXPECT_EQ(MeAs(ticket.ticket), ticket.status);
    }
}

TEST_F(MakerWithoutTicketKey, AForgerOnAPlayersAddressLeavesThePlayerHeard) {
    const Coach coach = Joined("shared", "A1B2C3D");
    EXPECT_EQ(MeAs(coach.ticket), 200);
    // Past the minute the player's answer is kept, so his ticket is asked again.
    AdvanceClock(61'000);
    int forged = 0;
    while (forged < 100 && MeAs("forged-" + std::to_string(forged)) == 401) ++forged;
    ASSERT_LT(forged, 100) << "the forger's address was never stopped";
    EXPECT_EQ(MeAs("forged-next"), 429);

    EXPECT_EQ(MeAs(coach.ticket), 200);
    EXPECT_EQ(PostAs(coach.ticket, "/xb21/api/users/notified/tower"), 200);
    EXPECT_EQ(MeAs("forged-after"), 429) << "the player's answers reopened the address to the forger";
}

class MakerIdentityOnStores : public MakerOnStores<BuiltInRules> {
protected:
    int MeAs(const std::string& ticket) const {
        return Raw("GET", "/xb21/api/users/me", "", {{"sessionId", ticket}}).status;
    }
};

TEST_P(MakerIdentityOnStores, ForgedTicketsAreToldWithoutTheBackendAndLockNoNewPlayerOut) {
    const Coach vouched = Joined("vouched", "A1B2C3D");
    // Neither ticket has reached the maker yet.
    const Coach newcomer = NewCoach("newcomer", "E1E2E3E");
    const std::string other = backendClient.Login("other").ticket;
    const std::string claims = newcomer.ticket.substr(0, newcomer.ticket.rfind('.'));
    {
        // A forged ticket the maker asked the backend about would wait on it, then be 503.
        StalledProcess stall(backend.Pid());
        const std::string forgeries[] = {
            Forged(newcomer.ticket),
            "someone-else" + newcomer.ticket.substr(newcomer.ticket.find('.')),
            claims + other.substr(other.rfind('.')),
            "forged",
        };
        for (const std::string& forged : forgeries) EXPECT_EQ(MeAs(forged), 401) << forged;
        // Far past what an address may have refused by the backend.
        for (int flood = 0; flood < 200; ++flood) {
            const int status = MeAs(Forged(newcomer.ticket) + std::to_string(flood));
            ASSERT_EQ(status, 401) << "forged ticket " << flood;
        }
    }
    EXPECT_EQ(MeAs(newcomer.ticket), 404) << "the new player is not heard";
    EXPECT_EQ(MeAs(other), 404);
    const auto account = Await(VelkornApiHelper::Login(newcomer.ticket, newcomer.tag));
    EXPECT_TRUE(account && account->Id);
    EXPECT_EQ(MeAs(vouched.ticket), 200);
}

TEST_P(MakerIdentityOnStores, TheBackendsRefusalsOfSignedTicketsStayBoundedPerAddress) {
    const Coach vouched = Joined("vouched", "A1B2C3D");
    // Tickets under the right key for accounts the backend does not hold.
    ServiceClock clock;
    const Tickets tickets(FromHex(testing::TestTicketKey(backend.Port())).value(), clock);
    int refused = 0;
    while (refused < 100 && MeAs(tickets.Issue("ghost-" + std::to_string(refused))) == 401) ++refused;
    EXPECT_GT(refused, 2);
    ASSERT_LT(refused, 100) << "signed tickets from one address reach the backend without end";
    EXPECT_EQ(MeAs(tickets.Issue("ghost-next")), 429);
    EXPECT_EQ(MeAs(Forged(vouched.ticket)), 401) << "a forgery is told by its signature alone";
    EXPECT_EQ(MeAs(vouched.ticket), 200);
}

INSTANTIATE_TEST_SUITE_P(Stores, MakerIdentityOnStores, StoreNames(), StoreName);

} // namespace
} // namespace xb::server::test
