// The coach's moves in the live game: a reliever from the bullpen, a word on
// the mound and a pinch hitter. Each stops the game while its sheet or picker
// is open; closing it lets the game go on.

#include "model/Logger.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/BaseballLiveGame.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "sports/baseball/LiveGameRandom.h"
#include "sports/baseball/LiveGameTexts.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/game/BullpenBottomSheet.h"
#include "ui/game/GameScreen.h"
#include "ui/game/MoundVisitSheet.h"

namespace xb {
void GameScreen::OnCallToBullpenClick() {
    if (!currentGame || isFinishingGame || !coachTeam) return;
    // The loop stops after Show reports that the sheet opened; a sheet that stays shut must not
    // halt the game, as no closing would follow to resume it.
    if (bullpenSheet->Show(playerProfile.get(), *currentGame, *coachTeam)) StopLoop();
}

// Makes the change without restarting the loop, which is left to OnBullpenHidden.
void GameScreen::OnRelieverSelected(const BaseballPitcher& pitcher) {
    if (!currentGame || !coachTeam) return;
    currentGame->CoachCallsForBullpen(coachTeam->Id, pitcher.Id);
    // Shown at once: a paused game does not redraw until it goes on.
    UpdateInGameUi();
    SendEvent("EVENT_GAME_BULLPEN");
}

void GameScreen::OnBullpenHidden() {
    ResumeAfterSheet();
}

void GameScreen::OnMoundVisitClick() {
    if (!currentGame || isFinishingGame || !coachTeam || !currentGame->currentPitcher) return;
    // The button follows the last redraw, so the side in the field is checked again here.
    if (currentGame->CurrentTeamPitch().Id != coachTeam->Id) return;
    StopLoop();
    std::string message;
    try {
        if (const auto feed = DataContainer::Instance().GetPersonaEngine())
            message = LiveGameRandom::Apart(
                [&] { return feed->GetMoundVisitMessage(*currentGame->currentPitcher); });
    } catch (const std::exception& e) {
        // Without a message the sheet still opens, with an empty text and the pitch count.
        Logger::LogException(e);
    }
    moundVisitSheet->Show();
    SetText(MoundVisitText, message);
    SetText(MoundVisitPitchesCount,
            GetString("game_pitches_count",
                      std::to_string(currentGame->GetBullpenManager(*coachTeam).CurrentPitchesCount)));
    SendEvent("EVENT_MOUND_VISIT");
}

void GameScreen::OnMoundVisitHidden() {
    ResumeAfterSheet();
}

void GameScreen::OnPinchHitClick() {
    if (!currentGame || isFinishingGame || !coachTeam || !currentGame->currentBatter || !pinchHitPicker)
        return;
    if (currentGame->CurrentTeamAtBat().Id != coachTeam->Id) return;
    // Stopped before the candidates are read, so the timer cannot change the batter while the
    // picker is open.
    StopLoop();
    const auto candidates = currentGame->GetPotentialPinchHitters(coachTeam->Id);
    const auto battingCoach = FrontOfficeEngine::GetInstance().GetCoaches()->BattingCoach;
    const int suggested =
        BaseballLiveGame::SuggestedPinchHitter(candidates, currentGame->currentPitcher, battingCoach.get());
    std::vector<std::string> rows;
    for (const auto& batter : candidates)
        rows.push_back(LiveGameTexts::PinchHitterRow(*batter));
    // A negative index means no suggestion. Otherwise it points into candidates, and rows has the
    // same order, so the mark lands on the right batter.
    if (suggested >= 0) rows[static_cast<std::size_t>(suggested)] += GetString("game_pinch_hit_suggested");
    pinchHitPicker->Show(GetString("lineup_replace_by", currentGame->currentBatter->Name), rows, -1)
        .then(this, [this, candidates](int chosen) {
            // The index refers to the list captured with the handler, not to a fresh one. With 3
            // candidates, 0 to 2 make the change, while -1 leaves the batter in.
            if (chosen >= 0 && static_cast<std::size_t>(chosen) < candidates.size() && currentGame &&
                !isFinishingGame) {
                currentGame->ReplacePinchHitter(coachTeam->Id,
                                                candidates[static_cast<std::size_t>(chosen)]->Id);
                UpdateInGameUi();
            }
            // Runs whatever was chosen, so leaving the picker without a choice also lets the game
            // go on.
            ResumeAfterSheet();
        });
}

} // namespace xb
