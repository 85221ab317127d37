// Tests of what only a real window shows: these run under a virtual display, on its OpenGL renderer.
#include "driver/TemporaryFolder.h"
#include "platform/host/WindowHost.h"
#include "platform/scene/qt/Node.h"
#include "platform/scene/qt/RasterItem.h"
#include "support/LogWatch.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <gmock/gmock.h>

#include <fstream>

namespace dishwave {
namespace {

constexpr auto longestFrame = std::chrono::seconds(10);

class RealWindow : public testing::Test {
protected:
    RealWindow() {
        std::filesystem::create_directories(assets.Path() / "templates");
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { ++framesDrawn; });
        // After the stage's own, which starts the drawings that the frame needs anew.
        QObject::connect(&window, &QQuickWindow::beforeSynchronizing,
                         [this] { drawingsStarted += RasterItem::DrawingsUnderWay(); });
        window.show();
        Settle();
    }

    Template Write(const std::string& qml) {
        const std::string name = fmt::format("Sample{}", ++made);
        std::ofstream(assets.Path() / "templates" / (name + ".qml")) << "import QtQuick\nimport Engine\n" << qml;
        return stage.LoadTemplate(name);
    }

    // A frame of the game, and the window's drawing of it.
    void Step() {
        loop.Tick(host.GetFrameRate().Interval());
        window.update();
        const int before = framesDrawn;
        const auto deadline = std::chrono::steady_clock::now() + longestFrame;
        while (framesDrawn == before && std::chrono::steady_clock::now() < deadline) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        ASSERT_GT(framesDrawn, before) << "The window drew nothing.";
    }

    // Until every drawing under way has been shown.
    void Settle() {
        for (int frame = 0; frame < 100 && (frame < 2 || RasterItem::DrawingsUnderWay() > 0); ++frame) {
            Step();
        }
    }

    test::LogWatch log;
    driver::TemporaryFolder assets;
    FrameLoop loop;
    WindowHost host{loop, assets.Path()};
    Stage& stage = host.GetStage();
    QQuickWindow& window = *stage.Canvas().GetNode().item->window();
    int framesDrawn = 0;
    int drawingsStarted = 0;
    int made = 0;
};

std::string Plate(const char* color) {
    return fmt::format(R"(PlateItem {{ width: 800; height: 600; radius: 40; topColor: "{0}"; bottomColor: "{0}" }})",
                       color);
}

// OpenGL's texture lets go of its image once uploaded, so only the item can say that its drawing still shows. What
// shows is kept when the drawings are trimmed, and what no longer shows is let go.
TEST_F(RealWindow, WhatShowsStaysDrawnWhenTheDrawingsAreTrimmed) {
    ASSERT_EQ(window.rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    const Template blue = Write(Plate("blue"));
    const Transform shown = blue.Instantiate(stage.Canvas());
    const Transform hidden = Write(Plate("green")).Instantiate(stage.Canvas());
    Settle();
    hidden.SetActive(false);
    Settle();
    RasterItem::TrimCache();

    // A second item with the same look as one that shows takes the same drawing.
    drawingsStarted = 0;
    const Transform twin = blue.Instantiate(stage.Canvas());
    Settle();
    EXPECT_EQ(drawingsStarted, 0);
    twin.Destroy();

    const auto drawnAnewToShow = [&](const Transform& plate) {
        plate.SetActive(false);
        Settle();
        drawingsStarted = 0;
        plate.SetActive(true);
        Settle();
        return drawingsStarted > 0;
    };
    EXPECT_FALSE(drawnAnewToShow(shown));
    EXPECT_TRUE(drawnAnewToShow(hidden));
}

} // namespace
} // namespace dishwave
