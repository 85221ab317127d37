// The markup of labels:
//
//   <sprite=1>  <sprite index=1>  <sprite name="coin">   a small picture from the label's `sprites`
//   <style=upgrade>...</style>                           a look from the label's `styles`
//   <link="https://...">...</link>                       text that can be tapped
//
// "&lt;" and "&amp;" stand for "<" and "&". Anything else is shown as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dishwave::inline platform::RichText {

// A stretch of text with one look, or one sprite.
struct Span {
    std::string text;
    std::string sprite;
    std::string style;
    std::string link;

    bool operator==(const Span&) const = default;
};

std::vector<Span> Parse(std::string_view markup);

// Makes text from outside safe to put into markup.
std::string Escape(std::string_view text);

} // namespace dishwave::inline platform::RichText
