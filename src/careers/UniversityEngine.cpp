#include "careers/UniversityEngine.h"

namespace xb {

UniversityEngine& UniversityEngine::GetInstance() {
    static UniversityEngine instance;
    return instance;
}

int UniversityEngine::GetUniversityCount() const {
    return UniversityMetadatas ? static_cast<int>(UniversityMetadatas->ListMetadatas.size()) : 0;
}

} // namespace xb
