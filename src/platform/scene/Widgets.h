// Handles to the kinds of object that views work with. Each is a Transform too, and refuses to be made from an
// object of another kind.
#pragma once

#include "platform/scene/Sprite.h"
#include "platform/scene/Transform.h"

namespace dishwave::inline platform {

// Any object fades and locks as a group; the name says that a field is there for that.
using CanvasGroup = Transform;

// Any object with a `clicked` signal.
class Button : public Transform {
public:
    Button() = default;
    explicit Button(Transform object);

    [[nodiscard]] Event<>& Clicked() const { return Signal("clicked"); }
    // As if the player had pressed it.
    void Click() const;
};

class Label : public Transform {
public:
    Label() = default;
    explicit Label(Transform object);

    [[nodiscard]] std::string Text() const;
    // See RichText.h for the tags.
    void SetText(const std::string& richText) const;
    // For text from outside the game.
    void SetPlainText(const std::string& text) const;
    void SetColor(Color color) const { Transform::SetColor("color", color); }
    void SetOutlineColor(Color color) const { Transform::SetColor("outlineColor", color); }

    // The link's place among the text's links, and its id.
    [[nodiscard]] Event<int, const std::string&>& LinkClicked() const;
};

class Image : public Transform {
public:
    Image() = default;
    explicit Image(Transform object);

    void SetSprite(const Sprite& sprite) const;
    // How much of the picture is drawn, from 0 to 1.
    [[nodiscard]] float FillAmount() const { return GetNumber("fillAmount"); }
    void SetFillAmount(float amount) const { SetNumber("fillAmount", amount); }
    // From full colour at 0 to a grey silhouette at 1.
    void SetGreyness(float greyness) const { SetNumber("greyness", greyness); }
};

// Any object with a `value` from 0 to 1: a progress bar, or something that the player pulls.
class Slider : public Transform {
public:
    Slider() = default;
    explicit Slider(Transform object);

    [[nodiscard]] float Value() const { return GetNumber("value"); }
    void SetValue(float value) const;
    [[nodiscard]] Event<>& ValueChanged() const { return Signal("valueChanged"); }
};

class Toggle : public Transform {
public:
    Toggle() = default;
    explicit Toggle(Transform object);

    [[nodiscard]] bool IsOn() const { return GetFlag("checked"); }
    void SetOn(bool isOn) const { SetFlag("checked", isOn); }
    // By the player, not by SetOn.
    [[nodiscard]] Event<>& Toggled() const { return Signal("toggled"); }
};

// An offset is how far the content has been scrolled from its top left corner, rightwards and downwards.
class ScrollView : public Transform {
public:
    ScrollView() = default;
    explicit ScrollView(Transform object);

    [[nodiscard]] Vec2 Offset() const { return {GetNumber("contentX"), GetNumber("contentY")}; }
    // Stops at the content's ends.
    void SetOffset(Vec2 offset) const;
    // The offset that brings an object of the content to the middle, or as near as the ends allow.
    [[nodiscard]] Vec2 OffsetThatCentres(const Transform& target) const;
    [[nodiscard]] Event<>& Scrolled() const { return Signal("scrolled"); }

private:
    [[nodiscard]] Vec2 Clamp(Vec2 offset) const;
};

// Any object with a `burst` function, as the kit's Sparks.
class Effect : public Transform {
public:
    Effect() = default;
    explicit Effect(Transform object) : Transform(std::move(object)) {}

    void Play() const { Call("burst"); }
};

} // namespace dishwave::inline platform
