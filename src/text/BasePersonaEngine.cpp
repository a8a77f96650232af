/*
 * Turns random message templates into posts and appends them to a bounded feed, held in memory and
 * stored through the data saver. The Add methods draw a template, replace its upper case tokens
 * with names and scores, and hand the text to Post, which expands the remaining procedural text,
 * appends the result and drops the oldest post past the limit. Outside names are sealed on the way
 * in, so that this expansion leaves them as written. Posts made for a game stay in memory until a
 * later save, while league news is saved at once. Init loads the templates that the other methods
 * draw from.
 */
#include "text/BasePersonaEngine.h"

#include "model/JsonConverter.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "model/Strings.h"
#include "store/IDataSaver.h"
#include "text/IPostmanEngine.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

// Marks a name or other outside text so that the expansion in Post shows it as written. Text put
// into a template without this is treated as part of the template.
std::string Sealed(const std::string& name) {
    return OutsideText::Seal(name);
}

// Gives one text such as "A, B" for two names. Each name is sealed by itself, which leaves the
// commas outside the seals; an empty list gives an empty text.
std::string JoinedNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const auto& name : names) {
        if (!joined.empty()) joined += ", ";
        joined += Sealed(name);
    }
    return joined;
}

} // namespace

// Both the data and the feed start as real objects, so that the methods can follow the pointers
// before Init or a load. The flavor data has no such start, and its one reader tests it for null.
BasePersonaEngine::BasePersonaEngine(std::shared_ptr<IDataSaver> dataSaver)
    : personaData(std::make_shared<PersonaData>()), dataSaver_(std::move(dataSaver)),
      listMessages(std::make_shared<std::vector<PersonaMessage>>()) {}

// Puts a new object in place of the old one instead of changing it, so whoever still shares the
// earlier data keeps it unchanged.
void BasePersonaEngine::Init() {
    personaData = std::make_shared<const PersonaData>(
        JsonConverter::FromResFile<PersonaData>(PersonaData::RESOURCE_PATH));
}

void BasePersonaEngine::InitFlavorData(std::shared_ptr<const PersonaFlavorData> flavorData) {
    personaFlavorData = std::move(flavorData);
}

// Empties only the feed in memory; the stored one stays until the next save writes over it.
void BasePersonaEngine::ClearMessages() {
    listMessages->clear();
    // The feed is emptied on purpose: the next post starts a new one.
    hasReadStoredFeed_ = true;
}

// Returns a copy, so later posts do not change the list the caller holds.
std::vector<PersonaMessage> BasePersonaEngine::GetListMessages() {
    if (listMessages->empty()) LoadStoredMessages();
    return *listMessages;
}

// The guard for every path that appends or saves. A second load would replace the feed in memory
// and lose the posts not saved yet.
void BasePersonaEngine::LoadStoredMessagesOnce() {
    if (!hasReadStoredFeed_) LoadStoredMessages();
}

void BasePersonaEngine::LoadStoredMessages() {
    // Set before the load, so that a slot with no stored feed is not asked again at each post.
    hasReadStoredFeed_ = true;
    auto stored = dataSaver_->Load<std::vector<PersonaMessage>>(PREFS_PERSONA, true);
    // Nothing stored gives a new empty feed, which keeps listMessages non-null for all the code
    // that follows the pointer.
    listMessages = stored ? std::move(stored) : std::make_shared<std::vector<PersonaMessage>>();
    if (listMessages->size() > MAX_PERSONA_MESSAGES) {
        // The oldest posts are at the front: a stored feed of MAX_PERSONA_MESSAGES + 3 loses its
        // first three and keeps the newest.
        listMessages->erase(listMessages->begin(), listMessages->end() - MAX_PERSONA_MESSAGES);
    }
}

void BasePersonaEngine::SaveMessages() {
    // A save made before anything was read would otherwise replace the stored feed with the empty
    // one in memory. Once the feed was read this does nothing, so references into it stay good
    // during a save.
    LoadStoredMessagesOnce();
    dataSaver_->Save(PREFS_PERSONA, listMessages, true);
}

// The one place where a post enters the feed. The reference it returns points into the feed's
// vector, so it holds only until the feed is next appended to, trimmed, cleared or loaded; callers
// that keep the post copy it.
PersonaMessage& BasePersonaEngine::Post(const std::string& authorId, const std::string& author,
                                        const std::string& content, bool shouldSave, int priority,
                                        const std::optional<std::string>& gameScoreId, bool capitalize) {
    std::string text = ReplaceAllProceduralText(content);
    // Capitalized after the expansion, because the first word may itself come from an expanded
    // part.
    if (capitalize) text = StringExtensions::UcFirst(text);
    // The stored feed has to be in place before the append: loaded later, it would replace the
    // vector and this post with it.
    LoadStoredMessagesOnce();
    listMessages->emplace_back(authorId, author, std::move(text), gameScoreId, priority);
    // Removing one is enough, since a load trims to the limit and each call adds a single post.
    if (listMessages->size() > MAX_PERSONA_MESSAGES) listMessages->erase(listMessages->begin());
    // Taken after the trim, because erasing the front moves every later post down by one place.
    PersonaMessage& post = listMessages->back();
    if (shouldSave) SaveMessages();
    return post;
}

// Posts under the commentator's own id and name, and returns a copy. The first letter is left as
// the content has it, unlike in the fan and summary posts of a game.
PersonaMessage BasePersonaEngine::AddGenericMessage(const PersonaCommentator& commentator,
                                                    const std::string& content, bool shouldSave, int priority,
                                                    const std::optional<std::string>& gameScoreId) {
    return Post(commentator.id, commentator.name, content, shouldSave, priority, gameScoreId, false);
}

// Without an id the fan's name serves as the author id too, so two fans of the same name share
// one.
PersonaMessage BasePersonaEngine::AddGenericMessage(const std::string& fanName, const std::string& content,
                                                    bool shouldSave, int priority,
                                                    const std::optional<std::string>& fanId) {
    return Post(fanId.value_or(fanName), fanName, content, shouldSave, priority, std::nullopt, false);
}

// Appends the question unsaved, adds the two choices, and only then saves, so that the stored post
// has its choices from the start. The team is the author, under its complete name.
PersonaMessage BasePersonaEngine::AddPollMessage(const SportsTeam& coachTeam, const std::string& text,
                                                 const std::string& choice1, const std::string& choice2) {
    // The user typed the question: it is shown as written, never expanded.
    PersonaMessage& post =
        Post(coachTeam.Id, coachTeam.teamCompleteName(), Sealed(text), false, 0, std::nullopt, false);
    post.SetPollData(choice1, choice2);
    // Copied while the reference into the feed is known to hold.
    PersonaMessage result = post;
    SaveMessages();
    return result;
}

PersonaCommentator BasePersonaEngine::RandomJournalist() const {
    return ListExtensions::Sample(personaData->listJournalists);
}

PersonaCommentator BasePersonaEngine::GetRandomReporter() {
    return RandomJournalist();
}

// Shared path of the season and offseason news: one random template under one random journalist,
// saved at once. The templates get no tokens replaced here, only the expansion in Post. An empty
// list posts nothing.
void BasePersonaEngine::PostByJournalist(const std::vector<std::string>& templates) {
    if (templates.empty()) return;
    const std::string content = ListExtensions::Sample(templates);
    AddGenericMessage(RandomJournalist(), content, true, 0, std::nullopt);
}

void BasePersonaEngine::CreateNewSeasonMessage() {
    PostByJournalist(personaData->listEndSeasonMessages);
}

void BasePersonaEngine::CreateOffseasonMessage() {
    PostByJournalist(personaData->listOffseasonMessages);
}

void BasePersonaEngine::AddEndOffseasonMessages() {
    PostByJournalist(personaData->listEndOffseasonMessages);
}

void BasePersonaEngine::AddAlumniCupOpeningMessage() {
    PostByJournalist(personaData->ListAlumniCupMessages);
}

// Uses up the caller's templates: the drawn one is removed from listMessagesFan, so one list gives
// no template twice, and posts stop when it is empty. The fans come from the data passed in, not
// from personaData. The post is not saved here.
void BasePersonaEngine::AddFanMessage(std::vector<PersonaInterviewSample>& listMessagesFan,
                                      const PersonaData& data,
                                      const std::vector<std::shared_ptr<SportsPlayer>>& lineup,
                                      const SportsTeam& playerTeam, const SportsTeam& noPlayerTeam) {
    if (listMessagesFan.empty() || lineup.empty()) return;
    // Drawn by index and not with Sample, because the same position is needed for the removal
    // below. A list of one gives the range 0 to 0.
    const auto index =
        static_cast<std::size_t>(RandomExtension::NextInt(0, static_cast<int>(listMessagesFan.size()) - 1));
    // A copy, since the element itself is erased from the list before the method ends.
    const PersonaInterviewSample sample = listMessagesFan[index];
    const std::shared_ptr<SportsPlayer> first = ListExtensions::Sample(lineup);
    // Drawn apart from the first, so both can be the same player; with a lineup of one they always
    // are.
    const std::shared_ptr<SportsPlayer> second = ListExtensions::Sample(lineup);
    // Leaves before the removal, so a missing player does not use up the template.
    if (!first || !second) return;
    // A token that contains another goes first. PLAYER is also the start of PLAYER2, and replaced
    // earlier it would leave the first player's name followed by a 2. TEAM2 goes before TEAM for
    // the same reason.
    std::string text =
        BaseProceduralTextEngine::ReplaceEvery(sample.message, "PLAYER2", Sealed(second->Name));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", Sealed(first->Name));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", Sealed(playerTeam.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2",
                                                  TeamCompleteName(noPlayerTeam, true));
    text =
        BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(playerTeam, true));
    // The gender forms follow the player put in for PLAYER; the one in PLAYER2 has no influence on
    // them.
    text = ReplaceGenderTexts(text, *first);
    listMessagesFan.erase(listMessagesFan.begin() + static_cast<std::ptrdiff_t>(index));
    const std::string fan = ListExtensions::Sample(data.listFans);
    // All these posts share one author id, with the drawn fan only as the name. Capitalizing
    // matters because a text that opens with TEAM begins with a lower case "the".
    Post(PersonaSample::FAN_ID, fan, text, false, 0, std::nullopt, true);
}

// Posts a commentator's closing words on a game, from the playoff or the regular templates. Names
// and scores come in as winner and loser, so the caller has already decided who won. Not saved
// here.
void BasePersonaEngine::AddEndSummaryForGame(const IStringProvider& stringProvider, const PersonaData& data,
                                             const std::string& winnerTeamName,
                                             const std::string& loserTeamName, int winnerScore,
                                             int loserScore, bool isPlayoffs) {
    const auto& templates = isPlayoffs ? data.listMessagesPlayoffsEndSummary : data.listMessagesEndSummary;
    if (templates.empty()) return;
    const PersonaSummarySample sample = ListExtensions::Sample(templates);
    const PersonaCommentator commentator = ListExtensions::Sample(data.listCommentators);
    std::string text =
        BaseProceduralTextEngine::ReplaceEvery(sample.message, "WINNER", Sealed(winnerTeamName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "LOSER", Sealed(loserTeamName));
    // ADJSCORE ends in SCORE, so it goes first; the other way round, a 101-99 game would leave
    // "ADJ101-99" in the text.
    text = BaseProceduralTextEngine::ReplaceEvery(
        std::move(text), "ADJSCORE", Strings::getAdjectiveForScore(stringProvider, winnerScore, loserScore));
    text = BaseProceduralTextEngine::ReplaceEvery(
        std::move(text), "SCORE", std::to_string(winnerScore) + "-" + std::to_string(loserScore));
    // Priority 9, against 1 for the team's own post on a game and 0 for a fan's.
    Post(commentator.id, commentator.name, text, false, 9, std::nullopt, true);
}

// Lets the player's team speak for itself after a game, but not after each one. The templates are
// narrowed to those for a win or a loss, and the post goes out under the team's id and short name,
// unsaved.
void BasePersonaEngine::AddTeamMessageForGame(const PersonaData& data, const SportsTeam& playerTeam,
                                              const std::string& homeTeamName,
                                              const std::string& awayTeamName, const GameScore& gameScore,
                                              bool isWin) {
    const int roll = RandomExtension::RollD100();
    // The roll must be above the limit: after a win 30 stays silent and 31 posts, after a loss 10
    // stays silent and 11 posts. A loss is therefore commented on more often.
    if (roll <= (isWin ? 30 : 10)) return;
    const int type = isWin ? PersonaTeamSample::TYPE_WIN : PersonaTeamSample::TYPE_LOSS;
    std::vector<PersonaTeamSample> candidates;
    std::copy_if(data.listTeamMessages.begin(), data.listTeamMessages.end(), std::back_inserter(candidates),
                 [type](const PersonaTeamSample& sample) { return sample.type == type; });
    if (candidates.empty()) return;
    std::string city = playerTeam.City;
    // The lambda takes an unsigned char because toupper is undefined for negative values, which
    // bytes of accented letters can be in a plain char.
    std::transform(city.begin(), city.end(), city.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string text = ReplaceAlternativeTexts(ListExtensions::Sample(candidates).message, '|');
    // NAME is the end of HOMENAME and AWAYNAME, so both are filled before it; otherwise HOMENAME
    // would become HOME followed by the team's name.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "HOMENAME", Sealed(homeTeamName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "AWAYNAME", Sealed(awayTeamName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "HOMESCORE",
                                                  std::to_string(gameScore.GetHomeTeamScore()));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "AWAYSCORE",
                                                  std::to_string(gameScore.GetVisitorTeamScore()));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "NAME", Sealed(playerTeam.Name));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", Sealed(playerTeam.CoachName));
    // UCITY before CITY, or the capitals version would come out as a U followed by the city in its
    // normal spelling.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "UCITY", Sealed(city));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "CITY", Sealed(playerTeam.City));
    text = ReplaceAlternativeTexts(text, '|');
    Post(playerTeam.Id, playerTeam.Name, text, false, 1, std::nullopt, false);
}

// Reports a finished selection of players on both sides under a random journalist. The first list
// belongs to coachTeam and the second to secondTeam; an empty list leaves an empty place in the
// sentence.
void BasePersonaEngine::AddTradeMessage(const SportsTeam& coachTeam, const SportsTeam& secondTeam,
                                        const std::vector<std::string>& listCoachTeamSelectedPlayers,
                                        const std::vector<std::string>& listSecondTeamSelectedPlayers) {
    if (personaData->listTradeMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->listTradeMessages);
    const PersonaCommentator journalist = RandomJournalist();
    // The order runs from the longest token to the shortest. TEAM is part of TEAM2, which is part
    // of TEAM2_PLAYERS, so TEAM replaced first would break both of the others.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH_PLAYERS",
                                                  JoinedNames(listCoachTeamSelectedPlayers));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2_PLAYERS",
                                                  JoinedNames(listSecondTeamSelectedPlayers));
    text =
        BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2", TeamCompleteName(secondTeam, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(coachTeam, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// The caller chooses the author and brings the finished content. It is not sealed here, so Post
// still expands it like a template.
void BasePersonaEngine::AddDraftMessage(const PersonaCommentator& commentator, const std::string& content) {
    AddGenericMessage(commentator, content, true, 0, std::nullopt);
}

// Shared path of the news about one player and his team. The listMessages parameter holds
// templates and hides the member of the same name, which is the feed; the feed is reached only
// through AddGenericMessage.
void BasePersonaEngine::AddMessageFromTeamAndPlayer(const SportsTeam& coachTeam, const SportsPlayer& player,
                                                    const std::vector<std::string>& listMessages) {
    if (listMessages.empty()) return;
    std::string text = ListExtensions::Sample(listMessages);
    const PersonaCommentator journalist = RandomJournalist();
    // The player's name goes in as a link, not just in bold as the coach's does.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", MakePlayerLink(player, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", BoldName(coachTeam.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(coachTeam, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// This method and AddTrainingMessage take the player first, while the shared helper takes the team
// first, so the arguments change places.
void BasePersonaEngine::AddInternationalBestMessage(const SportsPlayer& player, const SportsTeam& team) {
    AddMessageFromTeamAndPlayer(team, player, personaData->ListInternationalBestMessages);
}

void BasePersonaEngine::AddTrainingMessage(const SportsPlayer& player, const SportsTeam& team) {
    AddMessageFromTeamAndPlayer(team, player, personaData->ListTrainingMessages);
}

void BasePersonaEngine::AddRetiringPlayerMessages(const SportsTeam& coachTeam, const SportsPlayer& player) {
    AddMessageFromTeamAndPlayer(coachTeam, player, personaData->ListRetiringPlayerMessages);
}

void BasePersonaEngine::AddHofMessages(const SportsTeam& coachTeam, const SportsPlayer& player) {
    AddMessageFromTeamAndPlayer(coachTeam, player, personaData->ListHofMessages);
}

// Posted by a fan, not a journalist.
void BasePersonaEngine::AddWorldCupChampionMessage(const SportsTeam& team) {
    if (personaData->ListWorldCupEndMessages.empty()) return;
    const std::string text = BaseProceduralTextEngine::ReplaceEvery(
        ListExtensions::Sample(personaData->ListWorldCupEndMessages), "TEAM", TeamCompleteName(team, true));
    const std::string fan = ListExtensions::Sample(personaData->listFans);
    // The fan's name is given as the id as well, so each fan is an author of its own here, unlike
    // the fan posts of a game, which share FAN_ID.
    AddGenericMessage(fan, text, true, 0, fan);
}

// Tells of a possible trade of the player between two teams: TEAM is filled with team and TEAM2
// with secondTeam, so swapping the arguments turns the rumor around.
void BasePersonaEngine::AddTradeRumorMessage(const SportsPlayer& player, const SportsTeam& team,
                                             const SportsTeam& secondTeam) {
    if (personaData->ListTradeRumorMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListTradeRumorMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", MakePlayerLink(player, true));
    // TEAM2 before TEAM, or the 2 would be left standing after the first team's name.
    text =
        BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM2", TeamCompleteName(secondTeam, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// Links the prospect and puts the scout's name in bold. The scout comes in as a plain name,
// separate from the team.
void BasePersonaEngine::AddScoutingRumorMessage(const SportsPlayer& prospect, const SportsTeam& team,
                                                const std::string& scoutName) {
    if (personaData->ListScoutingRumors.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListScoutingRumors);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", MakePlayerLink(prospect, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "SCOUT", BoldName(scoutName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

void BasePersonaEngine::AddInternationalScoutingRumorMessage(const SportsPlayer& prospect,
                                                             const SportsTeam& team,
                                                             const std::string& scoutName) {
    if (personaData->ListInternationalScoutingRumors.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListInternationalScoutingRumors);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", MakePlayerLink(prospect, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "SCOUT", BoldName(scoutName));
    // CITY is the prospect's city of origin here; in the team's post after a game the same token
    // means the team's own city.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "CITY", Sealed(prospect.OriginCity));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// COACH is filled from the coachName passed in, not from team.CoachName, so the text does not
// depend on whether the team already carries the new coach.
void BasePersonaEngine::AddCoachHiredMessage(const SportsTeam& team, const std::string& coachName) {
    if (personaData->ListCoachHiredMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListCoachHiredMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", BoldName(coachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// COACH is the coach being hired, from the argument. In AddSentToMinorsMessage the same token is
// the main team's coach, so the two template lists cannot be exchanged.
void BasePersonaEngine::AddMinorCoachHiredMessage(const SportsTeam& team, const std::string& coachName,
                                                  const std::string& minorTeamName) {
    if (personaData->ListMinorCoachHiredMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListMinorCoachHiredMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", BoldName(coachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "MINOR", BoldName(minorTeamName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

void BasePersonaEngine::AddSentToMinorsMessage(const SportsPlayer& player, const SportsTeam& team,
                                               const std::string& minorTeamName) {
    if (personaData->ListPlayerSentToMinorsMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListPlayerSentToMinorsMessages);
    const PersonaCommentator journalist = RandomJournalist();
    // The player appears as a bold name without a link, unlike in the other news about a player.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", BoldName(player.Name));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", BoldName(team.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "MINOR", BoldName(minorTeamName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// Places a sentence from an interview in a journalist's post.
void BasePersonaEngine::AddInterviewExtractMessage(const SportsTeam& team, const std::string& quote) {
    if (personaData->ListInterviewQuoteMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListInterviewQuoteMessages);
    const PersonaCommentator journalist = RandomJournalist();
    // The quote is sealed whole, so that the expansion in Post does not change the words in it.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "QUOTE", Sealed(quote));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", BoldName(team.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// Both names go in sealed but not in bold, as in the other university post.
void BasePersonaEngine::AddMyUniversityJoinMessage(const SportsTeam& coachTeam,
                                                   const std::string& universityName) {
    if (personaData->ListMyUniversityJoinMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListMyUniversityJoinMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", Sealed(coachTeam.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "UNIVERSITY", Sealed(universityName));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

void BasePersonaEngine::AddMyUniversityCoachFiredMessage(const SportsTeam& coachTeam,
                                                         const std::string& universityName,
                                                         const std::string& universityCoachName) {
    if (personaData->ListMyUniversityCoachFiredMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaData->ListMyUniversityCoachFiredMessages);
    const PersonaCommentator journalist = RandomJournalist();
    // UCOACH is the university's coach and COACH the team's. UCOACH goes first, or it would become
    // a U followed by the wrong coach's name.
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "UCOACH", Sealed(universityCoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", Sealed(coachTeam.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "UNIVERSITY", Sealed(universityName));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// Reads the flavor data, which InitFlavorData sets apart from Init. Until it is set, or while it
// holds no such templates, a milestone passes without a post.
void BasePersonaEngine::OnCareerWinsMilestoneReached(const SportsTeam& team, int wins) {
    if (!personaFlavorData || personaFlavorData->ListMilestoneWinsMessages.empty()) return;
    std::string text = ListExtensions::Sample(personaFlavorData->ListMilestoneWinsMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "COACH", Sealed(team.CoachName));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "WINS", std::to_string(wins));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
}

// Announces an award twice from one template: as a journalist's post, saved at once, and as a
// message through the postman engine. With no templates neither is sent. As in
// AddMessageFromTeamAndPlayer, the listMessages parameter hides the feed.
void BasePersonaEngine::AddGenericRewardMessage(const IStringProvider& stringProvider,
                                                const SportsPlayer& player, const SportsTeam& team,
                                                const std::vector<std::string>& listMessages,
                                                const std::string& subjectKey, IPostmanEngine& postmanEngine,
                                                bool isNews) {
    if (listMessages.empty()) return;
    std::string text = ListExtensions::Sample(listMessages);
    const PersonaCommentator journalist = RandomJournalist();
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "PLAYER", MakePlayerLink(player, true));
    text = BaseProceduralTextEngine::ReplaceEvery(std::move(text), "TEAM", TeamCompleteName(team, true));
    AddGenericMessage(journalist, text, true, 0, std::nullopt);
    // Post works on its own copy, so the message gets the text with names filled in but not yet
    // expanded. The sender and the subject are string keys, looked up here.
    postmanEngine.SendGenericMessage(stringProvider.GetString(REWARD_SENDER_KEY),
                                     stringProvider.GetString(subjectKey), text, std::nullopt, isNews);
}

// The one award sent with isNews set; the monthly, season and college awards pass false.
void BasePersonaEngine::AddPlayerOfTheWeekMessage(const IStringProvider& stringProvider,
                                                  const SportsPlayer& player, const SportsTeam& team,
                                                  IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->listPlayersWeekMessages,
                            "players_title_week", postmanEngine, true);
}

void BasePersonaEngine::AddPlayerOfTheMonthMessage(const IStringProvider& stringProvider,
                                                   const SportsPlayer& player, const SportsTeam& team,
                                                   IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->listPlayersMonthMessages,
                            "players_title_month", postmanEngine, false);
}

void BasePersonaEngine::AddMvpMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                      const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->listMvpMessages, "season_mvp_election",
                            postmanEngine, false);
}

void BasePersonaEngine::AddRotyMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                       const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->listRookiePlayerYearMessages,
                            "rookie_year_election", postmanEngine, false);
}

void BasePersonaEngine::AddMipMessage(const IStringProvider& stringProvider, const SportsPlayer& player,
                                      const SportsTeam& team, IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->ListMipMessages, "season_mip_election",
                            postmanEngine, false);
}

void BasePersonaEngine::AddFreshmanYearMessage(const IStringProvider& stringProvider,
                                               const SportsPlayer& player, const SportsTeam& team,
                                               IPostmanEngine& postmanEngine) {
    AddGenericRewardMessage(stringProvider, player, team, personaData->ListCollegeFreshmanYearMessages,
                            "players_college_freshman_year", postmanEngine, false);
}

// Searches the commentators only, so a journalist's id gives none here. Returns a copy of the
// first match, and none for an unknown id.
std::optional<PersonaCommentator> BasePersonaEngine::GetCommentatorById(const std::string& id) {
    for (const auto& commentator : personaData->listCommentators) {
        if (commentator.id == id) return commentator;
    }
    return std::nullopt;
}

// The counterpart for journalists, who write the league news; a commentator who closed a game is
// found by GetCommentatorById.
std::optional<PersonaCommentator> BasePersonaEngine::GetJournalistById(const std::string& id) {
    for (const auto& journalist : personaData->listJournalists) {
        if (journalist.id == id) return journalist;
    }
    return std::nullopt;
}

// Turns the player's state into two levels and draws among the messages that match both. The text
// is returned as the data has it: nothing is filled in and nothing is posted.
std::string BasePersonaEngine::GetMoundVisitMessage(const SportsPlayer& player) {
    // A higher level means a more tired player: energy 24 gives 2, 25 to 49 give 1, and 50 or more
    // gives 0.
    const int energyLevel = player.Energy() < 25 ? 2 : player.Energy() < 50 ? 1 : 0;
    // Low morale is 1 and anything from 25 up is -1. The -1 is compared like any other value, so
    // energy 40 with morale 60 needs a message marked 1 and -1.
    const int moraleLevel = player.Morale() < 25 ? 1 : -1;
    std::vector<std::string> candidates;
    for (const auto& visit : personaData->listMoundVisitMessages) {
        if (visit.energyLevel == energyLevel && visit.moraleLevel == moraleLevel)
            candidates.push_back(visit.message);
    }
    return ListExtensions::Sample(candidates);
}

// Draws a category first and a nickname in it second, so the size of a category does not change
// its chance. With even draws between categories of 2 and 10 nicknames, each name of the first has
// a chance of 1 in 4 and each of the second 1 in 20.
std::optional<IPersonaEngine::Nickname> BasePersonaEngine::GetNicknameForPlayer(const SportsPlayer& player) {
    std::vector<PersonaNicknameCategory> candidates;
    for (const auto& category : personaData->listNicknameCategories) {
        // Category 0 suits every player; the others need the player's Personality to equal their
        // id.
        if (category.id == 0 || category.id == player.Personality) candidates.push_back(category);
    }
    if (candidates.empty()) return std::nullopt;
    const PersonaNicknameCategory category = ListExtensions::Sample(candidates);
    // An empty category ends the search without a nickname; no other category is tried.
    if (category.listNicknames.empty()) return std::nullopt;
    return Nickname{ListExtensions::Sample(category.listNicknames), category};
}

// Gives "the Springfield Hawks" for city Springfield and name Hawks, or "The" when the flag is
// false. City and name are sealed apart, so the article and the space are ordinary text.
std::string BasePersonaEngine::TeamCompleteName(const SportsTeam& team, bool startsWithLowerCase) {
    return (startsWithLowerCase ? "the " : "The ") + Sealed(team.City) + " " + Sealed(team.Name);
}

// Sealed first and made bold after, which keeps the markup outside the sealed name.
std::string BasePersonaEngine::BoldName(const std::string& name) {
    return StringExtensions::Bold(Sealed(name));
}

} // namespace xb
