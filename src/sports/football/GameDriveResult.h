#pragma once
// What one snap came to, as the football game reports it.

#include <string>
#include <utility>

namespace xb {

class GameDriveResult {
public:
    static constexpr int TYPE_PASS_FAILED = 0;
    static constexpr int TYPE_PASS_SUCCESSFUL = 1;
    static constexpr int TYPE_RECEPTION_FAILED = 2;
    static constexpr int TYPE_PASS_AND_RUSH = 3;
    static constexpr int TYPE_SACK = 4;
    static constexpr int TYPE_INTERCEPTION = 5;
    // Declared only: a touchdown is flagged by isTouchDown.
    static constexpr int TYPE_TOUCHDOWN = 6;
    static constexpr int TYPE_RUSH = 7;
    static constexpr int TYPE_RUSH_FAILED = 8;
    static constexpr int TYPE_PUNT = 9;
    static constexpr int TYPE_FG = 10;

    GameDriveResult() = default;
    GameDriveResult(int actionType, std::string actionTitle, std::string actionText, bool isTouchDown,
                    bool isFieldGoal)
        : actionType(actionType), actionTitle(std::move(actionTitle)), actionText(std::move(actionText)),
          isTouchDown(isTouchDown), isFieldGoal(isFieldGoal) {}

    // A gain for the offence: a caught pass, a rush or a field goal made.
    bool IsSuccess() const {
        return actionType == TYPE_PASS_SUCCESSFUL || actionType == TYPE_PASS_AND_RUSH ||
               actionType == TYPE_TOUCHDOWN || actionType == TYPE_RUSH || isFieldGoal;
    }

    int actionType = TYPE_PASS_FAILED;
    std::string actionTitle;
    std::string actionText;
    bool isTouchDown = false;
    bool isFieldGoal = false;
};

} // namespace xb
