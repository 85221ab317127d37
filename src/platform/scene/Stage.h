// Everything that is on the screen: one scene at a time, and above it whatever outlives scenes.
// The canvas is 1080 units wide and at least 1920 high, whatever the window's size.
#pragma once

#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

#include <cstddef>

namespace dishwave::inline platform {

class Stage {
public:
    static constexpr Vec2 referenceSize{1080, 1920};
    // How far a touch travels before it is a drag.
    static constexpr float dragThreshold = 10;
    // As on a phone, so that gestures measured in inches feel the same on a desktop.
    static constexpr float unitsPerInch = 400;

    using ViewFactory = std::function<std::shared_ptr<View>(const std::string& name)>;

    virtual ~Stage() = default;

    [[nodiscard]] virtual Vec2 Size() const = 0;
    // The part of the canvas that no notch or system bar covers.
    [[nodiscard]] virtual Rect SafeArea() const = 0;

    // The parent of the scene, and of whatever outlives scenes. Children with a higher `z` are drawn on top.
    [[nodiscard]] virtual Transform Canvas() = 0;
    // The root of the current scene; the canvas before there is one.
    [[nodiscard]] virtual Transform Scene() = 0;

    // Replaces the scene by the template "Scenes/<name>", made over the next frames while the old scene stays. The
    // old one goes only once the new one is whole; a later call makes the earlier one end, cancelled and unmade.
    virtual Task<> LoadScene(std::string name) = 0;
    // By its path below assets/templates. Throws SceneError when it is missing or broken.
    virtual Template LoadTemplate(const std::string& path) = 0;
    // The same, read off the frame thread the first time, for what is read while something moves. It shares the
    // templates that LoadTemplate knows, and a missing template throws at once.
    virtual Task<Template> ReadTemplate(std::string path) = 0;
    // Starts reading a template off the frame thread for a later LoadTemplate or ReadTemplate, which then finds it
    // read, or nearly. It changes nothing of when they end; a missing template is left to them.
    virtual void ReadAhead(const std::string& path) = 0;
    virtual void UnloadTemplate(const Template& loaded) = 0;
    // Lets go of pictures that have not been drawn for a while.
    virtual void ReleaseUnusedAssets() = 0;

    // Brings rows and columns up to date now; otherwise that happens once a frame.
    virtual void UpdateLayout() = 0;
    // Whether templates are being read or objects made over frames, so that what is on the screen is not yet all.
    [[nodiscard]] virtual bool IsMaking() const = 0;
    // What the templates' scripts hold, in bytes, with their garbage until it is collected.
    [[nodiscard]] virtual std::size_t ScriptBytes() const = 0;
    // Puts an object made by Template::MakeHidden in its place under its parent, where it shows.
    virtual void Reveal(const Transform& made) = 0;

    // The views of a kind, oldest first, hidden ones included.
    template <class T>
    std::vector<ViewRef<T>> FindViews() {
        std::vector<ViewRef<T>> found;
        for (const Transform& object : ObjectsWithViews()) {
            if (auto view = ViewRef<View>(object).As<T>()) {
                found.push_back(std::move(view));
            }
        }
        return found;
    }

    // The oldest view of a kind, or an empty handle.
    template <class T>
    ViewRef<T> FindView() {
        const auto found = FindViews<T>();
        return found.empty() ? ViewRef<T>() : found.front();
    }

    // The shown objects that have this name or that a field of this name refers to, topmost first.
    virtual std::vector<Transform> FindObjects(const std::string& name) = 0;
    // The object that a touch at this point of the world would reach, or an empty handle.
    virtual Transform TouchTargetAt(Vec2 point) = 0;

    virtual void SetViewFactory(ViewFactory factory) = 0;
    // Destroys every object now. For the end of the application.
    virtual void Clear() = 0;

    // A touch or the primary mouse button came down, at this point of the world, whatever it hit.
    Event<Vec2> PointerPressed;
    Event<> Resized;
    // True when the window is minimised or the application suspended, false when it is back.
    Event<bool> ApplicationPaused;
    // True when the window gains the focus, false when it loses it.
    Event<bool> ApplicationFocused;
    Event<> ApplicationQuitting;

private:
    virtual std::vector<Transform> ObjectsWithViews() = 0;
};

} // namespace dishwave::inline platform
