#pragma once
// The core's texts as the windows' controls take them.

#include <QStringList>

#include <string>
#include <vector>

namespace selvane::selection {

inline QStringList ToQt(const std::vector<std::string>& items) {
    QStringList list;
    for (const std::string& item : items) {
        list << QString::fromStdString(item);
    }
    return list;
}

} // namespace selvane::selection
