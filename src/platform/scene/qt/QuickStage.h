// The stage, on a Qt Quick window. It owns every item and decides when each one goes.
#pragma once

#include "platform/scene/FieldValue.h"
#include "platform/scene/qt/PointerTracker.h"
#include "platform/scene/qt/ViewKeeper.h"
#include "platform/tasks/FrameLoop.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickWindow>

#include <deque>
#include <set>
#include <unordered_map>

namespace dishwave::inline platform {

struct Template::Source {
    QPointer<QQmlComponent> component;
    std::string name;
    // Set for a file; a Component belongs to the template that declares it.
    std::unique_ptr<QQmlComponent> owned;
};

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
    [[nodiscard]] Transform Scene() override { return scene ? scene : Canvas(); }
    Task<> LoadScene(std::string name) override;
    Template LoadTemplate(const std::string& path) override;
    Task<Template> ReadTemplate(std::string path) override;
    void ReadAhead(const std::string& path) override;
    void UnloadTemplate(const Template& loaded) override;
    void ReleaseUnusedAssets() override;
    void UpdateLayout() override;
    [[nodiscard]] bool IsMaking() const override {
        return reading > 0 || making > 0 || showing > 0 || !unrevealed.empty();
    }
    [[nodiscard]] std::size_t ScriptBytes() const override;
    void Reveal(const Transform& made) override;
    std::vector<Transform> FindObjects(const std::string& name) override;
    Transform TouchTargetAt(Vec2 point) override;
    void SetViewFactory(ViewFactory factory) override { views.SetFactory(std::move(factory)); }
    void Clear() override;

    Transform Instantiate(const Template::Source& source, QQuickItem& parent);
    Task<Transform> Make(std::shared_ptr<const Template::Source> source, Transform parent, EndsWith whileWanted,
                         int frames, bool isHidden);
    Transform HandleOf(QQuickItem& item);
    // The view on this item or the nearest one above it.
    [[nodiscard]] View* NearestView(const QQuickItem* item) const;
    void Doom(Node& node);

    [[nodiscard]] ViewKeeper& Views() { return views; }
    [[nodiscard]] const QString& AssetsFolder() const { return assetsFolder; }
    [[nodiscard]] qreal PixelsPerUnit() const { return canvas.scale() * window.effectiveDevicePixelRatio(); }
    [[nodiscard]] Vec2 ToWorld(QPointF inWindow) const;
    [[nodiscard]] QPointF ToWindow(Vec2 inWorld) const;
    void FitCanvasToWindow();

private:
    class Making;

    std::vector<Transform> ObjectsWithViews() override;
    Task<> MakeScene(std::string name, EndsWith superseded, EndsWith whileStageLives);
    Task<> ShowScene(Transform made, Transform old, EndsWith whileStageLives);
    Task<Transform> MakeUntilWhole(std::shared_ptr<const Template::Source> source, Transform parent, int frames,
                                   bool isHidden, EndsWith whileWanted, EndsWith whileStageLives);
    Transform LaunchViews(const std::string& name, QQuickItem& item);
    Task<Template> ReadUntilReady(std::string path, EndsWith whileStageLives);
    void StartReadingAhead();
    [[nodiscard]] std::optional<QUrl> FindTemplateFile(const std::string& path) const;
    // The same, for a template that must exist.
    [[nodiscard]] QUrl TemplateFile(const std::string& path) const;
    QQmlEngine& Engine();
    Template Keep(const std::string& path, std::unique_ptr<QQmlComponent> component);
    Task<> ReleaseOnceSettled(EndsWith pending);
    void DestroyDoomed();
    // Ends its views with the frame, as Doom does, and takes its items out of the window; they are deleted over the
    // frames that follow.
    void DoomOverFrames(const Transform& object);
    void LeaveOverFrames(QQuickItem& root, std::vector<std::pair<QPointer<QQuickItem>, int>> pieces);
    void DeleteSomeOfWhatLeft();
    void Forget(const QQuickItem* item);

    QQuickWindow& window;
    QString assetsFolder;
    // Started with the first template, so that the window shows without waiting for it.
    std::unique_ptr<QQmlEngine> engine;
    std::unordered_map<const QQuickItem*, std::shared_ptr<Node>> nodes;
    std::map<std::string, Template> templates;
    // Read on Qt's loader thread until they are loaded, which then takes what it has compiled.
    std::map<std::string, std::unique_ptr<QQmlComponent>> readAhead;
    std::vector<std::string> aheadQueue;
    ViewKeeper views;
    ViewKeeper::Nodes doomed;
    // Old scenes that still show for a frame, while the new one is filled out of sight.
    ViewKeeper::Nodes going;
    // Of the doomed, the ones whose items are deleted over frames.
    std::set<const Node*> doomedOverFrames;
    // The items of old scenes, out of the window and with their views ended, in the order in which they go: a batch
    // a frame, the last holding their roots.
    std::deque<std::vector<QPointer<QQuickItem>>> leaving;
    QQuickItem canvas;
    Transform scene;
    PointerTracker pointer;
    CancellationSource pendingRelease;
    // Gives objects made over frames a slice of each frame.
    QQmlIncubationController incubation;
    int reading = 0;
    int making = 0;
    // Scenes that are whole but still hidden, for their presenters to fill before they show.
    int showing = 0;
    // Made whole with their views, still under their hidden holders until they are revealed or go.
    std::vector<std::unique_ptr<Making>> unrevealed;
    CancellationSource sceneLoading;
    // Ends what is still being made while the engine and the items still exist.
    CancellationSource stageLifetime;
};

} // namespace dishwave::inline platform
