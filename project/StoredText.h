#pragma once
// Texts of a record as a box shows them and as they go back from the box, keeping the stored bytes of a box
// that was not changed (zero bytes of a text never written stay as they were).

#include <string>

namespace selvane::project {

// A stored text as its box shows it: up to its first zero byte.
std::string ShownText(const std::string& stored);

// The member takes the box's text unless the box still shows the member as stored.
void TakeBoxText(const std::string& box, std::string& member);

} // namespace selvane::project
