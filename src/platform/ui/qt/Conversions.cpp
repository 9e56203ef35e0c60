/*
 * Translates between the game's Value type and the QVariant that Qt and QML work with. Outbound,
 * toVariant lets std::visit pick an overload of ToVariant; inbound, toValue goes by the variant's
 * runtime type. Both directions recurse through lists, so nested lists keep their shape. Nothing
 * here holds state, and input that toValue cannot place becomes an empty Value instead of an
 * error.
 */
#include "platform/ui/qt/Conversions.h"

#include <QColor>
#include <QJSValue>
#include <QRectF>
#include <QVector3D>

#include <algorithm>
#include <climits>
#include <cmath>

namespace Ui {

namespace {

// A new alternative in Value needs its own overload here. Without one, the build fails or an
// implicit conversion quietly picks another overload.
struct ToVariant {
    QVariant operator()(std::monostate) const { return {}; }
    QVariant operator()(bool flag) const { return flag; }
    QVariant operator()(int number) const { return number; }
    QVariant operator()(double number) const { return number; }
    QVariant operator()(const std::string& text) const { return toQt(text); }
    QVariant operator()(Color color) const { return QColor(color.r, color.g, color.b, color.a); }
    QVariant operator()(Vec2 point) const { return QPointF(point.x, point.y); }
    // QVector3D holds floats, so coordinates lose precision on the way: 0.1 comes back from toVec3
    // as about 0.1000000015.
    QVariant operator()(Vec3 vector) const { return QVector3D(float(vector.x), float(vector.y), float(vector.z)); }
    QVariant operator()(Rect area) const { return QRectF(area.x, area.y, area.width, area.height); }
    QVariant operator()(const Node& node) const { return QVariant::fromValue(node.object()); }
    QVariant operator()(const Properties& record) const { return toVariantMap(record); }
    QVariant operator()(const Value::List& values) const {
        QVariantList list;
        for (const Value& value : values)
            list.append(toVariant(value));
        return list;
    }
};

Color toColor(const QColor& color) {
    return {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()),
            std::uint8_t(color.alpha())};
}

Vec3 toVec3(const QVector3D& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Value::List toList(const QVariantList& variants) {
    Value::List list;
    for (const QVariant& variant : variants)
        list.push_back(toValue(variant));
    return list;
}

} // namespace

// Fractions are cut towards zero, so 2.9 gives 2, and 3e9 is clamped to 2147483647. NaN needs its
// own test because it passes through std::clamp unchanged, and casting it to int is undefined.
int Value::toInt() const {
    const double number = toDouble();
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

QVariant toVariant(const Value& value) {
    return std::visit(ToVariant(), value.data());
}

QVariantMap toVariantMap(const Properties& properties) {
    QVariantMap map;
    for (const auto& [name, value] : properties)
        map.insert(toQt(name), toVariant(value));
    return map;
}

// A QJSValue is unwrapped first and sent through again, since script values arrive inside that
// wrapper and would match no case below.
Value toValue(const QVariant& variant) {
    if (variant.metaType() == QMetaType::fromType<QJSValue>())
        return toValue(variant.value<QJSValue>().toVariant());
    // Tested by flag and not in the switch, because each QObject subclass has a pointer type id of
    // its own. A null pointer also becomes a Node.
    if (variant.metaType().flags() & QMetaType::PointerToQObject)
        return Node(variant.value<QObject*>());
    switch (variant.typeId()) {
    case QMetaType::Bool: return variant.toBool();
    case QMetaType::Float:
    case QMetaType::Double: return variant.toDouble();
    case QMetaType::QString:
    case QMetaType::QUrl: return variant.toString().toStdString();
    case QMetaType::QColor: return toColor(variant.value<QColor>());
    case QMetaType::QPointF: return Vec2{variant.toPointF().x(), variant.toPointF().y()};
    case QMetaType::QVector3D: return toVec3(variant.value<QVector3D>());
    case QMetaType::QStringList:
    case QMetaType::QVariantList: return toList(variant.toList());
    // Other integer types and whatever else Qt can turn into an int arrive here. An invalid
    // variant cannot be converted and gives an empty Value.
    default: return variant.canConvert<int>() ? Value(variant.toInt()) : Value();
    }
}

} // namespace Ui
