pragma Singleton
import QtQuick

// The game's colours, type and measures. A tone is a pair of colours, top and bottom.
QtObject {
    readonly property color ink: "#4a2418"
    readonly property color faintInk: "#a9785a"
    // Light enough to be read inside an ink outline.
    readonly property color warningText: "#ffa48c"
    readonly property color dim: "#b81e0d08"

    readonly property var cream: ["#fffaf0", "#ffecc7"]
    readonly property var sand: ["#ffe0b0", "#ffe0b0"]
    readonly property var white: ["#ffffff", "#ffffff"]
    readonly property var teal: ["#3cc4bd", "#178a8f"]
    readonly property var green: ["#8fdc4a", "#3fa535"]
    readonly property var red: ["#ff7a5c", "#d92b23"]
    readonly property var gold: ["#ffe066", "#f5a623"]
    readonly property var purple: ["#b78cf0", "#7a4bc9"]
    readonly property var wood: ["#d99555", "#a9622f"]
    readonly property var grey: ["#cfc6bd", "#948a82"]
    readonly property var trough: ["#6b3a26", "#6b3a26"]

    readonly property font font: Qt.font({ family: "Dosis", weight: Font.ExtraBold })
    readonly property int smallText: 38
    readonly property int bodyText: 52
    readonly property int largeText: 68
    readonly property int titleText: 92

    readonly property int outline: 7
    readonly property int touchTarget: 110

    readonly property var textStyles: ({
        "link": { color: "#178a8f" },
        "upgrade": { color: "#d92b23" }
    })
    readonly property var textSprites: ({
        "0": "icons/coin",
        "1": "icons/coin",
        "coin-green-stroke": "icons/coin"
    })
}
