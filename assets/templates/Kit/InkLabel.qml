import QtQuick

// Dark text, for use on cream.
Label {
    color: Theme.ink
    outline: 0
}
