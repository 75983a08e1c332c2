// Makes our report templates: each description file given (data/templates/*.txt) becomes the .xlsx
// workbook of its base name in the output folder; parts for inclusion ("_*.txt") make none.
//   maketemplates <output folder> <description files...>

#include "data/templates/TemplateDescription.h"
#include "platform/workbook/WorkbookError.h"
#include "platform/workbook/XlsxWriter.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: maketemplates <output folder> <description files...>\n";
        return 2;
    }
    const std::filesystem::path output = argv[1];
    try {
        std::filesystem::create_directories(output);
        for (int i = 2; i < argc; ++i) {
            const std::filesystem::path description = argv[i];
            if (selvane::templates::IsPartOnly(description)) {
                continue;
            }
            selvane::workbook::SaveXlsx(selvane::templates::BuildTemplate(description),
                                        output / (description.stem().string() + ".xlsx"));
        }
    } catch (const std::exception& error) {
        std::cerr << "maketemplates: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
