import QtQuick
import "../../Parts"

Target {
    enum Type { FailsLimit, TimeSecondsLimit, NoFailedChoosesLimit, RecipesLimit }

    view: "LimitTargetView"
    property int limitType

    visible: false
}
