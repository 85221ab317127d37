#pragma once

#include "platform/scene/Template.h"

namespace dishwave::inline platform {

// One property of a view's template, on its way into the member that it initialises. It turns into a handle, a
// ViewRef, a Template, a number, a flag, a text, a Color, a record with a constructor that takes a FieldValue,
// or a std::vector of any of these. What is missing or of another kind is a SceneError that names the field, as is
// whatever a record refuses in it.
class FieldValue {
public:
    struct Data;

    explicit FieldValue(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    // A property of the object that this field refers to.
    FieldValue operator[](const char* name) const;

    template <class T>
    operator T() const {
        return As<T>();
    }

    template <class T>
    T As() const {
        if constexpr (std::derived_from<T, Transform>) {
            return AsHandle<T>();
        } else if constexpr (std::same_as<T, Template>) {
            return AsTemplate();
        } else if constexpr (std::same_as<T, Color>) {
            return AsColor();
        } else if constexpr (std::same_as<T, std::string>) {
            return AsText();
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(AsNumber());
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(static_cast<int>(AsNumber()));
        } else if constexpr (requires(T list) { list.reserve(0); }) {
            T list;
            for (const FieldValue& element : AsList()) {
                list.push_back(element.As<typename T::value_type>());
            }
            return list;
        } else {
            return T(*this);
        }
    }

    [[noreturn]] void Refuse(const std::string& reason) const;

private:
    template <class Handle>
    Handle AsHandle() const {
        const Transform object = AsObject();
        try {
            Handle handle(object);
            if constexpr (requires { handle.operator->(); }) {
                if (MakeViewFirst(object)) {
                    handle.operator->();
                }
            }
            return handle;
        } catch (const SceneError& error) {
            Refuse(std::string("is unusable: ") + error.what());
        }
    }

    // False when that view is itself still being made, and so cannot be checked.
    static bool MakeViewFirst(const Transform& object);

    [[nodiscard]] Transform AsObject() const;
    [[nodiscard]] Template AsTemplate() const;
    [[nodiscard]] Color AsColor() const;
    [[nodiscard]] std::string AsText() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] std::vector<FieldValue> AsList() const;

    std::shared_ptr<const Data> data;
};

} // namespace dishwave::inline platform
