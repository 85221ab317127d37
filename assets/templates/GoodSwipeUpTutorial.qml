import QtQuick
import "Parts"

SwipeHint {
    readonly property Item matchIngredient: matchIngredient

    view: "GoodSwipeUpView"
    teacher.picture: "characters/chef/cheering"
    teacher.text: "Nicely done!\nKeep adding the right ingredients!"

    LitIngredient { id: matchIngredient; mark: "icons/check" }
}
