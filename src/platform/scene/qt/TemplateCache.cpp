// Reading templates, keeping them, reading ahead those that will be wanted, and letting go of what is no longer used.
#include "platform/scene/qt/QuickStage.h"
#include "platform/scene/qt/RasterItem.h"
#include "platform/tasks/Waits.h"

#include <QFileInfo>
#include <fmt/core.h>
#include <malloc.h>

namespace dishwave::inline platform {
namespace {

// By then a closed window has left the screen, and the next has finished springing in.
constexpr Seconds releaseDelay = 0.6s;
// Qt's loader thread needs more than a frame for the board's template.
constexpr int readingFrames = 2;

} // namespace

Template QuickStage::LoadTemplate(const std::string& path) {
    if (const auto known = templates.find(path); known != templates.end()) {
        return known->second;
    }
    auto component = std::make_unique<QQmlComponent>(&Engine(), TemplateFile(path));
    readAhead.erase(path);
    return Keep(path, std::move(component));
}

// Qt's loader thread reads one template at a time, and a load waits for whatever it is reading: so what is read
// ahead waits for the templates that are wanted now.
void QuickStage::ReadAhead(const std::string& path) {
    if (!templates.contains(path) && !readAhead.contains(path) &&
        std::ranges::find(aheadQueue, path) == aheadQueue.end()) {
        aheadQueue.push_back(path);
    }
    StartReadingAhead();
}

void QuickStage::StartReadingAhead() {
    if (reading > 0) {
        return;
    }
    for (const std::string& path : std::exchange(aheadQueue, {})) {
        if (const std::optional<QUrl> file = FindTemplateFile(path); file && !templates.contains(path)) {
            readAhead[path] = std::make_unique<QQmlComponent>(&Engine(), *file, QQmlComponent::Asynchronous);
        }
    }
}

Task<Template> QuickStage::ReadTemplate(std::string path) {
    return ReadUntilReady(std::move(path), stageLifetime.Token());
}

Task<Template> QuickStage::ReadUntilReady(std::string path, EndsWith /*whileStageLives*/) {
    if (const auto known = templates.find(path); known != templates.end()) {
        co_return known->second;
    }
    // Qt reads and compiles it on its loader's thread meanwhile. A few frames later it is known, since the load below
    // waits for that thread when it has not finished yet: the frame in which a template is ready never depends on
    // the machine's speed.
    const QQmlComponent early(&Engine(), TemplateFile(path), QQmlComponent::Asynchronous);
    ++reading;
    const Finally counted([this] {
        --reading;
        StartReadingAhead();
    });
    co_await DelayFrames(readingFrames);
    co_return LoadTemplate(path);
}

std::optional<QUrl> QuickStage::FindTemplateFile(const std::string& path) const {
    const QString file = assetsFolder + "/templates/" + QString::fromStdString(path) + ".qml";
    return QFileInfo::exists(file) ? std::optional(QUrl::fromLocalFile(file)) : std::nullopt;
}

QUrl QuickStage::TemplateFile(const std::string& path) const {
    if (std::optional<QUrl> file = FindTemplateFile(path)) {
        return *file;
    }
    throw SceneError(fmt::format("There is no template {}.", path));
}

Template QuickStage::Keep(const std::string& path, std::unique_ptr<QQmlComponent> component) {
    if (!component->isReady()) {
        throw SceneError(fmt::format("The template {} is broken: {}", path, component->errorString().toStdString()));
    }
    Template::Source source{component.get(), path, std::move(component)};
    return templates[path] = Template(std::make_shared<Template::Source>(std::move(source)));
}

void QuickStage::UnloadTemplate(const Template& loaded) {
    std::erase_if(templates, [&](const auto& entry) { return entry.second == loaded; });
}

void QuickStage::ReleaseUnusedAssets() {
    std::ignore = ReleaseOnceSettled(pendingRelease.Restart());
}

Task<> QuickStage::ReleaseOnceSettled(EndsWith /*pending*/) {
    co_await Delay(releaseDelay);
    RasterItem::TrimCache();
    if (engine) {
        engine->collectGarbage();
    }
    malloc_trim(0);
}
} // namespace dishwave::inline platform
