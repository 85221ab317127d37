import QtQuick
import Engine
import Kit
import "Parts"

// The restaurant between its panels. In upgrade mode, one bottom panel slides away and the other comes up.
Item {
    id: lobby

    property string view: "LobbyView"
    property Item topPanel: topPanel
    property Item bottomPanel: bottomPanel
    property Item bottomUpgradingPanel: upgradingPanel
    property Item worldRoot: worldRoot
    property Item lobbyAnimator: animator

    anchors.fill: parent

    Animator {
        id: animator

        property bool isUpgradingSate: false
        property real shift: isUpgradingSate ? 1 : 0

        Behavior on shift { NumberAnimation { duration: 450; easing.type: Easing.InOutQuad } }
    }

    Item {
        id: worldRoot

        readonly property real shownHeight: lobby.height

        anchors.centerIn: parent
        width: 1080
        height: 1920
    }

    Item {
        y: lobby.height - height + 1.3 * height * Motion.span(animator.shift, 0, 0.6)
        width: lobby.width
        height: bottomPanel.height
        visible: animator.shift < 0.6
        enabled: !animator.isUpgradingSate

        LobbyBottomPanel { id: bottomPanel }
    }
    Item {
        y: lobby.height - height * Motion.span(animator.shift, 0.4, 1)
        width: lobby.width
        height: upgradingPanel.height
        visible: animator.shift > 0.4
        enabled: animator.isUpgradingSate

        LobbyUpgradingPanel { id: upgradingPanel }
    }
    LobbyTopPanel { id: topPanel }
}
