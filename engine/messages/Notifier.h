#pragma once
// Information messages that the core has for the engineer while it calculates ("Please check the ESP.").
// The core shows nothing itself: the windows pass an implementation that shows a message box with the
// information icon and the application title; tests record the messages.

#include <string_view>

namespace selvane::engine {

class Notifier {
public:
    virtual ~Notifier() = default;
    virtual void Inform(std::string_view message) = 0;
};

} // namespace selvane::engine
