#pragma once

#include "progressbar/TavrelExport.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace tavrel {

/// The persisted properties of a control: values by name. A value equal to its default is left out when
/// written, and a name not in the bag reads as the default the reader gives.
class TAVREL_EXPORT PropertyBag {
public:
    /// Stores `value` under `name`, or leaves the name out when `value` equals `defaultValue`.
    void WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue = {});

    /// The value stored under `name`, or `defaultValue` when there is none.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;

    bool Contains(const QString& name) const { return values_.contains(name); }
    QStringList Names() const { return values_.keys(); }

private:
    QMap<QString, QVariant> values_;
};

} // namespace tavrel
