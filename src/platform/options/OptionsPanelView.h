// The developer panel's tab and sheet. The rows exist only while the sheet is open.
#pragma once

#include "platform/options/OptionsPanel.h"
#include "platform/scene/View.h"

namespace dishwave::inline platform {

// Keeps its own copy of the options, so that the sheet can be filled whenever it opens without
// asking the panel. MakeControl has one overload for each kind of control in Option's variant, and
// a visit picks among them by type; a new kind needs its own overload here.
class OptionsPanelView final : public View {
public:
    void SetOptions(std::vector<Option> newOptions);

private:
    void OnCreated() override;
    void SetOpen(bool isOpen);
    void MakeRows();
    void MakeControl(const std::string& name, const Option::Action& action);
    void MakeControl(const std::string& name, const Option::Switch& value);
    void MakeControl(const std::string& name, const Option::List& value);
    Transform MakeRow(const Template& source, const std::string& text);

    // The names must match properties of the template.
    Button tab = Field("optionsTab");
    Button closeButton = Field("optionsCloseButton");
    Transform sheet = Field("sheet");
    Transform rows = Field("rows");
    Template headingRow = Field("headingRow");
    Template actionRow = Field("actionRow");
    Template switchRow = Field("switchRow");
    Template listRow = Field("listRow");

    std::vector<Option> options;
};

} // namespace dishwave::inline platform
