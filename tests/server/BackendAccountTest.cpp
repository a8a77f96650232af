/*
 * Drives a running backend over HTTP through the life of an account: login by custom id,
 * credentials, login by email and the refusals along the way. A login returns an account with a
 * ticket, and the later calls send that ticket to say whose account they act on. Credentials can
 * be set once an account has a tag, and after that the email login leads to the same account. The
 * last test starts a process of its own, because it needs much lower login limits than the others
 * could work with.
 */
#include "BackendFixture.h"

#include <fstream>
#include <sstream>

namespace xb::server::test {
namespace {

// The email has capitals on purpose: the tests log in with it in lower case, so the backend must
// match it regardless of case.
const nlohmann::json kCredentials = {{"username", "A1B2C3D"}, {"email", "Coach@Example.org"}, {"password", "curveball9"}};

TEST_F(BackendTest, AnUnknownCustomIdCreatesAnAccountAndTheSameIdLogsInToIt) {
    const Account first = client.Login("6f1c2b8e-0000-4000-8000-000000000001");
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.playerId.empty());
    const Account again = client.Login("6f1c2b8e-0000-4000-8000-000000000001");
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_EQ(again.entityId, first.entityId);
    // A different id must not land in the same account.
    EXPECT_NE(client.Login("6f1c2b8e-0000-4000-8000-000000000002").playerId, first.playerId);
}

// A missing "create" counts as false, so both unknown ids give 404 and not a new account. The
// second row also shows that the first refusal created nothing. The other rows are malformed
// requests and give 400: a foreign title, an empty id, one of 101 characters and one that is a
// number.
TEST_F(BackendTest, ACustomIdLoginRefusesWhatItCannotServe) {
    const struct {
        nlohmann::json body;
        int status;
    } cases[] = {
        {{{"titleId", "XB21"}, {"customId", "never-seen"}, {"create", false}}, 404},
        {{{"titleId", "XB21"}, {"customId", "never-seen"}}, 404},
        {{{"titleId", "OTHER"}, {"customId", "abc"}, {"create", true}}, 400},
        {{{"titleId", "XB21"}, {"customId", ""}, {"create", true}}, 400},
        {{{"titleId", "XB21"}, {"customId", std::string(101, 'x')}, {"create", true}}, 400},
        {{{"titleId", "XB21"}, {"customId", 12}, {"create", true}}, 400},
    };
    for (const auto& c : cases) EXPECT_EQ(client.Post("/login/custom", c.body).status, c.status) << c.body;
}

TEST_F(BackendTest, AfterCredentialsTheEmailLoginWorksAndTheAccountInfoGivesTheFirstCustomId) {
    // The tag is bound in lower case, yet credentials with "A1B2C3D" are accepted and the account
    // info reports that form.
    const Account account = client.Player("custom-id-of-the-first-device", "a1b2c3d");
    // The contact address is the one the credentials use next; having it on the same account must
    // not count as taken.
    ASSERT_EQ(client.Post("/account/contact", {{"email", "coach@example.org"}}, account.ticket).status, 200);
    ASSERT_EQ(client.Post("/account/credentials", kCredentials, account.ticket).status, 200);

    const auto login = client.Post("/login/email",
                                   {{"titleId", "XB21"}, {"email", "coach@example.org"}, {"password", "curveball9"}});
    ASSERT_EQ(login.status, 200) << login.body;
    EXPECT_EQ(login.body["playerId"], account.playerId);
    EXPECT_FALSE(login.body["newlyCreated"].get<bool>());
    // Uses the ticket from the email login, so the custom id comes back to a caller who knew just
    // the email and password.
    const auto info = client.Get("/account/info", login.body["ticket"]);
    ASSERT_EQ(info.status, 200);
    EXPECT_EQ(info.body["customId"], "custom-id-of-the-first-device");
    EXPECT_EQ(info.body["username"], "A1B2C3D");
    // Only a hash and a sealed copy are stored: the id is nowhere in the database in clear.
    std::ifstream file(backend.Folder() / "data" / "backend.sqlite", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    EXPECT_EQ(bytes.str().find("custom-id-of-the-first-device"), std::string::npos);
}

// Status and body must both be equal, otherwise the reply would tell a caller whether an email is
// registered.
TEST_F(BackendTest, AnUnknownEmailAndAWrongPasswordGetTheSameRefusal) {
    const Account account = client.Player("device", "A1B2C3D");
    ASSERT_EQ(client.Post("/account/credentials", kCredentials, account.ticket).status, 200);
    const auto wrong = client.Post("/login/email",
                                   {{"titleId", "XB21"}, {"email", "coach@example.org"}, {"password", "slider"}});
    const auto unknown = client.Post("/login/email",
                                     {{"titleId", "XB21"}, {"email", "nobody@example.org"}, {"password", "slider"}});
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(unknown.status, 401);
    EXPECT_EQ(wrong.body, unknown.body);
}

TEST_F(BackendTest, CredentialsBelongToTheBoundTagAndAnEmailToOneAccount) {
    const Account first = client.Player("first", "A1B2C3D");
    const Account second = client.Player("second", "B1B2C3D");
    const Account unnamed = client.Login("third");
    // Tried while the email is still free, so the foreign tag is the only reason for the refusal.
    // The order of these steps matters: after the first account has the email, this would no
    // longer test the tag alone.
    EXPECT_EQ(client.Post("/account/credentials", kCredentials, second.ticket).status, 400) << "not his tag";
    EXPECT_EQ(client.Post("/account/credentials", kCredentials, unnamed.ticket).status, 400);
    ASSERT_EQ(client.Post("/account/credentials", kCredentials, first.ticket).status, 200);
    EXPECT_EQ(client.Post("/account/credentials", kCredentials, first.ticket).status, 409) << "set once";
    // The second player's own tag with the email that the first account now holds: the conflict
    // can come from the email alone.
    auto taken = kCredentials;
    taken["username"] = "B1B2C3D";
    EXPECT_EQ(client.Post("/account/credentials", taken, second.ticket).status, 409);
    // From here the tag is right and the email free, so each step has a single fault: first the
    // short password, then the malformed address.
    auto weak = taken;
    weak["email"] = "other@example.org";
    weak["password"] = "abc";
    EXPECT_EQ(client.Post("/account/credentials", weak, second.ticket).status, 400);
    weak["email"] = "not-an-address";
    weak["password"] = "long enough";
    EXPECT_EQ(client.Post("/account/credentials", weak, second.ticket).status, 400);
}

TEST(BackendLoginLimit, TheLoginsOfOneAddressAreRateLimited) {
    // Three logins may come at once; at five a minute the next is due after 12 seconds, far longer
    // than this test takes.
    BackendProcess backend({"--logins-per-minute", "5", "--login-burst", "3"});
    const BackendClient client(backend.Port());
    const nlohmann::json body = {{"titleId", "XB21"}, {"customId", "limited"}, {"create", true}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(client.Post("/login/custom", body).status, 200);
    EXPECT_EQ(client.Post("/login/custom", body).status, 429);
    // Both kinds of login draw on the same allowance. Without the limit this unknown email would
    // get 401.
    EXPECT_EQ(client.Post("/login/email", {{"titleId", "XB21"}, {"email", "a@b.org"}, {"password", "x"}}).status,
              429);
    EXPECT_EQ(client.Get("/health").status, 200) << "only the logins are limited";
}

} // namespace
} // namespace xb::server::test
