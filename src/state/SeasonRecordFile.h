#pragma once
// The season's record file, encoded for a commit. The season keeps the bytes
// and its change marks are cleared, so that a day's snapshot taken before
// anything changes the season again takes those bytes instead of encoding it.

#include "model/Season.h"
#include "store/RecordCodec.h"

#include <memory>
#include <string>

namespace xb {

template <class SeasonType> std::string SeasonRecordFileForCommit(const std::shared_ptr<SeasonType>& season) {
    std::string file = RecordCodec::Encode(season);
    season->MarkCommitted(std::make_shared<const std::string>(file));
    return file;
}

} // namespace xb
