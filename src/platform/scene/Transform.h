// A weak handle to an object on the stage. It is cheap to copy and can always be asked whether the object still
// exists; any other use of a dead or empty handle throws SceneError.
//
// A position is the object's centre with y pointing up: in the world from the canvas's bottom left corner, locally
// from the parent's centre. Whatever code moves or re-parents must sit unanchored in its template.
#pragma once

#include "platform/scene/Geometry.h"
#include "platform/tasks/Cancellation.h"

#include <stdexcept>
#include <string>

namespace dishwave::inline platform {

class Node;

struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What an object holds on to when it gets a new parent.
enum class Keeping { WorldPlacement, LocalPlacement };

class Transform {
public:
    Transform() = default;
    explicit Transform(std::shared_ptr<Node> node) : node(std::move(node)) {}

    [[nodiscard]] bool Exists() const;
    explicit operator bool() const { return Exists(); }
    bool operator==(const Transform&) const = default;

    // Cancelled when the object is destroyed.
    [[nodiscard]] CancellationToken Lifetime() const;
    // Hides the object now and destroys it, with all below it, at the end of the frame. Harmless on a dead handle.
    void Destroy() const;

    [[nodiscard]] std::string Name() const;
    void SetName(const std::string& name) const;

    // Shown, and so are all its parents.
    [[nodiscard]] bool IsActive() const;
    void SetActive(bool isActive) const;

    // Fades everything below too. An object that is faded out still takes touches.
    [[nodiscard]] float Alpha() const;
    void SetAlpha(float alpha) const;

    // Whether the object and everything below it take touches.
    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool isInteractable) const;

    [[nodiscard]] Vec2 Position() const;
    void SetPosition(Vec2 position) const;
    [[nodiscard]] Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position) const;

    // Degrees, anticlockwise.
    [[nodiscard]] float Rotation() const;
    void SetRotation(float degrees) const;

    [[nodiscard]] float Scale() const;
    void SetScale(float scale) const;
    // A further scale for each axis: {-1, 1} mirrors, and x passing through 0 flips a card.
    void SetStretch(Vec2 stretch) const;

    [[nodiscard]] Vec2 Size() const;
    // Keeps the centre where it is.
    void SetSize(Vec2 size) const;
    [[nodiscard]] Rect WorldBounds() const;
    // Whether the object is shown and covers that point of the world, whatever lies above it.
    [[nodiscard]] bool Contains(Vec2 point) const;

    [[nodiscard]] Transform Parent() const;
    [[nodiscard]] std::vector<Transform> Children() const;
    // The object becomes the last child, which is drawn on top.
    void SetParent(const Transform& parent, Keeping keeping = Keeping::WorldPlacement) const;
    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index) const;
    void SetAsFirstSibling() const { SetSiblingIndex(0); }
    void SetAsLastSibling() const;

    // What the template declares of its own, for looks that no other handle covers.
    [[nodiscard]] bool GetFlag(const char* property) const;
    [[nodiscard]] float GetNumber(const char* property) const;
    void SetFlag(const char* property, bool value) const;
    void SetNumber(const char* property, double value) const;
    void SetText(const char* property, const std::string& value) const;
    void SetColor(const char* property, Color value) const;
    void Call(const char* function) const;
    [[nodiscard]] Event<>& Signal(const char* name) const;

    // For the platform.
    [[nodiscard]] Node& GetNode() const;

private:
    std::shared_ptr<Node> node;
};

} // namespace dishwave::inline platform
