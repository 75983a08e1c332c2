#include "platform/workbook/TextWidth.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/NumberText.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Text.h"

#include <algorithm>

namespace selvane::workbook {

std::string ShownText(const Cell& cell) {
    if (const std::optional<double> number = cell.value.Number()) {
        const std::string& pattern = cell.format.numberFormat;
        if (pattern != "General" && pattern != "@") {
            try {
                return rt::Format(*number, pattern);
            } catch (const rt::RuntimeError&) {
                // a date or another pattern the runtime does not format: the general form stands in
            }
        }
        return rt::CStr(*number);
    }
    return cell.value.ToText();
}

double TextWidth(std::string_view text, const Font& font) {
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        longest = std::max(longest, rt::Len(rt::RTrim(text.substr(start, end - start))));
        start = end + 1;
    }
    const double scale = font.size / 11.0 * (font.bold ? 1.1 : 1.0);
    return static_cast<double>(longest) * scale + 0.75;
}

} // namespace selvane::workbook
