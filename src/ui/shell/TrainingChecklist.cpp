/*
 * Builds the checklist from its JSON resource and shares one copy of it. Load resolves the string
 * keys while reading, so the items hold finished text, and Packaged keeps the first successful
 * result for the life of the process.
 */
#include "ui/shell/TrainingChecklist.h"

#include "ui/framework/TranslationService.h"
#include "ui/shell/ShellData.h"

#include <stdexcept>

namespace xb {

std::shared_ptr<const TrainingChecklist> TrainingChecklist::Load(const IStringProvider& strings) {
    const nlohmann::json document = ShellData::Read(RESOURCE);
    const auto items = document.find("ListItems");
    if (items == document.end() || !items->is_array()) throw std::runtime_error("The checklist has no items");
    auto checklist = std::make_shared<TrainingChecklist>();
    for (const auto& entry : *items) {
        TrainingChecklistItem item;
        item.Title = ShellData::Translated(entry, "Title", strings);
        item.Hint = ShellData::Translated(entry, "Hint", strings);
        item.Icon = ShellData::Text(entry, "Icon");
        // An absent or empty colour keeps the item's default, "#FFFFFF".
        if (const std::string color = ShellData::Text(entry, "IconColor"); !color.empty()) item.IconColor = color;
        // A missing "Type" reads as 0, which is LINK. The number is not checked against the enum
        // here; the dialog's switch ignores the values it has no case for.
        item.Type = static_cast<TrainingChecklistItem::TrainingType>(ShellData::Int(entry, "Type"));
        item.Link = ShellData::Text(entry, "Link");
        item.HttpLink = ShellData::Text(entry, "HttpLink");
        item.IsHighlighted = ShellData::Bool(entry, "IsHighlighted", false);
        item.IsEnabled = ShellData::Bool(entry, "IsEnabled", true);
        checklist->ListItems.push_back(std::move(item));
    }
    return checklist;
}

std::shared_ptr<const TrainingChecklist> TrainingChecklist::Packaged() {
    // If Load throws, the static stays uninitialised and the next call tries again.
    static const std::shared_ptr<const TrainingChecklist> checklist = Load(*TranslationService::Instance());
    return checklist;
}

// The pointers lead into ListItems, so they hold only while the checklist lives and its vector is
// unchanged.
std::vector<const TrainingChecklistItem*> TrainingChecklist::GetListItemsToDisplay() const {
    std::vector<const TrainingChecklistItem*> shown;
    for (const TrainingChecklistItem& item : ListItems)
        if (item.IsEnabled) shown.push_back(&item);
    return shown;
}

} // namespace xb
