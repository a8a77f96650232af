#include "sports/baseball/PlayerUiHelper.h"

#include "careers/ProdigyCharacter.h"
#include "model/IStringProvider.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"

#include <gtest/gtest.h>
#include <map>

namespace xb {
namespace {

// Texts that name their key, so that a test sees which one was picked.
class KeyEcho : public IStringProvider {
public:
    std::string GetString(const std::string& key) const override { return "[" + key + "]"; }
    // Ignores the extra argument, so both overloads show the same key.
    std::string GetString(const std::string& key, const std::string&) const override {
        return GetString(key);
    }
    // The two position arrays run in parallel: SS is at index 1 of the acronyms, and index 1 of
    // the names is Shortstop. Changing the order of one without the other breaks the expected
    // labels. An unlisted key gives an empty array.
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        static const std::map<std::string, std::vector<std::string>> arrays = {
            {"batter_positions_acronyms", {"1B", "SS", "C"}},
            {"batter_positions", {"First base", "Shortstop", "Catcher"}},
            {"player_level", {"Rookie", "Regular"}}};
        const auto found = arrays.find(key);
        return found == arrays.end() ? std::vector<std::string>() : found->second;
    }
};

TEST(PlayerUiHelper, PitchersAreNamedByTheirRoleAndBattersByTheirPosition) {
    const KeyEcho texts;
    BaseballPitcher starter;
    starter.IsStarter = true;
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, &starter), "[starter]");
    BaseballPitcher reliever;
    reliever.IsStarter = false;
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, &reliever), "[reliever]");

    BaseballBatter shortstop;
    shortstop.preferedPosition = "SS";
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, &shortstop), "Shortstop");
    // The level is an index into the player_level array, so 0 reads Rookie.
    shortstop.PlayerLevel = 0;
    EXPECT_EQ(PlayerUiHelper::GetLevelAndPositionLabel(texts, shortstop), "Rookie Shortstop");
    // Letters the arrays do not list, or no player, give no label rather than a failure.
    BaseballBatter unknown;
    unknown.preferedPosition = "XX";
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, &unknown), "");
    EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, nullptr), "");
}

TEST(PlayerUiHelper, TheProdigyIsAStarterOrNamedByHisPosition) {
    const KeyEcho texts;
    // P is not among the batter acronyms, so it has to be handled before the array lookup. The
    // prodigy has no role flag to consult and is labelled a starter.
    const std::pair<const char*, const char*> cases[] = {
        {"P", "[starter]"}, {"SS", "Shortstop"}, {"C", "Catcher"}, {"XX", ""}};
    for (const auto& [letters, label] : cases) {
        ProdigyCharacter prodigy;
        prodigy.Position = letters;
        EXPECT_EQ(PlayerUiHelper::GetPlayerPositionLabel(texts, prodigy), label) << letters;
    }
}

TEST(PlayerUiHelper, HandsReadSwitchHittersFirst) {
    const KeyEcho texts;
    BaseballBatter switchHitter;
    // A hand is set as well, to show that the switch-hitter flag wins over it; clearing the flag
    // brings the left hand back.
    switchHitter.hand = BaseballPlayer::HAND_LEFT;
    switchHitter.IsSwitchHitter = true;
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(texts, switchHitter), "[switch_hitter]");
    EXPECT_EQ(PlayerUiHelper::GetHandLabelRegularAcronym(texts, switchHitter), "[switch_hand_acronym]");
    switchHitter.IsSwitchHitter = false;
    EXPECT_EQ(PlayerUiHelper::GetHandLabel(texts, switchHitter), "[left_hand]");
    BaseballPitcher pitcher;
    // Hand 0 is the right hand, and a pitcher's acronym has its own key.
    pitcher.hand = 0;
    EXPECT_EQ(PlayerUiHelper::GetHandLabelAcronym(texts, pitcher), "[right_hand_pitcher]");
    // The fraction goes to the nearest third: 0.3 * 3 = 0.9 gives one out and 0.6 * 3 = 1.8 gives
    // two.
    EXPECT_EQ(PlayerUiHelper::FormatInningsPitcher(12.3), "12.1");
    EXPECT_EQ(PlayerUiHelper::FormatInningsPitcher(12.6), "12.2");
}

} // namespace
} // namespace xb
