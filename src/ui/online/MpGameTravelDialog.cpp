/*
 * Fills the travel sheet from a game score, then starts the timed wait that ends in the caller's
 * callback. A counter read by both Show and its delayed task ties a wait to the showing that began
 * it.
 */
#include "ui/online/MpGameTravelDialog.h"

#include "ui/framework/UiTasks.h"

namespace xb {

MpGameTravelDialog::MpGameTravelDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(Title, "Title", WidgetKind::Text);
    BindWidget(TravelMessage, "TravelMessage", WidgetKind::Text);
}

void MpGameTravelDialog::Show(const std::string& title, const MpGameScore& score,
                              std::function<void()> done) {
    GameBottomSheet::Show();
    // Gives this showing its own number. If Show runs again before the wait ends, the first task
    // holds 1 while the counter stands at 2, so its callback is dropped and the second one runs.
    const int show = ++showCount_;
    if (Title) Title->setProperty("text", QString::fromStdString(title));
    // front() on an empty vector is undefined, so a missing ballpark list turns into an empty name
    // in the message.
    const auto ballparks = GetStringArray("mp_ballparks");
    const std::string ballpark = ballparks.empty() ? std::string() : ballparks.front();
    if (TravelMessage)
        TravelMessage->setProperty(
            "text", QString::fromStdString(GetString(
                        "mp_travel_message", {score.visitorTeamCity, score.visitorTeamName, ballpark})));
    if (TeamLogo) {
        const auto& visitor = score.visitorTeam;
        TeamLogo->setProperty("logo", QString::fromStdString(visitor ? visitor->Logo : std::string()));
        TeamLogo->setProperty("teamColor", QString::fromStdString(visitor ? visitor->Color : std::string()));
    }
    UiTasks::Delay(this, TRAVEL_TIME_MS, [this, show, done = std::move(done)] {
        if (show == showCount_ && done) done();
    });
}

} // namespace xb
