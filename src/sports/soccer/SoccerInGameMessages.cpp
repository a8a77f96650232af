/*
 * Turns a match event into one line of commentary. OnGoal, OnStop and OnFoulOrCard decide whether
 * a line is due and which players it names; Fill then draws a template tagged with the event and
 * puts the two names in, and ReplaceContent adds the subject, clubs and score before the text
 * engine expands the rest. Names are sealed on the way in, so the last step must be the one that
 * deals with the seals. Load checks the packaged data up front, which lets the event methods treat
 * a missing line as an exception rather than the rule.
 */
#include "sports/soccer/SoccerInGameMessages.h"

#include "model/JsonMembers.h"
#include "model/ListExtensions.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "sports/soccer/SoccerGame.h"
#include "state/DataContainer.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// The name is sealed before the bold markup is added, so the markup itself stays outside the seal
// and still works.
std::string BoldName(const SoccerPlayer& player) {
    return StringExtensions::Bold(OutsideText::Seal(player.Name));
}

} // namespace

bool SoccerInGameMessage::Has(MessageTrigger trigger) const {
    return std::find(ListTriggers.begin(), ListTriggers.end(), trigger) != ListTriggers.end();
}

SoccerInGameMessages SoccerInGameMessages::Load() {
    auto messages = JsonConverter::FromResFile<SoccerInGameMessages>(RESOURCE_PATH);
    for (const int chance : {messages.ProbabilityForStopMessage, messages.ProbabilityForFoulMessage})
        if (chance < 0 || chance > 100) throw std::invalid_argument("A commentary chance is out of 0..100");
    // Each event needs at least one template. One message may carry several triggers, so a single
    // line tagged GOAL and STOP satisfies both.
    for (const auto trigger : {MessageTrigger::GOAL, MessageTrigger::STOP, MessageTrigger::FOUL, MessageTrigger::CARD})
        if (std::none_of(messages.ListMessages.begin(), messages.ListMessages.end(),
                         [trigger](const SoccerInGameMessage& message) { return message.Has(trigger); }))
            throw std::invalid_argument("The soccer commentary lacks a line for an event");
    return messages;
}

std::string SoccerInGameMessages::OnGoal(const SoccerGame& game, const SoccerPlayer& kicker,
                                         const SoccerPlayer& goalie) const {
    // The kicker is the subject, so PLAYER and the gendered words refer to him. An empty string
    // comes back only if no template has the GOAL trigger, which Load rules out for packaged data.
    return Fill(MessageTrigger::GOAL, game, "KICKER", kicker, "GOALIE", goalie, kicker).value_or(std::string());
}

std::optional<std::string> SoccerInGameMessages::OnStop(const SoccerGame& game, const SoccerPlayer& kicker,
                                                        const SoccerPlayer& goalie) const {
    // With a chance of 10, a roll of 9 gives a line and a roll of 10 gives none.
    if (RandomExtension::RollD100() >= ProbabilityForStopMessage) return std::nullopt;
    return Fill(MessageTrigger::STOP, game, "KICKER", kicker, "GOALIE", goalie, kicker);
}

std::optional<std::string> SoccerInGameMessages::OnFoulOrCard(const SoccerGame& game, const SoccerPlayer& defender,
                                                              const SoccerPlayer& attacker, bool isCard) const {
    // The test for a card comes first, so a card never depends on the roll.
    if (!isCard && RandomExtension::RollD100() >= ProbabilityForFoulMessage) return std::nullopt;
    return Fill(isCard ? MessageTrigger::CARD : MessageTrigger::FOUL, game, "ATTACKER", attacker, "DEFENDER",
                defender, attacker);
}

std::optional<std::string> SoccerInGameMessages::Fill(MessageTrigger trigger, const SoccerGame& game,
                                                      const char* firstToken, const SoccerPlayer& first,
                                                      const char* secondToken, const SoccerPlayer& second,
                                                      const SoccerPlayer& subject) const {
    // The pointers refer to entries of ListMessages, which this const method leaves unchanged
    // while they are in use.
    std::vector<const SoccerInGameMessage*> candidates;
    for (const auto& message : ListMessages)
        if (message.Has(trigger)) candidates.push_back(&message);
    if (candidates.empty()) return std::nullopt;
    // The template's text is copied, because the replacements below must not alter the stored
    // line.
    std::string content = ListExtensions::Sample(candidates)->Content;
    content = StringExtensions::ReplaceEvery(std::move(content), firstToken, BoldName(first));
    content = StringExtensions::ReplaceEvery(std::move(content), secondToken, BoldName(second));
    return ReplaceContent(game, std::move(content), &subject);
}

std::string SoccerInGameMessages::ReplaceContent(const SoccerGame& game, std::string content,
                                                 const SoccerPlayer* player) {
    if (player) content = StringExtensions::ReplaceEvery(std::move(content), "PLAYER", BoldName(*player));
    const SoccerTeam& home = *game.HomeTeam;
    const SoccerTeam& visitors = *game.VisitorTeam;
    // One draw serves both clubs, so a line names both by city or both by club name, never a mix.
    const bool byCity = RandomExtension::GetRandomBool();
    const auto clubName = [byCity](const SoccerTeam& team) {
        return byCity ? OutsideText::Seal(team.City) : "the " + OutsideText::Seal(team.Name);
    };
    // TEAM2 must be replaced before TEAM, which is its beginning; the other way round, TEAM2 would
    // become the home club's name followed by a stray 2.
    content = StringExtensions::ReplaceEvery(std::move(content), "TEAM2", clubName(visitors));
    content = StringExtensions::ReplaceEvery(std::move(content), "TEAM", clubName(home));
    // The home score stands first whoever leads: a home side losing by one goal to two reads 1-2.
    content = StringExtensions::ReplaceEvery(
        std::move(content), "SCORE",
        std::to_string(game.GetHomeTeamScore()) + "-" + std::to_string(game.GetVisitorTeamScore()));
    if (player) content = BaseProceduralTextEngine::ReplaceGenderTexts(content, *player);
    const auto& engine = DataContainer::Instance().ProceduralTextEngine;
    // Without an engine nothing else would open the sealed names, so they are unsealed here.
    return engine ? engine->ReplaceAllProceduralText(content) : OutsideText::Unseal(content);
}

} // namespace xb
