// Writes each hostile workbook as <folder>/<name>.xlsx, as the first corpus of the fuzz targets.
#include "../hostile/HostileWorkbooks.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_hostile_workbooks <folder>\n";
        return 2;
    }
    for (const std::string& name : selvane::workbook::testing::HostileWorkbookNames()) {
        selvane::workbook::testing::WriteHostileWorkbook(name,
                                                         std::filesystem::path(argv[1]) / (name + ".xlsx"));
    }
    return 0;
}
