#pragma once
// The live commentary of a watched basketball game: highlights may leave one
// pending line about a featured player, which the host shows and clears.

#include <optional>
#include <string>

namespace xb {

class BasketballPlayer;
struct PersonaCourtSamples;

class IOnCourtPersonaEngine {
public:
    virtual ~IOnCourtPersonaEngine() = default;
    virtual void Init(const PersonaCourtSamples& samples) = 0;
    virtual void OnDunk(const BasketballPlayer& shooter, const BasketballPlayer& defender) = 0;
    virtual void OnThreePointer(const BasketballPlayer& shooter) = 0;
    virtual void OnSteal(const BasketballPlayer& ballHandler, const BasketballPlayer& stealer) = 0;
    virtual void OnBlock(const BasketballPlayer& shooter, const BasketballPlayer& blocker) = 0;
    virtual void OnAndOne(const BasketballPlayer& shooter) = 0;
    virtual void OnHotStreak(const BasketballPlayer& shooter) = 0;
    virtual const std::optional<std::string>& GetTextToDisplay() const = 0;
    virtual std::string GetFeaturedPlayerId() const = 0;
    virtual void OnTextDisplayed() = 0;
};

} // namespace xb
