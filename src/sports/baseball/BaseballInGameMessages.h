#pragma once
// The commentary card of the live game: after each play the screen asks for a
// line, which comes after some home runs and some strikeouts in the middle
// innings (2 to 8), chosen among the lines that suit the player's experience.
// The lines and the two chances are packaged content.

#include "sports/baseball/BaseballInGameMessage.h"

#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballGame;

class BaseballInGameMessages {
public:
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/BaseballInGameMessages";
    static constexpr int FIRST_INNING = 2;
    static constexpr int LAST_INNING = 8;
    static constexpr int MIN_DISTANCE = 360;
    static constexpr int MAX_DISTANCE = 444;

    // The line for the play just made, filled, or none.
    std::optional<std::string> ShouldShowMessage(const BaseballGame& game) const;
    // Fills a line's tokens for the last batter and pitcher of the game.
    static std::string ReplaceContent(const BaseballGame& game, const std::string& content);

    // A d100 roll below it shows a line after a home run.
    int ProbabilityForHomerunMessage = 50;
    // A d100 roll below it shows a line after a strikeout.
    int ProbabilityForStrikeoutMessage = 10;
    std::vector<BaseballInGameMessage> ListMessages;

private:
    // The lines of the play that suit a player of that level.
    std::vector<const BaseballInGameMessage*> Candidates(BaseballInGameMessage::MessageTrigger play,
                                                         int playerLevel) const;
};

void from_json(const nlohmann::json& json, BaseballInGameMessages& record);

} // namespace xb
