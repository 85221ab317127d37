import QtQuick
import "Parts"

WrongSwipeHint {
    view: "FailSwipeUpView"
}
