/*
 * Stores property values by name; writing a value equal to a valid default also erases whatever an
 * earlier write left under that name.
 */
#include "progressbar/PropertyBag.h"

namespace tavrel {

void PropertyBag::WriteProperty(const QString& name, const QVariant& value, const QVariant& defaultValue) {
    if (defaultValue.isValid() && value == defaultValue)
        values_.remove(name);
    else
        values_.insert(name, value);
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const {
    return values_.value(name, defaultValue);
}

} // namespace tavrel
