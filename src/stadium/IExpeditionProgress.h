#pragma once
// The user's running expedition as the stadium reaches it: it moves on with
// each home game of the user's team.

namespace xb {

class IExpeditionProgress {
public:
    virtual ~IExpeditionProgress() = default;
    virtual void OnGameEnd() = 0;
};

} // namespace xb
