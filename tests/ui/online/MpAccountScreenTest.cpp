// The online account screen against the local services: an e-mail and a
// password are linked to the device's gamer tag (with or without the
// newsletter) after the checks on the device, a linked device shows its tag
// and unlinks the e-mail, and the e-mail logs the device in again.

#include "ui/online/MpAccountScreen.h"

#include "model/GlobalPlayerProfile.h"
#include "online/PlayfabService.h"
#include "state/DataContainer.h"
#include "ui/framework/ScreenManager.h"
#include "ui/hub/NextGameScreen.h"
#include "ui/online/OnlineScreensFixture.h"

namespace xb::test {
namespace {

// Drives the account screen through its form fields and buttons, then checks the toast, the screen
// on top, the Playfab session and the analytics counts. A test logs in, opens the screen by its
// route, fills a form and calls WaitForTheAnswer before it reads results that depend on the
// services. A success closes the screen, so a pointer from OpenAccount may be used up to that
// point and not after it; from there on the tests look at the hub instead.
class MpAccountScreenTest : public OnlineScreensFixture {
protected:
    MpAccountScreen* OpenAccount() {
        Open("MP/Profile/MpAccount");
        return Top<MpAccountScreen>();
    }
    void SignUp(const QString& email, const QString& password, bool terms, bool newsletter) {
        Type("SignUpEmailField", email);
        Type("SignUpPasswordField", password);
        Find("SignUpTermsToggle")->setProperty("checked", terms);
        Find("SignUpNewsletterToggle")->setProperty("checked", newsletter);
        Click("ValidateSignUpButton");
    }
    // Until the account screen has closed on success, or its loading has ended.
    void WaitForTheAnswer() {
        // The screen is looked up anew on both sides of the test because a success closes it. The
        // null check must come first, as IsLoading can't be asked of a closed screen.
        scene.RunUntil([&] { return !Top<MpAccountScreen>() || !Top<MpAccountScreen>()->IsLoading(); });
        scene.Advance(300);
    }
    bool BackOnTheHub() const { return qobject_cast<NextGameScreen*>(scene.Top()) != nullptr; }
};

TEST_F(MpAccountScreenTest, SignUpChecksTheFieldsThenLinksTheEmailAndPaysTheReward) {
    LogIn();
    auto* screen = OpenAccount();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(Find("SignUpContent")->property("visible").toBool());
    EXPECT_FALSE(Find("LoginContent")->property("visible").toBool());
    scene.ScreenshotsInPlace("mp_account_signup");

    struct Refusal {
        QString email;
        QString password;
        bool terms;
        const char* toast;
    };
    // Each row fails one check. "  abc123  " is ten characters as typed but six once trimmed, so
    // the length must be counted after trimming. "abc1234" has seven, which is enough, and leaves
    // the unticked terms as the reason for the refusal.
    for (const Refusal& refusal :
         {Refusal{"not-an-address", "secret77", true, "newsletter_error"},
          Refusal{"coach@example.org", "  abc123  ", true, "mp_account_error_password_length"},
          Refusal{"coach@example.org", "abc1234", false, "mp_account_error_terms"}}) {
        SignUp(refusal.email, refusal.password, refusal.terms, false);
        scene.Advance(400);
        EXPECT_EQ(Toast(), Tr(refusal.toast)) << refusal.toast;
        EXPECT_FALSE(screen->IsLoading()) << "nothing leaves the device";
        // Gives the toast time to go, so that the next row reads its own.
        scene.Advance(3500);
    }

    // Read before the sign-up, since the reward is checked as a difference and not as a fixed
    // total.
    const int points = career.UserTeam().TrainingPoints();
    // Both values carry spaces at their ends, and the sign-up still has to go through.
    SignUp("  coach@example.org ", " abc1234 ", true, false);
    WaitForTheAnswer();
    EXPECT_TRUE(BackOnTheHub());
    EXPECT_EQ(Toast(), Tr("mp_account_signup_success"));
    EXPECT_TRUE(PlayfabService::GetInstance().HasEmailInAccount());
    EXPECT_EQ(career.UserTeam().TrainingPoints(), points + MpAccountScreen::SIGN_UP_TRAINING_POINTS);
    EXPECT_EQ(career.analytics->Count("EVENT_MP_ACCOUNT_SIGNED_UP"), 1);
    EXPECT_EQ(career.analytics->Count("EVENT_NEWSLETTER_SIGNED"), 0);
}

TEST_F(MpAccountScreenTest, SignUpWithTheNewsletterRegistersTheAddress) {
    LogIn();
    ASSERT_TRUE(OpenAccount());
    SignUp("fan.mail@example.org", "abcdefg", true, true);
    WaitForTheAnswer();
    EXPECT_TRUE(BackOnTheHub());
    EXPECT_EQ(career.analytics->Count("EVENT_NEWSLETTER_SIGNED"), 1);
    EXPECT_EQ(career.analytics->Count("EVENT_MP_ACCOUNT_SIGNED_UP"), 1);
}

TEST_F(MpAccountScreenTest, ALinkedDeviceShowsItsTagUnlinksAndLogsInAgain) {
    LogIn();
    bool linked = false;
    // Links the e-mail through the service, not the form, so that the screen opens on a device
    // that is already linked. The callback writes to a local by reference, hence the wait right
    // after it.
    PlayfabService::GetInstance().SignUpWithEmail("coach@example.org", "abc1234",
                                                  [&](bool ok) { linked = ok; });
    scene.WaitInRealTime([&] { return linked; });
    // Kept from before the unlinking, to prove at the end that the log-in leads back to the same
    // tag.
    const std::string tag = GamerTag();

    auto* screen = OpenAccount();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->CurrentState, MpAccountScreen::ScreenState::LoggedIn);
    EXPECT_TRUE(Find("LoggedInContent")->property("visible").toBool());
    EXPECT_EQ(Text("LoggedInTag").toStdString(), tag);
    scene.ScreenshotsInPlace("mp_account_linked");

    Click("SignOutButton");
    scene.Advance(400);
    EXPECT_EQ(screen->CurrentState, MpAccountScreen::ScreenState::Login);
    EXPECT_TRUE(Find("LoginContent")->property("visible").toBool());
    EXPECT_FALSE(PlayfabService::GetInstance().HasEmailInAccount());
    EXPECT_TRUE(PlayfabService::GetInstance().IsLoggedIn()) << "the session stays";

    Type("LoginEmailField", "coach@example.org");
    Type("LoginPasswordField", "wrong-password");
    Click("ValidateLoginButton");
    WaitForTheAnswer();
    EXPECT_EQ(Toast(), Tr("mp_account_creation_error"));
    EXPECT_EQ(Text("LoginEmailField"), "coach@example.org") << "the fields stay as typed";
    scene.Advance(3500);

    // The password alone is typed again. The e-mail is the one left in its field by the refused
    // attempt, so this log-in also depends on the fields being kept.
    Type("LoginPasswordField", "abc1234");
    Click("ValidateLoginButton");
    WaitForTheAnswer();
    EXPECT_TRUE(BackOnTheHub());
    EXPECT_EQ(Toast(), Tr("mp_account_login_success", {career.UserTeam().CoachName}));
    EXPECT_TRUE(PlayfabService::GetInstance().HasEmailInAccount());
    EXPECT_EQ(GamerTag(), tag);
    EXPECT_TRUE(DataContainer::Instance().GetGlobalPlayerProfile()->HasAlreadyLoggedInWithAccount(tag));
}

} // namespace
} // namespace xb::test
