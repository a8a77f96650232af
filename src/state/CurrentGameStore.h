#pragma once
// The game the user left unfinished, for any sport's game type: kept in
// memory and stored in the background under PREFS_CURRENT_GAME of the
// current slot. Every store is encoded when asked and queued behind the ones
// still running, so none is dropped; a deletion waits behind them all, so a
// finished game never comes back.

#include "model/Logger.h"
#include "store/IDataSaver.h"

#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace xb {

template <class Game> class CurrentGameStore {
public:
    static inline const std::string PREFS_CURRENT_GAME = "PREFS_CURRENT_GAME";

    // Kept, else loaded; none when the slot holds none (the next call tries again).
    std::shared_ptr<Game> Get(IDataSaver& saver) {
        {
            std::lock_guard lock(mutex);
            if (currentGame) return currentGame;
        }
        auto loaded = saver.template Load<Game>(PREFS_CURRENT_GAME);
        std::lock_guard lock(mutex);
        if (!currentGame) currentGame = std::move(loaded);
        return currentGame;
    }

    // Keeps the game and stores it in the background, or with none forgets
    // it and deletes the stored one.
    void Save(IDataSaver& saver, const std::shared_ptr<Game>& game) {
        if (!game) {
            {
                std::lock_guard lock(mutex);
                currentGame.reset();
            }
            // The adapter writes one key in the order asked, so the deletion follows every queued store.
            saver.Delete(PREFS_CURRENT_GAME);
            IsSaveLocked();
            return;
        }
        auto write = saver.SaveAsync(PREFS_CURRENT_GAME, game);
        std::lock_guard lock(mutex);
        currentGame = game;
        pendingSaves.push_back(std::move(write));
    }

    // Whether a store is still on its way to the disk; a failed one is logged.
    bool IsSaveLocked() {
        std::lock_guard lock(mutex);
        std::erase_if(pendingSaves, [](const std::shared_future<void>& write) {
            if (write.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
            try {
                write.get();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            return true;
        });
        return !pendingSaves.empty();
    }

    // Forgets the kept game; the stores on their way still reach the disk.
    void Forget() {
        std::lock_guard lock(mutex);
        currentGame.reset();
    }

private:
    std::mutex mutex;
    std::shared_ptr<Game> currentGame;
    std::vector<std::shared_future<void>> pendingSaves;
};

} // namespace xb
