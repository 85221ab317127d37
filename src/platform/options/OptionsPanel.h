// A panel for developers: a small tab over the running game that opens buttons, switches and lists, grouped by
// category. Nothing of it exists until it is initialised.
#pragma once

#include "platform/scene/ViewRef.h"

#include <variant>

namespace dishwave::inline platform {

class OptionsPanelView;
class Stage;

struct StringListSelection {
    std::vector<std::string> values;
    int selectedIndex = 0;

    // Empty when the index points at nothing.
    [[nodiscard]] std::string Selected() const;
};

template <class T>
struct OptionValue {
    std::function<T()> get;
    std::function<void(T)> set;
};

struct Option {
    using Action = std::function<void()>;
    using Switch = OptionValue<bool>;
    using List = OptionValue<StringListSelection>;

    std::string category;
    std::string name;
    std::variant<Action, Switch, List> control;
    // Lower comes first within the category.
    int sortPriority = 0;
};

class OptionsPanel {
public:
    explicit OptionsPanel(Stage& stage) : stage(stage) {}

    void Initialize();

    void Add(Option option);
    void Remove(const std::string& name);

    // Does what a tester would: presses a button, sets a switch "on" or "off", or picks an entry of a list.
    // Throws std::invalid_argument for an option or a value that is not offered.
    void Use(const std::string& name, const std::string& value = {});

private:
    void Redraw() const;

    Stage& stage;
    std::vector<Option> options;
    ViewRef<OptionsPanelView> view;
};

} // namespace dishwave::inline platform
