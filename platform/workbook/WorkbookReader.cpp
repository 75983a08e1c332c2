#include "platform/workbook/WorkbookReader.h"

#include "platform/runtime/Text.h"
#include "platform/workbook/WorkbookError.h"

#include <array>
#include <fstream>

namespace selvane::workbook {

namespace fs = std::filesystem;

namespace {

enum class Container { Zip, Compound, Other };

// What the first bytes of a file say it is: a zip container (.xlsx), a compound document (.xls, or an
// .xlsx encrypted with a password) or anything else.
Container ContainerOf(const std::string& head) {
    if (head.starts_with("PK\x03\x04")) {
        return Container::Zip;
    }
    if (head.starts_with("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) {
        return Container::Compound;
    }
    return Container::Other;
}

// An .xlsx encrypted with a password is a compound document holding an "EncryptionInfo" stream, whose
// name stands in UTF-16 in the directory.
bool HoldsEncryptionInfo(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    static const std::string kName = [] {
        std::string name;
        for (const char c : std::string("EncryptionInfo")) {
            name += c;
            name += '\0';
        }
        return name;
    }();
    std::string block(1 << 16, '\0');
    std::string carry;
    constexpr std::size_t kScanBytes = 4u << 20;
    for (std::size_t scanned = 0; scanned < kScanBytes && in; scanned += block.size()) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::string window = carry + block.substr(0, static_cast<std::size_t>(in.gcount()));
        if (window.find(kName) != std::string::npos) {
            return true;
        }
        carry = window.substr(window.size() - std::min(window.size(), kName.size()));
    }
    return false;
}

} // namespace

Workbook ReadWorkbook(const fs::path& file) {
    const std::string name = "\"" + file.string() + "\"";
    const std::string extension = rt::LCase(file.extension().string());
    if (extension != ".xlsx" && extension != ".xls") {
        throw WorkbookError("The file " + name +
                            " is no workbook that can be read here: only .xlsx and .xls "
                            "workbooks are read.");
    }
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        throw WorkbookError("The workbook " + name + " does not exist.");
    }
    std::ifstream in(file, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    if (!in && head.empty()) {
        throw WorkbookError("The workbook " + name + " is empty or cannot be read.");
    }
    const Container container = ContainerOf(head);
    if (container == Container::Compound && HoldsEncryptionInfo(file)) {
        throw WorkbookError("The workbook " + name +
                            " is protected with a password; save it without one to read it.");
    }
    if (extension == ".xlsx") {
        if (container == Container::Compound) {
            throw WorkbookError("The workbook " + name +
                                " is an .xls workbook saved under an .xlsx name; "
                                "name it .xls or save it again as .xlsx.");
        }
        if (container != Container::Zip) {
            throw WorkbookError("The file " + name + " is no .xlsx workbook.");
        }
        return ReadXlsx(file);
    }
    if (container == Container::Zip) {
        throw WorkbookError("The workbook " + name +
                            " is an .xlsx workbook saved under an .xls name; "
                            "name it .xlsx to read it.");
    }
    if (container != Container::Compound) {
        throw WorkbookError("The file " + name + " is no .xls workbook.");
    }
    return ReadXls(file);
}

} // namespace selvane::workbook
