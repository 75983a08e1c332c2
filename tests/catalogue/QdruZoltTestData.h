#pragma once
// What the QDRU and ZOLT page tests share: the demo databases, loaded once, and a notifier that records
// the messages of the fan look-ups.

#include "catalogue/CatalogueData.h"
#include "engine/messages/Notifier.h"

#include <string>
#include <string_view>
#include <vector>

namespace selvane::catalogue {

class RecordingNotifier : public engine::Notifier {
public:
    void Inform(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

inline CatalogueData& DemoData() {
    static CatalogueData data = selection::LoadRatingData(SELVANE_PROGRAM_DIR);
    return data;
}

} // namespace selvane::catalogue
