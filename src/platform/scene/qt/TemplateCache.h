// The templates that the stage has read, by their paths below assets/templates: each is read once, on Qt's loader
// thread when there is time, and kept until it is unloaded or nothing has asked for it in a long while.
#pragma once

#include "platform/scene/Template.h"

#include <QPointer>
#include <QQmlComponent>

#include <functional>
#include <map>
#include <optional>

namespace dishwave::inline platform {

struct Template::Source {
    QPointer<QQmlComponent> component;
    std::string name;
    // Set for a file; a Component belongs to the template that declares it.
    std::unique_ptr<QQmlComponent> owned;
};

class TemplateCache {
public:
    // The engine is asked for only once a template is read.
    TemplateCache(const QString& folder, std::function<QQmlEngine&()> engine)
        : folder(folder), engine(std::move(engine)) {}

    // At once, on this thread, unless it has been read.
    Template Load(const std::string& path);
    // On Qt's loader thread, for a fixed number of frames.
    Task<Template> Read(std::string path, EndsWith whileStageLives);
    // For later: on the loader thread once nothing that is wanted now is being read.
    void ReadAhead(const std::string& path);
    // Nothing waits to be read ahead any more.
    void StopReadingAhead() { aheadQueue.clear(); }
    void Unload(const Template& loaded);
    // Memory is being given back: lets go of the templates that nothing has asked for in a long while.
    void Release();
    [[nodiscard]] bool IsReading() const { return reading > 0; }

private:
    void StartReadingAhead();
    [[nodiscard]] std::optional<QUrl> FindFile(const std::string& path) const;
    // The same, for a template that must exist.
    [[nodiscard]] QUrl File(const std::string& path) const;
    Template Keep(const std::string& path, std::unique_ptr<QQmlComponent> component);

    QString folder;
    std::function<QQmlEngine&()> engine;
    std::map<std::string, Template> templates;
    // By the number of releases that had come when each template was last asked for.
    std::map<std::string, int> lastWanted;
    int releases = 0;
    // Read on Qt's loader thread until they are loaded, which then takes what it has compiled.
    std::map<std::string, std::unique_ptr<QQmlComponent>> readAhead;
    std::vector<std::string> aheadQueue;
    int reading = 0;
};

} // namespace dishwave::inline platform
