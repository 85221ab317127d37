#include "navigation/PopupsViewsSpawner.h"

namespace dishwave::navigation {

Transform PopupsViewsSpawner::SpawnAtOnce(const std::string& popupPrefabPath, PopupLayer popupLayer) {
    const Transform view = stage.LoadTemplate(popupPrefabPath).Instantiate(LayerOf(popupLayer).canvas);
    stage.UpdateLayout();
    return view;
}

Task<Transform> PopupsViewsSpawner::Spawn(std::string popupPrefabPath, PopupLayer popupLayer, EndsWith whileWanted) {
    Layer& layer = LayerOf(popupLayer);
    ++layer.making;
    layer.shield.SetActive(true);
    const Finally lowerShield([&layer] {
        if (layer.shield.Exists()) {
            layer.shield.SetActive(--layer.making > 0);
        }
    });
    try {
        // Read off the frame thread; the load below then finds it known. One that cannot be read fails there, as it
        // always has, with the error that names it.
        co_await stage.ReadTemplate(popupPrefabPath);
    } catch (const SceneError&) { // NOLINT(bugprone-empty-catch)
    }
    const Template popup = co_await LoadAssetAsync(std::move(popupPrefabPath), whileWanted);
    const Transform view = co_await popup.Make(layer.canvas, whileWanted);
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
