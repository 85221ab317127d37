import QtQuick
import Kit

// A few small things that rise from a furnishing without end: steam, unless it is given other `pictures`.
Sparks {
    loops: true
    pictures: ["icons/puff"]
    count: 3
    sparkSize: 72
    reach: 150
    spread: 36
    duration: 3
    opacity: 0.85
}
