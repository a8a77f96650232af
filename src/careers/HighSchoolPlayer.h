#pragma once
// The school record of one player of the coach's school team or of the year's
// free agents: nine trainable ratings from which the linked baseball player's
// playing ratings are derived.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <string>
#include <vector>

namespace xb {

class HighSchoolMetadatas;
class SportsPlayer;

class HighSchoolPlayer {
public:
    static constexpr int RATINGS_COUNT = 9;
    static constexpr int MAX_RATING = 99;
    static constexpr int MIN_GENERATED_RATING = 5;
    static constexpr int SCRUB_MALUS = 20;
    // Playing values sit this far below the school ratings, floored at 1.
    static constexpr int PLAYING_RATING_GAP = 20;

    HighSchoolPlayer();

    // A stored list shorter than nine reads as nine zeros.
    const std::vector<std::int32_t>& GetRatings();
    void GenerateRandomRatingsForPlayer(bool shouldBeScrubs);

    int GetShootingRating();
    int GetShooting3Rating();
    int GetReboundsRating();
    int GetPassingRating();
    int GetDefenseRating();
    int GetAverageRating();
    // The four derived ratings added up, which the player goals measure.
    int GetDerivedRatingsSum();
    int GetRatingByIndex(int index);
    static int GetMaxRating() { return MAX_RATING; }
    static int GetRatingsCountForGame() { return RATINGS_COUNT; }

    // Links the record to the player and sets his playing ratings.
    void UpdateSportsPlayerFromRatings(SportsPlayer& player);
    // Training points to raise rating `index` by `quantity`: each step priced
    // and truncated on its own.
    int GetUpgradePrice(int index, int quantity, const HighSchoolMetadatas& metadata);
    // Raises the rating, never past 99; returns the points to take off the
    // team, 0 when nothing was bought.
    int TrainPlayer(int index, int quantity, const HighSchoolMetadatas& metadata, bool isFree,
                    int trainingPoints);

    std::string Id;
    std::string PlayerId;
    std::vector<std::int32_t> listRatings;

    template <class Archive> void serialize(Archive& ar) { ar(Id, PlayerId, listRatings); }

private:
    std::int32_t& Rating(int index);
};

} // namespace xb
