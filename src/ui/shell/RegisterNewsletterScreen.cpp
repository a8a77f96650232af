/*
 * Checks the typed address, sends the sign-up request and reacts to its reply. While the request
 * runs, the loading layout is shown and the button is disabled; a failure goes to OnWsError, which
 * undoes both, and a success closes the screen.
 */
#include "ui/shell/RegisterNewsletterScreen.h"

#include "model/RegexUtilities.h"
#include "online/GameBackendService.h"
#include "online/VelkornApiHelper.h"
#include "ui/framework/AnimationUtils.h"

namespace xb {

RegisterNewsletterScreen::RegisterNewsletterScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(EmailField, "EmailField");
    BindWidget(ValidateButton, "ValidateButton");
    BindWidget(LoadingLayout, "LoadingLayout");
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

void RegisterNewsletterScreen::OnValidateClick() {
    const std::string email =
        EmailField ? EmailField->property("text").toString().trimmed().toStdString() : std::string();
    if (!RegexUtilities::IsValidEmail(email)) {
        ToastWithTranslation("newsletter_error");
        return;
    }
    AnimationUtils::FadeIn(LoadingLayout, true);
    // Stops a second tap from sending the same request twice.
    if (ValidateButton) ValidateButton->setProperty("enabled", false);
    // The reply may arrive after the screen is gone. The QPointer is null by then, and the
    // callback returns before touching a member.
    const QPointer<RegisterNewsletterScreen> self(this);
    VelkornApiHelper::RegisterToNewsletter(
        "", email, GameBackendService::GetGamerTag(), coachTeam ? coachTeam->CoachName : std::string(),
        [self](const VelkornApiHelper::Task<MpApiResponse>& task) {
            if (!self) return;
            bool success = false;
            try {
                // get() rethrows a failed request's exception. A null reply and one without
                // success count as failures too, so all three end in OnWsError.
                const auto reply = task.get();
                success = reply && reply->success;
            } catch (const std::exception&) {
                // Logged by the client; the screen shows its own message.
            }
            if (!success) {
                self->OnWsError();
                return;
            }
            self->ToastWithTranslation("newsletter_success");
            self->SendEvent("EVENT_NEWSLETTER_SIGNED");
            self->Finish(true);
        });
}

// Leaves the typed address in place, so the user can simply tap again.
void RegisterNewsletterScreen::OnWsError() {
    ToastWithTranslation("mp_gamescore_loading_error");
    AnimationUtils::FadeOut(LoadingLayout);
    if (ValidateButton) ValidateButton->setProperty("enabled", true);
}

} // namespace xb
