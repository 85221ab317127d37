/*
 * Reads properties of a template's QML objects and turns them into the types of a view's members.
 * Each value travels with its stage and field name, so that nested fields and list elements can
 * still make handles and be named in an error. The conversions end in Refuse, which throws, when
 * the value is of another kind.
 */
#include "platform/scene/FieldValue.h"

#include "platform/scene/qt/QuickStage.h"

#include <QQmlListReference>
#include <fmt/core.h>

namespace dishwave::inline platform {

struct FieldValue::Data {
    QuickStage& stage;
    std::string name;
    QVariant value;
};

namespace {

FieldValue Wrap(QuickStage& stage, std::string name, QVariant value) {
    // A script's value arrives wrapped; unwrapping it here lets the conversions below see a plain
    // list, number or text.
    if (value.metaType() == QMetaType::fromType<QJSValue>()) {
        value = value.value<QJSValue>().toVariant();
    }
    return FieldValue(std::make_shared<FieldValue::Data>(FieldValue::Data{stage, std::move(name), std::move(value)}));
}

} // namespace

FieldValue ReadField(const Node& node, const char* name) {
    // An unknown property gives an invalid variant and no error yet; the conversion refuses it
    // later.
    return Wrap(node.stage, name, node.item->property(name));
}

FieldValue FieldValue::operator[](const char* name) const {
    const auto* object = data->value.value<QObject*>();
    if (object == nullptr) {
        Refuse("is not an object");
    }
    return Wrap(data->stage, name, object->property(name));
}

bool FieldValue::MakeViewFirst(const Transform& object) {
    Node& node = object.GetNode();
    node.stage.Views().Make(node);
    // An object for which no view was begun also gives true, so that the caller still checks its
    // handle.
    return node.view != nullptr || !node.isViewBegun;
}

Transform FieldValue::AsObject() const {
    auto* item = qobject_cast<QQuickItem*>(data->value.value<QObject*>());
    if (item == nullptr) {
        Refuse("is not an item");
    }
    Transform object = data->stage.HandleOf(*item);
    object.GetNode().fieldNames.insert(data->name);
    // A name given in the template wins over the field's.
    if (item->objectName().isEmpty()) {
        object.SetName(data->name);
    }
    return object;
}

Template FieldValue::AsTemplate() const {
    auto* component = qobject_cast<QQmlComponent*>(data->value.value<QObject*>());
    if (component == nullptr) {
        Refuse("is not a Component");
    }
    return Template(std::make_shared<Template::Source>(Template::Source{component, data->name}));
}

Color FieldValue::AsColor() const {
    const auto color = data->value.value<QColor>();
    if (!color.isValid()) {
        Refuse("is not a colour");
    }
    return FromQt(color);
}

std::string FieldValue::AsText() const {
    // Compares the type instead of converting, or a number would pass as text.
    if (data->value.typeId() != QMetaType::QString) {
        Refuse("is not a text");
    }
    return data->value.toString().toStdString();
}

double FieldValue::AsNumber() const {
    bool isNumber = false;
    // This does convert: true becomes 1, which is how a flag is read, and the text "12" becomes
    // 12.
    const double number = data->value.toDouble(&isNumber);
    if (!isNumber) {
        Refuse("is not a number");
    }
    return number;
}

std::vector<FieldValue> FieldValue::AsList() const {
    std::vector<FieldValue> elements;
    if (const QQmlListReference objects(data->value); objects.isValid()) {
        for (qsizetype i = 0; i < objects.count(); ++i) {
            // Elements carry the list's own name, so an error in one names the whole list.
            elements.push_back(Wrap(data->stage, data->name, QVariant::fromValue(objects.at(i))));
        }
    } else if (data->value.canConvert<QVariantList>()) {
        for (const QVariant& element : data->value.toList()) {
            elements.push_back(Wrap(data->stage, data->name, element));
        }
    } else {
        Refuse("is not a list");
    }
    return elements;
}

void FieldValue::Refuse(const std::string& reason) const {
    // An invalid or null value is reported as missing, whatever reason the caller gave.
    throw SceneError(fmt::format("the field \"{}\" {}", data->name, data->value.isNull() ? "is missing" : reason));
}

} // namespace dishwave::inline platform
