/*
 * Loads the play catalogue and refuses it unless a game can rely on it. Load reads the lists from
 * the resource, then Validate checks each play and after that whether the needed types are
 * present. Lookups by type return the first match, so the order of the lists decides which play is
 * used.
 */
#include "sports/football/FootballGameStrategies.h"

#include "model/JsonConverter.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>

namespace xb {
namespace {

// The highest position number a play may list, for both sides' plays.
constexpr int LAST_OFFENSIVE_POSITION = 9;

// Stops at the first bad play. The ids are collected per call, so an offensive and a defensive
// play may share one.
void CheckPlays(const std::vector<FootballGameStrategy>& plays, const std::string& side) {
    std::set<std::string> ids;
    for (const auto& play : plays) {
        if (!ids.insert(play.id).second)
            throw std::invalid_argument("Two " + side + " plays share the id " + play.id);
        // Relies on the running play having the lowest type number and the field goal the highest.
        if (play.type < FootballGameStrategy::TYPE_RUNNING_PLAY || play.type > FootballGameStrategy::TYPE_FG)
            throw std::invalid_argument("The " + side + " play " + play.id + " has no play type " +
                                        std::to_string(play.type));
        if (play.RiskProbability < 0 || play.RiskProbability > 100)
            throw std::invalid_argument("The " + side + " play " + play.id + " has a risk outside 0..100");
        for (const int position : play.listPlayerPositions)
            if (position < 0 || position > LAST_OFFENSIVE_POSITION)
                throw std::invalid_argument("The " + side + " play " + play.id + " lists the position " +
                                            std::to_string(position) + ", which cannot carry the ball");
    }
}

} // namespace

FootballGameStrategies FootballGameStrategies::Load(std::string_view path) {
    auto catalogue = JsonConverter::FromResFile<FootballGameStrategies>(path);
    // Checked before it is returned, so no caller of Load gets an incomplete catalogue.
    catalogue.Validate();
    return catalogue;
}

void FootballGameStrategies::Validate() const {
    CheckPlays(listOffenseStrategies, "offensive");
    CheckPlays(listDefenseStrategies, "defensive");
    for (const int kick : {FootballGameStrategy::TYPE_PUNT, FootballGameStrategy::TYPE_FG})
        if (!FirstOffenseOfType(kick))
            throw std::runtime_error("The play catalogue has no offensive play of type " +
                                     std::to_string(kick));
    // Coaching types are compared directly with play types, so 0, 1 and 2 must each have an
    // offensive play.
    for (int coaching = 0; coaching < COACHING_TYPES; ++coaching)
        if (!FirstOffenseOfType(coaching))
            throw std::runtime_error("The play catalogue has no offensive play of the coaching type " +
                                     std::to_string(coaching));
    if (listDefenseStrategies.empty()) throw std::runtime_error("The play catalogue has no defensive play");
}

const FootballGameStrategy*
FootballGameStrategies::FirstOfType(const std::vector<FootballGameStrategy>& plays, int type) {
    const auto play = std::find_if(plays.begin(), plays.end(),
                                   [type](const FootballGameStrategy& p) { return p.type == type; });
    // The pointer leads into the caller's vector and is lost once that vector is changed or
    // destroyed.
    return play == plays.end() ? nullptr : &*play;
}

void from_json(const nlohmann::json& json, FootballGameStrategies& catalogue) {
    JsonRead(json, "listOffenseStrategies", catalogue.listOffenseStrategies);
    JsonRead(json, "listDefenseStrategies", catalogue.listDefenseStrategies);
}

} // namespace xb
