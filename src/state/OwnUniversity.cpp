/*
 * Looks up the coach's university record, then checks that its id still resolves.
 */
#include "state/OwnUniversity.h"

#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"

namespace xb {

UniversityEngine* FindOwnUniversityEngine() {
    auto& engine = UniversityEngine::GetInstance();
    const auto record = engine.GetMyUniversityData();
    // Without a record the id is never read.
    return record && engine.GetUniversityById(record->UniversityId) ? &engine : nullptr;
}

} // namespace xb
