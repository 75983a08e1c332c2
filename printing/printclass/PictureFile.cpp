/*
 * Looks the name up in its folder regardless of case and decodes what it finds; a failed lookup
 * and a failed decode both end as a null QImage.
 */
#include "printing/printclass/PictureFile.h"

#include "platform/runtime/FileInFolder.h"

#include <QImageReader>
#include <QString>

namespace selvane::printing {

QImage LoadPicture(const std::filesystem::path& path) {
    const auto file = rt::FindFileIgnoringCase(path.parent_path(), path.filename().string());
    if (!file) {
        return {};
    }
    QImageReader reader(QString::fromStdString(file->string()));
    reader.setDecideFormatFromContent(true);
    // Applies the orientation stored in the file, which QImageReader otherwise ignores.
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace selvane::printing
