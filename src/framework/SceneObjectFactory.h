// Makes an object from a template in the current scene, which it leaves with, or on the canvas that outlives scenes.
#pragma once

#include "framework/interfaces/ISceneObjectFactory.h"
#include "platform/scene/Stage.h"

namespace dishwave::inline framework {

class SceneObjectFactory final : public ISceneObjectFactory {
public:
    explicit SceneObjectFactory(Stage& stage) : stage(stage) {}

    Transform CreateFromTemplate(const Template& source, bool dontDestroy) override {
        return source.Instantiate(dontDestroy ? stage.Canvas() : stage.Scene());
    }

private:
    Stage& stage;
};

} // namespace dishwave::inline framework
