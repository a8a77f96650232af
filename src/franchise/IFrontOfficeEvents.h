#pragma once
// What the games and the seasons of the user's team tell the front-office
// coaches, who count the results of their season and are saved with them.

#include <string>
#include <vector>

namespace xb {

class IStaffLetters;

class IFrontOfficeEvents {
public:
    virtual ~IFrontOfficeEvents() = default;
    virtual void OnGameEnd(bool isWin) = 0;
    // The staff ages and may retire (with a letter, when there is an inbox);
    // the pool of candidates is topped up; saved.
    virtual void OnSeasonEnds(const std::vector<std::string>& listLastNames, IStaffLetters* letters) = 0;
    // Forgets the cached staff; the next use reloads the current slot.
    virtual void RestartGame() = 0;
};

} // namespace xb
