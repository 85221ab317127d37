#pragma once

#include "platform/scene/ViewRef.h"
#include "platform/tasks/Task.h"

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

    // In how many frames Make makes an object. A popup should open soon after it is asked for; a scene, or what is
    // made behind a loading screen, may take longer, so that each of its frames costs less.
    static constexpr int popupFrames = 3;
    static constexpr int sceneFrames = 5;

    // The same object, made a little each frame so that no frame spends long on it. It stays out of sight until it is
    // whole, then takes its place under the parent and its views are made, as Instantiate does. When the token is
    // cancelled, or the parent goes first, the task ends cancelled and leaves nothing behind.
    [[nodiscard]] Task<Transform> Make(const Transform& parent, EndsWith whileWanted = {},
                                       int frames = popupFrames) const;

    // How many frames before it shows an object made by MakeHidden has its views.
    static constexpr int hiddenFrames = 2;

    // The same, but the task ends hiddenFrames before the object would show, with its views already made under the
    // hidden holder: what they make then is whole, and is drawn ahead with the rest, by the time that Stage::Reveal
    // shows it, in the frame in which Make would have. Until then it is still being made; destroyed instead, it leaves
    // nothing.
    [[nodiscard]] Task<Transform> MakeHidden(const Transform& parent, EndsWith whileWanted = {},
                                             int frames = popupFrames) const;

private:
    std::shared_ptr<const Source> source;
};

} // namespace dishwave::inline platform
