#pragma once
// What a coil calculation reads besides its two records, all loaded by the caller once per search or
// rating and only read here: the enthalpy table (LoadEnthalpyTable), the fan tables (LoadFanTables), the
// Factors table (LoadFactorsTable), and the receiver of the fan look-up's "Please check the ESP.".

#include "engine/air/EnthalpyTable.h"
#include "engine/coil/CoilFactors.h"
#include "engine/fan/FanTables.h"
#include "engine/messages/Notifier.h"

namespace selvane::engine {

struct CoilEnvironment {
    const EnthalpyTable& enthalpy;
    const FanTables& fans;
    const FactorsTable& factors;
    Notifier& notifier;
};

} // namespace selvane::engine
