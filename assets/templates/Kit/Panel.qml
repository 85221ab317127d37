import QtQuick

// A cream card that lies on whatever is behind it.
Plate {
    radius: 46
    shadow: 12
}
