/*
 * Turns game events into lines of commentary in two stages. An event handler draws a template at
 * once and stores a pointer to it with copies of the names and numbers; GetMessageToDisplay later
 * fills the tokens through Write. Init has to run before the first event, as Draw throws on an
 * empty list. The stored lines point into onFieldData, so the templates and the lines have to be
 * replaced together.
 */
#include "sports/football/FootballFieldPersonaEngine.h"

#include "model/JsonConverter.h"
#include "model/RandomExtension.h"
#include "sports/football/FootballGameStrategy.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballTeam.h"
#include "text/OutsideText.h"
#include "text/TemplateFill.h"

#include <stdexcept>

namespace xb {

// Reads through ForEachList, so a list added there is both loaded here and checked by Init.
void from_json(const nlohmann::json& json, OnFieldData& data) {
    OnFieldData::ForEachList(data, [&json](std::string_view key, OnFieldData::Templates& list) { JsonRead(json, key, list); });
}

namespace {

using F = TemplateFill;

} // namespace

void FootballFieldPersonaEngine::Init() {
    Init(JsonConverter::FromResFile<OnFieldData>(OnFieldData::RESOURCE_PATH));
}

// The check comes before the move: when a list is empty the exception leaves the earlier templates
// and lines as they were.
void FootballFieldPersonaEngine::Init(OnFieldData data) {
    OnFieldData::ForEachList(data, [](std::string_view key, const OnFieldData::Templates& list) {
        // Naming the key here reports a gap at loading time, rather than when the first event of
        // that kind happens in a game.
        if (list.empty()) throw std::runtime_error("The football commentary has no template in " + std::string(key));
    });
    onFieldData = std::move(data);
    // The kept lines point at the templates just replaced, so reading one of them now would follow
    // a dangling pointer.
    listMessages.clear();
}

// The reference returned leads into the list passed in. Callers keep its address in a Line, so the
// list has to be one of onFieldData's, never a temporary.
const std::string& FootballFieldPersonaEngine::Draw(const OnFieldData::Templates& templates) const {
    if (templates.empty()) throw std::logic_error("The football commentary is used before Init");
    // The draw of ListExtensions::Sample, without copying the template.
    return templates[static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(templates.size()) - 1))]
        .message;
}

void FootballFieldPersonaEngine::Add(Line line) {
    listMessages.push_back(std::move(line));
    // Adding one line at a time makes a single pop enough: the sixth line pushes out the first.
    if (listMessages.size() > KEPT_LINES) listMessages.pop_front();
}

// Players are tried in the order given, and one whose roll fails leaves the chance to the next.
void FootballFieldPersonaEngine::addSuccessOrFailMessage(const std::vector<const FootballPlayer*>& players) {
    for (const auto* player : players) {
        // The score is tested first, so a player without a big game uses no roll. A score of 70 is
        // passed over; 71 earns the line on a roll of 9 but not on 10.
        if (player->lastGameScore <= STAR_GAME_SCORE || RandomExtension::RollD100() >= STAR_ROLL) continue;
        Add({.text = &Draw(onFieldData.listSuccessMessages), .names = {{PLAYER_TOKEN, player->Name}}});
        // One event gets at most one line of praise.
        return;
    }
}

void FootballFieldPersonaEngine::onTurnChange(const FootballTeam& newOffenceTeam) {
    Add({.text = &Draw(onFieldData.listTurnChangeMessages), .names = {{TEAM_TOKEN, newOffenceTeam.City}}});
}

void FootballFieldPersonaEngine::onPunt(int distanceToGoal) {
    Add({.text = &Draw(onFieldData.listPuntMessages), .numbers = {{YDS_TOKEN, distanceToGoal}}});
}

void FootballFieldPersonaEngine::onFieldGoal(const FootballPlayer& kicker, bool success, int distanceToGoal) {
    // The attempt and its outcome are drawn in separate statements, which fixes the order in which
    // they take numbers from the generator. Both go into one Line and so count once towards the
    // five kept.
    const auto& attempt = Draw(onFieldData.listFieldGoalMessages);
    const auto& outcome =
        Draw(success ? onFieldData.listFieldGoalSuccessMessages : onFieldData.listFieldGoalFailMessages);
    Add({.text = &attempt,
         .second = &outcome,
         .names = {{PLAYER_TOKEN, kicker.Name}},
         .numbers = {{YDS_TOKEN, distanceToGoal}}});
}

// Several sackers are joined into one name, as in "A and B and C", and fill a single token; an
// empty list leaves that token with empty text.
void FootballFieldPersonaEngine::onSack(const FootballPlayer& quarterback, const Players& sackers) {
    std::string names;
    std::vector<const FootballPlayer*> stars;
    for (const auto& sacker : sackers) {
        if (!names.empty()) names += " and ";
        names += sacker->Name;
        stars.push_back(sacker.get());
    }
    Add({.text = &Draw(onFieldData.listSackMessages), .names = {{QB_TOKEN, quarterback.Name}, {"SACKERS", names}}});
    // Called after the sack is added, so that the praise follows it in the display.
    addSuccessOrFailMessage(stars);
}

void FootballFieldPersonaEngine::onPassFailed(const FootballPlayer& quarterback, const Play&, const Play&) {
    Add({.text = &Draw(onFieldData.listPassFailedMessages), .names = {{QB_TOKEN, quarterback.Name}}});
}

void FootballFieldPersonaEngine::onPassSuccessful(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                                                  int passYards, const Play& offencePlay, const Play& defencePlay) {
    Add({.text = &Draw(onFieldData.listPassSuccessfulMessages),
         .names = {{QB_TOKEN, quarterback.Name},
                   {RECEIVER_TOKEN, receiver.Name},
                   {OFFENSE_TOKEN, offencePlay.name},
                   {DEFENSE_TOKEN, defencePlay.name}},
         .numbers = {{YDS_TOKEN, passYards}}});
    // The quarterback is tried first; the receiver has a chance only if the quarterback gets no
    // praise.
    addSuccessOrFailMessage({&quarterback, &receiver});
}

void FootballFieldPersonaEngine::onPassAndRush(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                                               int passYards, int rushYards, const Play& offencePlay,
                                               const Play& defencePlay) {
    // RUSHYARDS ends in YARDS, so the longer token is listed first. Were YARDS replaced first as
    // plain text, with 12 passing yards, RUSHYARDS would become RUSH12 and the rushing yards would
    // have no place left.
    Add({.text = &Draw(onFieldData.listPassAndRushMessages),
         .names = {{QB_TOKEN, quarterback.Name},
                   {RECEIVER_TOKEN, receiver.Name},
                   {OFFENSE_TOKEN, offencePlay.name},
                   {DEFENSE_TOKEN, defencePlay.name}},
         .numbers = {{YDS_RUSH_TOKEN, rushYards}, {YDS_TOKEN, passYards}}});
    addSuccessOrFailMessage({&quarterback, &receiver});
}

void FootballFieldPersonaEngine::onInterception(const FootballPlayer& quarterback, const FootballPlayer& interceptor) {
    Add({.text = &Draw(onFieldData.listInterceptionMessages),
         .names = {{QB_TOKEN, quarterback.Name}, {DEFENDER_TOKEN, interceptor.Name}}});
}

void FootballFieldPersonaEngine::onReceptionFailed(const FootballPlayer& quarterback, const FootballPlayer& receiver,
                                                   const Play& offencePlay, const Play& defencePlay) {
    Add({.text = &Draw(onFieldData.listReceptionFailedMessages),
         .names = {{QB_TOKEN, quarterback.Name},
                   {RECEIVER_TOKEN, receiver.Name},
                   {OFFENSE_TOKEN, offencePlay.name},
                   {DEFENSE_TOKEN, defencePlay.name}}});
}

// The runner fills the RECEIVER token here and in onRunningPlay, so templates for runs have to use
// that word for him.
void FootballFieldPersonaEngine::onRushFailed(const FootballPlayer& quarterback, const FootballPlayer& rusher,
                                              int yards, const Play& offencePlay, const Play& defencePlay) {
    Add({.text = &Draw(onFieldData.listRushFailedMessages),
         .names = {{QB_TOKEN, quarterback.Name},
                   {RECEIVER_TOKEN, rusher.Name},
                   {OFFENSE_TOKEN, offencePlay.name},
                   {DEFENSE_TOKEN, defencePlay.name}},
         .numbers = {{YDS_TOKEN, yards}}});
}

void FootballFieldPersonaEngine::onRunningPlay(const FootballPlayer& quarterback, const FootballPlayer& rusher,
                                               int yards, const Play& offencePlay, const Play& defencePlay) {
    // Matching ids mean the quarterback kept the ball himself, which has templates of its own.
    const auto& templates = rusher.Id == quarterback.Id ? onFieldData.listRunningQbPlaysMessages
                                                        : onFieldData.listRunningPlaysMessages;
    Add({.text = &Draw(templates),
         .names = {{QB_TOKEN, quarterback.Name},
                   {RECEIVER_TOKEN, rusher.Name},
                   {OFFENSE_TOKEN, offencePlay.name},
                   {DEFENSE_TOKEN, defencePlay.name}},
         .numbers = {{YDS_TOKEN, yards}}});
}

void FootballFieldPersonaEngine::onTouchdown(const FootballTeam& scoringTeam) {
    Add({.text = &Draw(onFieldData.listTouchdownMessages), .names = {{TEAM_TOKEN, scoringTeam.City}}});
}

void FootballFieldPersonaEngine::onTurnover(const FootballTeam& team) {
    Add({.text = &Draw(onFieldData.listTurnoverMessages), .names = {{TEAM_TOKEN, team.City}}});
}

void FootballFieldPersonaEngine::OnTrainingBonusEarned(const FootballPlayer& player, int bonus) {
    Add({.text = &Draw(onFieldData.listTrainingPointsMessages),
         .names = {{PLAYER_TOKEN, player.Name}},
         .numbers = {{"BONUS", bonus}}});
}

void FootballFieldPersonaEngine::onFumble(const FootballPlayer& quarterback, const FootballPlayer& defender) {
    Add({.text = &Draw(onFieldData.listFumbleMessages),
         .names = {{QB_TOKEN, quarterback.Name}, {DEFENDER_TOKEN, defender.Name}}});
}

// No names or numbers are stored, so a token in one of these templates would be shown as it
// stands.
void FootballFieldPersonaEngine::OnPlayCountered() {
    Add({.text = &Draw(onFieldData.listCounteredPlayMessages)});
}

// Works on a copy of the template, which later lines may draw again. Tokens are replaced one after
// another in the order the event listed them.
std::string FootballFieldPersonaEngine::Write(const Line& line) {
    std::string text = *line.text;
    // Set by onFieldGoal alone: the outcome follows the attempt after a space and shares its
    // tokens.
    if (line.second) text += " " + *line.second;
    // The names go in sealed first: the number tokens cannot rewrite them.
    for (const auto& [token, name] : line.names)
        text = F::Replace(std::move(text), {{token, F::Sealed(name)}});
    for (const auto& [token, number] : line.numbers)
        text = F::Replace(std::move(text), {{token, std::to_string(number)}});
    return text;
}

// Builds the text anew at each call and leaves the lines in place, so reading twice shows the same
// lines until another is added or they are cleared.
std::string FootballFieldPersonaEngine::GetMessageToDisplay() {
    std::string display;
    for (const auto& line : listMessages) {
        if (!display.empty()) display += ". ";
        display += Write(line);
    }
    // Shown as rich text: the names come back escaped.
    return OutsideText::Unseal(display) + "\n";
}

// Drops the lines but keeps the templates, so events can go on without another Init.
void FootballFieldPersonaEngine::Clear() {
    listMessages.clear();
}

} // namespace xb
