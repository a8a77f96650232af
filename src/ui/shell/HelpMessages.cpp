/*
 * Reads the packaged help document into four article lists, resolving titles and bodies through
 * the given string provider. ReadSet builds one list, Load calls it for each set, and Packaged
 * keeps one loaded result that callers share read-only.
 */
#include "ui/shell/HelpMessages.h"

#include "ui/framework/TranslationService.h"
#include "ui/shell/ShellData.h"

#include <stdexcept>

namespace xb {
namespace {

// Keeps the document's order, since callers may address articles by index. One bad entry fails the
// whole load.
HelpMessages ReadSet(const nlohmann::json& document, const char* name, const IStringProvider& strings) {
    const auto it = document.find(name);
    if (it == document.end() || !it->is_array()) throw std::runtime_error(std::string("The help set ") + name + " is missing");
    HelpMessages set;
    for (const auto& entry : *it) {
        HelpMessage message;
        message.Title = ShellData::Translated(entry, "Title", strings);
        message.Id = ShellData::Int(entry, "Id");
        message.ReferenceId = ShellData::Text(entry, "ReferenceId");
        message.RelatedArticleId = ShellData::Text(entry, "RelatedArticleId");
        const int section = ShellData::Int(entry, "Section");
        // Checked before the cast so that no Section lies outside the enum: 8 is accepted as Misc,
        // while 9 or -1 throws.
        if (section < 0 || section > static_cast<int>(HelpMessage::HelpSection::Misc))
            throw std::runtime_error("The help article " + message.ReferenceId + " has no such section");
        message.Section = static_cast<HelpMessage::HelpSection>(section);
        message.OrderInSection = ShellData::Int(entry, "OrderInSection");
        message.Text = ShellData::Translated(entry, "Text", strings);
        set.ListMessages.push_back(std::move(message));
    }
    return set;
}

} // namespace

// The pointer refers into ListMessages, so it lasts only while that vector lives unchanged.
const HelpMessage* HelpMessages::GetMessageById(const std::string& id) const {
    for (const HelpMessage& message : ListMessages)
        if (message.ReferenceId == id) return &message;
    return nullptr;
}

std::shared_ptr<const HelpSets> HelpSets::Load(const IStringProvider& strings) {
    const nlohmann::json document = ShellData::Read(RESOURCE);
    auto sets = std::make_shared<HelpSets>();
    sets->HelpMessages = ReadSet(document, "HelpMessages", strings);
    sets->BeginnerGuide = ReadSet(document, "BeginnerGuide", strings);
    sets->RoadTripMessages = ReadSet(document, "RoadTripMessages", strings);
    sets->MpMessages = ReadSet(document, "MpMessages", strings);
    return sets;
}

std::shared_ptr<const HelpSets> HelpSets::Packaged() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const std::shared_ptr<const HelpSets> sets = Load(*TranslationService::Instance());
    return sets;
}

} // namespace xb
