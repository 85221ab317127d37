// Swapping scenes: the new one is made whole out of sight while the old one still shows, and shows in the frame after.
#include "platform/scene/qt/QuickStage.h"
#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Waits.h"

namespace dishwave::inline platform {

Task<> QuickStage::LoadScene(std::string name) {
    return MakeScene(std::move(name), sceneLoading.Restart(), stageLifetime.Token());
}

Task<> QuickStage::MakeScene(std::string name, EndsWith superseded, EndsWith whileStageLives) {
    co_await NextFrame();
    const Template next = co_await ReadTemplate("Scenes/" + name);
    // The old scene stays until the new one is whole, so that the screen never shows an empty canvas.
    const Transform made = co_await next.Make(Canvas(), superseded, Template::sceneFrames);
    // Its presenters fill it in this frame, while it is still hidden and its drawings start ahead, so that the frame
    // in which it shows has only those to synchronise.
    made.GetNode().item->setVisible(false);
    RasterItem::DrawAhead(*made.GetNode().item);
    // The old one shows until then, but is gone from every search and takes no touch.
    const Transform old = std::exchange(scene, made);
    if (old.Exists() && !std::exchange(old.GetNode().isDoomed, true)) {
        old.GetNode().item->setEnabled(false);
        going.push_back(old.GetNode().shared_from_this());
    }
    std::ignore = ShowScene(made, old, whileStageLives);
    scene.SetAsFirstSibling();
    UpdateLayout();
}

Task<> QuickStage::ShowScene(Transform made, Transform old, EndsWith /*whileStageLives*/) {
    const QQuickItem* const holder = made.GetNode().item;
    bool isShown = false;
    ++showing;
    const Finally counted([&] {
        --showing;
        if (!isShown) {
            RasterItem::StopDrawingAhead(holder, false);
        }
        DoomOverFrames(old);
    });
    co_await NextFrame();
    if (made.Exists() && !made.GetNode().isDoomed) {
        made.GetNode().item->setVisible(true);
        RasterItem::StopDrawingAhead(holder, true);
        isShown = true;
    }
}
} // namespace dishwave::inline platform
