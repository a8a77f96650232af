#pragma once
// What the text engines and avatar views ask of any non-player character with
// a career of its own: coaches and scouts. The gender words and the tag lookup
// by name are answered here from the other operations.

#include "model/Npc.h"

#include <optional>
#include <string>
#include <string_view>

namespace xb {

class INpc {
public:
    virtual ~INpc() = default;

    virtual std::string GetId() const = 0;
    virtual std::string GetFirstName() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetCompleteName() const = 0;
    virtual std::string GetAvatar() const = 0;
    virtual Npc::NpcType GetNpcType() const = 0;
    virtual std::string GetGenderQualifier() const { return IsFemale() ? "her" : "him"; }
    virtual std::string GetGenderArticle() const { return IsFemale() ? "she" : "he"; }
    virtual std::string GetGenderOwning() const { return IsFemale() ? "her" : "his"; }
    virtual bool IsFemale() const = 0;
    // The text is a tag name, case ignored; None and unknown names are never held.
    virtual bool HasTag(std::string_view tagName) const;
    virtual bool HasTag(Npc::NpcTag tag) const = 0;
    virtual void AddTag(Npc::NpcTag tag) = 0;
    virtual void RemoveTag(Npc::NpcTag tag) = 0;
    virtual Npc::PersonalityArchetype GetPersonality() const = 0;

    // The tag named by the text, case ignored; none for an unknown name.
    static std::optional<Npc::NpcTag> ParseTag(std::string_view tagName);
};

} // namespace xb
