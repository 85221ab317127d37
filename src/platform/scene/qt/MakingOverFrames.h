// Making objects over frames: the slice of each frame that making takes, and the objects made hidden that wait to be
// revealed.
#pragma once

#include "platform/scene/qt/Node.h"
#include "platform/scene/qt/TemplateCache.h"

#include <QQmlIncubationController>
#include <QQuickItem>

#include <functional>

namespace dishwave::inline platform {

// How long a frame may spend making objects over frames. An object is made in slices of the budget over the frames
// that its maker gives it, then the rest at once at the end of the last. Whatever the machine, it appears in the frame
// after those, so that a run plays the same from its seed however fast it is made.
constexpr std::chrono::milliseconds makingBudget{4};

// What the stage makes over frames, and holds hidden until it is revealed.
class MakingOverFrames {
public:
    // Brings the views of a whole object to life, as for anything that the stage makes.
    using Launch = std::function<Transform(const std::string& name, QQuickItem& item)>;

    explicit MakingOverFrames(Launch launch);
    MakingOverFrames(const MakingOverFrames&) = delete;
    MakingOverFrames& operator=(const MakingOverFrames&) = delete;
    ~MakingOverFrames();

    // The engine's, which gives what it makes over frames a slice of each frame.
    [[nodiscard]] QQmlIncubationController& Incubation() { return incubation; }
    // In that context, which lives as long as what is made.
    Task<Transform> Make(std::shared_ptr<const Template::Source> source, Transform parent, QQmlContext* context,
                         int frames, bool isHidden, EndsWith whileWanted, EndsWith whileStageLives);
    void Reveal(const Transform& made);
    [[nodiscard]] bool IsMaking() const { return making > 0 || !unrevealed.empty(); }
    // At the end of each frame, after the doomed have gone, so that nothing is made for them.
    void EndFrame();
    // Lets go of what waits to be revealed.
    void Clear();

private:
    class Making;

    Launch launch;
    QQmlIncubationController incubation;
    int making = 0;
    // Made whole with their views, still under their hidden holders until they are revealed or go.
    std::vector<std::unique_ptr<Making>> unrevealed;
};

} // namespace dishwave::inline platform
