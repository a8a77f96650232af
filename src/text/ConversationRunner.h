#pragma once
// Runs a conversation of a DialogueGraph: the host sets typed variables
// before the start and reads them at the end; the runner speaks each line
// through a callback, offers each menu of responses and waits for the
// host's choice, and tells when the conversation starts and ends.

#include "text/DialogueGraph.h"

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace xb {

class ConversationRunner {
public:
    using Value = std::variant<bool, int, double, std::string>;

    struct Line {
        std::string actor;
        // With the variables filled in.
        std::string text;
    };
    struct Response {
        // The response's place in its node, handed back to Choose.
        int index = 0;
        std::string text;
    };
    struct Callbacks {
        std::function<void(const std::string& actor)> onStart;
        std::function<void(const Line&)> onLine;
        std::function<void(const std::vector<Response>&)> onMenu;
        std::function<void(const std::string& actor)> onEnd;
    };

    // Throws as DialogueGraph::Validate does.
    explicit ConversationRunner(DialogueGraph graph);

    void SetVariable(const std::string& name, Value value);
    bool HasVariable(const std::string& name) const { return variables.contains(name); }
    // A number or a bool as an int (rounded toward zero); 0 for text or an unset name.
    int GetInt(const std::string& name) const;
    double GetNumber(const std::string& name) const;
    std::string GetText(const std::string& name) const;

    // Runs to the first menu or to the end.
    void Start(Callbacks callbacks);
    // Waiting for a response.
    bool IsActive() const { return isActive; }
    // Applies the response's effects and runs on; ignored when no menu waits
    // or the index is not one of the menu's.
    void Choose(int responseIndex);

private:
    bool Holds(const std::string& condition) const;
    std::string Fill(const std::string& text) const;
    void RunFrom(const std::string& nodeId);
    void End();

    DialogueGraph graph;
    std::map<std::string, Value> variables;
    Callbacks callbacks;
    const DialogueNode* waitingNode = nullptr;
    bool isActive = false;
};

} // namespace xb
