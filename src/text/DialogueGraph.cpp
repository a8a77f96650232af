/*
 * Builds a DialogueGraph from JSON and parses the small condition language its nodes use. FromJson
 * parses effects while reading but keeps conditions as text, then has Validate check the finished
 * graph before handing it out. DialogueClause::Parse splits a condition at "&&" and reads each
 * part; Validate calls it just for its exceptions, and the runner calls it again to evaluate.
 */
#include "text/DialogueGraph.h"

#include "model/JsonConverter.h"

#include <cctype>
#include <charconv>
#include <set>
#include <stdexcept>

namespace xb {
namespace {

// The two-character operators come first: in "Wins <= 3" a search for "<" would match too early
// and leave "= 3", which is no number.
constexpr const char* OPERATORS[] = {"<=", ">=", "==", "!=", "<", ">"};

// Strips spaces only; a tab stays and makes the name or number around it invalid.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cast is needed because std::isalnum is undefined for negative char values. A digit may come
// first.
bool IsName(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// The whole text must be used up, so "3x" is refused, and so is "+3", since from_chars takes no
// leading plus sign.
double ParseNumber(const std::string& text, const std::string& context) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) throw std::invalid_argument("Not a number in " + context);
    return value;
}

// "Wins >= 10" gives the variable Wins, the operator ">=" and the number 10. Without an operator
// the text is a truth test. "!" belongs to that form alone: "!Wins == 1" is refused, since "!Wins"
// is no name.
DialogueClause ParseClause(const std::string& text) {
    DialogueClause clause;
    for (const char* op : OPERATORS) {
        const auto at = text.find(op);
        if (at == std::string::npos) continue;
        clause.variable = Trim(text.substr(0, at));
        clause.op = op;
        clause.number = ParseNumber(Trim(text.substr(at + std::string(op).size())), text);
        if (!IsName(clause.variable)) throw std::invalid_argument("Not a variable in " + text);
        return clause;
    }
    std::string name = Trim(text);
    if (name.starts_with('!')) {
        clause.negated = true;
        name = Trim(name.substr(1));
    }
    if (!IsName(name)) throw std::invalid_argument("Not a condition: " + text);
    clause.variable = name;
    return clause;
}

// The first character is the operator and the rest a number with its own optional minus: "+1.5"
// adds 1.5, "=-2" sets the variable to -2.
DialogueEffect ParseEffect(const std::string& variable, const std::string& change) {
    if (!IsName(variable) || change.size() < 2 || (change[0] != '+' && change[0] != '-' && change[0] != '='))
        throw std::invalid_argument("Not an effect: " + variable + " " + change);
    return {variable, change[0], ParseNumber(change.substr(1), variable + " " + change)};
}

} // namespace

std::vector<DialogueClause> DialogueClause::Parse(const std::string& condition) {
    std::vector<DialogueClause> clauses;
    if (Trim(condition).empty()) return clauses;
    std::size_t from = 0;
    while (true) {
        // For "A && !B" the parts are "A " and " !B", trimmed later. A blank part, as in "A && ",
        // throws because it holds no name.
        const auto at = condition.find("&&", from);
        clauses.push_back(
            ParseClause(condition.substr(from, at == std::string::npos ? std::string::npos : at - from)));
        if (at == std::string::npos) return clauses;
        from = at + 2;
    }
}

// The pointer leads into nodes, so it is good only while that list is neither changed nor
// destroyed.
const DialogueNode* DialogueGraph::Find(const std::string& id) const {
    for (const auto& node : nodes)
        if (node.id == id) return &node;
    return nullptr;
}

void DialogueGraph::Validate() const {
    std::set<std::string> ids;
    for (const auto& node : nodes)
        if (node.id.empty() || !ids.insert(node.id).second)
            throw std::invalid_argument("A node without an id or twice: " + node.id);
    if (!Find(start)) throw std::invalid_argument("The conversation starts at no node: " + start);
    const auto target = [&](const std::string& from, const std::string& to) {
        if (!Find(to)) throw std::invalid_argument("Node " + from + " leads to no node: " + to);
    };
    for (const auto& node : nodes) {
        for (const auto& response : node.responses) {
            DialogueClause::Parse(response.condition);
            // An empty target is allowed for a response, since the node's branches then decide; a
            // branch must name a node.
            if (!response.next.empty()) target(node.id, response.next);
        }
        for (const auto& branch : node.next) {
            DialogueClause::Parse(branch.condition);
            target(node.id, branch.node);
        }
    }
}

DialogueGraph DialogueGraph::FromJson(const std::string& json) {
    const auto document = JsonConverter::Parse(json);
    DialogueGraph graph;
    JsonRead(document, "actor", graph.actor);
    JsonRead(document, "start", graph.start);
    for (const auto& item : document.value("nodes", nlohmann::json::array())) {
        DialogueNode node;
        JsonRead(item, "id", node.id);
        JsonRead(item, "lines", node.lines);
        for (const auto& answer : item.value("responses", nlohmann::json::array())) {
            DialogueResponse response;
            JsonRead(answer, "text", response.text);
            JsonRead(answer, "if", response.condition);
            JsonRead(answer, "next", response.next);
            // Kept in a local because items() only refers to its object; called on the temporary,
            // it would leave the loop reading a destroyed object before C++23.
            const auto effects = answer.value("effects", nlohmann::json::object());
            // A change must be a JSON string such as "+1"; a bare number makes get throw. An
            // object holds each variable once, so the order of the effects makes no difference.
            for (const auto& [variable, change] : effects.items())
                response.effects.push_back(ParseEffect(variable, change.get<std::string>()));
            node.responses.push_back(std::move(response));
        }
        for (const auto& branch : item.value("next", nlohmann::json::array())) {
            DialogueBranch next;
            JsonRead(branch, "if", next.condition);
            JsonRead(branch, "node", next.node);
            node.next.push_back(std::move(next));
        }
        graph.nodes.push_back(std::move(node));
    }
    // Checked last, since a node may lead to one that is read after it.
    graph.Validate();
    return graph;
}

} // namespace xb
