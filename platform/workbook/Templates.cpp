#include "platform/workbook/Templates.h"

#include "platform/runtime/FileInFolder.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/WorkbookReader.h"

namespace selvane::workbook {

namespace fs = std::filesystem;

fs::path TemplateFile(const fs::path& programFolder, std::string_view templateName) {
    // The reports may name a template with the folder separator in front ("\\cbhwd.xlt").
    const std::size_t separator = templateName.find_last_of("\\/");
    const std::string_view name =
        separator == std::string_view::npos ? templateName : templateName.substr(separator + 1);
    const std::string fileName = fs::path(name).stem().string() + ".xlsx";
    if (const auto file = rt::FindFileIgnoringCase(programFolder, fileName)) {
        return *file;
    }
    throw WorkbookError("The template file \"" + fileName + "\" is missing from the program folder \"" +
                        programFolder.string() + "\".");
}

Workbook OpenTemplate(const fs::path& programFolder, std::string_view templateName) {
    Workbook workbook = ReadXlsx(TemplateFile(programFolder, templateName));
    workbook.SetOrigin("");
    return workbook;
}

} // namespace selvane::workbook
