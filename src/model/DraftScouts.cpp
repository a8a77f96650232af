/*
 * Keeps three job slots and the list of scouts for hire, matching scouts by Id instead of by
 * pointer alone. Hiring fills a slot and takes the scout off the list. At season end each holder
 * ages in turn, and one who wants to retire is announced before his slot is emptied. The lookups
 * search the job holders, not the list.
 */
#include "model/DraftScouts.h"

#include "model/IStaffLetters.h"
#include "model/RandomExtension.h"

#include <algorithm>

namespace xb {
namespace {

// The holder's slot of a job, for a staff that may be read-only.
template <class Staff> auto& JobOf(Staff& staff, DraftScouts::ScoutType type) {
    // A const staff yields a const slot, so Job and GetScoutAtJob share this one mapping.
    switch (type) {
    case DraftScouts::ScoutType::PITCHING:
        return staff.PitchingScout;
    case DraftScouts::ScoutType::BATTING:
        return staff.BattingScout;
    default:
        return staff.LeaderScout;
    }
}


// The same scout, even when the caller holds a copy of the record.
bool IsSameScout(const std::shared_ptr<DraftScout>& a, const std::shared_ptr<DraftScout>& b) {
    // Null matches nothing, not even another null, so a missing scout is never taken for the
    // holder of a vacant job.
    return a && b && (a == b || a->Id == b->Id);
}

} // namespace

std::shared_ptr<DraftScout>& DraftScouts::Job(ScoutType type) {
    return JobOf(*this, type);
}

std::shared_ptr<DraftScout> DraftScouts::GetScoutAtJob(ScoutType type) const {
    return JobOf(*this, type);
}

void DraftScouts::SetScoutAtJob(const std::shared_ptr<DraftScout>& scout, ScoutType type) {
    // The previous holder is replaced without returning to the available list. A null scout
    // vacates the job and removes nobody from the list.
    Job(type) = scout;
    std::erase_if(ListAvailableScouts, [&scout](const std::shared_ptr<DraftScout>& available) {
        return IsSameScout(available, scout);
    });
}

void DraftScouts::OnSeasonEnds(IStaffLetters* letters) {
    OnSeasonEndForScout(LeaderScout, letters);
    OnSeasonEndForScout(PitchingScout, letters);
    OnSeasonEndForScout(BattingScout, letters);
}

void DraftScouts::OnSeasonEndForScout(const std::shared_ptr<DraftScout>& scout, IStaffLetters* letters) {
    if (!scout) return;
    scout->OnSeasonEnds();
    if (!scout->WantsToRetire) return;
    // Must come before RetireDraftScout: from OnSeasonEnds, scout refers to the job slot itself,
    // which is null once vacated.
    if (letters) letters->SendScoutRetiringMessage(scout->Name, scout->Age);
    RetireDraftScout(scout);
}

void DraftScouts::RetireDraftScout(const std::shared_ptr<DraftScout>& scout) {
    // Copied first: the argument may be the very job being vacated.
    const std::shared_ptr<DraftScout> retiring = scout;
    // Pointers to the slots, so that reset empties the member and not a copy of it.
    for (auto* job : {&LeaderScout, &PitchingScout, &BattingScout}) {
        if (IsSameScout(*job, retiring)) {
            job->reset();
            return;
        }
    }
}

std::shared_ptr<DraftScout> DraftScouts::GetScoutByName(const std::string& name) const {
    for (const auto* job : {&LeaderScout, &PitchingScout, &BattingScout})
        if (*job && (*job)->Name == name) return *job;
    return nullptr;
}

std::shared_ptr<DraftScout> DraftScouts::GetScoutById(const std::string& id) const {
    for (const auto* job : {&LeaderScout, &PitchingScout, &BattingScout})
        if (*job && (*job)->Id == id) return *job;
    return nullptr;
}

std::optional<DraftScouts::ScoutType>
DraftScouts::GetScoutJob(const std::shared_ptr<DraftScout>& scout) const {
    if (IsSameScout(LeaderScout, scout)) return ScoutType::LEADER;
    if (IsSameScout(PitchingScout, scout)) return ScoutType::PITCHING;
    if (IsSameScout(BattingScout, scout)) return ScoutType::BATTING;
    return std::nullopt;
}

std::shared_ptr<DraftScout> DraftScouts::AddScoutOfYearTitle() {
    const int roll = RandomExtension::RollD100();
    // Rolls below 33 pick pitching, 33 to 65 batting, and higher ones the leader. A vacant job is
    // not drawn again.
    const std::shared_ptr<DraftScout> chosen = roll < 33   ? PitchingScout
                                               : roll < 66 ? BattingScout
                                                           : LeaderScout;
    if (chosen) chosen->AddTitle(DraftScout::TITLE_SCOUT_YEAR);
    return chosen;
}

int DraftScouts::GetScoutTotalSkill(int baseSkill) const {
    // The leader adds a tenth of his skill, rounded down: 75 adds 7.
    return LeaderScout ? baseSkill + LeaderScout->LeaderSkill / 10 : baseSkill;
}

} // namespace xb
