#pragma once
// The one cup of the current save slot (world, alumni or college cup), kept
// under "PREFS_WORLD_CUP" and cached until the game state restarts.

#include "model/WorldCup.h"

#include <memory>
#include <string>

namespace xb {

class WorldCupEngine {
public:
    static inline const std::string PREFS_WORLD_CUP = "PREFS_WORLD_CUP";

    static WorldCupEngine& GetInstance();

    // A new empty cup of that kind becomes the current one and is stored.
    template <class T> std::shared_ptr<T> CreateWorldCup() {
        auto cup = std::make_shared<T>();
        currentCup = cup;
        SaveWorldCup();
        return cup;
    }
    // The current cup when it is a T (a kind derived from T counts); none otherwise.
    template <class T> std::shared_ptr<T> GetCurrentWorldCup() {
        return std::dynamic_pointer_cast<T>(LoadCurrent());
    }
    void SaveWorldCup();
    void DeleteWorldCup();
    void RestartGame() { currentCup.reset(); }

private:
    std::shared_ptr<WorldCup> LoadCurrent();

    std::shared_ptr<WorldCup> currentCup;
};

} // namespace xb
