#pragma once

#include "printing/printclass/PreviewHost.h"

#include <string>

namespace selvane::printing {

// The preview of the program: the preview window frmPrintPreview. It reads the program-wide PrintMode
// when the window shows: in "Project" mode each sheet prints at once.
class PreviewWindowHost : public PreviewHost {
public:
    explicit PreviewWindowHost(const std::string& printMode) : printMode_(printMode) {}

    bool ShowPreview(const std::filesystem::path& pageFolder, int lastPage, int modal,
                     QWidget* owner) override;

private:
    const std::string& printMode_;
};

} // namespace selvane::printing
