#include "sports/soccer/SoccerPlayer.h"

#include "model/RandomExtension.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "state/RecordRegistration.h"

#include <algorithm>
#include <stdexcept>

namespace xb {
namespace {

// What an even player (coefficient 1) of each position rates, before his own
// amplitude: shooting, passing, technique, defending, goalkeeping.
constexpr std::array<std::array<double, 5>, 4> kBaseRatings = {{
    {12, 30, 25, 35, 50}, // goalkeeper
    {20, 35, 30, 50, 5},  // defender
    {35, 50, 45, 35, 5},  // midfielder
    {50, 35, 45, 20, 5},  // forward
}};
constexpr double kMinAmplitude = 0.9;
constexpr double kMaxAmplitude = 1.1;
constexpr int kRetirementAge = 35;
constexpr int kGamesBeforeForm = 3;
constexpr double kHotAverageAtLeast = 7.5;
constexpr double kColdAverageBelow = 5.5;
constexpr int kRatingWithoutPrice = 40;
constexpr int kRookieMaxPrice = 20;

int Drawn(double base, double coefficient) {
    const double value = base * coefficient * RandomExtension::NextDouble(kMinAmplitude, kMaxAmplitude);
    return std::clamp(static_cast<int>(value), 1, SoccerPlayer::MAX_RATING);
}

} // namespace

std::shared_ptr<SoccerPlayer> SoccerPlayer::GeneratePlayer(const std::string& name, int position, int level,
                                                           double initialCoeff,
                                                           const std::vector<std::string>& badges) {
    if (position < POSITION_GOALKEEPER || position > POSITION_FORWARD)
        throw std::invalid_argument("No soccer position " + std::to_string(position));
    auto player = std::make_shared<SoccerPlayer>();
    player->Name = name;
    player->PlayerLevel = level;
    player->Position = position;
    player->ListBadges = badges;
    const double coefficient = initialCoeff > 0 ? initialCoeff : player->GetCoeffByLevel();
    const auto& base = kBaseRatings[static_cast<std::size_t>(position)];
    player->ShootingRating = Drawn(base[0], coefficient);
    player->PassingRating = Drawn(base[1], coefficient);
    player->TechnicityRating = Drawn(base[2], coefficient);
    player->DefenseRating = Drawn(base[3], coefficient);
    player->GoalkeeperRating = Drawn(base[4], coefficient);
    if (level == PLAYER_LEVEL_ROOKIE) player->GeneratePotential();
    return player;
}

std::string SoccerPlayer::GetPositionCode() const {
    if (Position < POSITION_GOALKEEPER || Position > POSITION_FORWARD) return {};
    return POSITION_CODES[static_cast<std::size_t>(Position)];
}

int SoccerPlayer::GetPlayerPrice() const {
    int price = std::max(0, (GetPlayerRating() - kRatingWithoutPrice) / 2);
    if (IsMvp()) price += 5;
    if (PlayerLevel == PLAYER_LEVEL_ROOKIE) price = std::min(price, kRookieMaxPrice);
    return price;
}

bool SoccerPlayer::IsReadyForRetirement() const {
    return ShouldRetireBecauseOfAge(kRetirementAge);
}

bool SoccerPlayer::IsMvp() const {
    return std::find(ListTitles.begin(), ListTitles.end(), TITLE_MVP) != ListTitles.end();
}

int SoccerPlayer::GetPlayerRating() const {
    return SoccerRatingHelper::GetDraftRating(*this) * 100 / MAX_RATING;
}

bool SoccerPlayer::IsPlayingAtPosition(const std::string& position) const {
    return !position.empty() && GetPositionCode() == position;
}

void SoccerPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int /*gameScore*/) {
    if (wasPlaying) {
        ++SeasonGames;
        addOrRemoveMorale(hasTeamWon ? 10 : -7);
    } else {
        addOrRemoveEnergy(20);
    }
    RestForInjury(wasPlaying);
}

bool SoccerPlayer::IsHot() const {
    return SeasonGames >= kGamesBeforeForm && GetAverageGameRating() >= kHotAverageAtLeast;
}

bool SoccerPlayer::IsCold() const {
    return SeasonGames >= kGamesBeforeForm && GetAverageGameRating() < kColdAverageBelow;
}

bool SoccerPlayer::HasReceivedSixthStarTraining() const {
    return TrainingBonus > 5;
}

} // namespace xb

XB_REGISTER_RECORD(xb::SoccerPlayer)
