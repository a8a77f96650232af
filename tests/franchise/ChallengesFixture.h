/*
 * Prepares a save in two stages. The constructor stores the profile, connects the clock and fills
 * both catalogues; Init then passes them to the engine, which makes its first draw. A test may
 * change the catalogues before Init, or leave Init out to start with an empty list. Time moves
 * when a test assigns now, because the engine's clock reads that member at each call. Stored reads
 * the slot and not the engine's list, so comparing the two shows whether a change was saved.
 */
#pragma once
// The challenges of a save over a temporary slot: a profile, a clock the test
// moves, a small catalogue of templates and a starter chain, and a fresh engine.

#include "franchise/ChallengesEngine.h"
#include "franchise/SlotFixture.h"
#include "model/PlayerProfile.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace xb::test {

class ChallengesTest : public SlotTest {
protected:
    using Type = ChallengeModel::ChallengeType;
    using State = Challenge::ChallengeState;

    // Times are in milliseconds, as an hour of 3600000 shows.
    static constexpr double HOUR = 3600000;
    static constexpr double START = 1'800'000'000'000;

    ChallengesTest() {
        DataContainer::Instance().SavePlayer(std::make_shared<PlayerProfile>());
        engine.SetClock([this] { return now; });
        // Seven daily templates for five places, and below six weekly ones for four, leave the
        // draw a real choice without running out.
        for (int i = 0; i < 7; ++i)
            models->ListChallengeModels.push_back(
                Template("D" + std::to_string(i), Type::HR, true, false, 2, 1, 4));
        for (int i = 0; i < 6; ++i)
            models->ListChallengeModels.push_back(
                Template("W" + std::to_string(i), Type::PLAY_X_GAMES, false, true, 3, 5, 9));
        // The upper end is left out of the draw, so 5 to 6 always gives a target of 5.
        models->ListChallengeModels.push_back(
            Template("META", Type::CHALLENGE_ACCOMPLISHED, true, false, 10, 5, 6));
        auto player = Template("P", Type::HR, true, false, 20, 1, 3);
        player.IsEligibleForPlayerProcedural = true;
        player.Description = "Get X home runs from PLAYER.";
        // Holds each placeholder the letter has to fill, with FASSISTANT beside ASSISTANT because
        // one word contains the other.
        player.PlayerProceduralMessage = "COACH, PLAYER is ready. FASSISTANT / ASSISTANT";
        models->ListChallengeModels.push_back(player);
        // Step 0 opens 3 and 4, and 3 opens nothing. Step 4 names 9, for which this chain has no
        // template.
        for (const auto& [step, unlocks] :
             std::vector<std::pair<int, std::vector<int>>>{{0, {3, 4}}, {3, {}}, {4, {9}}}) {
            auto model = Template("S" + std::to_string(step), Type::STARTER, false, false, 0, 1, 1);
            model.StarterId = step;
            model.UnlockedChallengeId = unlocks;
            starters->ListChallengeModels.push_back(model);
        }
    }

    static ChallengeModel Template(const std::string& id, Type type, bool isDaily, bool isWeekly,
                                   float factor, float min, float max) {
        ChallengeModel model;
        model.Id = id;
        model.Title = id;
        model.Description = "Reach X of them";
        model.Type = type;
        model.IsDaily = isDaily;
        model.IsWeekly = isWeekly;
        model.XFactor = factor;
        model.XMinValue = min;
        model.XMaxValue = max;
        return model;
    }

    void Init() { engine.InitData(models, starters); }
    std::shared_ptr<PlayerProfile> Profile() { return DataContainer::Instance().GetPlayer(); }
    // What a new process would read from the slot.
    std::vector<Challenge> Stored() {
        // Saves are written in the background, so reading without this wait could return an older
        // list.
        saver->WaitForPendingSaves();
        const auto stored = saver->Load<std::vector<Challenge>>(ChallengesEngine::PREFS_CHALLENGES);
        return stored ? *stored : std::vector<Challenge>{};
    }
    Challenge& OfType(Type type) {
        return *std::find_if(engine.ListChallenges.begin(), engine.ListChallenges.end(),
                             [type](const Challenge& challenge) { return challenge.Type == type; });
    }

    // Declared ahead of the engine, so it is destroyed after it and the clock's captured pointer
    // stays good for the engine's whole life.
    double now = START;
    std::shared_ptr<ChallengeModels> models = std::make_shared<ChallengeModels>();
    std::shared_ptr<ChallengeModels> starters = std::make_shared<ChallengeModels>();
    ChallengesEngine engine{DataContainer::Instance().FranchiseHost()};
};

} // namespace xb::test
