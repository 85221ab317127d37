/*
 * Reads markup into spans in one pass from left to right, and escapes text for it. Characters
 * gather in a current span that carries the style and link in force, and a known tag closes that
 * span before changing the look. So "a<style=b>c</style>" gives a plain "a" and a "c" with style
 * "b".
 */
#include "platform/scene/RichText.h"

#include <utility>

namespace dishwave::inline platform::RichText {
namespace {

class Parser {
public:
    std::vector<Span> Read(std::string_view rest) {
        while (!rest.empty()) {
            rest.remove_prefix(ReadNext(rest));
        }
        Flush();
        return std::move(spans);
    }

private:
    // Returns how much of the markup it has used up.
    std::size_t ReadNext(std::string_view rest) {
        if (rest.starts_with('<')) {
            if (const std::size_t end = rest.find('>'); end != rest.npos && ReadTag(rest.substr(1, end - 1))) {
                return end + 1;
            }
        }
        // An unknown or unclosed tag arrives here too, and its "<" is then taken as an ordinary
        // character. Decoded text is not read again, so "&amp;lt;" becomes "&lt;" and not "<".
        for (const auto& [entity, character] : {std::pair<std::string_view, char>("&lt;", '<'), {"&amp;", '&'}}) {
            if (rest.starts_with(entity)) {
                current.text += character;
                return entity.size();
            }
        }
        current.text += rest.front();
        return 1;
    }

    bool ReadTag(std::string_view tag) {
        // The name ends at the first space or equals sign, so both "sprite=1" and "sprite index=1"
        // give "sprite" with the value "1".
        const std::string_view name = tag.substr(0, tag.find_first_of(" ="));
        const std::size_t equals = tag.find('=');
        std::string value(equals == tag.npos ? "" : tag.substr(equals + 1));
        std::erase(value, '"');

        if (name == "sprite") {
            Flush();
            spans.push_back({.sprite = value});
        } else if (name == "style" || name == "/style") {
            Flush();
            // A plain closing tag has no value and so clears the style; no outer style is
            // remembered.
            current.style = value;
        } else if (name == "link" || name == "/link") {
            Flush();
            current.link = value;
        } else {
            return false;
        }
        return true;
    }

    void Flush() {
        if (!current.text.empty()) {
            spans.push_back(current);
            // Only the text is cleared, since the look goes on until a tag changes it.
            current.text.clear();
        }
    }

    std::vector<Span> spans;
    Span current;
};

} // namespace

std::vector<Span> Parse(std::string_view markup) {
    return Parser().Read(markup);
}

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        // The "&" needs escaping as well, or a literal "&lt;" would be shown as "<".
        escaped += character == '<' ? "&lt;" : character == '&' ? "&amp;" : std::string(1, character);
    }
    return escaped;
}

} // namespace dishwave::inline platform::RichText
