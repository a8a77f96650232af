/*
 * Turns deeds into changes of mood and into memories, using the person's traits as weights.
 * ApplyDeed does most of the work: it adjusts the three mood axes in place, may append to
 * ListMemories, and clamps the axes at the end. The resulting mood is read back as a temperament,
 * while UpdateMemories and OnNewSeasonStarted wear the memories down. Many steps draw random
 * numbers, so the same deed can have different effects.
 */
#include "franchise/NpcPersonnality.h"

#include "model/RandomExtension.h"
#include "text/ChroniclerEngine.h"

#include <algorithm>

namespace xb {
namespace {

using Deed = NpcDeed::DeedType;
using Memory = NpcMemory::MemoryType;

int R(int min, int max) {
    return RandomExtension::NextInt(min, max);
}

// Zero counts as high, so each axis splits into two halves with no middle value.
bool IsHigh(int value) {
    return value >= 0;
}

} // namespace

// Members are initialised in the order the class declares them, so moving a field there also
// changes which draw it receives. The mood axes keep their zero defaults, so a new person starts
// out Neutral.
NpcPersonnality::NpcPersonnality()
    : PersonalityArchetype(static_cast<Npc::PersonalityArchetype>(R(1, 12))), Openness(R(-100, 100)),
      Conscience(R(-100, 100)), Extraversion(R(-100, 100)), Friendly(R(-100, 100)),
      Sensitivity(R(-100, 100)) {}

int NpcPersonnality::ClampTrait(int level) {
    return std::clamp(level, -100, 100);
}

// Neutral needs all three axes within the limit; one axis outside it is enough to bring the signs
// into play. With Pleasure 10, Arousal -3 and Dominance 0 the mood is not Neutral, and the signs
// high, low, high give Relaxed.
Temperament NpcPersonnality::GetCurrentTemperament() const {
    if (std::abs(Pleasure) <= NEUTRAL_MOOD && std::abs(Arousal) <= NEUTRAL_MOOD &&
        std::abs(Dominance) <= NEUTRAL_MOOD)
        return Temperament::Neutral;
    const bool p = IsHigh(Pleasure);
    const bool a = IsHigh(Arousal);
    const bool d = IsHigh(Dominance);
    if (p && a) return d ? Temperament::Exuberant : Temperament::Dependent;
    if (!p && !a) return d ? Temperament::Disdainful : Temperament::Bored;
    if (p) return d ? Temperament::Relaxed : Temperament::Docile;
    return d ? Temperament::Hostile : Temperament::Anxious;
}

void NpcPersonnality::ApplyDeed(const NpcDeed& deed, const MirelMetadata& metadata,
                                const std::string& playerId) {
    // Traits run from -100 to 100; the shift makes them 0 to 200, so the divisions below never
    // give a negative amount. Thresholds further down still compare the unshifted traits.
    const int o = Openness + 100;
    const int c = Conscience + 100;
    const int f = Friendly + 100;
    const int s = Sensitivity + 100;
    const bool lowConscience = IsLowConscience();
    const bool highConscience = IsHighConscience();
    // References to the members: every change below is written straight to the mood, and may pass
    // the limits until the clamp at the end.
    int& p = Pleasure;
    int& a = Arousal;
    int& d = Dominance;
    // A deed without a partner gives an empty name here and gender 0 below, instead of reading
    // through a null pointer.
    const auto partnerName = [&] {
        return deed.DeedNpcSource ? deed.DeedNpcSource->FirstName : std::string();
    };
    const auto partnerGender = [&] { return deed.DeedNpcSource ? deed.DeedNpcSource->Gender : 0; };

    switch (deed.Type) {
    case Deed::Win:
        // With Sensitivity 0, s is 100: pleasure gains 5, arousal gains 2, and a memory would get
        // duration 100 / 40 + 2 = 4, gone at the fourth update.
        p += s / 20;
        if (lowConscience) {
            p -= R(1, 3);
            a -= 1;
        } else if (highConscience) {
            p += R(1, 3);
        }
        a += s / 50;
        // The same setting decides how often a win, a loss and a humiliation are remembered.
        if (RandomExtension::RollD100() <= metadata.MemoryWinProbability)
            AddMemory(Memory::Win, s / 40 + 2, 1, deed.DeedSourceTeamId, std::string());
        break;
    case Deed::Loss:
        p -= s / 20;
        // Conscience works in the opposite direction from a win: a low one softens the loss, a
        // high one deepens it.
        if (lowConscience)
            p += R(1, 3);
        else if (highConscience)
            p -= R(1, 3);
        a -= s / 50;
        if (RandomExtension::RollD100() <= metadata.MemoryWinProbability)
            AddMemory(Memory::Loss, s / 40 + 2, 1, deed.DeedSourceTeamId, std::string());
        break;
    case Deed::Scoring:
        // Scoring feeds dominance and leaves pleasure alone. The conscience and extraversion
        // adjustments are independent, so both can apply to one deed.
        d += s / 20;
        if (lowConscience) {
            d -= R(1, 5);
        } else if (highConscience) {
            d += R(1, 5);
            a += 1;
        }
        if (Extraversion >= 22) {
            d += R(1, 5);
            a += 1;
        }
        a += s / 60;
        break;
    case Deed::ScoringAgainst:
        break;
    case Deed::Humiliation:
        // Costs twice the pleasure of an ordinary loss, and raises arousal where a loss lowers it.
        p -= s / 10;
        if (lowConscience)
            p += R(1, 3);
        else if (highConscience)
            p -= R(1, 3);
        a += 5;
        if (RandomExtension::RollD100() <= metadata.MemoryWinProbability)
            AddMemory(Memory::Humiliation, R(5, 12), 1, deed.DeedSourceTeamId, std::string());
        break;
    case Deed::ContractSuccess:
        p += 25;
        a += 25;
        // Each quotient is truncated on its own before the sum. With all three traits at 0 this is
        // 10 - 10 + 10, a gain of 10.
        d += o / 10 - c / 10 + f / 10;
        if (Extraversion < 0) d -= 5;
        if (Sensitivity >= 52) d += 10;
        // Remembered without a roll. At s = 100 the duration is 13, and a decay of 2 removes the
        // memory at the seventh update.
        AddMemory(Memory::ContractSuccess, s / 10 + 3, 2, std::string(), std::string());
        break;
    case Deed::ContractFailure:
        p -= 5;
        a += 10;
        // The trait checks here add up. A person low in openness and friendliness gains 10
        // dominance from the refusal, while a very open one loses 10.
        if (Openness <= LOW_TRAIT) {
            d += 5;
        } else if (Openness >= HIGH_TRAIT) {
            a -= 5;
            d -= 10;
        }
        if (Friendly <= LOW_TRAIT) d += 5;
        if (Extraversion >= HIGH_TRAIT) {
            a += 5;
            d += 5;
        }
        if (Sensitivity <= LOW_TRAIT) {
            a -= 10;
            d -= 5;
        }
        // At s = 100 the duration is 8; with a decay of 3 it goes 5, 2, -1 and is dropped at the
        // third update.
        if (RandomExtension::RollD100() <= metadata.MemoryContractFailureProbability)
            AddMemory(Memory::ContractFailure, s / 20 + 3, 3, std::string(), std::string());
        break;
    case Deed::Awards:
        p += s / 20;
        if (lowConscience) {
            p -= R(1, 5);
            a -= 3;
        } else if (highConscience) {
            p += R(1, 5);
            a += 1;
        }
        a += s / 30;
        AddMemory(Memory::Awards, s / 10 + 1, 2, std::string(), std::string());
        break;
    case Deed::AwardsToSomeoneElse:
        // Both traits must be low; otherwise someone else's award changes nothing.
        if (Openness <= LOW_TRAIT && Friendly <= LOW_TRAIT) {
            p -= 3;
            a -= 5;
            d -= 10;
        }
        break;
    case Deed::CupWon:
        p += 25;
        a += 10;
        d += 10;
        AddMemory(Memory::CupWon, s / 20, 2, std::string(), std::string());
        break;
    case Deed::BreakUp:
    case Deed::Divorce: {
        // Ranges from 0 to 100, so for a very sensitive person this one step can swing an axis by
        // half its whole span.
        const int h = s / 2;
        p -= h;
        d -= h;
        if (lowConscience)
            p += R(1, 3);
        else if (highConscience)
            p -= R(1, 10);
        a -= R(5, 50);
        if (deed.Type == Deed::Divorce) {
            p -= R(5, 10);
            d -= R(5, 10);
            a -= R(5, 10);
            // The int as last argument selects the overload that stores a partner; team deeds pass
            // a string there and fill the team and player ids instead.
            AddMemory(Memory::Divorce, R(10, 25), 1, partnerName(), partnerGender());
        } else {
            AddMemory(Memory::Breakup, R(5, 15), 1, partnerName(), partnerGender());
        }
        break;
    }
    case Deed::Wedding:
    case Deed::Dating: {
        const int h = s / 2;
        p += h;
        d += h;
        if (lowConscience) {
            p -= R(1, 3);
            a -= 3;
        } else if (highConscience) {
            p += R(1, 3);
        }
        a += R(5, 50);
        if (deed.Type == Deed::Wedding) {
            p += R(5, 10);
            d += R(5, 10);
            a += R(5, 10);
            AddMemory(Memory::Wedding, R(10, 25), 1, partnerName(), partnerGender());
            // The chronicle needs a player id; with the default empty one the wedding still
            // changes mood and memory but is not announced.
            if (!playerId.empty())
                ChroniclerEngine::GetInstance().AddChronicleForMirel(Chronicle::ChronicleType::MirelWedding,
                                                                     playerId);
        } else {
            AddMemory(Memory::Dating, R(5, 15), 2, partnerName(), partnerGender());
        }
        break;
    }
    case Deed::Congratulate:
        a += s / 40;
        // One trait of at least 2 is enough for praise to raise dominance. Openness -30 gives 70 /
        // 40 = 1: added if Friendly is 10, subtracted if all three traits are below 2.
        if (Openness >= 2 || Friendly >= 2 || Sensitivity >= 2)
            d += o / 40;
        else
            d -= o / 40;
        break;
    case Deed::Criticize:
        a += s / 40;
        // Only quite open people grow from criticism: Openness 60 gains 160 / 50 = 3 dominance,
        // Openness 0 loses 100 / 50 = 2.
        if (Openness >= 52)
            d += o / 50;
        else
            d -= o / 50;
        break;
    }
    // Clamping once, after all steps, lets gains and losses within a deed offset each other first.
    // Pleasure 90 plus 25 ends at 100.
    p = ClampTrait(p);
    a = ClampTrait(a);
    d = ClampTrait(d);
}

void NpcPersonnality::AddMemory(Memory type, int duration, int decayRate, const std::string& otherTeamId,
                                const std::string& otherPlayerId) {
    NpcMemory memory(type, duration, decayRate);
    memory.OtherEntityTeamId = otherTeamId;
    memory.OtherEntityPlayerId = otherPlayerId;
    ListMemories.push_back(std::move(memory));
}

void NpcPersonnality::AddMemory(Memory type, int duration, int decayRate, const std::string& npcName,
                                int npcGender) {
    NpcMemory memory(type, duration, decayRate);
    memory.OtherEntityNpcName = npcName;
    memory.OtherEntityNpcGender = npcGender;
    ListMemories.push_back(std::move(memory));
}

// Fading comes before removal, so a memory that reaches zero now is gone at once. The talk counter
// also advances here, so its days are really calls of this method.
void NpcPersonnality::UpdateMemories() {
    for (auto& memory : ListMemories)
        memory.UpdateDecay();
    std::erase_if(ListMemories, [](const NpcMemory& memory) { return memory.IsDecayed(); });
    ++daysSinceLastTalk;
}

// The strict comparison keeps the earlier memory on a tie. The pointer refers into ListMemories,
// so use it before anything adds or removes memories.
const NpcMemory* NpcPersonnality::GetBestMemory() const {
    const NpcMemory* best = nullptr;
    for (const auto& memory : ListMemories)
        if (memory.Duration >= 1 && (!best || memory.Duration > best->Duration)) best = &memory;
    return best;
}

// Only forgets earlier failures; the mood change and the new memory come from applying a
// ContractSuccess deed.
void NpcPersonnality::OnContractSuccess() {
    std::erase_if(ListMemories,
                  [](const NpcMemory& memory) { return memory.Type == Memory::ContractFailure; });
}

void NpcPersonnality::OnNewSeasonStarted() {
    for (auto& relationship : ListRelationships)
        relationship.OnSeasonEnded();
    // Cup wins are the one type carried into the new season, with whatever duration they have
    // left.
    std::erase_if(ListMemories, [](const NpcMemory& memory) { return memory.Type != Memory::CupWon; });
    // Integer division rounds toward zero, so moods shrink evenly from both sides: -51 becomes
    // -25, and 1 becomes 0.
    Pleasure /= 2;
    Arousal /= 2;
    Dominance /= 2;
    daysSinceLastTalk = 0;
}

} // namespace xb
