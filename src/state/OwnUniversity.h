#pragma once
// The coach's own university for the college-mode season steps when no
// career engine is attached: the game's university engine, or none when the
// coach owns no university or the slot no longer holds it (a step then
// leaves it alone instead of failing the whole day).

namespace xb {

class UniversityEngine;

UniversityEngine* FindOwnUniversityEngine();

} // namespace xb
