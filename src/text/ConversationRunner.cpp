/*
 * Walks a validated dialogue graph with a set of typed variables that conditions read, lines print
 * and responses change. Start takes the callbacks and runs from the start node; RunFrom speaks
 * node after node until one has a menu to show, remembers it in waitingNode and returns to the
 * host. Choose picks up from that node, applies the effects and runs on, until End clears the
 * state and reports it. The variables outlive the run, so the host can still read them afterwards.
 */
#include "text/ConversationRunner.h"

#include "model/DotNetFormat.h"

#include <cmath>
#include <utility>

namespace xb {
namespace {

// A graph whose branches loop without a menu stops after this many nodes.
constexpr int MAX_NODES_PER_RUN = 256;

// Text counts as 0 whatever it says, so "Name == 0" holds for a variable set to "abc".
double AsNumber(const ConversationRunner::Value& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
    if (const auto* i = std::get_if<int>(&value)) return *i;
    if (const auto* d = std::get_if<double>(&value)) return *d;
    return 0;
}

// Text is true when it is not empty, so even "0" or "false" passes; other types are true when not
// 0.
bool IsTrue(const ConversationRunner::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return !text->empty();
    return AsNumber(value) != 0;
}

// The last line stands for "!=", the one operator left that DialogueClause::Parse can yield.
bool Compare(double left, const std::string& op, double right) {
    if (op == "<") return left < right;
    if (op == "<=") return left <= right;
    if (op == ">") return left > right;
    if (op == ">=") return left >= right;
    if (op == "==") return left == right;
    return left != right;
}

} // namespace

ConversationRunner::ConversationRunner(DialogueGraph dialogue) : graph(std::move(dialogue)) {
    // Checking up front means that following a target finds a node and that Holds meets no
    // malformed condition halfway through a conversation.
    graph.Validate();
}

void ConversationRunner::SetVariable(const std::string& name, Value value) {
    variables[name] = std::move(value);
}

int ConversationRunner::GetInt(const std::string& name) const {
    return static_cast<int>(std::trunc(GetNumber(name)));
}

double ConversationRunner::GetNumber(const std::string& name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? 0 : AsNumber(found->second);
}

std::string ConversationRunner::GetText(const std::string& name) const {
    const auto found = variables.find(name);
    if (found == variables.end()) return {};
    const auto& value = found->second;
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<int>(&value)) return std::to_string(*i);
    return DotNetFormat::ToString(std::get<double>(value));
}

// The clauses are joined by "and", so the first that fails decides, and an empty condition holds.
// An unset name counts as false: "!Name" and "Name < 5" both hold for it.
bool ConversationRunner::Holds(const std::string& condition) const {
    for (const auto& clause : DialogueClause::Parse(condition)) {
        const auto found = variables.find(clause.variable);
        const Value value = found == variables.end() ? Value(false) : found->second;
        const bool holds = clause.op.empty() ? IsTrue(value) != clause.negated
                                             : Compare(AsNumber(value), clause.op, clause.number);
        if (!holds) return false;
    }
    return true;
}

// Replaces %Name% by the variable's text. In "50% of %Name%" the first pair of signs encloses " of
// ", which is no variable, so one sign is copied and the search goes on right after it, in time to
// find %Name%. Filled-in values are not searched again, and an unset name stays as written.
std::string ConversationRunner::Fill(const std::string& text) const {
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        const auto open = text.find('%', at);
        const auto close = open == std::string::npos ? std::string::npos : text.find('%', open + 1);
        if (close == std::string::npos) {
            filled += text.substr(at);
            break;
        }
        const std::string name = text.substr(open + 1, close - open - 1);
        filled += text.substr(at, open - at);
        if (HasVariable(name)) {
            filled += GetText(name);
            at = close + 1;
        } else {
            // A lone percent sign ("50% of the time") stays as it is.
            filled += '%';
            at = open + 1;
        }
    }
    return filled;
}

void ConversationRunner::Start(Callbacks handlers) {
    callbacks = std::move(handlers);
    isActive = true;
    if (callbacks.onStart) callbacks.onStart(graph.actor);
    RunFrom(graph.start);
}

void ConversationRunner::Choose(int responseIndex) {
    // The index counts the node's responses, not the menu's rows: when the menu shows responses 0
    // and 2, its second row is chosen with 2. The condition is tested again because the menu left
    // out the responses that failed it.
    if (!isActive || !waitingNode || responseIndex < 0 ||
        responseIndex >= static_cast<int>(waitingNode->responses.size()) ||
        !Holds(waitingNode->responses[responseIndex].condition))
        return;
    // Clearing the wait first makes a second choice for the same menu do nothing. The node itself
    // stays in the graph, so the reference holds.
    const DialogueNode& node = *std::exchange(waitingNode, nullptr);
    const auto& response = node.responses[responseIndex];
    for (const auto& effect : response.effects) {
        const double now = GetNumber(effect.variable);
        const double next = effect.op == '='   ? effect.value
                            : effect.op == '+' ? now + effect.value
                                               : now - effect.value;
        // An unset or int variable stays an int, rounded to the nearest: 3 with "+0.5" becomes 4.
        // Other types turn into a double, so true with "+1" becomes 2.0.
        const auto found = variables.find(effect.variable);
        const bool isInt = found == variables.end() || std::holds_alternative<int>(found->second);
        variables[effect.variable] = isInt ? Value(static_cast<int>(std::lround(next))) : Value(next);
    }
    if (!response.next.empty()) {
        RunFrom(response.next);
        return;
    }
    // Tested after the effects, so a branch can depend on what the response has just changed.
    for (const auto& branch : node.next)
        if (Holds(branch.condition)) {
            RunFrom(branch.node);
            return;
        }
    End();
}

void ConversationRunner::RunFrom(const std::string& nodeId) {
    const DialogueNode* node = graph.Find(nodeId);
    for (int steps = 0; node && steps < MAX_NODES_PER_RUN; ++steps) {
        for (const auto& line : node->lines)
            if (callbacks.onLine) callbacks.onLine({graph.actor, Fill(line)});
        std::vector<Response> menu;
        for (int i = 0; i < static_cast<int>(node->responses.size()); ++i)
            if (Holds(node->responses[i].condition)) menu.push_back({i, Fill(node->responses[i].text)});
        // A node whose responses all fail their conditions falls through to its branches, as if it
        // had none.
        if (!menu.empty()) {
            // Set before the callback so that the host may call Choose from inside onMenu; the run
            // may then be far ahead on return, so nothing follows the callback.
            waitingNode = node;
            if (callbacks.onMenu) callbacks.onMenu(menu);
            return;
        }
        const DialogueNode* next = nullptr;
        for (const auto& branch : node->next)
            if (Holds(branch.condition)) {
                next = graph.Find(branch.node);
                break;
            }
        node = next;
    }
    End();
}

void ConversationRunner::End() {
    // The state is cleared first, so IsActive is already false when onEnd runs.
    isActive = false;
    waitingNode = nullptr;
    if (callbacks.onEnd) callbacks.onEnd(graph.actor);
}

} // namespace xb
