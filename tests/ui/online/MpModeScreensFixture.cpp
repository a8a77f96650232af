/*
 * Drives the online mode screens for the tests: it stores a lineup on the server, taps play and
 * comes back to the mode. The waits pump the scene themselves, because screens and toasts move on
 * only while it advances. A tapped game ends in a score screen or a refusal toast, and either one
 * stops the wait.
 */
#include "ui/online/MpModeScreensFixture.h"

#include "sports/baseball/BaseballTeamJson.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/ToastService.h"
#include "ui/season/GameScoreScreen.h"

namespace xb::test {

void MpModeScreensFixture::SaveLineup(int achievementLevel) {
    MakerPost("game/lineup", {{"team", nlohmann::json(career.UserTeam()).dump()},
                              {"trainingPoints", "0"},
                              {"achievementLevel", std::to_string(achievementLevel)},
                              {"platform", "android"},
                              {"meta", "23"}});
}

bool MpModeScreensFixture::IsRefusalToast(const QString& toast) {
    // Compares the whole translated text, so a toast built with arguments would not match.
    for (const char* key : {"mp_play_game_error", "mp_energy_error", "mp_refusal_offline", "mp_refusal_no_lineup",
                            "mp_refusal_no_energy", "mp_refusal_no_target"})
        if (toast == Tr(key)) return true;
    return false;
}

bool MpModeScreensFixture::Shown(const char* name) const {
    QObject* item = Find(name);
    return item && item->property("visible").toBool();
}

GameScoreScreen* MpModeScreensFixture::PlayThroughTravel() {
    Click("PlayButton");
    scene.WaitInRealTime([&] {
        scene.Advance(50);
        return Top<GameScoreScreen>() != nullptr || IsRefusalToast(Toast());
    });
    // Lets the score screen finish opening; the result is null when a refusal ended the wait.
    scene.Advance(300);
    return Top<GameScoreScreen>();
}

void MpModeScreensFixture::Back() {
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    Settle();
}

void MpModeScreensFixture::LetToastsPass() {
    // Gives up silently after 100 steps of 100 ms.
    for (int step = 0; step < 100; ++step) {
        const ToastService* toasts = ToastService::Instance();
        if (!toasts || (!toasts->IsDisplayingSomething() && toasts->QueuedCount() == 0)) return;
        scene.Advance(100);
    }
}

} // namespace xb::test
