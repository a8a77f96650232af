/*
 * Passes honours from two interfaces on to the one SouvenirEngine, turning their type numbers into
 * the souvenir's own enum. The calls without a profile meet in the int overload, which checks the
 * range and chooses how the souvenir is dated.
 */
#include "stadium/SouvenirRecorder.h"

#include "model/Logger.h"
#include "stadium/SouvenirEngine.h"

namespace xb {
namespace {

// Both interfaces number the honours as the souvenirs do.
bool IsKnownType(int type) {
    // Holds only while HOF is the lowest and RANDOM_EVENT the highest enumerator, with no gaps
    // between them.
    return type >= static_cast<int>(Souvenir::SouvenirType::HOF) &&
           type <= static_cast<int>(Souvenir::SouvenirType::RANDOM_EVENT);
}

} // namespace

void SouvenirRecorder::AddSouvenir(SouvenirType type, const std::string& labelOrPlayerId,
                                   const std::string& playerName) {
    // The cast selects the checked int overload; passing the enum on unchanged would call this
    // method again without end.
    AddSouvenir(static_cast<int>(type), labelOrPlayerId, playerName);
}

void SouvenirRecorder::AddSouvenir(const PlayerProfile& profile, SouvenirType type, const std::string& label,
                                   const std::string& playerName) {
    SouvenirEngine::GetInstance().AddSouvenir(profile, static_cast<Souvenir::SouvenirType>(type), label,
                                              playerName);
}

void SouvenirRecorder::AddSouvenir(int type, const std::string& labelOrPlayerId,
                                   const std::string& playerName) {
    if (!IsKnownType(type)) {
        Logger::LogWarning("No souvenir kind " + std::to_string(type));
        return;
    }
    auto& engine = SouvenirEngine::GetInstance();
    const auto souvenirType = static_cast<Souvenir::SouvenirType>(type);
    if (profile_)
        engine.AddSouvenir(*profile_, souvenirType, labelOrPlayerId, playerName);
    else
        engine.AddSouvenir(souvenirType, labelOrPlayerId, playerName);
}

} // namespace xb
