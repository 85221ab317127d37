/*
 * Shows the options as rows, which are thrown away and made again when the options change or the
 * sheet opens or closes. Each row reads its value through the option's getter and writes through
 * its setter, so no value is kept here.
 */
#include "platform/options/OptionsPanelView.h"

#include "platform/scene/RichText.h"

namespace dishwave::inline platform {

void OptionsPanelView::OnCreated() {
    Listen(tab.Clicked(), [this] { SetOpen(true); });
    Listen(closeButton.Clicked(), [this] { SetOpen(false); });
}

void OptionsPanelView::SetOptions(std::vector<Option> newOptions) {
    options = std::move(newOptions);
    MakeRows();
}

void OptionsPanelView::SetOpen(bool isOpen) {
    // Must come before MakeRows, which looks at the sheet to decide whether to fill it.
    sheet.SetActive(isOpen);
    MakeRows();
}

void OptionsPanelView::MakeRows() {
    for (const Transform& row : rows.Children()) {
        row.Destroy();
    }
    if (!sheet.IsActive()) {
        return;
    }
    std::string category;
    for (const Option& option : options) {
        // Relies on the options arriving sorted by category: a heading is made wherever the
        // category differs from the previous option's. The first comparison is with an empty
        // string, so leading options without a category get no heading.
        if (std::exchange(category, option.category) != option.category) {
            MakeRow(headingRow, category);
        }
        std::visit([&](const auto& control) { MakeControl(option.name, control); }, option.control);
    }
}

Transform OptionsPanelView::MakeRow(const Template& source, const std::string& text) {
    Transform row = source.Instantiate(rows);
    row.SetName(text);
    row.SetText("text", RichText::Escape(text));
    return row;
}

void OptionsPanelView::MakeControl(const std::string& name, const Option::Action& action) {
    Listen(Button(MakeRow(actionRow, name)).Clicked(), action);
}

void OptionsPanelView::MakeControl(const std::string& name, const Option::Switch& value) {
    const Toggle row(MakeRow(switchRow, name));
    row.SetOn(value.get());
    // Copies the accessors, because the reference points into the options, which SetOptions
    // replaces.
    Listen(row.Toggled(), [row, value] { value.set(row.IsOn()); });
}

void OptionsPanelView::MakeControl(const std::string& name, const Option::List& value) {
    const Transform row = MakeRow(listRow, name);
    const auto show = [row, value] { row.SetText("value", RichText::Escape(value.get().Selected())); };
    const auto step = [value, show](int by) {
        StringListSelection selection = value.get();
        // An empty list has nothing to step to, and the remainder below would divide by zero.
        if (const int count = static_cast<int>(selection.values.size()); count > 0) {
            // Adding the count keeps the sum from going negative at the first entry: of three,
            // stepping back from 0 gives (0 - 1 + 3) % 3 = 2.
            selection.selectedIndex = (selection.selectedIndex + by + count) % count;
            value.set(selection);
            show();
        }
    };
    show();
    Listen(row.Signal("previous"), [step] { step(-1); });
    Listen(row.Signal("next"), [step] { step(1); });
}

} // namespace dishwave::inline platform
