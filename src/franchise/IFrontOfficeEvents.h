#pragma once
// What a finished game of the user's team tells the front-office coaches, who
// count the results of their season and are saved with them.

namespace xb {

class IFrontOfficeEvents {
public:
    virtual ~IFrontOfficeEvents() = default;
    virtual void OnGameEnd(bool isWin) = 0;
};

} // namespace xb
