#pragma once
// The chronicle of the current save slot: the notable events recorded since the
// last magazine issue, stored whole under PREFS_CHRONICLES after every change.
// The magazine draws events from it by kind; each issue and each season change
// empties it. It is stored through the saver the hub hands it, asked at each
// load and save, since a slot's saver can change. It is the recorder a finished
// game reports its great pitching and big wins to.

#include "text/Chronicle.h"
#include "text/IChronicleRecorder.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class IDataSaver;

class ChroniclerEngine : public IChronicleRecorder {
public:
    using ChronicleList = std::vector<Chronicle>;

    static inline const std::string PREFS_CHRONICLES = "PREFS_CHRONICLES";

    using SaverSource = std::function<IDataSaver&()>;

    static ChroniclerEngine& GetInstance();

    // Without a source, a load or save throws std::logic_error.
    void SetSaverSource(SaverSource source) { saverSource = std::move(source); }

    void AddChronicle(Chronicle chronicle);
    void AddChronicle(Chronicle::ChronicleType type);
    // All-star picks and training.
    void AddChronicle(Chronicle::ChronicleType type, const std::string& playerId, const std::string& teamId);
    // A great pitching game: the pitcher, his team and the beaten team.
    void AddChronicle(Chronicle::ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id);
    // A big win, its score kept as "winner-loser".
    void AddChronicle(Chronicle::ChronicleType type, const std::string& winnerTeamId,
                      const std::string& loserTeamId, int winnerScore, int loserScore);
    // The game's events, kept as the chronicle kinds of the same number.
    void AddChronicle(ChronicleType type, const std::string& playerId, const std::string& teamId,
                      const std::string& team2Id) override;
    void AddChronicle(ChronicleType type, const std::string& winnerTeamId, const std::string& loserTeamId,
                      int winnerScore, int loserScore) override;
    void AddChronicleForMirel(Chronicle::ChronicleType type, const std::string& playerId);
    void AddChronicleForTeams(Chronicle::ChronicleType type, const std::string& firstTeamId,
                              const std::string& secondTeamId);

    // Loaded from the current slot on first use; an empty list when none is stored.
    ChronicleList& GetChronicles();
    void SaveChronicles();
    // One event of that kind drawn uniformly, or none; it stays in the list.
    std::optional<Chronicle> GetRandomChronicleByType(Chronicle::ChronicleType type);
    void ClearChronicles();
    // Forgets the cached list so the next read loads the current slot's.
    void RestartGame();

private:
    IDataSaver& Saver() const;

    SaverSource saverSource;
    std::shared_ptr<ChronicleList> listChronicles;
};

} // namespace xb
