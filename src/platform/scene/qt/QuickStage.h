// The stage, on a Qt Quick window. It owns every item and decides when each one goes. Each of its jobs is a class
// of its own: the nodes of the items, the templates, the objects made over frames, the scenes that swap, and what
// is deleted.
#pragma once

#include "platform/scene/FieldValue.h"
#include "platform/scene/qt/DeletionQueue.h"
#include "platform/scene/qt/MakingOverFrames.h"
#include "platform/scene/qt/NodeIndex.h"
#include "platform/scene/qt/PointerTracker.h"
#include "platform/scene/qt/SceneSwap.h"
#include "platform/scene/qt/TemplateCache.h"
#include "platform/scene/qt/ViewKeeper.h"
#include "platform/tasks/FrameLoop.h"

#include <QQmlEngine>
#include <QQuickWindow>

namespace dishwave::inline platform {

FieldValue ReadField(const Node& node, const char* name);

class QuickStage final : public Stage, FlowOwner {
public:
    QuickStage(FrameLoop& loop, QQuickWindow& window, const QString& assetsFolder);
    ~QuickStage() override;

    // The stage that an item of a template stands on.
    static QuickStage& Of(const QQuickItem& item);

    [[nodiscard]] Vec2 Size() const override;
    [[nodiscard]] Rect SafeArea() const override { return {{}, Size()}; }
    [[nodiscard]] Transform Canvas() override { return HandleOf(canvas); }
    [[nodiscard]] Transform Scene() override { return scenes.Scene() ? scenes.Scene() : Canvas(); }
    Task<> LoadScene(std::string name) override { return scenes.Load(std::move(name), stageLifetime.Token()); }
    Template LoadTemplate(const std::string& path) override { return templates.Load(path); }
    Task<Template> ReadTemplate(std::string path) override {
        return templates.Read(std::move(path), stageLifetime.Token());
    }
    void ReadAhead(const std::string& path) override { templates.ReadAhead(path); }
    void UnloadTemplate(const Template& loaded) override { templates.Unload(loaded); }
    void ReleaseUnusedAssets() override;
    void UpdateLayout() override;
    [[nodiscard]] bool IsMaking() const override {
        return templates.IsReading() || overFrames.IsMaking() || scenes.IsShowing();
    }
    [[nodiscard]] std::size_t ScriptBytes() const override;
    void Reveal(const Transform& made) override { overFrames.Reveal(made); }
    std::vector<Transform> FindObjects(const std::string& name) override;
    Transform TouchTargetAt(Vec2 point) override;
    void SetViewFactory(ViewFactory factory) override { views.SetFactory(std::move(factory)); }
    void Clear() override;

    Transform Instantiate(const Template::Source& source, QQuickItem& parent);
    Task<Transform> Make(std::shared_ptr<const Template::Source> source, Transform parent, EndsWith whileWanted,
                         int frames, bool isHidden);
    Transform HandleOf(QQuickItem& item) { return nodes.HandleOf(item); }
    // The view on this item or the nearest one above it.
    [[nodiscard]] View* NearestView(const QQuickItem* item) const { return nodes.NearestView(item); }
    void Doom(Node& node) { deletions.Doom(node); }

    [[nodiscard]] ViewKeeper& Views() { return views; }
    [[nodiscard]] const QString& AssetsFolder() const { return assetsFolder; }
    [[nodiscard]] qreal PixelsPerUnit() const { return canvas.scale() * window.effectiveDevicePixelRatio(); }
    [[nodiscard]] Vec2 ToWorld(QPointF inWindow) const;
    [[nodiscard]] QPointF ToWindow(Vec2 inWorld) const;
    void FitCanvasToWindow();

private:
    std::vector<Transform> ObjectsWithViews() override;
    Transform LaunchViews(const std::string& name, QQuickItem& item);
    QQmlEngine& Engine();
    // What a copy of the component is made in.
    QQmlContext& ContextOf(QQmlComponent& component);
    Task<> ReleaseOnceSettled(EndsWith pending);

    QQuickWindow& window;
    QString assetsFolder;
    // Started with the first template, so that the window shows without waiting for it.
    std::unique_ptr<QQmlEngine> engine;
    NodeIndex nodes;
    TemplateCache templates;
    ViewKeeper views;
    DeletionQueue deletions;
    QQuickItem canvas;
    SceneSwap scenes;
    PointerTracker pointer;
    CancellationSource pendingRelease;
    MakingOverFrames overFrames;
    // Ends what is still being made while the engine and the items still exist.
    CancellationSource stageLifetime;
};

} // namespace dishwave::inline platform
