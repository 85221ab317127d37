#include "platform/scene/qt/SceneSwap.h"

#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Waits.h"

namespace dishwave::inline platform {

Task<> SceneSwap::Load(std::string name, EndsWith whileStageLives) {
    return Make(std::move(name), loading.Restart(), std::move(whileStageLives));
}

Task<> SceneSwap::Make(std::string name, EndsWith superseded, EndsWith whileStageLives) {
    co_await NextFrame();
    const Template next = co_await stage.ReadTemplate("Scenes/" + name);
    // The old scene stays until the new one is whole, so that the screen never shows an empty canvas.
    const Transform made = co_await next.Make(stage.Canvas(), superseded, Template::sceneFrames);
    // Its presenters fill it in this frame, while it is still hidden and its drawings start ahead, so that the frame
    // in which it shows has only those to synchronise.
    made.GetNode().item->setVisible(false);
    RasterItem::DrawAhead(*made.GetNode().item);
    // The old one shows until then, but is gone from every search and takes no touch.
    const Transform old = std::exchange(scene, made);
    if (old.Exists()) {
        deletions.KeepShowing(old.GetNode());
    }
    std::ignore = Show(made, old, whileStageLives);
    scene.SetAsFirstSibling();
    stage.UpdateLayout();
}

Task<> SceneSwap::Show(Transform made, Transform old, EndsWith /*whileStageLives*/) {
    const QQuickItem* const holder = made.GetNode().item;
    bool isShown = false;
    ++showing;
    const Finally counted([&] {
        --showing;
        if (!isShown) {
            RasterItem::StopDrawingAhead(holder, false);
        }
        deletions.DoomOverFrames(old);
    });
    co_await NextFrame();
    if (made.Exists() && !made.GetNode().isDoomed) {
        made.GetNode().item->setVisible(true);
        RasterItem::StopDrawingAhead(holder, true);
        isShown = true;
    }
}

} // namespace dishwave::inline platform
