#pragma once
// The career-mode engines (universities, prodigy, franchise player, high
// school) as the controller reaches them: each gets its tuning at start-up, and
// the high-school championship moves on with every finished day of the league.

#include <memory>

namespace xb {

class HighSchoolMetadatas;
class IPostmanEngine;
class MyPlayerMetadata;
class PlayerProfile;
class ProceduralTextMetadata;
class ProdigyMetadata;
class Season;
class UniversityMetadatas;

class ICareerEngines {
public:
    virtual ~ICareerEngines() = default;

    // Binds the university catalogue and drops the cached universities.
    virtual void InitUniversityMetadata(std::shared_ptr<const UniversityMetadatas> metadata) = 0;
    virtual void InitProdigyMetadata(std::shared_ptr<const ProdigyMetadata> metadata,
                                     std::shared_ptr<const ProceduralTextMetadata> textMetadata) = 0;
    virtual void SetMyPlayerMetadata(std::shared_ptr<const MyPlayerMetadata> metadata) = 0;
    virtual void InitHighSchoolMetadatas(std::shared_ptr<const HighSchoolMetadatas> metadata) = 0;

    // Advances the school championship with the league and posts its letters.
    virtual void AutoAdvanceSeasonIfNeeded(Season& season, PlayerProfile& playerProfile,
                                           IPostmanEngine* postmanEngine) = 0;
};

} // namespace xb
