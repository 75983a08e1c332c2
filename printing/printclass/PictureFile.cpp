#include "printing/printclass/PictureFile.h"

#include <QImageReader>
#include <QString>

#include <system_error>

namespace selvane::printing {

namespace fs = std::filesystem;

namespace {

// The file of that name in its folder, letter case ignored; the path itself when none matches.
fs::path ResolveName(const fs::path& path) {
    std::error_code error;
    if (fs::exists(path, error)) {
        return path;
    }
    const QString wanted = QString::fromStdString(path.filename().string());
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (QString::fromStdString(it->path().filename().string()).compare(wanted, Qt::CaseInsensitive) ==
            0) {
            return it->path();
        }
    }
    return path;
}

} // namespace

QImage LoadPicture(const fs::path& path) {
    QImageReader reader(QString::fromStdString(ResolveName(path).string()));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace selvane::printing
