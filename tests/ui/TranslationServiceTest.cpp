/*
 * Checks how TranslationService turns two XML documents, one of strings and one of arrays, into
 * texts looked up by key. The lookup cases wrap small snippets with Strings, build a private
 * service through Parsed and compare what the getters return. Two tests use the shared instance
 * instead, which the test main has to start first. The last test scans the interface sources with
 * KeysOfCalls, so a key without a text fails here.
 */
#include "ui/framework/TranslationService.h"

#include "support/TestEnvironment.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <vector>

namespace xb {
namespace {

// Init refuses another root element, so each snippet needs this wrapper; an empty body still gives
// a valid document.
std::string Strings(const std::string& body) {
    return "<resources>" + body + "</resources>";
}

// Init has already run on the returned service. It throws on a document it refuses, so a malformed
// snippet ends the calling test.
TranslationService Parsed(const std::string& strings, const std::string& arrays = "") {
    TranslationService service(Strings(strings), Strings(arrays));
    service.Init();
    return service;
}

struct TextCase {
    const char* name;
    const char* xml;
    const char* expected;
};

TEST(TranslationService, ReadsTextContentWithTheApostropheRule) {
    const TextCase cases[] = {
        {"plain", R"(<string name="k">Play ball</string>)", "Play ball"},
        {"escaped apostrophe", R"(<string name="k">Don\'t trade him</string>)", "Don't trade him"},
        {"other backslash stays", R"(<string name="k">a\nb \\ c</string>)", R"(a\nb \\ c)"},
        {"entities decoded", R"(<string name="k">Runs &amp; hits &lt;3</string>)", "Runs & hits <3"},
        {"child markup dropped", R"(<string name="k">Hit <b>hard</b> today</string>)", "Hit hard today"},
        {"empty element", R"(<string name="k"/>)", ""},
    };
    for (const TextCase& c : cases) {
        // The raw literals hand their backslashes to the parser untouched: only a backslash before
        // an apostrophe is removed, while the one before n and the double one come back as
        // written.
        EXPECT_EQ(Parsed(c.xml).GetString("k"), c.expected) << c.name;
    }
}

TEST(TranslationService, MissingKeysGiveEmptyTextAndNewEmptyArrays) {
    const TranslationService service = Parsed(R"(<string name="hello">Hello {0}</string>)");
    EXPECT_EQ(service.GetString("nope"), "");
    EXPECT_EQ(service.GetString("nope", "arg"), "");
    EXPECT_TRUE(service.GetStringArray("nope").empty());
    EXPECT_EQ(service.GetString("hello", "coach"), "Hello coach");
}

TEST(TranslationService, FormatsSeveralArgumentsAndSurvivesABadPlaceholder) {
    const TranslationService service = Parsed(R"(<string name="score">{0} beat {1}, {2}-{3}</string>)"
                                              R"(<string name="broken">Only {5}</string>)");
    EXPECT_EQ(service.GetString("score", {"Austin", "Omaha", 5, 3}), "Austin beat Omaha, 5-3");
    // One argument fills only index 0, so {5} has no value; the text comes back unformatted
    // instead of throwing.
    EXPECT_EQ(service.GetString("broken", "x"), "Only {5}");
}

TEST(TranslationService, ArrayItemsAreElementChildrenAndResolveStringReferences) {
    const TranslationService service = Parsed(R"(<string name="rating">Overall rating</string>)",
                                              R"(<string-array name="sort">
                                                     stray text
                                                     <item>@string/rating</item>
                                                     <item>@string/missing</item>
                                                     <item>Player\'s age</item>
                                                     <!-- a comment -->
                                                     <item></item>
                                                 </string-array>)");
    // Four item elements give four entries. The stray text and the comment add none, while the
    // unknown reference and the empty item keep their place as empty strings, so later entries do
    // not shift.
    EXPECT_EQ(service.GetStringArray("sort"),
              (std::vector<std::string>{"Overall rating", "", "Player's age", ""}));
}

TEST(TranslationService, KeepsTheFirstTextOfARepeatedKey) {
    EXPECT_EQ(Parsed(R"(<string name="k">first</string><string name="k">second</string>)").GetString("k"),
              "first");
}

TEST(TranslationService, RefusesDocumentsThatAreNotWellFormed) {
    for (const char* xml : {"<resources><string name='a'>x</resources>", "", "<strings/>"}) {
        // The inputs are an unclosed string tag, an empty text and a well-formed document with the
        // wrong root. The constructor sits outside EXPECT_THROW, so the error must come from Init.
        TranslationService service(xml, Strings(""));
        EXPECT_THROW(service.Init(), std::runtime_error) << xml;
    }
}

TEST(TranslationService, TheFirstStartedServiceStaysTheSharedOne) {
    const auto shared = TranslationService::Instance();
    ASSERT_TRUE(shared) << "the test main starts the packaged texts";
    // Start hands back the running service and ignores the two empty documents. Were it to replace
    // the shared one, later tests in this process would find no texts.
    EXPECT_EQ(TranslationService::Start(Strings(""), Strings("")), shared);
    EXPECT_EQ(TranslationService::Instance(), shared);
}

// The quoted keys of every call of `call` in `source`: the first argument, or
// every quoted word up to the closing parenthesis when `allQuoted`.
std::vector<std::string> KeysOfCalls(const std::string& source, const std::string& call, bool allQuoted) {
    std::vector<std::string> keys;
    for (std::size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1)) {
        // Without a closing parenthesis this is npos, the largest value, so the loop runs on
        // through the source; a quote that is not found is npos as well and ends it.
        const std::size_t close = source.find(')', at);
        for (std::size_t quote = source.find('"', at + call.size()); quote < close;
             quote = source.find('"', source.find('"', quote + 1) + 1)) {
            const std::size_t endQuote = source.find('"', quote + 1);
            const std::string word = source.substr(quote + 1, endQuote - quote - 1);
            const bool isKey =
                !word.empty() &&
                word.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
            if (isKey) keys.push_back(word);
            // An unterminated quote has to stop the loop here: the loop step would add 1 to npos,
            // wrap to 0 and search again from the start of the source.
            if (!allQuoted || endQuote == std::string::npos) break;
        }
    }
    return keys;
}

// Every key the interface asks for in code or layouts has a text.
TEST(TranslationService, EveryKeyUsedByTheInterfaceExists) {
    const auto service = TranslationService::Instance();
    ASSERT_TRUE(service);
    struct Use {
        const char* call;
        bool allQuoted;
        bool isArray;
    };
    const Use uses[] = {
        {"Translations.get(", false, false}, {"Translations.format(", false, false},
        {"GetString(", false, false},        {"ToastWithTranslation(", true, false},
        {"Toaster(", false, false},          {"Translations.array(", false, true},
        {"GetStringArray(", false, true},
    };
    std::set<std::string> missing;
    int keys = 0;
    std::vector<std::filesystem::path> sources;
    // The folders are found beside the assets folder, so the test needs the source tree at run
    // time.
    for (const char* folder : {"src/ui", "src/sports"})
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(test::AssetsDir().parent_path() / folder))
            sources.push_back(entry.path());
    for (const auto& path : sources) {
        const auto ext = path.extension();
        if (ext != ".qml" && ext != ".cpp") continue;
        // Of the sports' folders, only their screens belong to the interface.
        if (path.generic_string().find("/src/sports/") != std::string::npos &&
            path.parent_path().filename() != "screens")
            continue;
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (const Use& use : uses) {
            for (const std::string& key : KeysOfCalls(source, use.call, use.allQuoted)) {
                ++keys;
                // An unknown key gives an empty result, so emptiness is the test for missing; a
                // key whose text is empty is reported too.
                if (use.isArray ? service->GetStringArray(key).empty() : service->GetString(key).empty()) {
                    missing.insert(key);
                }
            }
        }
        // A self-translating label names its key as its text.
        for (std::size_t at = source.find("TranslatableText {"); at != std::string::npos;
             at = source.find("TranslatableText {", at + 1)) {
            // Cutting the source at the next closing brace keeps the search inside this label, so
            // a later item's text is not taken for its key.
            for (const std::string& key :
                 KeysOfCalls(source.substr(at, source.find('}', at) - at), "text:", false)) {
                ++keys;
                if (service->GetString(key).empty()) missing.insert(key);
            }
        }
    }
    // Guards against a scan that matches almost nothing, which would leave missing empty and pass.
    EXPECT_GT(keys, 20);
    EXPECT_TRUE(missing.empty()) << "missing: " << ::testing::PrintToString(missing);
}

} // namespace
} // namespace xb
