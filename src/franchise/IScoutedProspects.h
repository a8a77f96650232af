#pragma once
// The prospects a sport's scouts found abroad, kept in records of the sport's
// own; a sport without such records shares the scouting engine's list of the
// other sports.

#include <memory>
#include <vector>

namespace xb {

class SportsPlayer;

class IScoutedProspects {
public:
    virtual ~IScoutedProspects() = default;
    // Reads every list not cached yet; a list with nothing stored starts empty.
    virtual void Load() = 0;
    // Writes every list under its key; an uncached list deletes its key.
    virtual void Save() = 0;
    // Drops the caches: the next load reads the current save slot.
    virtual void Reset() = 0;
    // Every prospect in the order kept; empty before Load.
    virtual std::vector<std::shared_ptr<SportsPlayer>> List() const = 0;
    // Keeps a prospect these lists hold; false, keeping nothing, for any other.
    virtual bool Add(const std::shared_ptr<SportsPlayer>& prospect) = 0;
    // Empties the cached lists: the scouting season's close, a new club.
    virtual void Clear() = 0;
};

} // namespace xb
