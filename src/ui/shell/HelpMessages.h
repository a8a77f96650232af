#pragma once
// The packaged help articles, "Data/Shell/help": four sets (the general help,
// the beginner's guide, the road trip and the online help), each article with
// its section, its place in the section and the keys of its title and body
// in the string resources, which the loader resolves.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IStringProvider;

struct HelpMessage {
    enum class HelpSection : int {
        GettingStarted = 0,
        TeamManagement = 1,
        Strategies = 2,
        Draft = 3,
        Stadium = 4,
        OtherGameModes = 5,
        Mods = 6,
        Online = 7,
        Misc = 8,
    };

    std::string Title;
    int Id = 0;
    std::string ReferenceId;
    std::string RelatedArticleId;
    HelpSection Section = HelpSection::GettingStarted;
    int OrderInSection = 0;
    std::string Text;
};

class HelpMessages {
public:
    // The first article whose ReferenceId is `id`, or null.
    const HelpMessage* GetMessageById(const std::string& id) const;

    std::vector<HelpMessage> ListMessages;
};

struct HelpSets {
    static constexpr const char* RESOURCE = "Data/Shell/help";

    // Throws std::runtime_error naming what is wrong with the file.
    static std::shared_ptr<const HelpSets> Load(const IStringProvider& strings);
    // Loaded once per run with the game's texts.
    static std::shared_ptr<const HelpSets> Packaged();

    ::xb::HelpMessages HelpMessages;
    ::xb::HelpMessages BeginnerGuide;
    ::xb::HelpMessages RoadTripMessages;
    ::xb::HelpMessages MpMessages;
};

} // namespace xb
