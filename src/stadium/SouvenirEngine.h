#pragma once
// The souvenirs of the current save slot: every honour of the user's team as
// it was given, the newest MAX_SOUVENIRS kept, stored under PREFS_SOUVENIRS
// after every addition. Monuments are built from them without using them up.

#include "stadium/Souvenir.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IStadiumHost;
class PlayerProfile;

class SouvenirEngine {
public:
    using SouvenirList = std::vector<Souvenir>;

    static inline const std::string PREFS_SOUVENIRS = "PREFS_SOUVENIRS";
    static constexpr std::size_t MAX_SOUVENIRS = 200;

    static SouvenirEngine& GetInstance();

    // The career whose slot keeps the souvenirs, handed in at start-up.
    void SetHost(IStadiumHost* stadiumHost) { host = stadiumHost; }

    // Loaded from the current slot on first use; an empty list when none is stored.
    SouvenirList& GetListSouvenirs();
    // Dated with the state hub's profile; season 1 when the slot has none (logged).
    void AddSouvenir(Souvenir::SouvenirType type, const std::string& labelOrPlayerId,
                     const std::string& playerName);
    // An empty `playerName` leaves the souvenir without one.
    void AddSouvenir(const PlayerProfile& profile, Souvenir::SouvenirType type,
                     const std::string& labelOrPlayerId, const std::string& playerName);
    // Appends it, drops the oldest beyond MAX_SOUVENIRS and saves.
    void AddSouvenir(Souvenir souvenir);
    void SaveSouvenirs();
    // Forgets the cached list so the next read loads the current slot's.
    void RestartGame();

private:
    SouvenirEngine() = default;

    IStadiumHost& Host() const;

    IStadiumHost* host = nullptr;

    std::shared_ptr<SouvenirList> listSouvenirs;
};

} // namespace xb
