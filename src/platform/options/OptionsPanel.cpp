/*
 * Keeps the options in one sorted list and hands the view a fresh copy whenever the list, or a
 * value behind it, may have changed. Options can be added, removed and used before there is a
 * view; Initialize then shows what has gathered.
 */
#include "platform/options/OptionsPanel.h"

#include "platform/options/OptionsPanelView.h"
#include "platform/scene/Stage.h"

#include <fmt/core.h>

#include <algorithm>

namespace dishwave::inline platform {

std::string StringListSelection::Selected() const {
    return selectedIndex >= 0 && selectedIndex < std::ssize(values) ? values[selectedIndex] : "";
}

void OptionsPanel::Initialize() {
    if (!view) {
        view = stage.LoadTemplate("Options/OptionsPanel").Instantiate<OptionsPanelView>(stage.Canvas());
        Redraw();
    }
}

void OptionsPanel::Add(Option option) {
    const auto place = [](const Option& any) { return std::tie(any.category, any.sortPriority); };
    // The upper bound puts a newcomer behind its equals, so options of the same category and
    // priority stay in the order of adding. With priorities 0, 0 and 5, another 0 goes third.
    const auto after = std::ranges::upper_bound(options, place(option), {}, place);
    options.insert(after, std::move(option));
    Redraw();
}

void OptionsPanel::Remove(const std::string& name) {
    // Takes out every option of that name, in whatever category; a name that is not there changes
    // nothing.
    std::erase_if(options, [&](const Option& option) { return option.name == name; });
    Redraw();
}

void OptionsPanel::Use(const std::string& name, const std::string& value) {
    const auto found = std::ranges::find(options, name, &Option::name);
    if (found == options.end()) {
        throw std::invalid_argument(fmt::format("The developer panel has no option \"{}\".", name));
    }
    const auto refuse = [&] { throw std::invalid_argument(fmt::format("\"{}\" offers no \"{}\".", name, value)); };
    // A copy, since using one option may remove another.
    const auto control = found->control;
    if (const auto* list = std::get_if<Option::List>(&control)) {
        StringListSelection selection = list->get();
        // A value that is not found gives the list's size as its index, which the next check
        // refuses: with three values, 3 < 3 is false.
        selection.selectedIndex =
            static_cast<int>(std::ranges::find(selection.values, value) - selection.values.begin());
        selection.selectedIndex < std::ssize(selection.values) ? list->set(selection) : refuse();
    } else if (const auto* toggle = std::get_if<Option::Switch>(&control)) {
        value == "on" || value == "off" ? toggle->set(value == "on") : refuse();
    } else {
        // An action takes no value, so whatever was passed is ignored.
        std::get<Option::Action>(control)();
    }
    Redraw();
}

void OptionsPanel::Redraw() const {
    if (view) {
        view->SetOptions(options);
    }
}

} // namespace dishwave::inline platform
