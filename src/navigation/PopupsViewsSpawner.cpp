#include "navigation/PopupsViewsSpawner.h"

namespace dishwave::navigation {

Task<Transform> PopupsViewsSpawner::Spawn(std::string popupPrefabPath, PopupLayer popupLayer) {
    if (popupsRoot.empty()) {
        SpawnRoot();
    }
    const Template popup = co_await LoadAssetAsync(std::move(popupPrefabPath));
    const Transform view = popup.Instantiate(popupsRoot.at(popupLayer));
    stage.UpdateLayout();
    co_return view;
}

void PopupsViewsSpawner::SpawnRoot() {
    const Template source = stage.LoadTemplate("PopupsCanvas");
    for (const auto& [layer, name] : {std::pair(PopupLayer::Normal, "Normal"), {PopupLayer::Top, "Top"}}) {
        const Transform canvas = source.Instantiate(stage.Canvas());
        canvas.SetName(std::string("[") + name + "] Popups layer");
        canvas.SetNumber("z", canvas.GetNumber("z") * static_cast<float>(layer));
        popupsRoot[layer] = canvas;
    }
}

} // namespace dishwave::navigation
