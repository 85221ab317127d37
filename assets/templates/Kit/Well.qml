import QtQuick

// A sandy hollow in a panel, which groups what stands in it.
Plate {
    tone: Theme.sand
    outline: 0
}
