#include "engine/fan/FanTables.h"

#include "platform/runtime/Text.h"

#include <cstring>

namespace selvane::engine {

namespace {

// Text keys compare without regard to ASCII letter case and trailing blanks.
void AppendText(std::string& key, std::string_view text) {
    key += rt::UCase(rt::RTrim(text));
    key += '\x1f';
}

void AppendNumber(std::string& key, double value) {
    if (value == 0.0) {
        value = 0.0; // -0 and 0 are one key
    }
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    key.append(bytes, sizeof bytes);
}

std::string FandataKey(std::string_view series, std::string_view size, std::string_view speed,
                       std::int64_t rows, std::string_view unitType, double espPa) {
    std::string key;
    AppendText(key, series);
    AppendText(key, size);
    AppendText(key, speed);
    AppendNumber(key, static_cast<double>(rows));
    AppendText(key, unitType);
    AppendNumber(key, espPa);
    return key;
}

std::string KDataKey(std::string_view range, std::string_view size, std::string_view speed,
                     std::string_view type) {
    std::string key;
    for (std::string_view part : {range, size, speed, type}) {
        AppendText(key, part);
    }
    return key;
}

} // namespace

FanTables::FanTables(std::vector<FandataRow> fandata, std::vector<KDataRow> kdata)
    : fandata_(std::move(fandata)), kdata_(std::move(kdata)) {
    for (std::size_t i = 0; i < fandata_.size(); ++i) {
        const FandataRow& r = fandata_[i];
        fandataIndex_.try_emplace(FandataKey(r.series, r.size, r.speed, r.rows, r.unitType, r.espPa), i);
    }
    for (std::size_t i = 0; i < kdata_.size(); ++i) {
        const KDataRow& r = kdata_[i];
        kdataIndex_.try_emplace(KDataKey(r.range, r.size, r.speed, r.type), i);
    }
}

const FandataRow* FanTables::FindFandata(std::string_view series, std::string_view size,
                                         std::string_view speed, std::int64_t rows, std::string_view unitType,
                                         double espPa) const {
    const auto found = fandataIndex_.find(FandataKey(series, size, speed, rows, unitType, espPa));
    return found == fandataIndex_.end() ? nullptr : &fandata_[found->second];
}

const KDataRow* FanTables::FindKData(std::string_view range, std::string_view size, std::string_view speed,
                                     std::string_view type) const {
    const auto found = kdataIndex_.find(KDataKey(range, size, speed, type));
    return found == kdataIndex_.end() ? nullptr : &kdata_[found->second];
}

} // namespace selvane::engine
