#pragma once
// Token replacement of the prodigy's story texts in one pass: at each place
// the first token of the list that matches is replaced, so a longer token
// listed first wins over the shorter one it contains ("GIRLFRIEND" before
// "FRIEND"), and an inserted name is never scanned again. Each token's value
// is drawn once per call, however often the token appears.

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace xb {

using ProdigyTokens = std::vector<std::pair<std::string, std::function<std::string()>>>;

std::string ReplaceProdigyTokens(const std::string& text, const ProdigyTokens& tokens);

} // namespace xb
