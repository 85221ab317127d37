#include "navigation/PopupsViewsSpawner.h"

#include "platform/tasks/Waits.h"

namespace dishwave::navigation {

// It takes touches from the frame that asks, but shows in the next, since the frame that asks may be a scene's first,
// with all its drawing to do. Meanwhile the layer's shield takes the touches.
Transform PopupsViewsSpawner::SpawnAtOnce(const std::string& popupPrefabPath, PopupLayer popupLayer) {
    Layer& layer = LayerOf(popupLayer);
    const Transform view = stage.LoadTemplate(popupPrefabPath).Instantiate(layer.canvas);
    stage.UpdateLayout();
    view.SetActive(false);
    std::ignore = ShowNextFrame(view, layer, view.Lifetime());
    return view;
}

Task<> PopupsViewsSpawner::ShowNextFrame(Transform view, Layer& layer, EndsWith /*withView*/) {
    ++layer.making;
    layer.shield.SetActive(true);
    const Finally lowerShield([&layer] {
        if (layer.shield.Exists()) {
            layer.shield.SetActive(--layer.making > 0);
        }
    });
    co_await NextFrame();
    view.SetActive(true);
}

Task<Transform> PopupsViewsSpawner::Spawn(std::string popupPrefabPath, PopupLayer popupLayer, EndsWith whileWanted,
                                          Launched launched) {
    Layer& layer = LayerOf(popupLayer);
    ++layer.making;
    layer.shield.SetActive(true);
    const Finally lowerShield([&layer] {
        if (layer.shield.Exists()) {
            layer.shield.SetActive(--layer.making > 0);
        }
    });
    // Read off the frame thread; the load below then finds it known. One that cannot be read is tried again there,
    // as it always has been, and then fails with the error that names it and what is wrong with it.
    std::exception_ptr unread;
    try {
        co_await stage.ReadTemplate(popupPrefabPath);
    } catch (const SceneError&) {
        unread = std::current_exception();
    }
    const Template popup = co_await LoadAssetAsync(std::move(popupPrefabPath), whileWanted);
    if (!popup && unread) {
        std::rethrow_exception(unread);
    }
    if (!launched) {
        const Transform view = co_await popup.Make(layer.canvas, whileWanted);
        stage.UpdateLayout();
        co_return view;
    }
    // Its views start before it shows, out of sight, so that what is made in them then, such as the world map's
    // islands or the store's shelves, is whole and drawn ahead when it shows, in the frame in which it would anyway.
    const Transform view = co_await popup.MakeHidden(layer.canvas, whileWanted);
    bool isShown = false;
    const Finally unmadeUnlessShown([&] {
        if (!isShown && view.Exists()) {
            view.Destroy();
        }
    });
    stage.UpdateLayout();
    launched(view);
    co_await DelayFrames(Template::hiddenFrames);
    stage.Reveal(view);
    isShown = true;
    stage.UpdateLayout();
    co_return view;
}

PopupsViewsSpawner::Layer& PopupsViewsSpawner::LayerOf(PopupLayer popupLayer) {
    if (!popupsRoot.empty()) {
        return popupsRoot.at(popupLayer);
    }
    const Template source = stage.LoadTemplate("PopupsCanvas");
    const Template shield = stage.LoadTemplate("PopupsShield");
    for (const auto& [layer, name] : {std::pair(PopupLayer::Normal, "Normal"), {PopupLayer::Top, "Top"}}) {
        const Transform canvas = source.Instantiate(stage.Canvas());
        canvas.SetName(std::string("[") + name + "] Popups layer");
        canvas.SetNumber("z", canvas.GetNumber("z") * static_cast<float>(layer));
        popupsRoot[layer] = {.canvas = canvas, .shield = shield.Instantiate(canvas)};
        popupsRoot[layer].shield.SetActive(false);
    }
    return popupsRoot.at(popupLayer);
}

} // namespace dishwave::navigation
