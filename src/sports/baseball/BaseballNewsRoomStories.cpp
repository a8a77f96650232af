// The news room's stories about single players: nicknames for the all-stars,
// the cover athlete, the biggest free-agent signings and the memory chats.

#include "franchise/IPlayerMemories.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballDayContext.h"
#include "sports/baseball/BaseballNewsRoom.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/GameDayContext.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/TemplateFill.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace xb {
namespace {

const std::string CHAT_SUBJECT = "Chat conversation";

// The first `count` entries, best first, of a stable ranking by `key`.
template <class T, class Key> std::vector<T> Best(std::vector<T> list, std::size_t count, Key key) {
    // Ties keep their incoming order because the sort is stable: keys 5, 9, 5 with a count of 2
    // give the 9 and then the first 5. The list is a by-value parameter, so a caller that passes a
    // season's or team's own list does not find it reordered.
    std::stable_sort(list.begin(), list.end(), [&](const T& a, const T& b) { return key(a) > key(b); });
    // The size test lets resize shrink the list but not grow it. Growing would append default
    // entries, which for lists of shared pointers are nulls that a later draw could return.
    if (list.size() > count) list.resize(count);
    return list;
}

} // namespace

// Goes through batters and pitchers of the whole league, but writes a letter just for players of
// playerTeam. Teams are matched by Id, so playerTeam may be a different object from the one in
// ListTeams.
void BaseballNewsRoom::GiveNicknameToAllStars(BaseballSeason& season, IPersonaEngine& personaEngine,
                                              IPostmanEngine& postmanEngine, const BaseballTeam& playerTeam) {
    const auto giveTo = [&](const BaseballTeam& team, const auto& players) {
        for (const auto& player : players) {
            // The null test has to stay first, since the other two conditions read the player. A
            // nickname already held is kept, which makes repeated calls harmless to earlier
            // choices.
            if (!player || player->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR ||
                !player->Nickname.empty())
                continue;
            // The roll comes before the persona engine is asked, so a missed roll costs no
            // nickname. The player is left unchanged and can be rolled for again on a later call.
            if (RandomExtension::RollD100() > NICKNAME_MAX_ROLL) continue;
            const auto nickname = personaEngine.GetNicknameForPlayer(*player);
            if (!nickname) continue;
            player->Nickname = nickname->first.name;
            Logger::Log(player->Name + " gets a nickname!");
            if (team.Id == playerTeam.Id) postmanEngine.SendNicknameMessage(*player, *nickname);
        }
    };
    for (const auto& team : season.ListTeams) {
        giveTo(*team, team->listBatters);
        giveTo(*team, team->listPitchers);
    }
}

// Draws twice: a team from the most popular ones, then a batter from that team's best rated ones.
// Pitchers are not considered. The batter is marked whichever team he plays for, while the letter
// goes out just for the user's team.
void BaseballNewsRoom::SendXbCoverAthleteMessage(BaseballSeason& season, IPostmanEngine& postmanEngine,
                                                 const BaseballTeam& playerTeam) {
    const auto teams = Best(season.ListTeams, COVER_ATHLETE_CANDIDATES,
                            [](const std::shared_ptr<BaseballTeam>& team) { return team->Popularity(); });
    if (teams.empty()) return;
    const auto team = ListExtensions::Sample(teams);
    const auto batters =
        Best(team->listBatters, COVER_ATHLETE_CANDIDATES,
             [](const std::shared_ptr<BaseballBatter>& batter) { return batter->GetPlayerRating(); });
    // A drawn team without batters has nobody to put on the cover this year.
    if (batters.empty()) return;
    const auto batter = ListExtensions::Sample(batters);
    batter->BecomesXbCoverAthlete();
    if (team->Id == playerTeam.Id) postmanEngine.SendXbCoverMessage(*batter, *team);
}

void BaseballNewsRoom::SendBiggestFaSignatures(BaseballSeason& season, IPostmanEngine& postmanEngine) {
    IPostmanEngine::TeamAndPlayerList signings;
    for (const auto& team : season.ListTeams)
        for (const auto& player : team->GetListAllPlayers()) {
            // The null test here also protects the ranking below, which reads
            // CurrentContract->money without checking again. The money limit is exclusive, so a
            // contract of exactly BIGGEST_FA_MIN_MONEY is left out.
            const auto& contract = player->CurrentContract;
            if (contract && contract->IsRestrictedByFa && contract->money > BIGGEST_FA_MIN_MONEY)
                signings.emplace_back(team, player);
        }
    // A letter about the biggest signings with no signing to name says nothing.
    if (signings.empty()) return;
    signings =
        Best(std::move(signings), BIGGEST_FA_SIGNATURES, [](const IPostmanEngine::TeamAndPlayer& signing) {
            return signing.Item2->CurrentContract->money;
        });
    postmanEngine.SendBiggestFaSignedMessage(signings, season.IsCollegeMode());
}

void BaseballNewsRoom::SendTeamMemberMemoryMessage(const GameDayContext& context) {
    IPlayerMemories* memories = context.memories;
    // These checks must precede the lines below, which dereference the user's team and the mail
    // engine.
    if (!memories || !context.mail || !BaseballUserTeamOf(context)) return;
    BaseballSeason& season = BaseballSeasonOf(context);
    BaseballTeam& coachTeam = *BaseballUserTeamOf(context);
    IPostmanEngine& postmanEngine = *context.mail;
    // The probability is an inclusive upper bound for the roll: with 20, a roll of 20 goes on and
    // a roll of 21 ends without a message.
    if (RandomExtension::RollD100() > memories->GetProbabilityToSendMemoryMessage()) return;
    const auto players = coachTeam.GetListAllPlayers();
    if (players.empty()) return;
    const auto player = ListExtensions::Sample(players);
    const auto memory = memories->GetBestMemory(*player);
    if (!memory || !memory->IsAboutTheGame()) return;

    // Names go in sealed: the inbox expands the text once and unseals them last.
    std::string text = memories->GetMemoryReplyMessage(*player, *memory);
    if (!memory->OtherEntityTeamId.empty()) {
        const auto otherTeam = season.GetTeamById(memory->OtherEntityTeamId);
        // A chat about a team that has left the league would show its token.
        if (!otherTeam) return;
        text = TemplateFill::Replace(std::move(text), {{"TEAM", TemplateFill::FullNameLower(*otherTeam)}});
    }
    // Gender value 1 gives "guy" and any other value gives "girl". Without a name both tokens are
    // left untouched.
    if (!memory->OtherEntityNpcName.empty())
        text = TemplateFill::Replace(std::move(text),
                                     {{"RELATION", TemplateFill::Sealed(memory->OtherEntityNpcName)},
                                      {"GIRL", memory->OtherEntityNpcGender == 1 ? "guy" : "girl"}});
    text = TemplateFill::Replace(std::move(text), {{"PLAYER", TemplateFill::Sealed(player->Name)},
                                                   {BaseProceduralTextEngine::COACH_TOKEN,
                                                    TemplateFill::Sealed(coachTeam.CoachName)}});
    // The gender words follow the player who is chatting, not the other person in the memory.
    postmanEngine.SendGenericMessage(player->Name, CHAT_SUBJECT,
                                     BaseProceduralTextEngine::ReplaceGenderTexts(text, *player),
                                     std::nullopt, false);
}

} // namespace xb
