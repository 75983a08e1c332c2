#include "engine/fan/FanTables.h"

#include <cstring>

namespace selvane::engine {

namespace {

// Text keys compare without regard to ASCII letter case and trailing blanks. The key is built in place: a
// look-up makes no copies of its texts.
void AppendText(std::string& key, std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    const std::size_t start = key.size();
    key.append(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
    for (std::size_t i = start; i < key.size(); ++i) {
        if (key[i] >= 'a' && key[i] <= 'z')
            key[i] = static_cast<char>(key[i] - 'a' + 'A');
    }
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

// Writes the key into `key`: the look-ups reuse one buffer and allocate nothing once it has grown.
void FandataKey(std::string& key, std::string_view series, std::string_view size, std::string_view speed,
                std::int64_t rows, std::string_view unitType, double espPa) {
    key.clear();
    AppendText(key, series);
    AppendText(key, size);
    AppendText(key, speed);
    AppendNumber(key, static_cast<double>(rows));
    AppendText(key, unitType);
    AppendNumber(key, espPa);
}

void KDataKey(std::string& key, std::string_view range, std::string_view size, std::string_view speed,
              std::string_view type) {
    key.clear();
    for (std::string_view part : {range, size, speed, type}) {
        AppendText(key, part);
    }
}

// The key buffer of the look-ups of this thread.
std::string& LookupKey() {
    thread_local std::string key;
    return key;
}

} // namespace

FanTables::FanTables(std::vector<FandataRow> fandata, std::vector<KDataRow> kdata)
    : fandata_(std::move(fandata)), kdata_(std::move(kdata)) {
    std::string key;
    for (std::size_t i = 0; i < fandata_.size(); ++i) {
        const FandataRow& r = fandata_[i];
        FandataKey(key, r.series, r.size, r.speed, r.rows, r.unitType, r.espPa);
        fandataIndex_.try_emplace(key, i);
    }
    for (std::size_t i = 0; i < kdata_.size(); ++i) {
        const KDataRow& r = kdata_[i];
        KDataKey(key, r.range, r.size, r.speed, r.type);
        kdataIndex_.try_emplace(key, i);
    }
}

const FandataRow* FanTables::FindFandata(std::string_view series, std::string_view size,
                                         std::string_view speed, std::int64_t rows, std::string_view unitType,
                                         double espPa) const {
    std::string& key = LookupKey();
    FandataKey(key, series, size, speed, rows, unitType, espPa);
    const auto found = fandataIndex_.find(key);
    return found == fandataIndex_.end() ? nullptr : &fandata_[found->second];
}

const KDataRow* FanTables::FindKData(std::string_view range, std::string_view size, std::string_view speed,
                                     std::string_view type) const {
    std::string& key = LookupKey();
    KDataKey(key, range, size, speed, type);
    const auto found = kdataIndex_.find(key);
    return found == kdataIndex_.end() ? nullptr : &kdata_[found->second];
}

} // namespace selvane::engine
