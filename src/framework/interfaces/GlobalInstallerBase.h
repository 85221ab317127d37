// How a module joins the application. It gets a child container of its own for its models and presenters, and
// publishes to the root only what others may use: its interfaces, its routes and its views.
#pragma once

#include "platform/di/Container.h"

namespace dishwave::inline framework {

class GlobalInstallerBase {
public:
    virtual ~GlobalInstallerBase() = default;

    [[nodiscard]] virtual std::string SubContainerName() const = 0;

    void InstallBindings(Container& root) const { Install(root, root.CreateChild(SubContainerName())); }

private:
    // Binds, and makes nothing: every installer has run before the first object is made.
    virtual void Install(Container& root, Container& module) const = 0;
};

} // namespace dishwave::inline framework
