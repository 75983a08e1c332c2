#pragma once
// One record of the QBRA catalogue rows file: 22 fields with the model, speed and ESP given.

#include <string>

namespace selvane::catalogue::testing {

inline std::string RowsRecord(const std::string& model, const std::string& speed, int esp) {
    return "\"" + model + "\",\"" + speed + "\"," + std::to_string(esp) +
           ",\"QBRA\",\"02\",\"ST\",3,12,8,12,2,200,300,68,57,80,67,45,55,10,180,160\r\n";
}

} // namespace selvane::catalogue::testing
