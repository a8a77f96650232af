/*
 * Holds a school player's nine ratings, prices and applies their training, and turns them into the
 * playing ratings of the linked player. Every indexed access goes through Rating, which first
 * brings a short list to full length. Training changes the school ratings alone, so
 * UpdateSportsPlayerFromRatings has to run again before the linked player shows it.
 */
#include "careers/HighSchoolPlayer.h"

#include "careers/HighSchoolMetadatas.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace xb {

HighSchoolPlayer::HighSchoolPlayer() : Id(RandomExtension::GenerateShortId()) {}

const std::vector<std::int32_t>& HighSchoolPlayer::GetRatings() {
    // A short list is replaced in the record, so any values it held are lost and the next save
    // stores nine zeros.
    if (listRatings.size() < RATINGS_COUNT) listRatings.assign(RATINGS_COUNT, 0);
    return listRatings;
}

std::int32_t& HighSchoolPlayer::Rating(int index) {
    GetRatings();
    if (index < 0 || index >= RATINGS_COUNT)
        throw std::out_of_range("No school rating at index " + std::to_string(index));
    return listRatings[static_cast<std::size_t>(index)];
}

void HighSchoolPlayer::GenerateRandomRatingsForPlayer(bool shouldBeScrubs) {
    listRatings.assign(RATINGS_COUNT, 0);
    for (auto& rating : listRatings) {
        // A roll of 50 gives 49, or 29 for a scrub; a roll of 20 gives a scrub the floor of 5, not
        // -1.
        rating = std::max(MIN_GENERATED_RATING, RandomExtension::RollGaussianD100() - 1);
        if (shouldBeScrubs) rating = std::max(MIN_GENERATED_RATING, rating - SCRUB_MALUS);
    }
}

int HighSchoolPlayer::GetShootingRating() {
    return (Rating(0) + Rating(1) + Rating(2)) / 3;
}
int HighSchoolPlayer::GetShooting3Rating() {
    return (Rating(3) + Rating(4)) / 2;
}
int HighSchoolPlayer::GetReboundsRating() {
    return (Rating(5) + Rating(6)) / 2;
}
int HighSchoolPlayer::GetPassingRating() {
    return (Rating(7) + Rating(8)) / 2;
}
int HighSchoolPlayer::GetDefenseRating() {
    return Rating(8);
}
int HighSchoolPlayer::GetDerivedRatingsSum() {
    return GetShootingRating() + GetShooting3Rating() + GetReboundsRating() + GetPassingRating();
}
int HighSchoolPlayer::GetAverageRating() {
    return GetDerivedRatingsSum() / 4;
}
int HighSchoolPlayer::GetRatingByIndex(int index) {
    return Rating(index);
}

void HighSchoolPlayer::UpdateSportsPlayerFromRatings(SportsPlayer& player) {
    PlayerId = player.Id;
    // A school rating of 85 plays as 65, and one of 15 as 1.
    const auto playing = [](int rating) { return std::max(1, rating - PLAYING_RATING_GAP); };
    player.UpdateFromFranchisePlayer(playing(GetShootingRating()), playing(GetShooting3Rating()),
                                     playing(GetReboundsRating()), playing(GetPassingRating()),
                                     playing(GetDefenseRating()));
}

int HighSchoolPlayer::GetUpgradePrice(int index, int quantity, const HighSchoolMetadatas& metadata) {
    const int rating = Rating(index);
    int price = 0;
    // With a base of 5 and a coefficient of 1.5, two steps from rating 1 cost 11 + 16 = 27, from
    // 11.25 and 16.875; truncating only the total would give 28.
    for (int step = 0; step < quantity; ++step)
        price += static_cast<int>(metadata.BaseUpgradePrice *
                                  std::pow(metadata.UpgradePriceCoefficient, rating + step + 1));
    return price;
}

int HighSchoolPlayer::TrainPlayer(int index, int quantity, const HighSchoolMetadatas& metadata, bool isFree,
                                  int trainingPoints) {
    const int rating = Rating(index);
    // Cut before pricing, so raising 97 by 5 charges for two steps only.
    if (rating + quantity >= MAX_RATING + 1) quantity = MAX_RATING - rating;
    if (quantity <= 0) return 0;
    const int cost = isFree ? 0 : GetUpgradePrice(index, quantity, metadata);
    // There is no partial purchase. A free raise also returns 0, so the result alone does not tell
    // success from refusal.
    if (trainingPoints < cost) return 0;
    Rating(index) = std::min(MAX_RATING, rating + quantity);
    return cost;
}

} // namespace xb
