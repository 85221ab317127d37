/*
 * Checks that an object is of the wanted kind as its handle is made, then works through the
 * properties and signals of Transform or, for labels and pictures, the item itself. Constructors
 * do this by fetching something that the kind must have and dropping the result, so a wrong object
 * is refused there and not at first use.
 */
#include "platform/scene/Widgets.h"

#include "platform/scene/RichText.h"
#include "platform/scene/qt/LabelItem.h"
#include "platform/scene/qt/PictureItem.h"
#include "platform/scene/qt/QuickStage.h"

#include <algorithm>

namespace dishwave::inline platform {
namespace {

LabelItem& ItemOf(const Label& label) {
    return label.GetNode().As<LabelItem>("a label");
}

PictureItem& ItemOf(const Image& image) {
    return image.GetNode().As<PictureItem>("a picture");
}

} // namespace

Button::Button(Transform object) : Transform(std::move(object)) {
    std::ignore = Clicked();
}

void Button::Click() const {
    if (IsActive() && IsInteractable()) {
        Call("clicked");
    }
}

Label::Label(Transform object) : Transform(std::move(object)) {
    ItemOf(*this);
}

std::string Label::Text() const {
    return GetNode().Read("text").toString().toStdString();
}

void Label::SetText(const std::string& richText) const {
    Transform::SetText("text", richText);
}

void Label::SetPlainText(const std::string& text) const {
    SetText(RichText::Escape(text));
}

Event<int, const std::string&>& Label::LinkClicked() const {
    return ItemOf(*this).LinkClicked;
}

Image::Image(Transform object) : Transform(std::move(object)) {
    ItemOf(*this);
}

void Image::SetSprite(const Sprite& sprite) const {
    ItemOf(*this).SetSprite(sprite);
}

Slider::Slider(Transform object) : Transform(std::move(object)) {
    std::ignore = Value();
}

void Slider::SetValue(float value) const {
    // NaN needs its own case, as std::clamp would let it through.
    SetNumber("value", std::isnan(value) ? 0 : std::clamp(value, 0.0F, 1.0F));
}

Toggle::Toggle(Transform object) : Transform(std::move(object)) {
    std::ignore = Toggled();
}

ScrollView::ScrollView(Transform object) : Transform(std::move(object)) {
    std::ignore = Scrolled();
}

void ScrollView::SetOffset(Vec2 offset) const {
    const Vec2 clamped = Clamp(offset);
    SetNumber("contentX", clamped.x);
    SetNumber("contentY", clamped.y);
}

Vec2 ScrollView::OffsetThatCentres(const Transform& target) const {
    // Brings pending layout up to date first, so that the positions and sizes read below are
    // current.
    GetNode().stage.UpdateLayout();
    const QQuickItem& item = *target.GetNode().item;
    const QPointF inView = item.mapToItem(GetNode().item, QRectF({}, item.size()).center());
    // The mapped centre already includes the present scroll, so Offset is added back. In a view
    // 200 tall scrolled by 100, a target centred at 250 needs 100 + 250 - 100 = 250; content 400
    // tall limits that to 200.
    return Clamp(Offset() + Vec2{static_cast<float>(inView.x()), static_cast<float>(inView.y())} - Size() * 0.5F);
}

Vec2 ScrollView::Clamp(Vec2 offset) const {
    // Content smaller than the view gives negative room, raised to 0 below so that std::clamp gets
    // a valid range and the offset stays at 0.
    const Vec2 room = Vec2{GetNumber("contentWidth"), GetNumber("contentHeight")} - Size();
    return {std::clamp(offset.x, 0.0F, std::max(room.x, 0.0F)), std::clamp(offset.y, 0.0F, std::max(room.y, 0.0F))};
}

} // namespace dishwave::inline platform
