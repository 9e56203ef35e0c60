/*
 * Declares the conversions between the platform's values and Qt's, with strings decoded as UTF-8.
 */
#pragma once

#include "platform/ui/Node.h"

#include <QString>
#include <QVariant>

namespace Ui {

// Goes by length, so the text needs no terminating null.
inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QVariant toVariant(const Value& value);
QVariantMap toVariantMap(const Properties& properties);
Value toValue(const QVariant& variant);

} // namespace Ui
