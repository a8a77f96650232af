#pragma once
// A conversation as data: nodes of spoken lines, each ending in a menu of
// responses or in branches to the next node, chosen by conditions on the
// conversation's variables. Responses change variables by their effects.
//
//   {"actor": "Press", "start": "opening", "nodes": [
//     {"id": "opening", "lines": ["Coach %CoachName%, {a word|a minute}?"],
//      "responses": [{"text": "Sure.", "effects": {"PressReputation": "+1"}, "next": "win"}]},
//     {"id": "win", "lines": ["..."], "next": [{"if": "IsWin", "node": "happy"}, {"node": "end"}]}]}
//
// A condition is empty (always), "Name", "!Name", or "Name op number" with
// op one of < <= > >= == !=, several joined by " && ". An effect is "+n",
// "-n" or "=n" on a number variable. A line names a variable as %Name%.

#include <string>
#include <vector>

namespace xb {

// One clause of a condition: "Name", "!Name" or "Name op number".
struct DialogueClause {
    std::string variable;
    bool negated = false;
    // Empty for a truth test.
    std::string op;
    double number = 0;

    // Throws std::invalid_argument for a malformed condition; empty gives none.
    static std::vector<DialogueClause> Parse(const std::string& condition);
};

struct DialogueBranch {
    std::string condition;
    std::string node;
};

struct DialogueEffect {
    std::string variable;
    // "+", "-" or "=".
    char op = '+';
    double value = 0;
};

struct DialogueResponse {
    std::string text;
    std::string condition;
    std::vector<DialogueEffect> effects;
    // Empty: the node's own branches follow.
    std::string next;
};

struct DialogueNode {
    std::string id;
    std::vector<std::string> lines;
    std::vector<DialogueResponse> responses;
    // Without responses: the first branch whose condition holds; none ends the conversation.
    std::vector<DialogueBranch> next;
};

struct DialogueGraph {
    std::string actor;
    std::string start;
    std::vector<DialogueNode> nodes;

    const DialogueNode* Find(const std::string& id) const;
    // Throws std::invalid_argument for a missing start, a duplicate node, a
    // target that names no node, or a malformed condition or effect.
    void Validate() const;
    static DialogueGraph FromJson(const std::string& json);
};

} // namespace xb
