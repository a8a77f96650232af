#pragma once
// The inbox letters that staff records send on their own: a farm coach or a
// scout who can now be levelled up, and a farm coach, front-office coach or
// draft scout who retires. The inbox engine answers them with its letter
// templates.

#include <string>

namespace xb {

class DraftScout;
class MinorCoach;
class MinorTeam;
class Scout;
class SportsTeam;

class IStaffLetters {
public:
    virtual ~IStaffLetters() = default;

    virtual void SendMinorCoachLevelUpMessage(const SportsTeam& playerTeam, const MinorTeam& minorTeam) = 0;
    virtual void SendMinorCoachRetireMessage(const MinorTeam& minorTeam, const MinorCoach& minorCoach) = 0;
    virtual void SendCoachRetireMessage(const MinorCoach& minorCoach) = 0;
    virtual void SendScoutLevelUpMessage(const DraftScout& scout) = 0;
    virtual void SendScoutLevelUpMessage(const Scout& scout) = 0;
    virtual void SendScoutRetiringMessage(const std::string& name, int age) = 0;
};

} // namespace xb
