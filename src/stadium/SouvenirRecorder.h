#pragma once
// Where the season's awards and the hall of fame leave the user's honours: the
// slot's souvenirs, dated with the day's profile when the day has one.

#include "stadium/ISouvenirCollector.h"
#include "stadium/ISouvenirs.h"

#include <string>

namespace xb {

class PlayerProfile;

class SouvenirRecorder : public ISouvenirCollector, public ISouvenirs {
public:
    // `profile` may be none; the state hub's then dates the souvenirs.
    explicit SouvenirRecorder(const PlayerProfile* profile) : profile_(profile) {}

    void AddSouvenir(SouvenirType type, const std::string& labelOrPlayerId,
                     const std::string& playerName) override;
    void AddSouvenir(const PlayerProfile& profile, SouvenirType type, const std::string& label,
                     const std::string& playerName) override;
    void AddSouvenir(int type, const std::string& labelOrPlayerId, const std::string& playerName) override;

private:
    const PlayerProfile* profile_;
};

} // namespace xb
