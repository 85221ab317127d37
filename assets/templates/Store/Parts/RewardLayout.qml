import QtQuick

// The places of `amount` icons, in centred rows of up to four.
Item {
    id: layout

    property int amount
    readonly property var points: Array.from({ length: places.count }, (_, index) => places.itemAt(index))
    readonly property int perRow: amount > 4 ? Math.ceil(amount / 2) : amount

    Repeater {
        id: places

        model: layout.amount

        Item {
            required property int index
            readonly property int row: Math.floor(index / layout.perRow)
            readonly property int inRow: row === 0 ? layout.perRow : layout.amount - layout.perRow

            x: (index % layout.perRow - (inRow - 1) / 2) * 176
            y: layout.amount > 4 ? 310 + row * 200 : 400
        }
    }
}
