// Writes each hostile workbook as <folder>/<name>.xlsx or <folder>/<name>.xls, as the first corpus of the
// fuzz targets of each reader; the folder is made when missing.
#include "../hostile/HostileWorkbooks.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_hostile_workbooks <folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    for (const std::string& name : selvane::workbook::testing::HostileWorkbookNames()) {
        selvane::workbook::testing::WriteHostileWorkbook(
            name, folder / selvane::workbook::testing::HostileFileName(name));
    }
    return 0;
}
