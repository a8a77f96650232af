// The baseball magazine's sub-articles: each kind picks its subject from the
// league, the chronicle or a feature engine, fills its tokens, or refuses.

#include "careers/ICareerEngines.h"
#include "careers/UniversityEngine.h"
#include "franchise/IFrontOfficeStaff.h"
#include "franchise/IPersonalityRecords.h"
#include "franchise/IScoutingStaff.h"
#include "model/ListExtensions.h"
#include "model/Logger.h"
#include "model/MinorCoach.h"
#include "model/Scout.h"
#include "model/ScoutingMetadata.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballQuilloEngine.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/IDraftRanking.h"
#include "stadium/IExpeditionRecords.h"
#include "stadium/IStadiumRecords.h"
#include "stadium/Stadium.h"
#include "state/DataContainer.h"
#include "state/IMinorTeamKeeper.h"
#include "text/ChroniclerEngine.h"
#include "text/QuilloSample.h"
#include "text/TemplateFill.h"
#include "text/UniversityName.h"

#include <algorithm>

namespace xb {
namespace {

using F = TemplateFill;
using Type = QuilloMagazineSample::ArticleType;
using Text = std::optional<std::string>;
using ChronicleKind = Chronicle::ChronicleType;
using TeamPtr = std::shared_ptr<SportsTeam>;

// How many of the best-ranked teams a prediction draws from.
constexpr std::size_t CUP_CONTENDERS = 5;
// The pool is cut to the league's size when there are fewer teams than this, so a league of 8
// draws from all 8.
constexpr std::size_t TEAMS_TO_WATCH = 10;
// Rookies kept after sorting by season OPS; the one named is drawn at random from them.
constexpr std::size_t ROOKIE_CANDIDATES = 5;
// The test is strictly greater, so a rookie with 20 games is left out and one with 21 is
// considered.
constexpr int ROOKIE_MIN_GAMES = 20;

// One object writes one sub-article. The text member is a working copy of the template: a kind's
// method replaces tokens in it step by step and returns it, or returns nullopt to refuse. A
// refusal can come after some tokens are already replaced, so an object must not be used for a
// second Fill. The season and the sources are held by reference and must outlive it.
class MagazineFill {
public:
    // The user's team is looked up once, here. It may be null, so kinds that need it must check it
    // or end through UserTeamEnding.
    MagazineFill(BaseballSeason& season, const BaseballMagazineSources& sources, std::string text)
        : season(season), sources(sources), text(std::move(text)),
          userTeam(season.GetTeamById(DataContainer::Instance().getPlayerTeamId())) {}

    // Both team predictions share one method and differ only in the size of the pool. There is no
    // default case, so a new article type needs its own case here or it is refused at the end.
    Text Fill(Type type) {
        switch (type) {
        case Type::RecentGameScore:
            return RecentGameScore();
        case Type::RecentPitcherGameScore:
            return RecentPitcherGameScore();
        case Type::MvpRace:
            return MvpRace();
        case Type::Draft:
            return Draft();
        case Type::MinorTeam:
            return MinorTeam();
        case Type::AllStar:
            return AllStar();
        case Type::InternationalScout:
            return InternationalScout();
        case Type::Training:
            return Training();
        case Type::Trade:
            return Trade();
        case Type::BigWin:
            return BigWin();
        case Type::MvpInterview:
            return MvpInterview();
        case Type::FrontOfficeInterview:
            return FrontOfficeInterview();
        case Type::CupPrediction:
            return TeamPrediction(CUP_CONTENDERS);
        case Type::TeamToWatch:
            return TeamPrediction(TEAMS_TO_WATCH);
        case Type::StadiumChef:
            return StadiumChef();
        case Type::RookieOfYearPrediction:
            return RookieOfYearPrediction();
        case Type::MirelWedding:
            return MirelWedding();
        case Type::Expedition:
            return Expedition();
        case Type::TouristSpecialty:
            return TouristSpecialty();
        case Type::XbDevelopers:
            // This kind has no subject to look up, so the template goes back unchanged.
            return text;
        case Type::StadiumTouristGuest:
            return StadiumTouristGuest();
        }
        // Reached only by a type value that has no case above.
        return std::nullopt;
    }

private:
    // The text is moved out and the result assigned back, so successive calls build on one another
    // and an earlier replacement is part of what a later one sees.
    void Replace(TemplateFill::Tokens tokens) { text = F::Replace(std::move(text), tokens); }

    // A template's token left in the article would show as written, so a
    // subject the league no longer knows refuses the sub-article instead.
    Text PlayerAndTeam(const SportsPlayer& player, const TeamPtr& team) {
        // Tested before anything is replaced. The callers pass the result of a lookup straight in,
        // so this is where a missing team is caught for all of them.
        if (!team) return std::nullopt;
        PlayerEnding(player);
        return TeamEnding(*team);
    }
    // The gendered wording is settled for this player, so he or she is the person the template's
    // gender forms agree with. Draft and Training use this without TeamEnding because they supply
    // no team.
    void PlayerEnding(const SportsPlayer& player) {
        Replace({{BaseQuilloEngine::PLAYER_TOKEN, BaseQuilloEngine::MakePlayerLink(player, true)}});
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, player);
    }
    // Last step of the kinds that name a team. Any token that contains the team token, such as
    // TEAM2, has to be replaced before this runs.
    Text TeamEnding(const SportsTeam& team) {
        Replace({{BaseQuilloEngine::TEAM_TOKEN, F::FullNameLower(team)}});
        return text;
    }
    // Refuses when the user has no team, even if the caller has already replaced its other tokens;
    // the half-filled text is then dropped with the object.
    Text UserTeamEnding() { return userTeam ? TeamEnding(*userTeam) : std::nullopt; }

    // The cast gives null both for an id that finds nobody and for a player who is not a baseball
    // player, so callers need one test for the two.
    std::shared_ptr<BaseballPlayer> FindPlayer(const std::string& playerId) {
        return std::dynamic_pointer_cast<BaseballPlayer>(season.GetPlayerById(playerId));
    }
    // Takes a null batter as a refusal, which lets callers pass on a search that found nobody. The
    // team is the one the season gives for the batter now.
    Text BatterAndTeam(const std::shared_ptr<BaseballBatter>& batter) {
        if (!batter) return std::nullopt;
        return PlayerAndTeam(*batter, season.GetPlayerTeamById(batter->Id));
    }

    // Finds the all-star batter with the highest last game score in one pass. With no all-star in
    // the league, best stays null and BatterAndTeam refuses.
    Text RecentGameScore() {
        std::shared_ptr<BaseballBatter> best;
        for (const auto& batter : season.AllListBatters()) {
            if (batter->PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR) continue;
            // Strictly greater keeps the earlier batter on a tie: with scores 7, 9 and 9 the
            // second batter is told.
            if (!best || batter->LastGameScore() > best->LastGameScore()) best = batter;
        }
        return BatterAndTeam(best);
    }

    // In this chronicle TeamId is the pitcher's side and Team2Id the side he beat. Both are
    // resolved through the season, since a chronicle holds ids and these may no longer match
    // anyone.
    Text RecentPitcherGameScore() {
        const auto chronicle =
            ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::RecentPitcherGameScore);
        if (!chronicle) return std::nullopt;
        const auto beaten = season.GetTeamById(chronicle->Team2Id);
        const auto pitcher = FindPlayer(chronicle->PlayerId);
        if (!beaten || !pitcher) return std::nullopt;
        // TEAM2 goes in before PlayerAndTeam fills TEAM. The shorter token is the beginning of the
        // longer one, so the other order would leave a club name followed by a stray 2.
        Replace({{"TEAM2", F::FullNameLower(*beaten)}});
        // The team comes from the chronicle, not from the player's present club, so the article
        // matches the game it recalls.
        return PlayerAndTeam(*pitcher, season.GetTeamById(chronicle->TeamId));
    }

    Text MvpRace() {
        const auto candidates = BaseballStatsEngine::GetBatterMvpCandidates(season);
        if (candidates.empty()) return std::nullopt;
        // Any candidate may be drawn, not just the leader, so two articles on the same race can
        // name different batters. Sample needs a list that is not empty, hence the test above.
        return BatterAndTeam(ListExtensions::Sample(candidates));
    }

    // Needs the first-ranked prospect and the catalogue entry of his university. The university's
    // career data is optional and only refines how its name is made.
    Text Draft() {
        const auto prospect = sources.draft ? sources.draft->GetFirstRankedProspect() : nullptr;
        const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
        // Null if the prospect, the catalogue or the entry is missing, so the single test below
        // also guarantees that prospect can be dereferenced afterwards.
        const UniversityMetadata* metadata =
            prospect && catalogue ? catalogue->GetMetadataById(prospect->UniversityId) : nullptr;
        if (!metadata) return std::nullopt;
        // Stays null without a careers source or a matching entry, and UniversityName is then
        // given a null pointer. The loop does not stop at a match, so with duplicate ids the last
        // entry counts.
        std::shared_ptr<UniversityData> university;
        if (sources.careers) {
            for (const auto& entry : sources.careers->GetListUniversities()) {
                if (entry && entry->Id == prospect->UniversityId) university = entry;
            }
        }
        Replace({{"UNIVERSITY", F::Sealed(UniversityName(*metadata, university.get()))}});
        PlayerEnding(*prospect);
        return text;
    }

    // Tells of the user's farm club, not of the team in userTeam. This method's name hides the
    // class of the same name, which is why the type is written with its namespace.
    Text MinorTeam() {
        ::xb::MinorTeam* minorTeam = sources.minorTeams ? sources.minorTeams->GetMinorTeam() : nullptr;
        if (!minorTeam) return std::nullopt;
        // Stays in the player's place when the club is not a baseball one or has neither pitchers
        // nor batters. It goes in unsealed, unlike a real name.
        std::string player = "RNAME";
        if (const auto* farm = dynamic_cast<BaseballMinorTeam*>(minorTeam)) {
            // A pitcher is preferred: batters are drawn from only when the club has no pitchers.
            if (!farm->ListPitchers.empty())
                player = F::Sealed(ListExtensions::Sample(farm->ListPitchers)->Name);
            else if (!farm->ListBatters.empty())
                player = F::Sealed(ListExtensions::Sample(farm->ListBatters)->Name);
        }
        // The record is wins first, so 12 wins and 7 losses read 12-7. The club's name is given
        // its article here because it does not go through FullNameLower.
        Replace({{BaseQuilloEngine::COACH_TOKEN, F::Sealed(minorTeam->GetCurrentCoach()->Name)},
                 {BaseQuilloEngine::TEAM_TOKEN, "the " + F::Sealed(minorTeam->Name)},
                 {"RECORD", StringExtensions::Format("{0}-{1}", minorTeam->Wins, minorTeam->Losses)},
                 {BaseQuilloEngine::PLAYER_TOKEN, player}});
        return text;
    }

    // The chronicle supplies both the player and the team, so the player appears with the club
    // recorded for the selection even if his present one differs.
    Text AllStar() {
        const auto chronicle =
            ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::AllStar);
        if (!chronicle) return std::nullopt;
        const auto player = FindPlayer(chronicle->PlayerId);
        if (!player) return std::nullopt;
        return PlayerAndTeam(*player, season.GetTeamById(chronicle->TeamId));
    }

    // Names one of the user's scouts and the continent he is on. The gendered wording follows the
    // scout, and the article ends with the user's team.
    Text InternationalScout() {
        if (!sources.scouting || !userTeam) return std::nullopt;
        const auto scouts = sources.scouting->GetListScouts();
        const auto metadata = sources.scouting->GetScoutingMetadata();
        if (scouts.empty() || !metadata) return std::nullopt;
        const auto scout = ListExtensions::Sample(scouts);
        // An empty entry refuses the article; no second scout is drawn.
        if (!scout) return std::nullopt;
        const auto& continents = metadata->ListContinents;
        // The scout holds just the continent's id, and its name has to be found in the scouting
        // metadata. An id that is not listed there refuses the article below.
        const auto continent = std::find_if(continents.begin(), continents.end(), [&](const auto& entry) {
            return entry.Id == scout->CurrentContinentId;
        });
        if (continent == continents.end()) return std::nullopt;
        Replace({{"SCOUT", F::Sealed(scout->Name)},
                 {"OCITY", F::Sealed(scout->OriginCity)},
                 {"CONTINENT", F::Sealed(continent->Name)}});
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *scout);
        return UserTeamEnding();
    }

    Text Training() {
        const auto chronicle =
            ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::Training);
        // A missing chronicle and a player no longer in the league both end as null here, so one
        // test covers the two.
        const auto player = chronicle ? FindPlayer(chronicle->PlayerId) : nullptr;
        if (!player) return std::nullopt;
        PlayerEnding(*player);
        return text;
    }

    // The chronicle's second team into "TEAM2", its first into "TEAM".
    Text TwoTeams(const Chronicle& chronicle) {
        const auto first = season.GetTeamById(chronicle.TeamId);
        const auto second = season.GetTeamById(chronicle.Team2Id);
        // Both teams are required before the first replacement, so a trade or a win is not told
        // with one side missing.
        if (!first || !second) return std::nullopt;
        // TEAM2 first, for the same reason as in RecentPitcherGameScore: TEAM is its beginning.
        Replace({{"TEAM2", F::FullNameLower(*second)}});
        return TeamEnding(*first);
    }

    Text Trade() {
        const auto chronicle = ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::Trade);
        if (!chronicle) return std::nullopt;
        return TwoTeams(*chronicle);
    }

    // Here the chronicle's first team is the winner and its second the loser.
    Text BigWin() {
        const auto chronicle =
            ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::BigWin);
        if (!chronicle) return std::nullopt;
        // TwoTeams would refuse for this as well; testing here first lets the loser's unknown id
        // be logged. An unknown winner is refused later without a log line.
        if (!season.GetTeamById(chronicle->Team2Id)) {
            Logger::LogWarning("Big win chronicle with loserteam  from id " + chronicle->Team2Id);
            return std::nullopt;
        }
        Replace({{"SCORE", F::Sealed(chronicle->BigWinScore)}});
        return TwoTeams(*chronicle);
    }

    Text MvpInterview() {
        std::vector<std::shared_ptr<BaseballBatter>> mvps;
        for (const auto& batter : season.AllListBatters()) {
            if (batter->IsMvp()) mvps.push_back(batter);
        }
        if (mvps.empty()) return std::nullopt;
        return BatterAndTeam(ListExtensions::Sample(mvps));
    }

    // Two people appear: the front office's leader coach as ASSISTANT and the team's own coach as
    // COACH. The gendered wording agrees with the assistant.
    Text FrontOfficeInterview() {
        const auto leader = sources.frontOffice ? sources.frontOffice->GetLeaderCoach() : nullptr;
        if (!leader || !userTeam) return std::nullopt;
        Replace({{"ASSISTANT", F::Sealed(leader->Name)},
                 {BaseQuilloEngine::COACH_TOKEN, F::Sealed(userTeam->CoachName)}});
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *leader);
        return TeamEnding(*userTeam);
    }

    Text TeamPrediction(std::size_t poolSize) {
        // A copy is sorted, so the season's own team order is left as it was.
        std::vector<TeamPtr> teams(season.ListTeams.begin(), season.ListTeams.end());
        if (teams.empty()) return std::nullopt;
        // A lower ranking number is better and comes first. The stable sort keeps teams of equal
        // ranking in league order.
        std::stable_sort(teams.begin(), teams.end(), [](const TeamPtr& a, const TeamPtr& b) {
            return a->PreviousPowerRanking < b->PreviousPowerRanking;
        });
        // The min matters: resize to a pool larger than the list would append null teams, and one
        // of them could then be drawn and dereferenced. With 30 teams and a pool of 5, the five
        // best remain.
        teams.resize(std::min(teams.size(), poolSize));
        return TeamEnding(*ListExtensions::Sample(teams));
    }

    // A stadium that is not null also proves that the stadium source and the user's team exist.
    // The callers rely on this when they use sources.stadiums without testing it again.
    std::shared_ptr<Stadium> UserStadium() {
        if (!sources.stadiums || !userTeam) return nullptr;
        return sources.stadiums->GetStadiumByTeamId(userTeam->Id);
    }

    // Needs a chef and at least one food item on sale. The food is drawn at random by its id, and
    // an id without a name refuses the article.
    Text StadiumChef() {
        const auto stadium = UserStadium();
        if (!stadium || !stadium->Chef || stadium->ListFoodItems.empty()) return std::nullopt;
        const auto food = sources.stadiums->GetFoodName(ListExtensions::Sample(stadium->ListFoodItems));
        if (!food) return std::nullopt;
        Replace({{"CHEF", F::Sealed(stadium->Chef->Name)},
                 {"FOOD", F::Sealed(*food)},
                 {"PARK", F::Sealed(stadium->Name)}});
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *stadium->Chef);
        return UserTeamEnding();
    }

    Text RookieOfYearPrediction() {
        std::vector<std::shared_ptr<BaseballBatter>> rookies;
        for (const auto& batter : season.AllListBatters()) {
            if (batter->PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE &&
                batter->SeasonGames > ROOKIE_MIN_GAMES)
                rookies.push_back(batter);
        }
        if (rookies.empty()) return std::nullopt;
        // Best season OPS first, with ties left in list order. The list holds only rookies past
        // the minimum of games, so a great start over a few games does not win a place.
        std::stable_sort(rookies.begin(), rookies.end(),
                         [](const auto& a, const auto& b) { return a->SeasonOps() > b->SeasonOps(); });
        // As in TeamPrediction, the min keeps resize from adding null entries when fewer rookies
        // qualify.
        rookies.resize(std::min(rookies.size(), ROOKIE_CANDIDATES));
        return BatterAndTeam(ListExtensions::Sample(rookies));
    }

    // Needs a chronicle of the event, its player still in the league and a partner's name from the
    // personality records. Any one missing refuses the article.
    Text MirelWedding() {
        if (!sources.personalities) return std::nullopt;
        const auto chronicle =
            ChroniclerEngine::GetInstance().GetRandomChronicleByType(ChronicleKind::MirelWedding);
        const auto player = chronicle ? FindPlayer(chronicle->PlayerId) : nullptr;
        if (!player) return std::nullopt;
        const auto partner = sources.personalities->GetLovePartnerName(*player);
        if (!partner) return std::nullopt;
        Replace({{"PARTNER", F::Sealed(*partner)}});
        // The team is the player's present one, not the chronicle's, unlike in AllStar.
        return PlayerAndTeam(*player, season.GetPlayerTeamById(player->Id));
    }

    // Needs a current expedition city and a crew; one archeologist is drawn to be the subject, and
    // the gendered wording follows that person.
    Text Expedition() {
        if (!sources.expeditions) return std::nullopt;
        const auto city = sources.expeditions->GetCurrentExpeditionCity();
        const auto crew = sources.expeditions->GetListCrewArcheologists();
        if (!city || crew.empty()) return std::nullopt;
        const auto archeologist = ListExtensions::Sample(crew);
        if (!archeologist) return std::nullopt;
        // FNAME stands ahead of NAME, which it contains. Keep the longer token first when adding
        // to a list like this one.
        Replace({{"FNAME", F::Sealed(archeologist->FirstName)},
                 {"NAME", F::Sealed(archeologist->Name)},
                 {"CITY", F::Sealed(*city)}});
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, *archeologist);
        return UserTeamEnding();
    }

    Text TouristSpecialty() {
        const auto stadium = UserStadium();
        // A negative item means that no specialty is set; 0 is a valid item.
        if (!stadium || stadium->SpecialtyFoodItem < 0) return std::nullopt;
        const auto food = sources.stadiums->GetFoodName(stadium->SpecialtyFoodItem);
        if (!food) return std::nullopt;
        Replace({{"FOOD", F::Sealed(*food)}, {"PARK", F::Sealed(stadium->Name)}});
        return UserTeamEnding();
    }

    Text StadiumTouristGuest() {
        const auto stadium = UserStadium();
        // An empty guest id means that no guest is recorded, so the lookup is skipped.
        if (!stadium || stadium->StadiumGuestId.empty()) return std::nullopt;
        const auto guest = sources.stadiums->GetGuestById(stadium->StadiumGuestId);
        if (!guest) return std::nullopt;
        Replace({{"FNAME", F::Sealed(guest->FirstName)},
                 {"NAME", F::Sealed(guest->Name)},
                 {"PARK", F::Sealed(stadium->Name)}});
        return UserTeamEnding();
    }

    BaseballSeason& season;
    // Its members may be null one by one; each kind tests the source it needs and refuses without
    // it.
    const BaseballMagazineSources& sources;
    std::string text;
    TeamPtr userTeam;
};

} // namespace

// The farm report speaks of the user's farm club, known before its template is drawn.
QuilloSamplePicker::Facts BaseballQuilloEngine::MagazineFacts(Season& /*season*/,
                                                             QuilloMagazineSample::ArticleType type) {
    QuilloSamplePicker::Facts facts;
    // Other article types get no facts, and neither does a farm report without a minor team
    // keeper.
    if (type != Type::MinorTeam || !magazineSources_.minorTeams) return facts;
    if (const ::xb::MinorTeam* farm = magazineSources_.minorTeams->GetMinorTeam(); farm && farm->Wins > farm->Losses)
        facts.insert(QuilloClaim::WinningRecord);
    return facts;
}

// The template is copied into a MagazineFill that lives for this one call, so the caller's text is
// untouched even on a refusal. A season of another sport is refused as well, since the articles
// need baseball's lists of players.
std::optional<std::string>
BaseballQuilloEngine::TransformMagazineArticle(Season& season, const std::string& text,
                                               QuilloMagazineSample::ArticleType type) {
    auto* baseballSeason = dynamic_cast<BaseballSeason*>(&season);
    if (!baseballSeason) return std::nullopt;
    return MagazineFill(*baseballSeason, magazineSources_, text).Fill(type);
}

} // namespace xb
