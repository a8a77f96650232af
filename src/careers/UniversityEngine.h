#pragma once
// The single keeper of the packaged university catalogue, handed over at
// start-up and read by the draft, the farm team's coach market and the
// university screens.

#include "model/UniversityMetadatas.h"

#include <memory>

namespace xb {

class UniversityEngine {
public:
    static UniversityEngine& GetInstance();

    void InitMetadata(std::shared_ptr<const UniversityMetadatas> data) {
        UniversityMetadatas = std::move(data);
    }
    // How many draft universities the catalogue holds; 0 before InitMetadata.
    int GetUniversityCount() const;

    std::shared_ptr<const ::xb::UniversityMetadatas> UniversityMetadatas;
};

} // namespace xb
