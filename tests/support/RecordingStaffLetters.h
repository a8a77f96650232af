/*
 * Each override either raises a public counter or appends a name to a public list, and a test
 * reads these after running the code that sends the letters.
 */
#pragma once
// An inbox that only records the staff letters it is asked to send.

#include "model/IStaffLetters.h"
#include "model/MinorCoach.h"

#include <string>
#include <vector>

namespace xb::test {

class RecordingStaffLetters : public IStaffLetters {
public:
    int coachLevelUps = 0;
    int draftScoutLevelUps = 0;
    int scoutLevelUps = 0;
    // Filled by both the minor coach and the coach retirement calls, so an entry does not tell
    // which of the two was made.
    std::vector<std::string> retiredCoaches;
    std::vector<std::string> retiredScouts;

    void SendMinorCoachLevelUpMessage(const SportsTeam&, const MinorTeam&) override { ++coachLevelUps; }
    void SendMinorCoachRetireMessage(const MinorTeam&, const MinorCoach& minorCoach) override {
        retiredCoaches.push_back(minorCoach.Name);
    }
    void SendCoachRetireMessage(const MinorCoach& minorCoach) override { retiredCoaches.push_back(minorCoach.Name); }
    // The argument's type picks between the two overloads, which keeps draft scouts and scouts in
    // separate counts.
    void SendScoutLevelUpMessage(const DraftScout&) override { ++draftScoutLevelUps; }
    void SendScoutLevelUpMessage(const Scout&) override { ++scoutLevelUps; }
    void SendScoutRetiringMessage(const std::string& name, int /*age*/) override {
        retiredScouts.push_back(name);
    }
};

} // namespace xb::test
