/*
 * Chooses a commentary line for the latest play of a live game and fills in its placeholders.
 * ShouldShowMessage checks the game state, rolls against the probability for the play, lets
 * Candidates filter the messages by play and player level, and passes a random one to
 * ReplaceContent. No message is the normal answer when any of these steps yields nothing.
 */
#include "sports/baseball/BaseballInGameMessages.h"

#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballGame.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

namespace xb {
namespace {

using Trigger = BaseballInGameMessage::MessageTrigger;

std::string BoldName(const std::string& name) {
    return StringExtensions::Bold(OutsideText::Seal(name));
}

const BaseProceduralTextEngine& TextEngine() {
    // The plain engine is built once, on first use, and stands in while the container has no
    // shared engine. Being static, it can be returned by reference.
    static const BaseProceduralTextEngine plain;
    const auto& shared = DataContainer::Instance().ProceduralTextEngine;
    return shared ? *shared : plain;
}

} // namespace

std::optional<std::string> BaseballInGameMessages::ShouldShowMessage(const BaseballGame& game) const {
    if (game.IsFinished || game.currentInning < FIRST_INNING || game.currentInning > LAST_INNING)
        return std::nullopt;
    if (!game.LastBatter || !game.LastPitcher) return std::nullopt;
    std::vector<const BaseballInGameMessage*> candidates;
    // The roll is made only after the play matches. With a probability of 30, a roll of 29 shows a
    // message and a roll of 30 does not. Home runs are judged by the batter's level, strikeouts by
    // the pitcher's.
    if (game.IsLastHitHomerun() && RandomExtension::RollD100() < ProbabilityForHomerunMessage)
        candidates = Candidates(Trigger::HOMERUN, game.LastBatter->PlayerLevel);
    else if (game.IsLastHitOfType(GameHit::STRIKEOUT) &&
             RandomExtension::RollD100() < ProbabilityForStrikeoutMessage)
        candidates = Candidates(Trigger::STRIKEOUT, game.LastPitcher->PlayerLevel);
    // This covers a failed roll as well as a play without fitting messages, and it keeps Sample
    // from being given an empty list.
    if (candidates.empty()) return std::nullopt;
    return ReplaceContent(game, ListExtensions::Sample(candidates)->Content);
}

// The pointers refer to elements of ListMessages and hold only while that list is unchanged.
std::vector<const BaseballInGameMessage*> BaseballInGameMessages::Candidates(Trigger play,
                                                                             int playerLevel) const {
    // A rookie is refused the ALL_STAR messages, and a player of another level the ROOKIE ones. A
    // message with neither trigger suits everyone; one with both suits no one.
    const Trigger unsuited =
        playerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE ? Trigger::ALL_STAR : Trigger::ROOKIE;
    std::vector<const BaseballInGameMessage*> candidates;
    for (const auto& message : ListMessages)
        if (message.HasTrigger(play) && !message.HasTrigger(unsuited)) candidates.push_back(&message);
    return candidates;
}

std::string BaseballInGameMessages::ReplaceContent(const BaseballGame& game, const std::string& content) {
    const std::string batter = game.LastBatter ? BoldName(game.LastBatter->Name) : std::string();
    std::string text = BaseProceduralTextEngine::ReplaceEvery(content, "PLAYER", batter);
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "BATTER", batter);
    text = BaseProceduralTextEngine::ReplaceEvery(
        std::move(text), "PITCHER", game.LastPitcher ? BoldName(game.LastPitcher->Name) : std::string());
    // One coin flip covers both teams, so a line names them both by city or both by team name.
    // TEAM2 must be replaced before TEAM, otherwise the shorter word would match inside it and
    // leave a stray "2". Both teams must be set, as they are read without a check.
    if (RandomExtension::GetRandomBool()) {
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2",
                                                      OutsideText::Seal(game.VisitorTeam->City));
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM",
                                                      OutsideText::Seal(game.HomeTeam->City));
    } else {
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2",
                                                      "the " + OutsideText::Seal(game.VisitorTeam->Name));
        text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM",
                                                      "the " + OutsideText::Seal(game.HomeTeam->Name));
    }
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "SCORE",
                                                  std::to_string(game.HomeTeamScore) + "-" +
                                                      std::to_string(game.VisitorTeamScore));
    // One distance is drawn per message, so a repeated DISTANCE shows the same number.
    text = BaseProceduralTextEngine::ReplaceEvery(
        std::move(text), "DISTANCE",
        std::to_string(RandomExtension::NextInt(MIN_DISTANCE, MAX_DISTANCE)) + "ft");
    // Gender words before the expansion, which puts the names back last.
    if (game.LastBatter) text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *game.LastBatter);
    return TextEngine().ReplaceAllProceduralText(text);
}

void from_json(const nlohmann::json& json, BaseballInGameMessages& record) {
    JsonRead(json, "ProbabilityForHomerunMessage", record.ProbabilityForHomerunMessage);
    JsonRead(json, "ProbabilityForStrikeoutMessage", record.ProbabilityForStrikeoutMessage);
    JsonRead(json, "ListMessages", record.ListMessages);
}

} // namespace xb
