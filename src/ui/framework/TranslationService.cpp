/*
 * Loads the string and string-array XML documents into two maps and answers lookups by key. Start
 * builds and registers the one shared service under a mutex; Init does the parsing, strings before
 * arrays so that array items can refer to strings. Lookups take no lock, so Init must not run
 * again while other threads read. Unknown keys give an empty result, not an error.
 */
#include "ui/framework/TranslationService.h"

#include "model/Logger.h"

#include <mutex>
#include <pugixml.hpp>
#include <stdexcept>

namespace xb {
namespace {

// Guards the instance pointer only, not the tables inside the service.
std::mutex instanceMutex;
std::shared_ptr<TranslationService> instance;

const std::string kStringReference = "@string/";

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

// The text of the element and all its descendants, child markup dropped.
void AppendTextContent(const pugi::xml_node& node, std::string& out) {
    // Walks in document order, so "a<b>c</b>d" gives "acd". Comments and other node types add
    // nothing.
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            out += child.value();
        } else if (child.type() == pugi::node_element) {
            AppendTextContent(child, out);
        }
    }
}

std::string ResourceText(const pugi::xml_node& node) {
    std::string text;
    AppendTextContent(node, text);
    // Resource files write an apostrophe as \' and it is unescaped here. Other escapes, such as
    // \n, stay as written.
    ReplaceAll(text, "\\'", "'");
    return text;
}

// The returned node is a handle into `document`, so the caller must keep the document alive while
// it uses the node. `what` only names the document in the error messages.
pugi::xml_node ParseResources(pugi::xml_document& document, const std::string& xml, const char* what) {
    const pugi::xml_parse_result result = document.load_string(xml.c_str());
    if (!result) {
        throw std::runtime_error(std::string("The ") + what + " resource is not well-formed XML: " +
                                 result.description() + " at offset " + std::to_string(result.offset));
    }
    const pugi::xml_node root = document.child("resources");
    if (!root) throw std::runtime_error(std::string("The ") + what + " resource has no resources element");
    return root;
}

} // namespace

TranslationService::TranslationService(std::string stringsXml, std::string stringArraysXml)
    : stringsXml_(std::move(stringsXml)), stringArraysXml_(std::move(stringArraysXml)) {}

// The caller's shared pointer keeps the service alive even if ResetInstance runs meanwhile.
std::shared_ptr<TranslationService> TranslationService::Instance() {
    std::lock_guard lock(instanceMutex);
    return instance;
}

std::shared_ptr<TranslationService> TranslationService::Start(std::string stringsXml,
                                                              std::string stringArraysXml) {
    // Held through Init, so two threads starting at once cannot build two services. The mutex is
    // not recursive: Init must not call Instance().
    std::lock_guard lock(instanceMutex);
    if (instance) return instance;
    auto service = std::make_shared<TranslationService>(std::move(stringsXml), std::move(stringArraysXml));
    service->Init();
    // Reached only when Init did not throw, so a service that failed to parse is not registered.
    instance = service;
    return instance;
}

void TranslationService::ResetInstance() {
    std::lock_guard lock(instanceMutex);
    instance.reset();
}

void TranslationService::Init() {
    // Both tables are built in locals and moved into the members at the end. If either document
    // fails to parse, the exception leaves the previous tables untouched.
    std::map<std::string, std::string> strings;
    pugi::xml_document stringsDocument;
    for (const pugi::xml_node& node :
         ParseResources(stringsDocument, stringsXml_, "strings").children("string")) {
        const std::string key = node.attribute("name").value();
        // emplace does not overwrite, so the first text of a repeated key wins and later ones are
        // only logged.
        if (!strings.emplace(key, ResourceText(node)).second) {
            Logger::LogWarning("Translation already present: " + key);
        }
    }

    std::map<std::string, std::vector<std::string>> arrays;
    pugi::xml_document arraysDocument;
    for (const pugi::xml_node& node :
         ParseResources(arraysDocument, stringArraysXml_, "string arrays").children("string-array")) {
        std::vector<std::string> items;
        for (const pugi::xml_node& item : node.children()) {
            // Skips comments and loose text; an element of any name counts as an item.
            if (item.type() != pugi::node_element) continue;
            std::string text = ResourceText(item);
            // Searching backwards from position 0 can match only there, so this is a prefix test.
            // An item "@string/day_mon" is looked up as "day_mon".
            if (text.rfind(kStringReference, 0) == 0) {
                ReplaceAll(text, kStringReference, "");
                const auto found = strings.find(text);
                // An unknown reference becomes an empty item instead of being left out, so the
                // items after it keep their index.
                text = found == strings.end() ? std::string() : found->second;
            }
            items.push_back(std::move(text));
        }
        const std::string key = node.attribute("name").value();
        if (!arrays.emplace(key, std::move(items)).second) {
            Logger::LogWarning("Translation already present: " + key);
        }
    }

    translations_ = std::move(strings);
    translationsArrays_ = std::move(arrays);
}

// An empty result means either an unknown key or a text that is itself empty; callers cannot tell
// them apart.
std::string TranslationService::GetString(const std::string& key) const {
    const auto found = translations_.find(key);
    return found == translations_.end() ? std::string() : found->second;
}

std::string TranslationService::GetString(const std::string& key, const std::string& arg) const {
    // The braces select the overload that takes a list of arguments.
    return GetString(key, {FormatArg(arg)});
}

std::string TranslationService::GetString(const std::string& key,
                                          std::initializer_list<FormatArg> args) const {
    const std::string text = GetString(key);
    if (text.empty()) return text;
    try {
        return DotNetFormat::Format(text, args);
    } catch (const std::exception& e) {
        // A text whose placeholders do not fit its arguments still reads better
        // than nothing.
        Logger::LogWarning("Bad format in the text of " + key + ": " + e.what());
        return text;
    }
}

std::vector<std::string> TranslationService::GetStringArray(const std::string& key) const {
    const auto found = translationsArrays_.find(key);
    return found == translationsArrays_.end() ? std::vector<std::string>() : found->second;
}

} // namespace xb
