#pragma once

#include "platform/scene/ViewRef.h"

namespace dishwave::inline platform {

// Something to make scene objects from: a QML file of assets/templates, or a Component inside one.
class Template {
public:
    struct Source;

    Template() = default;
    explicit Template(std::shared_ptr<const Source> source) : source(std::move(source)) {}

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Template&) const = default;

    // A new object with its views made, as the parent's last child: in the parent's middle, unless the template or
    // the parent places it. Throws a SceneError that names the template and the field when a view cannot be made.
    Transform Instantiate(const Transform& parent) const;

    template <class T>
    ViewRef<T> Instantiate(const Transform& parent) const {
        return ViewRef<T>(Instantiate(parent));
    }

private:
    std::shared_ptr<const Source> source;
};

} // namespace dishwave::inline platform
