#include "platform/scene/qt/TemplateCache.h"

#include "platform/tasks/Waits.h"

#include <QFileInfo>
#include <fmt/core.h>

namespace dishwave::inline platform {
namespace {

// Qt's loader thread needs more than a frame for the board's template.
constexpr int readingFrames = 2;
// Memory is given back after every popup and scene, six times or so a level. A template that nothing has asked for
// over this many, about ten levels, goes with what Qt compiled for it: the restaurants left behind, furnishings since
// upgraded and tutorials already seen would otherwise stay read for good. A visitor or a hard level's popups come
// back within that, and stay; asked for again later, a template is read anew, as the first time.
constexpr int releasesKept = 60;

} // namespace

Template TemplateCache::Load(const std::string& path) {
    lastWanted[path] = releases;
    if (const auto known = templates.find(path); known != templates.end()) {
        return known->second;
    }
    auto component = std::make_unique<QQmlComponent>(&engine(), File(path));
    readAhead.erase(path);
    return Keep(path, std::move(component));
}

// Qt's loader thread reads one template at a time, and a load waits for whatever it is reading: so what is read
// ahead waits for the templates that are wanted now.
void TemplateCache::ReadAhead(const std::string& path) {
    if (!templates.contains(path) && !readAhead.contains(path) &&
        std::ranges::find(aheadQueue, path) == aheadQueue.end()) {
        aheadQueue.push_back(path);
    }
    StartReadingAhead();
}

void TemplateCache::StartReadingAhead() {
    if (reading > 0) {
        return;
    }
    for (const std::string& path : std::exchange(aheadQueue, {})) {
        if (const std::optional<QUrl> file = FindFile(path); file && !templates.contains(path)) {
            readAhead[path] = std::make_unique<QQmlComponent>(&engine(), *file, QQmlComponent::Asynchronous);
        }
    }
}

Task<Template> TemplateCache::Read(std::string path, EndsWith /*whileStageLives*/) {
    lastWanted[path] = releases;
    if (const auto known = templates.find(path); known != templates.end()) {
        co_return known->second;
    }
    // Qt reads and compiles it on its loader's thread meanwhile. A few frames later it is known, since the load below
    // waits for that thread when it has not finished yet: the frame in which a template is ready never depends on
    // the machine's speed.
    const QQmlComponent early(&engine(), File(path), QQmlComponent::Asynchronous);
    ++reading;
    const Finally counted([this] {
        --reading;
        StartReadingAhead();
    });
    co_await DelayFrames(readingFrames);
    co_return Load(path);
}

std::optional<QUrl> TemplateCache::FindFile(const std::string& path) const {
    const QString file = folder + "/templates/" + QString::fromStdString(path) + ".qml";
    return QFileInfo::exists(file) ? std::optional(QUrl::fromLocalFile(file)) : std::nullopt;
}

QUrl TemplateCache::File(const std::string& path) const {
    if (std::optional<QUrl> file = FindFile(path)) {
        return *file;
    }
    throw SceneError(fmt::format("There is no template {}.", path));
}

Template TemplateCache::Keep(const std::string& path, std::unique_ptr<QQmlComponent> component) {
    if (!component->isReady()) {
        throw SceneError(fmt::format("The template {} is broken: {}", path, component->errorString().toStdString()));
    }
    Template::Source source{component.get(), path, std::move(component)};
    return templates[path] = Template(std::make_shared<Template::Source>(std::move(source)));
}

void TemplateCache::Unload(const Template& loaded) {
    std::erase_if(templates, [&](const auto& entry) { return entry.second == loaded; });
}

void TemplateCache::Release() {
    ++releases;
    std::erase_if(lastWanted, [this](const auto& entry) { return releases - entry.second > releasesKept; });
    std::erase_if(templates, [this](const auto& entry) { return !lastWanted.contains(entry.first); });
}

} // namespace dishwave::inline platform
