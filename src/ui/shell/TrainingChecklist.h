#pragma once
// The packaged training checklist of the season hub, "Data/Shell/checklist":
// suggestions for a new coach, each row leading to a screen, the online
// mode, a web page, the support mail or the store page.

#include <memory>
#include <string>
#include <vector>

namespace xb {

class IStringProvider;

struct TrainingChecklistItem {
    enum class TrainingType : int { LINK = 0, MINOR_TEAM = 1, MP = 3, HTTP = 4, SUPPORT = 5, APP_STORE = 6 };

    std::string Title;
    std::string Hint;
    std::string Icon;
    std::string IconColor = "#FFFFFF";
    TrainingType Type = TrainingType::LINK;
    // A screen route.
    std::string Link;
    std::string HttpLink;
    bool IsHighlighted = false;
    bool IsEnabled = true;
};

class TrainingChecklist {
public:
    static constexpr const char* RESOURCE = "Data/Shell/checklist";

    static std::shared_ptr<const TrainingChecklist> Load(const IStringProvider& strings);
    static std::shared_ptr<const TrainingChecklist> Packaged();

    // The enabled items in stored order.
    std::vector<const TrainingChecklistItem*> GetListItemsToDisplay() const;

    std::vector<TrainingChecklistItem> ListItems;
};

} // namespace xb
