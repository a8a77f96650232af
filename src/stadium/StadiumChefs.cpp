// The stadium engine's chefs: generated candidates, hiring, the computer's
// chefs, and the user's weekly cooking show with its reward.

#include "model/ListExtensions.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Season.h"
#include "model/SportsTeam.h"
#include "model/StringExtensions.h"
#include "stadium/IStadiumHost.h"
#include "stadium/StadiumChefChallenge.h"
#include "stadium/StadiumEngine.h"
#include "store/SlotChanges.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace xb {
namespace {

constexpr int CHEF_MIN_AGE = 24;
constexpr int CHEF_MAX_AGE = 60;
// The oldest new chef is 60, so the lowest retirement age drawn for one is 63, below the cap of
// 72, and the range handed to NextInt is not empty. Raising CHEF_MAX_AGE above 69 would break
// that.
constexpr int CHEF_LEAST_YEARS_LEFT = 3;
constexpr int CHEF_LAST_RETIREMENT_AGE = 72;
constexpr int INGREDIENT_DRAWS = 3;
constexpr std::size_t CANDIDATES = 5;
constexpr std::size_t FEWEST_KEPT_CANDIDATES = 3;
constexpr int SHOW_FIRST_SEASON = 2;
constexpr int SHOW_EVERY_DAYS = 7;
constexpr int SHOW_LAST_DAY_WITHOUT_CONTEST = 30;
constexpr const char* CHEF_SHOW_SOURCE = "chef_show";

std::vector<StadiumFood::FoodIngredient> DrawIngredients() {
    std::vector<StadiumFood::FoodIngredient> ingredients;
    for (int draw = 0; draw < INGREDIENT_DRAWS; ++draw) {
        const auto ingredient = static_cast<StadiumFood::FoodIngredient>(
            RandomExtension::NextInt(0, StadiumFood::LAST_INGREDIENT));
        // A repeated draw is dropped, not redrawn, so the list holds one to three ingredients: 4,
        // 9, 4 gives 4 and 9.
        if (std::find(ingredients.begin(), ingredients.end(), ingredient) == ingredients.end())
            ingredients.push_back(ingredient);
    }
    return ingredients;
}

// RRGGBB in upper case, whether the palette writes "#" before it or not.
std::string PortraitColor(const std::vector<std::string>& palette) {
    std::string color = ListExtensions::Sample(palette);
    std::erase(color, '#');
    // The unsigned char parameter matters: toupper is undefined for a negative value other than
    // EOF.
    std::transform(color.begin(), color.end(), color.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return color;
}

} // namespace

StadiumChef StadiumEngine::GenerateChef(const BaseProceduralTextEngine& proceduralTextEngine) const {
    const auto& tuning = RequireData().StadiumChefData;
    const auto& words = proceduralTextEngine.GetProceduralTextMetadata();
    StadiumChef chef;
    if (chef.Id.empty()) chef.Id = RandomExtension::GenerateShortId();
    chef.Gender = RandomExtension::GetRandomBool() ? Npc::GENDER_MALE : Npc::GENDER_FEMALE;
    chef.Age = RandomExtension::NextInt(CHEF_MIN_AGE, CHEF_MAX_AGE);
    chef.RetirementAge = RandomExtension::NextInt(chef.Age + CHEF_LEAST_YEARS_LEFT, CHEF_LAST_RETIREMENT_AGE);
    if (words) {
        chef.Name = words->ListLastNames.GenerateText();
        chef.FirstName = words->GenerateFirstName(!chef.IsFemale());
        chef.OriginCity = words->ListCities.GenerateText();
        chef.RestaurantName = words->ListRestaurants.GenerateText();
    }
    // Comes after the fields above because the bio copies the chef's names, city, restaurant and
    // age into its text.
    chef.Bio = GenerateChefBio(chef, proceduralTextEngine);
    chef.ListSpecialties = {static_cast<StadiumFood::FoodCategory>(
        RandomExtension::NextInt(0, StadiumFood::LAST_TREND_CATEGORY))};
    chef.ListSpecialtyIngredients = DrawIngredients();
    chef.ListUnskilledIngredients = DrawIngredients();
    // An ingredient can fall into both draws; the bonus wins and the unskilled list, which may end
    // up empty, loses it. This has to follow the filling of the specialties, since the chef itself
    // is asked.
    std::erase_if(chef.ListUnskilledIngredients, [&chef](StadiumFood::FoodIngredient ingredient) {
        return chef.HasBonusWithIngredient(ingredient);
    });
    chef.SkinColor = PortraitColor(tuning.ListSkinColors);
    chef.HairColor = PortraitColor(tuning.ListHairColors);
    return chef;
}

std::string StadiumEngine::GenerateChefBio(const StadiumChef& chef,
                                           const BaseProceduralTextEngine& proceduralTextEngine) const {
    const auto& bios = RequireData().StadiumChefData.ListChefBios;
    if (bios.empty()) return {};
    std::string bio = ListExtensions::Sample(bios);
    bio = StringExtensions::ReplaceEvery(bio, "OCITY", chef.OriginCity);
    bio = StringExtensions::ReplaceEvery(bio, "CRESTAURANT", chef.RestaurantName);
    bio = BaseProceduralTextEngine::ReplaceGenderTexts(bio, chef);
    bio = proceduralTextEngine.ReplaceAllProceduralText(bio);
    // NICKNAME and FNAME both end in NAME, so they must be replaced before it. With NAME first,
    // FNAME would turn into a stray F followed by the last name.
    bio = StringExtensions::ReplaceEvery(bio, "NICKNAME", chef.Nickname);
    bio = StringExtensions::ReplaceEvery(bio, "FNAME", chef.FirstName);
    bio = StringExtensions::ReplaceEvery(bio, "NAME", chef.Name);
    return StringExtensions::ReplaceEvery(bio, "AGE", std::to_string(chef.Age));
}

const std::vector<std::shared_ptr<StadiumChef>>&
StadiumEngine::GetListAvailableChefs(const BaseProceduralTextEngine& proceduralTextEngine) {
    // Keeps the same candidates between calls while at least three are left. From five, two may
    // go; once a third is gone the whole list is drawn anew, replacing the last two as well.
    if (listAvailableChefs.size() >= FEWEST_KEPT_CANDIDATES) return listAvailableChefs;
    // Built aside and moved in at the end, so a GenerateChef that throws leaves the old list in
    // place.
    std::vector<std::shared_ptr<StadiumChef>> candidates;
    for (std::size_t i = 0; i < CANDIDATES; ++i)
        candidates.push_back(std::make_shared<StadiumChef>(GenerateChef(proceduralTextEngine)));
    listAvailableChefs = std::move(candidates);
    return listAvailableChefs;
}

void StadiumEngine::RecruitChef(Stadium& stadium, std::shared_ptr<StadiumChef> chef,
                                const std::string& coachTeamId) {
    stadium.RecruitChef(std::move(chef));
    FillEmptyChefsSpot(coachTeamId);
}

void StadiumEngine::RecruitChef(const std::shared_ptr<Season>& season, SportsTeam& coachTeam, Stadium& stadium,
                                std::shared_ptr<StadiumChef> chef, int price) {
    auto& career = Host();
    SlotChanges changes(career.Saver());
    // The price is a positive cost and is booked negated: 750 takes 750 training points away.
    career.AddTrainingPoints(coachTeam, -price, "stadium_chef");
    RecruitChef(stadium, std::move(chef), coachTeam.Id);
    if (StadiumContainer) StadiumContainer->SaveListStadiums();
    career.SaveSeasonAndPlayer(season);
    // Commit comes last, after the points, the chefs and the saves, so an exception on the way
    // leaves without committing.
    changes.Commit();
}

void StadiumEngine::RecruitAiChef(Stadium& stadium) const {
    const auto textEngine = Host().ProceduralText();
    if (!textEngine) throw std::logic_error("The state hub has no template engine for a new chef");
    auto chef = std::make_shared<StadiumChef>(GenerateChef(*textEngine));
    chef->Bio.clear();
    stadium.RecruitChef(std::move(chef));
}

void StadiumEngine::FillEmptyChefsSpot(const std::string& coachTeamId) const {
    if (!RequireData().AreChefsAvailable || !Host().GetSportRules().stadiumChefs) return;
    const auto stadiums = StadiumContainer->GetListStadiums();
    if (!stadiums) return;
    // The user's stadium is passed over, so its post stays vacant until a chef is hired for it.
    // Chefs already in place are left alone, so calling this again adds nobody.
    for (const auto& stadium : *stadiums)
        if (stadium && stadium->TeamId != coachTeamId && !stadium->Chef) RecruitAiChef(*stadium);
}

void StadiumEngine::ManageChefChallenge(Season& season, const PlayerProfile& playerProfile) {
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(playerProfile.TeamId);
    if (!stadium) return;
    const int day = season.CurrentDay;
    // Day 0 is a multiple of 7 too, and day >= 2 rules it out, so the first possible opening is
    // day 7, then 14, 21 and so on. The flag is only raised here; later days do not lower it, and
    // CloseChefShow clears it.
    if (playerProfile.SeasonsCount >= SHOW_FIRST_SEASON && day >= 2 && day % SHOW_EVERY_DAYS == 0 &&
        !season.IsPreseason && !season.IsInPlayoffs() && !stadium->IsCuisineShowFinished)
        stadium->IsCuisineShowAvailable = true;
}

bool StadiumEngine::IsChefChallengeAvailable(Season& season, const std::string& coachTeamId) {
    if (season.IsInPlayoffs() || season.IsPreseason) return false;
    // The limit applies to starting, not to carrying on: on day 31 a stored contest can still be
    // available, but without one the answer is false.
    if (!StadiumContainer->GetChefChallenge() && season.CurrentDay > SHOW_LAST_DAY_WITHOUT_CONTEST)
        return false;
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(coachTeamId);
    return stadium && stadium->Chef && stadium->IsCuisineShowAvailable && !stadium->IsCuisineShowFinished;
}

bool StadiumEngine::IsChefChallengeInProgress(const std::string& coachTeamId) {
    const auto stadium = StadiumContainer->GetNullableStadiumByTeamId(coachTeamId);
    return stadium && stadium->Chef && StadiumContainer->GetChefChallenge() &&
           !stadium->IsCuisineShowFinished;
}

bool StadiumEngine::CloseChefShow(SportsTeam& coachTeam, Stadium& stadium,
                                  const StadiumChefChallenge& chefChallenge) {
    bool rewarded = false;
    // Closing before the last round is done pays nothing and returns false, yet the show still
    // counts as finished below.
    if (chefChallenge.IsFinished()) {
        const auto& tuning = RequireData().StadiumChefData;
        const auto& remaining = chefChallenge.ListRemainingParticipants;
        // Once the last round has ended, still being among the remaining means victory; a stadium
        // that is not gets ShowRewardFinalLossTp.
        const bool won = std::find(remaining.begin(), remaining.end(), stadium.TeamId) != remaining.end();
        const int amount = won ? tuning.ShowRewardTp : tuning.ShowRewardFinalLossTp;
        Host().AddTrainingPoints(coachTeam, amount, CHEF_SHOW_SOURCE);
        rewarded = true;
    }
    // The contest must be read before this reset, as chefChallenge may be the container's own
    // object.
    StadiumContainer->ResetChefChallenge();
    // Both flags change together: IsCuisineShowFinished keeps ManageChefChallenge from raising the
    // other one again on the next seventh day.
    stadium.IsCuisineShowFinished = true;
    stadium.IsCuisineShowAvailable = false;
    StadiumContainer->SaveListStadiums();
    return rewarded;
}

} // namespace xb
