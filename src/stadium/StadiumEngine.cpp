#include "stadium/StadiumEngine.h"

namespace xb {

StadiumEngine& StadiumEngine::GetInstance() {
    static StadiumEngine instance;
    return instance;
}

} // namespace xb
