#include "platform/desktop/OpenDocument.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <cstdlib>
#include <string_view>

namespace selvane::desktop {

bool OpenDocument(const std::filesystem::path& path) {
    const char* noOpen = std::getenv("SELVANE_NO_OPEN");
    if (noOpen != nullptr && std::string_view(noOpen) == "1") {
        return true;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path.string())));
}

} // namespace selvane::desktop
